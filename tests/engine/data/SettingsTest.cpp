// The build's settings: typed keys the engine reads, raw sections for the kits.
#include "engine/core/Log.h"
#include "engine/data/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace engine {
namespace {

// Feeds JSON text to Settings::Parse and files to Settings::Load; both return an optional, and the
// second argument of Parse is the name used in error messages. There are two degrees of failure:
// input that is no settings object at all gives an empty optional, while a single bad key costs
// one error line and leaves that key at its default. Layers can be looked up by name or by number,
// and some names exist without being listed in the file.
TEST(Settings, ReadsTheBuildListLayersWindowSeedAndKeepsOtherSections) {
    LogCapture capture;
    std::optional<Settings> settings = Settings::Parse(R"({
        "scenes": ["Splash", "MainMenu"], "layers": { "Player": 8, "Trash": 10 },
        "qualityLevels": ["Low", "Medium"], "window": { "width": 800, "height": 600 }, "seed": 7,
        "ads": { "appId": "app-1" } })",
                                                       "settings.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->scenes(), (std::vector<std::string>{"Splash", "MainMenu"}));
    // The text above does not list this layer, so the name and its number are built in.
    EXPECT_EQ(settings->LayerIndex("Ignore Raycast"), 2);
    EXPECT_EQ(settings->LayerIndex("Player"), 8);
    EXPECT_EQ(settings->LayerName(10), "Trash");
    // An unknown name gives -1. A number without a name, like 3, and one beyond the highest layer,
    // 31, both give an empty string.
    EXPECT_EQ(settings->LayerIndex("Nope"), -1);
    EXPECT_EQ(settings->LayerName(3), "");
    EXPECT_EQ(settings->LayerName(99), "");
    EXPECT_EQ(settings->qualityLevels(), (std::vector<std::string>{"Low", "Medium"}));
    EXPECT_EQ(settings->windowWidth(), 800);
    EXPECT_EQ(settings->windowHeight(), 600);
    EXPECT_EQ(settings->seed(), 7u);
    EXPECT_EQ(settings->Section("ads")["appId"], "app-1");
    // A section that is not in the file reads as JSON null, so a caller can ask for it without
    // checking first.
    EXPECT_TRUE(settings->Section("consent").is_null());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST(Settings, AKeyOfTheWrongShapeIsOneErrorLineAndKeepsItsDefault) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Each text breaks one rule: 40 is above the last layer 31, 4 already belongs to the built-in
    // Water, and -1 is not positive. The seed's upper limit is 2^32 - 1, the largest unsigned
    // 32-bit number.
    const Case cases[] = {
        {R"({ "scenes": 5 })", "settings.json: scenes: expected an array, got 5"},
        {R"({ "layers": { "Player": 40 } })", "settings.json: layers.Player: expected a layer number 0..31"},
        {R"({ "layers": { "Lake": 4 } })", "settings.json: layers.Lake: layer 4 is already named 'Water'"},
        {R"({ "window": { "width": -1, "height": 5 } })",
         "settings.json: window: expected {\"width\": W, \"height\": H} with positive numbers"},
        {R"({ "seed": "x" })", "settings.json: seed: expected a number 0..4294967295"},
    };
    for (const Case& c : cases) {
        LogCapture capture;
        std::optional<Settings> settings = Settings::Parse(c.text, "settings.json");
        // One bad key does not make the whole file fail, so there is still an object to check.
        ASSERT_TRUE(settings) << c.text;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << c.text;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error))
            << c.text << "\n  got: " << (capture.Lines().empty() ? "" : capture.Lines().back().text);
        // These four checks run for every case, not only for the key that was wrong. After the
        // refused "Lake", for instance, Water still has to be layer 4. The seed has no default
        // number: it stays empty.
        EXPECT_TRUE(settings->scenes().empty());
        EXPECT_EQ(settings->LayerIndex("Water"), 4);
        EXPECT_EQ(settings->windowWidth(), 1280);
        EXPECT_FALSE(settings->seed());
    }
}

TEST(Settings, FilesThatAreNotSettingsGiveNothing) {
    LogCapture capture;
    EXPECT_FALSE(Settings::Parse("{ nope", "settings.json"));
    EXPECT_FALSE(Settings::Parse("[1]", "settings.json"));
    EXPECT_FALSE(Settings::Load("/nonexistent/settings.json"));
    // One error for each input: text that is not JSON, JSON that is not an object, and a file that
    // does not exist.
    EXPECT_EQ(capture.Count(LogLevel::Error), 3);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "/nonexistent/settings.json: no such file"));
}

TEST(Settings, TheShippedSettingsNameTheGameLayers) {
    LogCapture capture;
    std::optional<Settings> settings =
        Settings::Load(std::filesystem::path(CURBSIDE_SOURCE_DIR) / "assets/config/settings.json");
    ASSERT_TRUE(settings);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    // The numbers of these layers are fixed, so they are compared exactly; the game's own layers
    // below only have to lie at 8 or above.
    for (auto [name, layer] : {std::pair{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5}})
        EXPECT_EQ(settings->LayerIndex(name), layer) << name;
    // Since an unknown name gives -1, this check also fails when a layer is missing from the file.
    for (const char* name : {"Player", "Pickup", "Trash", "NPC", "Door", "Interactable"})
        EXPECT_GE(settings->LayerIndex(name), 8) << name;
    EXPECT_FALSE(settings->scenes().empty());
}

}  // namespace
}  // namespace engine
