#pragma once
// How the simulated consent component behaves (the build's settings, section "consent").
#include "engine/data/JsonRecord.h"

#include <string>

namespace sdk {

struct ConsentSettings {
    // Where the player is when the request names no debug geography: "EEA" or "Other".
    std::string region = "Other";
    // A device without a network: updates and form loads fail with a form error.
    bool offline = false;
    // Without a window, the form is answered with this after `formSeconds`:
    // "consent", "doNotConsent" or "dismiss" (closed without an answer).
    std::string answer = "consent";
    float formSeconds = 0.5f;
    // How long an update or a form load takes.
    float latencySeconds = 0.3f;
};
CURBSIDE_RECORD(ConsentSettings, region, offline, answer, formSeconds, latencySeconds);

}  // namespace sdk
