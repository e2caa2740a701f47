#pragma once
// What the player can use, decided once per frame: a ray from the camera sorts the nearest thing
// hit by its layer (NPC, loose item, door, cash machine, money bag), outlines it, announces it on
// the hover panel and rebinds the one shared action button to it. A picked-up item is carried at
// the hold point until it is dropped or thrown, and no ray runs meanwhile.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Button.h"
#include "game/core/LookTarget.h"
#include "game/world/HoverPanel.h"

namespace game {

class InteractionSystem final : public engine::Component {
public:
    // What the hover panel announces.
    enum class HoverState { None = 0, NPC = 1, Item = 2, Door = 3, MachineCash = 4, MoneyBag = 5 };

    // Set in the scene.
    engine::Ref<engine::Transform> cameraTransform;  // the ray's origin and direction
    engine::Ref<engine::Transform> holdParent;       // where a held item is carried
    engine::Ref<HoverPanel> hoverPanel;
    float interactionRange = 3;  // metres
    // Tested in the order NPC, item, door, machine cash, money bag; the first match wins.
    engine::LayerMask pickupLayer;
    engine::LayerMask npcLayer;
    engine::LayerMask doorLayer;
    engine::LayerMask machineCashLayer;
    engine::LayerMask moneyBagLayer;
    float moveDuration = 0.5f;  // seconds for a picked item to settle at the hold point
    float throwForce = 5;       // metres per second given to a thrown item
    engine::Ref<engine::Button> pickButton;  // the shared action: pick, chat, knock, take cash
    engine::Ref<engine::Button> dropButton;
    engine::Ref<engine::Button> throwButton;
    bool drawRaycast = false;  // development aid kept for scene data; the engine draws no debug lines

    void Start() override;
    void Update() override;

    // Takes the item in view into the hand; nothing without one.
    void PickupItem();

    // The state the hover panel shows.
    HoverState CurrentHover() const { return currentHover; }
    const engine::Ref<engine::SceneObject>& HeldItem() const { return heldItem; }
    const LookTarget& DoorInView() const { return doorInView; }
    const LookTarget& ItemInView() const { return itemInView; }
    const LookTarget& NpcInView() const { return npcInView; }

    static void Reflect();

private:
    void CheckInteractionRaycast();
    // The panel is shown again only when the state changes.
    void Hover(HoverState state, const char* prompt);
    void ClearHover();
    void ClearItemInView();
    void ClearNpcInView();

    // Puts `target` in `slot` (the outline follows) and shows the action button bound to the
    // action for `kind` on it. The button is rebound only when the thing or its kind changes.
    void Detect(LookTarget& slot, engine::SceneObject& target, HoverState kind);
    void BindAction(engine::SceneObject& target, HoverState kind);

    void DropItem();
    void ThrowItem();
    // Lets go of the held item; a throw gives it the camera's forward times throwForce.
    void Release(bool thrown);

    void ShowInteractionPanel(engine::SceneObject& npcObject);
    void KnockDoor(engine::SceneObject& door);
    void PickMachineCash(engine::SceneObject& machineCash);
    void PickMoneyBagCash(engine::SceneObject& bagCash);
    // What every tap action starts with: the prompt and the action button go.
    void EndHoverForAction();

    // What pickButton's listener acts on, so a steady view never rebinds it.
    engine::Ref<engine::SceneObject> actionTarget;
    HoverState actionKind = HoverState::None;

    // Runtime.
    HoverState currentHover = HoverState::None;
    engine::Ref<engine::SceneObject> heldItem;
    LookTarget itemInView;
    LookTarget npcInView;
    LookTarget doorInView;  // a door, the machine's cash or the money bag's cash
};

}  // namespace game
