/*
 * Shows a caption panel for a limited time after a cue. Show sets the text and restarts the timer,
 * and Update counts up to holdSeconds and hides the panel again.
 */
#include "game/ui/SoundCaptions.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"

namespace game {

bool SoundCaptions::Enabled() { return engine::PrefStore::Current().GetInt(keys::Captions, 0) == 1; }

void SoundCaptions::SetEnabled(bool on) {
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::Captions, on ? 1 : 0);
    store.Save();
}

void SoundCaptions::OnCreate() {
    if (panel) panel->SetActive(false);
}

void SoundCaptions::Show(std::string_view key) {
    if (!Enabled()) return;
    if (captionText) captionText->text = engine::Text(key);
    if (panel) panel->SetActive(true);
    // Restarting from zero gives a replacing caption its full time: with a hold of 2 seconds, a
    // cue at 1.5 stays up until 3.5.
    shownFor = 0;
    showing = true;
}

void SoundCaptions::Update() {
    if (!showing) return;
    shownFor += engine::Time::unscaledDeltaTime();
    if (shownFor < holdSeconds) return;
    showing = false;
    if (panel) panel->SetActive(false);
}

}  // namespace game
