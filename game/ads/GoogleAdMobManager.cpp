/*
 * Turns consent and remote switches into ad requests, and ad events into further requests. Start
 * gathers consent and initialises the network; its completion sets the ready state and makes the
 * first loads. A successful full-screen load stores the ad in its member and attaches listeners,
 * and for interstitial and rewarded ads those listeners request the next one after a close or a
 * failed show. Banners share one builder and differ by a small description. Delayed requests go
 * through RetryLater, which may count them against a limit. Callbacks can outlast the manager, so
 * those that reach back into it hold a Ref and test it first.
 */
#include "game/ads/GoogleAdMobManager.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/ads/AdManager.h"
#include "game/ads/AdsSettings.h"
#include "game/ads/AppOpenAdController.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/ads/RewardHandler.h"
#include "game/core/Game_Controller.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/InterstitialAd.h"
#include "sdk/ads/RewardedAd.h"
#include "sdk/ads/RewardedInterstitialAd.h"

#include <fmt/format.h>

namespace game {
namespace {

using Self = engine::Ref<GoogleAdMobManager>;

// Waits before a repeated request: the top banner uses the long one, the square and right banners
// and a failed interstitial show the quick one.
constexpr float kBannerRetrySeconds = 2.0f;
constexpr float kQuickRetrySeconds = 0.1f;
constexpr float kRewardedReloadSeconds = 0.3f;
// Compared with > before a retry is scheduled, so counter values 0 and 1 each allow one: two
// retries, or three requests in all when the first one fails too.
constexpr int kMaxRetryIndex = 1;

// The façade holds the unit ids; without one every id is empty and every load fails plainly.
std::string UnitId(std::string AdManager::*field) {
    // Read afresh for each request, so an id changed on the façade takes effect with the next
    // load.
    const AdManager* facade = AdManager::instance();
    return facade ? facade->*field : std::string();
}

// The log lines every full-screen format shares, with its own name in front ("Interstitial ad").
template <typename Ad>
void LogFullScreenEvents(Ad& ad, std::string name) {
    // Each listener keeps its own copy of the name, because it runs long after this call has
    // returned. The closed and failed events are left to the callers, since each format reacts to
    // them differently.
    ad.OnAdPaid.AddListener([name](const sdk::AdValue& value) {
        engine::Log::Info("{0} paid {1} {2}.", name, value.valueMicros, value.currencyCode);
    });
    ad.OnAdImpressionRecorded.AddListener([name] { engine::Log::Info("{} recorded an impression.", name); });
    ad.OnAdClicked.AddListener([name] { engine::Log::Info("{} was clicked.", name); });
    ad.OnAdFullScreenContentOpened.AddListener([name] { engine::Log::Info("{} full screen content opened.", name); });
}

}  // namespace

// What tells one banner from another. The unit id is a pointer to the façade's member, not its
// text: the descriptions are static and built once, so a copied id would stay frozen at its first
// value.
struct GoogleAdMobManager::BannerKind {
    const char* requestLog;
    sdk::AdSize size;
    sdk::AdPosition position;
    std::string AdManager::*unitId;
};

// The consent controller gets its own copy of the same device list that Start gives to the
// network.
GoogleAdMobManager::GoogleAdMobManager() : consent(TestDeviceIds()) {}

// Defaulted here and not in the header, because the unique_ptr members need the complete
// BannerView type to delete it.
GoogleAdMobManager::~GoogleAdMobManager() = default;

const std::vector<std::string>& GoogleAdMobManager::TestDeviceIds() {
    // Built on the first call and kept for the life of the process, so the settings are read once
    // and later changes to them are not seen.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> made{"SIMULATOR"};
        for (std::string& id : ReadAdsSettings().testDeviceIds) made.push_back(std::move(id));
        return made;
    }();
    return ids;
}

void GoogleAdMobManager::OnCreate() { Game_Controller::Instance().googleAdMobManager = this; }

