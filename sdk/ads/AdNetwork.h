#pragma once
// The simulated ad network: initialisation with adapter states, the request configuration, ad
// loads that fill by the settings (the published test units always fill), one full-screen ad on
// screen at a time, the banner views, and the app-state notifier.
//
// Everything the network reports arrives on the main thread from the frame loop, after a latency
// measured in unscaled engine time; fill decisions draw from the seeded random source, so a run
// repeats exactly. In the window an ad overlay (AdOverlay) shows full-screen ads as a card with a
// close button and banners as strips; without one, a shown ad closes itself once watched.
//
// One network is current at a time (a service locator); it plugs into the engine's frame loop and
// must be destroyed before that engine.
#include "engine/core/Engine.h"
#include "sdk/ads/AdNetworkSettings.h"
#include "sdk/ads/AdTypes.h"
#include "sdk/ads/AppStateNotifier.h"
#include "sdk/ads/DelayedCalls.h"

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

class BannerView;
class FullScreenAd;

class AdNetwork final : public engine::FrameSystem, public engine::Service<AdNetwork> {
public:
    AdNetwork(engine::Engine& engine, AdNetworkSettings settings);
    ~AdNetwork() override;
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Current() is the network the game talks to: the one made for a frame loop, while it lives.
    // With none made this logs an error and gives a network
    // that is not attached to a frame loop, so nothing it starts ever completes.
    static std::unique_ptr<AdNetwork> MakeFallback();
    // The network's published test units, which always fill.
    static bool IsTestUnit(std::string_view adUnitId);

    const AdNetworkSettings& settings() const { return config; }

    // ---- Set-up ---------------------------------------------------------------------------
    // Set, a full-screen ad stops the game while it is up, as a phone does when the ad sends the
    // game to the background: game time stands (time scale 0, which also holds the game's sound)
    // and runs on at the scale it had once the ad is gone.
    void SetAppPauseOnBackground(bool pause) { pauseOnBackground = pause; }
    bool AppPauseOnBackground() const { return pauseOnBackground; }
    // Events always arrive on the main thread here; the flag is kept for callers that ask for it.
    void SetRaiseAdEventsOnMainThread(bool onMainThread) { eventsOnMainThread = onMainThread; }
    bool RaiseAdEventsOnMainThread() const { return eventsOnMainThread; }
    void SetRequestConfiguration(RequestConfiguration configuration) { requestConfiguration = std::move(configuration); }
    const RequestConfiguration& GetRequestConfiguration() const { return requestConfiguration; }

    // Completes with the adapter states, or with no status when the network cannot start
    // (no app id in the settings).
    void Initialize(std::function<void(const InitializationStatus* status)> onComplete);
    // The inspector is a device tool of the real kits; here it reports that it is not available.
    void OpenAdInspector(std::function<void(const AdError* error)> onClosed);

    AppStateNotifier appStateNotifier;

    // ---- For the window's ad overlay ------------------------------------------------------
    // The window closes shown ads with the card's close button instead of letting them close themselves.
    void SetInteractive(bool canAsk) { interactive = canAsk; }
    // The full-screen ad on screen, or nullptr.
    const FullScreenAd* ShowingAd() const { return showing.get(); }
    // True once the showing ad has been watched to the end (a rewarded ad has paid).
    bool ShowingAdWatched() const { return showingWatched; }
    void ClickShowingAd();
    void CloseShowingAd();
    const std::vector<BannerView*>& Banners() const { return banners; }

    void Step(engine::FramePhase phase) override;

private:
    friend class FullScreenAd;
    friend class BannerView;
    using FillCallback = std::function<void(const AdError* error, const ResponseInfo& response)>;

    AdNetwork();  // the detached stand-in of Current()
    // Decides whether a request for the unit fills and answers after the latency.
    void RequestFill(const std::string& adUnitId, FillCallback callback);
    void Present(const std::shared_ptr<FullScreenAd>& ad);
    void Dismiss(const FullScreenAd& ad);
    void FailToShow(const std::shared_ptr<FullScreenAd>& ad, AdError error);
    void Deliver(float seconds, std::function<void()> call) { calls.After(seconds, std::move(call)); }
    void HoldGame();
    void ReleaseGame();
    AdValue PaidValue() const { return {config.paidValueMicros, config.currencyCode}; }

    engine::Engine* engine = nullptr;
    AdNetworkSettings config;
    RequestConfiguration requestConfiguration;
    bool pauseOnBackground = false;
    bool eventsOnMainThread = false;
    bool interactive = false;
    DelayedCalls calls;
    int responses = 0;

    std::shared_ptr<FullScreenAd> showing;
    bool showingWatched = false;
    std::optional<float> heldTimeScale;  // the game's scale while a full-screen ad holds it
    std::vector<BannerView*> banners;  // live views, in creation order; they register themselves
    std::optional<Scope> installed;  // last: current from a whole kit until its own teardown
};

}  // namespace sdk
