// The shipped settings panels as a player uses them: the toggles on the main menu (a press takes
// effect 0.1 s later, two presses flip twice, the switch shows the setting), and the look
// sensitivity from the pause screen's settings reaching the player's controller.
#include "engine/app/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameManager.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/ui/SettingScreen.h"
#include "game/ui/SoundManager.h"
#include "sdk/fpc/FirstPersonController.h"
#include "tests/engine/data/TempDir.h"
#include "tests/game/StreetFixture.h"

#include <sqlite3.h>

#include <string>

namespace game {
namespace {

class SettingsPanelTest : public test::StreetFixture {
protected:
    bool SpriteIs(std::string_view path, const char* name) {
        auto* image = Find(path)->GetComponent<engine::Image>();
        return image->sprite && image->sprite->file.stem() == name;
    }
};

TEST_F(SettingsPanelTest, TogglesFlipATenthOfASecondAfterThePressAndShowTheirState) {
    store->SetInt(keys::FirstTime, 1);
    engine.scenes().LoadScene("MainMenu");
    Frames(160);  // past the intro card
    ASSERT_TRUE(Tap("Menu/MainMenu/Settings"));
    Frames(1);
    constexpr const char* music = "Menu/Settings/Box/Toggles/Music/Switch";
    EXPECT_TRUE(SpriteIs(music, "On"));

    ASSERT_TRUE(Tap(music));
    Frames(3);
    EXPECT_TRUE(SoundManager::_Get_Music_Status());  // not yet
    Frames(5);
    EXPECT_FALSE(SoundManager::_Get_Music_Status());
    EXPECT_EQ(store->GetInt(keys::MusicValue), 1);
    EXPECT_TRUE(SpriteIs(music, "Off"));

    constexpr const char* haptics = "Menu/Settings/Box/Toggles/Haptics/Switch";
    ASSERT_TRUE(Tap(haptics));
    ASSERT_TRUE(Tap(haptics));
    Frames(8);
    EXPECT_TRUE(SoundManager::_Get_Haptics_Status());  // flipped twice
    EXPECT_TRUE(SpriteIs(haptics, "On"));
    EXPECT_EQ(store->GetInt(keys::HapticsValue, -1), 0);

    // The main menu has no player: the slider writes what the street's controller starts with.
    auto& slider = *Find("Menu/Settings/Box/Sensitivity/Slider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider.value(), 2);
    slider.SetValue(3.25f);
    EXPECT_FLOAT_EQ(store->GetFloat(sdk::FirstPersonController::kLookSensitivityKey), 3.25f);
    EXPECT_EQ(Find("Menu/Settings/Box/Sensitivity/Value")->GetComponent<engine::TextLabel>()->text, "3.2");
}

TEST_F(SettingsPanelTest, TheTextSizeStepsFromEightyToOneHundredFiftyPercent) {
    store->SetInt(keys::FirstTime, 1);
    store->SetInt(keys::TextSize, 137);  // not a step: the nearest one
    engine::LogCapture log;
    engine.scenes().LoadScene("MainMenu");
    Frames(160);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "TextSize: 137 is not a text size; using 130"));
    ASSERT_TRUE(Tap("Menu/MainMenu/Settings"));
    Frames(1);
    const auto& value = Find("Menu/Settings/Box/TextSize/Value")->GetComponent<engine::TextLabel>()->text;
    EXPECT_EQ(value, "130%");
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(Tap("Menu/Settings/Box/TextSize/Next"));
    EXPECT_EQ(value, "150%");  // and no further
    EXPECT_FLOAT_EQ(engine::TextLabel::TextScale(), 1.5f);
    for (int press = 0; press < 7; ++press) ASSERT_TRUE(Tap("Menu/Settings/Box/TextSize/Prev"));
    EXPECT_EQ(value, "80%");
    EXPECT_FLOAT_EQ(engine::TextLabel::TextScale(), 0.8f);
    EXPECT_EQ(store->GetInt(keys::TextSize), 80);
    engine::TextLabel::SetTextScale(1);
}

TEST_F(SettingsPanelTest, WithCaptionsOnEachSoundCueShowsItsCaptionForAMoment) {
    store->SetInt(keys::FirstTime, 1);
    engine.scenes().LoadScene("MainMenu");
    Frames(160);
    constexpr const char* caption = "SoundManager/Captions/Caption";
    ASSERT_TRUE(Tap("Menu/MainMenu/Settings"));
    Frames(30);
    EXPECT_FALSE(Find(caption)->activeInHierarchy()) << "captions start off";

    ASSERT_TRUE(Tap("Menu/Settings/Box/Toggles/Captions/Switch"));
    Frames(8);
    EXPECT_EQ(store->GetInt(keys::Captions), 1);
    EXPECT_TRUE(SpriteIs("Menu/Settings/Box/Toggles/Captions/Switch", "On"));
    SoundManager::instance()->PlayDoorKnock();
    Frames(1);
    EXPECT_TRUE(Find(caption)->activeInHierarchy());
    EXPECT_EQ(Find(caption)->transform().Find("Text")->object().GetComponent<engine::TextLabel>()->text,
              "[knock knock]");
    Frames(130);  // a little over two seconds
    EXPECT_FALSE(Find(caption)->activeInHierarchy());

    // Captions stand in for the sound: a cue is captioned with sound off too.
    store->SetInt(keys::SoundValue, 1);
    SoundManager::instance()->PlayCash();
    Frames(1);
    EXPECT_EQ(Find(caption)->transform().Find("Text")->object().GetComponent<engine::TextLabel>()->text,
              "[coins jingle]");
}

TEST_F(SettingsPanelTest, PauseSettingsSteerTheLookSensitivityWhileTheStreetStandsStill) {
    store->SetFloat(sdk::FirstPersonController::kLookSensitivityKey, 1.5f);
    Play();
    ASSERT_TRUE(Tap("Screens/PauseButton"));
    ASSERT_TRUE(Tap("Screens/Pause/Box/Settings"));
    Frames(1);
    auto& slider = *Find("Screens/PauseSettings/Box/Sensitivity/Slider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider.value(), 1.5f);
    slider.SetValue(4);
    EXPECT_FLOAT_EQ(Game_Controller::Instance().firstPersonController->mouseSensitivity, 4);
    EXPECT_FLOAT_EQ(store->GetFloat(sdk::FirstPersonController::kLookSensitivityKey), 4);

    ASSERT_TRUE(Tap("Screens/PauseSettings/Box/Toggles/Sound/Switch"));
    Frames(8);  // game time stands still on the pause screen; the toggle still happens
    EXPECT_FALSE(SoundManager::_Get_Sound_Status());

    ASSERT_TRUE(Tap("Screens/PauseSettings/Box/Back"));
    EXPECT_FALSE(Find("Screens/PauseSettings")->activeSelf());
    EXPECT_TRUE(Find("Screens/Pause")->activeSelf());
}

// The headless display offers 1280x720, 1600x900 and 1920x1080 and runs 1920x1080; the window is
// smaller. Opening the settings shows the window's size and applies nothing; a step is applied and
// kept, and the settings opened again show it.
TEST_F(SettingsPanelTest, OpeningTheSettingsLeavesTheWindowAloneAndAStepIsKept) {
    struct Case { const char* scene; const char* panel; const char* back; };
    for (auto [scene, panel, back] : {Case{"MainMenu", "Menu/Settings/Box", "Menu/MainMenu/Settings"},
                                      {"Trash", "Screens/PauseSettings/Box", "Screens/Pause/Box/Settings"}}) {
        SCOPED_TRACE(scene);
        store->DeleteAll();
        store->SetInt(keys::FirstTime, 1);
        store->SetInt(keys::ScreenResolution, 2);  // chosen in an earlier run, on another window
        engine::InputFeed::SetScreenSize({1280, 720});
        const auto open = [&, scene = std::string(scene)] {
            if (scene == "MainMenu") return Tap("Menu/MainMenu/Settings");
            return Tap("Screens/PauseButton") && Tap("Screens/Pause/Box/Settings");
        };
        engine.scenes().LoadScene(scene);
        Frames(160);  // past the intro card and the street's fade
        ASSERT_TRUE(open());
        Frames(1);
        const std::string box = panel;
        auto& label = *Find(box + "/Resolution/Value")->GetComponent<engine::TextLabel>();
        EXPECT_EQ(label.text, "1280 x 720 @ 60Hz");
        EXPECT_EQ(engine::Screen::width(), 1280);
        EXPECT_EQ(store->GetInt(keys::ScreenResolution), 2);

        ASSERT_TRUE(Tap(box + "/Resolution/Next"));
        EXPECT_EQ(label.text, "1600 x 900 @ 60Hz");
        EXPECT_EQ(engine::Screen::width(), 1600);
        EXPECT_EQ(engine::Screen::height(), 900);
        EXPECT_EQ(store->GetInt(keys::ScreenResolution), 1);

        ASSERT_TRUE(Tap(box + "/Back"));
        ASSERT_TRUE(Tap(back));  // the screen the settings were opened from
        Frames(1);
        EXPECT_EQ(label.text, "1600 x 900 @ 60Hz");
        EXPECT_EQ(engine::Screen::width(), 1600);
    }
}

// A sensitivity of 0 leaves the view fixed; one of infinity turned the player's pose into NaN,
// which the store kept as NULL. Either is repaired on the way in and the level saves a real pose.
TEST_F(SettingsPanelTest, AStoredLookSensitivityOutsideTheSliderIsRepairedAndThePoseStaysReal) {
    struct Case { const char* stored; float repaired; };
    for (auto [stored, repaired] : {Case{"0.0", 0.5f}, {"9e999", 5}}) {
        SCOPED_TRACE(stored);
        engine::test::TempDir dir;
        const std::filesystem::path file = dir / "prefs.sqlite3";
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        const std::string sql = std::string("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                                            "INSERT INTO prefs VALUES ('lookSensitivity', ") + stored + ")";
        ASSERT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(raw);
        {
            auto saved = engine::PrefStore::Open(file);
            engine::PrefStore::Scope installed(*saved);
            engine::LogCapture capture;
            Play();
            auto& controller = *Game_Controller::Instance().firstPersonController;
            EXPECT_FLOAT_EQ(controller.mouseSensitivity, repaired);
            EXPECT_TRUE(capture.ContainsFragment(engine::LogLevel::Warning, "\"lookSensitivity\" holds"));
            for (int i = 0; i < 10; ++i) {
                controller.AddLookInput({300, 120});
                Frames(1);
            }
            engine.scenes().FindObjectOfType<GameManager>()->OnApplicationQuit();  // the quit-time save
            EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0);
        }
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        sqlite3_stmt* query = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT key, typeof(value) FROM prefs WHERE key LIKE 'Level_0_Player%' "
                                          "OR key = 'lookSensitivity' OR value IS NULL",
                                     -1, &query, nullptr),
                  SQLITE_OK);
        int rows = 0;
        while (sqlite3_step(query) == SQLITE_ROW) {
            ++rows;
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)), "real")
                << reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        }
        sqlite3_finalize(query);
        sqlite3_close(raw);
        EXPECT_EQ(rows, 8);  // the sensitivity and the pose's seven keys
    }
}

}  // namespace
}  // namespace game
