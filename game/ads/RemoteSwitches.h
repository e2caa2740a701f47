#pragma once
// The game's remote configuration: every key, its type and default, in the order the fetch
// handler reads them, and the switches they turn into. Defaults are false, 0 and "": until a
// fetch is applied every ad gate is closed.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

class AdManager;

// What a fetch leaves in RemoteConfigManager, under the names the ad code reads.
struct RemoteSwitches {
    bool isAdsEnable = false;       // master switch of all ads
    bool ApplovinTestAds = false;
    bool isAdmobEnable = false;     // the only network served
    bool isApplovinEnable = false;
    bool isThreeId = false;         // keep the façade's own unit ids; retry failed loads
    bool TestAds = false;           // use the network's published test units
    bool AppOpenLandScape = false;
    bool TwoSmallBannerAppLovinAndAdmob = false;  // the policy leaves the top banner alone
    bool TopLeftSmallBannerMediation = false;
    bool TopRightSmallBannerAdmob = false;
    // Interstitial placements.
    bool Play = false;
    bool CharacterSelection = false;
    bool ModeSelection = false;
    bool LevelSelection = false;
    bool Pause = false;
    bool LevelComplete = false;
    bool Failed = false;
    bool Setting = false;
    bool TrashCount = false;
    bool NoThanks = false;
    bool HomeScreen = false;
    std::int32_t TrashCountNumber = 0;  // pickups per TrashCount interstitial; 0 or less never
    bool InGameInventory = false;
    bool SplashInterstitial = false;
    bool ShowApplovinInterstitial = false;
    bool ShowApplovinRewarded = false;
    bool ApplovinMREC = false;
    bool EnableAppOpenAD = false;
    bool AdmobInterstitial = false;
    bool SmartBanner = false;
    bool SimpleBanner = false;
    bool ReviveAds = false;
    // Rewarded placements and the in-play offer's pace.
    bool HomeScreenCashReward = false;
    bool GamePlayTimeCashReward = false;
    std::int32_t RewardAdAfterSeconds = 0;
    bool GetPowerup = false;
    bool GetFuelStamina = false;
    bool CharacterCarPurchaseRV = false;
    bool ShopItem = false;
    // Master gates per format.
    bool RewardCheck = false;
    bool interstitialCheck = false;
    bool BannerCheckAllApplovinAndAdmob = false;
    bool SquareBannerCheck = false;
    std::int32_t AdDivisionValue = 0;
    bool ShopActivationValue = false;
};

// A switch key and the switch it sets.
struct RemoteSwitchKey {
    std::string_view key;
    std::variant<bool RemoteSwitches::*, std::int32_t RemoteSwitches::*> field;
};
// The 46 switch keys in read order ("TopRightSmallBannerAdmob" is read twice, as the game always has).
std::span<const RemoteSwitchKey> RemoteSwitchKeys();

// An ad-unit id key and the façade field it overwrites.
struct RemoteUnitIdKey {
    std::string_view key;
    std::string AdManager::*field;
};
// The 7 ad-unit id keys, read after the switches when ads are on and "Admob3Ids" is off.
std::span<const RemoteUnitIdKey> RemoteUnitIdKeys();

enum class RemoteKind { Bool, Int, String };
struct RemoteKey {
    std::string_view key;
    RemoteKind kind;
};
// Every key a configuration document may hold, once each, in read order.
std::vector<RemoteKey> RemoteKeys();
std::string_view RemoteKindName(RemoteKind kind);  // "bool", "int", "string"

}  // namespace game
