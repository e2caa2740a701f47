/*
 * Runs the car panel around one index, carIndex. SelectCar sets it, replaces the car on show,
 * records the choice if the car is owned and moves the button highlight; Update eases the stat
 * bars towards that car's values. Buying with coins and unlocking through an ad both end in
 * CreateAndActivateCar and then ChooseIfOwned, so the buttons and the stored choice follow the new
 * ownership. Disabling the panel destroys the car.
 */
#include "game/progression/CharacterSelectionDifferentPos.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AppLovinAndAdmobManager.h"
#include "game/ads/RewardHandler.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CharacterSelction.h"
#include "game/progression/SelectionShop.h"

namespace game {

void CharacterSelectionDifferentPos::OnCreate() {
    Game_Controller::Instance().characterSelectionDifferentPos = this;
    const CharacterSelction* data = CharacterSelction::instance();
    carIndex = data ? data->InUse() : 0;
}

// Each opening shows the car in use (not the first one: that would forget the choice).
void CharacterSelectionDifferentPos::OnEnable() {
    Game_Controller::Instance().ref_PanelName = "CharacterSelection";
    const CharacterSelction* data = CharacterSelction::instance();
    SelectCar(data ? data->InUse() : 0);
}

void CharacterSelectionDifferentPos::Update() {
    // Looked up again on each update, so a new carIndex is enough to give the bars new targets.
    // With no such car they stay as they are.
    const CharacterSelction::Cars* car = CharacterSelction::CarAt(carIndex);
    if (!car) return;
    selection::EaseBar(speedBar, car->maxSpeed);
    selection::EaseBar(handlingBar, car->maxHandling);
    selection::EaseBar(brakeBar, car->maxBraking);
}

void CharacterSelectionDifferentPos::SelectCar(int index) {
    carIndex = index;
    CreateAndActivateCar();
    ChooseIfOwned();
    for (size_t i = 0; i < characters_Buttons.size(); ++i)
        if (auto& highlight = characters_Buttons[i].click_Image) highlight->object().SetActive(int(i) == index);
}

void CharacterSelectionDifferentPos::CreateAndActivateCar() {
    // The old car goes before the new one is checked, so a bad index or missing template leaves no
    // car on show rather than the wrong one.
    DestroyCurrentCar();
    const CharacterSelction::Cars* car = CharacterSelction::CarAt(carIndex);
    if (!car || !car->playerCar) {
        engine::Log::Warning("No car {} in {} to show", carIndex, CharacterSelction::kPath);
        return;
    }
    const std::string& model = car->playerCar->name;
    selection::ShowOwnership(model, car->price, car->unlocked, {selectCarButton, buyCarButton, rewardBtn, CarPriceText});

    // CarAt has already refused a negative index, so only the upper end is tested. With three
    // spots, car 3 has none and is created without a given position.
    const bool hasSpot = carIndex < int(carSpawnLocations.size()) && carSpawnLocations[size_t(carIndex)];
    engine::SceneObject& shown = hasSpot ? engine::Engine::Current().Instantiate(*car->playerCar, carSpawnLocations[size_t(carIndex)]->position(),
                                                               carSpawnLocations[size_t(carIndex)]->rotation())
                                         : engine::Engine::Current().Instantiate(*car->playerCar);
    shown.SetActive(true);
    if (auto* engineSound = shown.GetComponent<engine::AudioSource>()) engineSound->mute = true;
    currentCar = &shown;

    if (car->Spark && particleSpawnLocation) {
        engine::SceneObject& spark =
            engine::Engine::Current().Instantiate(*car->Spark, particleSpawnLocation->position(), particleSpawnLocation->rotation());
        if (auto* burst = spark.GetComponent<engine::ParticleSystem>()) burst->Play();
        currentParticle = &spark;
    }
    if (vehicleNameText) vehicleNameText->text = engine::Text(car->vehicleName);
}

void CharacterSelectionDifferentPos::DestroyCurrentCar() {
    if (currentCar) engine::Engine::Current().Destroy(*currentCar);
    // Cleared so that a further call, such as the one from OnDisable, does not destroy the same
    // car again.
    currentCar = nullptr;
}

void CharacterSelectionDifferentPos::BuyCar() {
    // The callback could run after this method has returned, so it holds a Ref and tests it before
    // use.
    const auto watchAd = [self = engine::Ref<CharacterSelectionDifferentPos>(this)] {
        if (self) self->WatchAdToUnlock();
    };
    if (const CharacterSelction::Cars* car = CharacterSelction::CarAt(carIndex); car && car->playerCar)
        selection::BuyWithCoins(car->playerCar->name, car->price, coinsMenu, watchAd);
    CreateAndActivateCar();
    ChooseIfOwned();
}

void CharacterSelectionDifferentPos::WatchAdToUnlock() {
    // Set before the ad is requested, so the kind of reward is already in place when the reward
    // arrives.
    Game_Controller::Instance().rewardedState = RewardHandler::kCarUnlockReward;
    AppLovinAndAdmobManager::RequestRewardAd();
}

void CharacterSelectionDifferentPos::BuyCarThroughAd() {
    // Ownership is recorded first, because ChooseIfOwned below stores the car only if IsOwned says
    // yes.
    if (const CharacterSelction::Cars* car = CharacterSelction::CarAt(carIndex); car && car->playerCar) selection::SetOwned(car->playerCar->name);
    CreateAndActivateCar();
    ChooseIfOwned();
}

void CharacterSelectionDifferentPos::ChooseIfOwned() {
    const CharacterSelction::Cars* car = CharacterSelction::CarAt(carIndex);
    // An unowned car leaves the stored index alone: previewing car 4 while 1 is stored keeps 1,
    // which InUse reads at the next opening.
    if (car && car->playerCar && selection::IsOwned(car->playerCar->name))
        engine::PrefStore::Current().SetInt(keys::SelectedPlayerCarIndex, carIndex);
}

void CharacterSelectionDifferentPos::ChangeToScene(const std::string& sceneName) {
    engine::Engine::Current().scenes().LoadScene(sceneName);
}

}  // namespace game
