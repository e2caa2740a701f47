/*
 * Answers which way the sun shines and which enabled light the frame uses.
 */
#include "engine/render/Light.h"

#include "engine/core/EnabledComponents.h"
#include "engine/core/Transform.h"

namespace engine {

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::main() { return EnabledComponents<Light>().front(); }

}  // namespace engine
