#include "game/core/events/EventsHandler.h"

#include "engine/core/Engine.h"

namespace game {

void EnableDisableDestroy::DestroyObject() { engine::Destroy(object()); }

}  // namespace game
