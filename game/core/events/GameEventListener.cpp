#include "game/core/events/GameEventListener.h"

namespace game {

void GameEventListener::OnEnable() {
    if (Event) Event->RegisterListener(*this);
}

void GameEventListener::OnDisable() {
    if (Event) Event->UnregisterListener(*this);
}

void GameEventListener::OnEventRaised() { Response.Invoke(); }

}  // namespace game
