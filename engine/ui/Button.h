#pragma once
// A button: a click is a press and a release over it, both while it is interactable, with nothing
// that blocks touches in between (a panel that appears over it before the release swallows it).
#include "engine/core/EventSlot.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public Selectable {
public:
    // Set in the scene.
    EventSlot<> onClick;

protected:
    void OnRelease(const PointerEvent& event) override;
};

}  // namespace engine
