#pragma once
// An object pool per item for sale: ready-made copies of the item's hand object, handed out in
// rotation (the copy at the head goes back to the tail), so a copy is reused once the queue has
// gone round.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonRecord.h"

#include <deque>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace game {

class ObjectPooler final : public engine::Component {
public:
    struct Pool {
        std::string tag;                         // the itemName of the item it serves
        engine::Ref<engine::SceneObject> prefab;  // "template" in the scene
        int size = 0;                            // copies
    };

    // Set in the scene.
    std::vector<Pool> pools;
    engine::Ref<engine::Transform> holdParent;  // where waiting copies hang

    // The next copy for the tag, activated; position and rotation are left to the caller.
    // None (and a warning) for a tag without a pool.
    engine::SceneObject* SpawnFromPool(const std::string& tag, const engine::Vector3& position,
                                       const engine::Quaternion& rotation);

    void OnCreate() override;
    void Start() override;

    static void Reflect();

private:
    std::unordered_map<std::string, std::deque<engine::Ref<engine::SceneObject>>> poolDictionary;
};

// Written out by hand: the scene's field name "template" cannot be a member name.
[[maybe_unused]] constexpr auto CurbsideRecordFields(const ObjectPooler::Pool*) {
    return std::make_tuple(engine::MakeRecordField("tag", &ObjectPooler::Pool::tag),
                           engine::MakeRecordField("template", &ObjectPooler::Pool::prefab),
                           engine::MakeRecordField("size", &ObjectPooler::Pool::size));
}

}  // namespace game
