#pragma once
// The trunk panel: the first time it ever opens, an arrow points at it for a moment.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace game {

class TrunkPanel final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> pointingArrow;

    void OnEnable() override;

    static void Reflect();

private:
    engine::Routine HideArrowLater();
};

}  // namespace game
