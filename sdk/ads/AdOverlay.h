#pragma once
// The window's view of the ad network: the full-screen ad on screen as a card over everything,
// with a close button (a tap on the card is a click on the ad; an ad that pays nothing can be
// closed once it has been on screen for the watch time, a rewarded one at any time without pay), and each visible banner view as a
// strip at its screen position. While it exists the network leaves closing shown ads to the
// player. Headless runs have no overlay, and shown ads close by themselves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class SceneObject;
class TextLabel;
class UIRect;
}  // namespace engine

namespace sdk {

class BannerView;

class AdOverlay final : public engine::Component {
public:
    // Puts the overlay on its own persistent canvas, above the game and the loading screens.
    static AdOverlay& Install();

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Strip {
        engine::Ref<engine::SceneObject> object;
        engine::Ref<engine::TextLabel> caption;
        BannerView* banner = nullptr;  // shown this frame; checked against the network before use
    };

    void BuildCard();
    void SyncCard();
    void SyncBanners();
    Strip& StripAt(std::size_t index);
    void ClickStrip(std::size_t index);

    engine::Ref<engine::SceneObject> card;
    engine::Ref<engine::SceneObject> close;
    engine::Ref<engine::TextLabel> title;
    engine::Ref<engine::TextLabel> detail;
    std::vector<Strip> strips;
};

}  // namespace sdk
