/*
 * Works out how many screen pixels one canvas unit takes, lays out the canvas's own rectangle at
 * that scale and lists the root canvases for drawing. scaleFactor reads the current screen size on
 * each call and hands it to one of two static formulas, picked by screenMatchMode. rect() runs
 * LayoutRoot before returning, so its result follows the current screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/EnabledComponents.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UIComponents.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool SizesArePositive(Vector2 screenSize, Vector2 reference) {
    return screenSize.x > 0 && screenSize.y > 0 && reference.x > 0 && reference.y > 0;
}

}  // namespace

float Canvas::ScaleFactorFor(Vector2 screenSize, Vector2 reference, float match) {
    if (!SizesArePositive(screenSize, reference)) return 1;
    // Blending in log space makes 0.5 the geometric mean: halving one side and doubling the other
    // keeps the scale.
    const float byWidth = std::log2(screenSize.x / reference.x);
    const float byHeight = std::log2(screenSize.y / reference.y);
    // A 3840x1080 screen against 1920x1080 gives 1 and 0; at match 0.5 the scale is 2^0.5, about
    // 1.41.
    return std::exp2(Lerp(byWidth, byHeight, Clamp01(match)));
}

float Canvas::ShorterSideScaleFor(Vector2 screenSize, Vector2 reference) {
    if (!SizesArePositive(screenSize, reference)) return 1;
    // Each shorter side is picked on its own: 1080x2400 against 1920x1080 gives 1080 / 1080 = 1.
    return std::min(screenSize.x, screenSize.y) / std::min(reference.x, reference.y);
}

float Canvas::scaleFactor() const {
    const Vector2 screen = Input::screenSize();
    // Warns once per canvas, as this can run many times; the formulas below return the 1
    // themselves.
    if (!SizesArePositive(screen, referenceResolution) && !warnedAboutScale) {
        warnedAboutScale = true;
        Log::Warning("Canvas '{}': screen {}x{} or reference resolution {}x{} is not positive; using scale 1",
                     name(), screen.x, screen.y, referenceResolution.x, referenceResolution.y);
    }
    if (screenMatchMode == ScreenMatchMode::ShorterSide) return ShorterSideScaleFor(screen, referenceResolution);
    return ScaleFactorFor(screen, referenceResolution, matchWidthOrHeight);
}

void Canvas::OnCreate() {
    if (!GetComponent<UIRect>()) object().AddComponent<UIRect>();
}

UIRect& Canvas::rect() {
    UIRect* own = GetComponent<UIRect>();
    // LayoutRoot does nothing without a UIRect, so a missing one is added before it runs.
    if (!own) own = &object().AddComponent<UIRect>();
    LayoutRoot();
    return *own;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so the canvas does not find itself.
    for (const Transform* at = transform().parent(); at; at = at->parent())
        if (ui::FindExact<Canvas>(at->object())) return false;
    return true;
}

void Canvas::LayoutRoot() {
    if (UIRect* own = ui::FindExact<UIRect>(object())) own->LayoutAsCanvas(Input::screenSize(), scaleFactor());
}

void Canvas::CollectInDrawOrder(std::vector<Canvas*>& out) {
    out.clear();
    // Enabled order breaks sorting-order ties.
    for (Canvas* canvas : EnabledComponents<Canvas>())
        if (canvas->isActiveAndEnabled() && canvas->IsRootCanvas()) out.push_back(canvas);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

}  // namespace engine
