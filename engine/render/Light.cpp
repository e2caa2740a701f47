#include "engine/render/Light.h"

#include "engine/core/Transform.h"
#include "engine/render/EnabledSet.h"

namespace engine {

Light::~Light() { EnabledSet<Light>::Remove(*this); }

void Light::OnEnable() { EnabledSet<Light>::Add(*this); }
void Light::OnDisable() { EnabledSet<Light>::Remove(*this); }

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::main() {
    const auto& lights = EnabledSet<Light>::All();
    return lights.empty() ? nullptr : lights.front();
}

}  // namespace engine
