// The street's HUD on every screen a phone or a desktop window gives it, from 9:16 portrait to
// 21:9 landscape: everything on screen, no two controls on top of each other, text big enough to
// read, panels that leave the screen when they slide out, and an objective focus that covers no
// control and not the wallet.
#include "tests/game/StreetFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UIRect.h"
#include "game/ui/MainMenuUI.h"
#include "game/ui/effects/ObjectivePanelHighlighter.h"
#include "sdk/touch/TouchJoystick.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace game {
namespace {

struct ScreenRect {
    Vector2 min, max;
    bool Overlaps(const ScreenRect& other) const {
        constexpr float kTouching = 0.5f;  // pixels: sharing an edge is not overlapping
        return min.x + kTouching < other.max.x && other.min.x + kTouching < max.x && min.y + kTouching < other.max.y &&
               other.min.y + kTouching < max.y;
    }
    bool Inside(Vector2 screen) const {
        constexpr float kRounding = 0.5f;
        return min.x >= -kRounding && min.y >= -kRounding && max.x <= screen.x + kRounding && max.y <= screen.y + kRounding;
    }
    bool Outside(Vector2 screen) const { return max.x <= 0 || max.y <= 0 || min.x >= screen.x || min.y >= screen.y; }
};

const Vector2 kScreens[] = {{640, 360}, {1280, 720}, {2400, 1080}, {720, 1280}, {1080, 2400}, {1024, 768}};

// Panels that open over the play HUD and take the player's attention while open: the controls of
// each are checked against each other, "" is the play HUD itself.
std::string OverlayOf(const std::string& path) {
    for (const char* overlay : {"HUD/TrunkPanelParent", "HUD/Popup", "HUD/MessagePanel"})
        if (path.starts_with(overlay)) return overlay;
    return "";
}

class StreetHudLayoutTest : public test::StreetFixture {
protected:
    struct Element {
        std::string path;
        ScreenRect rect;
        bool tappable;
        SceneObject* object;
    };

