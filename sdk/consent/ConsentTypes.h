#pragma once
// The plain records of the user-consent component: the request, its debug settings, the
// statuses it reports and the form error.
#include <string>
#include <vector>

namespace sdk {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// Where the consent flow pretends the player is; Disabled uses the real (simulated) region.
enum class DebugGeography { Disabled, EEA, NotEEA };

enum class PrivacyOptionsRequirementStatus { Unknown, Required, NotRequired };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    // Hashed ids of the devices that get the debug flow. Every desktop run counts as a test
    // device, so the debug geography always applies; the list is kept for the request's sake.
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings consentDebugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
};

// How the player answered the form.
enum class ConsentAnswer { Consent, DoNotConsent, Dismiss };

}  // namespace sdk
