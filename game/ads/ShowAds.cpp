#include "game/ads/ShowAds.h"

#include "game/ads/AppLovinAndAdmobManager.h"

namespace game {

using Policy = AppLovinAndAdmobManager;

void ShowAds::ShowBanner() {
    if (Policy* policy = Policy::instance()) policy->ShowBanner();
}

void ShowAds::ShowIntertital() {
    if (Policy* policy = Policy::instance()) policy->ShowInterstitial(Policy::InterstitialAdPlacement::Play);
}

void ShowAds::ShowSquare() {
    if (Policy* policy = Policy::instance()) policy->ShowSquare();
}

void ShowAds::HideSquare() {
    if (Policy* policy = Policy::instance()) policy->HideSquare();
}

void ShowAds::ShowRewarded() {
    if (Policy* policy = Policy::instance()) policy->ShowRewardAd();
}

}  // namespace game
