#pragma once
// One glTF primitive read into a ModelPrimitive in the engine's space (see ModelLoader.h):
// triangle lists, strips and fans; normals as the file gives them, or flat ones computed per
// triangle when it gives none, as the format asks; the texture coordinates its material's
// textures name; skin joints and weights; morph targets applied at the mesh's default weights.
#include "engine/render/Model.h"

#include <tiny_gltf.h>

namespace engine {

// True for the modes that make triangles; points and lines are not drawn.
bool IsTriangleMode(int mode);

// Throws GltfUnusable with one sentence when the primitive cannot be used.
ModelPrimitive ReadPrimitive(const tinygltf::Model& gltf, int meshIndex, const tinygltf::Primitive& primitive);

}  // namespace engine
