// The shop door of the first level, through the interaction ray and the HUD's touch path: knock,
// the owner comes, the wait runs out, knock again, talk, deal, and the open door after a restart.
#include "tests/game/world/PeopleFixture.h"

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameSaveManager.h"
#include "game/trash/GameManager.h"
#include "game/world/DoorInteraction.h"
#include "game/world/ShopOwner.h"

using namespace engine;

namespace game {
namespace {

constexpr Vector3 kKnockSpot{-29.2f, 0.15f, 6.2f};  // before the shop door, clear of the lamp post
constexpr Vector3 kDoor{-30, 1.3f, 7.94f};

class DoorInteractionTest : public test::PeopleFixture {
protected:
    // One expected snapshot of the door. The first two flags are whether the closed door and the
    // simple door objects are active, interaction is the talked-to mark, and knockable is whether
    // the box collider that the interaction ray hits is enabled.
    struct DoorState {
        const char* name;
        bool door, simpleDoor, interaction, isOpen, knockable;
        bool saved = true;  // a knock saves nothing until the owner comes
    };

    DoorInteraction& Door() { return *Find("Shop/KnockDoor")->GetComponent<DoorInteraction>(); }
    GameManager& Session() { return *engine.scenes().FindObjectOfType<GameManager>(); }
    SceneObject& Owner() { return *Find("Owners/ShopOwner"); }

    // Compares the live objects first, then the stored values, so a state that is shown but not
    // saved fails as well.
    void ExpectState(const DoorState& expected) {
        DoorInteraction& door = Door();
        EXPECT_EQ(door.door->activeSelf(), expected.door) << expected.name;
        EXPECT_EQ(door.simpleDoor->activeSelf(), expected.simpleDoor) << expected.name;
        EXPECT_EQ(door.HadConversation(), expected.interaction) << expected.name;
        EXPECT_EQ(door.IsOpen(), expected.isOpen) << expected.name;
        EXPECT_EQ(door.object().GetComponent<BoxCollider>()->enabled(), expected.knockable) << expected.name;
        if (!expected.saved) return;
        // A key that was never written reads as 1, a door in place, so the closed state also holds
        // before anything is saved.
        EXPECT_EQ(store->GetInt("Door_Active_Shop", 1), expected.door ? 1 : 0) << expected.name;
        EXPECT_EQ(store->GetInt("Door_SimpleActive_Shop"), expected.simpleDoor ? 1 : 0) << expected.name;
        EXPECT_EQ(store->GetInt("Door_OpenState_Shop"), expected.isOpen ? 1 : 0) << expected.name;
    }
    // The session keeps the opposite flag, true while the owner is at the starting place.
    bool OwnerAtDoor() { return !Session().isAtInitialPosition; }
    bool AgentSaved() { return GameSaveManager::Load("ShopOwnerData", OwnerData{}).agentEnabled; }

    void Knock() {
        // The pick button shows only while the ray has something usable in view, so the player
        // must be placed and turned before the tap.
        LookFrom(kKnockSpot, kDoor);
        ASSERT_TRUE(Tap("HUD/PickButton")) << "the knock prompt did not show";
    }
    void TalkToOwner() {
        // Aims 1.45 above the owner's origin, at the body instead of the ground. The same button
        // that knocked now starts the chat.
        LookFrom(kKnockSpot, Owner().transform().position() + Vector3(0, 1.45f, 0));
        ASSERT_TRUE(Tap("HUD/PickButton")) << "the chat prompt did not show";
        Seconds(0.7f);  // the panels grow in
    }
};

TEST_F(DoorInteractionTest, KnockWaitTimeOutThenTalkAndDealAndTheDoorStaysOpenAfterARestart) {
    // The flags follow the order of DoorState's fields. The states are listed in the order a
    // successful visit passes through them: the collider goes off at the knock, and the closed
    // door gives way only with the deal.
    const DoorState closed{"closed", true, false, false, false, true};
    const DoorState knocked{"knocked", true, true, false, false, false, false};
    const DoorState ownerCame{"owner at the door", true, true, false, false, false};
    const DoorState talking{"owner at the door, talking", true, true, true, false, false};
    const DoorState deal{"deal made", false, true, true, true, false};
    LogCapture capture;
    Play();
    ExpectState(closed);

    Knock();
    ExpectState(knocked);
    EXPECT_EQ(DoorInteraction::CurrentDoor.get(), &Door());
    // The owner does not come in the frame of the knock; 1.1 s later the owner is there and the
    // agent's state is saved.
    EXPECT_FALSE(OwnerAtDoor());
    Seconds(1.1f);
    EXPECT_TRUE(OwnerAtDoor());
    EXPECT_LT(Distance(Owner().transform().position(), {-30, 0.15f, 7.2f}), 0.6f);  // on the walkable pavement
    EXPECT_TRUE(AgentSaved());
    ExpectState(ownerCame);

    Seconds(5);  // nobody talks: the owner goes back and the door can be knocked again
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "noooooooooooooo"));
    ExpectState({"timed out", true, false, false, false, true});
    EXPECT_FALSE(OwnerAtDoor());
    EXPECT_FALSE(AgentSaved());

