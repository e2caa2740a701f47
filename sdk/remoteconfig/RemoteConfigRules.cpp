#include "sdk/remoteconfig/RemoteConfigRules.h"

#include "engine/data/Validator.h"
#include "sdk/SettingsSection.h"
#include "sdk/remoteconfig/ConfigAddress.h"
#include "sdk/remoteconfig/RemoteConfigSettings.h"

#include <fmt/format.h>

namespace sdk {

void AddRemoteConfigRules() {
    engine::Validator::AddRule("remote configuration address", [](engine::ValidationContext& context) {
        const std::string url = ReadSettingsSection<RemoteConfigSettings>("remoteConfig", context.settings()).url;
        // A file path is the bundled configuration; only a network address has parts to check.
        if (!IsNetworkAddress(url)) return;
        if (const std::optional<std::string> whyNot = NetworkAddressProblem(url))
            context.Error((context.assetsDir() / "config" / "settings.json").string(), "", "remoteConfig.url",
                          fmt::format("'{}' {}", url, *whyNot));
    });
}

}  // namespace sdk
