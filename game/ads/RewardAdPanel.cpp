/*
 * Runs the in-play reward offer as a timed loop that lives while the component is enabled. Each
 * round asks the policy and shows or hides the panel, while Update hides it between rounds once a
 * blocking screen opens. Accepting records what the reward is for and then requests the ad.
 */
#include "game/ads/RewardAdPanel.h"

#include "engine/core/Log.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/ads/RewardHandler.h"
#include "game/core/Game_Controller.h"

namespace game {

using Policy = AppLovinAndAdmobManager;

void RewardAdPanel::OnCreate() { Game_Controller::Instance().rewardAdPanel = this; }

void RewardAdPanel::Start() {
    started = true;
    checkRoutine = StartRoutine(CheckEvery());
}

// Until Start has run this does nothing, so the first enabling does not start a second loop beside
// Start's.
void RewardAdPanel::OnEnable() {
    if (started) checkRoutine = StartRoutine(CheckEvery());
}

void RewardAdPanel::OnDisable() { StopRoutine(checkRoutine); }

engine::Routine RewardAdPanel::CheckEvery() {
    for (;;) {
        // Read afresh each time: the fetch may land while the offer waits.
        const int seconds = RemoteConfigManager::Switches().RewardAdAfterSeconds;
        // A value of 30 checks every 30 seconds; 0 or less checks each frame. Both branches must
        // suspend, or the loop would never hand control back.
        if (seconds > 0) co_await engine::Wait(static_cast<float>(seconds));
        else co_await engine::NextFrame();
        AdAvailableCheck();
    }
}

void RewardAdPanel::Update() {
    if (rewardAdPanel && rewardAdPanel->activeSelf() && AnotherScreenIsUp()) SetPanelShown(false);
}

bool RewardAdPanel::AnotherScreenIsUp() const {
    for (const auto& screen : blockingScreens)
        if (screen && screen->activeInHierarchy()) return true;
    return false;
}

void RewardAdPanel::AdAvailableCheck() {
    Policy* policy = Policy::instance();
    if (!policy) return;
    if (AnotherScreenIsUp()) {
        SetPanelShown(false);
        return;
    }
    if (!policy->RewardChecks(Policy::RewardedAdPlacement::GamePlayTimeCashReward)) {
        SetPanelShown(false);
        return;
    }
    engine::Log::Info("showing reward ad panel");
    SetPanelShown(true);
    if (!rewardButton) return;
    // Each successful check binds the button again; without clearing first, one click would
    // request several ads.
    rewardButton->onClick.RemoveAllListeners();
    rewardButton->onClick.AddListener([self = engine::Ref<RewardAdPanel>(this)] {
        if (self) self->ShowRewardedAd();
    });
}

void RewardAdPanel::ShowRewardedAd() {
    // Set before the request, because RewardHandler reads this state to decide what to pay.
    Game_Controller::Instance().rewardedState = RewardHandler::kSecondsReward;
    SetPanelShown(false);
    Policy::RequestRewardAd();
}

void RewardAdPanel::NoThanksButton() {
    SetPanelShown(false);
    Policy::RequestInterstitial(Policy::InterstitialAdPlacement::NoThanks);
}

void RewardAdPanel::SetPanelShown(bool shown) {
    if (rewardAdPanel) rewardAdPanel->SetActive(shown);
}

}  // namespace game
