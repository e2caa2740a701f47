// `curbside validate`: the shipped assets pass, and every broken one is named.
#include "tests/e2e/CurbsideCommand.h"

namespace {

using namespace test;

// Runs the asset validator over the shipped assets, two broken fixture folders and a folder built
// on the spot, and looks for each expected message in the output. A pass is status 0 and a folder
// with errors gives status 1, so each broken case checks both the status and the wording.
TEST_F(CurbsideCommand, ValidatePassesTheShippedAssetsAndNamesEveryError) {
    Outcome shipped = Curbside("validate");
    EXPECT_EQ(shipped.status, 0) << shipped.out;
    // The leading comma and space matter: a bare "0 errors" would also match "10 errors".
    EXPECT_NE(shipped.out.find(", 0 errors"), std::string::npos) << shipped.out;

    Outcome broken = Curbside("validate --assets " + Fixture("broken"));
    EXPECT_EQ(broken.status, 1);
    // The message is joined on as part of the last path element, so the search covers the full
    // file path, the object, the component and the misspelt field together.
    EXPECT_NE(broken.out.find("[error] " + (std::filesystem::path(CURBSIDE_SOURCE_DIR) /
                                            "tests/fixtures/data/broken/scenes/Broken.json: B: Camera.fieldOfVeiw: unknown field")
                                               .string()),
              std::string::npos)
        << broken.out;
    // Every scene a button or a loader names must be there.
    Outcome lost = Curbside("validate --assets " + Fixture("lost"));
    EXPECT_EQ(lost.status, 1);
    for (const char* says : {"Lost.json: Go: Button.onClick: scene 'Nowhere' is not in the settings' build list",
                             "Lost.json: Start: LoadSceneOnStart.sceneName: scene 'Missing' has no scene file"})
        EXPECT_NE(lost.out.find(says), std::string::npos) << says << "\n" << lost.out;
}

TEST_F(CurbsideCommand, ValidateReportsAnEmptyBuildListBrokenImagesAndAnAddressWithoutHost) {
    const std::filesystem::path assets = AssetsWithSettings([](engine::Json& settings) {
        settings["scenes"] = engine::Json::array();
        // Nothing stands between the second and third slash, so the address has a scheme and a
        // path but an empty host.
        settings["remoteConfig"]["url"] = "https:///config.json";
    });
    // The first four bytes match a real PNG signature and the rest do not, so the name and opening
    // bytes alone would pass for an image.
    WriteFile(assets / "resources/Sprites/Broken.png", "\x89PNG not really");
    Outcome run = Curbside("validate --assets " + Quoted(assets));
    EXPECT_EQ(run.status, 1) << run.out;
    for (const std::string says : {"scenes: the scene build list is empty", "Sprites/Broken.png",
                                   "remoteConfig.url: 'https:///config.json' has no host"})
        EXPECT_NE(run.out.find(says), std::string::npos) << says << "\n" << run.out;
}

}  // namespace
