#pragma once
// The panel a purchase opens when the wallet falls short: how many coins are missing, and the
// rewarded ad that unlocks the item instead. It opens over the panel that asked and closes back
// to it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>

namespace engine {
class Button;
class TextLabel;
}  // namespace engine

namespace game {

class CoinsMenu final : public engine::Component {
public:
    static constexpr const char* kMissingFormat = "coins_missing";  // string table key

    // Set in the scene.
    engine::Ref<engine::TextLabel> missingText;
    engine::Ref<engine::Button> watchAdButton;

    // Opens the panel for a purchase `missing` coins short; the ad button runs `watchAd`, and
    // without one is hidden.
    void Show(int missing, std::function<void()> watchAd);
    // Bound to the panel's Back button.
    void Close();
};

}  // namespace game
