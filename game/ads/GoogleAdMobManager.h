#pragma once
// The only part of the game that talks to the ad network: it gathers consent, initialises the
// network once per process, loads each format the remote switches allow, keeps one loaded ad per
// format, shows it when the façade asks, reloads after use and retries failed loads a bounded
// number of times. No ad is requested before the network is initialised, which waits for consent.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "game/ads/ConsentController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk {
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
}  // namespace sdk

namespace game {

class AdManager;

class GoogleAdMobManager final : public engine::Component {
public:
    GoogleAdMobManager();
    ~GoogleAdMobManager() override;

    // Retry counters (never reset: each view and the interstitial retry at most twice per process).
    int bannerAdIndex = 0;
    int squareBannerAdIndex = 0;
    int RightAdmobBannerId = 0;  // the right banner's counter
    int interstitialAdIndex = 0;
    int rewardedAdIndex = 0;
    int AppOpenIndex = 0;
    // Designer-bindable; the manager raises none of them.
    engine::EventSlot<> OnAdLoadedEvent;
    engine::EventSlot<> OnAdFailedToLoadEvent;
    engine::EventSlot<> OnAdOpeningEvent;
    engine::EventSlot<> OnAdFailedToShowEvent;
    engine::EventSlot<> OnUserEarnedRewardEvent;
    engine::EventSlot<> OnAdClosedEvent;

    // "SIMULATOR" and the developers' devices from the settings.
    static const std::vector<std::string>& TestDeviceIds();
    // Absent until initialisation starts, false while it runs, true once done. Once per process:
    // the one manager that starts lives under the process-wide AdManager (a reloaded scene's copy
    // goes with its duplicate AdManager before its first frame).
    std::optional<bool> InitializationState() const { return _isInitialized; }

    void ShowBannerAdmob();
    void ShowRightBanner();
    void HideRightBanner();
    void ShowRectangleBannerAdmob();
    void HideBothSquareAndBanner();
    void HideBannerAdmob();
    void HideRectangleAdmob();
    void DestroyBannerAdAdmob();
    void ShowInterstitialAd();
    void ShowRewardedAd();
    void ShowRewardedInterstitialAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    void RequestBannerAd();
    void RequestSquareBannerAd();
    void RequestRightBannerAd();
    void OpenAdInspector();
    void OpenPrivacyOptions();

    const std::shared_ptr<sdk::RewardedAd>& RewardedAd() const { return rewardedAd; }
    const std::shared_ptr<sdk::InterstitialAd>& InterstitialAd() const { return interstitialAd; }
    const sdk::BannerView* BannerView() const { return bannerView.get(); }
    const sdk::BannerView* RectBannerView() const { return rectBannerView.get(); }

    void OnCreate() override;
    void Start() override;

    static void Reflect();

private:
    struct BannerKind;
    using Request = void (GoogleAdMobManager::*)();

    void InitializeGoogleMobileAds();
    void LoadWhatTheSwitchesAllow();
    bool NetworkReady() const { return _isInitialized == true; }
    // Replaces `view` with a fresh, hidden view of the kind and loads it; `onFailed` follows a failed load.
    void RequestBanner(std::unique_ptr<sdk::BannerView>& view, const BannerKind& kind, std::function<void()> onFailed);
    // Requests again after `seconds`, counting the retry, while the counter allows one more
    // (no counter: always).
    void RetryLater(float seconds, int GoogleAdMobManager::*counter, Request request);
    engine::Routine AfterSeconds(float seconds, int GoogleAdMobManager::*counter, Request request);
    void AttachInterstitialHandlers(sdk::InterstitialAd& ad);
    void AttachRewardedHandlers(sdk::RewardedAd& ad);
    void AttachRewardedInterstitialHandlers(sdk::RewardedInterstitialAd& ad);
    static bool RetriesAllowed();

    std::optional<bool> _isInitialized;
    std::unique_ptr<sdk::BannerView> bannerView;
    std::unique_ptr<sdk::BannerView> rectBannerView;
    std::unique_ptr<sdk::BannerView> rightBannerView;
    std::shared_ptr<sdk::InterstitialAd> interstitialAd;
    std::shared_ptr<sdk::RewardedAd> rewardedAd;
    std::shared_ptr<sdk::RewardedInterstitialAd> rewardedInterstitialAd;
    ConsentController consent;
};

}  // namespace game
