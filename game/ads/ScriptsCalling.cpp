/*
 * Forwards button presses to the ad policy and keeps a small coin counter of its own. Banner calls
 * need a live policy object and are dropped without one, while the interstitial and rewarded
 * requests go through static helpers. Play is entered by loading the scene named by the stored
 * mode.
 */
#include "game/ads/ScriptsCalling.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/core/PrefKeys.h"

namespace game {

using Policy = AppLovinAndAdmobManager;

void ScriptsCalling::BannerAd() {
    if (Policy* policy = Policy::instance()) policy->ShowBanner();
}

void ScriptsCalling::HideBannerAd() {
    if (Policy* policy = Policy::instance()) policy->HideBanner();
}

void ScriptsCalling::InterstitialAd() {
    Policy::RequestInterstitial(Policy::InterstitialAdPlacement::Play);
}

void ScriptsCalling::RewardAd() {
    Policy::RequestRewardAd();
}

// The count lives only in this component: from 0, two calls give 200, even with no label set.
void ScriptsCalling::Rewarded() {
    coin += 100;
    if (text) text->text = engine::FormatText("rewarded_coins", coin);
}

// There is no scene called "GamePlay": play is the chosen mode's scene, named after the mode.
void ScriptsCalling::ChangeScene() {
    const std::string mode = engine::PrefStore::Current().GetString(keys::SelectedModeKey, "");
    if (mode.empty()) {
        engine::Log::Warning("ScriptsCalling: no mode chosen yet; staying here");
        return;
    }
    engine::Engine::Current().scenes().LoadScene(mode);
}

}  // namespace game
