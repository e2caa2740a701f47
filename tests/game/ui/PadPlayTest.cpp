// The street played with a game pad, fed as the window feeds a pad: the left stick walks, A
// presses the button the aim shows, Start pauses and resumes, B goes back, the shoulders open the
// trunk and take a bag, the pad's motors play the bag's pulse, and the HUD names pad buttons
// once the pad is in use.
#include "engine/core/Time.h"
#include "engine/input/Rumble.h"
#include "game/inventory/InventoryService.h"
#include "game/ui/HapticFeedback.h"
#include "tests/game/StreetFixture.h"

namespace game {
namespace {

using engine::InputFeed;
using engine::PadAxis;
using engine::PadButton;

class PadPlayTest : public test::StreetFixture {
protected:
    ~PadPlayTest() override { engine::Rumble::SetMotors(nullptr); }

    // A pad button pressed in one frame and let go in the next, as a thumb does.
    void Press(PadButton button) {
        InputFeed::BeginFrame();
        InputFeed::PadButtonDown(button);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
        InputFeed::BeginFrame();
        InputFeed::PadButtonUp(button);
        engine.Frame(engine::Engine::kHeadlessFrameTime);
    }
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

}  // namespace
}  // namespace game
