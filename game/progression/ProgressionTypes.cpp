#include "game/progression/ProgressionTypes.h"

#include "engine/anim/Animator.h"
#include "engine/data/JsonRecord.h"
#include "engine/data/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/progression/CharacterSelction.h"
#include "game/progression/CharacterSelectionDifferentPos.h"
#include "game/progression/CharacterSelectionManager.h"
#include "game/progression/CoinBalanceLabel.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/DayTimerManager.h"
#include "game/progression/Enemy.h"
#include "game/progression/EnemyHealthManager.h"
#include "game/progression/EnemyKillCounter.h"
#include "game/progression/HandSelection.h"
#include "game/progression/ImpactDamage.h"
#include "game/progression/HandSelectionDiffPos.h"
#include "game/progression/Daily_Reward.h"
#include "game/progression/LevelManager.h"
#include "game/progression/PlayerLevelSlider.h"
#include "game/progression/CoinsMenu.h"
#include "engine/ui/Canvas.h"
#include "game/progression/PreviewFraming.h"
#include "game/progression/SelectedHandSkin.h"
#include "game/progression/TimeCounter.h"
#include "game/progression/Timer.h"
#include "game/progression/Turntable.h"

namespace game {

CURBSIDE_RECORD(LevelManager::Levels_Data, level_Name, level_Image, click_Image, lock_Image);
CURBSIDE_RECORD(Daily_Reward::Get_Daily_Bonus, selected_Item, bonus_Quantity, bonus_Button, bonus_day_string,
                bonus_day_Text, bonus_Quantity_Text, noraml_Sprite, claim_Sprite, reward_Sprite);
CURBSIDE_RECORD(CharacterSelction::Cars, vehicleName, playerCar, maxSpeed, maxHandling, maxBraking, unlocked, price, Spark);
CURBSIDE_RECORD(HandSelection::Hands, handName, playerHand, handMaterial, unlocked, price);
CURBSIDE_RECORD(CharacterSelectionDifferentPos::Characters_Data, character_Image, click_Image);
CURBSIDE_RECORD(HandSelectionDiffPos::Hands_Data, hand_Image, click_Image);
CURBSIDE_RECORD(EnemyTypeData, enemyType, killsRequired);

namespace {

void RegisterSelection() {
    using engine::Reflect;
    using CarPanel = CharacterSelectionDifferentPos;
    using StepPanel = CharacterSelectionManager;
    using HandPanel = HandSelectionDiffPos;

    Reflect<CharacterSelction>("CharacterSelction").Field("cars", &CharacterSelction::cars);
    Reflect<HandSelection>("HandSelection").Field("hands", &HandSelection::hands);
    Reflect<CarPanel>("CharacterSelectionDifferentPos")
        .Field("carSpawnLocations", &CarPanel::carSpawnLocations)
        .Field("particleSpawnLocation", &CarPanel::particleSpawnLocation)
        .Field("vehicleNameText", &CarPanel::vehicleNameText)
        .Field("CarPriceText", &CarPanel::CarPriceText)
        .Field("selectCarButton", &CarPanel::selectCarButton)
        .Field("buyCarButton", &CarPanel::buyCarButton)
        .Field("coinsMenu", &CarPanel::coinsMenu)
        .Field("rewardBtn", &CarPanel::rewardBtn)
        .Field("speedBar", &CarPanel::speedBar)
        .Field("handlingBar", &CarPanel::handlingBar)
        .Field("brakeBar", &CarPanel::brakeBar)
        .Field("characters_Buttons", &CarPanel::characters_Buttons)
        .Method("SelectCar", &CarPanel::SelectCar)
        .Method("BuyCar", &CarPanel::BuyCar)
        .Method("WatchAdToUnlock", &CarPanel::WatchAdToUnlock)
        .Method("BuyCarThroughAd", &CarPanel::BuyCarThroughAd)
        .Method("CreateAndActivateCar", &CarPanel::CreateAndActivateCar)
        .Method("DestroyCurrentCar", &CarPanel::DestroyCurrentCar)
        .Method("ChangeToScene", &CarPanel::ChangeToScene);
    Reflect<StepPanel>("CharacterSelectionManager")
        .Field("carSpawnLocation", &StepPanel::carSpawnLocation)
        .Field("vehicleNameText", &StepPanel::vehicleNameText)
        .Field("CarPriceText", &StepPanel::CarPriceText)
        .Field("selectCarButton", &StepPanel::selectCarButton)
        .Field("buyCarButton", &StepPanel::buyCarButton)
        .Field("coinsMenu", &StepPanel::coinsMenu)
        .Field("speedBar", &StepPanel::speedBar)
        .Field("handlingBar", &StepPanel::handlingBar)
        .Field("brakeBar", &StepPanel::brakeBar)
        .Method("PositiveCarIndex", &StepPanel::PositiveCarIndex)
        .Method("NegativeCarIndex", &StepPanel::NegativeCarIndex)
        .Method("SpawnCar", &StepPanel::SpawnCar)
        .Method("SelectCar", &StepPanel::SelectCar)
        .Method("BuyCar", &StepPanel::BuyCar)
        .Method("ChangeToScene", &StepPanel::ChangeToScene);
    Reflect<HandPanel>("HandSelectionDiffPos")
        .Field("handNameText", &HandPanel::handNameText)
        .Field("HandPriceText", &HandPanel::HandPriceText)
        .Field("selectHandButton", &HandPanel::selectHandButton)
        .Field("buyHandButton", &HandPanel::buyHandButton)
        .Field("coinsMenu", &HandPanel::coinsMenu)
        .Field("rewardBtn", &HandPanel::rewardBtn)
        .Field("hands_Buttons", &HandPanel::hands_Buttons)
        .Method("SelectHand", &HandPanel::SelectHand)
        .Method("BuyHand", &HandPanel::BuyHand)
        .Method("WatchAdToUnlock", &HandPanel::WatchAdToUnlock)
        .Method("BuyHandThroughAd", &HandPanel::BuyHandThroughAd)
        .Method("CreateAndActivateHand", &HandPanel::CreateAndActivateHand)
        .Method("DestroyCurrentHand", &HandPanel::DestroyCurrentHand)
        .Method("ChangeToScene", &HandPanel::ChangeToScene);
    Reflect<CoinsMenu>("CoinsMenu")
        .Field("missingText", &CoinsMenu::missingText)
        .Field("watchAdButton", &CoinsMenu::watchAdButton)
        .Method("Close", &CoinsMenu::Close);
    Reflect<PreviewFraming>("PreviewFraming")
        .Field("canvas", &PreviewFraming::canvas)
        .Field("referenceFieldOfView", &PreviewFraming::referenceFieldOfView);
    Reflect<SelectedHandSkin>("SelectedHandSkin");
    Reflect<Turntable>("Turntable").Field("degreesPerSecond", &Turntable::degreesPerSecond);
    Reflect<CoinBalanceLabel>("CoinBalanceLabel").Field("balanceText", &CoinBalanceLabel::balanceText);
}

void RegisterEnemies() {
    using engine::Reflect;

    Reflect<EnemyKillCounter>("EnemyKillCounter")
        .Field("enemyTypes", &EnemyKillCounter::enemyTypes)
        .Field("onAllEnemyKilled", &EnemyKillCounter::onAllEnemyKilled);
    Reflect<Enemy>("Enemy")
        .Field("enemyType", &Enemy::enemyType)
        .Field("killsRequired", &Enemy::killsRequired)
        .Method("Die", &Enemy::Die)
        .Method("EnemyKilled", &Enemy::EnemyKilled);
    Reflect<EnemyHealthManager>("EnemyHealthManager")
        .Field("maxHealth", &EnemyHealthManager::maxHealth)
        .Field("healthSlider", &EnemyHealthManager::healthSlider)
        .Field("deathEffect", &EnemyHealthManager::deathEffect)
        .Field("onDied", &EnemyHealthManager::onDied)
        .Method("TakeDamage", &EnemyHealthManager::TakeDamage);
    Reflect<ImpactDamage>("ImpactDamage")
        .Field("health", &ImpactDamage::health)
        .Field("damage", &ImpactDamage::damage)
        .Field("minSpeed", &ImpactDamage::minSpeed);
}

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
    RegisterSelection();
    RegisterEnemies();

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
        .Field("lockedText", &LevelManager::lockedText)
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
