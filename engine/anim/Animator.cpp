/*
 * Runs a controller's state machine on a scene object, working on indices rather than names.
 * Bind() turns the controller's names into slots, targets and resolved transitions, and Enter()
 * starts a state from its resting pose. Each Update() then advances the time, takes at most one
 * transition and writes the pose. Setters rebind first if the controller was swapped, while const
 * readers cannot, so they answer with what the new controller would start with. Parameter values,
 * targets and state indices belong to the bound controller and are rebuilt together.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool IsBool(AnimatorParameterType type) { return type == AnimatorParameterType::Bool; }
// Lets GetBool read a trigger too, while SetBool accepts only real bools.
bool IsBoolOrTrigger(AnimatorParameterType type) { return type != AnimatorParameterType::Float; }
bool IsFloat(AnimatorParameterType type) { return type == AnimatorParameterType::Float; }
bool IsTrigger(AnimatorParameterType type) { return type == AnimatorParameterType::Trigger; }

// Every kind of parameter is stored as a float. A trigger starts at 0 whatever its defaultBool
// says.
float DefaultValue(const AnimatorParameter& parameter) {
    if (parameter.type == AnimatorParameterType::Float) return parameter.defaultFloat;
    return parameter.type == AnimatorParameterType::Bool && parameter.defaultBool ? 1.0f : 0.0f;
}

}  // namespace

// --- Binding ------------------------------------------------------------------------------

bool Animator::EnsureBound() {
    // A controller swapped for none also goes through Bind, so the old poses are put back before
    // the warning.
    if (Swapped()) Bind(runtimeAnimatorController.get());
    if (bound) return true;
    Warn(fmt::format("Animator on '{}' has no animation controller", name()));
    return false;
}

void Animator::Bind(AnimatorController* controller) {
    // Whatever the old controller moved goes back to rest before the new one looks at it.
    for (const MotionTarget& target : targets) target.Restore();
    targets.clear();
    channelTargets.clear();
    transitions.clear();
    values.clear();
    state = -1;
    time = 0;
    bound = controller;
    // Without a controller the animator stays empty with state -1, which makes ApplyPose and
    // normalizedTime return early.
    if (!controller) return;

    // One value per parameter in the controller's order, so an index from FindParameter is also an
    // index into values.
    for (const AnimatorParameter& parameter : controller->parameters) values.push_back(DefaultValue(parameter));
    for (const AnimatorState& animState : controller->states) {
        std::vector<int>& indices = channelTargets.emplace_back();
        for (const MotionChannel& channel : animState.motion) {
            // The resting pose is read here, before Enter below writes anything. States that move
            // the same property of the same transform share one target, so that pose is captured
            // once. If Idle rotates the model and Walk moves and then rotates it, targets holds
            // rotation and position, and channelTargets is {0} and {1, 0}.
            MotionTarget target = MotionTarget::Bind(transform(), channel);
            if (!target.transform)
                Warn(fmt::format("Animator on '{}': state '{}' moves '{}', which is not a child of it", name(),
                                 animState.name, channel.path));
            auto same = std::find_if(targets.begin(), targets.end(), [&](const MotionTarget& known) {
                return known.transform == target.transform && known.property == target.property;
            });
            if (same == targets.end()) same = targets.insert(targets.end(), target);
            // A channel whose child is missing still gets an index, keeping this list parallel to
            // the state's motion; writing to its target does nothing.
            indices.push_back(static_cast<int>(same - targets.begin()));
        }
    }
    for (const AnimatorTransition& transition : controller->transitions) {
        BoundTransition& resolved = transitions.emplace_back();
        // Points into the controller's own list, so that list must not grow or shrink while the
        // controller is bound.
        resolved.source = &transition;
        resolved.from = transition.from.empty() ? -1 : controller->FindState(transition.from);
        resolved.to = controller->FindState(transition.to);
        if (resolved.to < 0)
            Warn(fmt::format("Animator on '{}': a transition leads to '{}', which is not a state", name(), transition.to));
        // A transition from a state that does not exist can never be taken.
        if (!transition.from.empty() && resolved.from < 0) resolved.to = -1;
        // An unknown parameter gives slot -1, and Holds() then refuses the transition for good.
        for (const AnimatorCondition& condition : transition.conditions)
            resolved.conditions.push_back({controller->FindParameter(condition.parameter), condition.mode, condition.threshold});
    }
    // A controller without states passes -1 here, which leaves the animator at rest.
    Enter(controller->DefaultStateIndex());
}

// --- States -------------------------------------------------------------------------------

void Animator::Enter(int next) {
    // A state moves only what it names; everything else rests.
    for (const MotionTarget& target : targets) target.Restore();
    state = next;
    time = 0;
    ApplyPose();
}

void Animator::ApplyPose() const {
    if (state < 0) return;
    const AnimatorState& current = bound->states[state];
    const float length = current.duration();
    // The time itself keeps growing and only the sample wraps: at 1.2 s a looping state of 0.5 s
    // shows its pose at 0.2 s, and a wave starts over along with the keys. A state of waves alone
    // has length 0 and is sampled at the unwrapped time.
    const float at = current.loop && length > 0 ? std::fmod(time, length) : time;
    for (size_t i = 0; i < current.motion.size(); ++i) {
        const MotionTarget& target = targets[channelTargets[state][i]];
        target.Write(current.motion[i].Evaluate(at, target.rest));
    }
}

void Animator::Play(const std::string& stateName) {
    if (!EnsureBound()) return;
    const int found = bound->FindState(stateName);
    if (found < 0) {
        Warn(fmt::format("Animator on '{}' has no state '{}'", name(), stateName));
        return;
    }
    // Playing the current state again restarts it. Parameters and set triggers keep their values.
    Enter(found);
}

std::string_view Animator::currentState() const {
    const AnimatorController* controller = runtimeAnimatorController.get();
    if (!controller) return {};
    // After a swap the old index means nothing in the new controller, so this names the state that
    // binding will start. The returned view points at the controller's own string.
    const int shown = Swapped() ? controller->DefaultStateIndex() : state;
    return shown < 0 ? std::string_view() : std::string_view(controller->states[shown].name);
}

float Animator::normalizedTime() const {
    if (Swapped() || state < 0) return 0;
    const float length = bound->states[state].duration();
    // A looping state runs past 1: 1.2 s into a 0.5 s loop gives 2.4, so an exit time of 1 stays
    // satisfied after the first pass. A state without length counts as finished at once.
    return length > 0 ? time / length : 1.0f;
}

void Animator::OnEnable() {
    // Bind early so a state's first pose shows before its first frame; a controller handed over
    // later (a dialog picking one) is no mistake yet.
    if (Swapped()) Bind(runtimeAnimatorController.get());
}

void Animator::Update() {
    if (!EnsureBound() || state < 0) return;
    // Time advances before transitions are tested, so an exit time reached in this frame counts in
    // this frame. If a transition is taken, the pose written below is the new state's first one.
    time += Time::deltaTime() * bound->states[state].speed;
    TakeTransition();
    ApplyPose();
}

// --- Transitions --------------------------------------------------------------------------

bool Animator::Holds(const BoundTransition& transition) const {
    if (transition.source->hasExitTime && normalizedTime() < transition.source->exitTime) return false;
    for (const BoundCondition& condition : transition.conditions) {
        if (condition.slot < 0) return false;
        const float value = values[condition.slot];
        switch (condition.mode) {
            case AnimatorConditionMode::If: if (value == 0) return false; break;
            case AnimatorConditionMode::IfNot: if (value != 0) return false; break;
            // Both comparisons are strict, so a value equal to the threshold fails Greater and
            // Less alike. The negated form also makes NaN fail.
            case AnimatorConditionMode::Greater: if (!(value > condition.threshold)) return false; break;
            case AnimatorConditionMode::Less: if (!(value < condition.threshold)) return false; break;
        }
    }
    return true;
}

void Animator::TakeTransition() {
    for (const BoundTransition& transition : transitions) {
        const int next = transition.to;
        if (next < 0) continue;
        if (transition.from >= 0 && transition.from != state) continue;
        // From any state into the one playing would restart it every frame.
        if (transition.from < 0 && next == state) continue;
        if (!Holds(transition)) continue;
        // Uses up only the triggers this transition names; others stay set for later. The slots
        // are valid here because Holds() rejects a transition with slot -1.
        for (const BoundCondition& condition : transition.conditions)
            if (bound->parameters[condition.slot].type == AnimatorParameterType::Trigger) values[condition.slot] = 0;
        Enter(next);
        // Stopping here keeps it to one transition per frame, so list order is priority.
        return;
    }
}

// --- Parameters ---------------------------------------------------------------------------

void Animator::Warn(const std::string& text) const {
    // The whole text is the key, so the same problem on another name still gets its own line. The
    // list outlives a controller swap.
    if (std::find(warned.begin(), warned.end(), text) != warned.end()) return;
    warned.push_back(text);
    Log::Warning(text);
}

int Animator::Slot(std::string_view parameter, bool (*kindFits)(AnimatorParameterType)) const {
    const AnimatorController* controller = runtimeAnimatorController.get();
    if (!controller) {
        Warn(fmt::format("Animator on '{}' has no animation controller", name()));
        return -1;
    }
    // Looks in the assigned controller, which may not be bound yet. The slot fits values only once
    // EnsureBound() has run, which is why setters call it before writing.
    const int slot = controller->FindParameter(parameter);
    if (slot < 0 || !kindFits(controller->parameters[slot].type)) {
        Warn(fmt::format("Animator on '{}' has no parameter '{}' of that kind", name(), parameter));
        return -1;
    }
    return slot;
}

float Animator::Value(int slot) const {
    // The slot must come from Slot(), which has already ruled out a missing controller. While a
    // swap is pending, values still belongs to the old controller.
    if (Swapped()) return DefaultValue(runtimeAnimatorController->parameters[slot]);
    return values[slot];
}

void Animator::SetBool(const std::string& parameter, bool value) {
    const int slot = Slot(parameter, IsBool);
    if (slot >= 0 && EnsureBound()) values[slot] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(const std::string& parameter) const {
    const int slot = Slot(parameter, IsBoolOrTrigger);
    return slot >= 0 && Value(slot) != 0;
}

void Animator::SetFloat(const std::string& parameter, float value) {
    const int slot = Slot(parameter, IsFloat);
    if (slot >= 0 && EnsureBound()) values[slot] = value;
}

float Animator::GetFloat(const std::string& parameter) const {
    const int slot = Slot(parameter, IsFloat);
    return slot >= 0 ? Value(slot) : 0.0f;
}

void Animator::SetTrigger(const std::string& parameter) {
    const int slot = Slot(parameter, IsTrigger);
    if (slot >= 0 && EnsureBound()) values[slot] = 1.0f;
}

void Animator::ResetTrigger(const std::string& parameter) {
    const int slot = Slot(parameter, IsTrigger);
    if (slot >= 0 && EnsureBound()) values[slot] = 0.0f;
}

}  // namespace engine
