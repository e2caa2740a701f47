/*
 * Drives each frame in a fixed order and carries components from creation through enabling,
 * first-frame call and updates to destruction. Activation queues a component, the next first-frame
 * pass starts it and gives it slots in the update lists, and removal empties those slots. Routines
 * advance once per frame after the updates. Destruction is mostly queued and carried out at the
 * end of the frame, so raw component pointers held by the passes stay good until then. Copies are
 * built whole, with fields and references filled in, before any part is told it exists.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"
#include "engine/core/RunTape.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

// A frame that took very long (a debugger stop, a slow load) must not cost a burst of steps.
constexpr int kMaxFixedStepsPerFrame = 8;
// Destroy notices may destroy more; this bounds the rounds at the end of a frame.
constexpr int kMaxDestroyRounds = 16;

// Lists a parent before its children, the root first; TearDown sends its notices in this order.
void CollectSubtree(SceneObject& root, std::vector<SceneObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().Children()) CollectSubtree(child->object(), out);
}

}  // namespace

struct Engine::RunningRoutine {
    RoutineId id = 0;
    Component* owner = nullptr;
    std::vector<Routine::Handle> stack;  // the routine, then the routines it awaits
    bool cancelled = false;
    bool finished = false;

    // Frees the innermost awaited routine first, then the ones waiting on it. Routines that ran to
    // their end were already destroyed and popped by Advance, so only suspended ones are left
    // here.
    ~RunningRoutine() {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
    }
};

Engine::Engine() : sceneManager(std::make_unique<SceneManager>()) {}

// Unloading calls back into OnComponentRemoved, which uses the update lists and the routines, so
// it must come while they still exist. Doing it in the body also keeps this engine current, since
// the members, the scope among them, go only afterwards.
Engine::~Engine() {
    sceneManager->UnloadAll();
    routines.clear();
    sceneManager.reset();
}

// Systems of one phase step in the order they were added. A system may be added under several
// phases, and RemoveSystem drops all of its entries at once.
void Engine::AddSystem(FramePhase phase, FrameSystem& system) { systems.emplace_back(phase, &system); }

void Engine::RemoveSystem(FrameSystem& system) {
    std::erase_if(systems, [&](const auto& entry) { return entry.second == &system; });
}

void Engine::StepSystems(FramePhase phase) {
    for (size_t i = 0; i < systems.size(); ++i)
        if (systems[i].first == phase) systems[i].second->Step(phase);
}

// Quit is looked at between frames, so the frame in which it was requested still runs to its end.
void Engine::RunFrames(int frames, float frameTime) {
    for (int i = 0; i < frames && !quitDone; ++i) Frame(frameTime);
}

void Engine::RequestQuit() {
    // A quit from outside the game (the window closed, a driver done) is part of a recorded run.
    if (!RunTape::InFrame()) RunTape::Record(TapeChannel::Quit, {});
    quitRequested = true;
}

void Engine::NotifyPause(bool paused) {
    if (!RunTape::InFrame()) {
        if (RunTape::Replaying()) return;  // the replayed run brings its own
        RunTape::Record(TapeChannel::Pause, std::string(1, paused ? '\1' : '\0'));
    }
    // Queued, not delivered: components hear it at the start of a frame, and a notice raised by
    // game code during a frame waits for the next one.
    pendingPause.push_back(paused);
}

void Engine::Frame(float unscaledDelta) {
    // The tape may hand back a different duration, so the clock must be set from the returned
    // value and not from the argument.
    unscaledDelta = RunTape::BeginFrame(unscaledDelta);
    Clock& clock = frameClock;
    clock.frameCount++;
    clock.unscaledDeltaTime = unscaledDelta;
    // With a time scale of 0.5, a frame of 0.02 s adds 0.01 s to scaled time and 0.02 s to
    // unscaled time.
    clock.deltaTime = unscaledDelta * clock.timeScale;
    clock.unscaledTime += unscaledDelta;
    clock.time += clock.deltaTime;

    DeliverPauseNotices();
    StepSystems(FramePhase::Input);
    RunFixedSteps();
    // Before the updates, so a component started here also gets its first Update in this frame.
    // Its first FixedUpdate comes next frame at the earliest, as the fixed steps are already done.
    RunFirstFrameCalls();
    RunUpdates();
    RunRoutines();
    StepSystems(FramePhase::Tweens);
    StepSystems(FramePhase::Render);
    EndOfFrame();
    RunTape::EndFrame();
}

// --- Component bookkeeping ------------------------------------------------------------

void Engine::OnComponentActivated(Component& component) {
    if (!component.created) {
        // Set before the call, so that a nested activation from inside OnCreate cannot create the
        // component twice.
        component.created = true;
        component.OnCreate();
    }
    // The creation notice may have disabled it, deactivated its object or destroyed it.
    if (component.enableNotified || !component.isActiveAndEnabled() || component.destroying ||
        component.owner->IsBeingDestroyed())
        return;
    component.NotifyEnabled();
    // A negative slot means not queued. The test keeps a component that is disabled and enabled
    // again before its first frame from being queued twice.
    if (!component.started && component.startSlot < 0) {
        component.startSlot = static_cast<int>(awaitingStart.size());
        awaitingStart.push_back(&component);
    }
}

void Engine::OnComponentRemoved(Component& component) {
    // Every list is reached by slot, so tearing down a big running scene stays linear.
    auto forget = [](std::vector<Component*>& list, Component& c, int& slot) {
        const auto at = static_cast<size_t>(slot);
        // The pointer is compared because a slot can be out of date: while RunFirstFrameCalls
        // works through the list it swapped out, a start slot still counts in the old list, and
        // the same index in the new one may belong to another component.
        if (slot >= 0 && at < list.size() && list[at] == &c) list[at] = nullptr;
        slot = -1;
    };
    // Only the two update lists need compacting; the start queue is swapped out whole by the next
    // first-frame pass, which skips empty entries.
    if (component.updateSlot >= 0 || component.fixedSlot >= 0) compactPending = true;
    forget(updaters, component, component.updateSlot);
    forget(fixedUpdaters, component, component.fixedSlot);
    forget(awaitingStart, component, component.startSlot);
    if (component.routineCount > 0) StopAllRoutines(component);
}

void Engine::RunFirstFrameCalls() {
    if (awaitingStart.empty()) return;
    // Components activated during these calls start next frame. Nothing is freed before the
    // end of the frame, so the pointers stay good while we go.
    std::vector<Component*> starting;
    starting.swap(awaitingStart);
    for (Component* component : starting) {
        if (!component) continue;
        // Cleared before the checks, so a component found inactive here leaves the queue and is
        // queued again by its next activation.
        component->startSlot = -1;
        // Something destroyed before its first frame never starts.
        if (component->started || !component->isActiveAndEnabled() || component->destroying ||
            component->owner->IsBeingDestroyed())
            continue;
        component->started = true;
        // Only types that have the call get a slot, so the others cost nothing per frame. The slot
        // stays while the component is disabled; the passes test that each time.
        if (component->type().hasUpdate) {
            component->updateSlot = static_cast<int>(updaters.size());
            updaters.push_back(component);
        }
        if (component->type().hasFixedUpdate) {
            component->fixedSlot = static_cast<int>(fixedUpdaters.size());
            fixedUpdaters.push_back(component);
        }
        component->Start();
    }
}

void Engine::RunUpdates() {
    for (size_t i = 0; i < updaters.size(); ++i) {
        Component* component = updaters[i];
        // Tested right before each call, so a component disabled by an earlier one in the same
        // pass is skipped.
        if (component && component->isEnabled && component->owner->isActiveInHierarchy) component->Update();
    }
}

void Engine::RunFixedSteps() {
    // Scaled time is banked and spent in whole steps. With a step of 0.02 s and an empty bank, a
    // frame of 0.05 s runs two steps and carries about 0.01 s over. A time scale of zero banks
    // nothing.
    fixedAccumulator += frameClock.deltaTime;
    int steps = 0;
    while (fixedAccumulator >= frameClock.fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator -= frameClock.fixedDeltaTime;
        ++steps;
        frameClock.inFixedStep = true;
        for (size_t i = 0; i < fixedUpdaters.size(); ++i) {
            Component* component = fixedUpdaters[i];
            if (component && component->isActiveAndEnabled()) component->FixedUpdate();
        }
        StepSystems(FramePhase::FixedStep);
        frameClock.inFixedStep = false;
    }
    // At the limit the rest is dropped, not carried over. With a step of 0.02 s, a frame of 1 s
    // runs eight steps, 0.16 s of game time, and the other 0.84 s is never simulated.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator = 0;
}

// --- Notices from the application -----------------------------------------------------

void Engine::NotifyAll(const std::function<void(Component&)>& notice) {
    // Collected before anyone is told, so a notice can add components without disturbing the loop;
    // those added are not told this time.
    std::vector<Component*> all;
    sceneManager->ActiveScene().CollectComponents(all, false);
    sceneManager->PersistentScene().CollectComponents(all, false);
    for (Component* component : all)
        if (component->created) notice(*component);
}

void Engine::DeliverPauseNotices() {
    if (pendingPause.empty()) return;
    std::vector<bool> notices;
    // Swapped out first, so a notice raised during delivery goes to the next frame. A pause
    // followed by a resume is delivered as two notices, in order.
    notices.swap(pendingPause);
    for (bool paused : notices) {
        NotifyAll([paused](Component& c) { c.OnApplicationPause(paused); });
        applicationPaused.Invoke(paused);
    }
}

void Engine::DeliverQuit() {
    NotifyAll([](Component& c) { c.OnApplicationQuit(); });
}

// --- Routines -------------------------------------------------------------------------

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    // From here on this function owns the coroutine: it must either destroy the handle or put it
    // on a RunningRoutine's stack.
    Routine::Handle handle = routine.Release();
    if (!handle) return 0;
    if (!owner.owner->activeInHierarchy()) {
        Log::Warning("Routine not started: '{}' is inactive", owner.name());
        handle.destroy();
        return 0;
    }
    auto running = std::make_unique<RunningRoutine>();
    // Counted up before use, so the first id is 1 and 0 stays free to mean that nothing was
    // started.
    running->id = ++lastRoutineId;
    running->owner = &owner;
    running->stack.push_back(handle);
    owner.routineCount++;
    RunningRoutine& started = *running;
    routines.push_back(std::move(running));
    const RoutineId id = started.id;
    // The first stretch runs now, inside the caller, up to the first wait. The routine is already
    // listed and counted, so it can be stopped during this call.
    Advance(started);
    return id;
}

bool Engine::WaitIsOver(const RoutineWait& wait) const {
    switch (wait.kind) {
        case WaitKind::None: return true;
        // Scaled waits stand still while the time scale is zero; unscaled ones run on.
        case WaitKind::ScaledSeconds: return frameClock.time >= wait.until;
        case WaitKind::UnscaledSeconds: return frameClock.unscaledTime >= wait.until;
        case WaitKind::NextFrame: return frameClock.frameCount > wait.frame;
        // An empty condition counts as met, so the routine goes on at the next pass.
        case WaitKind::Condition: return !wait.condition || wait.condition();
        // Advance pushes an awaited child at once and clears this wait, so the routine on top of
        // the stack is normally waiting on something else.
        case WaitKind::Child: return true;
    }
    return true;
}

// Resumes the innermost routine until it waits on something that is not over, or ends.
bool Engine::Advance(RunningRoutine& routine) {
    // Kept and put back at the end, because a routine may start another one, which runs Advance
    // inside this one.
    RunningRoutine* outer = runningRoutine;
    runningRoutine = &routine;
    while (!routine.cancelled && !routine.stack.empty()) {
        Routine::Handle top = routine.stack.back();
        top.resume();
        if (routine.cancelled) break;
        if (top.done()) {
            top.destroy();
            routine.stack.pop_back();
            continue;  // the awaiting routine goes on at once
        }
        RoutineWait& wait = top.promise().wait;
        if (wait.kind == WaitKind::Child) {
            // The stack now holds the child, which runs next in this same loop. The parent's wait
            // is cleared so that the child cannot be pushed a second time.
            routine.stack.push_back(Routine::Handle::from_address(wait.child.address()));
            wait = {};
            continue;
        }
        break;
    }
    if (routine.stack.empty() && !routine.finished) {
        // A cancelled routine leaves the loop with its stack not empty, so it does not get here;
        // its stop call has already lowered the owner's count.
        routine.finished = true;
        if (routine.owner) routine.owner->routineCount--;
    }
    runningRoutine = outer;
    return !routine.stack.empty();
}

void Engine::RunRoutines() {
    const size_t count = routines.size();  // routines started in this pass wait for the next frame
    for (size_t i = 0; i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.cancelled || routine.finished) continue;
        if (WaitIsOver(routine.stack.back().promise().wait)) Advance(routine);
    }
    SweepRoutines();
}

// An id belonging to another owner, or to a routine already over, does nothing.
void Engine::StopRoutine(Component& owner, RoutineId id) {
    for (auto& routine : routines)
        if (routine->id == id && routine->owner == &owner && !routine->cancelled && !routine->finished) {
            // Only marked, since a routine may be stopping itself and its frame must not be freed
            // while it runs. SweepRoutines frees it later.
            routine->cancelled = true;
            owner.routineCount--;
        }
}

void Engine::StopAllRoutines(Component& owner) {
    for (auto& routine : routines)
        if (routine->owner == &owner && !routine->cancelled && !routine->finished) {
            routine->cancelled = true;
            owner.routineCount--;
        }
}

void Engine::SweepRoutines() {
    // Only called between passes, when no routine is running, so freeing frames is safe.
    assert(runningRoutine == nullptr);
    std::erase_if(routines, [](const std::unique_ptr<RunningRoutine>& routine) {
        return routine->cancelled || routine->finished;
    });
}

int Engine::LiveRoutineCount() const {
    return static_cast<int>(std::count_if(routines.begin(), routines.end(),
                                          [](const auto& r) { return !r->cancelled && !r->finished; }));
}

// --- Destruction and copies -------------------------------------------------------------

void Engine::Destroy(SceneObject& object, float delaySeconds) {
    if (delaySeconds > 0) {
        // At scaled time 10 with a delay of 2, the object goes at the end of the first frame whose
        // time has reached 12. It is not marked pending before that, so an earlier Destroy still
        // works.
        delayedDestroys.push_back({Ref<SceneObject>(object), frameClock.time + delaySeconds});
        return;
    }
    if (object.destroyPending) return;
    object.destroyPending = true;
    pendingDestroyObjects.emplace_back(object);
}

void Engine::Destroy(Component& component) {
    if (&component == &component.object().transform()) {
        Log::Error("A Transform cannot be destroyed on its own; destroy '{}' instead", component.name());
        return;
    }
    if (component.destroying) return;
    // Takes effect at once although removal waits: the component can no longer be enabled by an
    // activation or get its first-frame call.
    component.destroying = true;
    pendingDestroyComponents.emplace_back(component);
}

void Engine::DestroyNow(SceneObject& root) {
    Scene& scene = root.scene();
    TearDown(root);
    std::erase_if(scene.objects, [](const std::unique_ptr<SceneObject>& object) { return object->tornDown; });
}

// Works in passes over the whole subtree: all are disabled before any hears OnDestroy, and all
// have heard it before any leaves the engine's lists. A destroy notice can therefore still reach
// the other parts of the tree.
void Engine::TearDown(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    for (SceneObject* object : subtree) object->destroyPending = true;
    // Counted by index because a notice may add a component, which can move the list's storage.
    for (SceneObject* object : subtree)
        for (size_t i = 0; i < object->components.size(); ++i) {
            Component& component = *object->components[i];
            component.destroying = true;
            component.NotifyDisabled();
        }
    for (SceneObject* object : subtree)
        for (size_t i = 0; i < object->components.size(); ++i)
            if (object->components[i]->created) object->components[i]->OnDestroy();
    for (SceneObject* object : subtree)
        for (auto& component : object->components) OnComponentRemoved(*component);

    // Searched from the back: a whole scene goes last root first, and each is then found at once.
    std::vector<Transform*>& siblings = root.transform().Siblings();
    // A reverse iterator's base is one past its element, hence the step: in A, B, C with B found,
    // base() is at C and next(at).base() is at B.
    if (auto at = std::find(siblings.rbegin(), siblings.rend(), &root.transform()); at != siblings.rend())
        siblings.erase(std::next(at).base());
    Transform& top = root.transform();
    // Each ancestor gives up the count that leaves with this subtree: with 3 here and 5 in the
    // parent, the parent keeps 2. This must come before the parent link is cut on the next line.
    for (Transform* at = top.parentTransform; at; at = at->parentTransform) at->markedBelow -= top.markedBelow;
    top.parentTransform = nullptr;
    // Only this subtree goes now; other objects pending destruction are torn down on their own turn.
    for (SceneObject* object : subtree) object->tornDown = true;
}

void Engine::DestroyComponentNow(Component& component) {
    component.NotifyDisabled();
    if (component.created) component.OnDestroy();
    // Must come before the erase below, which frees the component; otherwise the update lists and
    // routines would keep pointers to freed memory.
    OnComponentRemoved(component);
    std::erase_if(component.owner->components, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Engine::EndOfFrame() {
    for (DelayedDestroy& delayed : delayedDestroys)
        if (delayed.at <= frameClock.time && delayed.object) {
            // Without a delay this only fills the pending list, so the loop's own list does not
            // change under it. The emptied reference marks the entry for removal, as does an
            // object that was gone already.
            Destroy(*delayed.object);
            delayed.object.Reset();
        }
    std::erase_if(delayedDestroys, [](const DelayedDestroy& delayed) { return !delayed.object; });

    for (int round = 0; round < kMaxDestroyRounds; ++round) {
        if (pendingDestroyComponents.empty() && pendingDestroyObjects.empty()) break;
        std::vector<Ref<Component>> components;
        // Swapped out so that notices can queue more, which the next round takes. What is left
        // after the last round stays queued for the next frame.
        components.swap(pendingDestroyComponents);
        for (const Ref<Component>& component : components)
            if (component) DestroyComponentNow(*component);
        std::vector<Ref<SceneObject>> objects;
        objects.swap(pendingDestroyObjects);
        // A child queued along with its parent may already have been freed by the parent's
        // teardown; its reference is then empty and it is skipped.
        for (const Ref<SceneObject>& object : objects)
            if (object) DestroyNow(*object);
    }
    // Frees the routines that the destruction above cancelled.
    SweepRoutines();
    sceneManager->ApplyPendingLoad();

    if (compactPending) {
        // Drop the removed entries, keeping the order, and tell the rest where they now stand.
        auto Compact = [](std::vector<Component*>& list, int Component::*slot) {
            std::erase(list, nullptr);
            // In A, null, C the last entry moves from slot 2 to 1. With a stale slot, removing C
            // later would miss its entry and leave a dangling pointer.
            for (size_t i = 0; i < list.size(); ++i) list[i]->*slot = static_cast<int>(i);
        };
        Compact(updaters, &Component::updateSlot);
        Compact(fixedUpdaters, &Component::fixedSlot);
        compactPending = false;
    }
    if (quitRequested && !quitDone) {
        DeliverQuit();
        quitDone = true;
    }
}

SceneObject& Engine::Instantiate(const SceneObject& original, const Vector3& position, const Quaternion& rotation,
                                 Transform* parent) {
    const Placement placement{position, rotation};
    return Copy(original, parent ? parent->object().scene() : sceneManager->ActiveScene(), parent, &placement);
}

SceneObject& Engine::Instantiate(const SceneObject& original, Transform* parent) {
    return Instantiate(original, parent ? parent->object().scene() : sceneManager->ActiveScene(), parent);
}

SceneObject& Engine::Instantiate(const SceneObject& original, Scene& scene, Transform* parent) {
    return Copy(original, scene, parent, nullptr);
}

// Builds the copy in three passes: the tree with its components, then their fields, then the
// creation notices. Fields wait for the second pass because a component may refer to one further
// on in the tree, whose copy must already be in the map.
SceneObject& Engine::Copy(const SceneObject& original, Scene& scene, Transform* parent, const Placement* placement) {
    const bool wasConstructing = scene.constructing;
    // Every component of the copy exists, with its fields, before any of them is told.
    scene.constructing = true;

    CloneMap map;
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    auto copyTree = [&](auto& self, const SceneObject& from, Transform* under) -> SceneObject& {
        SceneObject& to = scene.CreateObject(from.name, under);
        to.tag = from.tag;
        to.layer = from.layer;
        to.SetActive(from.activeSelf());
        const Transform& fromTransform = from.transform();
        to.transform().localPos = fromTransform.localPos;
        to.transform().localRot = fromTransform.localRot;
        to.transform().localScl = fromTransform.localScl;
        map.Add(from, to);
        map.Add(fromTransform, to.transform());
        for (const auto& component : from.components) {
            // CreateObject has already given the copy its Transform, and the pose was set above.
            if (component.get() == &fromTransform) continue;
            if (!component->componentType->add) {
                Log::Error("Component '{}' on '{}' cannot be copied", component->componentType->name, from.name);
                // Left out of the map as well, so the field pass below skips it.
                continue;
            }
            Component& added = component->componentType->add(to);
            added.isEnabled = component->isEnabled;
            map.Add(*component, added);
        }
        pairs.emplace_back(&from, &to);
        for (Transform* child : fromTransform.Children()) self(self, child->object(), &to.transform());
        return to;
    };
    SceneObject& copy = copyTree(copyTree, original, parent);
    copy.name += "(Clone)";
    // The children hold local poses, so placing the top object moves the whole copy with it.
    if (placement) copy.transform().SetPositionAndRotation(placement->position, placement->rotation);

    for (auto [from, to] : pairs)
        for (const auto& component : from->components)
            if (Object* mapped = map.Find(component.get()); mapped && component->componentType->copyFields)
                component->componentType->copyFields(*component, static_cast<Component&>(*mapped), map);

    scene.constructing = wasConstructing;
    // When the scene was already under construction, the copy goes back without notices, and the
    // flag stays set for whoever set it.
    if (wasConstructing) return copy;
    // A creation notice may destroy or move parts of the copy; each part still here is told once.
    std::vector<Ref<SceneObject>> made;
    made.reserve(pairs.size());
    for (auto [from, to] : pairs) made.emplace_back(to);
    for (const Ref<SceneObject>& object : made)
        if (object) scene.NotifyCreated(*object);
    return copy;
}

}  // namespace engine
