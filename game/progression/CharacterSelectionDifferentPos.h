#pragma once
// The car panel: one car shown at a time at its own spot, picked from a row of buttons, with its
// speed, handling and braking bars, a price to buy it with coins or a rewarded ad to unlock it,
// and a select button once owned. The chosen car is "SelectedPlayerCarIndex": looking at a car
// the player does not own is only a preview and changes no choice.
#include "engine/core/Component.h"
#include "engine/core/EventSlot.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class SceneObject;
class Slider;
class TextLabel;
class Transform;
}  // namespace engine

namespace game {

class CharacterSelectionDifferentPos final : public engine::Component {
public:
    struct Characters_Data {
        engine::Ref<engine::SceneObject> character_Image;  // the row's button
        engine::Ref<engine::Image> click_Image;            // its selection highlight
    };

    // Set in the scene.
    std::vector<engine::Ref<engine::Transform>> carSpawnLocations;  // one per car
    engine::Ref<engine::Transform> particleSpawnLocation;
    engine::Ref<engine::TextLabel> vehicleNameText;
    engine::Ref<engine::TextLabel> CarPriceText;
    engine::Ref<engine::SceneObject> selectCarButton;
    engine::Ref<engine::SceneObject> buyCarButton;
    engine::Ref<engine::SceneObject> coinsMenu;
    engine::Ref<engine::Button> rewardBtn;
    engine::Ref<engine::Slider> speedBar;
    engine::Ref<engine::Slider> handlingBar;
    engine::Ref<engine::Slider> brakeBar;
    std::vector<Characters_Data> characters_Buttons;

    // Shows the car; an owned one also becomes the choice.
    void SelectCar(int index);
    void BuyCar();
    // Asks for a rewarded ad for "CarUnlock"; the watched ad's reward calls BuyCarThroughAd.
    void WatchAdToUnlock();
    // The unlock step after a watched rewarded ad.
    void BuyCarThroughAd();
    void CreateAndActivateCar();
    void DestroyCurrentCar();
    void ChangeToScene(const std::string& sceneName);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    // A closed panel leaves nothing on show.
    void OnDisable() override { DestroyCurrentCar(); }
    void Update() override;

    const engine::Ref<engine::SceneObject>& CurrentCar() const { return currentCar; }

    static void Reflect();

private:
    // The shown car becomes the choice once the player owns it.
    void ChooseIfOwned();

    engine::ListenerId rewardListener = 0;

    // Runtime.
    engine::Ref<engine::SceneObject> currentCar;
    engine::Ref<engine::SceneObject> currentParticle;
    int carIndex = 0;
};
CURBSIDE_RECORD(CharacterSelectionDifferentPos::Characters_Data, character_Image, click_Image);

}  // namespace game
