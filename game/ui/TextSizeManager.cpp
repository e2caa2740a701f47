/*
 * Lets the player step the text scale through the fixed sizes in kPercents and keeps the chosen
 * percentage in the preference store. Start turns the stored percentage into an index, applies it
 * and then wires the buttons. Each change goes through Apply, which sets the scale for text
 * labels, saves and updates the size label.
 */
#include "game/ui/TextSizeManager.h"

#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/ui/SoundManager.h"

#include <cstdlib>

namespace game {
namespace {

// The step nearest a stored percentage: a value from another build or a hand edit still lands on
// a size the buttons can reach.
std::size_t NearestStep(int percent) {
    // The strict comparison below keeps the earlier step when two are equally near.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < TextSizeManager::kPercents.size(); ++i)
        if (std::abs(TextSizeManager::kPercents[i] - percent) < std::abs(TextSizeManager::kPercents[nearest] - percent))
            nearest = i;
    return nearest;
}

}  // namespace

void TextSizeManager::Start() {
    const int stored = engine::PrefStore::Current().GetInt(keys::TextSize, kDefaultPercent);
    const std::size_t index = NearestStep(stored);
    if (kPercents[index] != stored)
        engine::Log::Warning("TextSize: {} is not a text size; using {}", stored, kPercents[index]);
    // Also writes the size back, so a stored value that is not a step is replaced by the nearest
    // one.
    Apply(index);
    auto self = engine::Ref<TextSizeManager>(this);
    if (prevButton)
        prevButton->onClick.AddListener([self] {
            if (self) self->SelectPrevious();
        });
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (self) self->SelectNext();
        });
}

void TextSizeManager::Apply(std::size_t index) {
    currentIndex = index;
    // Turns the percentage into a factor: 150 becomes 1.5.
    engine::TextLabel::SetTextScale(float(currentPercent()) / 100);
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::TextSize, currentPercent());
    store.Save();
    if (sizeLabel) sizeLabel->text = engine::FormatText("percent", currentPercent());
}

void TextSizeManager::SelectNext() {
    // Stops at the last step instead of wrapping; the click sounds even when nothing changes.
    if (currentIndex + 1 < kPercents.size()) Apply(currentIndex + 1);
    if (auto* sound = SoundManager::instance()) sound->_BtnSound();
}

void TextSizeManager::SelectPrevious() {
    // The index is unsigned, so it is tested before subtracting: 0 - 1 would become a huge number.
    if (currentIndex > 0) Apply(currentIndex - 1);
    if (auto* sound = SoundManager::instance()) sound->_BtnSound();
}

}  // namespace game
