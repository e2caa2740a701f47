#pragma once
// An animation controller asset: named parameters, states whose motion is defined in data, and
// transitions between states on parameter conditions. Shared by every Animator that plays it;
// an Animator keeps its own parameter values and current state.
//
//     { "type": "AnimatorController", "defaultState": "Idle",
//       "parameters": [ { "name": "Walk", "type": "Bool" } ],
//       "states": [ { "name": "Idle", "loop": true, "motion": [ ...idle sway... ] },
//                   { "name": "Walk", "loop": true, "motion": [ ...walk bob... ] } ],
//       "transitions": [ { "from": "Idle", "to": "Walk", "conditions": [ { "parameter": "Walk", "mode": "If" } ] },
//                        { "from": "Walk", "to": "Idle", "conditions": [ { "parameter": "Walk", "mode": "IfNot" } ] } ] }
#include "engine/anim/MotionChannel.h"
#include "engine/data/DataAsset.h"
#include "engine/data/JsonRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A trigger is a bool that turns itself off when a transition uses it.
enum class AnimatorParameterType { Float, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    float defaultFloat = 0;
    bool defaultBool = false;
};
CURBSIDE_RECORD(AnimatorParameter, name, type, defaultFloat, defaultBool);

// If / IfNot test a bool or trigger; Greater / Less compare a float with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less };

struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
};
CURBSIDE_RECORD(AnimatorCondition, parameter, mode, threshold);

struct AnimatorState {
    std::string name;
    std::vector<MotionChannel> motion;
    float speed = 1;    // playback rate
    bool loop = false;  // keys start over after the last one; otherwise the last pose holds
    // Seconds until the last key of any channel.
    float duration() const;
};
CURBSIDE_RECORD(AnimatorState, name, motion, speed, loop);

// Taken when every condition holds and, with an exit time, once the state has played that
// fraction of its duration. Transitions are tried in list order, at most one per frame.
struct AnimatorTransition {
    std::string from;  // empty: from any state (except into the state already playing)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;  // normalized: 1 is the end of the state
};
CURBSIDE_RECORD(AnimatorTransition, from, to, conditions, hasExitTime, exitTime);

class AnimatorController final : public DataAsset {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    // -1 when there is none of that name.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    // The state an Animator starts in; -1 without states.
    int DefaultStateIndex() const;
};

}  // namespace engine
