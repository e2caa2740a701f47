/*
 * Guards a full-screen ad by its state and hands the showing, dismissing and failure reports to
 * the current network.
 */
#include "sdk/ads/FullScreenAd.h"

namespace sdk {

void FullScreenAd::Destroy() {
    if (state == State::Destroyed) return;
    const bool wasShowing = state == State::Showing;
    // Changed before Dismiss, so the network already sees the ad as Destroyed when it takes it off
    // the screen.
    state = State::Destroyed;
    if (wasShowing) AdNetwork::Current().Dismiss(*this);
}

void FullScreenAd::Present(std::function<void(const Reward&)> onReward) {
    AdNetwork& network = AdNetwork::Current();
    if (state != State::Ready) {
        // A Showing ad lands here too, and like a Used one it is reported as already shown.
        network.FailToShow(shared_from_this(), state == State::Destroyed
                                                   ? AdError{AdErrorCode::AdAlreadyUsed, "The ad has been destroyed."}
                                                   : AdError{AdErrorCode::AdAlreadyUsed, "The ad has already been shown."});
        return;
    }
    rewardCallback = std::move(onReward);
    network.Present(shared_from_this());
}

Reward FullScreenAd::RewardItem() const {
    const AdNetworkSettings& settings = AdNetwork::Current().settings();
    return {settings.rewardType, settings.rewardAmount};
}

}  // namespace sdk
