#pragma once
// The root of a UI tree: a screen-space overlay drawn over the 3D view. Canvas units are pixels of
// the reference resolution; the scale factor maps them to screen pixels so a layout authored at
// 1920x1080 fits any window. By default the canvas matches the screen's height (a wide phone
// shows more canvas units across, never fewer up), which keeps vertical layouts whole. A HUD that
// turns with the phone matches the shorter side instead: it always has at least the reference's
// shorter side in canvas units both ways, in portrait as in landscape.
//
// Keep canvases at the scene root: the canvas places its own Transform at the screen centre,
// scaled by the scale factor. A Canvas below another canvas adds nothing; its tree belongs to the
// outer one. The canvas object carries a UIRect (added on creation when missing): the whole screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/UIRect.h"

#include <vector>

namespace engine {

class Canvas final : public Component {
public:
    enum class ScreenMatchMode {
        MatchWidthOrHeight,  // by matchWidthOrHeight
        ShorterSide,         // the screen's shorter side to the reference's shorter side
    };

    // Set in the scene.
    Vector2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height; between, a logarithmic blend of the two.
    float matchWidthOrHeight = 1;
    // Canvases draw in ascending order (ties in scene order); higher ones are above and are hit first.
    int sortingOrder = 0;

    // Screen pixels per canvas unit, for the current screen size (Input::screenSize()).
    float scaleFactor() const;
    // 1 when a size is not positive.
    static float ScaleFactorFor(Vector2 screenSize, Vector2 referenceResolution, float matchWidthOrHeight);
    static float ShorterSideScaleFor(Vector2 screenSize, Vector2 referenceResolution);
    // The canvas's own rectangle (the screen, in canvas units); lays it out first.
    UIRect& rect();
    bool IsRootCanvas() const;

    // Active and enabled root canvases, in draw order (bottom first).
    static void CollectInDrawOrder(std::vector<Canvas*>& out);

    void OnCreate() override;

private:
    friend class UIRect;
    void LayoutRoot();

    mutable bool warnedAboutScale = false;
};

}  // namespace engine
