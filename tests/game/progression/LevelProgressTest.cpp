// The level list's locks and unlocking, and the player-level bar.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/progression/LevelManager.h"
#include "game/progression/PlayerLevelSlider.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

namespace game {
namespace {

// Tests run the level list and the player-level bar in one small menu scene, with the preference
// store as the way in and out. Values a test wants restored must be stored before Build, whose
// first frame lets both components load them; calls on the components then change the scene and
// the store together. Build may run several times in a test, and each run points `levels` and
// `bar` at the new components, so checks made afterwards concern the latest scene.
class LevelProgressTest : public ::test::EngineFixture {
protected:
    static constexpr int kEntries = 5;

    LevelManager* levels = nullptr;
    PlayerLevelSlider* bar = nullptr;


    void Build() {
        Scene& scene = engine.scenes().CreateEmptyScene("MainMenu");
        scene.BeginConstruction();
        levels = &scene.CreateObject("Levels").AddComponent<LevelManager>();
        for (int i = 0; i < kEntries; ++i) {
            SceneObject& entry = scene.CreateObject("Level" + std::to_string(i));
            LevelManager::Levels_Data data;
            data.level_Name = entry.name;
            data.level_Image = entry;
            data.click_Image = scene.CreateObject("Click", &entry.transform()).AddComponent<Image>();
            data.lock_Image = scene.CreateObject("Lock", &entry.transform());
            // The entry is complete before it is copied into the list, and the list is complete
            // before construction ends and the first frame runs.
            levels->ref_Total_Levels.push_back(data);
        }
        levels->continueButton = scene.CreateObject("Continue").AddComponent<Button>();
        bar = &scene.CreateObject("PlayerLevel").AddComponent<PlayerLevelSlider>();
        bar->levelSlider = scene.CreateObject("Bar").AddComponent<Slider>();
        bar->levelText = scene.CreateObject("BarText").AddComponent<TextLabel>();
        scene.EndConstruction();
        engine.Frame(Engine::kHeadlessFrameTime);
    }
    bool Locked(int entry) const { return levels->ref_Total_Levels[entry].lock_Image->activeSelf(); }
    bool Highlighted(int entry) const { return levels->ref_Total_Levels[entry].click_Image->object().activeSelf(); }
    bool ContinueShown() const { return levels->continueButton->object().activeSelf(); }
};

TEST_F(LevelProgressTest, OnlyOpenEntriesOfferContinue) {
    Build();
    // The stored total is the index of the last entry, 4 for five entries, and not their count.
    // The -1 default tells a missing key from a stored value.
    EXPECT_EQ(store->GetInt(keys::LevelListTotalLevels, -1), kEntries - 1);
    EXPECT_TRUE(Highlighted(0));
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    EXPECT_TRUE(ContinueShown());

    levels->SelectLevel(1);
    // A locked entry can still be selected: the highlight moves to it and the choice is stored,
    // and only the continue button is withheld.
    EXPECT_EQ(store->GetInt(keys::LevelListSelectedLevel), 1);
    EXPECT_FALSE(Highlighted(0));
    EXPECT_TRUE(Highlighted(1));
    EXPECT_FALSE(ContinueShown());
    EXPECT_EQ(store->GetInt(keys::SelectedLevel, -1), -1);  // the session's key is another value
}

TEST_F(LevelProgressTest, CompletingTheNewestOpenEntryOpensTheNext) {
    struct Case { int unlocked; int selected; int after; };
    // The unlocked value is the index of the newest open entry. Completing entry 2 while 2 is
    // newest opens 3; completing 1 again leaves 2; completing 4, the last of five, has nothing
    // further to open.
    for (auto c : {Case{2, 2, 3}, {2, 1, 2}, {4, 4, 4}}) {
        store->SetInt(keys::LevelsUnlocked, c.unlocked);
        Build();
        levels->SelectLevel(c.selected);
        levels->CompleteLevel();
        EXPECT_EQ(store->GetInt(keys::LevelsUnlocked), c.after) << c.selected;
    }
    levels->UnlockAllLevels();
    levels->SelectLevel(kEntries - 1);
    EXPECT_FALSE(Locked(kEntries - 1));
    EXPECT_TRUE(ContinueShown());
}

TEST_F(LevelProgressTest, PlayerLevelBarFillsByTenAndStaysFull) {
    Build();
    EXPECT_EQ(bar->levelSlider->maxValue, 100);
    // Ten steps of 10 fill the bar to 100. The eleventh leaves it there, while the level in the
    // text still goes up to 11.
    for (int step = 0; step < 11; ++step) bar->UpdateLevelProgress(true);
    EXPECT_EQ(bar->levelSlider->value(), 100);
    EXPECT_EQ(bar->levelText->text, "Player Level 11");
    // Passing false leaves the level as it was.
    bar->UpdateLevelProgress(false);
    EXPECT_EQ(bar->GetCurrentLevel(), 11);

    // At level 100 the two values part: another step still moves the bar from 40 to 50, but the
    // level goes no higher.
    store->SetInt(keys::PlayerLevel, 100);
    store->SetFloat(keys::PlayerSliderValue, 40);
    Build();
    EXPECT_EQ(bar->levelSlider->value(), 40);
    bar->UpdateLevelProgress(true);
    EXPECT_EQ(store->GetInt(keys::PlayerLevel), 100);
    EXPECT_EQ(store->GetFloat(keys::PlayerSliderValue), 50);

    // Restored values past the bar's ends are brought back onto it.
    store->SetInt(keys::PlayerLevel, 2147483647);
    // Both restored values are out of range, the level far above 100 and the bar far below 0. Each
    // goes to its nearest end, 100 and 0, and each gives one warning, hence the count of two.
    store->SetFloat(keys::PlayerSliderValue, -1e30f);
    engine::LogCapture capture;
    Build();
    EXPECT_EQ(bar->GetCurrentLevel(), 100);
    EXPECT_EQ(bar->levelSlider->value(), 0);
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 2);
}

}  // namespace
}  // namespace game
