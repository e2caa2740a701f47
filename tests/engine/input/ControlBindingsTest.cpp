// The player's controls: keys chosen in one run are there in the next, a key works one control
// only, and a file the game cannot trust gives the default controls.
#include "engine/input/ControlBindings.h"

#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "engine/input/Input.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class ControlBindingsTest : public ::testing::Test {
protected:
    ~ControlBindingsTest() override {
        ControlBindings::UseDefaults();
        InputFeed::Reset();
    }
    test::TempDir dir;
    std::filesystem::path file = dir / "controls.json";
};

TEST_F(ControlBindingsTest, ChosenKeysAndInvertedLookAreKeptForTheNextRun) {
    ControlBindings::Load(file);
    EXPECT_EQ(ControlBindings::Rebind(Control::MoveForward, Key::K), std::nullopt);
    ControlBindings::SetInvertLook(true);

    ControlBindings::UseDefaults();
    ControlBindings::Load(file);
    EXPECT_EQ(ControlBindings::KeyFor(Control::MoveForward), Key::K);
    EXPECT_TRUE(ControlBindings::invertLook());

    // The chosen key walks, the old one no longer does, the arrow still does.
    InputFeed::BeginFrame();
    InputFeed::KeyDown(Key::W);
    EXPECT_FALSE(ControlBindings::Held(Control::MoveForward));
    InputFeed::KeyDown(Key::Up);
    EXPECT_TRUE(ControlBindings::Held(Control::MoveForward));

    ControlBindings::ResetToDefaults();
    ControlBindings::Load(file);
    EXPECT_EQ(ControlBindings::KeyFor(Control::MoveForward), Key::W);
    EXPECT_FALSE(ControlBindings::invertLook());
}

TEST_F(ControlBindingsTest, AKeyAnotherControlUsesIsRefusedAndNothingChanges) {
    struct Case { Control control; Key key; Control holder; };
    for (auto [control, key, holder] : {Case{Control::Jump, Key::W, Control::MoveForward},
                                        {Control::Jump, Key::Down, Control::MoveBack},  // an arrow always walks
                                        {Control::Run, Key::Back, Control::Back},
                                        {Control::Use, Key::F1, Control::Use}}) {       // the overlay's
        EXPECT_EQ(ControlBindings::Rebind(control, key), holder) << KeyName(key);
        EXPECT_EQ(ControlBindings::ControlOf(key), key == Key::F1 ? std::nullopt : std::optional(holder));
    }
    EXPECT_EQ(ControlBindings::KeyFor(Control::Jump), Key::Space);
    EXPECT_EQ(ControlBindings::Rebind(Control::Jump, Key::Space), std::nullopt);  // its own key again
}

TEST_F(ControlBindingsTest, AFileThatCannotBeTrustedGivesTheDefaults) {
    for (const char* broken : {"not json", R"({"MoveForward": "Nope"})", R"({"MoveForward": "S"})",
                               R"({"Jump": "Up"})", R"({"Use": "F1"})"}) {
        ASSERT_TRUE(WritePrivateFile(file, broken));
        LogCapture capture;
        ControlBindings::Load(file);
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << broken;
        EXPECT_EQ(ControlBindings::KeyFor(Control::MoveForward), Key::W) << broken;
        EXPECT_EQ(ControlBindings::KeyFor(Control::Jump), Key::Space) << broken;
    }
    // A file that names some controls only keeps the others' defaults.
    ASSERT_TRUE(WritePrivateFile(file, R"({"Jump": "J"})"));
    ControlBindings::Load(file);
    EXPECT_EQ(ControlBindings::KeyFor(Control::Jump), Key::J);
    EXPECT_EQ(ControlBindings::KeyFor(Control::Run), Key::LeftShift);
}

}  // namespace
}  // namespace engine
