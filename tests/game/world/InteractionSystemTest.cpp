// The interaction ray on a small street built in code: which kind wins, which slots it clears,
// and carrying, dropping and throwing a loose item, with the buttons tapped through the UI.
#include "engine/app/SessionServices.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Outline.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIInputSystem.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIRect.h"
#include "game/world/HoverPanel.h"
#include "game/world/InteractionSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace game {
namespace {

using HoverState = InteractionSystem::HoverState;

// Layer numbers, turned into mask bits by shifting. The wall's layer is in none of the masks, so
// the ray can hit it but nothing can be done with it.
constexpr int kNpc = 8, kItem = 9, kDoor = 10, kMachineCash = 11, kMoneyBag = 12, kWall = 13;
constexpr int kDoorAndBag = 14;   // in the door and the money-bag masks
constexpr int kNpcAndItem = 15;   // in the NPC and the item masks

// Builds a player at (0, 1, 0) with the camera at the same point, a hover panel and three buttons.
// Tests place boxes around that point, run frames, and read the hover state, the slots, the
// outlines and the buttons. Something at (0, 1, 2) is straight ahead of the unturned camera.
class InteractionSystemTest : public ::test::EngineFixture {
protected:
    PhysicsWorld physics{engine};
    TweenSystem tweens{engine};
    UIInputSystem ui;
    Scene& scene = engine.scenes().CreateEmptyScene("Trash");
    InteractionSystem* system = nullptr;
    HoverPanel* hover = nullptr;
    Transform* camera = nullptr;

    InteractionSystemTest() {
        InputFeed::SetScreenSize({1920, 1080});
        engine.AddSystem(FramePhase::Input, ui);
        // The components' references are assigned after they are added, so all the wiring is done
        // before EndConstruction.
        scene.BeginConstruction();
        SceneObject& canvas = scene.CreateObject("HUD");
        canvas.AddComponent<Canvas>();
        SceneObject& player = scene.CreateObject("Player");
        player.transform().SetPosition({0, 1, 0});
        camera = &scene.CreateObject("PlayerCamera", &player.transform()).transform();
        SceneObject& hold = scene.CreateObject("HoldPosition", camera);
        // A child of the camera, so a carried item follows the view.
        hold.transform().SetLocalPosition({0.3f, -0.2f, 1});

        hover = &scene.CreateObject("HoverPanel", &canvas.transform()).AddComponent<HoverPanel>();
        SceneObject& panel = scene.CreateObject("Panel", &hover->transform());
        panel.AddComponent<UIRect>();
        TextLabel& text = panel.AddComponent<TextLabel>();
        // Keeps the prompt from taking touches meant for the buttons.
        text.raycastTarget = false;
        hover->panel = panel;
        hover->text = text;

        system = &player.AddComponent<InteractionSystem>();
        system->cameraTransform = *camera;
        system->holdParent = hold.transform();
        system->hoverPanel = *hover;
        // The two shared layers each sit in two masks, which makes the order in which the masks
        // are tested visible.
        system->npcLayer = LayerMask((1u << kNpc) | (1u << kNpcAndItem));
        system->pickupLayer = LayerMask((1u << kItem) | (1u << kNpcAndItem));
        system->doorLayer = LayerMask((1u << kDoor) | (1u << kDoorAndBag));
        system->machineCashLayer = LayerMask(1u << kMachineCash);
        system->moneyBagLayer = LayerMask((1u << kMoneyBag) | (1u << kDoorAndBag));
        // The buttons are 150 high and 200 apart, which leaves a gap of 50, so a tap on one cannot
        // land on another.
        system->pickButton = ButtonAt(canvas, "PickButton", {600, 0});
        system->dropButton = ButtonAt(canvas, "DropButton", {600, -200});
        system->throwButton = ButtonAt(canvas, "ThrowButton", {600, -400});
        scene.EndConstruction();
    }

