#pragma once
// How a door's two models open and close: together, over 0.5 s, relative to where they stand —
// turned by the open rotation or slid by the open offset. Shared by the knockable doors and the
// shop-mode door, which moves the same way without any state.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

struct DoorModels {
    const engine::Ref<engine::SceneObject>& door;
    const engine::Ref<engine::SceneObject>& simpleDoor;
    bool rotateInsteadOfMove;
    engine::Vector3 openOffset;
    engine::Vector3 openRotation;
};

void MoveDoorOpen(const DoorModels& models);
void MoveDoorClosed(const DoorModels& models);

}  // namespace game
