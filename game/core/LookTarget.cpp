#include "game/core/LookTarget.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Outline.h"
#include "game/core/Game_Controller.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace game {
namespace {

void SetOutlined(engine::SceneObject* object, bool on) {
    if (!object) return;
    if (auto* outline = object->GetComponent<engine::Outline>()) outline->SetEnabled(on);
}

// The player's camera is looked along twice a frame (for trash, and for everything else one
// uses). The first look of a frame casts once, over every layer a ray sees and as far as anyone
// looked the frame before; later looks along the same ray are answered from what that cast met
// whenever it settles them, and cast on their own only when it does not.
struct FrameLook {
    // A look kept from another game (an earlier engine, in tests) is never taken for this one.
    engine::Ref<Game_Controller> game;
    int frame = -1;
    engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
    std::uint32_t layers = 0;
    float reach = 0;
    bool met = false;
    engine::Ref<engine::SceneObject> object;
    int layer = 0;
    float distance = 0;
    float furthestAsked = 0;
    float furthestAskedBefore = 0;
};

FrameLook& LastLook() {
    static FrameLook look;
    return look;
}

bool SameRay(const engine::Ray& a, const engine::Ray& b) {
    return glm::distance(a.origin, b.origin) < 1e-5f && glm::distance(a.direction, b.direction) < 1e-6f;
}

// What the frame's cast says of a look over `mask` within `range`: the thing seen, nullptr for
// nothing, or nullopt when it cannot tell.
std::optional<engine::SceneObject*> Answer(const FrameLook& look, float range, engine::LayerMask mask) {
    if ((mask.value & ~look.layers) != 0) return std::nullopt;
    if (!look.met) return range <= look.reach ? std::optional<engine::SceneObject*>(nullptr) : std::nullopt;
    // Nothing on these layers is nearer than what it met.
    if (look.distance > range) return nullptr;
    if (look.object && mask.Contains(look.layer)) return look.object.get();
    return std::nullopt;
}

engine::SceneObject* CastAlone(const engine::Ray& ray, float range, engine::LayerMask mask) {
    engine::RaycastHit hit;
    return engine::Physics::Raycast(ray, hit, range, mask) ? &hit.object() : nullptr;
}

void CastForTheFrame(FrameLook& look, int frame, const engine::Ray& ray, float range, engine::LayerMask mask) {
    look.furthestAskedBefore = look.frame + 1 == frame ? look.furthestAsked : 0;
    look.furthestAsked = 0;
    look.frame = frame;
    look.ray = ray;
    look.layers = engine::LayerMask::kDefaultRaycastLayers | mask.value;
    look.reach = std::max(range, look.furthestAskedBefore);
    engine::RaycastHit hit;
    look.met = engine::Physics::Raycast(ray, hit, look.reach, look.layers);
    look.object = look.met ? &hit.object() : nullptr;
    look.layer = look.met ? hit.object().layer : 0;
    look.distance = look.met ? hit.distance : 0;
}

}  // namespace

engine::SceneObject* LookTarget::Cast(const engine::Ray& ray, float range, engine::LayerMask mask) {
    FrameLook& look = LastLook();
    const int frame = engine::Time::frameCount();
    Game_Controller& game = Game_Controller::Instance();
    if (look.game.get() != &game) look = FrameLook{.game = &game};
    // Another ray in the same frame (not the camera's) is cast on its own.
    if (look.frame == frame && !SameRay(look.ray, ray)) return CastAlone(ray, range, mask);
    if (look.frame != frame) CastForTheFrame(look, frame, ray, range, mask);
    look.furthestAsked = std::max(look.furthestAsked, range);
    if (const std::optional<engine::SceneObject*> known = Answer(look, range, mask)) return *known;
    return CastAlone(ray, range, mask);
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
