#pragma once
// How the simulated ad network behaves (the build's settings, section "ads"). The same section
// also holds the game's app id, unit ids and test-device ids; this record takes what the network
// itself needs and leaves the rest to the game.
#include "engine/data/JsonRecord.h"

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

struct AdNetworkSettings {
    // The application's id with the network. Without one, initialisation fails.
    std::string appId;
    // Adapters that initialisation reports, each ready.
    std::vector<std::string> adapters{"SimulatedNetwork"};
    float initializationSeconds = 0.2f;

    // The published test units always fill, after this long.
    float testLatencySeconds = 0.5f;
    // Any other unit fills with this chance (the seeded random source draws), after `latencySeconds`;
    // a unit that does not fill fails with the code and message below.
    float fillRate = 1.0f;
    float latencySeconds = 1.0f;
    int errorCode = 3;
    std::string errorMessage = "No fill.";

    // A shown full-screen ad is watched to the end after this long (a rewarded ad pays then);
    // without a window to close it, it then closes by itself.
    float showSeconds = 2.0f;
    // What each impression earns.
    std::int64_t paidValueMicros = 1000;
    std::string currencyCode = "USD";
    // What a rewarded ad pays.
    std::string rewardType = "coins";
    double rewardAmount = 10;
};
CURBSIDE_RECORD(AdNetworkSettings, appId, adapters, initializationSeconds, testLatencySeconds, fillRate, latencySeconds,
                errorCode, errorMessage, showSeconds, paidValueMicros, currencyCode, rewardType, rewardAmount);

}  // namespace sdk
