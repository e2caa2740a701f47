#pragma once
// The ad façade: it holds the ad-unit ids (from the settings, the network's test units or the
// remote configuration, whichever came last) and forwards every show, hide and reward question
// to the ad-network lifecycle manager. Each forward does nothing while that manager is not linked.
// One façade lives for the whole process; its object carries the lifecycle and app-open hosts.
#include "engine/core/Component.h"
#include "game/core/ProcessWide.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

#include <string>

namespace game {

class GoogleAdMobManager;

class AdManager final : public ProcessWide<AdManager> {
public:
    bool TestAds = false;    // the network's published test units
    bool isThreeId = false;  // keep these ids; retry failed loads
    // The ids, from the settings' "ads" section at creation.
    std::string AdmobAppId;
    std::string AppOpenId;
    std::string AdmobBannerId;
    std::string RightAdmobBannerId;
    std::string AdmobSquareBannerId;
    std::string AdmobInterstitialId;
    std::string AdmobInterstitialRewardedId;
    std::string AdmobRewardedVideoId;
    // Set in the scene: the host of the lifecycle manager, inactive until AdsInit.
    engine::Ref<engine::SceneObject> GoogleAds;
    // Linked once the remote configuration says AdMob is on.
    engine::Ref<GoogleAdMobManager> Google_Ads_Manager;


    void Show_AdMob_Banner();
    void Show_Admob_RightBanner();
    void Hide_Admob_LeftBanner();
    void Show_AdMob_RectangleBanner();
    void Hide_AdMob_Banner();
    void HideBothBanner();
    void Hide_AdMob_RectangleBanner();
    void Destroy_AdMob_Banner();
    void Show_AdMob_Interstitial();
    void Show_AdMob_Rewarded();
    // A full-screen ad takes the sound away while it is up.
    void OnInterstialOpening();
    void OnInterstialClosed();
    // A rewarded ad is held and the network can show it.
    bool rewardCheck() const;
    void AdsInit();

    void OnCreate() override;
    void Start() override;

    static void Reflect();

private:
    engine::Routine StartUp();
    void UseTestUnits();

};

}  // namespace game
