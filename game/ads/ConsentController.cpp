/*
 * Runs the game's consent steps through the consent kit: it refreshes the consent information,
 * shows the form when one is required, and reports the outcome through the caller's callback.
 */
#include "game/ads/ConsentController.h"

#include "game/ads/AdsSettings.h"
#include "sdk/consent/ConsentInformation.h"

namespace game {

bool ConsentController::CanRequestAds() const { return sdk::ConsentInformation::Current().CanRequestAds(); }

sdk::ConsentStatus ConsentController::Status() const { return sdk::ConsentInformation::Current().GetConsentStatus(); }

// The lambda keeps its own copy of the callback, so it does not depend on this call's parameter.
// If the update fails, the callback gets the error and no form is tried; otherwise it is handed to
// the form step.
void ConsentController::GatherConsent(Completion onComplete) const {
    sdk::ConsentInformation::Current().Update(ConsentRequest(testDeviceIds), [onComplete](const sdk::FormError* error) {
        if (error) {
            onComplete(error);
            return;
        }
        sdk::ConsentForm::LoadAndShowConsentFormIfRequired(onComplete);
    });
}

void ConsentController::ShowPrivacyOptionsForm(Completion onComplete) const {
    sdk::ConsentForm::ShowPrivacyOptionsForm(std::move(onComplete));
}

std::string ConsentStatusName(sdk::ConsentStatus status) {
    switch (status) {
        case sdk::ConsentStatus::Unknown: return "Unknown";
        case sdk::ConsentStatus::Required: return "Required";
        case sdk::ConsentStatus::NotRequired: return "NotRequired";
        case sdk::ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

}  // namespace game
