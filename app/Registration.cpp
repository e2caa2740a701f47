#include "app/Commands.h"

#include "engine/app/EngineTypes.h"
#include "game/GameTypes.h"
#include "sdk/SdkTypes.h"

namespace app {

void RegisterTypes() {
    // Explicit calls: registrations in static libraries would be dropped if they registered themselves.
    engine::RegisterEngineTypes();
    sdk::RegisterSdkTypes();
    game::RegisterGameTypes();
}

}  // namespace app
