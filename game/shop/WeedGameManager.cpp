/*
 * Chooses the opening objective and location of the shop mode from whether a preference key exists
 * yet. Start makes that choice once and passes a location name on to ActivateLocationByName, which
 * can also be called by name through reflection.
 */
#include "game/shop/WeedGameManager.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/ui/effects/ObjectivePanelHighlighter.h"

namespace game {

void WeedGameManager::OnCreate() { Game_Controller::Instance().weedGameManager = this; }

void WeedGameManager::Start() {
    engine::PrefStore& prefs = engine::PrefStore::Current();
    // Only the key's presence counts, not its value; writing it here makes the next start a later
    // one.
    const bool firstStart = !prefs.HasKey(keys::FirstTimeObjective);
    if (firstStart) prefs.SetInt(keys::FirstTimeObjective, 1);
    if (auto& objective = Game_Controller::Instance().objectivePanelHighlighter) objective->ChangeObjective(firstStart ? 0 : 1);
    ActivateLocationByName(firstStart ? "MoneyBag" : "Shop");
}

void WeedGameManager::ActivateLocationByName(const std::string& locationName) {
    // Everything is hidden before the search, so the old location cannot stay visible beside the
    // new one. A name that matches nothing leaves all of them hidden.
    for (const LocationData& location : locations)
        if (location.locationObject) location.locationObject->SetActive(false);
    for (const LocationData& location : locations) {
        // An entry without an object is passed over, and among equal names the first usable one
        // wins.
        if (location.locationName != locationName || !location.locationObject) continue;
        location.locationObject->SetActive(true);
        engine::Log::Info("Activated location: " + locationName);
        return;
    }
    engine::Log::Warning("Location with name '" + locationName + "' not found.");
}

void WeedGameManager::Reflect() {
    engine::Reflect<WeedGameManager>("WeedGameManager")
        .Field("locations", &WeedGameManager::locations)
        .Method("ActivateLocationByName", &WeedGameManager::ActivateLocationByName);
}

}  // namespace game
