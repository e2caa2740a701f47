/*
 * Lets the player step through a list of display modes, applying and storing each step. Start
 * fills the list, finds or inserts the window's own size and shows it before the buttons are
 * wired. After that a press goes through SelectNext or SelectPrevious to Apply, which changes the
 * window, saves the index and refreshes the label. currentIndex has to stay a valid position in
 * resolutions, because ShowCurrent indexes with it unchecked.
 */
#include "game/ui/ScreenResolutionManager.h"

#include "engine/app/Screen.h"
#include "engine/data/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/core/PrefKeys.h"

#include <algorithm>
#include <tuple>
#include <fmt/format.h>

namespace game {

std::string ScreenResolutionManager::ResolutionText(const engine::Resolution& r) {
    // Some displays (a virtual one, a remote desktop) report no refresh rate: "@ 0Hz" reads as broken.
    if (r.refreshRate <= 0) return fmt::format("{} x {}", r.width, r.height);
    return fmt::format("{} x {} @ {}Hz", r.width, r.height, r.refreshRate);
}

void ScreenResolutionManager::Start() {
    resolutions = engine::Screen::resolutions();
    currentIndex = WindowEntry();
    ShowCurrent();
    auto self = engine::Ref<ScreenResolutionManager>(this);
    if (prevResButton) prevResButton->onClick.AddListener([self] { if (self) self->SelectPrevious(); });
    if (nextResButton) nextResButton->onClick.AddListener([self] { if (self) self->SelectNext(); });
}

// Opening the settings must not change the window: its own size is the entry shown, added to the
// list when the display has no such mode.
int ScreenResolutionManager::WindowEntry() {
    const engine::Resolution window{engine::Screen::width(), engine::Screen::height(),
                                    engine::Screen::currentResolution().refreshRate};
    // Only the size is compared, so with several refresh rates for one size the first entry is
    // taken.
    const auto bySize = [&](const engine::Resolution& mode) {
        return mode.width == window.width && mode.height == window.height;
    };
    if (auto same = std::find_if(resolutions.begin(), resolutions.end(), bySize); same != resolutions.end())
        return int(same - resolutions.begin());
    // Finds the first mode that is larger by width, then by height, so that a sorted list stays
    // sorted. A 1000 x 700 window between 800 x 600 and 1280 x 720 goes in at index 1; with no
    // larger mode it goes at the end.
    const auto after = std::find_if(resolutions.begin(), resolutions.end(), [&](const engine::Resolution& mode) {
        return std::tie(mode.width, mode.height) > std::tie(window.width, window.height);
    });
    const auto added = resolutions.insert(after, window);
    // Uses the iterator insert returned, since inserting may reallocate and leave the earlier one
    // invalid.
    return int(added - resolutions.begin());
}

void ScreenResolutionManager::Apply(int index) {
    if (resolutions.empty()) return;
    currentIndex = std::clamp(index, 0, int(resolutions.size()) - 1);
    const engine::Resolution& mode = resolutions[size_t(currentIndex)];
    engine::Screen::SetResolution(mode.width, mode.height, engine::Screen::fullScreen(), mode.refreshRate);
    engine::PrefStore& store = engine::PrefStore::Current();
    store.SetInt(keys::ScreenResolution, currentIndex);
    store.Save();
    ShowCurrent();
}

void ScreenResolutionManager::ShowCurrent() {
    if (resolutionLabel && !resolutions.empty()) resolutionLabel->text = ResolutionText(resolutions[size_t(currentIndex)]);
}

void ScreenResolutionManager::SelectNext() {
    if (!resolutions.empty()) Apply((currentIndex + 1) % int(resolutions.size()));
}

void ScreenResolutionManager::SelectPrevious() {
    const int count = int(resolutions.size());
    // Adding count first keeps the remainder from going negative: with 3 entries, index 0 gives (0
    // + 3 - 1) % 3 = 2. Plain -1 % 3 is -1 in C++, which Apply would clamp back to 0.
    if (count > 0) Apply((currentIndex + count - 1) % count);
}

}  // namespace game
