// The controls page of the street's pause settings as a player uses it: tap a control's key or
// pad button, press the new one, walk or jump with it; a key or button another control has, or
// one the game keeps for itself, is refused with a message; the choice outlives a restart and a
// game-over wipe of the store.
#include "engine/input/ControlBindings.h"
#include "engine/ui/PadNavigation.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/data/TempDir.h"
#include "tests/game/StreetFixture.h"
#include "tests/support/PadPress.h"

namespace game {
namespace {

using engine::ControlBindings;
using engine::InputFeed;
using engine::Key;
using engine::PadButton;

constexpr const char* kPage = "Screens/PauseSettings/Controls/Box";

class ControlsPageTest : public test::StreetFixture {
protected:
    ControlsPageTest() { ControlBindings::Load(dir / "controls.json"); }
    ~ControlsPageTest() override { ControlBindings::UseDefaults(); }

    void OpenControls() {
        ASSERT_TRUE(Tap("Screens/PauseButton"));
        ASSERT_TRUE(Tap("Screens/Pause/Box/Settings"));
        ASSERT_TRUE(Tap("Screens/PauseSettings/Box/ControlsButton"));
    }
    // Taps the key of row `row` and presses `key`.
    void Choose(int row, Key key) {
        ASSERT_TRUE(Tap(fmt::format("{}/Row{}/Key", kPage, row)));
        InputFeed::BeginFrame();
        InputFeed::KeyDown(key);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        InputFeed::BeginFrame();
        InputFeed::KeyUp(key);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
    }
    void PressPad(PadButton button) { ::test::PressPadButton(engine, button); }
    std::string Marked() {
        engine::Selectable* marked = engine::PadNavigation::Focused();
        return marked ? marked->transform().parent()->object().name + "/" + marked->object().name : "";
    }
    std::string Text(std::string_view path) {
        return Find(fmt::format("{}/{}", kPage, path))->GetComponent<engine::TextLabel>()->text;
    }
    // How far the player walks forward holding `key` for half a second, and coming to a stop.
    float WalkedWith(Key key) {
        engine::Transform& body = Find("FirstPersonController")->transform();
        const engine::Vector3 start = body.position();
        InputFeed::KeyDown(key);
        Frames(30);
        InputFeed::KeyUp(key);
        Frames(30);
        return glm::dot(body.position() - start, body.forward());
    }

