// Picking up trash on the level fixture's street: the view ray, the pickup button tapped through
// the UI, the flight into the bin and what a pickup saves and counts.
#include "tests/game/LevelFixture.h"

#include "engine/data/JsonRecord.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIInputSystem.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UIRect.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventorySaveData.h"
#include "game/inventory/InventoryService.h"
#include "game/inventory/ItemData.h"
#include "game/inventory/SaveManager.h"
#include "game/trash/TrashPickup.h"

using namespace engine;

namespace game::test {
namespace {

constexpr int kTrashLayer = 8;

// The street of LevelFixture (three pieces at x = 0, 1, 2 and z = 2) seen from a camera at the
// origin, a HUD with the pickup button, and a bag inventory of one main-panel bag.
class TrashPickupTest : public LevelFixture {
protected:
    PhysicsWorld physics{engine};
    TweenSystem tweens{engine};
    UIInputSystem ui;
    ItemData plastic;
    TrashPickup* pickup = nullptr;
    Camera* camera = nullptr;
    InventoryService* inventory = nullptr;

    TrashPickupTest() {
        InputFeed::SetScreenSize({1920, 1080});
        engine.AddSystem(FramePhase::Input, ui);
        SceneObject& bottle = *templates.Find("Bottle");
        bottle.layer = kTrashLayer;
        bottle.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
        bottle.AddComponent<Outline>().SetEnabled(false);
        plastic.itemName = "Plastic";
    }

    // The saved bag in the main panel starts at `fill`.
    void Build(float fill = 0) {
        store->SetString(keys::InventoryData,
                         ToJson(InventorySaveWrapper{{{"bag-1", "Plastic", fill, false, 0}}}));
        BuildScene();
        camera = &scene->CreateObject("PlayerCamera").AddComponent<Camera>();
        SceneObject& hud = scene->CreateObject("HUD");
        hud.AddComponent<Canvas>();
        scene->CreateObject("SaveManager").AddComponent<SaveManager>();
        inventory = &scene->CreateObject("InventoryService").AddComponent<InventoryService>();
        inventory->MainSlots.emplace_back(Rect(hud, "MainSlot", {0, -400}).transform());
        inventory->ItemsToSpawn.emplace_back(&plastic);
        pickup = &scene->CreateObject("TrashPickup").AddComponent<TrashPickup>();
        pickup->playerCamera = *camera;
        pickup->raycastBlockingLayers = LayerMask((1u << kTrashLayer) | 1u);
        pickup->pickupButton = Rect(hud, "PickupButton", {300, 0}).AddComponent<Button>();
        pickup->addBinPopUp = *Rect(hud, "AddBinPopUp", {0, 300}).GetComponent<UIRect>();
        pickup->pointArrow = *Rect(hud, "PointArrow", {-300, 300}).GetComponent<UIRect>();
        pickup->binInHandPos = spawner->binInHandPos;
        TextLabel& counter = scene->CreateObject("Counter", &hud.transform()).AddComponent<TextLabel>();
        counter.raycastTarget = false;
        pickup->trashCounterText = counter;
        spawner->binInHandPos->SetPosition({0.4f, -0.5f, 0.5f});
        // The first frame spawns the trash; physics sees it where it lies from the next step.
        engine.RunFrames(3);
    }

    SceneObject& Rect(SceneObject& canvas, const std::string& name, Vector2 position) {
        SceneObject& object = scene->CreateObject(name, &canvas.transform());
        UIRect& rect = object.AddComponent<UIRect>();
        rect.anchoredPosition = position;
        rect.sizeDelta = {120, 120};
        object.AddComponent<Image>();
        return object;
    }

    void LookAt(const Transform& target) {
        camera->transform().SetRotation(LookRotation(target.position() - camera->transform().position()));
        engine.Frame(Engine::kHeadlessFrameTime);
    }
    void TapPickup() {
        Vector2 at;
        ASSERT_TRUE(TapPoint(*pickup->pickupButton, at));
        for (bool down : {true, false}) {
            InputFeed::BeginFrame();
            if (down) InputFeed::TouchDown(0, at);
            else InputFeed::TouchUp(0, at);
            engine.Frame(Engine::kHeadlessFrameTime);
        }
    }
    void FinishFlights() { engine.RunFrames(75); }

