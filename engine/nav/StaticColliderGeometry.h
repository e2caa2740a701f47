#pragma once
// The walkable geometry of a scene as the navigation mesh sees it: its static solid box colliders
// (no rigid body, not triggers, active). Plug into NavSystem::AddGeometrySource.
#include "engine/core/Scene.h"
#include "engine/nav/NavGeometry.h"

namespace engine {

void AddStaticColliders(Scene& scene, NavGeometry& into);

}  // namespace engine
