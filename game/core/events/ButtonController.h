#pragma once
// One button, several actions: a click fires the action of the selected level.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <vector>

namespace game {

class ButtonController final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> button;
    std::vector<engine::EventSlot<>> onClickActions;

    void OnCreate() override;
    void OnEnable() override;
    void Start() override;

    void OnButtonClick();
    void SetActionIndex(int actionIndex) { currentActionIndex = actionIndex; }
    int currentActionIndex = 0;

    static void Reflect();
};

}  // namespace game
