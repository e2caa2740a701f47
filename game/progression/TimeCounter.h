#pragma once
// A countdown label: starts from the registry's ref_Time, shows "mm:ss", and fires one event at
// half time and one at the end, each once.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"

namespace engine {
class TextLabel;
}

namespace game {

class TimeCounter final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::TextLabel> timeText;
    engine::EventSlot<> onHalfTimeEvent;
    engine::EventSlot<> onEndTimeEvent;

    void Start() override;
    void Update() override;

    float CurrentTime() const { return currentTime; }

    static void Reflect();

private:
    // Runtime, seconds.
    float totalTimeInSeconds = 0;
    float currentTime = 0;  // left; never below 0
    bool halfTimeEventTriggered = false;
    bool endTimeEventTriggered = false;
};

}  // namespace game
