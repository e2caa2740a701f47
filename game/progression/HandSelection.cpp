/*
 * Loads the shared hand list on demand, works out the hand in use from the stored index and the
 * ownership of each hand, and colours the parts of a hand model.
 */
#include "game/progression/HandSelection.h"

#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "engine/render/ModelRenderer.h"
#include "game/core/PrefKeys.h"
#include "game/progression/SelectionShop.h"

namespace game {

HandSelection* HandSelection::instance() {
    if (!loaded) loaded = engine::Resources::Load<HandSelection>(kPath);
    return loaded.get();
}

int HandSelection::InUse() const {
    std::vector<bool> owned;
    // One entry per hand in list order, so positions match the stored index. A hand without a
    // template counts as not owned instead of being skipped, which would shift the later ones.
    for (const Hands& hand : hands)
        owned.push_back(hand.playerHand && selection::Owns(hand.playerHand->name, hand.price, hand.unlocked));
    return selection::InUse(engine::PrefStore::Current().GetInt(keys::SelectedPlayerHandIndex, 0), owned);
}

void HandSelection::ApplySkin(engine::SceneObject& handModel, const engine::Ref<engine::Material>& skin) {
    const engine::Color tint = skin ? skin->color : engine::Color{1, 1, 1, 1};
    for (engine::ModelRenderer* part : handModel.GetComponentsInChildren<engine::ModelRenderer>(true)) part->color = tint;
}

void HandSelection::Reflect() { engine::Reflect<HandSelection>("HandSelection").Field("hands", &HandSelection::hands); }

}  // namespace game
