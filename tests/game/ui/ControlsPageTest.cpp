// The controls page of the street's pause settings as a player uses it: tap a control's key,
// press the new one, walk with it; a key another control has is refused with a message; the
// choice outlives a restart and a game-over wipe of the store.
#include "engine/input/ControlBindings.h"
#include "engine/ui/TextLabel.h"
#include "tests/engine/data/TempDir.h"
#include "tests/game/StreetFixture.h"

namespace game {
namespace {

using engine::ControlBindings;
using engine::InputFeed;
using engine::Key;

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

    Choose(7, Key::Escape);  // Pause and back keeps its own key: nothing to refuse
    EXPECT_EQ(Text("Row7/Key/Label"), "Esc / Back");
    // The key chose; it did not also go back out of the pause.
    EXPECT_TRUE(Find("Screens/Pause")->activeInHierarchy());
}

}  // namespace
}  // namespace game
