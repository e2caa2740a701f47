/*
 * Checks type searches across scenes against a plain walk of the same objects, while components
 * are added, moved, deactivated, destroyed and unloaded. Labels turns each search result into
 * strings, so that order and content are compared together. One long test builds up a single
 * scene, and each step relies on the state left by the one before. Destruction and scene loads
 * take effect in Engine::Frame, so the expected lists differ before and after that call.
 */
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class Marker : public Component {
public:
    std::string label;
};
// A derived type, so that a search for Marker must also return it while a search for LoudMarker
// returns nothing else.
class LoudMarker final : public Marker {};
class Other final : public Component {};

template <typename T>
std::vector<std::string> Labels(const std::vector<T*>& found) {
    std::vector<std::string> labels;
    for (const T* marker : found) labels.push_back(marker->label);
    return labels;
}

Marker& Mark(SceneObject& object, const std::string& label, bool loud = false) {
    // Both branches yield an lvalue that binds as Marker&, so the caller gets the component itself
    // even when it is a LoudMarker.
    Marker& marker = loud ? object.AddComponent<LoudMarker>() : object.AddComponent<Marker>();
    marker.label = label;
    return marker;
}

// The finders read the live lists kept per type; what they return must be what a walk of every
// object in scene order returns, through adds, moves, deactivation and destruction.
TEST(FindObjectsOfTypeTest, KeepsSceneOrderSubtypesAndActivityThroughChanges) {
    Engine engine;
    Scene& scene = engine.scenes().CreateEmptyScene("Test");
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    SceneObject& c = scene.CreateObject("C", &b.transform());
    SceneObject& keeper = scene.CreateObject("Keeper");
    Mark(keeper, "keeper");
    Mark(b, "b1", true);
    b.AddComponent<Other>();
    Mark(c, "c");
    Marker& doomed = Mark(a, "doomed");
    Mark(a, "a");  // added after b's and c's, still comes first: a is the older object
    // Moves the keeper out of the scene. It was created before Late, yet from here on it comes
    // last, because persistent objects follow the active scene's.
    engine.scenes().MarkPersistent(keeper);
    SceneObject& late = scene.CreateObject("Late");
    Mark(late, "late", true);
    // Also takes C out of the active results, as it is a child of B.
    b.SetActive(false);

    // This marker may not turn up in a result below, not even when inactive ones are included.
    Scene templates("Templates");
    templates.MarkAsTemplateStore();
    Mark(templates.CreateObject("Template"), "template");

    // One component and one whole object. Both are still found until the frame ends; afterwards
    // object A remains with its other marker, "a".
    Destroy(doomed);
    Destroy(late);
    const std::vector<std::string> beforeEndOfFrame{"doomed", "a", "late", "keeper"};
    EXPECT_EQ(Labels(engine.scenes().FindObjectsOfType<Marker>()), beforeEndOfFrame);
    engine.Frame(1 / 60.0f);

    struct Case {
        bool includeInactive;
        std::vector<std::string> markers;
        std::vector<std::string> loud;
    };
    // With B inactive, the active search leaves "a" and "keeper"; including inactive ones adds
    // "b1" and "c" between them, at their place in scene order.
    for (const Case& check : {Case{false, {"a", "keeper"}, {}}, Case{true, {"a", "b1", "c", "keeper"}, {"b1"}}}) {
        SCOPED_TRACE(check.includeInactive);
        EXPECT_EQ(Labels(engine.scenes().FindObjectsOfType<Marker>(check.includeInactive)), check.markers);
        EXPECT_EQ(Labels(engine.scenes().FindObjectsOfType<LoudMarker>(check.includeInactive)), check.loud);
        // The reference answer: the active scene is walked first and the persistent one appended,
        // which is the order the finders must match.
        std::vector<Marker*> walked;
        scene.CollectComponents(walked, check.includeInactive);
        engine.scenes().PersistentScene().CollectComponents(walked, check.includeInactive);
        EXPECT_EQ(Labels(walked), check.markers);
    }
    EXPECT_EQ(engine.scenes().FindObjectsOfType<Other>(true).size(), 1u);

    // A load frees the active scene: its components leave the lists, the persistent one stays.
    engine.scenes().SetBuildList({"Test", "Next"});
    engine.scenes().SetSceneBuilder([](Scene& next) {
        Mark(next.CreateObject("Fresh"), "fresh");
        return true;
    });
    // Only requests the load; the Frame below carries it out. The references to A, B and C must
    // not be used after that.
    engine.scenes().LoadScene("Next");
    engine.Frame(1 / 60.0f);
    EXPECT_EQ(Labels(engine.scenes().FindObjectsOfType<Marker>(true)), (std::vector<std::string>{"fresh", "keeper"}));
}

}  // namespace
