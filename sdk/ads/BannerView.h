#pragma once
// A banner view: a strip of the given size at a screen position, for one ad unit. It is visible
// from its creation until hidden; a loaded, visible banner records one impression per load.
// Load answers arrive on the main thread from the frame loop, after the network's latency.
#include "engine/core/EventSlot.h"
#include "sdk/ads/AdTypes.h"

#include <string>

namespace sdk {

class AdNetwork;

class BannerView {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Takes the banner off the screen for good; later calls do nothing.
    void Destroy();

    engine::EventSlot<> OnBannerAdLoaded;
    engine::EventSlot<const AdError&> OnBannerAdLoadFailed;
    engine::EventSlot<const AdValue&> OnAdPaid;
    engine::EventSlot<> OnAdImpressionRecorded;
    engine::EventSlot<> OnAdClicked;
    engine::EventSlot<> OnAdFullScreenContentOpened;
    engine::EventSlot<> OnAdFullScreenContentClosed;

    const ResponseInfo& GetResponseInfo() const { return response; }
    const std::string& adUnitId() const { return unitId; }
    AdSize size() const { return bannerSize; }
    AdPosition position() const { return bannerPosition; }
    bool IsLoaded() const { return loaded; }
    // On screen: loaded, not hidden, not destroyed.
    bool IsVisible() const { return loaded && !hidden && !destroyed; }

    // The window's overlay reports a click; the landing page would open and close again.
    void Click();

private:
    friend class AdNetwork;
    void RecordImpressionIfDue();

    AdNetwork* network;  // cleared by the network when it goes first
    int id;
    std::string unitId;
    AdSize bannerSize;
    AdPosition bannerPosition;
    ResponseInfo response;
    bool loaded = false;
    bool hidden = false;
    bool destroyed = false;
    bool impressionRecorded = false;
};

}  // namespace sdk
