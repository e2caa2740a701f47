#include "engine/ui/PadNavigation.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace engine {
namespace {

// A stick counts as pushed past half way, and as let go below a third, so a resting thumb's
// wobble around the threshold does not move the mark twice.
constexpr float kStickPushed = 0.5f;
constexpr float kStickReleased = 0.35f;
// The frame: gold like the menus' highlights, a little outside the button so its edge shows.
constexpr Color kFrameColor{1.0f, 0.82f, 0.25f, 1};
constexpr float kFrameOutset = 10;
constexpr float kFrameThickness = 6;

struct Navigation {
    std::vector<Ref<PadNavigation>> enabled;  // in the order they were enabled
    Ref<Selectable> focus;
    Ref<SceneObject> frame;
    Ref<Selectable> namedFirst;  // last frame's NamedFirstFocus
    bool stickHeld = false;
};

Navigation& State() {
    static Navigation navigation;
    return navigation;
}

bool Reachable(Selectable* selectable) {
    Vector2 at;
    return selectable && selectable->object().activeInHierarchy() && IsTapReachable(*selectable) &&
           TapPoint(*selectable, at);
}

Vector2 Centre(Selectable& selectable) {
    Vector2 at;
    TapPoint(selectable, at);
    return at;
}

std::vector<Selectable*> Candidates() {
    std::vector<Selectable*> found;
    for (const Ref<PadNavigation>& screen : State().enabled) {
        if (!screen || !screen->object().activeInHierarchy()) continue;
        for (Selectable* selectable : screen->object().GetComponentsInChildren<Selectable>())
            if (Reachable(selectable)) found.push_back(selectable);
    }
    return found;
}

// Where the screen opened last starts the mark, when it names a button a tap can reach now.
Selectable* NamedFirstFocus() {
    const auto& screens = State().enabled;
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (*it && (*it)->object().activeInHierarchy() && Reachable((*it)->firstFocus.get()))
            return (*it)->firstFocus.get();
    return nullptr;
}

// The top-most button, then the left-most.
Selectable* TopLeft(const std::vector<Selectable*>& candidates) {
    Selectable* best = nullptr;
    for (Selectable* candidate : candidates) {
        if (!best) {
            best = candidate;
            continue;
        }
        const Vector2 at = Centre(*candidate), bestAt = Centre(*best);
        if (at.y > bestAt.y + 1 || (std::abs(at.y - bestAt.y) <= 1 && at.x < bestAt.x)) best = candidate;
    }
    return best;
}

struct Extent {
    float low, high;
};

// The element's extent on screen across `direction` (along x for a push up or down).
Extent Across(Selectable& selectable, Vector2 direction) {
    Extent extent{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    UIRect* rect = selectable.object().GetComponent<UIRect>();
    if (!rect) return {0, 0};
    for (const Vector2 corner : rect->GetScreenCorners()) {
        const float at = direction.x != 0 ? corner.y : corner.x;
        extent.low = std::min(extent.low, at);
        extent.high = std::max(extent.high, at);
    }
    return extent;
}

// The nearest candidate in `direction` from `from`. One straight that way (in its row for a push
// left or right, its column for up or down; a wide slider above a small button counts) beats any
// off to the side; among those off to the side, the gap aside counts double.
Selectable* Nearest(Selectable& from, Vector2 direction, const std::vector<Selectable*>& candidates) {
    const Vector2 start = Centre(from);
    const Extent own = Across(from, direction);
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* candidate : candidates) {
        if (candidate == &from) continue;
        const Vector2 offset = Centre(*candidate) - start;
        const float along = offset.x * direction.x + offset.y * direction.y;
        if (along < 1) continue;
        const Extent other = Across(*candidate, direction);
        const float aside = std::max({0.f, other.low - own.high, own.low - other.high});
        if (aside > along * 3) continue;  // well off the way the player pushed
        constexpr float kOffToTheSide = 1e6f;
        const float score = (aside > 0 ? kOffToTheSide : 0) + along + 2 * aside;
        if (score < bestScore) bestScore = score, best = candidate;
    }
    return best;
}

// The way the player pushed this frame, or (0, 0): a d-pad press, or the stick leaving its rest.
Vector2 Push() {
    if (Input::GetPadButtonDown(PadButton::DPadUp)) return {0, 1};
    if (Input::GetPadButtonDown(PadButton::DPadDown)) return {0, -1};
    if (Input::GetPadButtonDown(PadButton::DPadLeft)) return {-1, 0};
    if (Input::GetPadButtonDown(PadButton::DPadRight)) return {1, 0};
    const Vector2 stick = Input::padStick(PadAxis::LeftX);
    const float reach = std::max(std::abs(stick.x), std::abs(stick.y));
    bool& held = State().stickHeld;
    if (held) {
        held = reach >= kStickReleased;
        return {0, 0};
    }
    if (reach < kStickPushed) return {0, 0};
    held = true;
    return std::abs(stick.x) > std::abs(stick.y) ? Vector2(stick.x > 0 ? 1.f : -1.f, 0)
                                                 : Vector2(0, stick.y > 0 ? 1.f : -1.f);
}

void Edge(SceneObject& frame, Vector2 anchorMin, Vector2 anchorMax, Vector2 size) {
    SceneObject& edge = frame.scene().CreateObject("Edge", &frame.transform());
    UIRect& rect = edge.AddComponent<UIRect>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.pivot = {(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2};
    rect.sizeDelta = size;
    Image& image = edge.AddComponent<Image>();
    image.color = kFrameColor;
    image.raycastTarget = false;
}

// The frame is the marked button's last child, so it is drawn over it and goes with it.
void MarkFocus(Selectable* focus) {
    Navigation& state = State();
    if (state.frame) Destroy(*state.frame);
    state.frame = Ref<SceneObject>();
    state.focus = focus;
    if (!focus) return;
    SceneObject& frame = focus->object().scene().CreateObject("PadFocus", &focus->transform());
    UIRect& rect = frame.AddComponent<UIRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {2 * kFrameOutset, 2 * kFrameOutset};
    Edge(frame, {0, 1}, {1, 1}, {0, kFrameThickness});
    Edge(frame, {0, 0}, {1, 0}, {0, kFrameThickness});
    Edge(frame, {0, 0}, {0, 1}, {kFrameThickness, 0});
    Edge(frame, {1, 0}, {1, 1}, {kFrameThickness, 0});
    state.frame = frame;
}

// Left and right move a marked slider a tenth of its range.
bool Slide(Selectable& focus, Vector2 push) {
    auto* slider = dynamic_cast<Slider*>(&focus);
    if (!slider || push.x == 0 || !slider->IsInteractable()) return false;
    if (slider->direction != Slider::Direction::LeftToRight && slider->direction != Slider::Direction::RightToLeft)
        return false;
    const float toward = slider->direction == Slider::Direction::RightToLeft ? -push.x : push.x;
    slider->SetValue(slider->value() + toward * (slider->maxValue - slider->minValue) / 10);
    return true;
}

}  // namespace

Selectable* PadNavigation::Focused() { return State().focus.get(); }

Selectable* PadNavigation::Step() {
    Navigation& state = State();
    const bool anyScreen =
        std::any_of(state.enabled.begin(), state.enabled.end(),
                    [](const Ref<PadNavigation>& screen) { return screen && screen->object().activeInHierarchy(); });
    if (!anyScreen || Input::lastDevice() != InputDevice::Pad) {
        if (state.focus || state.frame) MarkFocus(nullptr);
        state.namedFirst = Ref<Selectable>();
        return nullptr;
    }
    // A player choosing a control's button is not moving the mark: the press is the new button.
    if (ControlBindings::IsChoosing()) return nullptr;
    // A screen's own first button takes the mark as it appears (a panel opening, an ad's close
    // button showing up late). A mark that only now appears is where the player's first press
    // lands: it shows the mark, so no press acts on a button the player could not see marked.
    Selectable* named = NamedFirstFocus();
    const bool namedAppeared = named && named != state.namedFirst.get();
    state.namedFirst = named;
    if (namedAppeared || !Reachable(state.focus.get()) || !state.frame) {
        MarkFocus(named ? named : TopLeft(Candidates()));
        return nullptr;
    }
    Selectable* focus = state.focus.get();
    if (const Vector2 push = Push(); push != Vector2(0, 0) && !Slide(*focus, push)) {
        if (Selectable* next = Nearest(*focus, push, Candidates())) MarkFocus(focus = next);
    }
    return Input::GetPadButtonDown(PadButton::A) ? focus : nullptr;
}

void PadNavigation::OnEnable() {
    std::erase_if(State().enabled, [](const Ref<PadNavigation>& screen) { return !screen; });
    State().enabled.emplace_back(this);
}

void PadNavigation::OnDisable() {
    std::erase_if(State().enabled,
                  [this](const Ref<PadNavigation>& screen) { return !screen || screen.get() == this; });
}

}  // namespace engine
