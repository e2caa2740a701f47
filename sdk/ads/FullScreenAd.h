#pragma once
// What the full-screen formats (interstitial, rewarded, rewarded interstitial, app open) share:
// a loaded ad that can be shown once, its response information and its six events.
#include "engine/core/EventSlot.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdTypes.h"

#include <functional>
#include <memory>
#include <string>

namespace sdk {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    engine::EventSlot<const AdValue&> OnAdPaid;
    engine::EventSlot<> OnAdImpressionRecorded;
    engine::EventSlot<> OnAdClicked;
    engine::EventSlot<> OnAdFullScreenContentOpened;
    engine::EventSlot<> OnAdFullScreenContentClosed;
    engine::EventSlot<const AdError&> OnAdFullScreenContentFailed;

    // True from the load until the ad is shown or destroyed.
    bool CanShowAd() const { return state == State::Ready; }
    // Frees the ad; one on screen goes away without further events.
    void Destroy();
    const ResponseInfo& GetResponseInfo() const { return response; }

    const std::string& adUnitId() const { return unitId; }
    // "Interstitial", "Rewarded", ... as the ad card names the format.
    const std::string& formatName() const { return format; }
    bool IsRewarded() const { return rewarded; }

protected:
    FullScreenAd(std::string adFormat, bool givesReward, std::string adUnitId, ResponseInfo info)
        : format(std::move(adFormat)), unitId(std::move(adUnitId)), response(std::move(info)), rewarded(givesReward) {}

    // Loads a format: the callback gets the ad, or the error when the request did not fill.
    template <typename Ad>
    static void LoadAs(const std::string& adUnitId, std::function<void(std::shared_ptr<Ad>, const AdError*)> callback) {
        AdNetwork::Current().RequestFill(adUnitId, [adUnitId, callback](const AdError* error, const ResponseInfo& info) {
            if (error) {
                callback(nullptr, error);
                return;
            }
            callback(std::shared_ptr<Ad>(new Ad(adUnitId, info)), nullptr);
        });
    }

    // Shows the ad; for a rewarded format `onReward` pays once it has been watched to the end.
    void Present(std::function<void(const Reward&)> onReward = {});
    Reward RewardItem() const;

private:
    friend class AdNetwork;
    enum class State { Ready, Showing, Used, Destroyed };

    std::string format;
    std::string unitId;
    ResponseInfo response;
    State state = State::Ready;
    bool rewarded;
    std::function<void(const Reward&)> rewardCallback;
};

}  // namespace sdk
