#pragma once
// What the build's settings tell the remote configuration client (settings section "remoteConfig").
#include "engine/data/JsonRecord.h"

#include <string>

namespace sdk {

struct RemoteConfigSettings {
    // An http:// or https:// address, or a file path for the bundled configuration; a relative
    // path starts at the assets folder.
    std::string url = "config/remote_config.json";
    // Bounds the whole fetch, from connecting to the last byte, so no server holds the start-up long.
    float timeoutSeconds = 5.0f;
    // A device without a network: the connectivity check says so and network fetches fail at once.
    bool offline = false;
    // Non-empty: services initialisation fails with this message (the game's failure path).
    std::string servicesError;
    // A PEM file of the roots an https server must chain to, in place of the system's (an
    // operator's own authority, or a test's server); empty: the system's.
    std::string trustedCertificates;
};
CURBSIDE_RECORD(RemoteConfigSettings, url, timeoutSeconds, offline, servicesError, trustedCertificates);

}  // namespace sdk
