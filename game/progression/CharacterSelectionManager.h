#pragma once
// The other car panel: every car created up front at one spot, inactive, and stepped through
// with next and previous; the copy shown is the one at carIndex. Ownership goes by the copies'
// names ("<template>(Clone)"), so it is kept apart from the row-of-buttons panel's.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Slider;
class TextLabel;
class Transform;
}  // namespace engine

namespace game {

class CharacterSelectionManager final : public engine::Component {
public:
    // The bars show the stats divided by this.
    static constexpr float kStatScale = 350;

    // Set in the scene.
    engine::Ref<engine::Transform> carSpawnLocation;
    engine::Ref<engine::TextLabel> vehicleNameText;
    engine::Ref<engine::TextLabel> CarPriceText;
    engine::Ref<engine::SceneObject> selectCarButton;
    engine::Ref<engine::SceneObject> buyCarButton;
    engine::Ref<engine::SceneObject> coinsMenu;
    engine::Ref<engine::Slider> speedBar;
    engine::Ref<engine::Slider> handlingBar;
    engine::Ref<engine::Slider> brakeBar;

    // Step with wrap-around, show and store.
    void PositiveCarIndex();
    void NegativeCarIndex();
    void SpawnCar();
    void SelectCar();
    void BuyCar();
    void ChangeToScene(const std::string& sceneName);

    void OnCreate() override;
    void Update() override;

    int CarIndex() const { return carIndex; }
    const std::vector<engine::Ref<engine::SceneObject>>& CreatedCars() const { return createdCars; }

    static void Reflect();

private:
    // Runtime.
    std::vector<engine::Ref<engine::SceneObject>> createdCars;
    int carIndex = 0;
};

}  // namespace game
