#pragma once

namespace game {

// `validate`: every scene a button, a scene-start loader or a menu loader names is in the build
// list and has a scene file, so no tap leads to a scene that is not there.
void AddSceneNameRules();

}  // namespace game
