/*
 * Finds what lies under a screen point by walking canvases from the last drawn to the first and
 * keeping the last matching graphic in each. From that graphic it climbs the parents to find who
 * handles the touch. The tap queries reuse the same test, so they agree with what a real press
 * would hit.
 */
#include "engine/ui/UIRaycast.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIComponents.h"
#include "engine/ui/UIGeometry.h"
#include "engine/ui/UILayoutWalk.h"

#include <vector>

namespace engine {
namespace {

// Active state is not tested here, because the walk never reports inactive objects. With several
// graphics on one object, the first that qualifies is taken.
Graphic* TouchableGraphic(const SceneObject& object) {
    for (const auto& component : object.Components())
        if (Graphic* graphic = ui::AsGraphic(*component); graphic && graphic->enabled() && graphic->raycastTarget)
            return graphic;
    return nullptr;
}

PointerHandler* HandlerAbove(const SceneObject& object, const Canvas& canvas) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        for (const auto& component : at->object().Components())
            if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->isActiveAndEnabled())
                return handler;
        // Checked after the components, so a handler on the canvas's own object still counts but
        // nothing above it does.
        if (at == &canvas.transform()) break;
    }
    return nullptr;
}

}  // namespace

UIHit RaycastUI(Vector2 screenPoint) {
    std::vector<Canvas*> canvases;
    Canvas::CollectInDrawOrder(canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        UIHit hit;
        // Nodes come in draw order, so the last one under the point is the top-most.
        UILayoutWalk::Run(**it, [&](const UINode& node) {
            if (!node.groups.blocksRaycasts) return;
            Graphic* graphic = TouchableGraphic(node.object);
            Vector2 local;
            if (graphic && ScreenPointToLocal(node.toScreen, screenPoint, local) && node.area.Contains(local))
                hit.graphic = graphic;
        });
        // A graphic ends the search even when its handler is null; lower canvases are not tried.
        if (hit.graphic) {
            hit.canvas = *it;
            hit.handler = HandlerAbove(hit.graphic->object(), **it);
            return hit;
        }
    }
    return {};
}

bool TapPoint(PointerHandler& handler, Vector2& screenOut) {
    UIRect* rect = ui::FindExact<UIRect>(handler.object());
    if (!rect) return false;
    screenOut = rect->ScreenCenter();
    return true;
}

bool IsTapReachable(PointerHandler& handler) {
    Vector2 point;
    // The nearest handler must be this very one: a handler on a covering graphic or on a child at
    // the centre makes the tap unreachable.
    if (!TapPoint(handler, point) || RaycastUI(point).handler != &handler) return false;
    const auto* selectable = dynamic_cast<const Selectable*>(&handler);
    return !selectable || selectable->IsInteractable();
}

}  // namespace engine
