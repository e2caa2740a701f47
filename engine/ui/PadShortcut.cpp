/*
 * Keeps one shared list of enabled shortcuts and picks from it the handler that a pad button taps.
 * OnEnable and OnDisable maintain the list, Target only reads it, and Update shows or hides the
 * glyph to match the last input device.
 */
#include "engine/ui/PadShortcut.h"

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIRaycast.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The enabled shortcuts, in the order they were enabled.
std::vector<Ref<PadShortcut>>& Enabled() {
    static std::vector<Ref<PadShortcut>> shortcuts;
    return shortcuts;
}

}  // namespace

PointerHandler* PadShortcut::Target(PadButton button) {
    const auto& shortcuts = Enabled();
    for (auto it = shortcuts.rbegin(); it != shortcuts.rend(); ++it) {
        const Ref<PadShortcut>& shortcut = *it;
        if (!shortcut || shortcut->padButton != button) continue;
        PointerHandler* handler = shortcut->object().GetComponentInChildren<PointerHandler>();
        if (handler && IsTapReachable(*handler)) return handler;
    }
    return nullptr;
}

void PadShortcut::OnEnable() {
    // Empty references go before the append, so they don't pile up over repeated enables.
    std::erase_if(Enabled(), [](const Ref<PadShortcut>& shortcut) { return !shortcut; });
    Enabled().emplace_back(this);
    // Sets the glyph now instead of leaving it stale until the next Update.
    Update();
}

void PadShortcut::OnDisable() {
    std::erase_if(Enabled(), [this](const Ref<PadShortcut>& shortcut) { return !shortcut || shortcut.get() == this; });
}

void PadShortcut::Update() {
    if (glyph) glyph->SetActive(Input::lastDevice() == InputDevice::Pad);
}

}  // namespace engine
