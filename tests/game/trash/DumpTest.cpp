// The dump site on the level fixture's street: walking into the zone, tapping bags of the main
// panel to empty the bin piece by piece, and what the empty bin sets off.
#include "tests/game/LevelFixture.h"

#include "engine/data/JsonRecord.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventoryItemView.h"
#include "game/inventory/InventorySaveData.h"
#include "game/inventory/InventoryService.h"
#include "game/inventory/ItemData.h"
#include "game/inventory/SaveManager.h"
#include "game/progression/PlayerLevelSlider.h"
#include "game/trash/DumpZone.h"
#include "game/trash/MachineCash.h"
#include "game/trash/TrashBinHandler.h"
#include "game/trash/TrashPickup.h"
#include "sdk/fpc/FirstPersonController.h"

#include <ostream>

using namespace engine;

namespace game::test {
namespace {

const Vector3 kZoneCentre{0, 1, 20};
const Vector3 kDumpPoint{3, 0, 24};

// The fixture's three pieces (fill 10 each), all already in the bin; two saved bags of the main
// panel; a dump zone with lid and arrow; the player as a first-person controller; a cash machine.
class DumpTest : public LevelFixture {
protected:
    PhysicsWorld physics{engine};
    TweenSystem tweens{engine};
    ItemData plastic;
    InventoryService* inventory = nullptr;
    TrashPickup* pickup = nullptr;
    DumpZone* zone = nullptr;
    sdk::FirstPersonController* controller = nullptr;
    Transform* camera = nullptr;
    Transform* dumpPose = nullptr;
    MachineCash* machine = nullptr;
    PlayerLevelSlider* levelBar = nullptr;

    DumpTest() {
        plastic.itemName = "Plastic";
        SceneObject& bag = templates.CreateObject("Bag");
        bag.AddComponent<UIRect>();
        bag.AddComponent<InventoryItemView>();
    }

    void Build(float firstBag, float secondBag) {
        for (int entry = 0; entry < 3; ++entry) store->SetInt(keys::TrashKey(0, entry), 0);
        store->SetString(keys::InventoryData, ToJson(InventorySaveWrapper{{{"bag-1", "Plastic", firstBag, false, 0},
                                                                          {"bag-2", "Plastic", secondBag, false, 1}}}));
        BuildScene();
        BuildInventory();
        SceneObject& bin = spawner->binInHandPos->object();
        bin.transform().SetPosition({0, 1, -4});
        bin.AddComponent<TrashBinHandler>();
        Transform& dumpPoint = scene->CreateObject("TrashPoint").transform();
        dumpPoint.SetPosition(kDumpPoint);
        pickup = &scene->CreateObject("TrashPickup").AddComponent<TrashPickup>();
        pickup->binInHandPos = spawner->binInHandPos;
        pickup->trashPoint = dumpPoint;
        BuildPlayer();
        BuildDumpSite();
        levelBar = &scene->CreateObject("PlayerLevel").AddComponent<PlayerLevelSlider>();
        engine.RunFrames(2);
    }

    void BuildInventory() {
        SceneObject& hud = scene->CreateObject("HUD");
        hud.AddComponent<Canvas>();
        scene->CreateObject("SaveManager").AddComponent<SaveManager>();
        inventory = &scene->CreateObject("InventoryService").AddComponent<InventoryService>();
        for (const char* name : {"Main0", "Main1"})
            inventory->MainSlots.emplace_back(scene->CreateObject(name, &hud.transform()).transform());
        inventory->ItemsToSpawn.emplace_back(&plastic);
        inventory->ItemPrefab = *templates.Find("Bag");
    }

    // The fixture's player object becomes the controller, tagged and with a capsule.
    void BuildPlayer() {
        SceneObject& body = player->object();
        body.tag = "Player";
        CharacterController& capsule = body.AddComponent<CharacterController>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        camera = &scene->CreateObject("PlayerCamera", player).transform();
        dumpPose = &scene->CreateObject("DumpPose").transform();
        dumpPose->SetPositionAndRotation(kZoneCentre + Vector3(0, 0, 1), EulerToQuaternion({0, 90, 0}));
        controller = &body.AddComponent<sdk::FirstPersonController>();
        controller->playerCamera = *camera;
        controller->destination = *dumpPose;
        controller->gravity = 0;
        Game_Controller::Instance().firstPersonController = *controller;
    }

    void BuildDumpSite() {
        SceneObject& site = scene->CreateObject("DumpZone");
        site.transform().SetPosition(kZoneCentre);
        BoxCollider& volume = site.AddComponent<BoxCollider>();
        volume.isTrigger = true;
        volume.size = {6, 4, 6};
        zone = &site.AddComponent<DumpZone>();
        zone->binCap = scene->CreateObject("BinCap").transform();
        zone->pointArrow = scene->CreateObject("ZoneArrow");
        zone->pointArrow->SetActive(false);

        SceneObject& cashMachine = scene->CreateObject("CashMachine");
        machine = &cashMachine.AddComponent<MachineCash>();
        machine->cash = scene->CreateObject("Cash", &cashMachine.transform());
        machine->pointArrow = scene->CreateObject("CashArrow");
    }

