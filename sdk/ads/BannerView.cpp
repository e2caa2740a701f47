/*
 * Keeps each live banner in its network's list and carries it from request to impression. LoadAd
 * asks the network for a fill, the answer stores the response and marks the banner loaded, and the
 * impression follows at once if the banner is visible, or on the next Show if it was hidden.
 */
#include "sdk/ads/BannerView.h"

#include "sdk/ads/AdNetwork.h"

#include <algorithm>

namespace sdk {
namespace {

int nextBannerId = 0;

}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : network(&AdNetwork::Current()), id(++nextBannerId), unitId(std::move(adUnitId)), bannerSize(size),
      bannerPosition(position) {
    network->banners.push_back(this);
}

BannerView::~BannerView() {
    if (network) std::erase(network->banners, this);
}

void BannerView::LoadAd(const AdRequest&) {
    if (destroyed || !network) return;
    AdNetwork& owner = *network;
    // The answer captures the id, not this, since the banner may be deleted while the request
    // waits; it has then left the owner's list, the lookup misses and nothing happens.
    owner.RequestFill(unitId, [&owner, viewId = id](const AdError* error, const ResponseInfo& info) {
        auto it = std::find_if(owner.banners.begin(), owner.banners.end(),
                               [viewId](const BannerView* view) { return view->id == viewId; });
        if (it == owner.banners.end() || (*it)->destroyed) return;
        BannerView& view = **it;
        if (error) {
            view.OnBannerAdLoadFailed.Invoke(*error);
            return;
        }
        view.loaded = true;
        view.impressionRecorded = false;
        view.response = info;
        view.OnBannerAdLoaded.Invoke();
        view.RecordImpressionIfDue();
    });
}

void BannerView::Show() {
    if (destroyed) return;
    hidden = false;
    RecordImpressionIfDue();
}

void BannerView::Hide() { hidden = true; }

void BannerView::Destroy() {
    destroyed = true;
    if (network) std::erase(network->banners, this);
    network = nullptr;
}

void BannerView::Click() {
    if (!IsVisible()) return;
    OnAdClicked.Invoke();
    OnAdFullScreenContentOpened.Invoke();
    OnAdFullScreenContentClosed.Invoke();
}

void BannerView::RecordImpressionIfDue() {
    if (!IsVisible() || impressionRecorded || !network) return;
    // Set before the handlers run, so a Show called from one of them does not record the
    // impression twice.
    impressionRecorded = true;
    OnAdImpressionRecorded.Invoke();
    OnAdPaid.Invoke(network->PaidValue());
}

}  // namespace sdk
