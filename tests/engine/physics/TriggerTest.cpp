/*
 * Checks when trigger colliders report that something enters, stays in or leaves them. Journals on
 * the objects involved turn the callbacks into strings, and the tests move, disable or destroy
 * objects, step the world and compare those strings. Contacts found by stepping arrive with the
 * step, while switching a collider or object off reports the exit immediately. Both sides of a
 * pair can be told, so several tests look at the zone's journal and the crate's.
 */
#include "PhysicsFixture.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/TriggerListener.h"

#include <vector>

namespace physics_test {
namespace {

// Writes "enter Other", "stay Other", "exit Other" for what its object is told.
class Journal final : public Component, public TriggerListener {
public:
    // Kept in the order of arrival, so a test can compare the whole sequence as well as counts.
    std::vector<std::string> events;
    void OnTriggerEnter(Collider& other) override { events.push_back("enter " + other.object().name); }
    void OnTriggerStay(Collider& other) override { events.push_back("stay " + other.object().name); }
    void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.object().name); }
    int Count(const std::string& event) const { return static_cast<int>(std::count(events.begin(), events.end(), event)); }
};

class TriggerTest : public PhysicsFixture {
protected:
    // Built by a member initializer, which works because the base fixture is already complete and
    // MakeZone touches no member of this class. The journal must follow, since it is added to this
    // object.
    SceneObject& zone = MakeZone();
    Journal& zoneJournal = zone.AddComponent<Journal>();

    SceneObject& MakeZone() {
        SceneObject& made = Box("Zone", {0, 0, 0}, {2, 2, 2});
        made.GetComponent<BoxCollider>()->isTrigger = true;
        return made;
    }
    // A kinematic crate outside the zone, with its own journal.
    SceneObject& Crate() {
        // The zone reaches x = 1 and the crate starts at 4.75, so nothing overlaps until a test
        // moves it.
        SceneObject& crate = Box("Crate", {5, 0, 0}, {0.5f, 0.5f, 0.5f});
        Body(crate, true);
        crate.AddComponent<Journal>();
        return crate;
    }
};

TEST_F(TriggerTest, EnteredOnceWhileInsideStaysEveryStepAndExitsOnce) {
    SceneObject& crate = Crate();
    Steps(2);
    EXPECT_TRUE(zoneJournal.events.empty());

    crate.transform().SetPosition({0.3f, 0, 0});
    Steps(1);
    // Moving about inside (touching the zone all the while) is no new entry.
    for (float x : {-0.3f, 0.5f, 0.0f}) {
        crate.transform().SetPosition({x, 0, 0});
        Steps(1);
    }
    crate.transform().SetPosition({5, 0, 0});
    Steps(2);

    // The step that finds the overlap reports only the entry. The three steps inside add one stay
    // each, and the step after leaving reports the exit without a stay. The second step outside
    // adds nothing.
    const std::vector<std::string> expected{"enter Crate", "stay Crate", "stay Crate", "stay Crate", "exit Crate"};
    EXPECT_EQ(zoneJournal.events, expected);
    EXPECT_EQ(crate.GetComponent<Journal>()->events,
              (std::vector<std::string>{"enter Zone", "stay Zone", "stay Zone", "stay Zone", "exit Zone"}));
}

// The rock sits right inside the zone, but neither has a body, so the pair is not reported.
TEST_F(TriggerTest, StaticCollidersDoNotSetOffStaticTriggers) {
    Box("Rock", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    Steps(3);
    EXPECT_TRUE(zoneJournal.events.empty());
}

TEST_F(TriggerTest, CharacterControllerWalksInAndOut) {
    SceneObject& player = scene.CreateObject("Player");
    player.transform().SetPosition({-4, 0, 0});
    auto& controller = player.AddComponent<CharacterController>();
    controller.height = 1.8f;
    controller.radius = 0.35f;
    // Forty moves of 0.2 take the player from -4 to 4, in one side of the zone and out of the
    // other. A trigger must not block Move, or the exit would never come.
    for (int i = 0; i < 40; ++i) {
        controller.Move({0.2f, 0, 0});
        Steps(1);
    }
    EXPECT_EQ(zoneJournal.Count("enter Player"), 1);
    EXPECT_EQ(zoneJournal.Count("exit Player"), 1);
}

// Covers three ways of vanishing without moving out. The zone must hear of the exit exactly once
// in each, either on the spot or, for a deferred Destroy, by the time the following steps have
// run.
TEST_F(TriggerTest, LeavingByDeactivationDestructionOrSwitchingOffTellsTheOtherSide) {
    struct Case {
        const char* how;
        void (*leave)(SceneObject& crate);
        bool exitAtOnce;  // before the end of the frame
    };
    const Case cases[] = {
        {"deactivated", [](SceneObject& crate) { crate.SetActive(false); }, true},
        {"collider off", [](SceneObject& crate) { crate.GetComponent<BoxCollider>()->SetEnabled(false); }, true},
        {"destroyed", [](SceneObject& crate) { Destroy(crate); }, false},
    };
    for (const Case& c : cases) {
        zoneJournal.events.clear();
        SceneObject& crate = Crate();
        crate.transform().SetPosition({0, 0, 0});
        Steps(2);
        Journal& crateJournal = *crate.GetComponent<Journal>();
        // Drops the entry and the stay, so that what is counted afterwards stems from the leaving
        // itself.
        crateJournal.events.clear();
        c.leave(crate);
        EXPECT_EQ(zoneJournal.Count("exit Crate"), c.exitAtOnce ? 1 : 0) << c.how;
        // The crate's own journal hears of its exit only while its object stays (active).
        const int crateExits = crateJournal.Count("exit Zone");
        // With the collider off, the object is still active and hears its exit. Deactivated, it
        // hears nothing, and destroyed, it has not left yet.
        EXPECT_EQ(crateExits, c.exitAtOnce && crate.activeInHierarchy() ? 1 : 0) << c.how;
        Steps(2);
        EXPECT_EQ(zoneJournal.events.back(), "exit Crate") << c.how;
        EXPECT_EQ(zoneJournal.Count("exit Crate"), 1) << c.how;
        // After the steps a destroyed crate is gone and its journal reference dangles, so the
        // journal is read again only in the other cases. Those crates still exist and are removed
        // before the next case.
        if (c.exitAtOnce) {
            EXPECT_EQ(crateJournal.Count("exit Zone"), crateExits) << c.how;
            Destroy(crate);
            Steps(1);
        }
    }
}

TEST_F(TriggerTest, TriggerCarriedByABodyFollowsItAndSetsOffStaticColliders) {
    // The zone also sits at the origin and would overlap the sensor, adding events that this test
    // does not expect.
    zone.SetActive(false);
    SceneObject& sensor = Box("Sensor", {5, 0, 0}, {0.5f, 0.5f, 0.5f});
    sensor.GetComponent<BoxCollider>()->isTrigger = true;
    Body(sensor, true);
    Journal& journal = sensor.AddComponent<Journal>();
    Box("Rock", {0, 0, 0});
    sensor.transform().SetPosition({0.5f, 0, 0});
    Steps(1);
    // The sensor spans x from 0.25 to 0.75 and so overlaps the rock. Unlike the static zone above,
    // it has a body, which is enough to report a static collider.
    EXPECT_EQ(journal.events, std::vector<std::string>{"enter Rock"});
}

}  // namespace
}  // namespace physics_test
