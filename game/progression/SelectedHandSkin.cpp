#include "game/progression/SelectedHandSkin.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "game/core/PrefKeys.h"
#include "game/progression/HandSelection.h"

namespace game {

void SelectedHandSkin::Start() {
    const int index = engine::PrefStore::Current().GetInt(keys::SelectedPlayerHandIndex, 0);
    HandSelection* data = HandSelection::instance();
    if (!data || index < 0 || index >= int(data->hands.size())) {
        engine::Log::Warning("No hand {} in {}; the hand keeps its look", index, HandSelection::kPath);
        return;
    }
    HandSelection::ApplySkin(object(), data->hands[size_t(index)].handMaterial);
}

}  // namespace game
