#pragma once
// Registers the render components (MeshRenderer, ModelRenderer, Camera, Light, RenderSettings,
// Outline), the Material data asset and the model file kind with reflection, under the names
// scene files use. Called from RegisterEngineTypes().
namespace engine {

void RegisterRenderTypes();

}  // namespace engine
