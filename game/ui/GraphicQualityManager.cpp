/*
 * Turns a stored or newly chosen index into the engine's active quality level. Start reads the
 * level names, settles the first index and hooks up the two buttons. Every later change goes
 * through Apply, where the engine setting, the stored preference and the label change together.
 * Until Start has filled the names, the selectors do nothing.
 */
#include "game/ui/GraphicQualityManager.h"

#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"
#include "engine/core/Log.h"
#include "engine/data/PrefStore.h"
#include "engine/data/StringTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"
#include "game/ui/SoundManager.h"

#include <algorithm>
#include <cctype>

namespace game {

void GraphicQualityManager::Start() {
    qualityNames = engine::QualitySettings::names();
    const int count = int(qualityNames.size());
    int index = engine::PrefStore::Current().GetInt(keys::GraphicQuality, -1);
    // The default of -1 means nothing is stored; an index past the end can come from a longer list
    // of levels.
    if (index < 0 || index >= count) index = FirstStartIndex();
    Apply(index);
    auto self = engine::Ref<GraphicQualityManager>(this);
    if (prevButton) prevButton->onClick.AddListener([self] { if (self) self->SelectPrevious(); });
    if (nextButton) nextButton->onClick.AddListener([self] { if (self) self->SelectNext(); });
}

int GraphicQualityManager::FirstStartIndex() const {
    // A two-core phone and a desktop GPU want different levels; headless there is nothing to fit.
    const std::string fitting = engine::Screen::fittingQualityLevel();
    auto level = std::find(qualityNames.begin(), qualityNames.end(), fitting);
    if (fitting.empty() || level == qualityNames.end()) level = std::find(qualityNames.begin(), qualityNames.end(), "Medium");
    else engine::Log::Info("GraphicQuality: the {} level suits this machine", fitting);
    return level == qualityNames.end() ? 0 : int(level - qualityNames.begin());
}

std::string GraphicQualityManager::ShownName(const std::string& level) {
    // The shipped levels have texts in the string table; a level a settings file adds shows its name.
    std::string key = "quality_" + level;
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence unsigned char. "Medium" gives the key "quality_medium".
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return engine::StringTable::Current().Has(key) ? engine::Text(key) : level;
}

void GraphicQualityManager::Apply(int index) {
    // The empty list has to leave first: clamp is undefined when its upper bound, here -1, lies
    // below its lower one.
    if (qualityNames.empty()) return;
    currentIndex = std::clamp(index, 0, int(qualityNames.size()) - 1);
    engine::QualitySettings::SetQualityLevel(currentIndex);
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::GraphicQuality, currentIndex);
    store.Save();
    if (qualityLabel) qualityLabel->text = ShownName(qualityNames[size_t(currentIndex)]);
}

void GraphicQualityManager::SelectNext() {
    const int count = int(qualityNames.size());
    if (count == 0) return;
    Apply((currentIndex + 1) % count);
    if (auto* sound = SoundManager::instance()) sound->_BtnSound();
}

void GraphicQualityManager::SelectPrevious() {
    const int count = int(qualityNames.size());
    if (count == 0) return;
    // Adding count before subtracting keeps the remainder from going negative: with 3 levels,
    // index 0 gives (0 + 3 - 1) % 3 = 2, the last.
    Apply((currentIndex + count - 1) % count);
    if (auto* sound = SoundManager::instance()) sound->_BtnSound();
}

}  // namespace game
