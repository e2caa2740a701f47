/*
 * Opens web pages whose addresses come from the "pages" section of the settings; a missing or
 * empty address logs a warning and opens nothing.
 */
#include "game/ui/ExternalPages.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/data/Settings.h"

#include <string>

namespace game::pages {
namespace {

constexpr const char* kStoreDetails = "storeDetails";

// "" when the address is not there.
std::string Address(const char* key) {
    const engine::Json& pages = engine::Settings::Current().Section("pages");
    if (!pages.is_object() || !pages.contains(key) || !pages[key].is_string()) return {};
    return pages[key].get<std::string>();
}

void OpenAddress(const char* key, const std::string& address) {
    if (address.empty()) {
        engine::Log::Warning("No page address '{}' in the settings; nothing opened", key);
        return;
    }
    engine::Application::OpenURL(address);  // refuses anything but http and https
}

}  // namespace

void Open(const char* key) { OpenAddress(key, Address(key)); }

void OpenStorePage() {
    const std::string store = Address(kStoreDetails);
    // The identifier is appended as it is, so the stored address must end right where it belongs.
    // An empty address stays empty, so that OpenAddress warns instead of opening a bare
    // identifier.
    OpenAddress(kStoreDetails, store.empty() ? store : store + engine::Application::identifier());
}

}  // namespace game::pages
