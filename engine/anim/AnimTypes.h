#pragma once
// Registers the animation components (Animator, PlayableDirector, ParticleSystem), their data
// assets (AnimatorController, TimelineAsset) and enums with reflection, under the names scene and
// asset files use. Called from RegisterEngineTypes().
namespace engine {

void RegisterAnimTypes();

}  // namespace engine
