#include "game/ui/LoadSceneOnStart.h"

#include "engine/core/Engine.h"

namespace game {

void LoadSceneOnStart::Start() { engine::Engine::Current().scenes().LoadScene(sceneName); }

}  // namespace game
