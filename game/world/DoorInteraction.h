#pragma once
// A knockable owner's door. A knock shows the second model; a second later the level's owner
// comes to the door and waits five seconds to be talked to. The conversation ends in a deal (the
// owner goes back inside and the door opens for good) or a refusal (the door is knockable again),
// and a wait without a conversation ends like a refusal. Every change is saved under keys named
// after the door's type.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/world/DoorOwner.h"

#include <string>

namespace game {

class ShopOwner;
class LibraryOwner;
class RestaurantOwner;
class GarageOwner;
class HouseOwner;

enum class DoorType { Shop = 0, Library = 1, Restaurant = 2, Garage = 3, House = 4 };
const char* DoorTypeName(DoorType type);

class DoorInteraction final : public engine::Component {
public:
    // The door knocked most recently; never cleared, and empty once that door is gone.
    static engine::Ref<DoorInteraction> CurrentDoor;

    // Set in the scene.
    engine::Ref<engine::SceneObject> simpleDoor;  // the second model: from the knock on, and after a deal
    engine::Ref<engine::SceneObject> door;        // the main model: while closed and knockable
    DoorType doorType = DoorType::Shop;
    bool rotateInsteadOfMove = false;
    engine::Vector3 openOffset{0, 0, 0};    // local, added to both models (slide mode)
    engine::Vector3 openRotation{0, 0, 0};  // local Euler degrees (rotate mode)
    engine::Ref<ShopOwner> shopOwner;
    engine::Ref<GarageOwner> garageOwner;
    engine::Ref<LibraryOwner> libraryOwner;
    engine::Ref<RestaurantOwner> restaurantOwner;
    engine::Ref<HouseOwner> houseOwner;

    void OnCreate() override;
    void Start() override;

    void OnKnock();
    void OnInteraction();
    void OnDeal();
    void OnNoInteraction();
    void OpenDoor();
    void CloseDoor();

    bool IsOpen() const { return isOpen; }
    // Whether a conversation was opened since the last knock; a test forgets it between conversations.
    bool HadConversation() const { return interaction; }
    void ForgetConversation() { interaction = false; }

    static void Reflect();

private:
    engine::Routine OwnerAtDoor();
    void SaveAllStates() const;
    void Restore();
    void SetKnockable(bool on) const;
    std::string Key(std::string_view prefix) const;

    engine::Ref<engine::BoxCollider> knockCollider;

    // Runtime, saved.
    bool interaction = false;  // a conversation was opened since the last knock
    bool isOpen = false;
    engine::Ref<DoorOwner> currentOwner;  // the owner of doorType, chosen on creation
};

}  // namespace game
