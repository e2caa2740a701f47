#include "game/ads/AdsTypes.h"

#include "game/ads/AdManager.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/AppOpenAdController.h"
#include "game/ads/GoogleAdMobManager.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/ads/RequestATTDirect.h"
#include "game/ads/RewardAdPanel.h"
#include "game/ads/RewardHandler.h"
#include "game/ads/ScriptsCalling.h"
#include "game/ads/ShowAds.h"
#include "game/ads/UMPManager.h"
#include "game/ads/iOSReviewRequest.h"

namespace game {

void RegisterAdsTypes() {
    RemoteConfigManager::Reflect();
    AdManager::Reflect();
    AppLovinAndAdmobManager::Reflect();
    GoogleAdMobManager::Reflect();
    AppOpenAdController::Reflect();
    RewardAdPanel::Reflect();
    RewardHandler::Reflect();
    ShowAds::Reflect();
    ScriptsCalling::Reflect();
    UMPManager::Reflect();
    RequestATTDirect::Reflect();
    iOSReviewRequest::Reflect();
}

}  // namespace game
