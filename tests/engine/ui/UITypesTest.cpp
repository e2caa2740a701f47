/*
 * Builds a menu from scene JSON and checks the live objects that come of it: component fields,
 * object references and a button's bound call. The fixture registers the types first, since the
 * loader has to find them by the names in the data. One slider is then cloned and the button
 * tapped, so loading, copying and input are covered together.
 */
#include "UIFixture.h"

#include "engine/core/Log.h"
#include "engine/app/EngineTypes.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITypes.h"

using namespace engine;
using namespace engine::testing;

namespace {

class UITypesTest : public UIFixture {
protected:
    UITypesTest() {
        RegisterEngineTypes();
        RegisterUITypes();
    }
};

// A designer's button that hides a marker, and a slider whose value comes before its range.
constexpr const char* kScene = R"({ "objects": [
  { "name": "Menu", "components": [ { "type": "Canvas", "matchWidthOrHeight": 0 } ], "children": [
    { "name": "Marker" },
    { "name": "Hide", "components": [
        { "type": "UIRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
          "anchoredPosition": [10, 20], "sizeDelta": [200, 100] },
        { "type": "Image", "color": [1, 0, 0, 1], "fillMethod": "Radial360" },
        { "type": "Button", "colors": { "pressedColor": [0.5, 0.5, 0.5, 1] },
          "onClick": [ { "target": "Menu/Marker", "call": "SceneObject.SetActive", "arg": false } ] } ] },
    { "name": "Volume", "components": [
        { "type": "UIRect", "sizeDelta": [400, 40] },
        { "type": "Slider", "value": 40, "maxValue": 100, "wholeNumbers": true, "fillRect": "Menu/Volume/Fill" } ],
      "children": [ { "name": "Fill", "components": [ { "type": "UIRect" } ] } ] } ] } ] })";

TEST_F(UITypesTest, SceneDataBuildsWorkingUI) {
    LogCapture capture;
    Scene& loaded = engine.scenes().CreateEmptyScene("Menu");
    loaded.BeginConstruction();
    ASSERT_TRUE(SceneLoader::LoadSceneText(kScene, "Menu.json", loaded));
    loaded.EndConstruction();
    // Only errors count here; a warning while loading would not fail the test.
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);

    SceneObject& hide = *loaded.Find("Menu/Hide");
    EXPECT_EQ(hide.GetComponent<Image>()->fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(hide.GetComponent<Button>()->colors.pressedColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(loaded.Find("Menu")->GetComponent<Canvas>()->matchWidthOrHeight, 0);

    Slider& volume = *loaded.Find("Menu/Volume")->GetComponent<Slider>();
    // The data gives 40 before maxValue 100, so it must not be cut to the range in force when it
    // is read.
    EXPECT_FLOAT_EQ(volume.value(), 40);
    SceneObject& copy = Instantiate(volume.object(), &loaded.Find("Menu")->transform());
    Slider& copied = *copy.GetComponent<Slider>();
    EXPECT_FLOAT_EQ(copied.value(), 40);
    // The path in the data, Menu/Volume/Fill, names the original's child. The copy has to point at
    // its own Fill, or dragging one slider would redraw the other.
    EXPECT_EQ(copied.fillRect.get(), copy.transform().GetChild(0).object().GetComponent<UIRect>());

    // Tapping the button runs its designer-bound call, through the touch path.
    Tap({10 + 100, 20 + 50});
    // The button's lower-left corner is at (10, 20) and its size 200 x 100, so the tap at (110,
    // 70) hits its centre when the canvas scale is 1.
    EXPECT_FALSE(loaded.Find("Menu/Marker")->activeSelf());
}

}  // namespace
