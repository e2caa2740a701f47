#include "game/progression/HandSelection.h"

#include "engine/core/SceneObject.h"
#include "engine/data/Resources.h"
#include "engine/render/ModelRenderer.h"

namespace game {

HandSelection* HandSelection::instance() {
    if (!loaded) loaded = engine::Resources::Load<HandSelection>(kPath);
    return loaded.get();
}

void HandSelection::ApplySkin(engine::SceneObject& handModel, const engine::Ref<engine::Material>& skin) {
    const engine::Color tint = skin ? skin->color : engine::Color{1, 1, 1, 1};
    for (engine::ModelRenderer* part : handModel.GetComponentsInChildren<engine::ModelRenderer>(true)) part->color = tint;
}

}  // namespace game
