/*
 * Simulates an ad network with one queue of timed calls: answers to requests, failures and the
 * stages of a shown ad go in through Deliver and come out when Step runs those that are due.
 * Whether a request fills is settled at the request, and only the answer waits. Present takes the
 * single showing slot at once and may stop game time; CloseShowingAd or Dismiss frees the slot and
 * lets time run again. Click and close events skip the queue and are raised inside the call that
 * causes them.
 */
#include "sdk/ads/AdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sdk/ads/BannerView.h"
#include "sdk/ads/FullScreenAd.h"

#include <algorithm>
#include <array>

namespace sdk {
namespace {

// The units the network publishes for testing; they fill whatever the settings say.
constexpr std::array<std::string_view, 5> kTestUnits = {
    "ca-app-pub-3940256099942544/6300978111",  // banner
    "ca-app-pub-3940256099942544/1033173712",  // interstitial
    "ca-app-pub-3940256099942544/5354046379",  // rewarded interstitial
    "ca-app-pub-3940256099942544/5224354917",  // rewarded
    "ca-app-pub-3940256099942544/9257395921",  // app open
};

}  // namespace

AdNetwork::AdNetwork(engine::Engine& owner, AdNetworkSettings settings)
    : appStateNotifier(&owner), engine(&owner), config(std::move(settings)) {
    owner.AddSystem(engine::FramePhase::Input, *this);
    installed.emplace(*this);
}

AdNetwork::AdNetwork() : appStateNotifier(nullptr) {}

// This body runs while the network is still current, because its members, starting with installed,
// are destroyed only afterwards. Views that outlive the network get their pointer cleared, so none
// is left dangling.
AdNetwork::~AdNetwork() {
    for (BannerView* banner : banners) banner->network = nullptr;
    if (engine) engine->RemoveSystem(*this);
}

std::unique_ptr<AdNetwork> AdNetwork::MakeFallback() {
    engine::Log::Error("The ad network is not set up; its requests will not complete");
    // The default constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<AdNetwork>(new AdNetwork());
}

bool AdNetwork::IsTestUnit(std::string_view adUnitId) {
    return std::find(kTestUnits.begin(), kTestUnits.end(), adUnitId) != kTestUnits.end();
}

void AdNetwork::Initialize(std::function<void(const InitializationStatus*)> onComplete) {
    Deliver(config.initializationSeconds, [this, onComplete = std::move(onComplete)] {
        if (config.appId.empty()) {
            engine::Log::Warning("The ad network has no app id in the settings and cannot start");
            onComplete(nullptr);
            return;
        }
        // The status lives on this call's stack, so the pointer is valid only during onComplete. A
        // delay of 0.2 seconds is reported as a latency of 200 for each adapter.
        InitializationStatus status;
        const int latency = static_cast<int>(config.initializationSeconds * 1000);
        for (const std::string& adapter : config.adapters)
            status.adapters[adapter] = AdapterStatus{AdapterState::Ready, "Ready", latency};
        onComplete(&status);
    });
}

void AdNetwork::OpenAdInspector(std::function<void(const AdError*)> onClosed) {
    Deliver(0, [onClosed = std::move(onClosed)] {
        const AdError error{AdErrorCode::NotAvailable, "The ad inspector is not available on this platform."};
        onClosed(&error);
    });
}

void AdNetwork::RequestFill(const std::string& adUnitId, FillCallback callback) {
    if (adUnitId.empty()) {
        Deliver(config.latencySeconds, [callback = std::move(callback)] {
            const AdError error{AdErrorCode::InvalidRequest, "Invalid request: the ad unit id is empty."};
            callback(&error, {});
        });
        return;
    }
    // A number is drawn only for a non-test unit with a rate between 0 and 1: at 0.25, a draw of
    // 0.1 fills and a draw of 0.25 does not. The response number rises even when the request will
    // not fill, so the ids that callers receive can have gaps.
    const bool test = IsTestUnit(adUnitId);
    // Drawn now, at the request, so the random sequence follows the order of requests.
    const bool fills = test || config.fillRate >= 1.0f || (config.fillRate > 0.0f && engine::Random::Value() < config.fillRate);
    const ResponseInfo response{"sim-" + std::to_string(++responses), "SimulatedNetwork"};
    Deliver(test ? config.testLatencySeconds : config.latencySeconds,
            [this, fills, response, callback = std::move(callback)] {
                if (!fills) {
                    const AdError error{config.errorCode, config.errorMessage};
                    callback(&error, {});
                    return;
                }
                callback(nullptr, response);
            });
}

void AdNetwork::FailToShow(const std::shared_ptr<FullScreenAd>& ad, AdError error) {
    Deliver(0, [ad, error = std::move(error)] { ad->OnAdFullScreenContentFailed.Invoke(error); });
}

void AdNetwork::Present(const std::shared_ptr<FullScreenAd>& ad) {
    if (showing) {
        FailToShow(ad, {AdErrorCode::NotAvailable, "Another ad is already showing."});
        return;
    }
    if (appStateNotifier.State() == AppState::Background) {
        FailToShow(ad, {AdErrorCode::AppNotInForeground, "The app is not in the foreground."});
        return;
    }
    // The slot is taken before any event goes out, so a second Present made before the opened
    // event is already refused.
    ad->state = FullScreenAd::State::Showing;
    showing = ad;
    showingWatched = false;
    HoldGame();
    Deliver(0, [this, ad] {
        if (showing != ad) return;
        ad->OnAdFullScreenContentOpened.Invoke();
        ad->OnAdImpressionRecorded.Invoke();
        ad->OnAdPaid.Invoke(PaidValue());
    });
    Deliver(config.showSeconds, [this, ad] {
        // The ad may have been closed or dismissed before this falls due, and then it pays no
        // reward. The captured pointer keeps the ad alive until the check.
        if (showing != ad) return;
        showingWatched = true;
        if (ad->rewardCallback) ad->rewardCallback(ad->RewardItem());
        // Without a window nobody presses the close button.
        if (!interactive) CloseShowingAd();
    });
}

// Frees the slot only if this very ad holds it, and raises no closed event, unlike CloseShowingAd.
void AdNetwork::Dismiss(const FullScreenAd& ad) {
    if (showing.get() != &ad) return;
    showing.reset();
    ReleaseGame();
}

// A scale already held is kept; otherwise the 0 set here would be recorded as the game's own. With
// a scale of 0.5, 0.5 is held and ReleaseGame puts it back.
void AdNetwork::HoldGame() {
    if (!engine || !pauseOnBackground || heldTimeScale) return;
    heldTimeScale = engine->clock().timeScale;
    engine->clock().timeScale = 0;
}

void AdNetwork::ReleaseGame() {
    if (!engine || !heldTimeScale) return;
    // A scene that loaded under the ad and set its own scale keeps it.
    if (engine->clock().timeScale == 0) engine->clock().timeScale = *heldTimeScale;
    heldTimeScale.reset();
}

void AdNetwork::ClickShowingAd() {
    if (showing) showing->OnAdClicked.Invoke();
}

void AdNetwork::CloseShowingAd() {
    if (!showing) return;
    // The slot is emptied and game time released before the closed event, so a listener can
    // present the next ad at once and that ad holds the restored scale, not 0. The local pointer
    // keeps the closed ad alive meanwhile.
    std::shared_ptr<FullScreenAd> closed = std::move(showing);
    showing.reset();
    ReleaseGame();
    closed->state = FullScreenAd::State::Used;
    closed->OnAdFullScreenContentClosed.Invoke();
}

void AdNetwork::Step(engine::FramePhase) { calls.RunDue(); }

}  // namespace sdk
