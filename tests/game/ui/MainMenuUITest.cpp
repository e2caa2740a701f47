/*
 * Checks that the elements of the menu's HUD slide off the screen and return to the exact places
 * they were laid out at. The fixture builds a small HUD and runs one frame; a test then starts a
 * slide, lets simulated time pass and compares anchored positions. A slide adds 800 units along
 * one axis and leaves the other coordinate alone. The controls panel is followed by its active
 * flag instead of its position.
 */
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "game/core/Game_Controller.h"
#include "game/ui/MainMenuUI.h"
#include "tests/game/ui/effects/EffectsFixture.h"

namespace game {
namespace {

class MainMenuUITest : public testing::EffectsFixture {
protected:
    // These pointers refer to components and objects held by the scene; the fixture only looks at
    // them and never deletes them.
    MainMenuUI* hud = nullptr;
    engine::UIRect *time = nullptr, *cash = nullptr, *main = nullptr, *trunk = nullptr, *settings = nullptr;
    engine::SceneObject* controls = nullptr;

    // Building in the constructor gives every test a freshly laid-out HUD, since the test
    // framework makes a new fixture object for each one.
    MainMenuUITest() {
        Build([&](engine::Scene& scene) {
            const auto rect = [&scene](const char* name, engine::Vector2 at) {
                auto& made = scene.CreateObject(name).AddComponent<engine::UIRect>();
                made.anchoredPosition = at;
                return &made;
            };
            // The starting places make the elements leave by different edges: time and settings go
            // up, cash and trunk go right, main goes down. Settings still goes up although it lies
            // further to the left than to the top.
            time = rect("TimePanel", {0, 300});
            cash = rect("CashPanel", {200, 0});
            main = rect("MainPanel", {0, -300});
            trunk = rect("TrunkButton", {400, 50});
            settings = rect("SettingsButton", {-400, 300});
            controls = &rect("CF2Panel", {0, 0})->object();
            hud = &scene.CreateObject("HUD").AddComponent<MainMenuUI>();
            hud->timePanel = time;
            hud->cashPanel = cash;
            hud->mainPanel = main;
            hud->cf2Panel = controls->GetComponent<engine::UIRect>();
            hud->trunkButton = &trunk->object().AddComponent<engine::Button>();
            hud->settingsButton = &settings->object().AddComponent<engine::Button>();
        });
        engine.RunFrames(1);
    }
};

TEST_F(MainMenuUITest, OutAllSlidesEachElementItsOwnWayAndInAllBringsThemBack) {
    ASSERT_EQ(Game_Controller::Instance().mainMenuUI.get(), hud);
    hud->AnimateOutAll();
    EXPECT_FALSE(controls->activeSelf());
    RunSeconds(0.25f);
    // At a quarter of a second the panel must be strictly between its start at 300 and its end at
    // 1100, which tells a slide from a jump.
    EXPECT_GT(time->anchoredPosition.y, 300);
    EXPECT_LT(time->anchoredPosition.y, 1100);
    // Together with the first wait this makes 0.55 seconds, enough for a slide of the default
    // duration to finish, so the comparisons below can be exact.
    RunSeconds(0.3f);
    EXPECT_EQ(time->anchoredPosition, (engine::Vector2{0, 1100}));
    EXPECT_EQ(cash->anchoredPosition, (engine::Vector2{1000, 0}));
    EXPECT_EQ(main->anchoredPosition, (engine::Vector2{0, -1100}));
    // Only x moves, from 400 to 1200; the 50 in y has to survive the slide.
    EXPECT_EQ(trunk->anchoredPosition, (engine::Vector2{1200, 50}));
    EXPECT_EQ(settings->anchoredPosition, (engine::Vector2{-400, 1100}));

    hud->AnimateInAll();
    EXPECT_TRUE(controls->activeSelf());
    RunSeconds(0.55f);
    EXPECT_EQ(time->anchoredPosition, (engine::Vector2{0, 300}));
    EXPECT_EQ(cash->anchoredPosition, (engine::Vector2{200, 0}));
    EXPECT_EQ(main->anchoredPosition, (engine::Vector2{0, -300}));
    EXPECT_EQ(trunk->anchoredPosition, (engine::Vector2{400, 50}));
}

TEST_F(MainMenuUITest, TheDumpZoneSparesTheMainPanelAndTheTrunkButton) {
    hud->AnimateOutAll_ExceptMainAndTrunkButton();
    // The full slide time passes before the spared elements are compared, so one that had been
    // moved by mistake would be well away from its place.
    RunSeconds(0.55f);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_EQ(time->anchoredPosition, (engine::Vector2{0, 1100}));
    EXPECT_EQ(settings->anchoredPosition, (engine::Vector2{-400, 1100}));
    EXPECT_EQ(main->anchoredPosition, (engine::Vector2{0, -300}));
    EXPECT_EQ(trunk->anchoredPosition, (engine::Vector2{400, 50}));
    hud->AnimateInAll_ExceptMainAndTrunkButton();
    EXPECT_TRUE(controls->activeSelf());
    RunSeconds(0.55f);
    EXPECT_EQ(time->anchoredPosition, (engine::Vector2{0, 300}));
}

// Pinned elements leave through their own edge instead of crossing the screen.
TEST_F(MainMenuUITest, AnchoredElementsLeaveThroughTheEdgeTheyArePinnedTo) {
    // The exit is an offset from the starting place, not a position: the first case goes from (40,
    // -40) to (-760, -40). Equal anchors pin an element to a point, while different x values
    // stretch it across. The flag puts the panel in the time or the cash field, and the same
    // top-left anchors then send it up or left.
    struct Case { engine::Vector2 anchorMin, anchorMax; bool isTimePanel; engine::Vector2 exit; };
    for (auto [anchorMin, anchorMax, isTimePanel, exit] :
         {Case{{0, 1}, {0, 1}, false, {-800, 0}},   // the wallet, top-left: left
          Case{{0, 1}, {0, 1}, true, {0, 800}},     // the clock, top-left: up
          Case{{1, 1}, {1, 1}, false, {800, 0}},    // top-right: right
          Case{{0, 1}, {1, 1}, false, {0, 800}},    // stretched along the top: up
          Case{{0, 0.5f}, {0, 0.5f}, true, {-800, 0}}}) {  // left middle: left
        engine::UIRect* panel = nullptr;
        MainMenuUI* host = nullptr;
        // Each pass adds another HUD with a single panel assigned, so AnimateOutAll also runs here
        // with its other elements unset.
        Build([&](engine::Scene& scene) {
            panel = &scene.CreateObject("Panel").AddComponent<engine::UIRect>();
            panel->anchorMin = anchorMin;
            panel->anchorMax = anchorMax;
            panel->anchoredPosition = {40, -40};
            host = &scene.CreateObject("OtherHUD").AddComponent<MainMenuUI>();
            (isTimePanel ? host->timePanel : host->cashPanel) = panel;
        });
        host->AnimateOutAll();
        RunSeconds(0.55f);
        EXPECT_EQ(panel->anchoredPosition, engine::Vector2(40, -40) + exit) << anchorMin.x << "," << anchorMin.y;
    }
}

TEST_F(MainMenuUITest, SlidingBackMidwayEndsAtTheRecordedPlaces) {
    // The longer duration makes 0.4 seconds fall in the middle of the slide; the later wait of 1.1
    // seconds outlasts the whole way back.
    hud->moveDuration = 1.0f;
    hud->AnimateOutAll_ExceptMain();
    RunSeconds(0.4f);
    // Turning round must aim at the places recorded before the slide out. If the position reached
    // midway were taken as home, the time panel would come to rest above 300.
    hud->AnimateInAll_ExceptMain();
    RunSeconds(1.1f);
    EXPECT_EQ(time->anchoredPosition, (engine::Vector2{0, 300}));
    EXPECT_EQ(cash->anchoredPosition, (engine::Vector2{200, 0}));
    EXPECT_EQ(trunk->anchoredPosition, (engine::Vector2{400, 50}));
    EXPECT_TRUE(controls->activeSelf());
}

}  // namespace
}  // namespace game
