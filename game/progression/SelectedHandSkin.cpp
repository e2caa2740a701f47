/*
 * Once at start, asks the shared hand list which hand is in use and puts that entry's material on
 * this object. It only reads the store, so an unowned choice stays stored as it was.
 */
#include "game/progression/SelectedHandSkin.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "game/core/PrefKeys.h"
#include "game/progression/HandSelection.h"

namespace game {

void SelectedHandSkin::Start() {
    HandSelection* data = HandSelection::instance();
    // An empty list must be turned away here, because the index found below goes straight into
    // hands.
    if (!data || data->hands.empty()) {
        engine::Log::Warning("No hands in {}; the hand keeps its look", HandSelection::kPath);
        return;
    }
    const int chosen = engine::PrefStore::Current().GetInt(keys::SelectedPlayerHandIndex, 0);
    const int worn = data->InUse();
    if (worn != chosen) engine::Log::Info("Hand {} is not owned; the street wears hand {}", chosen, worn);
    HandSelection::ApplySkin(object(), data->hands[size_t(worn)].handMaterial);
}

void SelectedHandSkin::Reflect() { engine::Reflect<SelectedHandSkin>("SelectedHandSkin"); }

}  // namespace game
