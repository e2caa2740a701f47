#include "game/progression/HandSelection.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/render/MeshRenderer.h"

namespace game {

HandSelection* HandSelection::instance() {
    if (!loaded) loaded = engine::Resources::Load<HandSelection>(kPath);
    return loaded.get();
}

void HandSelection::ApplySkin(engine::SceneObject& handModel, const engine::Ref<engine::Material>& skin) {
    for (engine::MeshRenderer* part : handModel.GetComponentsInChildren<engine::MeshRenderer>(true)) part->material = skin;
}

}  // namespace game
