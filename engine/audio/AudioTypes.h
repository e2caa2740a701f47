#pragma once
// Registers AudioSource and AudioListener with reflection and audio clips as a resource file
// kind: "@Audio/Click" is resources/Audio/Click.wav or a recipe, resources/Audio/Click.sound.json.
// Called from RegisterEngineTypes().
namespace engine {

void RegisterAudioTypes();

}  // namespace engine