    engine::test::TempDir dir;
};

TEST_F(ControlsPageTest, AChosenKeyWalksAndOutlivesARestartAndAGameOverWipe) {
    Play();
    OpenControls();
    EXPECT_EQ(Text("Row0/Key/Label"), "W / Up");
    Choose(0, Key::K);
    EXPECT_EQ(Text("Row0/Key/Label"), "K / Up");
    EXPECT_EQ(Text("Message"), "Walk forward: K");

    ASSERT_TRUE(Tap(fmt::format("{}/Invert", kPage)));
    EXPECT_EQ(Text("Invert/Label"), "Invert look: On");

    // The next run, after a game over wiped the store.
    engine.RequestQuit();
    Frames(1);
    store->DeleteAll();
    ControlBindings::UseDefaults();
    ControlBindings::Load(dir / "controls.json");
    Play();
    EXPECT_GT(WalkedWith(Key::K), 0.5f);
    EXPECT_NEAR(WalkedWith(Key::W), 0, 0.05f);
    EXPECT_GT(WalkedWith(Key::Up), 0.5f);  // the arrows always walk
    EXPECT_TRUE(ControlBindings::invertLook());

    OpenControls();
    EXPECT_EQ(Text("Row0/Key/Label"), "K / Up");
    ASSERT_TRUE(Tap(fmt::format("{}/Reset", kPage)));
    EXPECT_EQ(Text("Row0/Key/Label"), "W / Up");
    EXPECT_EQ(Text("Invert/Label"), "Invert look: Off");
}

TEST_F(ControlsPageTest, AKeyAnotherControlHasIsRefusedWithAMessage) {
    Play();
    OpenControls();
    Choose(5, Key::W);  // Jump
    EXPECT_EQ(Text("Message"), "W is already the key for Walk forward");
    EXPECT_EQ(Text("Row5/Key/Label"), "Space");
    EXPECT_EQ(Text("Row0/Key/Label"), "W / Up");

    // Esc always goes back; F1, F11 and Alt+Enter are the game's own.
    struct Case {
        Key key;
        const char* message;
    };
    for (auto [key, message] : {Case{Key::Escape, "Esc is already the key for Pause and back"},
                                {Key::F11, "F11 is kept for the game"},
                                {Key::Enter, "Enter is kept for the game"},
                                {Key::LeftAlt, "Left Alt is kept for the game"},
                                {Key::F1, "F1 is kept for the game"}}) {
        Choose(5, key);
        EXPECT_EQ(Text("Message"), message);
        EXPECT_EQ(Text("Row5/Key/Label"), "Space");
    }
    Choose(7, Key::P);
    EXPECT_EQ(Text("Row7/Key/Label"), "P / Esc");  // Esc still goes back
    Choose(7, Key::Escape);  // Pause and back keeps its own key: nothing to refuse
    EXPECT_EQ(Text("Row7/Key/Label"), "Esc / Back");
    EXPECT_EQ(Text("Message"), "Pause and back: Esc");
    // The key chose; it did not also go back out of the pause.
    EXPECT_TRUE(Find("Screens/Pause")->activeInHierarchy());
}

TEST_F(ControlsPageTest, APadAloneChoosesAPadButtonAndTheChoiceOutlivesARestart) {
    Play();
    OpenControls();
    PressPad(PadButton::DPadUp);  // the pad is in use: the mark shows on Back
    ASSERT_EQ(Marked(), "Box/Back");
    PressPad(PadButton::DPadUp);
    PressPad(PadButton::DPadUp);  // past Open the shop, whose pad button is its Tap To Shop's
    ASSERT_EQ(Marked(), "Row5/Pad");
    PressPad(PadButton::A);  // chooses the row; A itself is not the new button
    EXPECT_EQ(Text("Message"), "Press a pad button for Jump");
    EXPECT_EQ(Text("Row5/Pad/Label"), "...");
    PressPad(PadButton::RightStick);
    EXPECT_EQ(Text("Message"), "Jump: Right stick");
    EXPECT_EQ(Text("Row5/Pad/Label"), "Right stick");

    // Refused like keys: another control's button, and the buttons the HUD answers to.
    struct Case {
        PadButton button;
        const char* message;
    };
    for (auto [button, message] : {Case{PadButton::B, "B is already the key for Pause and back"},
                                   {PadButton::A, "A is kept for the game"},
                                   {PadButton::Start, "Start is kept for the game"},
                                   {PadButton::LeftShoulder, "LB is kept for the game"}}) {
        PressPad(PadButton::DPadUp);  // Run's pad button
        ASSERT_EQ(Marked(), "Row4/Pad");
        PressPad(PadButton::A);
        PressPad(button);
        EXPECT_EQ(Text("Message"), message);
        EXPECT_EQ(Text("Row4/Pad/Label"), "Left stick");
        PressPad(PadButton::DPadDown);
    }
    // A key while a pad button is asked for leaves it as it was.
    ASSERT_TRUE(Tap(fmt::format("{}/Row4/Pad", kPage)));
    InputFeed::BeginFrame();
    InputFeed::KeyDown(Key::K);
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    InputFeed::KeyUp(Key::K);
    EXPECT_EQ(Text("Message"), "Run is as it was");
    EXPECT_EQ(Text("Row4/Pad/Label"), "Left stick");

    // The next run, after a game over: the right stick jumps, Y no more.
    engine.RequestQuit();
    Frames(1);
    store->DeleteAll();
    ControlBindings::UseDefaults();
    ControlBindings::Load(dir / "controls.json");
    EXPECT_EQ(ControlBindings::PadButtonFor(engine::Control::Jump), PadButton::RightStick);
    Play();
    const auto jumpedWith = [&](PadButton button) {
        engine::Transform& body = Find("FirstPersonController")->transform();
        const float ground = body.position().y;
        InputFeed::BeginFrame();
        InputFeed::PadButtonDown(button);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        Frames(9);
        InputFeed::PadButtonUp(button);
        const float height = body.position().y - ground;
        Frames(60);
        return height;
    };
    EXPECT_NEAR(jumpedWith(PadButton::Y), 0, 0.01f);
    EXPECT_GT(jumpedWith(PadButton::RightStick), 0.1f);

    OpenControls();
    EXPECT_EQ(Text("Row5/Pad/Label"), "Right stick");
    ASSERT_TRUE(Tap(fmt::format("{}/Reset", kPage)));
    EXPECT_EQ(Text("Row5/Pad/Label"), "Y");
    EXPECT_EQ(ControlBindings::PadButtonFor(engine::Control::Jump), PadButton::Y);
}

}  // namespace
}  // namespace game
