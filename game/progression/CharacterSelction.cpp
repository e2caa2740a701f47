#include "game/progression/CharacterSelction.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"

namespace game {

CharacterSelction* CharacterSelction::instance() {
    if (!loaded) loaded = engine::Resources::Load<CharacterSelction>(kPath);
    return loaded.get();
}

const CharacterSelction::Cars* CharacterSelction::CarAt(int index) {
    CharacterSelction* data = instance();
    if (!data || index < 0 || index >= int(data->cars.size())) return nullptr;
    return &data->cars[size_t(index)];
}

}  // namespace game
