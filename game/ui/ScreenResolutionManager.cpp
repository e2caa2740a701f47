#include "game/ui/ScreenResolutionManager.h"

#include "engine/app/Screen.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

std::string ScreenResolutionManager::ResolutionText(const engine::Resolution& r) {
    return fmt::format("{} x {} @ {}Hz", r.width, r.height, r.refreshRate);
}

void ScreenResolutionManager::Start() {
    resolutions = engine::Screen::resolutions();
    const int count = int(resolutions.size());
    int index = engine::PrefStore::Current().GetInt(keys::ScreenResolution, -1);
    if (index < 0 || index >= count) {
        auto current = std::find(resolutions.begin(), resolutions.end(), engine::Screen::currentResolution());
        index = current == resolutions.end() ? count - 1 : int(current - resolutions.begin());
    }
    Apply(index);
    auto self = engine::Ref<ScreenResolutionManager>(this);
    if (prevResButton) prevResButton->onClick.AddListener([self] { if (self) self->SelectPrevious(); });
    if (nextResButton) nextResButton->onClick.AddListener([self] { if (self) self->SelectNext(); });
}

void ScreenResolutionManager::Apply(int index) {
    if (resolutions.empty()) return;
    currentIndex = std::clamp(index, 0, int(resolutions.size()) - 1);
    const engine::Resolution& mode = resolutions[size_t(currentIndex)];
    engine::Screen::SetResolution(mode.width, mode.height, engine::Screen::fullScreen(), mode.refreshRate);
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::ScreenResolution, currentIndex);
    store.Save();
    if (resolutionLabel) resolutionLabel->text = ResolutionText(mode);
}

void ScreenResolutionManager::SelectNext() {
    if (!resolutions.empty()) Apply((currentIndex + 1) % int(resolutions.size()));
}

void ScreenResolutionManager::SelectPrevious() {
    const int count = int(resolutions.size());
    if (count > 0) Apply((currentIndex + count - 1) % count);
}

}  // namespace game
