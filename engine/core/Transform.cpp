/*
 * Stores each pose relative to the parent and works out world values by walking up the parent
 * chain on demand. World setters convert their input to local values through the parent, then call
 * Touch. Reparenting keeps sibling lists, scene ownership, mark counts and activity in step, while
 * a shared list of moved transforms is handed over in batches by TakeMoves.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine {
namespace {

// A zero divisor gives 0 instead of infinity: (2, 4, 6) by (2, 0, 3) is (1, 0, 2). SetParent needs
// this under a parent with a zero scale axis.
Vector3 SafeDivide(const Vector3& a, const Vector3& b) {
    auto divide = [](float x, float y) { return y == 0 ? 0.0f : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

}  // namespace

std::vector<Transform*>& Transform::Siblings() const {
    // The answer follows both the parent and the object's scene, so SetParent has to ask again
    // after changing them.
    return parentTransform ? parentTransform->children : object().scene().roots;
}

glm::mat4 Transform::localToWorldMatrix() const {
    // Reads right to left: a point is scaled, rotated, moved, then passed through the parent's
    // matrix.
    glm::mat4 local = glm::translate(glm::mat4(1), localPos) * glm::mat4_cast(localRot) * glm::scale(glm::mat4(1), localScl);
    return parentTransform ? parentTransform->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const { return parentTransform ? parentTransform->TransformPoint(localPos) : localPos; }

Quaternion Transform::rotation() const {
    return parentTransform ? glm::normalize(parentTransform->rotation() * localRot) : localRot;
}

// Multiplies axis by axis and ignores rotation, so it is only approximate below a rotated child of
// an unevenly scaled parent.
Vector3 Transform::lossyScale() const { return parentTransform ? parentTransform->lossyScale() * localScl : localScl; }

void Transform::SetPosition(const Vector3& world) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(world) : world;
    Touch();
}

void Transform::SetRotation(const Quaternion& world) {
    localRot = glm::normalize(parentTransform ? glm::inverse(parentTransform->rotation()) * world : world);
    Touch();
}

void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - position();
    // This is the squared length, so a point within about 1e-6 units gives no usable direction and
    // the rotation stays.
    if (glm::dot(direction, direction) > 1e-12f) SetRotation(LookRotation(direction, worldUp));
}

Vector3 Transform::TransformPoint(const Vector3& localPoint) const {
    return Vector3(localToWorldMatrix() * Vector4(localPoint, 1));
}

Vector3 Transform::InverseTransformPoint(const Vector3& worldPoint) const {
    return Vector3(glm::inverse(localToWorldMatrix()) * Vector4(worldPoint, 1));
}

Vector3 Transform::InverseTransformDirection(const Vector3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

std::uint64_t Transform::WorldChangeStamp() const {
    // A move of any ancestor changes the world pose too, so the newest stamp on the chain counts:
    // 5 here and 9 on the parent give 9.
    std::uint64_t newest = stamp;
    for (const Transform* at = parentTransform; at; at = at->parentTransform) newest = std::max(newest, at->stamp);
    return newest;
}

Transform::~Transform() {
    // Leaves a hole, since erasing would shift later entries away from their movedSlot; TakeMoves
    // drops the holes.
    if (movedSlot >= 0) moved[static_cast<size_t>(movedSlot)] = nullptr;
}

void Transform::ListenForMoves(bool listen) {
    // Calls must be paired, one false for each true.
    moveListeners += listen ? 1 : -1;
    if (moveListeners > 0) return;
    // Nobody listens: forget the list, so it does not grow without a reader.
    std::vector<Transform*> dropped;
    // TakeMoves also resets each movedSlot to -1, so no transform keeps an index into the emptied
    // list.
    TakeMoves(dropped);
}

void Transform::Mark(int delta) {
    for (Transform* at = this; at; at = at->parentTransform) at->markedBelow += delta;
}

void Transform::ListMove() {
    movedSlot = static_cast<int>(moved.size());
    moved.push_back(this);
}

void Transform::TakeMoves(std::vector<Transform*>& out) {
    out.clear();
    // The swap gives the shared list the caller's cleared buffer, so its capacity is reused.
    out.swap(moved);
    std::erase(out, nullptr);
    for (Transform* transform : out) transform->movedSlot = -1;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as its own child and SetParent refuses to parent it
    // to itself.
    for (const Transform* at = this; at; at = at->parentTransform)
        if (at == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->parentTransform) at = at->parentTransform;
    return *at;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    if (newParent == parentTransform) return;
    if (newParent && newParent->IsChildOf(*this)) {
        Log::Error("Cannot parent '{}' under its own descendant '{}'", object().name, newParent->object().name);
        return;
    }
    // Read before relinking, as these values come from the old parent chain.
    const Vector3 worldPosition = position();
    const Quaternion worldRotation = rotation();
    const Vector3 worldScale = lossyScale();

    // Must come before the scene or parent changes, while Siblings still returns the old list.
    std::erase(Siblings(), this);
    Scene& fromScene = object().scene();
    Scene& toScene = newParent ? newParent->object().scene() : fromScene;
    if (&toScene != &fromScene) toScene.AdoptTree(fromScene.ExtractTree(object()));
    // The subtree's marks move with it: with 3 marks, each old ancestor loses 3 and each new one
    // gains 3, while the count here stays.
    for (Transform* at = parentTransform; at; at = at->parentTransform) at->markedBelow -= markedBelow;
    parentTransform = newParent;
    for (Transform* at = parentTransform; at; at = at->parentTransform) at->markedBelow += markedBelow;
    Siblings().push_back(this);
    Touch();

    if (keepWorldPose) {
        SetRotation(worldRotation);
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        SetLocalScale(newParent ? SafeDivide(worldScale, newParent->lossyScale()) : worldScale);
        SetPosition(worldPosition);
    }
    object().RecomputeActivity(newParent ? newParent->object().activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after removal, when the list is one shorter: moving A to index 2 in A, B, C gives B,
    // C, A, as does any larger index.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Transform* Transform::Find(std::string_view path) const {
    // Takes the first child with a matching name at each level and never backtracks: with two
    // children A, only the second holding B, "A/B" finds nothing. An empty path returns this
    // transform.
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (Transform* child : at->children)
            if (child->object().name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    return const_cast<Transform*>(at);
}

}  // namespace engine
