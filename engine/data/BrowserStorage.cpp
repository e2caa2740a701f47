#include "engine/data/BrowserStorage.h"

#include <emscripten.h>

namespace {

// The page's curbsidePersist copies the whole data dir in one IndexedDB transaction, so the copy
// never holds half of a commit.
EM_JS(void, RequestPersist, (), {
    if (Module.curbsidePersist) Module.curbsidePersist();
});

}  // namespace

namespace engine {

void PersistBrowserFiles() { RequestPersist(); }

}  // namespace engine