// Sets up the network first, then tries to initialise it twice: at once on stored consent, and
// again when gathering ends. Whichever comes first wins, as InitializeGoogleMobileAds ignores a
// call while it is running or done.
void GoogleAdMobManager::Start() {
    sdk::AdNetwork& network = sdk::AdNetwork::Current();
    network.SetAppPauseOnBackground(true);
    // The ad listeners change members and start routines without any locking, so they rely on
    // being raised on the main thread.
    network.SetRaiseAdEventsOnMainThread(true);
    // Set before Initialize can run, so that the first requests already carry the test devices.
    network.SetRequestConfiguration({TestDeviceIds()});

    // Consent from an earlier run lets the network start at once.
    if (consent.CanRequestAds()) InitializeGoogleMobileAds();

    engine::Log::Info("Google Mobile Ads gathering consent.");
    consent.GatherConsent([self = Self(this)](const sdk::FormError* error) {
        if (!self) return;
        if (error) engine::Log::Error("Failed to gather consent with error: {}", error->message);
        else engine::Log::Info("Google Mobile Ads consent updated: {}", ConsentStatusName(self->consent.Status()));
        // Asked even after an error: a failed refresh does not by itself rule out ads, as consent
        // from an earlier run may still stand.
        if (self->consent.CanRequestAds()) self->InitializeGoogleMobileAds();
    });
}

// Moves the state from absent to false to true. Any value, false included, blocks a second start,
// which is what lets Start call this from two places.
void GoogleAdMobManager::InitializeGoogleMobileAds() {
    if (_isInitialized.has_value()) return;
    _isInitialized = false;
    engine::Log::Info("Google Mobile Ads Initializing.");
    sdk::AdNetwork::Current().Initialize([self = Self(this)](const sdk::InitializationStatus* status) {
        if (!status) {
            engine::Log::Error("Google Mobile Ads initialization failed.");
            // Back to absent, so a later call may try again. For example, if the early attempt
            // fails before consent gathering ends, the consent callback starts another.
            if (self) self->_isInitialized.reset();
            return;
        }
        for (const auto& [adapter, adapterStatus] : status->adapters)
            engine::Log::Info("Adapter {0} is {1}", adapter,
                              adapterStatus.state == sdk::AdapterState::Ready ? "Ready" : "NotReady");
        engine::Log::Info("Google Mobile Ads initialization complete.");
        if (!self) return;
        // Must come before the loads below, because each request returns at once unless the state
        // is true.
        self->_isInitialized = true;
        self->LoadWhatTheSwitchesAllow();
    });
}

// Makes the first requests from the switches as they stand at this moment. The square banner,
// right banner and rewarded interstitial are not among them and wait for a call of their own.
void GoogleAdMobManager::LoadWhatTheSwitchesAllow() {
    const RemoteSwitches& remote = RemoteConfigManager::Switches();
    if (remote.BannerCheckAllApplovinAndAdmob) RequestBannerAd();
    if (remote.RewardCheck) RequestAndLoadRewardedAd();
    if (remote.interstitialCheck) RequestAndLoadInterstitialAd();
    if (remote.EnableAppOpenAD) {
        // The app-open ad belongs to another controller, which may be absent; it is only told here
        // that the network is ready.
        if (auto& appOpen = Game_Controller::Instance().appOpenAdController) appOpen->LoadAppOpenAd();
    }
}

// Gate for the square and right banners and for a failed interstitial show. Without a façade the
// answer is no. The top banner and the rewarded ad retry without asking.
bool GoogleAdMobManager::RetriesAllowed() {
    const AdManager* facade = AdManager::instance();
    return facade && facade->isThreeId;
}

// The counter is passed as a pointer to member, so one routine serves every format. Trace with a
// counter at 0: the first failure schedules a retry and the counter becomes 1, the second makes it
// 2, and the third finds 2 > 1 and stops. A null counter skips the limit.
void GoogleAdMobManager::RetryLater(float seconds, int GoogleAdMobManager::*counter, Request request) {
    if (counter && this->*counter > kMaxRetryIndex) return;
    StartRoutine(AfterSeconds(seconds, counter, request));
}

engine::Routine GoogleAdMobManager::AfterSeconds(float seconds, int GoogleAdMobManager::*counter, Request request) {
    co_await engine::WaitUnscaled(seconds);
    // Counted when the wait ends, not when the retry is scheduled, and before the request, so a
    // failure of that request already sees the new count.
    if (counter) ++(this->*counter);
    (this->*request)();
}

// ---- Banners ---------------------------------------------------------------------------------

