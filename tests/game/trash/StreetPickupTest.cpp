// A person's first minute in the street, through the HUD's touch path: open the trunk, move a bag
// to the main panel, look at a piece of trash, tap pickup, watch it fly into the bin.
#include "tests/game/StreetFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventoryService.h"
#include "game/trash/Trash.h"
#include "game/world/InteractionSystem.h"

#include <cmath>

using namespace engine;

namespace game {
namespace {

class StreetPickupTest : public test::StreetFixture {
protected:
    std::string CounterText() { return Find("HUD/TrashCounter/CounterText")->GetComponent<TextLabel>()->text; }
};

TEST_F(StreetPickupTest, TrunkBagToMainPanelThenPickATrashIntoTheBin) {
    LogCapture capture;
    Play();
    ASSERT_TRUE(Tap("HUD/TrunkButton"));
    EXPECT_TRUE(Find("HUD/TrunkPanelParent")->activeSelf());
    ASSERT_TRUE(Tap("HUD/TrunkPanelParent/TrunkPanel/TrunkSlot0/BagView(Clone)"));
    EXPECT_NE(Find("HUD/MainPanel/MainSlot0/BagView(Clone)"), nullptr);
    ASSERT_TRUE(Tap("HUD/TrunkPanelParent/Close"));
    EXPECT_FALSE(Find("HUD/TrunkPanelParent")->activeSelf());

    Transform& piece = Spawner().trashParent->GetChild(0);
    Ref<SceneObject> pieceObject(piece.object());
    const float fill = piece.object().GetComponent<Trash>()->basketFillValue;
    AimAt(piece);
    EXPECT_TRUE(Find("HUD/PickupButton")->activeSelf());
    EXPECT_TRUE(piece.object().GetComponent<Outline>()->enabled());

    ASSERT_TRUE(Tap("HUD/PickupButton"));
    Frames(90);
    ASSERT_TRUE(pieceObject);
    EXPECT_EQ(pieceObject->transform().parent(), Spawner().binInHandPos.get());
    EXPECT_FALSE(pieceObject->activeSelf());
    EXPECT_EQ(store->GetInt("Game_0_Trash_0", 1), 0);
    EXPECT_EQ(CounterText(), "1 / 5");
    EXPECT_EQ(Find("HUD/TrashCounter/LeftText")->GetComponent<TextLabel>()->text, "4 left");
    const auto& models = engine.scenes().FindObjectOfType<InventoryService>()->models();
    ASSERT_FALSE(models.empty());
    EXPECT_FLOAT_EQ(models.front()->sliderValue, fill);
    EXPECT_FALSE(models.front()->isInTrunk);
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(StreetPickupTest, BagsAndTrashSurviveARestart) {
    Play();
    ASSERT_TRUE(Tap("HUD/TrunkButton"));
    ASSERT_TRUE(Tap("HUD/TrunkPanelParent/TrunkPanel/TrunkSlot1/BagView(Clone)"));
    ASSERT_TRUE(Tap("HUD/TrunkPanelParent/Close"));
    AimAt(Spawner().trashParent->GetChild(2));
    ASSERT_TRUE(Tap("HUD/PickupButton"));
    Frames(90);
    engine.RequestQuit();
    Frames(1);

    // The next run: the same store, a fresh scene.
    Play();
    EXPECT_EQ(Spawner().TotalTrashPicked(), 1);
    EXPECT_EQ(Spawner().ActiveTrashCount(), 4);
    EXPECT_EQ(CounterText(), "1 / 5");
    SceneObject* bag = Find("HUD/MainPanel/MainSlot0/BagView(Clone)");
    ASSERT_NE(bag, nullptr);
    const auto& models = engine.scenes().FindObjectOfType<InventoryService>()->models();
    ASSERT_EQ(models.size(), 3u);
    EXPECT_EQ(models[1]->slotIndex, 0);
    EXPECT_FALSE(models[1]->isInTrunk);
    EXPECT_GT(models[1]->sliderValue, 0);
}

TEST_F(StreetPickupTest, LooseItemsArePickedDroppedAndThrown) {
    Play();
    SceneObject& ball = *Find("LooseItems/Ball");
    Frames(60);  // let it settle on the road
    AimAt(ball.transform());
    ASSERT_TRUE(Tap("HUD/PickButton"));
    Frames(40);
    Transform& hold = Find("FirstPersonController/Joint/PlayerCamera/HoldPosition")->transform();
    EXPECT_TRUE(ball.transform().IsChildOf(hold));
    ASSERT_TRUE(Tap("HUD/ThrowButton"));
    const Vector3 thrownFrom = ball.transform().position();
    Frames(20);
    EXPECT_FALSE(ball.transform().IsChildOf(hold));
    EXPECT_GT(ball.transform().position().z - thrownFrom.z, 0.5f);  // the player faces +z
}

// The prompt fits both ways of having no room (no bag in the panel, every bag full) and goes away
// by the player's hand: its close control, or the trunk where the bags are.
TEST_F(StreetPickupTest, TheAddBagPromptShowsWithoutRoomAndClosesOrOpensTheTrunk) {
    Play();
    AimAt(Spawner().trashParent->GetChild(0));
    const auto tapPickup = [&] {
        ASSERT_TRUE(Tap("HUD/PickupButton"));
        Frames(10);
        EXPECT_TRUE(Find("HUD/AddBinPopUp")->activeSelf());
        EXPECT_TRUE(Find("HUD/PointArrow")->activeSelf());
    };
    tapPickup();
    EXPECT_EQ(Spawner().ActiveTrashCount(), 5);
    const std::string prompt = Find("HUD/AddBinPopUp/Text")->GetComponent<TextLabel>()->text;
    EXPECT_EQ(prompt.find("full"), std::string::npos) << "no bag in the panel is not a full bag: " << prompt;

    ASSERT_TRUE(Tap("HUD/AddBinPopUp/Close"));
    EXPECT_FALSE(Find("HUD/AddBinPopUp")->activeSelf());
    EXPECT_FALSE(Find("HUD/PointArrow")->activeSelf());

    tapPickup();
    ASSERT_TRUE(Tap("HUD/TrunkButton"));
    EXPECT_TRUE(Find("HUD/TrunkPanelParent")->activeSelf());
    EXPECT_FALSE(Find("HUD/AddBinPopUp")->activeSelf());
    EXPECT_FALSE(Find("HUD/PointArrow")->activeSelf());
}

// The prompt's arrow is first shown long after the HUD was laid out; it must bob over the Trunk
// button it points at, not about the middle of the screen.
TEST_F(StreetPickupTest, TheAddBagArrowBobsOverTheTrunkButton) {
    Play();
    AimAt(Spawner().trashParent->GetChild(0));
    ASSERT_TRUE(Tap("HUD/PickupButton"));
    const Vector2 trunk = Find("HUD/TrunkButton")->GetComponent<UIRect>()->ScreenCenter();
    UIRect& arrow = *Find("HUD/PointArrow")->GetComponent<UIRect>();
    for (int frame = 0; frame < 60; frame += 10) {
        Frames(10);
        const Vector2 at = arrow.ScreenCenter();
        EXPECT_NEAR(at.x, trunk.x, 1) << frame;
        EXPECT_GT(at.y, trunk.y) << frame;
        EXPECT_LT(at.y - trunk.y, 160) << frame;
    }
}

// From 8 m in a 1280x720 window every piece of every level stands out on the pavement: the piece
// itself a good few pixels each way, the glowing ring around it wider still; the counter says
// how many are left.
TEST_F(StreetPickupTest, EveryPieceOfEveryLevelReadsFromEightMetres) {
    InputFeed::SetScreenSize({1280, 720});
    Play();
    EXPECT_EQ(Find("HUD/TrashCounter/LeftText")->GetComponent<TextLabel>()->text, "5 left");
    Transform& body = Find("FirstPersonController")->transform();
    Camera& camera = *Find("FirstPersonController/Joint/PlayerCamera")->GetComponent<Camera>();
    const auto pixels = [&](Vector3 a, Vector3 b) {
        return glm::length(Vector2(camera.WorldToScreenPoint(a)) - Vector2(camera.WorldToScreenPoint(b)));
    };
    for (int level = 0; level < 5; ++level) {
        Spawner().SpawnTrashForLevel(level);
        Frames(1);
        for (Transform* piece : Spawner().trashParent->Children()) {
            const Vector3 at = piece->position();
            const std::string what = fmt::format("level {} {}", level, piece->object().name);
            body.SetPosition({at.x, 0.15f, at.z - 8});
            body.SetLocalEulerAngles({0, 0, 0});
            Frames(1);
            const Vector3 eye = camera.transform().position();
            camera.transform().SetLocalEulerAngles(
                {std::atan2(eye.y - at.y, glm::length(Vector2(at.x - eye.x, at.z - eye.z))) * kRadToDeg, 0, 0});
            const Vector3 size = piece->object().GetComponent<BoxCollider>()->size;
            const Vector3 right = camera.transform().right() * (std::min(size.x, size.z) / 2);
            EXPECT_GE(pixels(at - Vector3(0, size.y / 2, 0), at + Vector3(0, size.y / 2, 0)), 14) << what;
            EXPECT_GE(pixels(at - right, at + right), 10) << what;
            Transform* halo = piece->Find("Halo");
            ASSERT_NE(halo, nullptr) << what;
            EXPECT_TRUE(halo->object().activeInHierarchy()) << what;
            const Vector3 rim = camera.transform().right() * halo->lossyScale().x;
            EXPECT_GE(pixels(halo->position() - rim, halo->position() + rim), 24) << what;
        }
    }
}

// The trash ray sees what the player sees: a piece behind a wall is out of reach.
TEST_F(StreetPickupTest, AWallBetweenThePlayerAndAPieceHidesIt) {
    Play();
    Transform& piece = Spawner().trashParent->GetChild(0);
    AimAt(piece);
    ASSERT_TRUE(Find("HUD/PickupButton")->activeSelf());
    // A lamp post's pole planted between the eye and the piece.
    const Vector3 eye = Find("FirstPersonController/Joint/PlayerCamera")->transform().position();
    Find("Props/LampPost0/Pole")->transform().SetPosition(glm::mix(eye, piece.position(), 0.5f));
    Frames(3);
    EXPECT_FALSE(Find("HUD/PickupButton")->activeSelf());
    ASSERT_FALSE(Tap("HUD/PickupButton"));
}

// The trash ray (5 m, trash and what hides it) and the prompt's ray (3 m, everything) look along
// one line: a piece 4 m off is for the pickup button alone, a car between is seen through by the
// trash ray only, and a door between takes the prompt and hides the piece.
TEST_F(StreetPickupTest, ThePickupButtonAndThePromptEachSeeWhatTheirRayWould) {
    struct Case { const char* blocker; bool pickupShown; InteractionSystem::HoverState hover; };
    using enum InteractionSystem::HoverState;
    Play();
    Transform& piece = Spawner().trashParent->GetChild(0);
    AimAt(piece, 4);
    const Vector3 eye = Find("FirstPersonController/Joint/PlayerCamera")->transform().position();
    const auto& look = *Find("InteractionSystem")->GetComponent<InteractionSystem>();
    for (auto [blocker, pickupShown, hover] : {Case{nullptr, true, None}, {"Car", true, None}, {"Door", false, Door}}) {
        SceneObject* box = nullptr;
        if (blocker) {
            box = &engine.scenes().ActiveScene().CreateObject("Blocker");
            box->layer = LayerMask::NameToLayer(blocker);
            box->transform().SetPosition(glm::mix(eye, piece.position(), 0.5f));
            box->AddComponent<BoxCollider>().size = {0.6f, 0.6f, 0.6f};
        }
        Frames(3);
        EXPECT_EQ(Find("HUD/PickupButton")->activeSelf(), pickupShown) << (blocker ? blocker : "nothing");
        EXPECT_EQ(look.CurrentHover(), hover) << (blocker ? blocker : "nothing");
        if (box) Destroy(*box);
    }
}

// The level opens with a banner whose Start starts the day clock.
TEST_F(StreetPickupTest, TheStartBannerStartsTheDayClock) {
    Play();
    const TextLabel& clock = *Find("HUD/TimePanel/TimerText")->GetComponent<TextLabel>();
    ASSERT_TRUE(Find("HUD/StartBanner")->activeSelf());
    Frames(120);
    EXPECT_EQ(clock.text, "00:00");
    EXPECT_FALSE(store->HasKey(keys::TimerStarted));

    ASSERT_TRUE(Tap("HUD/StartBanner/Start"));
    EXPECT_FALSE(Find("HUD/StartBanner")->activeSelf());
    EXPECT_EQ(store->GetInt(keys::TimerStarted), 1);
    Frames(130);
    EXPECT_EQ(clock.text, "00:02");
    EXPECT_EQ(Find("HUD/TimePanel/DayText")->GetComponent<TextLabel>()->text, "Day: 01");
}

}  // namespace
}  // namespace game
