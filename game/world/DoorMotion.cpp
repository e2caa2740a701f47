/*
 * Starts one tween per model and returns at once; opening and closing share Move and differ only
 * in sign and easing.
 */
#include "game/world/DoorMotion.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

constexpr float kDoorSeconds = 0.5f;

// The direction is 1 or -1: an offset of (2, 0, 0) opens by +2 and closes by -2 along x. Unset
// models are skipped.
void Move(const DoorModels& models, float direction, engine::Ease ease) {
    for (const engine::Ref<engine::SceneObject>* model : {&models.door, &models.simpleDoor}) {
        if (!*model) continue;
        engine::Transform& tf = (*model)->transform();
        if (models.rotateInsteadOfMove)
            engine::Tweens::RotateLocal(tf, models.openRotation * direction, kDoorSeconds).SetRelative().SetEase(ease);
        else
            engine::Tweens::MoveLocal(tf, models.openOffset * direction, kDoorSeconds).SetRelative().SetEase(ease);
    }
}

}  // namespace

void MoveDoorOpen(const DoorModels& models) { Move(models, 1, engine::Ease::OutCubic); }

void MoveDoorClosed(const DoorModels& models) { Move(models, -1, engine::Ease::InCubic); }

}  // namespace game
