#pragma once
// Plays an AnimatorController on its scene object: keeps the parameter values, runs the current
// state's motion every frame and follows transitions when their conditions hold. A disabled
// animator holds the pose it left. Swapping the controller (a new runtimeAnimatorController)
// puts every moved transform back to its resting pose and starts the new one from its default
// state with default parameters.
#include "engine/anim/AnimatorController.h"
#include "engine/anim/MotionChannel.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Animator final : public Component {
public:
    // Set in the scene, or swapped at run time.
    Ref<AnimatorController> runtimeAnimatorController;

    // Unknown names and wrong kinds log one warning per name and change nothing.
    void SetBool(const std::string& name, bool value);
    // Reads bools and triggers; false for unknown names.
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // Stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Jumps to the state, from its start; shows its first pose at once.
    void Play(const std::string& stateName);
    // The state playing; empty without a controller.
    std::string_view currentState() const;
    // How far through the current state: 0 at its start, 1 at its last key.
    float normalizedTime() const;

    void OnEnable() override;
    void Update() override;

private:
    // Follows a swapped controller; false when there is none.
    bool EnsureBound();
    // The controller changed and the next call or frame rebinds; reads answer for the new one.
    bool Swapped() const { return runtimeAnimatorController.get() != bound.get(); }
    void Bind(AnimatorController* controller);
    void Enter(int state);
    void ApplyPose() const;
    void TakeTransition();
    // A transition with its states and parameters looked up once, at binding, so no frame
    // compares names. -1: any state (from), no such state (to) or no such parameter.
    struct BoundCondition {
        int slot = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0;
    };
    struct BoundTransition {
        const AnimatorTransition* source = nullptr;
        int from = -1;
        int to = -1;
        std::vector<BoundCondition> conditions;
    };
    bool Holds(const BoundTransition& transition) const;
    // The parameter's slot in the controller, or -1 after one warning per name.
    int Slot(std::string_view name, bool (*kindFits)(AnimatorParameterType)) const;
    float Value(int slot) const;
    void Warn(const std::string& text) const;

    Ref<AnimatorController> bound;
    std::vector<float> values;                // per parameter; bools and triggers as 0 / 1
    std::vector<MotionTarget> targets;        // every transform property the controller moves
    std::vector<std::vector<int>> channelTargets;  // per state, per channel: index into targets
    std::vector<BoundTransition> transitions;
    int state = -1;
    float time = 0;
    mutable std::vector<std::string> warned;  // so a per-frame call does not flood the log
};

}  // namespace engine
