/*
 * Describes the ad components to the reflection system, giving each one the name that scene data
 * uses and, where listed, the fields that can be set and the methods that can be called. Each
 * member string is paired with a member pointer, so the compiler checks the member but not the
 * string. A member can be renamed in code without touching scene data as long as its string stays
 * the same.
 */
#include "game/ads/AdsTypes.h"

#include "engine/data/Reflection.h"
#include "game/ads/AdManager.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/AppOpenAdController.h"
#include "game/ads/GoogleAdMobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/ads/RequestATTDirect.h"
#include "game/ads/RewardAdPanel.h"
#include "game/ads/RewardHandler.h"
#include "game/ads/ScriptsCalling.h"
#include "game/ads/ShowAds.h"
#include "game/ads/UMPManager.h"
#include "game/ads/iOSReviewRequest.h"

namespace game {

void RegisterAdsTypes() {
    using engine::Reflect;

    // Only fields are listed, so these entries let scene data set up the component but not call
    // it.
    Reflect<RemoteConfigManager>("RemoteConfigManager")
        .Field("googleAdMobManager", &RemoteConfigManager::googleAdMobManager)
        .Field("appOpenAdController", &RemoteConfigManager::appOpenAdController)
        .Field("GoogleAdmobAdsManager", &RemoteConfigManager::GoogleAdmobAdsManager)
        .Field("AppOpenAdManager", &RemoteConfigManager::AppOpenAdManager)
        .Field("ads_manager", &RemoteConfigManager::ads_manager)
        .Field("OnEnableDelayEvent", &RemoteConfigManager::OnEnableDelayEvent)
        .Field("delayToEnableAds", &RemoteConfigManager::delayToEnableAds);

    // TestAds, isThreeId and the ad ids are not listed, so they cannot be filled through these
    // entries; AdManager::OnCreate sets the ids in code. AdManager::Reflect holds the same list
    // and has to match.
    Reflect<AdManager>("AdManager")
        .Field("GoogleAds", &AdManager::GoogleAds)
        .Method("Show_AdMob_Banner", &AdManager::Show_AdMob_Banner)
        .Method("Show_Admob_RightBanner", &AdManager::Show_Admob_RightBanner)
        .Method("Hide_Admob_LeftBanner", &AdManager::Hide_Admob_LeftBanner)
        .Method("Show_AdMob_RectangleBanner", &AdManager::Show_AdMob_RectangleBanner)
        .Method("Hide_AdMob_Banner", &AdManager::Hide_AdMob_Banner)
        .Method("HideBothBanner", &AdManager::HideBothBanner)
        .Method("Hide_AdMob_RectangleBanner", &AdManager::Hide_AdMob_RectangleBanner)
        .Method("Destroy_AdMob_Banner", &AdManager::Destroy_AdMob_Banner)
        .Method("Show_AdMob_Interstitial", &AdManager::Show_AdMob_Interstitial)
        .Method("Show_AdMob_Rewarded", &AdManager::Show_AdMob_Rewarded)
        .Method("OnInterstialOpening", &AdManager::OnInterstialOpening)
        .Method("OnInterstialClosed", &AdManager::OnInterstialClosed)
        .Method("AdsInit", &AdManager::AdsInit);

    // Of the four flags only rewards is exposed; TakeSwitches writes the AdMob and shop flags at
    // run time. ShowInterstitial and RewardChecks, which take a placement argument, are not
    // listed, so those two are left to calls from code.
    Reflect<AppLovinAndAdmobManager>("AppLovinAndAdmobManager")
        .Field("rewards", &AppLovinAndAdmobManager::rewards)
        .Method("ShowRewardAd", &AppLovinAndAdmobManager::ShowRewardAd)
        .Method("ShowBanner", &AppLovinAndAdmobManager::ShowBanner)
        .Method("HideBanner", &AppLovinAndAdmobManager::HideBanner)
        .Method("ShowSquare", &AppLovinAndAdmobManager::ShowSquare)
        .Method("HideSquare", &AppLovinAndAdmobManager::HideSquare);

    // The banner calls are absent here and reach scene data through AdManager's entries, whereas
    // ShowInterstitialAd and ShowRewardedAd can be reached both ways.
    Reflect<GoogleAdMobManager>("GoogleAdMobManager")
        .Field("OnAdLoadedEvent", &GoogleAdMobManager::OnAdLoadedEvent)
        .Field("OnAdFailedToLoadEvent", &GoogleAdMobManager::OnAdFailedToLoadEvent)
        .Field("OnAdOpeningEvent", &GoogleAdMobManager::OnAdOpeningEvent)
        .Field("OnAdFailedToShowEvent", &GoogleAdMobManager::OnAdFailedToShowEvent)
        .Field("OnUserEarnedRewardEvent", &GoogleAdMobManager::OnUserEarnedRewardEvent)
        .Field("OnAdClosedEvent", &GoogleAdMobManager::OnAdClosedEvent)
        .Method("ShowInterstitialAd", &GoogleAdMobManager::ShowInterstitialAd)
        .Method("ShowRewardedAd", &GoogleAdMobManager::ShowRewardedAd)
        .Method("ShowRewardedInterstitialAd", &GoogleAdMobManager::ShowRewardedInterstitialAd)
        .Method("OpenAdInspector", &GoogleAdMobManager::OpenAdInspector)
        .Method("OpenPrivacyOptions", &GoogleAdMobManager::OpenPrivacyOptions);

    // OnAppStateChanged needs no entry: the controller attaches it to the network's notifier
    // itself in OnCreate.
    Reflect<AppOpenAdController>("AppOpenAdController")
        .Method("LoadAppOpenAd", &AppOpenAdController::LoadAppOpenAd)
        .Method("ShowAppOpenAd", &AppOpenAdController::ShowAppOpenAd);

    // The field noThanksButton and the method NoThanksButton differ only in the case of the first
    // letter, so the exact spelling decides which one is meant.
    Reflect<RewardAdPanel>("RewardAdPanel")
        .Field("rewardAdPanel", &RewardAdPanel::rewardAdPanel)
        .Field("noThanksButton", &RewardAdPanel::noThanksButton)
        .Field("rewardButton", &RewardAdPanel::rewardButton)
        .Field("blockingScreens", &RewardAdPanel::blockingScreens)
        .Method("NoThanksButton", &RewardAdPanel::NoThanksButton)
        .Method("ShowRewardedAd", &RewardAdPanel::ShowRewardedAd);

    Reflect<RewardHandler>("RewardHandler").Method("GiveReward", &RewardHandler::GiveReward);

    // ShowIntertital is the spelling scene data has to use, matching the member as declared.
    Reflect<ShowAds>("ShowAds")
        .Method("ShowBanner", &ShowAds::ShowBanner)
        .Method("ShowIntertital", &ShowAds::ShowIntertital)
        .Method("ShowSquare", &ShowAds::ShowSquare)
        .Method("HideSquare", &ShowAds::HideSquare)
        .Method("ShowRewarded", &ShowAds::ShowRewarded);

    Reflect<ScriptsCalling>("ScriptsCalling")
        .Field("text", &ScriptsCalling::text)
        .Field("coin", &ScriptsCalling::coin)
        .Method("BannerAd", &ScriptsCalling::BannerAd)
        .Method("HideBannerAd", &ScriptsCalling::HideBannerAd)
        .Method("InterstitialAd", &ScriptsCalling::InterstitialAd)
        .Method("RewardAd", &ScriptsCalling::RewardAd)
        .Method("Rewarded", &ScriptsCalling::Rewarded)
        .Method("ChangeScene", &ScriptsCalling::ChangeScene);

    Reflect<UMPManager>("UMPManager").Field("testDeviceIds", &UMPManager::testDeviceIds);
    // No members are described for this type or the next; scene data can name them but has nothing
    // listed to set or call.
    Reflect<RequestATTDirect>("RequestATTDirect");
    Reflect<iOSReviewRequest>("iOSReviewRequest");
}

}  // namespace game
