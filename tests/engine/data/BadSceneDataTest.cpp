// Bad scene data: each mistake is one error line naming the file, the object path and the
// field, and the rest of the file still loads.
#include "tests/engine/data/DataTestTypes.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"

#include <gtest/gtest.h>

#include <string>

namespace engine::test {
namespace {

// A scene with a call target "T" and an AllKinds on "X" that has `fields`.
std::string SceneWithFields(const std::string& fields) {
    // The fields go in as raw JSON after the comma that follows the type, so they must not be
    // empty. T carries a Receiver while its Child has no components, which gives the cases both a
    // path that works and a path to an object lacking the component.
    return R"({ "objects": [ { "name": "T", "components": [ { "type": "Receiver" } ],
                               "children": [ { "name": "Child" } ] },
                             { "name": "X", "components": [ { "type": "AllKinds", )" +
           fields + R"( } ] } ] })";
}

// Each opener is matched by a closer, so the text is well-formed JSON at every depth and the
// nesting itself is the only thing left to complain about. The innermost object has an empty list
// of children.
std::string DeeplyNested(int depth) {
    std::string text = R"({ "objects": [ )";
    for (int i = 0; i < depth; ++i) text += R"({ "name": "n", "children": [ )";
    for (int i = 0; i < depth; ++i) text += "] }";
    return text + "] }";
}

// An empty error means that the wording is left open: the test then asks only that the line names
// bad.json. Otherwise the text must match a logged line in full, so rewording a loader message
// means changing its case here.
struct Case {
    const char* what;
    std::string text;
    std::string error;  // the whole error line
};

// Each text goes through the loader in a world of its own and must leave exactly one error,
// whether the mistake is in the JSON, an object's keys, a component's field or a reference that is
// looked up later.
TEST(BadSceneData, EachMistakeIsOneErrorLineThatSaysWhere) {
    // Errors about missing files quote the path on disk, so the expected text has to be built from
    // the fixture folder.
    const std::string templates = DataFixture("assets/resources/Templates").string();
    // Cases hold a single mistake, so that one line is the right count. Misspellings such as cuont
    // and lable are deliberate. Mood has only the values 0 and 5, which makes 3 a number without a
    // name. The location starts with the object's path, or with its index, as in objects[0], when
    // there is no name to use. In the later child case, A and its child C are visited before B, so
    // the path must drop both again to read P/B and not P/A/B.
    const Case cases[] = {
        {"not JSON", "{ \"objects\": [", ""},
        {"not a scene", "[1, 2]", "bad.json: a scene file is a JSON object"},
        {"no objects", "{ \"things\": [] }", "bad.json: a scene file is {\"objects\": [...]}"},
        {"unknown component type", R"({ "objects": [ { "name": "X", "components": [ { "type": "Nope" } ] } ] })",
         "bad.json: X: components[0]: unknown component type 'Nope'"},
        {"transform as a component", R"({ "objects": [ { "name": "X", "components": [ { "type": "Transform" } ] } ] })",
         "bad.json: X: components[0]: the Transform is set by \"position\", \"rotation\" and \"scale\", not added"},
        {"unknown field", SceneWithFields(R"("cuont": 1)"), "bad.json: X: AllKinds.cuont: unknown field"},
        {"wrong kind", SceneWithFields(R"("count": "seven")"), "bad.json: X: AllKinds.count: expected an int, got a string"},
        {"wrong kind in a list", SceneWithFields(R"("numbers": [1, true])"),
         "bad.json: X: AllKinds.numbers[1]: expected an int, got a bool"},
        {"array of the wrong length", SceneWithFields(R"("weights": [1])"),
         "bad.json: X: AllKinds.weights: expected a list of 3, got an array"},
        {"unknown enum name", SceneWithFields(R"("mood": "Sleepy")"), "bad.json: X: AllKinds.mood: 'Sleepy' is not a value of Mood"},
        {"enum number that is no value", SceneWithFields(R"("mood": 3)"), "bad.json: X: AllKinds.mood: 3 is not a value of Mood"},
        {"unknown record field", SceneWithFields(R"("waypoints": [ { "lable": "A" } ])"),
         "bad.json: X: AllKinds.waypoints[0].lable: unknown field"},
        {"object path that does not resolve", SceneWithFields(R"("other": "Nobody")"),
         "bad.json: X: AllKinds.other: no object 'Nobody' in this file"},
        {"object without the component", SceneWithFields(R"("receiver": "T/Child")"),
         "bad.json: X: AllKinds.receiver: 'T/Child' has no Receiver"},
        {"reference of the wrong kind", SceneWithFields(R"("other": 5)"),
         "bad.json: X: AllKinds.other: expected a reference (an object path or \"@resource\"), got 5"},
        {"data asset without @", SceneWithFields(R"("asset": "Kinds/First")"),
         "bad.json: X: AllKinds.asset: 'Kinds/First' is not a resource path: a KindsAsset reference starts with '@'"},
        {"missing data asset", SceneWithFields(R"("asset": "@Kinds/Nope")"),
         "bad.json: X: AllKinds.asset: '@Kinds/Nope' does not resolve: " + DataFixture("assets/resources/Kinds/Nope.json").string() +
             ": no such file"},
        {"template where a data asset belongs", SceneWithFields(R"("asset": "@Templates/Pickup")"),
         "bad.json: X: AllKinds.asset: '@Templates/Pickup' does not resolve: 'Templates/Pickup' is a template, not a data asset"},
        {"resource path out of the folder", SceneWithFields(R"("asset": "@../config/settings")"),
         "bad.json: X: AllKinds.asset: '@../config/settings' does not resolve: '../config/settings' is not a resource path"},
        {"missing template", R"({ "objects": [ { "template": "@Templates/Nowhere" } ] })",
         "bad.json: objects[0]: template: missing template '@Templates/Nowhere': " + templates + "/Nowhere.json: no such file"},
        {"unknown method", SceneWithFields(R"("onPing": [ { "target": "T", "call": "Receiver.Pong" } ])"),
         "bad.json: X: AllKinds.onPing[0].call: Receiver has no designer-callable method 'Pong'"},
        {"call on a missing component", SceneWithFields(R"("onPing": [ { "target": "T/Child", "call": "Receiver.Ping" } ])"),
         "bad.json: X: AllKinds.onPing[0].call: 'T/Child' has no Receiver"},
        {"call without an argument it needs", SceneWithFields(R"("onPing": [ { "target": "T", "call": "Receiver.TakeInt" } ])"),
         "bad.json: X: AllKinds.onPing[0].call: Receiver.TakeInt needs an int (\"arg\")"},
        {"argument of the wrong kind", SceneWithFields(R"("onPing": [ { "target": "T", "call": "Receiver.TakeInt", "arg": "x" } ])"),
         "bad.json: X: AllKinds.onPing[0].call.arg: expected an int, got a string"},
        {"argument to a method that takes none", SceneWithFields(R"("onPing": [ { "target": "T", "call": "Receiver.Ping", "arg": 1 } ])"),
         "bad.json: X: AllKinds.onPing[0].call: Receiver.Ping takes no argument"},
        {"malformed call", SceneWithFields(R"("onPing": [ { "target": "T", "call": "Ping" } ])"),
         "bad.json: X: AllKinds.onPing[0].call: a call needs \"call\": \"Component.Method\""},
        {"unknown object key", R"({ "objects": [ { "name": "X", "colour": 1 } ] })", "bad.json: X: colour: unknown key of an object"},
        {"mistake in a later child", R"({ "objects": [ { "name": "P", "children": [ { "name": "A", "children": [ { "name": "C" } ] },
                                                                          { "name": "B", "colour": 1 } ] } ] })",
         "bad.json: P/B: colour: unknown key of an object"},
        {"unknown layer", R"({ "objects": [ { "name": "X", "layer": "Nope" } ] })",
         "bad.json: X: layer: unknown layer 'Nope' (layer names are in the settings)"},
        {"bad position", R"({ "objects": [ { "name": "X", "position": [1, 2] } ] })",
         "bad.json: X: position: expected a vector {x, y, z}, got an array"},
        {"object that is not an object", R"({ "objects": [ 42 ] })",
         "bad.json: objects[0]: expected an object {\"name\", \"components\", \"children\", ...}, got 42"},
        {"nesting without end", DeeplyNested(100), ""},
    };
    for (const Case& c : cases) {
        // World and capture are new for each case, so no error carries over into the next count.
        // The capture starts after the world is built, which keeps set-up messages out of it.
        AssetsWorld world;
        LogCapture capture;
        Scene& scene = world.engine.scenes().CreateEmptyScene("Bad");
        // Loading happens between the begin and end of construction, and the log is read only
        // after both, so an error raised at either stage is counted.
        scene.BeginConstruction();
        SceneLoader::LoadSceneText(c.text, "bad.json", scene);
        scene.EndConstruction();
        // An exact count catches a mistake that passes silently as well as one that is reported
        // twice.
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << c.what;
        // On failure the last captured line is printed to show what was said instead. The empty
        // check matters because back() on an empty list is undefined.
        if (!c.error.empty()) EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error)) << c.what << "\n  got: "
                                                                                           << (capture.Lines().empty() ? "" : capture.Lines().back().text);
        else EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "bad.json")) << c.what;
    }
}

