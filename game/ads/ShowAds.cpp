#include "game/ads/ShowAds.h"

#include "engine/data/Reflection.h"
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

void ShowAds::Reflect() {
    engine::Reflect<ShowAds>("ShowAds")
        .Method("ShowBanner", &ShowAds::ShowBanner)
        .Method("ShowIntertital", &ShowAds::ShowIntertital)
        .Method("ShowSquare", &ShowAds::ShowSquare)
        .Method("HideSquare", &ShowAds::HideSquare)
        .Method("ShowRewarded", &ShowAds::ShowRewarded);
}

}  // namespace game
