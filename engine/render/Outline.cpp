/*
 * Puts an outline in the enabled set that GatherOutlines walks, and takes it out on disable and
 * destruction.
 */
#include "engine/render/Outline.h"

#include "engine/render/EnabledSet.h"

namespace engine {

Outline::~Outline() { EnabledSet<Outline>::Remove(*this); }

void Outline::OnEnable() { EnabledSet<Outline>::Add(*this); }
void Outline::OnDisable() { EnabledSet<Outline>::Remove(*this); }

}  // namespace engine
