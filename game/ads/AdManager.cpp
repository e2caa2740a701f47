/*
 * Keeps the ad-unit ids and passes the game's ad requests on to the ad-network manager. OnCreate
 * fills the ids from the settings, then Start launches a routine that waits for the remote
 * configuration, links the manager, swaps in test ids if asked, and finally activates the
 * manager's host object. The show and hide calls go through Google_Ads_Manager, so they have no
 * effect until that link is made.
 */
#include "game/ads/AdManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/GoogleAdMobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/RewardedAd.h"

namespace game {
namespace {

// The ad network's published test units.
constexpr const char* kTestBanner = "ca-app-pub-3940256099942544/6300978111";
constexpr const char* kTestInterstitial = "ca-app-pub-3940256099942544/1033173712";
constexpr const char* kTestInterstitialRewarded = "ca-app-pub-3940256099942544/5354046379";
constexpr const char* kTestRewarded = "ca-app-pub-3940256099942544/5224354917";
constexpr const char* kTestAppOpen = "ca-app-pub-3940256099942544/9257395921";

constexpr float kAdsInitDelay = 0.5f;

// Puts all the listeners it finds in one state and does not remember what each had before.
void SetListenersEnabled(bool enabled) {
    for (engine::AudioListener* listener : engine::Engine::Current().scenes().FindObjectsOfType<engine::AudioListener>(true))
        listener->SetEnabled(enabled);
}

}  // namespace

void AdManager::OnCreate() {
    // An instance that fails the claim stops here, with its id strings still empty.
    if (!ClaimProcessWide()) return;
    const AdsSettings settings = ReadAdsSettings();
    AdmobAppId = settings.appId;
    AppOpenId = settings.units.appOpen;
    AdmobBannerId = settings.units.banner;
    RightAdmobBannerId = settings.units.rightBanner;
    AdmobSquareBannerId = settings.units.squareBanner;
    AdmobInterstitialId = settings.units.interstitial;
    AdmobInterstitialRewardedId = settings.units.interstitialRewarded;
    AdmobRewardedVideoId = settings.units.rewardedVideo;
}

void AdManager::Start() {
    StartRoutine(StartUp());
}

// The order matters: the link and the final ids are in place before AdsInit activates the host.
// Start only launches this, so code running in the meantime finds no linked manager.
engine::Routine AdManager::StartUp() {
    // The switches are read once they hold what the fetch said, however long it takes.
    co_await engine::WaitUntil(&RemoteConfigManager::Settled);
    // Both the switch and the scene reference are needed. If either is missing, Google_Ads_Manager
    // stays empty and rewardCheck keeps answering false.
    if (RemoteConfigManager::Switches().isAdmobEnable && GoogleAds)
        Google_Ads_Manager = GoogleAds->GetComponent<GoogleAdMobManager>();
    if (TestAds) UseTestUnits();
    co_await engine::WaitUnscaled(kAdsInitDelay);
    AdsInit();
}

// The application id still comes from the settings; only the unit ids are replaced, and the three
// banner kinds share one test unit.
void AdManager::UseTestUnits() {
    AdmobAppId = ReadAdsSettings().appId;
    AdmobBannerId = RightAdmobBannerId = AdmobSquareBannerId = kTestBanner;
    AdmobInterstitialId = kTestInterstitial;
    AdmobInterstitialRewardedId = kTestInterstitialRewarded;
    AdmobRewardedVideoId = kTestRewarded;
    AppOpenId = kTestAppOpen;
}

// Scene data can call this by name, outside StartUp, so it tests the switch itself. It activates
// the host but does not link Google_Ads_Manager.
void AdManager::AdsInit() {
    if (RemoteConfigManager::Switches().isAdmobEnable && GoogleAds) GoogleAds->SetActive(true);
}

void AdManager::Show_AdMob_Banner() {
    if (!Google_Ads_Manager) return;
    Google_Ads_Manager->ShowBannerAdmob();
    engine::Log::Info("ShowBannerAdmob ads From Remote Config ");
}

void AdManager::Show_Admob_RightBanner() {
    if (Google_Ads_Manager) Google_Ads_Manager->ShowRightBanner();
}

// Counterpart of Show_Admob_RightBanner: despite the name, it acts on the right banner.
void AdManager::Hide_Admob_LeftBanner() {
    if (Google_Ads_Manager) Google_Ads_Manager->HideRightBanner();
}

void AdManager::Show_AdMob_RectangleBanner() {
    if (Google_Ads_Manager) Google_Ads_Manager->ShowRectangleBannerAdmob();
}

void AdManager::Hide_AdMob_Banner() {
    if (Google_Ads_Manager) Google_Ads_Manager->HideBannerAdmob();
}

void AdManager::HideBothBanner() {
    if (Google_Ads_Manager) Google_Ads_Manager->HideBothSquareAndBanner();
}

void AdManager::Hide_AdMob_RectangleBanner() {
    if (Google_Ads_Manager) Google_Ads_Manager->HideRectangleAdmob();
}

void AdManager::Destroy_AdMob_Banner() {
    if (Google_Ads_Manager) Google_Ads_Manager->DestroyBannerAdAdmob();
}

void AdManager::Show_AdMob_Interstitial() {
    if (Google_Ads_Manager) Google_Ads_Manager->ShowInterstitialAd();
}

void AdManager::Show_AdMob_Rewarded() {
    if (Google_Ads_Manager) Google_Ads_Manager->ShowRewardedAd();
}

void AdManager::OnInterstialOpening() { SetListenersEnabled(false); }

void AdManager::OnInterstialClosed() { SetListenersEnabled(true); }

// Asks the ad on each call and caches nothing, so an answer of true holds only for the moment.
bool AdManager::rewardCheck() const {
    if (!Google_Ads_Manager) return false;
    const auto& ad = Google_Ads_Manager->RewardedAd();
    return ad && ad->CanShowAd();
}

// RegisterAdsTypes describes this class with the same field and method names, so a change to one
// list has to be made in the other too.
void AdManager::Reflect() {
    engine::Reflect<AdManager>("AdManager")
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
}

}  // namespace game
