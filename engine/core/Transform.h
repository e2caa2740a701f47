#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with ordered children.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPos; }
    Quaternion localRotation() const { return localRot; }
    Vector3 localScale() const { return localScl; }
    Vector3 localEulerAngles() const { return QuaternionToEuler(localRot); }
    void SetLocalPosition(const Vector3& position) {
        localPos = position;
        Touch();
    }
    void SetLocalRotation(const Quaternion& rotation) {
        localRot = glm::normalize(rotation);
        Touch();
    }
    void SetLocalScale(const Vector3& scale) {
        localScl = scale;
        Touch();
    }
    void SetLocalEulerAngles(const Vector3& degrees) {
        localRot = EulerToQuaternion(degrees);
        Touch();
    }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 lossyScale() const;
    Vector3 eulerAngles() const { return QuaternionToEuler(rotation()); }
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(EulerToQuaternion(degrees)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return Forward(rotation()); }
    Vector3 right() const { return Right(rotation()); }
    Vector3 up() const { return Up(rotation()); }
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));
    void Translate(const Vector3& worldOffset) { SetPosition(position() + worldOffset); }

    Vector3 TransformPoint(const Vector3& localPoint) const;
    Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
    Vector3 TransformDirection(const Vector3& localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
    // Local to world, scale included.
    glm::mat4 localToWorldMatrix() const;

    // Hierarchy. With keepWorldPose the object stays where it is in the world.
    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    int childCount() const { return static_cast<int>(children.size()); }
    Transform& GetChild(int index) const { return *children.at(index); }
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();
    // "Joint/PlayerCamera": a child path below this transform, or nullptr.
    Transform* Find(std::string_view path) const;

    // Rises whenever this transform's pose or parent, or an ancestor's, changes: systems that
    // mirror world poses (physics) compare it with the value they last saw and skip the rest.
    std::uint64_t WorldChangeStamp() const;
    // Such systems hear of moves instead of checking every transform: while one listens, each
    // transform whose pose or parent changes is listed once until the list is taken (what is
    // below a listed transform moved too). Listening is counted: each true needs its false.
    static void ListenForMoves(bool listen);
    static void TakeMoves(std::vector<Transform*>& out);
    // Marks such a system counts on the transforms it mirrors, summed up the parent chain, so
    // its walk below a moved transform skips subtrees with none (a moving HUD, say).
    void Mark(int delta);
    int MarkedBelow() const { return markedBelow; }

    ~Transform() override;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Engine;

    // The parent's children, or the scene's roots.
    std::vector<Transform*>& Siblings() const;
    void Touch() {
        stamp = ++lastStamp;
        if (moveListeners > 0 && movedSlot < 0) ListMove();
    }
    void ListMove();

    // One counter for every transform, so a stamp from one parent chain never equals a newer
    // change on another chain after reparenting.
    static inline std::uint64_t lastStamp = 0;
    static inline int moveListeners = 0;
    static inline std::vector<Transform*> moved;  // destroyed ones leave a gap

    Vector3 localPos{0, 0, 0};
    Quaternion localRot = IdentityRotation();
    Vector3 localScl{1, 1, 1};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
    std::uint64_t stamp = ++lastStamp;
    int movedSlot = -1;  // index in `moved`; -1 when not listed
    int markedBelow = 0;  // marks on this transform and every one below it
};

}  // namespace engine
