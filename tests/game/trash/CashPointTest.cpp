// The two cash points: the machine's bundle that slides out and back in, and the money bag that
// rises out of its bin while the player stands by.
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Outline.h"
#include "engine/tween/TweenSystem.h"
#include "game/trash/BagCash.h"
#include "game/trash/MachineCash.h"
#include "game/trash/MoneyBagArea.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace game::test {
namespace {

// The trigger box built around this point is 4 units wide, so it covers z from 8 to 12; kAway, at
// z -10, lies well outside.
const Vector3 kAreaCentre{0, 1, 10};
const Vector3 kAway{0, 1, -10};

// The order of the members matters. Physics and tweens are attached to the engine before the scene
// is made, and they are destroyed before the engine, which belongs to the base class.
class CashPointTest : public ::test::EngineFixture {
protected:
    PhysicsWorld physics{engine};
    TweenSystem tweens{engine};
    Scene& scene = engine.scenes().CreateEmptyScene("Cash");

    // Local coordinates leave out where the parent stands: a bag resting in the bin reads y 0
    // although the bin is at height 1.
    static float LocalZ(const Ref<SceneObject>& object) { return object->transform().localPosition().z; }
    static float LocalY(const Ref<SceneObject>& object) { return object->transform().localPosition().y; }
};

class MachineCashTest : public CashPointTest {
protected:
    MachineCash* machine = nullptr;

