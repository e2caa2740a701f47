#pragma once
// The hand skins a player can buy and wear, loaded on first use from "GameAssets/HandSelection".
#include "engine/core/Ref.h"
#include "engine/data/DataAsset.h"
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class HandSelection final : public engine::DataAsset {
public:
    static constexpr const char* kPath = "GameAssets/HandSelection";

    struct Hands {
        std::string handName;                         // string table key
        engine::Ref<engine::SceneObject> playerHand;  // template; its name forms the ownership key
        engine::Ref<engine::Material> handMaterial;
        bool unlocked = false;
        int price = 25000;
    };

    std::vector<Hands> hands;

    // Loaded on first access; a failed load leaves it empty and is tried again next time.
    static HandSelection* instance();

    // The hand the player has in use: "SelectedPlayerHandIndex" when owned, else the first owned.
    int InUse() const;
    // Tints every model of a hand with the skin's colour (the hand model is painted near white);
    // no skin shows it untinted.
    static void ApplySkin(engine::SceneObject& handModel, const engine::Ref<engine::Material>& skin);

private:
    static inline engine::Ref<HandSelection> loaded;
};

}  // namespace game
