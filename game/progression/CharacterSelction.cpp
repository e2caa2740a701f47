/*
 * Loads the car list once and shares it, checks indexes into it, and works out the car in use from
 * the stored index and current ownership.
 */
#include "game/progression/CharacterSelction.h"

#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/data/Reflection.h"
#include "engine/data/Resources.h"
#include "game/core/PrefKeys.h"
#include "game/progression/SelectionShop.h"

namespace game {

CharacterSelction* CharacterSelction::instance() {
    if (!loaded) loaded = engine::Resources::Load<CharacterSelction>(kPath);
    return loaded.get();
}

const CharacterSelction::Cars* CharacterSelction::CarAt(int index) {
    CharacterSelction* data = instance();
    if (!data || index < 0 || index >= int(data->cars.size())) return nullptr;
    return &data->cars[size_t(index)];
}

int CharacterSelction::InUse() const {
    std::vector<bool> owned;
    // Each car adds one flag, false when it has no template, so flag i belongs to car i and the
    // stored index fits both lists.
    for (const Cars& car : cars)
        owned.push_back(car.playerCar && selection::Owns(car.playerCar->name, car.price, car.unlocked));
    return selection::InUse(engine::PrefStore::Current().GetInt(keys::SelectedPlayerCarIndex, 0), owned);
}

void CharacterSelction::Reflect() {
    engine::Reflect<CharacterSelction>("CharacterSelction").Field("cars", &CharacterSelction::cars);
}

}  // namespace game
