#pragma once
// A door that opens and closes like an owner's door, from designer-bound events, with no state
// and nothing saved.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class ShopDoor final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> simpleDoor;
    engine::Ref<engine::SceneObject> door;
    bool rotateInsteadOfMove = false;
    engine::Vector3 openOffset{0, 0, 0};
    engine::Vector3 openRotation{0, 0, 0};

    void OpenDoor();
    void CloseDoor();

    static void Reflect();
};

}  // namespace game
