/*
 * Passes each button press straight to the ad policy and keeps no state. Banner and square calls
 * check for a live policy here; the other two use the policy's static request helpers.
 */
#include "game/ads/ShowAds.h"

#include "game/ads/AppLovinAndAdmobManager.h"

namespace game {

using Policy = AppLovinAndAdmobManager;

void ShowAds::ShowBanner() {
    if (Policy* policy = Policy::instance()) policy->ShowBanner();
}

void ShowAds::ShowIntertital() {
    Policy::RequestInterstitial(Policy::InterstitialAdPlacement::Play);
}

void ShowAds::ShowSquare() {
    if (Policy* policy = Policy::instance()) policy->ShowSquare();
}

void ShowAds::HideSquare() {
    if (Policy* policy = Policy::instance()) policy->HideSquare();
}

void ShowAds::ShowRewarded() {
    Policy::RequestRewardAd();
}

}  // namespace game
