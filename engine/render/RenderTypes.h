#pragma once
// Registers the render components (MeshRenderer, Camera, Light, RenderSettings, Outline) and the
// Material data asset with reflection, under the names scene files use. Called from
// RegisterEngineTypes().
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