    // The bundle is placed at local z 1, its slot in the machine, and slides 0.5 out from there to
    // 1.5. The frame at the end lets the machine start, after which the bundle and the arrow are
    // hidden.
    MachineCashTest() {
        SceneObject& body = scene.CreateObject("CashMachine");
        machine = &body.AddComponent<MachineCash>();
        SceneObject& cash = scene.CreateObject("Cash", &body.transform());
        cash.transform().SetLocalPosition({0, 0.2f, 1});
        machine->cash = cash;
        machine->cashOutline = cash.AddComponent<Outline>();
        machine->cashCollider = cash.AddComponent<BoxCollider>();
        machine->pointArrow = scene.CreateObject("Arrow");
        engine.RunFrames(1);
    }
};

TEST_F(MachineCashTest, StaysHiddenUntilCashOutThenSlidesToTheSameEndEveryTime) {
    EXPECT_FALSE(machine->cash->activeSelf());
    EXPECT_FALSE(machine->pointArrow->activeSelf());

    machine->CashOut();
    EXPECT_TRUE(machine->cash->activeSelf());
    EXPECT_TRUE(machine->pointArrow->activeSelf());
    engine.RunFrames(15);
    // If the end were taken from the current position, a bundle caught at 1.2 would come to rest
    // at 1.7. Measured from the slot it is 1 + 0.5 = 1.5 however often CashOut() is called.
    machine->CashOut();  // halfway out: the end is still measured from the machine's slot
    engine.RunFrames(40);
    EXPECT_NEAR(LocalZ(machine->cash), 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(machine->cash->transform().localPosition().y, 0.2f);
}

// CashIn() works in two stages: collider, outline and arrow go off within the call, so the bundle
// cannot be picked again on its way in, and the object itself is hidden once the slide is over.
TEST_F(MachineCashTest, CashInTakesTheBundleOffTheRayAtOnceAndHidesItAfterSlidingIn) {
    machine->CashOut();
    engine.RunFrames(40);
    machine->CashIn();
    EXPECT_FALSE(machine->cashCollider->enabled());
    EXPECT_FALSE(machine->cashOutline->enabled());
    EXPECT_FALSE(machine->pointArrow->activeSelf());
    EXPECT_TRUE(machine->cash->activeSelf());  // still sliding in

    // Eight frames, about 0.13 s at 60 a second, must cover the whole way back from 1.5 to 1.
    engine.RunFrames(8);
    EXPECT_NEAR(LocalZ(machine->cash), 1, 1e-4f);
    EXPECT_FALSE(machine->cash->activeSelf());
}

// The money bag in its bin, the lid, the area around it and someone walking in and out.
class MoneyBagTest : public CashPointTest {
protected:
    BagCash* bag = nullptr;
    MoneyBagArea* area = nullptr;
    Transform* walker = nullptr;

    // The area sits on the bin with the trigger, while BagCash lives on an object of its own and
    // only refers to the bag inside the bin. Nothing here ties the two together, yet entering the
    // area has to move both lid and bag.
    MoneyBagTest() {
        SceneObject& bin = scene.CreateObject("MoneyBin");
        bin.transform().SetPosition(kAreaCentre);
        BoxCollider& volume = bin.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        volume.size = {4, 4, 4};
        area = &bin.AddComponent<MoneyBagArea>();
        area->binCap = scene.CreateObject("Lid", &bin.transform()).transform();

        SceneObject& cashBag = scene.CreateObject("CashBag", &bin.transform());
        bag = &scene.CreateObject("BagCash").AddComponent<BagCash>();
        bag->cashBag = cashBag;
        bag->cashOutline = cashBag.AddComponent<Outline>();
        bag->cashCollider = cashBag.AddComponent<MeshCollider>();
        // Starts off, so finding it enabled later shows that the player's entry did it.
        bag->cashCollider->SetEnabled(false);

        SceneObject& person = scene.CreateObject("Walker");
        person.AddComponent<CharacterController>().height = 1.8f;
        walker = &person.transform();
        // The walker begins outside and without the "Player" tag; a test that wants the player
        // sets the tag before walking in.
        walker->SetPosition(kAway);
        engine.RunFrames(2);
    }

    // Jumps straight to the place; the frames that follow let physics notice the entry or exit and
    // the tweens run.
    void WalkTo(const Vector3& at, int frames) {
        walker->SetPosition(at);
        engine.RunFrames(frames);
    }
    float LidAngle() const { return area->binCap->localEulerAngles().x; }
};

// Inside, the bag rises to 0.5, the lid turns to 45 degrees and the bag can be picked. Leaving
// undoes all three and switches the outline off.
TEST_F(MoneyBagTest, ThePlayerRaisesTheBagAndOpensTheLidWhileInside) {
    walker->object().tag = "Player";
    WalkTo(kAreaCentre, 40);
    EXPECT_NEAR(LocalY(bag->cashBag), 0.5f, 1e-4f);
    EXPECT_NEAR(LidAngle(), 45, 0.01f);
    EXPECT_TRUE(bag->cashCollider->enabled());

    WalkTo(kAway, 40);
    EXPECT_NEAR(LocalY(bag->cashBag), 0, 1e-4f);
    EXPECT_NEAR(LidAngle(), 0, 0.01f);
    EXPECT_FALSE(bag->cashCollider->enabled());
    EXPECT_FALSE(bag->cashOutline->enabled());

    bag->MoneyBagStatus(false);
    EXPECT_FALSE(bag->cashBag->activeSelf());
}

TEST_F(MoneyBagTest, LeavingMidRiseSinksTheBagFromWhereItIs) {
    walker->object().tag = "Player";
    // Fifteen frames should catch the bag between rest and top. The two bounds make sure of that,
    // since the comparison below means nothing if the rise has not begun or is already over.
    WalkTo(kAreaCentre, 15);
    const float partway = LocalY(bag->cashBag);
    ASSERT_GT(partway, 0.05f);
    ASSERT_LT(partway, 0.5f);
    // Three frames after leaving, the bag must already be lower than it was, so the rise is cut
    // short and not played to its end first.
    WalkTo(kAway, 3);
    EXPECT_LT(LocalY(bag->cashBag), partway);
    engine.RunFrames(40);
    EXPECT_NEAR(LocalY(bag->cashBag), 0, 1e-4f);
    EXPECT_NEAR(LidAngle(), 0, 0.01f);
}

// Same place and same 40 frames as the player's test but no tag, so the tag alone decides whether
// the area reacts.
TEST_F(MoneyBagTest, SomeoneElseWalkingInOpensNothing) {
    WalkTo(kAreaCentre, 40);
    EXPECT_FLOAT_EQ(LocalY(bag->cashBag), 0);
    EXPECT_FLOAT_EQ(LidAngle(), 0);
    EXPECT_FALSE(bag->cashCollider->enabled());
}

}  // namespace
}  // namespace game::test
