/*
 * Runs the registration function of each game subsystem in a fixed order, then adds the level,
 * scene-name and shop rules.
 */
#include "game/GameTypes.h"

#include "game/ads/AdsTypes.h"
#include "game/audio/AudioTypes.h"
#include "game/core/CoreTypes.h"
#include "game/inventory/InventoryTypes.h"
#include "game/progression/ProgressionTypes.h"
#include "game/shop/ShopRules.h"
#include "game/shop/ShopTypes.h"
#include "game/trash/LevelRules.h"
#include "game/trash/TrashTypes.h"
#include "game/ui/SceneNameRules.h"
#include "game/ui/UiTypes.h"
#include "game/ui/effects/EffectsTypes.h"
#include "game/world/WorldTypes.h"

namespace game {

void RegisterGameTypes() {
    // One line per subsystem.
    RegisterCoreTypes();
    RegisterTrashTypes();
    RegisterInventoryTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
    RegisterEffectsTypes();
    RegisterWorldTypes();
    RegisterProgressionTypes();
    RegisterAdsTypes();
    RegisterShopTypes();
    // The three rule sets come after the type registrations, so the types above are already
    // described when the rules are added.
    AddLevelRules();
    AddSceneNameRules();
    AddShopRules();
}

}  // namespace game
