#include "game/core/LookTarget.h"

#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"

namespace game {
namespace {

void SetOutlined(engine::SceneObject* object, bool on) {
    if (!object) return;
    if (auto* outline = object->GetComponent<engine::Outline>()) outline->SetEnabled(on);
}

}  // namespace

engine::SceneObject* LookTarget::Cast(const engine::Ray& ray, float range, engine::LayerMask mask) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(ray, hit, range, mask) ? &hit.object() : nullptr;
}

bool LookTarget::See(engine::SceneObject& object) {
    if (seen.get() == &object) return false;
    SetOutlined(seen.get(), false);
    seen = object;
    SetOutlined(&object, true);
    return true;
}

void LookTarget::Clear() {
    SetOutlined(seen.get(), false);
    seen = {};
}

}  // namespace game
