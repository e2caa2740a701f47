// Whole trash levels on the shipped street, played through the HUD's touch path: every piece
// picked, the bags emptied at the dump site, the cash taken, the next level started.
#include "tests/game/StreetFixture.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/core/GameManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/inventory/InventoryService.h"
#include "game/progression/CoinHandler.h"
#include "game/progression/PlayerLevelSlider.h"
#include "game/trash/TrashPickup.h"
#include "game/ui/HapticFeedback.h"
#include "game/ui/SoundManager.h"
#include "tests/support/RecordingAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace game {
namespace {

class StreetLevelTest : public test::StreetFixture {
protected:
    Transform& Body() { return Find("FirstPersonController")->transform(); }

    void PickEveryPiece() {
        while (Spawner().ActiveTrashCount() > 0) {
            const int before = Spawner().ActiveTrashCount();
            AimAt(Spawner().trashParent->GetChild(0).position());
            ASSERT_TRUE(Tap("HUD/PickupButton")) << before;
            Frames(80);
            ASSERT_LT(Spawner().ActiveTrashCount(), before);
        }
    }
    // Into the dump zone (the controller takes the player to the dump pose), then every bag tapped.
    void WalkIntoTheDumpZone() {
        Body().SetPosition(Find("DumpSite/DumpZone")->transform().position() - Vector3(0, 1, 0));
        Frames(60);
    }
    void EmptyTheBagsAtTheDumpSite() {
        WalkIntoTheDumpZone();
        for (int slot = 0; slot < 3 && Spawner().binInHandPos->childCount() > 0; ++slot) {
            Tap(fmt::format("HUD/MainPanel/MainSlot{}/BagView(Clone)", slot));
            for (int frame = 0; frame < 1200 && Game_Controller::Instance().trashPickup->IsDumping(); ++frame) Frames(1);
            Frames(10);
        }
    }
    // The cash machine's notes, once they have slid out of the slot.
    void TakeTheCash() {
        SceneObject& cash = *Find("DumpSite/CashMachine/CashBundle");
        ASSERT_TRUE(cash.activeSelf());
        Frames(40);
        AimAt(cash.transform().position());
        ASSERT_TRUE(Tap("HUD/PickButton"));
    }
};

TEST_F(StreetLevelTest, PickDumpCashAndTheNextLevelStarts) {
    LogCapture capture;
    Play();
    const char* hudPanels[] = {"HUD/CoinPanel", "HUD/PlayerLevelPanel", "HUD/TimePanel", "HUD/ObjectivePanel",
                               "HUD/TrashCounter", "HUD/MainPanel", "HUD/TrunkButton"};
    std::vector<Vector2> resting;
    for (const char* panel : hudPanels) resting.push_back(Find(panel)->GetComponent<UIRect>()->anchoredPosition);
    BagsToTheMainPanel();
    PickEveryPiece();
    GameManager& manager = *engine.scenes().FindObjectOfType<GameManager>();
    EXPECT_EQ(manager.currentObjectiveIndex, 1);

    EmptyTheBagsAtTheDumpSite();
    Frames(240);  // the HUD slides back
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

    TakeTheCash();
    // The notes pay 1000; the level-complete screen that comes up with them adds its 2000.
    EXPECT_EQ(store->GetInt(keys::CurrentCoins), 3000);
    EXPECT_TRUE(Find("Screens/LevelComplete")->activeSelf());
    Frames(240);  // 2 s, then the fade and the reload
    EXPECT_EQ(store->GetInt(keys::SelectedLevel), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Selected Level1"));
}

// Three levels, each ended by the real reload the level advance triggers. After every reload the
// player level has moved one step, its label says so, the new scene's registry reaches every
// manager (the process-wide ones included), and the level after a reload still sounds and buzzes.
TEST_F(StreetLevelTest, ThreeLevelsThroughRealReloadsKeepTheManagersAndThePlayerLevel) {
    std::vector<std::string> played;
    ::test::RecordingAudioDevice sound(played);
    AudioDevice::Scope soundInstalled(sound);
    auto cues = [&](const char* clip) { return std::count(played.begin(), played.end(), clip); };
    Play();
    BagsToTheMainPanel();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(fmt::format("level {}", level));
        played.clear();
        const int pulses = HapticFeedback::pulseCount();
        PickEveryPiece();
        EmptyTheBagsAtTheDumpSite();
        TakeTheCash();
        EXPECT_GT(cues("ButtonClick"), 0);
        EXPECT_GT(cues("Drop"), 0);
        EXPECT_EQ(cues("Cash"), 2) << "the notes and the level-complete screen each pay";
        EXPECT_GT(HapticFeedback::pulseCount(), pulses);
        const Ref<GameManager> before = Game_Controller::Instance().gameManager;
        Frames(240 + 40);  // 2 s, the fade, the reload, the new scene fading in
        ASSERT_FALSE(before);

        EXPECT_EQ(store->GetInt(keys::SelectedLevel), level);
        EXPECT_EQ(store->GetInt(keys::PlayerLevel), level);
        EXPECT_FLOAT_EQ(store->GetFloat(keys::PlayerSliderValue), 10.f * level);
        Game_Controller& registry = Game_Controller::Instance();
        EXPECT_EQ(&registry.object().scene(), &engine.scenes().ActiveScene());
        ASSERT_TRUE(registry.playerLevelSlider);
        ASSERT_TRUE(registry.playerLevelSlider->levelText);
        EXPECT_EQ(registry.playerLevelSlider->levelText->text, fmt::format("Player Level {}", level));
        EXPECT_FLOAT_EQ(registry.playerLevelSlider->levelSlider->value(), 10.f * level);
        EXPECT_TRUE(registry.coinHandler);
        EXPECT_TRUE(registry.soundManager);
        EXPECT_TRUE(registry.gameManager);
        EXPECT_TRUE(registry.trashSpawner);
        EXPECT_TRUE(registry.trashPickup);
        EXPECT_TRUE(registry.inventoryService);
        EXPECT_TRUE(registry.mainMenuUI);
        EXPECT_TRUE(registry.dumpZone);
        EXPECT_TRUE(registry.trashBinHandler);
        EXPECT_TRUE(registry.machineCash);
        EXPECT_TRUE(registry.imageFader);
        EXPECT_TRUE(registry.dayTimerManager);
        EXPECT_TRUE(registry.firstPersonController);
        EXPECT_EQ(engine.scenes().FindObjectsOfType<CoinHandler>().size(), 1u);
        EXPECT_EQ(engine.scenes().FindObjectsOfType<SoundManager>().size(), 1u);
        EXPECT_EQ(registry.coinHandler->GetCurrentCoins(), 3000 * level);
    }
}

// A new player's first level, hint by hint: each shows when its moment comes and goes once
// followed, a followed hint stays gone across a restart, and the next level shows none.
TEST_F(StreetLevelTest, TheFirstLevelGuidesANewPlayerHintByHintOnce) {
    const auto hints = [&] {
        std::string shown;
        for (const char* hint : {"HUD/TrunkHint", "HUD/TrashHint", "HUD/DumpHint", "HUD/EmptyHint", "HUD/CashHint"})
            shown += Find(hint)->activeInHierarchy() ? '1' : '0';
        return shown;
    };
    const auto marked = [&](const char* marker) { return Find(marker)->activeInHierarchy(); };
    Play();
    EXPECT_EQ(hints(), "10000") << "trunk, trash, dump site, bags to tap, cash";

    ASSERT_TRUE(Tap("HUD/TrunkButton"));
    EXPECT_EQ(hints(), "10000") << "the trunk is open, no bag taken yet";
    ASSERT_TRUE(Tap("HUD/TrunkPanelParent/TrunkPanel/TrunkSlot0/BagView(Clone)"));
    ASSERT_TRUE(Tap("HUD/TrunkPanelParent/Close"));
    EXPECT_EQ(hints(), "01000");
    ASSERT_TRUE(marked("GuideMarkers/TrashMarker"));
    // The marker stands on the piece nearest to the player.
    const Vector3 player = Body().position();
    Transform* nearest = nullptr;
    for (Transform* piece : Spawner().trashParent->Children())
        if (!nearest || glm::length(Vector2(piece->position().x - player.x, piece->position().z - player.z)) <
                            glm::length(Vector2(nearest->position().x - player.x, nearest->position().z - player.z)))
            nearest = piece;
    ASSERT_NE(nearest, nullptr);
    const Vector3 markerAt = Find("GuideMarkers/TrashMarker")->transform().position();
    EXPECT_NEAR(markerAt.x, nearest->position().x, 0.01f);
    EXPECT_NEAR(markerAt.z, nearest->position().z, 0.01f);

    AimAt(nearest->position());
    ASSERT_TRUE(Tap("HUD/PickupButton"));
    Frames(80);
    EXPECT_EQ(hints(), "00000");
    EXPECT_FALSE(marked("GuideMarkers/TrashMarker"));

    // The next run on the same store: what was followed does not come back.
    engine.RequestQuit();
    Frames(1);
    Play();
    EXPECT_EQ(hints(), "00000");
    EXPECT_FALSE(marked("GuideMarkers/TrashMarker"));

    BagsToTheMainPanel();
    PickEveryPiece();
    EXPECT_EQ(hints(), "00100");
    EXPECT_TRUE(marked("GuideMarkers/DumpBeacon"));
    WalkIntoTheDumpZone();
    EXPECT_EQ(hints(), "00010") << "at the skip the way there is no help";
    // The arrow points at the first bag, the one a new player took from the trunk.
    const Vector2 arrow = Find("HUD/DumpArrow")->GetComponent<UIRect>()->ScreenCenter();
    const Vector2 bag = Find("HUD/MainPanel/MainSlot0")->GetComponent<UIRect>()->ScreenCenter();
    EXPECT_NEAR(arrow.x, bag.x, 1);
    EXPECT_GT(arrow.y, bag.y);
    EXPECT_LT(arrow.y - bag.y, 200);
    EmptyTheBagsAtTheDumpSite();
    Frames(240);
    EXPECT_EQ(hints(), "00001");
    EXPECT_FALSE(marked("GuideMarkers/DumpBeacon"));
    TakeTheCash();
    Frames(240 + 40);
    ASSERT_EQ(store->GetInt(keys::SelectedLevel), 1);
    EXPECT_EQ(hints(), "00000");
    EXPECT_EQ(store->GetInt(keys::GuideStep), 4);
}

// A store that has played past the first level never shows the hints, not even when a game over
// brings the player back to it; a count the game cannot have written counts as all followed.
TEST_F(StreetLevelTest, APlayerPastTheFirstLevelOrWithABadCountGetsNoHints) {
    struct Case { int level; int followed; bool warns; };
    for (auto [level, followed, warns] : {Case{2, -1, false}, {0, 9, true}, {0, -3, true}}) {
        SCOPED_TRACE(fmt::format("level {}, count {}", level, followed));
        store->DeleteAll();
        store->SetInt(keys::GameStart, 1);
        store->SetInt(keys::TotalLevels, 4);
        store->SetInt(keys::SelectedLevel, level);
        if (followed != -1) store->SetInt(keys::GuideStep, followed);
        LogCapture capture;
        Play();
        for (const char* hint : {"HUD/TrunkHint", "HUD/TrashHint", "HUD/DumpHint", "HUD/EmptyHint", "HUD/CashHint"})
            EXPECT_FALSE(Find(hint)->activeInHierarchy()) << hint;
        EXPECT_EQ(store->GetInt(keys::GuideStep), 4);
        EXPECT_EQ(capture.ContainsFragment(LogLevel::Warning, "GuideStep"), warns);
    }
}

}  // namespace
}  // namespace game
