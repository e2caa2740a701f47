#pragma once
// Browser build only: the configuration fetched with the browser's own fetch, bounded as the
// desktop's client is (one deadline for the whole answer, kMaxConfigBodyBytes of body). `done` is
// called on the main thread from a later browser task, exactly once.
#include "sdk/remoteconfig/ConfigFetch.h"

#include <functional>

namespace sdk {

void StartBrowserConfigFetch(const ConfigFetchRequest& request, std::function<void(ConfigFetchResult)> done);

}  // namespace sdk
