/*
 * Builds a hidden copy of each catalogue car that has a template, then shows the one at carIndex
 * and hides the others. createdCars runs parallel to the catalogue's list, so one index picks both
 * the data and the copy. OnCreate must fill that list before its first SpawnCar. The step methods
 * move the index, show the car and store the choice, while Update keeps easing the stat bars
 * toward the current car's figures.
 */
#include "game/progression/CharacterSelectionManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/TextLabel.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/progression/CharacterSelction.h"
#include "game/progression/SelectionShop.h"

namespace game {

void CharacterSelectionManager::OnCreate() {
    Game_Controller::Instance().characterSelection = this;
    carIndex = engine::PrefStore::Current().GetInt(keys::SelectedPlayerCarIndex, 0);
    if (CharacterSelction* data = CharacterSelction::instance()) {
        for (const CharacterSelction::Cars& car : data->cars) {
            if (!car.playerCar) {
                // An empty slot keeps later copies level with their data: if car 1 has no
                // template, car 2 is still createdCars[2].
                createdCars.emplace_back();
                continue;
            }
            engine::SceneObject& copy = carSpawnLocation ? engine::Engine::Current().Instantiate(*car.playerCar, carSpawnLocation->position(),
                                                                               carSpawnLocation->rotation())
                                                         : engine::Engine::Current().Instantiate(*car.playerCar);
            copy.SetActive(false);
            createdCars.emplace_back(&copy);
        }
    }
    SpawnCar();
}

void CharacterSelectionManager::Update() {
    const CharacterSelction::Cars* car = CharacterSelction::CarAt(carIndex);
    if (!car) return;
    // A stat of 175 gives the bar a target of 175 / 350 = 0.5.
    selection::EaseBar(speedBar, car->maxSpeed / kStatScale);
    selection::EaseBar(handlingBar, car->maxHandling / kStatScale);
    selection::EaseBar(brakeBar, car->maxBraking / kStatScale);
}

void CharacterSelectionManager::SpawnCar() {
    const CharacterSelction::Cars* car = CharacterSelction::CarAt(carIndex);
    // The index is read from stored preferences and a slot can be empty, so both are checked
    // before anything on screen changes.
    if (!car || size_t(carIndex) >= createdCars.size() || !createdCars[size_t(carIndex)]) {
        engine::Log::Warning("No car {} in {} to show", carIndex, CharacterSelction::kPath);
        return;
    }
    engine::SceneObject& shown = *createdCars[size_t(carIndex)];
    selection::ShowOwnership(shown.name, car->price, car->unlocked, {selectCarButton, buyCarButton, {}, CarPriceText});
    for (auto& copy : createdCars) {
        // After a purchase the shown copy is itself still active, so it too is hidden and returned
        // to the spawn pose before being shown again.
        if (!copy || !copy->activeSelf()) continue;
        copy->SetActive(false);
        if (carSpawnLocation) copy->transform().SetPositionAndRotation(carSpawnLocation->position(), carSpawnLocation->rotation());
    }
    shown.SetActive(true);
    if (vehicleNameText) vehicleNameText->text = engine::Text(car->vehicleName);
}

void CharacterSelectionManager::PositiveCarIndex() {
    const int count = int(createdCars.size());
    if (count == 0) return;
    // With four cars, index 3 wraps to 0.
    carIndex = carIndex + 1 >= count ? 0 : carIndex + 1;
    SpawnCar();
    SelectCar();
}

void CharacterSelectionManager::NegativeCarIndex() {
    const int count = int(createdCars.size());
    // Without copies the wrap below would yield -1.
    if (count == 0) return;
    carIndex = carIndex - 1 < 0 ? count - 1 : carIndex - 1;
    SpawnCar();
    SelectCar();
}

void CharacterSelectionManager::SelectCar() {
    engine::PrefStore::Current().SetInt(keys::SelectedPlayerCarIndex, carIndex);
}

void CharacterSelectionManager::BuyCar() {
    if (const CharacterSelction::Cars* car = CharacterSelction::CarAt(carIndex); car && size_t(carIndex) < createdCars.size() &&
                                                              createdCars[size_t(carIndex)])
        selection::BuyWithCoins(createdCars[size_t(carIndex)]->name, car->price, coinsMenu, {});  // no ad unlock here
    // Runs whatever the purchase came to, so the buttons and price are drawn again from the
    // present ownership.
    SpawnCar();
}

void CharacterSelectionManager::ChangeToScene(const std::string& sceneName) {
    engine::Engine::Current().scenes().LoadScene(sceneName);
}

}  // namespace game
