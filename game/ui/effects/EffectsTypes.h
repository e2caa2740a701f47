#pragma once

namespace game {

// Reflection of the UI effects: panel and button animators, arrows, the screen fader, the
// objective highlighter, typed text and popups; and the HUD slides.
void RegisterEffectsTypes();

}  // namespace game
