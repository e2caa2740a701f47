/*
 * Loads one app-open ad, holds it, and shows it when the network reports that the application has
 * come to the foreground. OnCreate subscribes to the state notifier and OnDestroy unsubscribes
 * with the id it kept. A load finishes in a callback, which stores the ad in appOpenAd;
 * OnAppStateChanged and ShowAppOpenAd then work from that field.
 */
#include "game/ads/AppOpenAdController.h"

#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/ads/AdManager.h"
#include "game/core/Game_Controller.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AppOpenAd.h"

namespace game {

void AppOpenAdController::OnCreate() {
    // Set before the ad-kit test, so Game_Controller gets the pointer even in a run without the
    // kit.
    Game_Controller::Instance().appOpenAdController = this;
    if (!sdk::AdNetwork::HasCurrent()) return;  // a run without the ad kit
    // The listener holds a Ref and tests it, so a state change that arrives after this component
    // is gone does nothing.
    appStateListener = sdk::AdNetwork::Current().appStateNotifier.AppStateChanged.AddListener(
        [self = engine::Ref<AppOpenAdController>(this)](sdk::AppState state) {
            if (self) self->OnAppStateChanged(state);
        });
}

void AppOpenAdController::OnDestroy() {
    // At shutdown the network may have gone first.
    if (sdk::AdNetwork::HasCurrent()) sdk::AdNetwork::Current().appStateNotifier.AppStateChanged.RemoveListener(appStateListener);
}

void AppOpenAdController::LoadAppOpenAd() {
    const AdManager* facade = AdManager::instance();
    const std::string unitId = facade ? facade->AppOpenId : std::string();
    // The held ad is dropped before the new load begins, so a failed load leaves the controller
    // with none.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    engine::Log::Info("Loading the app open ad.");
    sdk::AppOpenAd::Load(unitId, {}, [self = engine::Ref<AppOpenAdController>(this)](std::shared_ptr<sdk::AppOpenAd> ad,
                                                                                      const sdk::AdError* error) {
        if (error || !ad) {
            engine::Log::Error("app open ad failed to load an ad with error : {}", error ? error->ToString() : "");
            return;
        }
        engine::Log::Info("App open ad loaded with response : {}", ad->GetResponseInfo().ToString());
        // The controller may be gone by the time the load ends; the ad is then not stored.
        if (!self) return;
        self->appOpenAd = ad;
        ad->OnAdPaid.AddListener([](const sdk::AdValue& value) {
            engine::Log::Info("App open ad paid {0} {1}.", value.valueMicros, value.currencyCode);
        });
        ad->OnAdImpressionRecorded.AddListener([] { engine::Log::Info("App open ad recorded an impression."); });
        ad->OnAdClicked.AddListener([] { engine::Log::Info("App open ad was clicked."); });
        ad->OnAdFullScreenContentOpened.AddListener([] { engine::Log::Info("App open ad full screen content opened."); });
        ad->OnAdFullScreenContentClosed.AddListener([] { engine::Log::Info("App open ad full screen content closed."); });
        ad->OnAdFullScreenContentFailed.AddListener([](const sdk::AdError& failure) {
            engine::Log::Error("App open ad failed to open full screen content with error : {}", failure.ToString());
        });
    });
}

void AppOpenAdController::OnAppStateChanged(sdk::AppState state) {
    engine::Log::Info("App State changed to : {}", sdk::AppStateName(state));
    // IsAdAvailable only tests that an ad is held, which keeps a return without one from logging
    // an error; ShowAppOpenAd still asks CanShowAd.
    if (state == sdk::AppState::Foreground && IsAdAvailable()) ShowAppOpenAd();
}

void AppOpenAdController::ShowAppOpenAd() {
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        engine::Log::Error("App open ad is not ready yet.");
        return;
    }
    engine::Log::Info("Showing app open ad.");
    // The ad stays in appOpenAd after this call; within this class only LoadAppOpenAd clears or
    // replaces it.
    appOpenAd->Show();
}

void AppOpenAdController::Reflect() {
    engine::Reflect<AppOpenAdController>("AppOpenAdController")
        .Method("LoadAppOpenAd", &AppOpenAdController::LoadAppOpenAd)
        .Method("ShowAppOpenAd", &AppOpenAdController::ShowAppOpenAd);
}

}  // namespace game
