#pragma once
// The rewarded interstitial format of the ad network.
#include "sdk/ads/FullScreenAd.h"

#include <functional>
#include <memory>
#include <string>

namespace sdk {

class RewardedInterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const AdError* error)>;

    // Answers after the network's latency, on the main thread: the ad, or the error.
    static void Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
        LoadAs<RewardedInterstitialAd>(adUnitId, std::move(callback));
    }

    // Shows the ad once; `onUserEarnedReward` is called when it has been watched to the end.
    void Show(std::function<void(const Reward&)> onUserEarnedReward) { Present(std::move(onUserEarnedReward)); }
    // What watching it pays.
    Reward GetRewardItem() const { return RewardItem(); }

private:
    friend class FullScreenAd;
    RewardedInterstitialAd(std::string adUnitId, ResponseInfo info)
        : FullScreenAd("Rewarded interstitial", true, std::move(adUnitId), std::move(info)) {}
};

}  // namespace sdk
