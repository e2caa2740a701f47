#pragma once
// Holds the HUD's clock labels for the scene; the day clock writes them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}

namespace game {

class Timer final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::TextLabel> timerText;
    engine::Ref<engine::TextLabel> dayText;

    static void Reflect();
};

}  // namespace game
