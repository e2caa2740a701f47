#include "game/progression/ProgressionTypes.h"

#include "engine/data/JsonRecord.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/DayTimerManager.h"
#include "game/progression/LevelManager.h"
#include "game/progression/PlayerLevelSlider.h"
#include "game/progression/TimeCounter.h"
#include "game/progression/Timer.h"

namespace game {

CURBSIDE_RECORD(LevelManager::Levels_Data, level_Name, level_Image, click_Image, lock_Image);

void RegisterProgressionTypes() {
    using engine::Reflect;
    using engine::ReflectEnum;

    ReflectEnum<CoinHandler::Mode>("CoinHandler.Mode",
                                   {{"trash", CoinHandler::Mode::trash}, {"weed", CoinHandler::Mode::weed}});
    Reflect<CoinHandler>("CoinHandler")
        .Field("mode", &CoinHandler::mode)
        .Field("coinText", &CoinHandler::coinText)
        .Field("coinTextUIRect", &CoinHandler::coinTextUIRect)
        .Field("textBaseColor", &CoinHandler::textBaseColor)
        .Field("floatingNumberPrefab", &CoinHandler::floatingNumberPrefab)
        .Method("AddCoins", &CoinHandler::AddCoins)
        .Method("DeductCoins", &CoinHandler::DeductCoins)
        .Method("BuyItem", &CoinHandler::BuyItem)
        .Method("ResetCoins", &CoinHandler::ResetCoins)
        .Method("SetCoinTextTarget", &CoinHandler::SetCoinTextTarget)
        .Method("NextLevel", &CoinHandler::NextLevel);

    Reflect<LevelManager>("LevelManager")
        .Field("ref_Total_Levels", &LevelManager::ref_Total_Levels)
        .Field("continueButton", &LevelManager::continueButton)
        .Method("SelectLevel", &LevelManager::SelectLevel)
        .Method("ContinueButton", &LevelManager::ContinueButton)
        .Method("CompleteLevel", &LevelManager::CompleteLevel)
        .Method("UnlockAllLevels", &LevelManager::UnlockAllLevels);

    Reflect<PlayerLevelSlider>("PlayerLevelSlider")
        .Field("levelSlider", &PlayerLevelSlider::levelSlider)
        .Field("levelText", &PlayerLevelSlider::levelText)
        .Method("UpdateLevelProgress", &PlayerLevelSlider::UpdateLevelProgress);

    Reflect<DayTimerManager>("DayTimerManager")
        .Field("dayText", &DayTimerManager::dayText)
        .Field("timerText", &DayTimerManager::timerText)
        .Method("StartTimerFromButton", &DayTimerManager::StartTimerFromButton)
        .Method("SaveData", &DayTimerManager::SaveData);

    Reflect<TimeCounter>("TimeCounter")
        .Field("timeText", &TimeCounter::timeText)
        .Field("onHalfTimeEvent", &TimeCounter::onHalfTimeEvent)
        .Field("onEndTimeEvent", &TimeCounter::onEndTimeEvent);

    Reflect<Timer>("Timer").Field("timerText", &Timer::timerText).Field("dayText", &Timer::dayText);
}

}  // namespace game
