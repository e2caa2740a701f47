#pragma once
// The frame loop and what it owns. Frame order:
//   pause notices -> input -> fixed steps (50 Hz: fixed calls, then physics and triggers)
//   -> first-frame calls -> every-frame calls -> routines -> tweens -> render
//   -> end of frame (destruction, scene load, quit).
// A replayed run's tape plays the frame's recorded time, input, pause notices and quit requests
// before all of it (RunTape).
// One Engine is current at a time; the static facades (Time, scene lookups) read it.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class SceneObject;

// The phases a subsystem (input, physics, tweens, render) can hook into.
enum class FramePhase { Input, FixedStep, Tweens, Render };

class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Step(FramePhase phase) = 0;
};

// Current while it lives; there is no fallback engine.
class Engine : public Service<Engine> {
public:
    static constexpr float kHeadlessFrameTime = 1.0f / 60.0f;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Clock& clock() { return frameClock; }
    SceneManager& scenes() { return *sceneManager; }

    // Systems are not owned; they must outlive their registration.
    void AddSystem(FramePhase phase, FrameSystem& system);
    void RemoveSystem(FrameSystem& system);

    // One frame of the given real duration.
    void Frame(float unscaledDelta);
    // N frames at a fixed 1/60 s; stops early when quit was asked for.
    void RunFrames(int frames, float frameTime = kHeadlessFrameTime);

    // Quitting tells every component at the end of the frame, then the loop stops.
    void RequestQuit();
    bool HasQuit() const { return quitDone; }
    // The window layer reports the application going to the background and back.
    void NotifyPause(bool paused);
    // Told each pause notice after the components, for services that are not components.
    EventSlot<bool> applicationPaused;

    // Destruction takes effect at the end of the frame (or after the delay, in scaled time).
    void Destroy(SceneObject& object, float delaySeconds = 0);
    void Destroy(Component& component);
    // Copies an object tree into the active scene (or under parent). The copy is named "<name>(Clone)".
    SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr);
    // The copy stands at the pose (world) before any of its components is told it exists, so what
    // they note on creation (where they started) is where they were put.
    SceneObject& Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                             Transform* parent = nullptr);
    // Copies into the given scene: as a root, or under `parent`, which must belong to it.
    SceneObject& Instantiate(const SceneObject& original, Scene& scene, Transform* parent = nullptr);

    // Component bookkeeping, used by SceneObject and Component.
    void OnComponentActivated(Component& component);
    void OnComponentRemoved(Component& component);
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(Component& owner, RoutineId id);
    void StopAllRoutines(Component& owner);
    int LiveRoutineCount() const;

    // Immediately tears an object tree down: disabled, destroyed, freed. Used at end of frame.
    void DestroyNow(SceneObject& object);
    // DestroyNow without freeing: the object and its subtree stay in their scene's list, marked
    // torn down, until the caller frees them (a scene unload frees all at once).
    void TearDown(SceneObject& object);

private:
    struct RunningRoutine;
    struct Placement {
        Vector3 position;
        Quaternion rotation;
    };
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double at;
    };

    // Instantiate's work; without a placement the copy keeps the original's local pose.
    SceneObject& Copy(const SceneObject& original, Scene& scene, Transform* parent, const Placement* placement);
    void DeliverPauseNotices();
    void RunFixedSteps();
    void RunFirstFrameCalls();
    void RunUpdates();
    void RunRoutines();
    void EndOfFrame();
    void DeliverQuit();
    void NotifyAll(const std::function<void(Component&)>& notice);
    void StepSystems(FramePhase phase);
    bool Advance(RunningRoutine& routine);
    void DestroyComponentNow(Component& component);
    bool WaitIsOver(const RoutineWait& wait) const;
    void SweepRoutines();

    Clock frameClock;
    std::unique_ptr<SceneManager> sceneManager;
    std::vector<std::pair<FramePhase, FrameSystem*>> systems;

    // Components whose every-frame / fixed calls run, in activation order. Removed entries are
    // nulled while a pass runs and compacted afterwards.
    std::vector<Component*> updaters;
    std::vector<Component*> fixedUpdaters;
    std::vector<Component*> awaitingStart;
    bool compactPending = false;

    std::vector<std::unique_ptr<RunningRoutine>> routines;
    RoutineId lastRoutineId = 0;
    RunningRoutine* runningRoutine = nullptr;

    std::vector<Ref<SceneObject>> pendingDestroyObjects;
    std::vector<Ref<Component>> pendingDestroyComponents;
    std::vector<DelayedDestroy> delayedDestroys;
    std::vector<bool> pendingPause;
    double fixedAccumulator = 0;
    bool quitRequested = false;
    bool quitDone = false;
    Scope installed{*this};  // last: current from a whole engine until its own teardown
};

// Shorthands for the current engine.
inline void Destroy(SceneObject& object, float delaySeconds = 0) { Engine::Current().Destroy(object, delaySeconds); }
inline void Destroy(Component& component) { Engine::Current().Destroy(component); }
template <typename T>
void Destroy(const Ref<T>& ref) {
    if (T* target = ref.get()) Engine::Current().Destroy(*target);
}
inline SceneObject& Instantiate(const SceneObject& original, Transform* parent = nullptr) {
    return Engine::Current().Instantiate(original, parent);
}

}  // namespace engine
