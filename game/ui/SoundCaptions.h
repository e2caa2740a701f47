#pragma once
// Captions for the sound cues, for players who cannot hear them: while the "Captions" setting is
// on, each cue the sound manager plays puts a short caption on screen for a moment. It rides on
// the sound manager's object, so it lives as long as the sounds it describes; a cue is captioned
// whether or not sound is on, since the caption stands in for it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class SceneObject;
class TextLabel;
}  // namespace engine

namespace game {

class SoundCaptions final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> panel;  // shown while a caption is up
    engine::Ref<engine::TextLabel> captionText;
    float holdSeconds = 2;  // real time, so a caption also fades on a paused screen

    // "Captions" in the store: 1 on, anything else off (off on a fresh install).
    static bool Enabled();
    static void SetEnabled(bool on);

    // Shows the string table text of `key` when captions are on; a newer cue replaces it.
    void Show(std::string_view key);

    void OnCreate() override;
    void Update() override;

private:
    float shownFor = 0;
    bool showing = false;
};

}  // namespace game
