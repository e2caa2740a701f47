#pragma once
// The trigger volume in front of the big bin. The player walking in opens the lid, gets taken to
// the controller's dump pose and is pointed at the bag panel; while inside, a tap on a main-panel
// bag dumps it instead of moving it to the trunk.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/TriggerListener.h"

namespace game {

class DumpZone final : public engine::Component, public engine::TriggerListener {
public:
    // Set in the scene.
    engine::Ref<engine::Transform> binCap;  // the big bin's lid
    float openAngle = 45;                   // degrees about the lid's local x axis
    float animationDuration = 0.5f;         // seconds to open or close the lid
    engine::Ref<engine::SceneObject> pointArrow;  // shown when the player enters

    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Gone with the scene: the bag inventory reads it, the bin clears it once empty.
    bool IsPlayerInDumpZone() const { return isPlayerInDumpZone; }
    void ClearPlayerInDumpZone() { isPlayerInDumpZone = false; }

    static void Reflect();

private:
    bool isPlayerInDumpZone = false;
};

}  // namespace game