    // Every button, joystick and label of the HUD, shown or not (each must fit when it shows),
    // without the full-screen look area and fader.
    std::vector<Element> Elements() {
        std::vector<Element> found;
        Collect(Find("HUD")->transform(), "HUD", found);
        return found;
    }
    void Collect(Transform& at, const std::string& path, std::vector<Element>& found) {
        for (Transform* child : at.Children()) {
            SceneObject& object = child->object();
            const std::string childPath = path + "/" + object.name;
            if (childPath == "HUD/TouchControls/LookArea" || childPath == "HUD/Fader") continue;
            const bool tappable = object.GetComponent<Button>() || object.GetComponent<sdk::TouchJoystick>();
            if (UIRect* rect = object.GetComponent<UIRect>(); rect && (tappable || object.GetComponent<TextLabel>()))
                found.push_back({childPath, Bounds(*rect), tappable, &object});
            Collect(*child, childPath, found);
        }
    }
    ScreenRect Bounds(const std::string& path) { return Bounds(*Find(path)->GetComponent<UIRect>()); }
    static ScreenRect Bounds(UIRect& rect) {
        const auto corners = rect.GetScreenCorners();
        ScreenRect bounds{corners[0], corners[0]};
        for (Vector2 corner : corners) {
            bounds.min = glm::min(bounds.min, corner);
            bounds.max = glm::max(bounds.max, corner);
        }
        return bounds;
    }
    // The street as a player first sees it, once the objective's opening focus is over.
    void PlayAt(Vector2 screen) {
        InputFeed::SetScreenSize(screen);
        Play();
        Frames(240);
    }
    // The same street on another screen (a phone turned, a window resized).
    void Resize(Vector2 screen) {
        InputFeed::SetScreenSize(screen);
        Frames(1);
    }
};

TEST_F(StreetHudLayoutTest, EveryControlAndLabelIsOnScreenAndNoTwoControlsOverlap) {
    PlayAt(kScreens[0]);
    for (Vector2 screen : kScreens) {
        Resize(screen);
        const std::string size = fmt::format("{}x{}", screen.x, screen.y);
        const std::vector<Element> elements = Elements();
        ASSERT_GT(elements.size(), 20u);
        for (const Element& element : elements)
            EXPECT_TRUE(element.rect.Inside(screen)) << size << ": " << element.path << " at " << element.rect.min.x
                                                     << "," << element.rect.min.y << " - " << element.rect.max.x
                                                     << "," << element.rect.max.y;
        // Controls of the play HUD against each other; an open overlay's controls against each other.
        for (std::size_t a = 0; a < elements.size(); ++a)
            for (std::size_t b = a + 1; b < elements.size(); ++b) {
                const Element &first = elements[a], &second = elements[b];
                if (!first.tappable || !second.tappable || OverlayOf(first.path) != OverlayOf(second.path)) continue;
                if (first.object->transform().IsChildOf(second.object->transform()) ||
                    second.object->transform().IsChildOf(first.object->transform()))
                    continue;
                EXPECT_FALSE(first.rect.Overlaps(second.rect)) << size << ": " << first.path << " and " << second.path;
            }
    }
}

TEST_F(StreetHudLayoutTest, TextAPlayerReadsIsAtLeastTwentyPixelsAt720p) {
    PlayAt({1280, 720});
    const float scale = Find("HUD")->GetComponent<Canvas>()->scaleFactor();
    int labels = 0;
    for (const Element& element : Elements())
        if (const TextLabel* label = element.object->GetComponent<TextLabel>()) {
            ++labels;
            EXPECT_GE(label->fontSize * scale, 20.0f) << element.path << " '" << label->text << "'";
        }
    EXPECT_GT(labels, 15);
}

// Sliding out for a conversation takes every panel and button off the screen, each through the
// edge it hangs from, and never across the middle.
TEST_F(StreetHudLayoutTest, SlidOutPanelsAndButtonsLeaveTheScreen) {
    const char* sliding[] = {"HUD/CoinPanel", "HUD/PlayerLevelPanel", "HUD/TimePanel", "HUD/ObjectivePanel",
                             "HUD/TrashCounter", "HUD/MainPanel", "HUD/TrunkButton"};
    PlayAt(kScreens[0]);
    for (Vector2 screen : {Vector2{1280, 720}, Vector2{720, 1280}, Vector2{2400, 1080}}) {
        Resize(screen);
        std::vector<ScreenRect> resting;
        for (const char* path : sliding) resting.push_back(Bounds(path));
        Find("HUD")->GetComponent<MainMenuUI>()->AnimateOutAll();
        for (int frame = 0; frame < 36; ++frame) {
            Frames(1);
            const ScreenRect coin = Bounds("HUD/CoinPanel");
            EXPECT_LE(coin.min.x, resting[0].min.x + 0.5f) << "the wallet heads for its own edge";
        }
        for (std::size_t i = 0; i < std::size(sliding); ++i)
            EXPECT_TRUE(Bounds(sliding[i]).Outside(screen)) << screen.x << "x" << screen.y << ": " << sliding[i];
        Find("HUD")->GetComponent<MainMenuUI>()->AnimateInAll();
        Frames(36);
        // The objective pulses about its top centre; the others stand still.
        for (std::size_t i = 0; i < std::size(sliding); ++i) {
            const ScreenRect back = Bounds(sliding[i]);
            EXPECT_NEAR(back.min.x + back.max.x, resting[i].min.x + resting[i].max.x, 1.0f) << sliding[i];
            EXPECT_NEAR(back.max.y, resting[i].max.y, 0.5f) << sliding[i];
        }
    }
}

// A changed objective flies to the middle, enlarged: it must leave the controls and the wallet
// in sight.
TEST_F(StreetHudLayoutTest, TheObjectiveFocusCoversNoControlAndNotTheWallet) {
    PlayAt(kScreens[0]);
    for (Vector2 screen : kScreens) {
        Resize(screen);
        std::vector<Element> controls;
        for (const Element& element : Elements())
            if (element.tappable && OverlayOf(element.path).empty()) controls.push_back(element);
        Find("HUD")->GetComponent<ObjectivePanelHighlighter>()->PlayFocusAnimation();
        Frames(60);  // enlarged and held
        EXPECT_GT(Find("HUD/ObjectivePanel")->transform().localScale().x, 1.2f);
        const ScreenRect focused = Bounds("HUD/ObjectivePanel");
        const std::string size = fmt::format("{}x{}", screen.x, screen.y);
        EXPECT_TRUE(focused.Inside(screen)) << size;
        for (const char* panel : {"HUD/CoinPanel", "HUD/PlayerLevelPanel", "HUD/TimePanel", "HUD/TrashCounter"})
            EXPECT_FALSE(focused.Overlaps(Bounds(panel))) << size << ": " << panel;
        for (const Element& control : controls)
            EXPECT_FALSE(focused.Overlaps(control.rect)) << size << ": " << control.path;
        Frames(150);  // back at rest
    }
}

}  // namespace
}  // namespace game
