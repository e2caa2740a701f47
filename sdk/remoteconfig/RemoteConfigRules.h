#pragma once
// The checks `curbside validate` runs over the remote configuration settings.

namespace sdk {

// An http(s) address in settings "remoteConfig.url" must name a host the fetch can reach.
void AddRemoteConfigRules();

}  // namespace sdk
