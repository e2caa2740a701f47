// The street played with a game pad, fed as the window feeds a pad: the left stick walks, A
// presses the button the aim shows, Start pauses and resumes, B goes back, the shoulders open the
// trunk and take a bag, the pad's motors play the bag's pulse, and the HUD names pad buttons
// once the pad is in use. A pad run replays from its tape alone.
#include "engine/core/Random.h"
#include "engine/core/RunTape.h"
#include "engine/core/Time.h"
#include "engine/input/Rumble.h"
#include "game/audio/HapticFeedback.h"
#include "game/inventory/InventoryService.h"
#include "tests/game/StreetFixture.h"
#include "tests/support/PadPress.h"

namespace game {
namespace {

using engine::InputFeed;
using engine::PadAxis;
using engine::PadButton;

class PadPlayTest : public test::StreetFixture {
protected:
    ~PadPlayTest() override { engine::Rumble::SetMotors(nullptr); }

    engine::RunTape runTape;
    engine::RunTape::Scope runTapeInstalled{runTape};

    void Press(PadButton button) { ::test::PressPadButton(engine, button); }
    bool Shown(std::string_view path) {
        engine::SceneObject* object = Find(path);
        return object && object->activeInHierarchy();
    }
    engine::Vector3 PlayerAt() { return Find("FirstPersonController")->transform().position(); }
};

TEST_F(PadPlayTest, TheStickWalksAndAPicksUpThePieceInTheAim) {
    Play();
    InputFeed::SetPadsConnected(1);
    const engine::Vector3 start = PlayerAt();
    const engine::Vector3 forward = Find("FirstPersonController")->transform().forward();
    InputFeed::PadAxisMoved(PadAxis::LeftY, 1);
    Frames(30);
    InputFeed::PadAxisMoved(PadAxis::LeftY, 0);
    EXPECT_GT(glm::dot(PlayerAt() - start, forward), 0.5f);

    BagsToTheMainPanel();
    AimAt(Spawner().trashParent->GetChild(0));
    ASSERT_TRUE(Shown("HUD/PickupButton"));
    EXPECT_FALSE(Shown("HUD/PickupButton/PadGlyph"));  // the last touch was a finger's
    Press(PadButton::A);
    Frames(90);
    EXPECT_EQ(Spawner().TotalTrashPicked(), 1);
    EXPECT_TRUE(Shown("HUD/TrunkButton/PadGlyph"));
}

TEST_F(PadPlayTest, StartPausesAndResumesAndBGoesBack) {
    Play();
    Press(PadButton::Start);
    EXPECT_TRUE(Shown("Screens/Pause"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    Press(PadButton::Start);
    EXPECT_FALSE(Shown("Screens/Pause"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    Press(PadButton::B);
    EXPECT_TRUE(Shown("Screens/Pause"));
    Press(PadButton::B);
    EXPECT_FALSE(Shown("Screens/Pause"));
}

TEST_F(PadPlayTest, TheShouldersOpenTheTrunkAndTakeABagThatBuzzes) {
    Play();
    int pulses = 0;
    engine::Rumble::SetMotors([&](float low, float high, int milliseconds) {
        ++pulses;
        EXPECT_GT(low + high, 0);
        EXPECT_GT(milliseconds, 0);
    });
    Press(PadButton::LeftShoulder);
    ASSERT_TRUE(Shown("HUD/TrunkPanelParent"));
    EXPECT_TRUE(Shown("HUD/TrunkPanelParent/PadHint"));
    Press(PadButton::RightShoulder);
    Frames(10);
    const auto& models = engine.scenes().FindObjectOfType<InventoryService>()->models();
    EXPECT_EQ(std::count_if(models.begin(), models.end(), [](const auto& m) { return !m->isInTrunk; }), 1);
    EXPECT_EQ(pulses, 1);
    EXPECT_EQ(HapticFeedback::lastPulse(), UIFeedbackType::ImpactLight);
    Press(PadButton::LeftShoulder);
    EXPECT_FALSE(Shown("HUD/TrunkPanelParent"));
}

// The pad's taps of on-screen buttons are the game's own doing, not the tape's: played back, the
// recorded stick and buttons alone pick the same piece and leave the player where they stood.
TEST_F(PadPlayTest, APadRunReplaysFromItsTape) {
    engine::Vector3 aimedFrom;
    // Live, the pad is fed; replaying, the same frames run with nothing fed but the aim.
    const auto run = [&](bool live) {
        const auto press = [&](PadButton button) { live ? Press(button) : Frames(2); };
        const auto stick = [&](PadAxis axis, float value) { if (live) InputFeed::PadAxisMoved(axis, value); };
        engine::Random::Seed(7);
        Play();
        press(PadButton::LeftShoulder);
        press(PadButton::RightShoulder);
        press(PadButton::LeftShoulder);
        AimAt(Spawner().trashParent->GetChild(1));
        press(PadButton::A);
        aimedFrom = PlayerAt();
        stick(PadAxis::LeftX, 0.8f);
        stick(PadAxis::RightX, 0.5f);
        Frames(60);
        stick(PadAxis::LeftX, 0);
        stick(PadAxis::RightX, 0);
        Frames(30);
    };
    engine::RunTape::StartRecording();
    run(true);
    const int frames = engine::RunTape::FramesBegun();
    std::vector<engine::TapeEvent> tape = engine::RunTape::Stop();
    const engine::Vector3 recordedAt = PlayerAt();
    const float recordedTurn = Find("FirstPersonController")->transform().eulerAngles().y;
    ASSERT_EQ(Spawner().TotalTrashPicked(), 1);
    ASSERT_GT(glm::length(recordedAt - aimedFrom), 1.0f);  // the stick walked

    // The same start, then the tape: the player is put in the aim as before; the pad is the tape's.
    store->DeleteAll();
    InputFeed::Reset();
    InputFeed::SetScreenSize({1920, 1080});
    engine::RunTape::SetReplayHandler(engine::TapeChannel::Input, InputFeed::FromTape);
    engine::RunTape::StartReplay(std::move(tape), frames);
    run(false);
    EXPECT_TRUE(engine::RunTape::ReplayFinished());
    EXPECT_EQ(Spawner().TotalTrashPicked(), 1);
    EXPECT_LT(glm::length(PlayerAt() - recordedAt), 1e-3f);
    EXPECT_NEAR(Find("FirstPersonController")->transform().eulerAngles().y, recordedTurn, 1e-2f);
}

}  // namespace
}  // namespace game
