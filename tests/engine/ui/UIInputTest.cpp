/*
 * Sends touches and mouse events through whole engine frames and checks what the UI makes of them:
 * what is hit, when a button clicks, who owns a press, what is selected and how a slider moves.
 * Hit tests and tap helpers are asked directly; the rest goes through InputFeed and a frame, in
 * which the UI input system handles the events. Tests share a button at the screen centre and a
 * click counter, and state carries over between steps, so their order matters.
 */
#include "UIFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRaycast.h"

using namespace engine;
using namespace engine::testing;

namespace {

// The button is the canvas's first child, so elements a test adds to the canvas later lie over it
// and are hit first. Members are initialised in the order they are declared, before the
// constructor's body, so button exists when the listener is added.
class UIInputTest : public UIFixture {
protected:
    UIInputTest() {
        button.onClick.AddListener([this] { ++clicks; });
    }

    SceneObject& buttonObject = Element("Button", {0, 0}, {200, 80});
    Button& button = buttonObject.AddComponent<Button>();
    Vector2 centre = Screen({0, 0});
    int clicks = 0;
};

TEST_F(UIInputTest, HitTestFindsTheTopMostTouchableGraphic) {
    SceneObject& back = Element("Back", {0, 0}, {400, 400});
    SceneObject& front = Element("Front", {0, 0}, {400, 400});
    Image& frontImage = *front.GetComponent<Image>();

    // The last sibling draws on top and is hit first; reordering siblings reorders hits.
    EXPECT_EQ(RaycastUI(centre).graphic, &frontImage);
    // The order is now Front, Button, Back.
    front.transform().SetAsFirstSibling();
    EXPECT_EQ(RaycastUI(centre).graphic, back.GetComponent<Image>());

    // Touches pass through a graphic that is no raycast target, and through a group that does
    // not block; a non-interactable group still blocks.
    back.transform().SetAsFirstSibling();  // order: Back, Front, Button
    EXPECT_EQ(RaycastUI(centre).handler, &button);
    // This restores Button, Back, Front. Making Front and then Back let touches through moves the
    // hit down one layer at a time.
    buttonObject.transform().SetAsFirstSibling();
    front.GetComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(RaycastUI(centre).graphic, back.GetComponent<Image>());
    CanvasGroup& group = back.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    EXPECT_EQ(RaycastUI(centre).handler, &button);
    group.blocksRaycasts = true;
    group.interactable = false;
    EXPECT_EQ(RaycastUI(centre).graphic, back.GetComponent<Image>());

    // Outside every rectangle (the canvas itself draws nothing) nothing is hit.
    EXPECT_FALSE(RaycastUI(Screen({300, 300})));
    // A text label on a button child hands its touch to the button.
    SceneObject& label = Element("Label", buttonObject.transform(), {0, 0}, {100, 40}, false);
    label.AddComponent<TextLabel>().text = "Go";
    // Back and Front still lie over the button, so they are switched off to leave the label on
    // top.
    back.SetActive(false);
    front.SetActive(false);
    EXPECT_EQ(RaycastUI(centre).handler, &button);
}

TEST_F(UIInputTest, AHigherCanvasIsHitFirst) {
    SceneObject& overlayObject = scene.CreateObject("Overlay");
    Canvas& overlay = overlayObject.AddComponent<Canvas>();
    SceneObject& cover = Element("Cover", overlayObject.transform(), {0, 0}, {300, 300});
    EXPECT_EQ(RaycastUI(centre).graphic, cover.GetComponent<Image>());
    // Both canvases start with the default order, where the one made later is hit first; -1 puts
    // the overlay beneath.
    overlay.sortingOrder = -1;
    EXPECT_EQ(RaycastUI(centre).handler, &button);
}

TEST_F(UIInputTest, ButtonClicksOnlyWhenPressedAndReleasedOverItWhileInteractable) {
    struct Case {
        const char* name;
        bool interactable, groupInteractable, groupBlocks, coveredByPanel, panelBlocks;
        Vector2 release;
        int clicks;
    };
    // The outside point is 500 units right of the centre, beyond the button's half width of 100
    // and the panel's of 300.
    const Vector2 inside = centre, outside = Screen({500, 0});
    for (const Case& c : {Case{"plain tap", true, true, true, false, true, inside, 1},
                          Case{"not interactable", false, true, true, false, true, inside, 0},
                          Case{"group not interactable", true, false, true, false, true, inside, 0},
                          Case{"group lets touches through", true, true, false, false, true, inside, 0},
                          Case{"under a blocking panel", true, true, true, true, true, inside, 0},
                          Case{"under a see-through panel", true, true, true, true, false, inside, 1},
                          Case{"released elsewhere", true, true, true, false, true, outside, 0}}) {
        button.interactable = c.interactable;
        CanvasGroup& group = buttonObject.AddComponent<CanvasGroup>();
        group.interactable = c.groupInteractable;
        group.blocksRaycasts = c.groupBlocks;
        SceneObject& panel = Element("Panel", {0, 0}, {600, 600});
        panel.SetActive(c.coveredByPanel);
        panel.AddComponent<CanvasGroup>().blocksRaycasts = c.panelBlocks;

        clicks = 0;
        TouchDown(centre);
        TouchUp(c.release);
        EXPECT_EQ(clicks, c.clicks) << c.name;
        engine.DestroyNow(panel);
        // Destroy waits for the end of a frame, so one is run before the next case; otherwise that
        // case would add its group beside the old one.
        Destroy(group);
        engine.Frame(Engine::kHeadlessFrameTime);
    }
}

TEST_F(UIInputTest, PanelThatAppearsBeforeTheReleaseSwallowsTheClick) {
    SceneObject& panel = Element("Panel", {0, 0}, {600, 600});
    panel.SetActive(false);
    TouchDown(centre);
    EXPECT_TRUE(button.IsPressed());
    panel.SetActive(true);
    // The finger stays where it is. The event gives the UI a frame in which to notice that the
    // panel now lies under it.
    TouchMove(centre);
    EXPECT_FALSE(button.IsPressed());  // the pressed look goes with the pointer leaving it
    TouchUp(centre);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIInputTest, QuickTapsAndMouseClicksCount) {
    // Press and release arrive in the same frame, so a click cannot depend on the finger still
    // being down when the frame is handled.
    FrameWith([&] {
        InputFeed::TouchDown(3, centre);
        InputFeed::TouchUp(3, centre);
    });
    EXPECT_EQ(clicks, 1);

    FrameWith([&] {
        InputFeed::MouseMove(centre, {0, 0});
        InputFeed::MouseButtonDown(MouseButton::Left);
    });
    // The release carries no position; the mouse is still where the last move put it.
    FrameWith([] { InputFeed::MouseButtonUp(MouseButton::Left); });
    EXPECT_EQ(clicks, 2);

    // A captured mouse looks around; it does not click.
    InputFeed::SetMouseCaptured(true);
    FrameWith([] { InputFeed::MouseButtonDown(MouseButton::Left); });
    FrameWith([] { InputFeed::MouseButtonUp(MouseButton::Left); });
    EXPECT_EQ(clicks, 2);
}

TEST_F(UIInputTest, UIClaimsThePressesItTakes) {
    TouchDown(centre, 1);
    EXPECT_TRUE(Input::pointerOverUI());
    EXPECT_TRUE(ui.IsPointerOverUI(1));
    TouchMove(Screen({700, 0}), 1);  // dragged off the button: still the UI's
    EXPECT_TRUE(Input::pointerOverUI());
    TouchUp(Screen({700, 0}), 1);
    // The frame of the release still belongs to the UI, so game code asking Input does not take it
    // for a touch on the world. The finger itself is already forgotten.
    EXPECT_TRUE(Input::pointerOverUI());
    EXPECT_FALSE(ui.IsPointerOverUI(1));

    TouchDown(Screen({700, 0}), 2);  // the world's
    EXPECT_FALSE(Input::pointerOverUI());
    EXPECT_FALSE(ui.IsPointerOverUI(2));
}

TEST_F(UIInputTest, PressSelectsAndAPressElsewhereDeselects) {
    Tap(centre);
    // The selection outlasts the release; it takes a press elsewhere to clear it.
    EXPECT_TRUE(button.IsSelected());
    EXPECT_EQ(ui.selected(), &button);
    Tap(Screen({700, 0}));
    EXPECT_FALSE(button.IsSelected());
    EXPECT_EQ(ui.selected(), nullptr);
}

TEST_F(UIInputTest, SliderFollowsThePressAndDragAndReportsChanges) {
    // A 400-unit track from x -200 to 200 holding a fill and a handle, range 0..100 in whole numbers.
    SceneObject& sliderObject = Element("Slider", {0, -300}, {400, 40});
    SceneObject& fill = Element("Fill", sliderObject.transform(), {0, 0}, {0, 0});
    SceneObject& handle = Element("Handle", sliderObject.transform(), {0, 0}, {20, 0});
    Slider& slider = sliderObject.AddComponent<Slider>();
    slider.fillRect = fill.GetComponent<UIRect>();
    slider.handleRect = handle.GetComponent<UIRect>();
    slider.maxValue = 100;
    slider.wholeNumbers = true;
    std::vector<float> reported;
    slider.onValueChanged.AddListener([&](float value) { reported.push_back(value); });

    const float y = Screen({0, -300}).y;
    // The track begins at pixel 960 - 200 = 760, so 859.6 lies 99.6 of 400 units along. That is
    // 24.9, which whole numbers round to 25.
    TouchDown({960 - 100.4f, y});  // a quarter along
    EXPECT_FLOAT_EQ(slider.value(), 25);
    // Pixel 1080 is 320 of 400 units along, hence 80, though y is now far outside the slider's
    // height of 40.
    TouchMove({960 + 120, y + 300});  // drags along x whatever y does
    EXPECT_FLOAT_EQ(slider.value(), 80);
    TouchMove({960 + 900, y});
    TouchMove({960 + 905, y});  // clamped at the end: no further change reported
    TouchUp({960 + 905, y});
    EXPECT_EQ(reported, (std::vector<float>{25, 80, 100}));

    // The fill spans the value and the handle sits on it, on the next layout.
    slider.SetValueWithoutNotify(40);
    // A value of 40 out of 100 lies 160 units along the track: the handle stands at -200 + 160 =
    // -40, and the fill is 160 wide.
    ExpectNear(handle.GetComponent<UIRect>()->ScreenPosition(), Screen({-40, -300}));
    EXPECT_FLOAT_EQ(fill.GetComponent<UIRect>()->rect().width, 160);

    slider.interactable = false;
    // This tap at the middle would give 50 if it were taken. The count of reports checked below
    // also shows that SetValueWithoutNotify stayed silent.
    Tap({960, y});
    EXPECT_FLOAT_EQ(slider.value(), 40);
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(UIInputTest, BotTapsThroughTheTouchPath) {
    Vector2 point;
    ASSERT_TRUE(TapPoint(button, point));
    ExpectNear(point, centre);
    EXPECT_TRUE(IsTapReachable(button));

    SceneObject& panel = Element("Panel", {0, 0}, {600, 600});
    // The panel covers the button, and the answer has to agree with the real tap that follows,
    // which clicks nothing.
    EXPECT_FALSE(IsTapReachable(button));
    Tap(point);
    EXPECT_EQ(clicks, 0);
    // With the panel gone, the button's own interactable flag is what makes it unreachable.
    panel.SetActive(false);
    button.interactable = false;
    EXPECT_FALSE(IsTapReachable(button));
}

}  // namespace
