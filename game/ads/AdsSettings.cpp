/*
 * Reads the ad ids from the build settings and builds the consent request, turning the configured
 * geography name into the kit's enum value.
 */
#include "game/ads/AdsSettings.h"

#include "engine/core/Log.h"
#include "sdk/SettingsSection.h"

namespace game {
namespace {

struct ConsentRequestSettings {
    std::string debugGeography = "EEA";
};
CURBSIDE_RECORD(ConsentRequestSettings, debugGeography);

// The match is exact, and an unknown name falls back to EEA: "noteea" logs the warning and gives
// EEA, while "Disabled" causes no warning and is picked out at the return.
sdk::DebugGeography GeographyNamed(const std::string& name) {
    if (name == "EEA") return sdk::DebugGeography::EEA;
    if (name == "NotEEA") return sdk::DebugGeography::NotEEA;
    if (name != "Disabled")
        engine::Log::Warning("Settings: consent debugGeography '{}' is not EEA, NotEEA or Disabled; using EEA", name);
    return name == "Disabled" ? sdk::DebugGeography::Disabled : sdk::DebugGeography::EEA;
}

}  // namespace

AdsSettings ReadAdsSettings() { return sdk::ReadSettingsSection<AdsSettings>("ads"); }

sdk::ConsentRequestParameters ConsentRequest(std::vector<std::string> testDeviceIds) {
    sdk::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.consentDebugSettings.debugGeography =
        GeographyNamed(sdk::ReadSettingsSection<ConsentRequestSettings>("consent").debugGeography);
    request.consentDebugSettings.testDeviceHashedIds = std::move(testDeviceIds);
    return request;
}

}  // namespace game
