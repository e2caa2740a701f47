#pragma once
// Reads glTF 2.0 files (binary .glb, or .gltf JSON with embedded buffers or buffers beside it in
// its folder) into a Model. What is used: the default scene's node tree; triangle primitives
// (lists, strips, fans; indexed or not) with positions, normals (flat ones computed when the file
// has none), the texture coordinates the material's textures name, joints and weights; sparse
// accessors and morph targets at the mesh's default weights; base colour and emissive factors
// and textures; skins; animation clips of translation, rotation and scale with LINEAR or STEP keys
// (CUBICSPLINE keys are read as linear through their values). Points, lines, cameras and lights
// are not drawn; a file that requires an extension we cannot draw without is refused.
//
// Every index, offset, length, stride and count is checked against what it points into
// (GltfAccessor.h), and only files inside the model's folder are read (GltfFiles.h).
//
// Orientation: glTF is right-handed with +Y up and its front toward +Z; the engine is left-handed
// with +Z forward. The loader mirrors X (x -> -x for positions and normals; a rotation's y and z
// flip sign), so a model that faces glTF's +Z (Blender's -Y, its "front") faces the engine's +Z,
// as a MeshRenderer box's front does, and its left (Blender's +X) stays its left (our -X). Each
// triangle's last two corners swap, so it turns clockwise seen from outside, as ours do.
#include "engine/render/Model.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class ModelLoader {
public:
    // nullptr with `whyNot` (one sentence, no file name) when the file cannot be used.
    static std::shared_ptr<Model> Load(const std::filesystem::path& file, std::string& whyNot);
    // `bytes` is a .glb or a .gltf document; relative buffer and image files are read from `baseDir`.
    static std::shared_ptr<Model> FromMemory(std::string_view bytes, std::string name,
                                             const std::filesystem::path& baseDir, std::string& whyNot);
};

}  // namespace engine
