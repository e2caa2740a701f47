#pragma once
// The interstitial format of the ad network.
#include "sdk/ads/FullScreenAd.h"

#include <functional>
#include <memory>
#include <string>

namespace sdk {

class InterstitialAd final : public FullScreenAd {
public:
    using LoadCallback = std::function<void(std::shared_ptr<InterstitialAd> ad, const AdError* error)>;

    // Answers after the network's latency, on the main thread: the ad, or the error.
    static void Load(const std::string& adUnitId, const AdRequest&, LoadCallback callback) {
        LoadAs<InterstitialAd>(adUnitId, std::move(callback));
    }

    // Shows the ad once.
    void Show() { Present(); }

private:
    friend class FullScreenAd;
    InterstitialAd(std::string adUnitId, ResponseInfo info)
        : FullScreenAd("Interstitial", false, std::move(adUnitId), std::move(info)) {}
};

}  // namespace sdk
