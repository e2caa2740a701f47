/*
 * Ties the animation classes and enums to the strings by which reflection knows them, so data can
 * set fields and name methods. RegisterAnimTypes() is the entry point: it registers the enums
 * first, then one Reflect chain per class, each chain pairing a string with a member pointer. The
 * strings are separate from the C++ identifiers, so renaming a member leaves data files valid,
 * while changing a string breaks the files that use it. The plain structs inside the assets, such
 * as states, transitions and keyframes, list their fields beside their own declarations through
 * CURBSIDE_RECORD instead.
 */
#include "engine/anim/AnimTypes.h"

// g++ 12 at -O2 reports a false -Wrestrict inside std::string's operator+ once Resources::Find
// is inlined here (the controller and timeline fields); nothing overlaps. Drop this when
// Resources.h builds that message without operator+.
#pragma GCC diagnostic ignored "-Wrestrict"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/data/Reflection.h"

namespace engine {
namespace {

void RegisterEnums() {
    // Data spells these values by name, so reordering the enumerators does not disturb saved
    // assets, but a new enumerator needs its own entry here.
    ReflectEnum<MotionProperty>("MotionProperty", {{"Position", MotionProperty::Position},
                                                   {"Rotation", MotionProperty::Rotation},
                                                   {"Scale", MotionProperty::Scale}});
    ReflectEnum<AnimatorParameterType>("AnimatorParameterType", {{"Float", AnimatorParameterType::Float},
                                                                 {"Bool", AnimatorParameterType::Bool},
                                                                 {"Trigger", AnimatorParameterType::Trigger}});
    ReflectEnum<AnimatorConditionMode>("AnimatorConditionMode", {{"If", AnimatorConditionMode::If},
                                                                 {"IfNot", AnimatorConditionMode::IfNot},
                                                                 {"Greater", AnimatorConditionMode::Greater},
                                                                 {"Less", AnimatorConditionMode::Less}});
}

}  // namespace

void RegisterAnimTypes() {
    // The enums go in before the classes whose data uses them.
    RegisterEnums();

    Reflect<AnimatorController>("AnimatorController")
        .Field("parameters", &AnimatorController::parameters)
        .Field("states", &AnimatorController::states)
        .Field("transitions", &AnimatorController::transitions)
        .Field("defaultState", &AnimatorController::defaultState);

    // The three methods registered here each take a single string; SetBool and SetFloat need a
    // second argument and are reached from code.
    Reflect<Animator>("Animator")
        .Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Method("Play", &Animator::Play)
        .Method("SetTrigger", &Animator::SetTrigger)
        .Method("ResetTrigger", &Animator::ResetTrigger);

    Reflect<TimelineAsset>("TimelineAsset").Field("tracks", &TimelineAsset::tracks);

    // Bindings pair with the timeline's tracks by position, so reordering tracks in an asset means
    // reordering this list in the scenes.
    Reflect<PlayableDirector>("PlayableDirector")
        .Field("playableAsset", &PlayableDirector::playableAsset)
        .Field("bindings", &PlayableDirector::bindings)
        .Field("playOnAwake", &PlayableDirector::playOnAwake)
        .Method("Play", &PlayableDirector::Play)
        .Method("Stop", &PlayableDirector::Stop);

    // Only settings are listed; the flying particles and the pending burst are run-time state.
    Reflect<ParticleSystem>("ParticleSystem")
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("minStartSpeed", &ParticleSystem::minStartSpeed)
        .Field("maxStartSpeed", &ParticleSystem::maxStartSpeed)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("destroyWhenDone", &ParticleSystem::destroyWhenDone)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

}  // namespace engine
