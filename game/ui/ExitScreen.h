#pragma once
// The quit confirmation: yes quits through the normal quit path (quit-time saves happen), no goes
// back to the main menu alone.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

class ExitScreen final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Button> yesBtn;
    engine::Ref<engine::Button> noBtn;

    void YesBtn_OnClick();
    void NoBtn_OnClick();

    void OnCreate() override;

    static void Reflect();
};

}  // namespace game
