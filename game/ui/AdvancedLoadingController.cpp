/*
 * Picks a loading style from the saved game mode and passes it with the scene name to the loading
 * screen.
 */
#include "game/ui/AdvancedLoadingController.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "game/core/PrefKeys.h"
#include "game/ui/SceneNames.h"
#include "sdk/loading/LoadingScreen.h"

namespace game {

// The mode is read at each call, so a change of mode takes effect with the next load. An unset
// mode reads as empty and falls through to the warning unless it equals a scene name.
void AdvancedLoadingController::StartLoading(const std::string& sceneType) {
    const std::string mode = engine::PrefStore::Current().GetString(keys::SelectedModeKey, "");
    if (mode == scenes::Trash) StartLoadingType(sceneType, "TrashLoading");
    else if (mode == scenes::Weed) StartLoadingType(sceneType, "WeedLoading");
    else engine::Log::Warning("Not a valid mode");
}

void AdvancedLoadingController::StartLoadingType(const std::string& sceneType, const std::string& loadingType) {
    sdk::LoadingScreen::LoadScene(sceneType, loadingType);
}

void AdvancedLoadingController::Reflect() {
    engine::Reflect<AdvancedLoadingController>("AdvancedLoadingController")
        .Method("StartLoading", &AdvancedLoadingController::StartLoading);
}

}  // namespace game
