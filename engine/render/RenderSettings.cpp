/*
 * Takes the front enabled settings as those a frame uses.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/EnabledComponents.h"

namespace engine {

RenderSettings* RenderSettings::active() { return EnabledComponents<RenderSettings>().front(); }

}  // namespace engine
