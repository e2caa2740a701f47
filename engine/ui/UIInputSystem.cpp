#include "engine/ui/UIInputSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/PadNavigation.h"
#include "engine/ui/PadShortcut.h"
#include "engine/ui/UIRaycast.h"

#include <algorithm>

namespace engine {

bool UIInputSystem::IsTracked(int pointerId) const {
    return std::any_of(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == pointerId; });
}

void UIInputSystem::CollectSamples() {
    samples.clear();
    const InputState& state = Input::State();
    const int left = static_cast<int>(MouseButton::Left);
    if (!state.mouseCaptured && (state.mouseDown[left] || IsTracked(kMousePointerId)))
        samples.push_back({kMousePointerId, state.mousePosition, state.mouseDown[left], !state.mouseHeld[left], false});
    for (const Touch& touch : state.touches) {
        const bool cancelled = touch.phase == TouchPhase::Canceled;
        const bool ended = touch.phase == TouchPhase::Ended || cancelled;
        // A touch that went down and up within one frame arrives already ended: it still pressed.
        const bool pressed = touch.phase == TouchPhase::Began || (ended && !cancelled && !IsTracked(touch.fingerId));
        samples.push_back({touch.fingerId, touch.position, pressed, ended, cancelled});
    }
    // A pad's press and release of an on-screen button: a quick tap at its tap point. A button's
    // own shortcut goes before the mark a menu's pad navigation moves.
    PointerHandler* marked = PadNavigation::Step();
    for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
        if (!state.padDown[b] || IsTracked(kPadPointerId)) continue;
        PointerHandler* target = PadShortcut::Target(static_cast<PadButton>(b));
        if (!target && static_cast<PadButton>(b) == PadButton::A) target = marked;
        if (Vector2 at; target && TapPoint(*target, at)) samples.push_back({kPadPointerId, at, true, true, false});
    }
    // Pointers that vanished without lifting (input reset, mouse captured mid-press) are cancelled.
    for (const Pointer& pointer : pointers)
        if (std::none_of(samples.begin(), samples.end(), [&](const Sample& s) { return s.id == pointer.id; }))
            samples.push_back({pointer.id, pointer.pressPosition, false, true, true});
}

void UIInputSystem::Step(FramePhase /*phase*/) {
    // No layout pass of its own: a press lays out what it hits (RaycastUI), and the frame's
    // drawing lays out the rest.
    CollectSamples();
    for (const Sample& sample : samples) Handle(sample);
}

void UIInputSystem::Handle(const Sample& sample) {
    auto it = std::find_if(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == sample.id; });
    const bool startsNow = it == pointers.end() && sample.pressed;
    if (it == pointers.end() && !startsNow) return;
    Pointer& pointer = startsNow ? Press(sample) : *it;

    if (!startsNow || sample.released) {
        const bool over = !sample.cancelled && pointer.handler && RaycastUI(sample.position).handler == pointer.handler.get();
        if (PointerHandler* handler = pointer.handler.get()) {
            const PointerEvent event = EventFor(pointer, sample.position, over);
            if (sample.released) handler->OnPointerUp(event);
            else handler->OnPointerDrag(event);
        }
    }
    if (pointer.claimed) Input::State().pointerOverUI = true;
    if (sample.released)
        std::erase_if(pointers, [&](const Pointer& p) { return p.id == sample.id; });
}

UIInputSystem::Pointer& UIInputSystem::Press(const Sample& sample) {
    const UIHit hit = RaycastUI(sample.position);
    pointers.push_back({sample.id, sample.position, Ref<PointerHandler>(hit.handler), static_cast<bool>(hit)});
    Pointer& pointer = pointers.back();
    auto* selectable = dynamic_cast<Selectable*>(hit.handler);
    SetSelected(selectable && selectable->IsInteractable() ? selectable : nullptr);
    if (hit.handler) hit.handler->OnPointerDown(EventFor(pointer, sample.position, true));
    return pointer;
}

PointerEvent UIInputSystem::EventFor(const Pointer& pointer, Vector2 position, bool over) const {
    return {pointer.id, position, pointer.pressPosition, over};
}

bool UIInputSystem::IsPointerOverUI(int pointerId) const {
    return std::any_of(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == pointerId && p.claimed; });
}

void UIInputSystem::SetSelected(Selectable* selectable) {
    if (Selectable* old = selection.get()) old->selected = false;
    selection = selectable;
    if (selectable) selectable->selected = true;
}

}  // namespace engine