void GoogleAdMobManager::RequestBanner(std::unique_ptr<sdk::BannerView>& view, const BannerKind& kind,
                                       std::function<void()> onFailed) {
    // A request made too early is dropped, not queued, and uses up no retry.
    if (!NetworkReady()) return;
    engine::Log::Info(kind.requestLog);
    // The old view is told to destroy itself before its owner lets go of it. `view` refers to the
    // manager's member, so the assignment below replaces the banner that the show and hide methods
    // use.
    if (view) view->Destroy();
    view = std::make_unique<sdk::BannerView>(UnitId(kind.unitId), kind.size, kind.position);
    sdk::BannerView& made = *view;
    // Banners appear only when shown.
    made.Hide();
    // Capturing the view by reference works because the listener is stored in that view's own
    // event and the view sits on the heap, so its address does not change.
    made.OnBannerAdLoaded.AddListener([&made] {
        engine::Log::Info("Banner view loaded an ad with response : {}", made.GetResponseInfo().ToString());
    });
    made.OnBannerAdLoadFailed.AddListener([onFailed = std::move(onFailed)](const sdk::AdError& error) {
        engine::Log::Error("Banner view failed to load an ad with error : {}", error.ToString());
        // Each banner brings its own retry rule here; this method knows nothing of counters or
        // delays.
        onFailed();
    });
    made.OnAdPaid.AddListener([](const sdk::AdValue& value) {
        engine::Log::Info("Banner view paid {0} {1}.", value.valueMicros, value.currencyCode);
    });
    made.OnAdImpressionRecorded.AddListener([] { engine::Log::Info("Banner view recorded an impression."); });
    made.OnAdClicked.AddListener([] { engine::Log::Info("Banner view was clicked."); });
    made.OnAdFullScreenContentOpened.AddListener([] { engine::Log::Info("Banner view full screen content opened."); });
    made.OnAdFullScreenContentClosed.AddListener([] { engine::Log::Info("Banner view full screen content closed."); });
    // Last on purpose: with the listeners already attached, no outcome of the load can be missed.
    made.LoadAd({});
}

// Retries whatever isThreeId says. With failures throughout, the requests are about two seconds
// apart, plus the time each load takes to fail, and end after the third.
void GoogleAdMobManager::RequestBannerAd() {
    static const BannerKind kTop{"Requesting banner ad.", sdk::AdSize::Banner(), sdk::AdPosition::Top,
                                 &AdManager::AdmobBannerId};
    RequestBanner(bannerView, kTop, [self = Self(this)] {
        if (self) self->RetryLater(kBannerRetrySeconds, &GoogleAdMobManager::bannerAdIndex, &GoogleAdMobManager::RequestBannerAd);
    });
}

// Retries only while RetriesAllowed says so at the moment of failure, and then after a tenth of a
// second, against its own counter.
void GoogleAdMobManager::RequestSquareBannerAd() {
    static const BannerKind kSquare{"Requesting Square Banner ad.", sdk::AdSize::MediumRectangle(),
                                    sdk::AdPosition::BottomLeft, &AdManager::AdmobSquareBannerId};
    RequestBanner(rectBannerView, kSquare, [self = Self(this)] {
        if (self && RetriesAllowed())
            self->RetryLater(kQuickRetrySeconds, &GoogleAdMobManager::squareBannerAdIndex,
                             &GoogleAdMobManager::RequestSquareBannerAd);
    });
}

void GoogleAdMobManager::RequestRightBannerAd() {
    static const BannerKind kRight{"============> Right banner is being requesting", sdk::AdSize::Banner(),
                                   sdk::AdPosition::TopRight, &AdManager::RightAdmobBannerId};
    // Same rule as the square banner. The member named RightAdmobBannerId on this class is the int
    // retry counter, while the one of that name on AdManager is the unit id used above.
    RequestBanner(rightBannerView, kRight, [self = Self(this)] {
        if (self && RetriesAllowed())
            self->RetryLater(kQuickRetrySeconds, &GoogleAdMobManager::RightAdmobBannerId,
                             &GoogleAdMobManager::RequestRightBannerAd);
    });
}

void GoogleAdMobManager::ShowBannerAdmob() {
    if (bannerView) bannerView->Show();
    engine::Log::Info("Showinggggggg Banner View ");
}

// Creates the view on demand. A new view starts hidden, so the call that creates it shows nothing;
// a later call does.
void GoogleAdMobManager::ShowRectangleBannerAdmob() {
    if (rectBannerView) {
        rectBannerView->Show();
        engine::Log::Info("Rectangle Banner View  initialized properly.");
    } else {
        RequestSquareBannerAd();
        engine::Log::Info("Rectangle Banner View is null or not initialized properly.");
    }
    engine::Log::Info("Rectangle Banner View  initialized properly.");
}

void GoogleAdMobManager::ShowRightBanner() {
    if (rightBannerView) rightBannerView->Show();
}

void GoogleAdMobManager::HideRightBanner() {
    if (rightBannerView) rightBannerView->Hide();
}

void GoogleAdMobManager::HideBannerAdmob() {
    if (bannerView) bannerView->Hide();
}