TEST(BadSceneData, TheRestOfTheFileStillLoads) {
    AssetsWorld world;
    LogCapture capture;
    Scene& scene = world.engine.scenes().CreateEmptyScene("Bad");
    scene.BeginConstruction();
    // The bad field comes first in the text, so the title and the reference after it show that
    // loading carries on within the same component, not just with the next object.
    SceneLoader::LoadSceneText(SceneWithFields(R"("count": "seven", "title": "kept", "other": "T")"), "bad.json", scene);
    scene.EndConstruction();
    AllKinds& kinds = *scene.Find("X")->GetComponent<AllKinds>();
    // The rejected string leaves the count at its default of 0.
    EXPECT_EQ(kinds.count, 0);
    EXPECT_EQ(kinds.title, "kept");
    // Comparing addresses shows that the path was resolved to the very object in this scene.
    EXPECT_EQ(kinds.other.get(), scene.Find("T"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
}

// A list is taken whole or not at all. Both lists here start with a good element and end with a
// number that can't be read as one, so keeping the good part would leave a size of 1.
TEST(BadSceneData, AFieldWithAnErrorKeepsItsValueAndDropsItsReferences) {
    AssetsWorld world;
    LogCapture capture;
    Scene& scene = world.engine.scenes().CreateEmptyScene("Bad");
    scene.BeginConstruction();
    // The first element's reference was put off before the second failed; it must not land.
    SceneLoader::LoadSceneText(SceneWithFields(R"("assets": ["@Kinds/First", 5], "waypoints": [ { "anchor": "T" }, 7 ])"),
                               "bad.json", scene);
    scene.EndConstruction();
    AllKinds& kinds = *scene.Find("X")->GetComponent<AllKinds>();
    // The good reference to Kinds/First must be forgotten together with its element, since the
    // list it was meant for stays empty.
    EXPECT_TRUE(kinds.assets.empty());
    EXPECT_TRUE(kinds.waypoints.empty());
    // One error for each failed list; the dropped references add none of their own.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine::test
