#pragma once
// Taking a static collider's proxy out of the broadphase in constant time.
//
// Bullet's own removal walks from the leaf up its tree, refitting every bound on the way; a tree
// that grew one insert at a time is deep, so unloading a street of many props cost far more than
// loading it. Here the leaf is only unlinked: the bounds above it stay as they were, larger than
// needed but still holding everything below them, so every query and pair test stays right. Once
// many were unlinked, the trees are rebuilt tight (RetightenBroadphase).
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace engine::detail {

// Removes the proxy (made by the broadphase's createProxy) with its pairs, as destroyProxy does.
void RemoveStaticProxy(btDbvtBroadphase& broadphase, btBroadphaseProxy* proxy, btDispatcher* dispatcher);

// Rebuilds both trees balanced with tight bounds.
void RetightenBroadphase(btDbvtBroadphase& broadphase);

}  // namespace engine::detail