    // Only works if the time-out really enabled the collider again, because the ray needs it to
    // offer the knock.
    Knock();
    Seconds(1.1f);
    TalkToOwner();
    EXPECT_TRUE(Find("HUD/MessagePanel")->activeSelf());
    ExpectState(talking);
    EXPECT_EQ(store->GetInt("Door_Interaction_Shop"), 1);
    // Drops the time-out line of the first visit, which would otherwise be found by the check
    // after the long talk.
    capture.Clear();
    // Longer than the five seconds that ended the first visit, so a wait still running would have
    // fired by now.
    Seconds(6);  // the talk has no time limit
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "noooooooooooooo"));
    ASSERT_TRUE(Tap("HUD/MessagePanel/DealButton"));
    Seconds(0.6f);
    ExpectState(deal);
    EXPECT_FALSE(OwnerAtDoor());
    EXPECT_FALSE(AgentSaved());
    EXPECT_FALSE(Find("HUD/MessagePanel")->activeSelf());
    // Kept from before the restart, to check that the open door is put back in the same place.
    const Vector3 openAt = Door().simpleDoor->transform().localPosition();

    Play();  // the game is started again
    // Everything is restored from the store except the collider, which is enabled after a restart
    // although it was off after the deal.
    ExpectState({"deal made, restarted", false, true, true, true, true});
    EXPECT_LT(Distance(Door().simpleDoor->transform().localPosition(), openAt), 0.01f);
    EXPECT_EQ(store->GetString("ShopOwnerData"), R"({"agentEnabled":false})");
}

TEST_F(DoorInteractionTest, AnOwnerRecordThatDoesNotReadLeavesTheAgentOffAndTheDoorWorks) {
    // Written before Play, so the owner's start-up meets a record that cannot be parsed. It must
    // log the key and keep the agent off.
    store->SetString("ShopOwnerData", "{agentEnabled: maybe");
    LogCapture capture;
    Play();
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "ShopOwnerData"));
    EXPECT_FALSE(Find("Owners/ShopOwner")->GetComponent<NavMeshAgent>()->enabled());
    Knock();
    Seconds(1.1f);
    // The next visit writes a readable record over the broken one.
    EXPECT_TRUE(AgentSaved());
}

// A door whose owner is not set still knocks, waits and times out, with no agent to switch.
TEST(DoorWithoutOwner, KnocksAndTimesOut) {
    // The store comes before the scope and the engine, so it is destroyed last and remains valid
    // while they shut down.
    std::unique_ptr<PrefStore> store = PrefStore::InMemory();
    PrefStore::Scope storeInstalled(*store);
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Doors");
    SceneObject& object = scene.CreateObject("GarageDoor");
    auto& box = object.AddComponent<BoxCollider>();
    // Must exist before the door is added, or a warning logged during its start-up could be
    // missed.
    LogCapture capture;
    auto& door = object.AddComponent<DoorInteraction>();
    engine.Frame(1 / 60.0f);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "no Shop owner"));
    // Set by hand, because there is no player or ray here to choose the door.
    DoorInteraction::CurrentDoor = &door;
    door.OnKnock();
    EXPECT_FALSE(box.enabled());
    // 365 frames of 1/60 s are just over six seconds: the delay before an owner would come plus
    // the wait for a talk.
    for (int frame = 0; frame < 6 * 60 + 5; ++frame) engine.Frame(1 / 60.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "noooooooooooooo"));
    EXPECT_TRUE(box.enabled());
    // The default of -1 tells a saved 0 from a key never written. The key ends in Shop although
    // the object is called GarageDoor, so the object's name plays no part in it.
    EXPECT_EQ(store->GetInt("Door_OpenState_Shop", -1), 0);
}

}  // namespace
}  // namespace game
