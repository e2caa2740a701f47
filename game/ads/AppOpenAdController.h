#pragma once
// Shows an "app open" ad when the player brings the game back to the foreground: one ad is
// loaded once the network is initialised, held, and shown at the next return. It loads no new
// ad after one has been shown or failed to show.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"

#include <memory>

namespace sdk {
class AppOpenAd;
enum class AppState;
}  // namespace sdk

namespace game {

class AppOpenAdController final : public engine::Component {
public:
    std::shared_ptr<sdk::AppOpenAd> appOpenAd;

    bool IsAdAvailable() const { return appOpenAd != nullptr; }
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void OnAppStateChanged(sdk::AppState state);

    void OnCreate() override;
    void OnDestroy() override;

    static void Reflect();

private:
    engine::ListenerId appStateListener = 0;
};

}  // namespace game
