#pragma once
// What the build's settings tell the game's ad code: the application's ad-network id, the ad
// units (settings section "ads") and how the consent request is made (section "consent"). The
// kits read their own parts of the same sections.
#include "engine/data/JsonRecord.h"
#include "sdk/consent/ConsentTypes.h"

#include <string>
#include <vector>

namespace game {

struct AdUnitSettings {
    std::string banner;
    std::string rightBanner;
    std::string squareBanner;
    std::string interstitial;
    std::string interstitialRewarded;
    std::string rewardedVideo;
    std::string appOpen;
};
CURBSIDE_RECORD(AdUnitSettings, banner, rightBanner, squareBanner, interstitial, interstitialRewarded, rewardedVideo,
                appOpen);

struct AdsSettings {
    std::string appId;
    AdUnitSettings units;
    // Hashed ids of the developers' devices, which get the ad network's test and debug flows.
    std::vector<std::string> testDeviceIds;
};
CURBSIDE_RECORD(AdsSettings, appId, units, testDeviceIds);

AdsSettings ReadAdsSettings();

// The consent request the game sends: the debug geography of the settings ("EEA", "NotEEA" or
// "Disabled"; EEA when unset), the given test devices, not tagged as under the age of consent.
sdk::ConsentRequestParameters ConsentRequest(std::vector<std::string> testDeviceIds);

}  // namespace game
