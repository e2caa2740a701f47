#include "game/trash/TrashTypes.h"

#include "game/trash/BagCash.h"
#include "game/trash/DumpZone.h"
#include "game/trash/FirstMinuteGuide.h"
#include "game/trash/GameManager.h"
#include "game/trash/LevelTrashData.h"
#include "game/trash/MachineCash.h"
#include "game/trash/MoneyBagArea.h"
#include "game/trash/Trash.h"
#include "game/trash/TrashBinHandler.h"
#include "game/trash/TrashPickup.h"
#include "game/trash/TrashPooler.h"
#include "game/trash/TrashSpawner.h"

namespace game {

void RegisterTrashTypes() {
    LevelTrashData::Reflect();
    GameManager::Reflect();
    Trash::Reflect();
    TrashSpawner::Reflect();
    TrashPickup::Reflect();
    DumpZone::Reflect();
    TrashBinHandler::Reflect();
    TrashPooler::Reflect();
    MachineCash::Reflect();
    BagCash::Reflect();
    FirstMinuteGuide::Reflect();
    MoneyBagArea::Reflect();
}

}  // namespace game
