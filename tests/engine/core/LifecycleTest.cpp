/*
 * Pins down which notices components get, in what order and how often, as objects are created,
 * enabled, destroyed, copied and carried through scene loads. Recorder components append each
 * notice to one shared journal, and the tests compare it whole or count single entries. Creating
 * and enabling act at once, or together at EndConstruction when a scene is built in bulk.
 * Destruction and scene loads are only requested and take effect in Engine::Frame, so tests run a
 * frame before they look at the outcome. Some components change the scene from inside their own
 * notices, to check that the engine's walks survive it.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Shared by the whole file, because the engine constructs the components itself and a test cannot
// hand them a place to write.
std::vector<std::string> journal;

// Writes every notice it gets into the journal, tagged with its object's name.
class Recorder : public Component {
public:
    // Logged without a name, so construct entries of different objects look alike and tell only
    // how many there were and when.
    Recorder() { journal.push_back("construct"); }
    void OnCreate() override { journal.push_back("create " + name()); }
    void OnEnable() override { journal.push_back("enable " + name()); }
    void Start() override { journal.push_back("start " + name()); }
    void Update() override { journal.push_back("update " + name()); }
    void OnDisable() override { journal.push_back("disable " + name()); }
    void OnDestroy() override { journal.push_back("destroy " + name()); }
    void OnApplicationQuit() override { journal.push_back("quit " + name()); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // Entries from earlier tests would upset the exact comparisons and counts below.
    void SetUp() override { journal.clear(); }
    Engine engine;
};

TEST_F(LifecycleTest, SceneConstructsEverythingBeforeAnyCreationNotice) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    // Holds back the notices until EndConstruction. Without this pair, adding a component to an
    // active object would tell it at once, and "create A" would come before B was constructed.
    scene.BeginConstruction();
    scene.CreateObject("A").AddComponent<Recorder>();
    SceneObject& b = scene.CreateObject("B");
    b.AddComponent<Recorder>();
    b.AddComponent<Recorder>().SetEnabled(false);
    scene.EndConstruction();

    // Three recorders are constructed but only two are told: the one disabled during construction
    // gets neither a create nor an enable. Each object's create and enable come together, before
    // the next object's turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"construct", "construct", "construct", "create A", "enable A",
                                                 "create B", "enable B"}));
}

TEST_F(LifecycleTest, FirstFrameCallComesRightBeforeTheFirstUpdate) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    scene.CreateObject("A").AddComponent<Recorder>();
    // Gets A's start out of the way, so that the second frame has only B's to make.
    engine.Frame(1 / 60.0f);
    scene.CreateObject("B").AddComponent<Recorder>();
    journal.clear();
    engine.Frame(1 / 60.0f);

    // B starts before A updates, although A is older: the pending starts are made ahead of the
    // frame's updates, not object by object.
    EXPECT_EQ(journal, (std::vector<std::string>{"start B", "update A", "update B"}));
}

TEST_F(LifecycleTest, DisabledComponentStartsOnlyOnceEnabled) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    auto& recorder = scene.CreateObject("A").AddComponent<Recorder>();
    recorder.SetEnabled(false);
    // Being disabled delays the start instead of losing it: none in these two frames, then exactly
    // one in the first frame after enabling, ahead of that frame's update.
    engine.RunFrames(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start A"), 0);
    recorder.SetEnabled(true);
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "start A"), 1);
    EXPECT_EQ(journal.back(), "update A");
}

// Destroys a list of objects from inside its every-frame call.
class Destroyer : public Component {
public:
    std::vector<Ref<SceneObject>> victims;
    void Update() override {
        // Runs in every frame, so from the second one on it calls Destroy on references whose
        // targets are already gone.
        for (auto& victim : victims) Destroy(victim);
    }
};

TEST_F(LifecycleTest, DestroyingDuringTheFrameTakesEffectAtItsEnd) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    // Created before A so that it updates first. A's own update then comes after A has been marked
    // for destruction, which is the case under test.
    auto& destroyer = scene.CreateObject("Destroyer").AddComponent<Destroyer>();
    SceneObject& a = scene.CreateObject("A");
    a.AddComponent<Recorder>();
    SceneObject& child = scene.CreateObject("Child", &a.transform());
    child.AddComponent<Recorder>();
    // A is listed twice, and the child is named directly as well as being reached through its
    // parent. Each must still be told of its destruction once.
    destroyer.victims = {Ref<SceneObject>(a), Ref<SceneObject>(a), Ref<SceneObject>(child)};
    Ref<SceneObject> aRef(a), childRef(child);
    engine.Frame(1 / 60.0f);

    // A still updates in the frame it was destroyed in; then both go, each told once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update A"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy A"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy Child"), 1);
    EXPECT_FALSE(aRef);
    EXPECT_FALSE(childRef);
    // Only the Destroyer's object is left.
    EXPECT_EQ(scene.ObjectCount(), 1);
    engine.Frame(1 / 60.0f);  // destroying what is already gone is harmless
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update A"), 1);
}

TEST_F(LifecycleTest, ActivationCascadesAndIsToldOnce) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    SceneObject& parent = scene.CreateObject("P");
    SceneObject& child = scene.CreateObject("C", &parent.transform());
    child.AddComponent<Recorder>();
    journal.clear();

    // The child goes inactive through its parent while its own flag stays on, which gives the
    // single "disable C".
    parent.SetActive(false);
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // Switching off the child's own flag now changes nothing in effect, so nothing is told. It
    // does keep the child inactive when the parent returns; only the last SetActive(true) brings
    // "enable C".
    child.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.activeInHierarchy());
    child.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"disable C", "enable C"}));
}

TEST_F(LifecycleTest, RefReadsEmptyOnceItsTargetIsDestroyed) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    SceneObject& object = scene.CreateObject("A");
    // One reference to an added component and one to the built-in transform: both must notice the
    // end of the object that owns them.
    Ref<Recorder> component(object.AddComponent<Recorder>());
    Ref<Transform> transform(object.transform());
    Destroy(object);
    EXPECT_TRUE(component);  // pending until the end of the frame
    engine.Frame(1 / 60.0f);
    EXPECT_FALSE(component);
    EXPECT_FALSE(transform);
    // A reference whose target was destroyed reads empty but is still told apart from one that was
    // never set.
    EXPECT_FALSE(component.IsUnset());
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
    engine.scenes().SetBuildList({"One", "Two"});
    // Names its object after the scene, so the searches below can tell which scene an object came
    // from.
    engine.scenes().SetSceneBuilder([](Scene& scene) {
        scene.CreateObject("In " + scene.name()).AddComponent<Recorder>();
        return true;
    });
    engine.scenes().LoadScene("One");
    engine.Frame(1 / 60.0f);
    SceneObject& keeper = engine.scenes().ActiveScene().CreateObject("Keeper");
    keeper.AddComponent<Recorder>();
    // Has to come before the next load is carried out, since that load destroys what is left in
    // scene "One".
    engine.scenes().MarkPersistent(keeper);
    // Loads by position in the build list: index 1 is "Two".
    engine.scenes().LoadScene(1);
    engine.Frame(1 / 60.0f);

    EXPECT_EQ(engine.scenes().ActiveSceneName(), "Two");
    EXPECT_EQ(engine.scenes().ActiveSceneBuildIndex(), 1);
    EXPECT_NE(engine.scenes().Find("Keeper"), nullptr);
    EXPECT_NE(engine.scenes().Find("In Two"), nullptr);
    EXPECT_EQ(engine.scenes().Find("In One"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy Keeper"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy In One"), 1);
}

// A process-wide manager moves its tree out of the scene on creation; the objects after it (and
// its own children) are still told they exist.
class Keeper final : public Recorder {
public:
    void OnCreate() override {
        // Journals the notice before the move, so the entry does not depend on what moving the
        // object does.
        Recorder::OnCreate();
        Engine::Current().scenes().MarkPersistent(object());
    }
};

// The keeper leaves the scene while EndConstruction is still going through it. A walk by position
// would then step over "After", which moves up into the freed place.
TEST_F(LifecycleTest, MovingATreeToThePersistentSceneOnCreationSkipsNoOtherObject) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    scene.BeginConstruction();
    SceneObject& keeper = scene.CreateObject("Keeper");
    keeper.AddComponent<Keeper>();
    scene.CreateObject("Child", &keeper.transform()).AddComponent<Recorder>();
    scene.CreateObject("After").AddComponent<Recorder>();
    scene.EndConstruction();

    for (const char* name : {"create Keeper", "create Child", "create After"})
        EXPECT_EQ(std::count(journal.begin(), journal.end(), name), 1) << name;
}

TEST_F(LifecycleTest, UnknownSceneIsRefusedAndTheActiveOneStays) {
    engine.scenes().SetBuildList({"One"});
    engine.scenes().CreateEmptyScene("One");
    engine.scenes().LoadScene("Nowhere");
    // The build list holds one scene, so 7 is out of range, just as "Nowhere" is not in it.
    // Neither call may leave a load pending.
    engine.scenes().LoadScene(7);
    EXPECT_FALSE(engine.scenes().IsLoadPending());
}

TEST_F(LifecycleTest, QuitTellsEveryComponentThenStopsTheLoop) {
    engine.scenes().CreateEmptyScene("Test").CreateObject("A").AddComponent<Recorder>();
    engine.RequestQuit();
    // Asks for five frames but gets one update: the frame that handles the quit still updates its
    // components, and the remaining four do nothing.
    engine.RunFrames(5);
    EXPECT_TRUE(engine.HasQuit());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "quit A"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "update A"), 1);
}

class Holder : public Component {
public:
    Ref<SceneObject> target;
};

TEST_F(LifecycleTest, InstantiateCopiesTheTreeWithCloneName) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    SceneObject& original = scene.CreateObject("Crate");
    original.tag = "Pickup";
    original.layer = 6;
    SceneObject& lid = scene.CreateObject("Lid", &original.transform());
    lid.transform().SetLocalPosition({0, 1, 0});
    lid.AddComponent<Recorder>();
    // Drops the original's entries, so what follows comes from the copy alone.
    journal.clear();

    // The copy is complete and told by the time this returns, with no frame needed. Only the
    // root's name gets the "(Clone)" suffix; the child stays "Lid" and keeps its local position.
    SceneObject& copy = Instantiate(original);
    EXPECT_EQ(copy.name, "Crate(Clone)");
    EXPECT_EQ(copy.tag, "Pickup");
    EXPECT_EQ(copy.layer, 6);
    ASSERT_EQ(copy.transform().childCount(), 1);
    EXPECT_EQ(copy.transform().GetChild(0).object().name, "Lid");
    EXPECT_EQ(copy.transform().GetChild(0).localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(journal, (std::vector<std::string>{"construct", "create Lid", "enable Lid"}));
}

// Notes where it stands when it is told it exists, as a wanderer notes where it started.
class StartSpot : public Component {
public:
    // Starts at a value the test does not expect, so a notice that never came cannot pass for a
    // right position.
    Vector3 seenOnCreate{-1, -1, -1};
    void OnCreate() override { seenOnCreate = transform().position(); }
};

TEST_F(LifecycleTest, ACopyPlacedByInstantiateIsWhereItWasPutWhenItsPartsAreTold) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    SceneObject& original = scene.CreateObject("Stroller");
    scene.CreateObject("Feet", &original.transform()).transform().SetLocalPosition({0, 1, 0});
    original.transform().Find("Feet")->object().AddComponent<StartSpot>();

    // The position has to be applied before the parts are told. The child sits at local (0, 1, 0),
    // so under a root at (22, 0, -9.5) it must already see (22, 1, -9.5) in OnCreate.
    SceneObject& copy = engine.Instantiate(original, {22, 0, -9.5f}, Quaternion(1, 0, 0, 0));
    EXPECT_EQ(copy.transform().Find("Feet")->object().GetComponent<StartSpot>()->seenOnCreate, Vector3(22, 1, -9.5f));
}

}  // namespace

namespace {

TEST_F(LifecycleTest, SeveralObjectsDestroyedInOneFrameAreEachToldAndFreed) {
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    SceneObject& parent = scene.CreateObject("Parent");
    // References instead of pointers, because they are read after their targets have been freed.
    std::vector<Ref<SceneObject>> pieces;
    for (const char* name : {"One", "Two", "Three"}) {
        SceneObject& piece = scene.CreateObject(name, &parent.transform());
        piece.AddComponent<Recorder>();
        pieces.emplace_back(piece);
    }
    // Last child first, then the first one, so the order of the requests differs from the order of
    // the children. Taking out two siblings in one frame must leave exactly "Two" under the
    // parent.
    Destroy(*pieces[2]);
    Destroy(*pieces[0]);
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(parent.transform().childCount(), 1);
    EXPECT_FALSE(pieces[0]);
    EXPECT_FALSE(pieces[2]);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy One"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "destroy Three"), 1);
}

}  // namespace

namespace {

// Creation notices that reshape the scene being loaded.
class MovesToPersistent : public Component {
public:
    // Takes the object out of the scene that is in the middle of telling its objects.
    void OnCreate() override { Engine::Current().scenes().MarkPersistent(object()); }
};
class DestroysItself : public Component {
public:
    void OnCreate() override { Destroy(object()); }
};
class MakesMore : public Component {
public:
    // Static because AddComponent constructs the component without arguments; a test has to set it
    // before the load that creates one.
    static inline const SceneObject* original = nullptr;
    void OnCreate() override {
        // Adds to the world in two ways during the walk, as a copy and as a fresh object. Both
        // must be told, and only once.
        Instantiate(*original);
        object().scene().CreateObject("Made").AddComponent<Recorder>();
    }
};

TEST_F(LifecycleTest, ALoadTellsEveryObjectOnceWhateverTheCreationNoticesDoToTheScene) {
    Scene templates("Templates");
    templates.MarkAsTemplateStore();
    SceneObject& original = templates.CreateObject("Copy");
    original.AddComponent<Recorder>();
    MakesMore::original = &original;

    engine.scenes().SetBuildList({"Street"});
    engine.scenes().SetSceneBuilder([](Scene& scene) {
        auto add = [&](const char* name) -> SceneObject& {
            SceneObject& object = scene.CreateObject(name);
            // The recorder goes on before the component that reshapes the scene, so "create
            // Duplicate" is in the journal before the object destroys itself.
            object.AddComponent<Recorder>();
            return object;
        };
        // Each reshaping object is followed by a plain one (Level bar, Clock, Registry), which
        // would be the one skipped or told twice if the walk lost its place.
        add("Wallet").AddComponent<MovesToPersistent>();
        add("Level bar");
        add("Duplicate").AddComponent<DestroysItself>();
        scene.CreateObject("Duplicate child", &scene.Find("Duplicate")->transform()).AddComponent<Recorder>();
        add("Clock");
        add("Spawner").AddComponent<MakesMore>();
        add("Registry");
        return true;
    });
    engine.scenes().LoadScene("Street");
    // Several frames, so the load is carried out and the late arrivals also get their start; with
    // the counts of exactly one, a repeated start would show too.
    engine.RunFrames(3);

    // Compares whole entries, so "create Duplicate" does not also count "create Duplicate child".
    auto count = [](const std::string& entry) { return std::count(journal.begin(), journal.end(), entry); };
    for (const char* name : {"Wallet", "Level bar", "Clock", "Spawner", "Registry", "Copy(Clone)", "Made"}) {
        EXPECT_EQ(count(fmt::format("create {}", name)), 1) << name;
        EXPECT_EQ(count(fmt::format("start {}", name)), 1) << name;
    }
    // Told it exists before it destroyed itself, but never started; its child is never told.
    EXPECT_EQ(count("create Duplicate"), 1);
    EXPECT_EQ(count("start Duplicate"), 0);
    EXPECT_EQ(count("destroy Duplicate"), 1);
    EXPECT_EQ(count("create Duplicate child"), 0);
    EXPECT_EQ(engine.scenes().Find("Duplicate"), nullptr);
    // The move made during the load has to last: the object is still found, but it belongs to the
    // persistent scene.
    EXPECT_EQ(&engine.scenes().Find("Wallet")->scene(), &engine.scenes().PersistentScene());
}

}  // namespace
