#pragma once
// The cars a player can buy and drive, loaded on first use from "GameAssets/CharacterSelection".
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class CharacterSelction final : public engine::DataAsset {
public:
    static constexpr const char* kPath = "GameAssets/CharacterSelection";

    struct Cars {
        std::string vehicleName;                     // string table key
        engine::Ref<engine::SceneObject> playerCar;  // template; its name forms the ownership key
        float maxSpeed = 200;  // stat bar targets
        float maxHandling = 4;
        float maxBraking = 4;
        bool unlocked = false;  // owned from the start
        int price = 25000;      // coins; 0 or less is free
        engine::Ref<engine::SceneObject> Spark;  // particle template played as the car is shown
    };

    std::vector<Cars> cars;

    // Loaded on first access; a failed load leaves it empty and is tried again next time.
    static CharacterSelction* instance();
    // The car at `index` of the loaded list, or nullptr (no list, or out of range).
    static const Cars* CarAt(int index);

    // The car the player has in use: "SelectedPlayerCarIndex" when owned, else the first owned.
    int InUse() const;

private:
    static inline engine::Ref<CharacterSelction> loaded;
};

}  // namespace game
