#include "game/progression/CharacterSelction.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"

namespace game {

CharacterSelction* CharacterSelction::instance() {
    if (!loaded) loaded = engine::Resources::Load<CharacterSelction>(kPath);
    return loaded.get();
}

}  // namespace game
