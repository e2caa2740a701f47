#pragma once
// Easing curves: how a tween's progress (0..1 in time) maps to progress in value.
// The standard families, each as In (slow start), Out (slow end) and InOut (both).
#include <array>
#include <optional>
#include <string_view>

namespace engine {

// Scene data names eases by these spellings (see kEaseNames); keep the two in the same order.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,        // overshoot 1.70158
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// Used wherever a tween names no ease.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

inline constexpr std::array<std::string_view, 31> kEaseNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Eased progress for time progress t. Exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween
// always lands on its end value; Back and Elastic leave [0, 1] in between.
float ApplyEase(Ease ease, float t);

std::string_view EaseName(Ease ease);
// "InOutSine" -> Ease::InOutSine; nothing for a name that is not an ease (case matters).
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
