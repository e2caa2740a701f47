// `curbside validate` over an assets folder: a clean folder passes, every mistake in a broken one
// is an error line naming file, object and field, and the game's rules see the loaded data.
#include "tests/engine/data/DataTestTypes.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/Validator.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Runs the validator over whole fixture folders and checks both the counts it returns in a Summary
// and the lines it logs. The test types are registered before each first run, because the scenes
// and assets in the folders name them. Rules are added through a static function and stay in force
// for later runs, so the last test ends by replacing its own rule with one that does nothing.
TEST(Validator, ACleanFolderHasNoErrors) {
    RegisterDataTestTypes();
    const Validator::Summary summary = Validator::Run(DataFixture("assets"));
    EXPECT_EQ(summary.errors, 0);
    // The counts follow the files in the fixture folder, so adding a scene, template or data asset
    // there means changing them here.
    EXPECT_EQ(summary.scenes, 2);
    EXPECT_EQ(summary.templates, 1);
    EXPECT_EQ(summary.dataAssets, 2);
}

TEST(Validator, EveryErrorNamesTheFileTheObjectAndTheField) {
    RegisterDataTestTypes();
    const std::string dir = DataFixture("broken").string();
    const std::string scene = dir + "/scenes/Broken.json";
    LogCapture capture;
    const Validator::Summary summary = Validator::Run(dir);
    // A named object appears by its name and one without a usable name by its position, as in
    // objects[4]. The misspelled fieldOfVeiw has to stay as it is: it is the unknown field that
    // the line reports.
    const std::string lines[] = {
        scene + ": A: components[0]: unknown component type 'NoSuchComponent'",
        scene + ": B: Camera.fieldOfVeiw: unknown field",
        scene + ": C: Camera.fieldOfView: expected a number, got a string",
        scene + ": D: MeshRenderer.material: '@Materials/None' does not resolve: " + dir +
            "/resources/Materials/None.json: no such file",
        scene + ": objects[4]: template: missing template '@Templates/Nowhere': " + dir +
            "/resources/Templates/Nowhere.json: no such file",
        scene + ": E: TextLabel.textKey: 'no_such_text' is not in the string table",
        dir + "/config/settings.json: scenes: 'Missing' has no scene file " + dir + "/scenes/Missing.json",
    };
    for (const std::string& line : lines) EXPECT_TRUE(capture.Contains(LogLevel::Error, line)) << line;
    // For a file that cannot be parsed only the start of the line is checked, not the parser's own
    // wording after it.
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "Could not read " + dir + "/scenes/NotJson.json"));
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Error, "Could not read " + dir + "/resources/Bad/Garbage.json"));
    // The seven lines above plus the two unreadable files; an additional error anywhere in the
    // folder fails the test.
    EXPECT_EQ(summary.errors, 9);
}

TEST(Validator, RulesSeeTheLoadedScenesAndReportLikeTheLoader) {
    RegisterDataTestTypes();
    int ran = 0;
    // The rule holds a reference to the local variable ran but is kept after the run, so it has to
    // be replaced before this test returns.
    Validator::AddRule("holder counts", [&ran](ValidationContext& context) {
        ++ran;
        for (const ValidatedScene& scene : context.scenes()) {
            // Not every scene has a "Holder", so a missing one is passed over. In AllKinds its
            // count is 7, not 5, which gives the one expected error.
            const SceneObject* holder = scene.scene->Find("Holder");
            if (holder && holder->GetComponent<AllKinds>()->count != 5)
                context.Error(scene.file.string(), "Holder", "AllKinds.count", "expected 5");
        }
        // Loads through Resources from inside a rule, which works only while the validated
        // folder's resources are still installed.
        if (!Resources::Load<KindsAsset>("Kinds/First")) context.Error("Kinds/First", "", "", "missing");
    });
    LogCapture capture;
    const Validator::Summary summary = Validator::Run(DataFixture("assets"));
    // The folder has two scenes, yet the rule ran once: it is called per run and loops over the
    // scenes itself.
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(summary.errors, 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Error,
                                 DataFixture("assets/scenes/AllKinds.json").string() + ": Holder: AllKinds.count: expected 5"));
    // A rule added again under its name replaces the first.
    Validator::AddRule("holder counts", [](ValidationContext&) {});
    EXPECT_EQ(Validator::Run(DataFixture("assets")).errors, 0);
}

}  // namespace
}  // namespace engine::test
