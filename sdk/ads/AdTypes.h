#pragma once
// The plain records of the ad network: requests, errors, paid values, rewards, response
// information, banner sizes and positions, and the initialisation status with adapter states.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sdk {

// A plain request: the simulated network targets nothing.
struct AdRequest {};

struct AdError {
    int code = 0;
    std::string message;
    std::string ToString() const { return "Code: " + std::to_string(code) + ", Message: " + message; }
};

// Codes the network itself reports; a forced load failure uses the code from the settings.
namespace AdErrorCode {
inline constexpr int InvalidRequest = 1;
inline constexpr int AdAlreadyUsed = 4;
inline constexpr int AppNotInForeground = 5;
inline constexpr int NotAvailable = 6;
}  // namespace AdErrorCode

// What an impression earned; a micro is a millionth of a currency unit.
struct AdValue {
    std::int64_t valueMicros = 0;
    std::string currencyCode;
};

struct Reward {
    std::string type;
    double amount = 0;
};

// Which network and which response served a loaded ad.
struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    std::string ToString() const { return "{ ResponseId: " + responseId + ", Adapter: " + adapterClassName + " }"; }
};

// Banner sizes in UI points.
struct AdSize {
    int width = 320;
    int height = 50;
    static constexpr AdSize Banner() { return {320, 50}; }
    static constexpr AdSize MediumRectangle() { return {300, 250}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState state = AdapterState::NotReady;
    std::string description;
    int latencyMillis = 0;
};

struct InitializationStatus {
    std::map<std::string, AdapterStatus> adapters;  // by adapter name
};

// Applies to every later request.
struct RequestConfiguration {
    std::vector<std::string> testDeviceIds;
};

}  // namespace sdk
