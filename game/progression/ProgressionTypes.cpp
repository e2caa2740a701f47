#include "game/progression/ProgressionTypes.h"

#include "engine/anim/Animator.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/DayTimerManager.h"
#include "game/progression/Daily_Reward.h"
#include "game/progression/LevelManager.h"
#include "game/progression/PlayerLevelSlider.h"
#include "game/progression/TimeCounter.h"
#include "game/progression/Timer.h"

namespace game {

CURBSIDE_RECORD(LevelManager::Levels_Data, level_Name, level_Image, click_Image, lock_Image);
CURBSIDE_RECORD(Daily_Reward::Get_Daily_Bonus, selected_Item, bonus_Quantity, bonus_Button, bonus_day_string,
                bonus_day_Text, noraml_Sprite, claim_Sprite, reward_Sprite);

namespace {

void RegisterDailyReward() {
    using engine::Reflect;
    using Item = Daily_Reward::item_Type;

    engine::ReflectEnum<Item>("Daily_Reward.item_Type",
                              {{"None", Item::None}, {"Coins", Item::Coins}, {"Cash", Item::Cash}, {"Gems", Item::Gems},
                               {"Medikit", Item::Medikit}, {"Armors", Item::Armors}, {"Missiles", Item::Missiles},
                               {"AirStrikes", Item::AirStrikes}});
    Reflect<Daily_Reward>("Daily_Reward")
        .Field("Daily_Bonus_Dialouge", &Daily_Reward::Daily_Bonus_Dialouge)
        .Field("Reward_Dialouge", &Daily_Reward::Reward_Dialouge)
        .Field("Dialouge_Text_Heading", &Daily_Reward::Dialouge_Text_Heading)
        .Field("Dialouge_Text_Description", &Daily_Reward::Dialouge_Text_Description)
        .Field("Reward_Image", &Daily_Reward::Reward_Image)
        .Field("claim_reward_text", &Daily_Reward::claim_reward_text)
        .Field("timer_text", &Daily_Reward::timer_text)
        .Field("ref_Get_Daily_Bonus", &Daily_Reward::ref_Get_Daily_Bonus)
        .Field("ref_Dialogue", &Daily_Reward::ref_Dialogue)
        .Method("ButtonId", &Daily_Reward::ButtonId)
        .Method("StartCounter", &Daily_Reward::StartCounter)
        .Method("ButtonClicked", &Daily_Reward::ButtonClicked)
        .Method("Set_Reward_Item", &Daily_Reward::Set_Reward_Item);
}

}  // namespace

void RegisterProgressionTypes() {
    using engine::Reflect;
    using engine::ReflectEnum;

    RegisterDailyReward();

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
