/*
 * Checks the objective panel's two motions, the idle pulse and the focus flight, with the backdrop
 * that darkens and takes touches during the flight. The tests sample pose and colour at times
 * chosen inside the hold, after the return or at a pulse's peak, so they depend on the effect's
 * durations. The remaining tests cover the stored first-run flag and the choice of objective text.
 */
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/core/Game_Controller.h"
#include "game/core/PrefKeys.h"
#include "game/ui/effects/ObjectiveData.h"
#include "game/ui/effects/ObjectivePanelHighlighter.h"
#include "tests/game/ui/effects/EffectsFixture.h"

namespace game {
namespace {

class ObjectiveHighlightTest : public testing::EffectsFixture {
protected:
    // Away from the origin on both axes, so a panel at the centre and a panel at rest cannot be
    // confused.
    const engine::Vector3 rest{300, 500, 0};
    ObjectivePanelHighlighter* highlighter = nullptr;
    engine::Image* backdrop = nullptr;
    engine::UIRect* panel = nullptr;

    // Builds backdrop, panel and highlighter and points the fields at the newest set; calling it
    // again in one test replaces the pointers. The canvas group is optional because the
    // highlighter must also work without one.
    void BuildHud(bool withGroup = false) {
        Build([&](engine::Scene& scene) {
            engine::SceneObject& backdropObject = scene.CreateObject("ObjectiveBackdrop");
            backdrop = &backdropObject.AddComponent<engine::Image>();
            // The resting alpha of 0.2 is what the backdrop must return to after a focus.
            backdrop->color = {0, 0, 0, 0.2f};
            backdropObject.SetActive(false);
            engine::SceneObject& panelObject = scene.CreateObject("ObjectivePanel");
            panel = &panelObject.AddComponent<engine::UIRect>();
            panelObject.transform().SetLocalPosition(rest);
            highlighter = &scene.CreateObject("Highlighter").AddComponent<ObjectivePanelHighlighter>();
            highlighter->parentImage = backdrop;
            highlighter->panelTransform = panel;
            if (withGroup) highlighter->canvasGroup = &panelObject.AddComponent<engine::CanvasGroup>();
        });
        engine.RunFrames(1);
    }
    engine::Transform& pose() { return panel->transform(); }
};

TEST_F(ObjectiveHighlightTest, FocusFliesToTheCentreHoldsThenReturnsAndPulsesAgain) {
    BuildHud();
    ASSERT_EQ(Game_Controller::Instance().objectivePanelHighlighter.get(), highlighter);
    EXPECT_FALSE(backdrop->raycastTarget);
    highlighter->PlayFocusAnimation();
    // At 1.5 seconds the panel has arrived and is being held: centred, at double size, with the
    // backdrop dark and blocking touches.
    RunSeconds(1.5f);
    EXPECT_NEAR(pose().localPosition().x, 0, 0.01f);
    EXPECT_NEAR(pose().localPosition().y, 0, 0.01f);
    EXPECT_NEAR(pose().localScale().x, 2, 0.01f);
    EXPECT_NEAR(backdrop->color.a, 195 / 255.0f, 0.01f);
    EXPECT_TRUE(backdrop->raycastTarget);

    // By 3.1 seconds the flight back is over, and the backdrop must let touches through again.
    RunSeconds(1.6f);
    EXPECT_NEAR(pose().localPosition().x, rest.x, 0.01f);
    EXPECT_NEAR(pose().localPosition().y, rest.y, 0.01f);
    EXPECT_NEAR(backdrop->color.a, 0.2f, 0.01f);
    EXPECT_FALSE(backdrop->raycastTarget);
    // A fresh pulse grows the panel again.
    EXPECT_GT(pose().localScale().x, 1.001f);
    RunSeconds(0.8f);
    EXPECT_NEAR(pose().localScale().x, 1, 0.01f);
}

// The focused banner stays inside the area the scene keeps clear of the controls.
TEST_F(ObjectiveHighlightTest, AFocusAreaCentresThePanelInItNoLargerThanFits) {
    BuildHud();
    panel->pivot = {0.5f, 1};  // hangs from the top, as a banner does
    panel->sizeDelta = {400, 100};
    engine::UIRect* area = nullptr;
    Build([&](engine::Scene& scene) {
        area = &scene.CreateObject("FocusArea").AddComponent<engine::UIRect>();
        area->anchoredPosition = {100, -50};
        area->sizeDelta = {600, 120};
    });
    highlighter->focusArea = area;
    highlighter->PlayFocusAnimation();
    RunSeconds(1.5f);
    // The height allows 120 / 100 = 1.2 and the width 600 / 400 = 1.5; the smaller ratio wins, and
    // it is below the 2 used without an area.
    EXPECT_NEAR(pose().localScale().x, 1.2f, 0.01f);  // the area's height allows no more
    EXPECT_NEAR(pose().localPosition().x, 100, 0.01f);
    // The pivot is at the top edge, so the panel's middle lies 50 * 1.2 = 60 below it. Putting
    // that middle at -50 takes the pivot to y = 10.
    EXPECT_NEAR(pose().localPosition().y, -50 + 50 * 1.2f, 0.01f);  // its middle on the area's
    RunSeconds(1.6f);
    EXPECT_NEAR(pose().localPosition().x, rest.x, 0.01f);
    EXPECT_NEAR(pose().localScale().x, 1, 0.05f);
}

// A restart must remember the true resting place. If it took the position at the moment of the
// second call as rest, the panel would end partway to the centre.
TEST_F(ObjectiveHighlightTest, ASecondFocusCutsTheFirstShortAndStillEndsAtRest) {
    BuildHud(true);
    highlighter->PlayFocusAnimation();
    RunSeconds(0.25f);
    const engine::Vector3 partway = pose().localPosition();
    // Still short of the centre at x = 0, so the second call really does interrupt a flight.
    EXPECT_GT(partway.x, 1);
    highlighter->PlayFocusAnimation();
    RunSeconds(0.05f);
    // The new flight goes on inwards from where the panel was instead of jumping back to rest
    // first.
    EXPECT_LT(pose().localPosition().x, partway.x);
    RunSeconds(3.0f);
    EXPECT_NEAR(pose().localPosition().x, rest.x, 0.01f);
    EXPECT_NEAR(pose().localPosition().y, rest.y, 0.01f);
    EXPECT_FALSE(backdrop->raycastTarget);
}

TEST_F(ObjectiveHighlightTest, PulseWithoutAGroupScalesAndWithOneAlsoFades) {
    for (bool withGroup : {false, true}) {
        BuildHud(withGroup);
        // The pulse peaks at 0.4 seconds with scale 1.05, and alpha 0.9 where there is a group,
        // then is back at scale 1 after another 0.4.
        RunSeconds(0.4f);
        EXPECT_NEAR(pose().localScale().x, 1.05f, 0.01f) << withGroup;
        if (withGroup) {
            EXPECT_NEAR(highlighter->canvasGroup->alpha, 0.9f, 0.01f);
        }
        RunSeconds(0.4f);
        EXPECT_NEAR(pose().localScale().x, 1, 0.01f) << withGroup;
        // Just the highlighter is destroyed; the old panel and backdrop stay in the scene while
        // the next round builds its own.
        engine::Destroy(highlighter->object());
        engine.RunFrames(1);
    }
}

TEST_F(ObjectiveHighlightTest, TheBackdropIsSwitchedOnFromTheSecondRunOn) {
    BuildHud();
    EXPECT_TRUE(store->HasKey(keys::Objective));
    // The default of 7 tells a stored 0 apart from a missing key.
    EXPECT_EQ(store->GetInt(keys::Objective, 7), 0);
    EXPECT_FALSE(backdrop->object().activeSelf());
    // The preference store survives the highlighter, so building again acts as the second run and
    // finds the key.
    engine::Destroy(highlighter->object());
    engine.RunFrames(1);
    BuildHud();
    EXPECT_TRUE(backdrop->object().activeSelf());
}

TEST_F(ObjectiveHighlightTest, ChangeObjectiveWritesTheSentenceAndRefusesIndicesOutside) {
    ObjectiveData data;
    data.objectiveTexts = {"Take the cash", "Go to the shop"};
    BuildHud();
    auto& label = highlighter->object().AddComponent<engine::TextLabel>();
    highlighter->objectiveText = &label;
    highlighter->objectiveData = &data;
    highlighter->ChangeObjective(1);
    EXPECT_EQ(label.text, "Go to the shop");
    engine::LogCapture capture;
    // Two sentences have indices 0 and 1, so 2 is the first one outside. It must log one error and
    // leave the earlier sentence standing.
    highlighter->ChangeObjective(2);
    EXPECT_EQ(label.text, "Go to the shop");
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace game
