/*
 * Maps easing values to names and back by their index in kEaseNames, so the table must follow the
 * enum's order.
 */
#include "engine/tween/Ease.h"

namespace engine {

std::string_view EaseName(Ease ease) {
    const auto index = static_cast<size_t>(ease);
    return index < kEaseNames.size() ? kEaseNames[index] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < kEaseNames.size(); ++i)
        if (kEaseNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
