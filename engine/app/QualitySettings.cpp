#include "engine/app/QualitySettings.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// Low leaves small phones and software rendering room: no shadows, smoothing or clouds, and the
// view drawn at a fixed half scale. Enlarging it costs a copy of the window, but a software
// renderer on two cores spends most of a frame on the view's pixels: at half scale it holds 60
// frames a second, at full scale about 40. Medium smooths edges and softens shadows, drawing the
// view a little smaller, and smaller still (down to 0.6) while frames run long. High adds samples,
// a finer shadow map, the glow and anisotropic filtering, and gives up to 0.7 of its full-size
// view the same way. Below High, models' textures read one mip level with plain filtering
// (their flat palette swatches look the same, and a software renderer pays twice for the sharper
// pavement far down the street), and parts too small to see at their distance, or to cast more
// than a speck of shadow, are skipped; High keeps smaller ones. Low, with no shadows to darken a
// sunny street, is exposed a little down so all three look as bright.
const std::array<QualityLevel, 3> kPresets = {{
    {"Low", {.renderScale = 0.5f, .exposure = 0.94f, .shadows = false, .clouds = false, .anisotropy = 1, .blendMipLevels = false, .minDrawSize = 0.008f}},
    {"Medium",
     {.renderScale = 0.8f, .dynamicScaleFloor = 0.6f, .fxaa = true, .shadows = true, .shadowMapSize = 1280, .shadowTaps = 2,
      .anisotropy = 1, .blendMipLevels = false, .minDrawSize = 0.005f, .minShadowSize = 0.015f}},
    {"High",
     {.renderScale = 1, .dynamicScaleFloor = 0.7f, .msaaSamples = 4, .shadows = true, .shadowMapSize = 2560, .shadowTaps = 4,
      .bloom = true, .anisotropy = 8, .minDrawSize = 0.002f, .minShadowSize = 0.006f}},
}};

struct State {
    std::vector<QualityLevel> levels{kPresets.begin(), kPresets.end()};
    int index = 1;
};

State& Current() {
    static State state;
    return state;
}

int DefaultIndex(const std::vector<QualityLevel>& levels) {
    auto medium = std::find_if(levels.begin(), levels.end(), [](const QualityLevel& l) { return l.name == "Medium"; });
    return medium == levels.end() ? 0 : int(medium - levels.begin());
}

}  // namespace

const std::vector<QualityLevel>& QualitySettings::levels() { return Current().levels; }

std::vector<std::string> QualitySettings::names() {
    std::vector<std::string> out;
    for (const QualityLevel& level : Current().levels) out.push_back(level.name);
    return out;
}

void QualitySettings::SetLevels(const std::vector<std::string>& names) {
    State& state = Current();
    state.levels.assign(kPresets.begin(), kPresets.end());
    if (!names.empty()) {
        state.levels.clear();
        for (size_t i = 0; i < names.size(); ++i) {
            auto preset = std::find_if(kPresets.begin(), kPresets.end(), [&](const QualityLevel& l) { return l.name == names[i]; });
            if (preset == kPresets.end()) {
                const size_t place = names.size() == 1 ? 1 : (i * (kPresets.size() - 1) + (names.size() - 1) / 2) / (names.size() - 1);
                preset = kPresets.begin() + place;
            }
            state.levels.push_back({names[i], preset->render});
        }
    }
    state.index = DefaultIndex(state.levels);
}

int QualitySettings::GetQualityLevel() { return Current().index; }

void QualitySettings::SetQualityLevel(int index) {
    State& state = Current();
    state.index = std::clamp(index, 0, int(state.levels.size()) - 1);
}

const RenderOptions& QualitySettings::current() { return Current().levels[Current().index].render; }

}  // namespace engine
