#include "engine/render/RenderSettings.h"

#include "engine/render/EnabledSet.h"

namespace engine {

RenderSettings::~RenderSettings() { EnabledSet<RenderSettings>::Remove(*this); }

void RenderSettings::OnEnable() { EnabledSet<RenderSettings>::Add(*this); }
void RenderSettings::OnDisable() { EnabledSet<RenderSettings>::Remove(*this); }

RenderSettings* RenderSettings::active() {
    const auto& all = EnabledSet<RenderSettings>::All();
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