    Transform& Lying(int index) const { return spawner->trashParent->GetChild(index); }
    bool ButtonShown() const { return pickup->pickupButton->object().activeSelf(); }
    static bool Outlined(const Transform& piece) { return piece.object().GetComponent<Outline>()->enabled(); }
    const std::string& Counter() const { return pickup->trashCounterText->text; }
};

TEST_F(TrashPickupTest, ButtonAndOutlineFollowTheView) {
    Build();
    Transform& first = Lying(0);
    EXPECT_TRUE(ButtonShown());
    EXPECT_TRUE(Outlined(first));
    EXPECT_EQ(pickup->CurrentTrash().get(), first.object().GetComponent<Trash>());
    EXPECT_EQ(Counter(), "0 / 3");

    Transform& second = Lying(1);
    LookAt(second);
    EXPECT_TRUE(Outlined(second));
    EXPECT_FALSE(Outlined(first));

    camera->transform().SetLocalEulerAngles({0, 180, 0});
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(Outlined(second));
    EXPECT_FALSE(pickup->CurrentTrash());
}

TEST_F(TrashPickupTest, TappedPieceArcsIntoTheBinAndIsSavedThere) {
    Build();
    Transform& piece = Lying(0);
    const Vector3 start = piece.position();
    const Vector3 bin = spawner->binInHandPos->position();
    TapPickup();
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(Outlined(piece));
    EXPECT_FLOAT_EQ(inventory->models().front()->sliderValue, 10);
    // The bag's fill and the piece's place in the bin are saved together at the tap, so a quit
    // during the flight restarts with the piece in the bin the bag counts.
    EXPECT_EQ(store->GetInt("Game_0_Trash_0", 1), 0);
    EXPECT_NE(store->GetString(keys::InventoryData).find("\"sliderValue\": 10"), std::string::npos);

    engine.RunFrames(28);  // about half way: above the straight line, on the way to the bin
    EXPECT_GT(piece.position().y, (start.y + bin.y) / 2 + 0.5f);
    EXPECT_EQ(Counter(), "0 / 3");
    FinishFlights();

    EXPECT_EQ(&piece.parent()->object(), &spawner->binInHandPos->object());
    EXPECT_FALSE(piece.object().activeSelf());
    EXPECT_NEAR(glm::distance(piece.position(), bin), 0, 1e-3f);
    EXPECT_EQ(piece.object().GetComponent<Trash>()->itemId, "bag-1");
    EXPECT_EQ(store->GetInt("Game_0_Trash_0", 1), 0);
    EXPECT_EQ(spawner->TotalTrashPicked(), 1);
    EXPECT_EQ(Counter(), "1 / 3");
}

TEST_F(TrashPickupTest, LastFlightMovesTheLevelToDumping) {
    Build();
    for (int left = 3; left > 0; --left) {
        LookAt(Lying(0));
        TapPickup();
        FinishFlights();
    }
    EXPECT_EQ(Counter(), "3 / 3");
    EXPECT_EQ(manager->currentObjectiveIndex, 1);
    EXPECT_FLOAT_EQ(inventory->models().front()->sliderValue, 30);
}

TEST_F(TrashPickupTest, FullBagsShowTheAddBagPromptAndLeaveThePiece) {
    Build(100);
    Transform& piece = Lying(0);
    TapPickup();
    FinishFlights();
    EXPECT_TRUE(pickup->addBinPopUp->object().activeSelf());
    EXPECT_TRUE(pickup->pointArrow->object().activeSelf());
    EXPECT_EQ(&piece.parent()->object(), &spawner->trashParent->object());
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(pickup->TrashCount(), 0);
    EXPECT_FALSE(store->HasKey("Game_0_Trash_0"));
}

TEST_F(TrashPickupTest, EveryNthPickupCountsTowardsAnInterstitial) {
    Build();
    pickup->SetPickupsPerInterstitial(2);
    LogCapture capture;
    TapPickup();
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "counter achieved ======="));
    TapPickup();  // a second tap on the same piece starts nothing
    EXPECT_EQ(pickup->TrashCount(), 1);
    FinishFlights();
    LookAt(Lying(0));
    TapPickup();
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "counter achieved ======="));
    EXPECT_EQ(pickup->TrashCount(), 0);
}

}  // namespace
}  // namespace game::test