void GoogleAdMobManager::HideRectangleAdmob() {
    if (rectBannerView) rectBannerView->Hide();
}

// Leaves the right banner as it is; that one has its own hide method.
void GoogleAdMobManager::HideBothSquareAndBanner() {
    HideBannerAdmob();
    HideRectangleAdmob();
}

// Affects the top banner only. Afterwards showing and hiding it do nothing until RequestBannerAd
// builds a new view.
void GoogleAdMobManager::DestroyBannerAdAdmob() {
    if (!bannerView) return;
    bannerView->Destroy();
    bannerView.reset();
}

// ---- Interstitial ----------------------------------------------------------------------------

void GoogleAdMobManager::RequestAndLoadInterstitialAd() {
    if (!NetworkReady()) return;
    engine::Log::Info("Requesting Interstitial ad.");
    if (interstitialAd) {
        interstitialAd->Destroy();
        interstitialAd.reset();
    }
    sdk::InterstitialAd::Load(UnitId(&AdManager::AdmobInterstitialId), {},
                              [self = Self(this)](std::shared_ptr<sdk::InterstitialAd> ad, const sdk::AdError* error) {
                                  // A failed load is logged and not retried here. The member stays
                                  // empty, so the next ShowInterstitialAd makes a new request.
                                  if (error) {
                                      engine::Log::Error("Interstitial ad failed to load an ad with error : {}", error->ToString());
                                      return;
                                  }
                                  if (!ad) {
                                      engine::Log::Error("Unexpected error: Interstitial load event fired with null ad and null error.");
                                      return;
                                  }
                                  engine::Log::Info("Interstitial ad loaded with response : {}", ad->GetResponseInfo().ToString());
                                  if (!self) return;
                                  self->interstitialAd = ad;
                                  // Handlers belong to one ad object, so each newly loaded ad
                                  // needs them attached again.
                                  self->AttachInterstitialHandlers(*ad);
                              });
}

// A close asks for the next ad at once and without a limit; a failure to show goes through the
// counted retry, and only if RetriesAllowed agrees.
void GoogleAdMobManager::AttachInterstitialHandlers(sdk::InterstitialAd& ad) {
    LogFullScreenEvents(ad, "Interstitial ad");
    ad.OnAdFullScreenContentClosed.AddListener([self = Self(this)] {
        if (self) self->RequestAndLoadInterstitialAd();
        engine::Log::Info("Interstitial ad full screen content closed.");
    });
    ad.OnAdFullScreenContentFailed.AddListener([self = Self(this)](const sdk::AdError& error) {
        engine::Log::Error("Interstitial ad failed to open full screen content with error : {}", error.ToString());
        if (self && RetriesAllowed())
            self->RetryLater(kQuickRetrySeconds, &GoogleAdMobManager::interstitialAdIndex,
                             &GoogleAdMobManager::RequestAndLoadInterstitialAd);
    });
}

// Shows an ad or requests one, never both. An ad that can no longer be shown is replaced, and the
// new one waits for the next call instead of appearing late.
void GoogleAdMobManager::ShowInterstitialAd() {
    if (interstitialAd && interstitialAd->CanShowAd()) interstitialAd->Show();
    else RequestAndLoadInterstitialAd();
}

// ---- Rewarded --------------------------------------------------------------------------------

void GoogleAdMobManager::RequestAndLoadRewardedAd() {
    if (!NetworkReady()) return;
    engine::Log::Info("Requesting Rewarded ad.");
    sdk::RewardedAd::Load(UnitId(&AdManager::AdmobRewardedVideoId), {},
                          [self = Self(this)](std::shared_ptr<sdk::RewardedAd> ad, const sdk::AdError* error) {
                              if (error) {
                                  engine::Log::Error("Rewarded ad failed to load an ad with error : {}", error->ToString());
                                  return;
                              }
                              if (!ad) {
                                  engine::Log::Error("Unexpected error: Rewarded load event fired with null ad and null error.");
                                  return;
                              }
                              engine::Log::Info("Rewarded ad loaded with response : {}", ad->GetResponseInfo().ToString());
                              if (!self) return;
                              self->rewardedAd = ad;
                              self->AttachRewardedHandlers(*ad);
                          });
}

