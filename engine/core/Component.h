#pragma once
// A behaviour attached to a scene object. The engine calls it on creation, when enabled and
// disabled, on its first frame (just before its first every-frame call), every frame, on fixed
// steps, when destroyed, and when the application pauses or quits.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <string>

namespace engine {

class SceneObject;
class Transform;
struct ComponentType;

class Component : public Object {
public:
    ~Component() override;

    SceneObject& object() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;
    const ComponentType& type() const { return *componentType; }

    bool enabled() const { return isEnabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    T* GetComponent() const;

    // Starts at once and runs until its first wait.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Engine call-backs.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend struct ComponentType;

    static constexpr size_t kNotEnabled = static_cast<size_t>(-1);

    // Enters its type's live list and takes the next place in its object's component order.
    void Enroll(SceneObject& object, const ComponentType& type);
    // The enabled and disabled notices, kept in step with the type's enabled list.
    void NotifyEnabled();
    void NotifyDisabled();
    void LeaveEnabledList();

    SceneObject* owner = nullptr;
    const ComponentType* componentType = nullptr;
    bool isEnabled = true;
    bool created = false;      // told it was created
    bool started = false;      // first-frame call made
    bool enableNotified = false;  // last notice sent was "enabled"
    bool destroying = false;
    int routineCount = 0;
    int startSlot = -1;  // index in the engine's list awaiting their first frame; -1 when not in it
    int updateSlot = -1;  // index in the engine's every-frame list; -1 when not in it
    int fixedSlot = -1;   // index in the engine's fixed-step list; -1 when not in it
    size_t liveSlot = 0;       // index in componentType->live
    size_t enabledSlot = kNotEnabled;  // index in componentType->enabled
    uint64_t attachOrder = 0;  // rises with each component made: order within the object
};

}  // namespace engine