    Button& ButtonAt(SceneObject& canvas, const std::string& name, Vector2 position) {
        SceneObject& object = scene.CreateObject(name, &canvas.transform());
        UIRect& rect = object.AddComponent<UIRect>();
        rect.anchoredPosition = position;
        rect.sizeDelta = {150, 150};
        object.AddComponent<Image>();
        return object.AddComponent<Button>();
    }
    // A box the ray can hit, outlined while in view.
    SceneObject& Thing(const std::string& name, Vector3 position, int layer, float size = 0.5f) {
        SceneObject& object = scene.CreateObject(name);
        object.layer = layer;
        object.transform().SetPosition(position);
        object.AddComponent<BoxCollider>().size = {size, size, size};
        // Starts switched off, so an enabled outline shows that the system turned it on.
        object.AddComponent<Outline>().SetEnabled(false);
        return object;
    }

    void Frame() { engine.Frame(Engine::kHeadlessFrameTime); }
    // Turns only the camera, then runs one frame so the ray is cast along the new direction before
    // the test reads anything.
    void Look(const Vector3& at) {
        camera->SetRotation(LookRotation(at - camera->position()));
        Frame();
    }
    // Fails if the button has no point that can be tapped. The press and the release each get a
    // frame of their own, so a tap moves the game on by two frames.
    void Tap(const Ref<Button>& button) {
        Vector2 at;
        ASSERT_TRUE(TapPoint(*button, at));
        for (bool down : {true, false}) {
            InputFeed::BeginFrame();
            if (down) InputFeed::TouchDown(0, at);
            else InputFeed::TouchUp(0, at);
            Frame();
        }
    }