// A close and a failed show both lead to a new request after 0.3 seconds. The null counter means
// these reloads never run out.
void GoogleAdMobManager::AttachRewardedHandlers(sdk::RewardedAd& ad) {
    LogFullScreenEvents(ad, "Rewarded ad");
    ad.OnAdFullScreenContentClosed.AddListener([self = Self(this)] {
        engine::Log::Info("Rewarded ad full screen content closed.");
        if (self) self->RetryLater(kRewardedReloadSeconds, nullptr, &GoogleAdMobManager::RequestAndLoadRewardedAd);
    });
    ad.OnAdFullScreenContentFailed.AddListener([self = Self(this)](const sdk::AdError& error) {
        engine::Log::Error("Rewarded ad failed to open full screen content with error : {}", error.ToString());
        if (self) self->RetryLater(kRewardedReloadSeconds, nullptr, &GoogleAdMobManager::RequestAndLoadRewardedAd);
    });
}

void GoogleAdMobManager::ShowRewardedAd() {
    // With no ad loaded the call only starts a load; the player gets no ad and no reward from it.
    if (!rewardedAd) {
        RequestAndLoadRewardedAd();
        engine::Log::Info("Rewarded ad is not ready yet.");
        return;
    }
    // The network calls this once, when the ad has been watched to its end.
    rewardedAd->Show([](const sdk::Reward&) {
        // The network's reward object is ignored; the handler decides what is given. Without a
        // handler nothing is given.
        if (auto& handler = Game_Controller::Instance().rewardHandler) handler->GiveReward();
    });
    RequestAndLoadRewardedAd();
}

// ---- Rewarded interstitial -------------------------------------------------------------------

void GoogleAdMobManager::RequestAndLoadRewardedInterstitialAd() {
    if (!NetworkReady()) return;
    engine::Log::Info("Requesting Rewarded Interstitial ad.");
    sdk::RewardedInterstitialAd::Load(
        UnitId(&AdManager::AdmobInterstitialRewardedId), {},
        [self = Self(this)](std::shared_ptr<sdk::RewardedInterstitialAd> ad, const sdk::AdError* error) {
            // One branch covers both a reported error and a missing ad, so the text is taken from
            // the error only when there is one.
            if (error || !ad) {
                engine::Log::Error("Rewarded Interstitial ad load failed with error: {}", error ? error->ToString() : "");
                return;
            }
            engine::Log::Info("Rewarded Interstitial ad loaded.");
            if (!self) return;
            self->rewardedInterstitialAd = ad;
            self->AttachRewardedInterstitialHandlers(*ad);
        });
}

// These handlers only log. Reloading is left to the reward callback in ShowRewardedInterstitialAd.
void GoogleAdMobManager::AttachRewardedInterstitialHandlers(sdk::RewardedInterstitialAd& ad) {
    LogFullScreenEvents(ad, "Rewarded interstitial ad");
    ad.OnAdFullScreenContentClosed.AddListener([] { engine::Log::Info("Rewarded interstitial ad full screen content closed."); });
    ad.OnAdFullScreenContentFailed.AddListener([](const sdk::AdError& error) {
        engine::Log::Error("Rewarded interstitial ad failed to open full screen content with error : {}", error.ToString());
    });
}

void GoogleAdMobManager::ShowRewardedInterstitialAd() {
    // Does not request an ad when none is loaded, unlike the other two full-screen show methods,
    // so the caller must have loaded one before.
    if (!rewardedInterstitialAd) {
        engine::Log::Info("Rewarded Interstitial ad is not ready yet.");
        return;
    }
    rewardedInterstitialAd->Show([self = Self(this)](const sdk::Reward& reward) {
        engine::Log::Info("Rewarded Interstitial ad Rewarded : {}", reward.amount);
        if (self) self->RequestAndLoadRewardedInterstitialAd();
    });
}

// ---- Debug tools -----------------------------------------------------------------------------

void GoogleAdMobManager::OpenAdInspector() {
    engine::Log::Info("Opening ad Inspector.");
    // A null error means success, the same convention as in the consent and load callbacks.
    sdk::AdNetwork::Current().OpenAdInspector([](const sdk::AdError* error) {
        if (error) engine::Log::Error("Ad Inspector failed to open with error: {}", error->ToString());
        else engine::Log::Info("Ad Inspector opened successfully.");
    });
}

void GoogleAdMobManager::OpenPrivacyOptions() {
    consent.ShowPrivacyOptionsForm([](const sdk::FormError* error) {
        if (error) engine::Log::Error("Failed to show consent privacy form with error: {}", error->message);
        else engine::Log::Info("Privacy form opened successfully.");
    });
}

// Registers the events and the parameterless methods under fixed strings. Renaming a member in C++
// does not change its registered name, so anything bound by name depends on these strings.
void GoogleAdMobManager::Reflect() {
    engine::Reflect<GoogleAdMobManager>("GoogleAdMobManager")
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
}

}  // namespace game
