#pragma once
// Ad buttons of a test screen: banner, interstitial (the Play placement) and rewarded ad through
// the policy, a counter a reward can bump, and a way into play.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"

namespace game {

class ScriptsCalling final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::TextLabel> text;
    // Runtime.
    int coin = 0;

    void BannerAd();
    void HideBannerAd();
    void InterstitialAd();
    void RewardAd();
    // Adds 100 and shows "Rewarded!" with the new count.
    void Rewarded();
    // Into the chosen mode's play scene.
    void ChangeScene();
};

}  // namespace game
