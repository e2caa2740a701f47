#include "app/Commands.h"

#include "engine/data/EngineTypes.h"

namespace app {

void RegisterTypes() {
    // Explicit calls: registrations in static libraries would be dropped if they registered themselves.
    engine::RegisterEngineTypes();
}

}  // namespace app
