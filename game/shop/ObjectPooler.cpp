/*
 * Builds one queue of inactive copies per tag in Start, then answers requests by rotating that
 * queue. The pooler is reachable through the registry from OnCreate on, but no tag is known until
 * Start has run. A queue does not grow after that; it only shrinks when copies in it have been
 * destroyed.
 */
#include "game/shop/ObjectPooler.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Reflection.h"
#include "game/core/Game_Controller.h"

namespace game {

void ObjectPooler::OnCreate() { Game_Controller::Instance().objectPooler = this; }

void ObjectPooler::Start() {
    poolDictionary.clear();
    for (const Pool& pool : pools) {
        if (poolDictionary.contains(pool.tag)) {
            engine::Log::Error("ObjectPooler: pool tag '{}' is used twice; the first pool serves it", pool.tag);
            continue;
        }
        // The queue is created before the template check, so a tag without a template is known but
        // empty: a request for it returns null without the warning for an unknown tag.
        std::deque<engine::Ref<engine::SceneObject>>& queue = poolDictionary[pool.tag];
        if (!pool.prefab) {
            engine::Log::Warning("ObjectPooler: pool '{}' has no template; it stays empty", pool.tag);
            continue;
        }
        for (int i = 0; i < pool.size; ++i) {
            engine::SceneObject& copy = engine::Instantiate(*pool.prefab);
            copy.SetActive(false);
            if (holdParent) copy.transform().SetParent(holdParent.get(), true);
            queue.emplace_back(copy);
        }
    }
}

engine::SceneObject* ObjectPooler::SpawnFromPool(const std::string& tag, const engine::Vector3& /*position*/,
                                                 const engine::Quaternion& /*rotation*/) {
    const auto found = poolDictionary.find(tag);
    if (found == poolDictionary.end()) {
        engine::Log::Warning("Pool with tag '" + tag + "' not found.");
        return nullptr;
    }
    std::deque<engine::Ref<engine::SceneObject>>& queue = found->second;
    // Copies destroyed by other means drop out of the rotation.
    while (!queue.empty() && !queue.front()) queue.pop_front();
    if (queue.empty()) return nullptr;
    // The copy goes back to the tail as it is handed out, so callers have nothing to return. With
    // three copies, the fourth request gets the first one again, even if it is still in use.
    engine::Ref<engine::SceneObject> copy = queue.front();
    queue.pop_front();
    queue.push_back(copy);
    copy->SetActive(true);
    return copy.get();
}

void ObjectPooler::Reflect() {
    engine::Reflect<ObjectPooler>("ObjectPooler")
        .Field("pools", &ObjectPooler::pools)
        .Field("holdParent", &ObjectPooler::holdParent);
}

}  // namespace game
