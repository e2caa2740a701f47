#include "engine/physics/StaticProxyRemoval.h"

namespace engine::detail {
namespace {

// Bullet keeps one freed node for the next insert and frees the one it held.
void FreeNode(btDbvt& tree, btDbvtNode* node) {
    btAlignedFree(tree.m_free);
    tree.m_free = node;
}

// The leaf's parent goes too: its other child takes its place.
void UnlinkLeaf(btDbvt& tree, btDbvtNode* leaf) {
    if (leaf == tree.m_root) {
        tree.m_root = nullptr;
    } else {
        btDbvtNode* parent = leaf->parent;
        btDbvtNode* sibling = parent->childs[parent->childs[0] == leaf ? 1 : 0];
        btDbvtNode* grandparent = parent->parent;
        sibling->parent = grandparent;
        if (grandparent) grandparent->childs[grandparent->childs[0] == parent ? 0 : 1] = sibling;
        else tree.m_root = sibling;
        FreeNode(tree, parent);
    }
    FreeNode(tree, leaf);
    --tree.m_leaves;
}

// Proxies are kept in one list per stage, linked through `links` (previous, next).
void Unlist(btDbvtProxy& proxy, btDbvtProxy*& list) {
    if (proxy.links[0]) proxy.links[0]->links[1] = proxy.links[1];
    else list = proxy.links[1];
    if (proxy.links[1]) proxy.links[1]->links[0] = proxy.links[0];
}

// Bullet's pairing of the last leaves of a branch tries every pair, so keep those groups small.
constexpr int kBottomUpLeaves = 8;

}  // namespace

void RemoveStaticProxy(btDbvtBroadphase& broadphase, btBroadphaseProxy* handle, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(handle);
    const bool fixed = proxy->stage == btDbvtBroadphase::STAGECOUNT;
    UnlinkLeaf(broadphase.m_sets[fixed ? btDbvtBroadphase::FIXED_SET : btDbvtBroadphase::DYNAMIC_SET], proxy->leaf);
    Unlist(*proxy, broadphase.m_stageRoots[proxy->stage]);
    broadphase.m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    btAlignedFree(proxy);
    broadphase.m_needcleanup = true;
}

void RetightenBroadphase(btDbvtBroadphase& broadphase) {
    for (btDbvt& tree : broadphase.m_sets) tree.optimizeTopDown(kBottomUpLeaves);
}

}  // namespace engine::detail
