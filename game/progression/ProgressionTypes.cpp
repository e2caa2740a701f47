/*
 * Gathers the reflection set-up of the progression components behind one function, so a caller
 * needs a single name instead of every component header. It keeps no state of its own.
 */
#include "game/progression/ProgressionTypes.h"

#include "game/progression/CharacterSelction.h"
#include "game/progression/CharacterSelectionDifferentPos.h"
#include "game/progression/CharacterSelectionManager.h"
#include "game/progression/CoinBalanceLabel.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/CoinsMenu.h"
#include "game/progression/Daily_Reward.h"
#include "game/progression/DayTimerManager.h"
#include "game/progression/Enemy.h"
#include "game/progression/EnemyHealthManager.h"
#include "game/progression/EnemyKillCounter.h"
#include "game/progression/HandSelection.h"
#include "game/progression/HandSelectionDiffPos.h"
#include "game/progression/ImpactDamage.h"
#include "game/progression/LevelManager.h"
#include "game/progression/PlayerLevelSlider.h"
#include "game/progression/PreviewFraming.h"
#include "game/progression/SelectedHandSkin.h"
#include "game/progression/TimeCounter.h"
#include "game/progression/Timer.h"
#include "game/progression/Turntable.h"

namespace game {

// Runs the static Reflect of one component after another. As in Timer or Turntable, that function
// pairs a name string with member pointers, so the field list lives beside its class and only the
// call lives here. A component added to this folder needs both an include above and a line here,
// or this function will not register it.
void RegisterProgressionTypes() {
    CharacterSelction::Reflect();
    HandSelection::Reflect();
    CharacterSelectionDifferentPos::Reflect();
    CharacterSelectionManager::Reflect();
    HandSelectionDiffPos::Reflect();
    CoinsMenu::Reflect();
    PreviewFraming::Reflect();
    SelectedHandSkin::Reflect();
    Turntable::Reflect();
    CoinBalanceLabel::Reflect();
    EnemyKillCounter::Reflect();
    Enemy::Reflect();
    EnemyHealthManager::Reflect();
    ImpactDamage::Reflect();
    Daily_Reward::Reflect();
    CoinHandler::Reflect();
    LevelManager::Reflect();
    PlayerLevelSlider::Reflect();
    DayTimerManager::Reflect();
    TimeCounter::Reflect();
    Timer::Reflect();
}

}  // namespace game
