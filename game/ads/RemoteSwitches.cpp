/*
 * Ties every remote configuration key to the field it fills, through two constant tables of key
 * and member pointer. Switch keys point into RemoteSwitches and unit id keys at strings of
 * AdManager, so whoever holds an entry can store a value without knowing the field's name.
 * RemoteKeys joins both tables into one list without duplicates and adds the kind of each value.
 */
#include "game/ads/RemoteSwitches.h"

#include "game/ads/AdManager.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using S = RemoteSwitches;

// Row order is the read order, and a key need not match its field: "Admob3Ids" sets isThreeId. The
// size is part of the type: a 47th row does not compile until it is raised, while a removed row
// would leave an entry with an empty key and a null member pointer.
constexpr std::array<RemoteSwitchKey, 46> kSwitchKeys{{
    {"EnableAds", &S::isAdsEnable},
    {"ApplovinTestAds", &S::ApplovinTestAds},
    {"EnableAdmob", &S::isAdmobEnable},
    {"EnableApplovin", &S::isApplovinEnable},
    {"Admob3Ids", &S::isThreeId},
    {"EnableTestAds", &S::TestAds},
    {"AppOpenLandScape", &S::AppOpenLandScape},
    {"TwoSmallBannerAppLovinAndAdmob", &S::TwoSmallBannerAppLovinAndAdmob},
    {"TopLeftSmallBannerMediation", &S::TopLeftSmallBannerMediation},
    {"TopRightSmallBannerAdmob", &S::TopRightSmallBannerAdmob},
    {"Play", &S::Play},
    {"CharacterSelection", &S::CharacterSelection},
    {"ModeSelection", &S::ModeSelection},
    {"LevelSelection", &S::LevelSelection},
    {"Pause", &S::Pause},
    {"LevelComplete", &S::LevelComplete},
    {"Failed", &S::Failed},
    {"Setting", &S::Setting},
    {"TrashCount", &S::TrashCount},
    {"NoThanks", &S::NoThanks},
    {"HomeScreen", &S::HomeScreen},
    {"TrashCountNumber", &S::TrashCountNumber},
    {"InGameInventory", &S::InGameInventory},
    {"SplashInterstitial", &S::SplashInterstitial},
    {"ShowApplovinInterstitial", &S::ShowApplovinInterstitial},
    {"ShowApplovinRewarded", &S::ShowApplovinRewarded},
    {"ApplovinMREC", &S::ApplovinMREC},
    {"EnableAppOpenAD", &S::EnableAppOpenAD},
    {"AdmobInterstitial", &S::AdmobInterstitial},
    {"SmartBannerBool", &S::SmartBanner},
    {"SimpleBannerBool", &S::SimpleBanner},
    {"TopRightSmallBannerAdmob", &S::TopRightSmallBannerAdmob},
    {"ReviveAds", &S::ReviveAds},
    {"HomeScreenCashReward", &S::HomeScreenCashReward},
    {"GamePlayTimeCashReward", &S::GamePlayTimeCashReward},
    {"RewardAdAfterSeconds", &S::RewardAdAfterSeconds},
    {"GetPowerupRewardAds", &S::GetPowerup},
    {"GetFuelStaminaRewardAds", &S::GetFuelStamina},
    {"CharacterCarPurchaseRVRewardAds", &S::CharacterCarPurchaseRV},
    {"ShopItem", &S::ShopItem},
    {"RewardCheckAll", &S::RewardCheck},
    {"interstitialCheckAll", &S::interstitialCheck},
    {"BannerCheckAllApplovinAndAdmob", &S::BannerCheckAllApplovinAndAdmob},
    {"SquareBannerCheckAll", &S::SquareBannerCheck},
    {"AdDivisionValue", &S::AdDivisionValue},
    {"ShopActivationValue", &S::ShopActivationValue},
}};

const std::array<RemoteUnitIdKey, 7> kUnitIdKeys{{
    {"Banner_AD_ID", &AdManager::AdmobBannerId},
    {"Square_Banner_AD_ID", &AdManager::AdmobSquareBannerId},
    {"interstitial_ID", &AdManager::AdmobInterstitialId},
    {"Rewarded_AD_ID", &AdManager::AdmobRewardedVideoId},
    {"RightBanner_AD_ID", &AdManager::RightAdmobBannerId},
    {"AppOpen_AD_ID", &AdManager::AppOpenId},
    {"Admob_InterstitialRewardedId", &AdManager::AdmobInterstitialRewardedId},
}};

}  // namespace

std::span<const RemoteSwitchKey> RemoteSwitchKeys() { return kSwitchKeys; }

std::span<const RemoteUnitIdKey> RemoteUnitIdKeys() { return kUnitIdKeys; }

// The 46 switch rows give 45 keys, since one repeats, and the 7 unit ids bring the list to 52.
std::vector<RemoteKey> RemoteKeys() {
    std::vector<RemoteKey> keys;
    // The first occurrence wins, so a repeated key keeps its earliest place and kind.
    auto add = [&keys](std::string_view key, RemoteKind kind) {
        if (std::none_of(keys.begin(), keys.end(), [key](const RemoteKey& known) { return known.key == key; }))
            keys.push_back({key, kind});
    };
    // The pointer type held by the variant decides the kind, so a row cannot disagree with its
    // field; TrashCountNumber, for one, comes out as Int.
    for (const RemoteSwitchKey& entry : kSwitchKeys)
        add(entry.key, std::holds_alternative<bool S::*>(entry.field) ? RemoteKind::Bool : RemoteKind::Int);
    for (const RemoteUnitIdKey& entry : kUnitIdKeys) add(entry.key, RemoteKind::String);
    return keys;
}

std::string_view RemoteKindName(RemoteKind kind) {
    switch (kind) {
        case RemoteKind::Bool: return "bool";
        case RemoteKind::Int: return "int";
        case RemoteKind::String: return "string";
    }
    // Reached only by a value outside the enum, which would otherwise run off the end of the
    // function.
    return "bool";
}

}  // namespace game