    static bool Shown(const Ref<Button>& button) { return button->object().activeSelf(); }
    static bool Outlined(const SceneObject& object) { return object.GetComponent<Outline>()->enabled(); }
    bool PanelUp() const { return hover->panel->activeSelf(); }
    const std::string& Prompt() const { return hover->text->text; }
};

TEST_F(InteractionSystemTest, TheFirstMatchingMaskDecidesTheKind) {
    // Machine cash and money bags share one prompt, so the state is compared as well as the text.
    struct Case { int layer; HoverState state; const char* prompt; };
    // The last two rows use the shared layers: layer 14 is both door and money bag and must read
    // as a door, layer 15 is both NPC and item and must read as an NPC.
    const Case cases[] = {
        {kNpc, HoverState::NPC, "Tap To Chat"},
        {kItem, HoverState::Item, "Tap To Pick"},
        {kDoor, HoverState::Door, "Tap To Knock"},
        {kMachineCash, HoverState::MachineCash, "Tap To Pick Cash"},
        {kMoneyBag, HoverState::MoneyBag, "Tap To Pick Cash"},
        {kDoorAndBag, HoverState::Door, "Tap To Knock"},
        {kNpcAndItem, HoverState::NPC, "Tap To Chat"},
    };
    // Starts with an empty view, so the button and panel seen later are brought up by the thing
    // itself.
    Frame();
    EXPECT_FALSE(Shown(system->pickButton));
    EXPECT_FALSE(PanelUp());
    for (const Case& c : cases) {
        SceneObject& thing = Thing("Thing", {0, 1, 2}, c.layer);
        Frame();
        EXPECT_EQ(system->CurrentHover(), c.state) << c.layer;
        EXPECT_EQ(Prompt(), c.prompt) << c.layer;
        EXPECT_TRUE(PanelUp()) << c.layer;
        EXPECT_TRUE(Shown(system->pickButton)) << c.layer;
        EXPECT_TRUE(Outlined(thing)) << c.layer;
        // The next case uses the same spot, so this thing has to be gone first.
        Destroy(thing);
        Frame();
        Frame();  // nothing in view
        EXPECT_EQ(system->CurrentHover(), HoverState::None) << c.layer;
        EXPECT_FALSE(Shown(system->pickButton)) << c.layer;
    }
    // The button goes at once, but the panel stays active until its shrink has run, hence the
    // extra frames.
    engine.RunFrames(30);
    EXPECT_FALSE(PanelUp());  // hidden once its shrink ends
}

TEST_F(InteractionSystemTest, AnUnusableColliderInFrontHidesTheDoorBehindIt) {
    SceneObject& door = Thing("Door", {0, 1, 2.5f}, kDoor);
    Frame();
    ASSERT_EQ(system->CurrentHover(), HoverState::Door);
    ASSERT_TRUE(Outlined(door));
    // The wall's near face is at 1.25 and the door's at 2.25. The nearest hit counts whatever its
    // layer, so the ray does not look past the wall for something usable.
    Thing("Wall", {0, 1, 1.5f}, kWall);
    Frame();
    EXPECT_EQ(system->CurrentHover(), HoverState::None);
    EXPECT_FALSE(Shown(system->pickButton));
    EXPECT_FALSE(Outlined(door));
    EXPECT_FALSE(system->DoorInView());
}

TEST_F(InteractionSystemTest, SlotsAreClearedOnlyWhereTheRayOrderSays) {
    // Ahead, right, left and above the camera, far enough apart that each Look meets a single box.
    SceneObject& item = Thing("Bottle", {0, 1, 2}, kItem);
    SceneObject& door = Thing("Door", {2, 1, 2}, kDoor);
    SceneObject& npc = Thing("Walker", {-2, 1, 2}, kNpc);
    SceneObject& cash = Thing("Cash", {0, 3, 2}, kMachineCash);

    Look(item.transform().position());
    EXPECT_EQ(system->ItemInView().get(), &item);
    Look(door.transform().position());
    EXPECT_EQ(system->DoorInView().get(), &door);
    EXPECT_EQ(system->ItemInView().get(), &item);  // a door does not clear the item
    EXPECT_TRUE(Outlined(item));
    Look(cash.transform().position());
    EXPECT_EQ(system->DoorInView().get(), &cash);  // one slot for doors and cash
    // Cash took over the slot the door was in, and whatever leaves a slot loses its outline.
    EXPECT_FALSE(Outlined(door));
    EXPECT_EQ(system->CurrentHover(), HoverState::MachineCash);

    Look(npc.transform().position());
    EXPECT_EQ(system->NpcInView().get(), &npc);
    // Looking at an NPC leaves the item and the door slot as they were, so both outlines stay on.
    EXPECT_TRUE(Outlined(item));
    EXPECT_TRUE(Outlined(cash));
    Look(door.transform().position());
    EXPECT_FALSE(system->NpcInView());  // anything but an NPC clears it at once
    EXPECT_FALSE(Outlined(npc));
    EXPECT_TRUE(Outlined(item));

    // Fills the NPC slot again, so all three slots hold something when the view turns to empty
    // space.
    Look(npc.transform().position());
    // A point behind the player with no box near it; an empty view clears every slot at once.
    Look({0, 1, -5});
    for (SceneObject* thing : {&item, &door, &npc, &cash}) EXPECT_FALSE(Outlined(*thing)) << thing->name;
    EXPECT_FALSE(system->ItemInView());
    EXPECT_FALSE(system->DoorInView());
    EXPECT_FALSE(system->NpcInView());
    EXPECT_FALSE(Shown(system->pickButton));
}

// A steady view keeps the shared button's listener (a listener added beside it survives); a new
// thing in view rebinds it, also when the view returns to a thing its slot still holds.
TEST_F(InteractionSystemTest, TheActionButtonIsReboundOnlyWhenTheThingInViewChanges) {
    SceneObject& item = Thing("Bottle", {0, 1, 2}, kItem);
    SceneObject& door = Thing("Door", {2, 1, 2}, kDoor);
    Look(item.transform().position());
    // Stands beside the system's own listener. A rebind would remove both and add one, so a count
    // of 2 after ten frames shows that none happened.
    system->pickButton->onClick.AddListener([] {});
    engine.RunFrames(10);
    EXPECT_EQ(system->pickButton->onClick.ListenerCount(), 2);

    Look(door.transform().position());
    EXPECT_EQ(system->pickButton->onClick.ListenerCount(), 1);
    // The item slot still holds the bottle, because the door did not clear it, so comparing
    // against the slot alone would leave the knock bound.
    Look(item.transform().position());
    Tap(system->pickButton);
    EXPECT_EQ(system->HeldItem().get(), &item) << "the button picks up again, it does not knock";
}

TEST_F(InteractionSystemTest, PickingUpWithNothingInViewDoesNothing) {
    SceneObject& door = Thing("Door", {0, 1, 2}, kDoor);
    Frame();
    // Called directly, past the button, with a door in view but no item. The hover state, the door
    // slot and the button must all stay as they were.
    system->PickupItem();
    EXPECT_FALSE(system->HeldItem());
    EXPECT_EQ(system->CurrentHover(), HoverState::Door);
    EXPECT_EQ(system->DoorInView().get(), &door);
    EXPECT_TRUE(Shown(system->pickButton));
}

TEST_F(InteractionSystemTest, ALooseItemIsCarriedDroppedAndThrown) {
    // A cube of size 1 centred at -1.25 has its top at -0.75, exactly where the can's underside
    // is: centre -0.5 less half of 0.5. The floor's layer is in no mask, so it offers no action.
    Thing("Floor", {0, -1.25f, 0}, 0, 1).transform().SetLocalScale({20, 1, 20});
    SceneObject& item = Thing("Can", {0, -0.5f, 2}, kItem);
    Rigidbody& body = item.AddComponent<Rigidbody>();
    // Lets the can settle before the camera aims at its position.
    engine.RunFrames(10);
    Look(item.transform().position());
    ASSERT_EQ(system->CurrentHover(), HoverState::Item);

    Tap(system->pickButton);
    EXPECT_EQ(system->HeldItem().get(), &item);
    EXPECT_EQ(item.transform().parent(), system->holdParent.get());
    // While carried, the body is kinematic, so gravity does not pull it away from the hand.
    EXPECT_TRUE(body.isKinematic);
    EXPECT_FALSE(Shown(system->pickButton));
    EXPECT_TRUE(Shown(system->dropButton));
    EXPECT_TRUE(Shown(system->throwButton));
    EXPECT_FALSE(Outlined(item));
    EXPECT_EQ(system->CurrentHover(), HoverState::None);
    // The item glides to the hold point over several frames; once there, its local position is
    // zero and the prompt panel has shrunk away.
    engine.RunFrames(40);
    EXPECT_NEAR(glm::length(item.transform().localPosition()), 0, 1e-3f);
    EXPECT_FALSE(PanelUp());

    Tap(system->dropButton);
    // Taken after the tap's own frames, so the fall measured next is only what follows.
    const float dropHeight = item.transform().position().y;
    EXPECT_FALSE(system->HeldItem());
    // Back at the root of the scene, so it no longer moves with the camera.
    EXPECT_EQ(item.transform().parent(), nullptr);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_FALSE(Shown(system->dropButton));
    EXPECT_FALSE(Shown(system->throwButton));
    engine.RunFrames(10);
    EXPECT_LT(item.transform().position().y, dropHeight - 0.1f);
    // Time to land, so the next Look aims at an item at rest.
    engine.RunFrames(60);

    Look(item.transform().position());
    ASSERT_EQ(system->CurrentHover(), HoverState::Item);
    Tap(system->pickButton);
    // Lets the item reach the hold point again before it is thrown.
    engine.RunFrames(40);
    const Vector3 forward = camera->forward();
    Tap(system->throwButton);
    engine.RunFrames(2);
    EXPECT_FALSE(system->HeldItem());
    // Only x and z are compared with the camera's direction times the throw force, since gravity
    // changes y from the first step.
    EXPECT_NEAR(body.velocity().x, forward.x * system->throwForce, 0.2f);
    EXPECT_NEAR(body.velocity().z, forward.z * system->throwForce, 0.2f);
}

}  // namespace
}  // namespace game
