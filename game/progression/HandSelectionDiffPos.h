#pragma once
// The hand panel: hand skins picked from a row of buttons and worn by the hand model of the
// object tagged "Player" (its sixth child, whose first child carries the hand's parts), bought
// with coins or unlocked with a rewarded ad. The chosen skin is "SelectedPlayerHandIndex": trying
// on a skin the player does not own is only a preview and changes no choice.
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
class TextLabel;
}  // namespace engine

namespace game {

class HandSelectionDiffPos final : public engine::Component {
public:
    static constexpr int kHandChild = 5;

    struct Hands_Data {
        engine::Ref<engine::SceneObject> hand_Image;  // the row's button
        engine::Ref<engine::Image> click_Image;       // its selection highlight
    };

    // Set in the scene.
    engine::Ref<engine::TextLabel> handNameText;
    engine::Ref<engine::TextLabel> HandPriceText;
    engine::Ref<engine::SceneObject> selectHandButton;
    engine::Ref<engine::SceneObject> buyHandButton;
    engine::Ref<engine::SceneObject> coinsMenu;
    engine::Ref<engine::Button> rewardBtn;
    std::vector<Hands_Data> hands_Buttons;

    // Shows the hand; an owned one also becomes the choice.
    void SelectHand(int index);
    void BuyHand();
    // Asks for a rewarded ad for "HandUnlock"; the watched ad's reward calls BuyHandThroughAd.
    void WatchAdToUnlock();
    void BuyHandThroughAd();
    void CreateAndActivateHand();
    // Hides the worn hand model.
    void DestroyCurrentHand();
    void ChangeToScene(const std::string& sceneName);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    // A closed panel leaves nothing on show.
    void OnDisable() override { DestroyCurrentHand(); }

    static void Reflect();

private:
    engine::SceneObject* HandModel() const;
    // The shown hand becomes the choice once the player owns it.
    void ChooseIfOwned();

    engine::ListenerId rewardListener = 0;

    // Runtime.
    int handIndex = 0;
    int carIndex = 0;  // the chosen car, read as the panel opens
};
CURBSIDE_RECORD(HandSelectionDiffPos::Hands_Data, hand_Image, click_Image);

}  // namespace game