    void EnterZone() {
        player->SetPosition(kZoneCentre);
        engine.RunFrames(40);
    }
    InventoryItemModel& Bag(int index) const { return *inventory->models()[index]; }
    void Tap(int bag) { inventory->OnItemClicked(Bag(bag)); }
    int State(int entry) const { return store->GetInt(keys::TrashKey(0, entry), 1); }
    void FinishDump() {
        for (int frame = 0; frame < 600 && pickup->IsDumping(); ++frame) engine.Frame(Engine::kHeadlessFrameTime);
        engine.RunFrames(2);
    }
};

TEST_F(DumpTest, EnteringOpensTheLidAndTakesThePlayerToTheDumpPose) {
    Build(20, 10);
    EXPECT_FALSE(zone->isPlayerInDumpZone);
    EnterZone();

    EXPECT_TRUE(zone->isPlayerInDumpZone);
    EXPECT_NEAR(zone->binCap->localEulerAngles().x, 45, 0.01f);
    EXPECT_TRUE(zone->pointArrow->activeSelf());
    EXPECT_FALSE(controller->playerCanMove);
    EXPECT_FALSE(controller->cameraCanMove);
    EXPECT_NEAR(glm::distance(player->position(), dumpPose->position()), 0, 0.01f);
    EXPECT_NEAR(camera->localEulerAngles().x, 26, 0.01f);

    // Out again: the flag drops and the lid shuts; the arrow stays.
    player->SetPosition({0, 1, -4});
    engine.RunFrames(40);
    EXPECT_FALSE(zone->isPlayerInDumpZone);
    EXPECT_NEAR(zone->binCap->localEulerAngles().x, 0, 0.01f);
    EXPECT_TRUE(zone->pointArrow->activeSelf());
}

TEST_F(DumpTest, OutsideTheZoneATapMovesTheBagInsteadOfDumping) {
    Build(20, 10);
    inventory->TrunkSlots.emplace_back(scene->CreateObject("Trunk0").transform());
    Tap(0);
    EXPECT_TRUE(Bag(0).isInTrunk);
    EXPECT_FALSE(pickup->IsDumping());
    EXPECT_EQ(spawner->binInHandPos->childCount(), 3);
}

TEST_F(DumpTest, ABagDumpsItsWorthLastPieceFirstAndTheEmptyBinPaysOut) {
    Build(20, 10);
    EnterZone();
    LogCapture capture;
    const Ref<Transform> last = spawner->binInHandPos->GetChild(2);

    Tap(0);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Started dump process"));
    EXPECT_FLOAT_EQ(Bag(0).sliderValue, 0);
    const auto saved = FromJson(store->GetString(keys::InventoryData, ""), InventorySaveWrapper{}, "test");
    ASSERT_EQ(saved.items.size(), 2u);
    EXPECT_FLOAT_EQ(saved.items[0].sliderValue, 0);
    EXPECT_TRUE(pickup->IsDumping());

    // A second tap while the first dump runs changes nothing.
    Tap(1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Wait until dumping completes."));
    EXPECT_FLOAT_EQ(Bag(1).sliderValue, 10);

    // The last piece picked flies first, shown, out of the bin.
    engine.RunFrames(30);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->parent(), nullptr);
    EXPECT_TRUE(last->object().activeSelf());
    EXPECT_EQ(spawner->binInHandPos->childCount(), 2);
    EXPECT_EQ(State(2), 0);
    FinishDump();
    EXPECT_FALSE(last);
    EXPECT_EQ(State(2), -1);
    EXPECT_EQ(State(1), -1);
    EXPECT_EQ(State(0), 0);
    EXPECT_EQ(spawner->binInHandPos->childCount(), 1);
    EXPECT_NE(objective->text, "Collect the cash");
    EXPECT_FALSE(machine->cash->activeSelf());
    EXPECT_EQ(levelBar->GetCurrentLevel(), 0);

    // The second bag takes the last piece: the bin is empty and the level moves on.
    Tap(1);
    FinishDump();
    EXPECT_EQ(State(0), -1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "[TrashBinHandler] Bin is empty. Executing code..."));
    EXPECT_EQ(objective->text, "Collect the cash");
    EXPECT_TRUE(controller->playerCanMove);
    EXPECT_TRUE(controller->cameraCanMove);
    EXPECT_FALSE(zone->isPlayerInDumpZone);
    EXPECT_TRUE(machine->cash->activeSelf());
    EXPECT_TRUE(machine->pointArrow->activeSelf());
    EXPECT_EQ(levelBar->GetCurrentLevel(), 1);
    engine.RunFrames(40);
    EXPECT_NEAR(machine->cash->transform().localPosition().z, 0.5f, 0.001f);
}

// How many pieces a bag of the given worth takes out of a bin of three pieces of fill 10.
struct DumpCase {
    float value;
    int dumped;
};
void PrintTo(const DumpCase& c, std::ostream* os) { *os << "worth " << c.value << ", " << c.dumped << " dumped"; }
class DumpWorthTest : public DumpTest, public ::testing::WithParamInterface<DumpCase> {};

TEST_P(DumpWorthTest, TheBagWorthDecidesHowManyPiecesGo) {
    const auto [value, dumped] = GetParam();
    Build(value, 0);
    EnterZone();
    Tap(0);
    FinishDump();
    EXPECT_EQ(spawner->binInHandPos->childCount(), 3 - dumped);
    for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(State(entry), entry >= 3 - dumped ? -1 : 0) << entry;
}

// 25 goes on after two pieces (25, 15, 5) and stops at -5; 0 ends at once.
INSTANTIATE_TEST_SUITE_P(Worths, DumpWorthTest, ::testing::Values(DumpCase{25, 3}, DumpCase{10, 1}, DumpCase{0, 0}));

}  // namespace
}  // namespace game::test
