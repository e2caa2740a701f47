#pragma once
// The shop panel's two tabs: items for cash and free items.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Button;
}

namespace game {

class Shop final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> cashPanel;
    engine::Ref<engine::SceneObject> freePanel;
    engine::Ref<engine::Button> cashButton;
    engine::Ref<engine::Button> freeButton;

    void OpenCashPanel();
    void OpenFreePanel();

    static void Reflect();

private:
    void Open(bool cash);
};

}  // namespace game
