// A whole trash level on the shipped street, played through the HUD's touch path: every piece
// picked, the bags emptied at the dump site, the cash taken, the next level started.
#include "tests/game/StreetFixture.h"

#include "engine/ui/UIRect.h"
#include "game/core/GameManager.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventoryService.h"

#include <cmath>
#include <vector>

using namespace engine;

namespace game {
namespace {

class StreetLevelTest : public test::StreetFixture {
protected:
    Transform& Body() { return Find("FirstPersonController")->transform(); }

    // Stands a step south of the point and looks straight at it.
    void AimAt(const Vector3& target) {
        Transform& camera = *Body().Find("Joint/PlayerCamera");
        Body().SetPosition({target.x, 0.15f, target.z - 1.6f});
        Body().SetLocalEulerAngles({0, 0, 0});
        Frames(1);
        const Vector3 eye = camera.position();
        const float pitch = std::atan2(eye.y - target.y, glm::length(Vector2(target.x - eye.x, target.z - eye.z)));
        camera.SetLocalEulerAngles({pitch * kRadToDeg, 0, 0});
        Frames(3);
    }
    void MoveAllBagsToTheMainPanel() {
        ASSERT_TRUE(Tap("HUD/TrunkButton"));
        for (int slot = 0; slot < 3; ++slot)
            Tap(fmt::format("HUD/TrunkPanelParent/TrunkPanel/TrunkSlot{}/BagView(Clone)", slot));
        ASSERT_TRUE(Tap("HUD/TrunkPanelParent/Close"));
    }
};

TEST_F(StreetLevelTest, PickDumpCashAndTheNextLevelStarts) {
    LogCapture capture;
    Play();
    const char* hudPanels[] = {"HUD/CoinPanel", "HUD/PlayerLevelPanel", "HUD/TimePanel", "HUD/ObjectivePanel",
                               "HUD/TrashCounter", "HUD/MainPanel", "HUD/TrunkButton"};
    std::vector<Vector2> resting;
    for (const char* panel : hudPanels) resting.push_back(Find(panel)->GetComponent<UIRect>()->anchoredPosition);
    MoveAllBagsToTheMainPanel();
    while (Spawner().ActiveTrashCount() > 0) {
        const int before = Spawner().ActiveTrashCount();
        AimAt(Spawner().trashParent->GetChild(0).position());
        ASSERT_TRUE(Tap("HUD/PickupButton")) << before;
        Frames(80);
        ASSERT_LT(Spawner().ActiveTrashCount(), before);
    }
    GameManager& manager = *engine.scenes().FindObjectOfType<GameManager>();
    EXPECT_EQ(manager.currentObjectiveIndex, 1);

    // Into the dump zone: the controller takes the player to the dump pose.
    Body().SetPosition(Find("DumpSite/DumpZone")->transform().position() - Vector3(0, 1, 0));
    Frames(60);
    for (int slot = 0; slot < 3 && Spawner().binInHandPos->childCount() > 0; ++slot) {
        Tap(fmt::format("HUD/MainPanel/MainSlot{}/BagView(Clone)", slot));
        Frames(240);
    }
    EXPECT_EQ(Spawner().binInHandPos->childCount(), 0);
    EXPECT_EQ(manager.currentObjectiveIndex, 2);
    // The HUD came back from the dump zone and the cash objective's focus is over: every panel
    // rests where it began.
    for (std::size_t i = 0; i < std::size(hudPanels); ++i) {
        const Vector2 at = Find(hudPanels[i])->GetComponent<UIRect>()->anchoredPosition;
        EXPECT_NEAR(at.x, resting[i].x, 0.5f) << hudPanels[i];
        EXPECT_NEAR(at.y, resting[i].y, 0.5f) << hudPanels[i];
    }
    for (int entry = 0; entry < 5; ++entry) EXPECT_EQ(store->GetInt(keys::TrashKey(0, entry), 1), -1) << entry;

    // The cash machine's notes: take them.
    SceneObject& cash = *Find("DumpSite/CashMachine/CashBundle");
    ASSERT_TRUE(cash.activeSelf());
    Frames(40);  // it slides out of the slot
    AimAt(cash.transform().position());
    ASSERT_TRUE(Tap("HUD/PickButton"));
    // The notes pay 1000; the level-complete screen that comes up with them adds its 2000.
    EXPECT_EQ(store->GetInt(keys::CurrentCoins), 3000);
    EXPECT_TRUE(Find("Screens/LevelComplete")->activeSelf());
    Frames(240);  // 2 s, then the fade and the reload
    EXPECT_EQ(store->GetInt(keys::SelectedLevel), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Selected Level1"));
}

}  // namespace
}  // namespace game
