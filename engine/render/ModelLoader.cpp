/*
 * Turns the bytes of a glTF file into a Model in two stages: tinygltf parses the document, then
 * Build converts the parsed tree into the engine's types. FromMemory drives both, and Load only
 * reads the file and hands it on. During parsing, hooks keep embedded images encoded and send file
 * access through GltfFiles. Build's order matters: ReadNodes fills `order`, the map from glTF node
 * index to model node index, and skins and clips are translated through it. A GltfUnusable thrown
 * while building becomes the `whyNot` text, and the half-built model is dropped.
 */
#include "engine/render/ModelLoader.h"

#include "engine/core/Log.h"
#include "engine/render/GltfAccessor.h"
#include "engine/render/GltfFiles.h"
#include "engine/render/GltfPrimitive.h"
#include "engine/render/GltfSpace.h"
#include "engine/render/RgbaImage.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <span>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// ---- The pieces of a model --------------------------------------------------------------------

// Every image a model file embeds, by its bytes: the same palette in many models is one image.
std::shared_ptr<const ModelImage> SharedImage(std::string_view bytes) {
    // Weak pointers, so this table does not keep an image alive once the last model using it is
    // gone. The map has no lock: models must be loaded from one thread at a time.
    static std::unordered_map<std::string, std::weak_ptr<const ModelImage>> known;
    const std::string key(bytes);
    if (auto it = known.find(key); it != known.end())
        if (auto shared = it->second.lock()) return shared;
    auto image = std::make_shared<ModelImage>();
    // Returns before the table is touched, so bytes whose size cannot be read are not remembered.
    if (!ReadImageSize(bytes, image->width, image->height)) return nullptr;
    image->encoded = key;
    // Each key is a full copy of an image's bytes, so entries of dead images are swept whenever a
    // new one is added. The sweep comes before the insert, which also replaces an expired entry
    // under the same key.
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    known[key] = image;
    return image;
}

// The reader's image hook: keeps the bytes (checked to be an image) instead of decoding them.
// An image in a buffer view is left for Build, which checks the view against its buffer first:
// the reader hands the hook the view's bytes unchecked.
bool KeepEncodedImage(tinygltf::Image* image, const int index, std::string* error, std::string*, int, int,
                      const unsigned char* bytes, int size, void* images) {
    // True tells the reader to carry on; the slot in `images` stays null until ReadImages fills
    // it.
    if (image->bufferView >= 0) return true;
    auto& kept = *static_cast<std::vector<std::shared_ptr<const ModelImage>>*>(images);
    // A negative size would turn into a huge length as size_t, so it is clamped to zero first.
    auto shared = SharedImage(std::string_view(reinterpret_cast<const char*>(bytes), size_t(std::max(size, 0))));
    if (!shared) {
        if (error) *error += fmt::format("image {} is not an image that can be decoded\n", index);
        return false;
    }
    // Slots follow the file's image numbers, not the order of calls: image 2 arriving first makes
    // three slots, with 0 and 1 null for now.
    if (kept.size() <= size_t(index)) kept.resize(size_t(index) + 1);
    kept[size_t(index)] = std::move(shared);
    return true;
}

// Leaves one non-null image per glTF image, so an index checked against gltf.images also fits
// model.images. It keeps what the hook stored, reads the images that live in buffer views, and
// refuses the file if a slot is still empty.
void ReadImages(const tinygltf::Model& gltf, Model& model) {
    // The hook may have left the list shorter than the file's, or empty; growing it keeps the
    // slots already filled.
    model.images.resize(gltf.images.size());
    for (size_t i = 0; i < model.images.size(); ++i) {
        if (const int view = gltf.images[i].bufferView; view >= 0) {
            const std::span<const unsigned char> bytes = BufferViewBytes(gltf, view, fmt::format("image {}", i));
            model.images[i] = SharedImage(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
            if (!model.images[i]) GltfFail("image {} is not an image that can be decoded", i);
        }
        if (!model.images[i]) GltfFail("image {} has no data", i);
    }
}

// The result indexes model.images, with -1 for a material without a texture. A texture that is
// named but leads nowhere refuses the whole file instead of drawing untextured.
int ImageOfTexture(const tinygltf::Model& gltf, int texture) {
    if (texture < 0) return -1;
    if (texture >= int(gltf.textures.size())) GltfFail("a material names texture {}, which does not exist", texture);
    const int source = gltf.textures[texture].source;
    if (source < 0 || source >= int(gltf.images.size())) GltfFail("texture {} has no image", texture);
    return source;
}

// The file's filters are GL's own numbers; an unset one is left to us (smooth, mipmapped).
ModelSampler SamplerOfTexture(const tinygltf::Model& gltf, int texture) {
    // Unlike ImageOfTexture, missing pieces here just give the default sampler. ReadMaterial calls
    // ImageOfTexture first, so a texture index past the end has already been refused by then.
    ModelSampler out;
    if (texture < 0 || texture >= int(gltf.textures.size())) return out;
    const int index = gltf.textures[texture].sampler;
    if (index < 0 || index >= int(gltf.samplers.size())) return out;
    const tinygltf::Sampler& sampler = gltf.samplers[index];
    out.nearestMagnified = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
    // The three flags after nearestMagnified are: nearest within a level, use mipmaps, blend
    // between levels. An unset filter and LINEAR_MIPMAP_LINEAR both take the default branch and
    // keep ModelSampler's own values.
    switch (sampler.minFilter) {
    case TINYGLTF_TEXTURE_FILTER_NEAREST: out = {out.nearestMagnified, true, false, false}; break;
    case TINYGLTF_TEXTURE_FILTER_LINEAR: out = {out.nearestMagnified, false, false, false}; break;
    case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST: out = {out.nearestMagnified, true, true, false}; break;
    case TINYGLTF_TEXTURE_FILTER_LINEAR_MIPMAP_NEAREST: out = {out.nearestMagnified, false, true, false}; break;
    case TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_LINEAR: out = {out.nearestMagnified, true, true, true}; break;
    default: break;
    }
    return out;
}

// glTF's colour factors are linear; our colours (a scene's, a texture's) are as displayed, so the
// colour an artist picked in the modeller is the colour on screen.
float Displayed(double linear) {
    const double c = std::max(linear, 0.0);
    // The sRGB curve: linear 0.5 becomes about 0.735, and 0.002 on the straight part becomes about
    // 0.026. Only negatives are clamped; values above 1 stay above 1, which strong emission relies
    // on.
    return float(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

ModelMaterial ReadMaterial(const tinygltf::Model& gltf, const tinygltf::Material& material) {
    ModelMaterial out;
    const std::vector<double>& base = material.pbrMetallicRoughness.baseColorFactor;
    // Alpha is coverage, not colour, so it skips the curve. A list of another length leaves the
    // default base colour.
    if (base.size() == 4) out.baseColor = {Displayed(base[0]), Displayed(base[1]), Displayed(base[2]), float(base[3])};
    out.baseColorImage = ImageOfTexture(gltf, material.pbrMetallicRoughness.baseColorTexture.index);
    out.baseColorSampler = SamplerOfTexture(gltf, material.pbrMetallicRoughness.baseColorTexture.index);
    float strength = 1;
    if (auto it = material.extensions.find("KHR_materials_emissive_strength"); it != material.extensions.end())
        if (it->second.Has("emissiveStrength")) strength = float(it->second.Get("emissiveStrength").GetNumberAsDouble());
    // The strength multiplies the linear factor before the curve, as the two do not commute:
    // factor 0.5 at strength 2 gives Displayed(1) = 1, while doubling Displayed(0.5) would give
    // about 1.47.
    if (material.emissiveFactor.size() == 3)
        out.emissive = Vector3(Displayed(material.emissiveFactor[0] * strength), Displayed(material.emissiveFactor[1] * strength),
                               Displayed(material.emissiveFactor[2] * strength));
    out.emissiveImage = ImageOfTexture(gltf, material.emissiveTexture.index);
    out.emissiveSampler = SamplerOfTexture(gltf, material.emissiveTexture.index);
    out.doubleSided = material.doubleSided;
    return out;
}

// Fills only the name and the local transform, mirrored into the engine's axes; ReadNodes sets
// parent, mesh and skin. Lists of the wrong length, such as the empty ones for properties the file
// leaves out, keep ModelNode's defaults.
ModelNode ReadNode(const tinygltf::Node& node) {
    ModelNode out;
    out.name = node.name;
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        // glTF stores matrices by column and glm indexes column first, so number 13 lands in
        // m[3][1], the y of the translation. The matrix is then split into parts because clips
        // replace position, rotation and scale separately; skew and perspective are discarded.
        for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = float(node.matrix[i]);
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::quat rotation;
        glm::decompose(GltfMirror(m), out.scale, rotation, out.position, skew, perspective);
        out.rotation = rotation;
    } else {
        if (node.translation.size() == 3)
            out.position = GltfMirror(Vector3(float(node.translation[0]), float(node.translation[1]), float(node.translation[2])));
        if (node.rotation.size() == 4)
            out.rotation = GltfMirror(MakeQuaternion(float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]),
                                                 float(node.rotation[3])));
        // Scale needs no mirroring: flipping X both before and after a scale along the axes gives
        // the same scale.
        if (node.scale.size() == 3) out.scale = Vector3(float(node.scale[0]), float(node.scale[1]), float(node.scale[2]));
    }
    return out;
}

// The default scene's nodes, parents first; `order[gltfIndex]` is the node's place in the model
// or -1 when it is not in the scene.
void ReadNodes(const tinygltf::Model& gltf, Model& model, std::vector<int>& order) {
    // Without a scene the -1 entries stay: the model has no nodes, any skin is then refused for
    // its joints, and each clip loses its channels.
    order.assign(gltf.nodes.size(), -1);
    if (gltf.scenes.empty()) return;
    // An unset or out-of-range default scene falls back to the first one.
    const int sceneIndex = gltf.defaultScene >= 0 && gltf.defaultScene < int(gltf.scenes.size()) ? gltf.defaultScene : 0;
    std::vector<std::pair<int, int>> pending;  // (glTF node, parent in the model), a stack
    // Pushed in reverse so that they pop in file order: for roots 4 and 7, 7 goes in first and 4
    // comes out first. Children below are pushed the same way.
    for (auto it = gltf.scenes[sceneIndex].nodes.rbegin(); it != gltf.scenes[sceneIndex].nodes.rend(); ++it)
        pending.push_back({*it, -1});
    while (!pending.empty()) {
        const auto [index, parent] = pending.back();
        pending.pop_back();
        if (index < 0 || index >= int(gltf.nodes.size())) GltfFail("the scene names node {}, which does not exist", index);
        // Each node may be placed once. This also ends the loop on a file whose nodes form a
        // cycle, since the second visit is refused.
        if (order[index] >= 0) GltfFail("node {} appears twice in the node tree", index);
        // Taken before the node is added, so it is the node's own index. A child is pushed only
        // after its parent has been placed, so a parent's index is always lower than its
        // children's; ModelPose::Compose depends on that.
        order[index] = int(model.nodes.size());
        const tinygltf::Node& node = gltf.nodes[index];
        ModelNode& made = model.nodes.emplace_back(ReadNode(node));
        made.parent = parent;
        made.mesh = node.mesh;
        made.skin = node.skin;
        // Only the upper end is checked, because a negative index means the node has no mesh or
        // skin.
        if (made.mesh >= int(gltf.meshes.size())) GltfFail("node {} names mesh {}, which does not exist", index, made.mesh);
        if (made.skin >= int(gltf.skins.size())) GltfFail("node {} names skin {}, which does not exist", index, made.skin);
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            pending.push_back({*child, order[index]});
    }
}

ModelSkin ReadSkin(const tinygltf::Model& gltf, const tinygltf::Skin& skin, int index, const std::vector<int>& order) {
    ModelSkin out;
    if (skin.joints.empty()) GltfFail("skin {} has no joints", index);
    if (int(skin.joints.size()) > kMaxSkinJoints) GltfFail("skin {} has {} joints; at most {} are drawn", index, skin.joints.size(), kMaxSkinJoints);
    for (int joint : skin.joints) {
        // A joint that exists but lies outside the scene is refused as well: it has no model node,
        // so a pose would have no matrix for it.
        if (joint < 0 || joint >= int(order.size()) || order[joint] < 0) GltfFail("skin {}: joint node {} is not in the scene", index, joint);
        out.joints.push_back(order[joint]);
    }
    // Identity is glTF's rule when the file gives no inverse bind matrices. The list must stay as
    // long as `joints`, as ModelPose::Compose walks both with one index.
    out.inverseBind.assign(out.joints.size(), glm::mat4(1));
    if (skin.inverseBindMatrices >= 0) {
        const GltfAccessor matrices(gltf, skin.inverseBindMatrices, fmt::format("skin {}", index));
        // More matrices than joints is accepted and the surplus ignored; fewer is refused.
        if (matrices.components() != 16 || matrices.size() < out.joints.size())
            GltfFail("skin {}: too few inverse bind matrices", index);
        for (size_t i = 0; i < out.joints.size(); ++i) out.inverseBind[i] = GltfMirror(matrices.GetMatrix(i));
    }
    return out;
}

// Converts one animation, dropping channels that move nothing drawn. Node indices are translated
// through `order`, and values are mirrored like the nodes' own transforms, so a clip can replace
// them directly.
AnimationClip ReadClip(const tinygltf::Model& gltf, const tinygltf::Animation& animation, int index, const std::vector<int>& order) {
    AnimationClip clip;
    clip.name = animation.name.empty() ? fmt::format("Clip{}", index) : animation.name;
    const std::string what = fmt::format("animation '{}'", clip.name);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        AnimationChannel out;
        if (channel.target_path == "translation") out.path = ChannelPath::Position;
        else if (channel.target_path == "rotation") out.path = ChannelPath::Rotation;
        else if (channel.target_path == "scale") out.path = ChannelPath::Scale;
        else continue;  // morph weights: not drawn
        if (channel.target_node < 0 || channel.target_node >= int(order.size())) GltfFail("{} moves node {}, which does not exist", what, channel.target_node);
        out.node = order[channel.target_node];
        if (out.node < 0) continue;  // a node outside the scene: nothing to move
        if (channel.sampler < 0 || channel.sampler >= int(animation.samplers.size())) GltfFail("{} names a sampler that does not exist", what);
        const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
        out.interpolation = sampler.interpolation == "STEP" ? ChannelInterpolation::Step : ChannelInterpolation::Linear;
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        const GltfAccessor times(gltf, sampler.input, what), values(gltf, sampler.output, what);
        // A cubic key stores three values, so 4 keys need 12, and the value of key 2 sits at 2 * 3
        // + 1 = 7.
        const size_t stride = cubic ? 3 : 1;  // in-tangent, value, out-tangent
        // An empty channel is refused because Sample reads the first and last keys without
        // checking.
        if (times.components() != 1 || values.size() != times.size() * stride || times.size() == 0)
            GltfFail("{}: its key times and values do not match", what);
        const int width = out.path == ChannelPath::Rotation ? 4 : 3;
        if (values.components() != width) GltfFail("{}: key values of the wrong size", what);
        for (size_t k = 0; k < times.size(); ++k) {
            const float time = times.Get(k, 0);
            // The finite test is needed on its own, since a comparison with NaN is false and would
            // let it pass. Equal neighbouring times are allowed.
            if (!std::isfinite(time) || (k > 0 && time < out.times.back())) GltfFail("{}: key times do not ascend", what);
            out.times.push_back(time);
            const Vector4 v = values.Get4(k * stride + (cubic ? 1 : 0));
            if (out.path == ChannelPath::Position) out.values.push_back(Vector4(GltfMirror(Vector3(v)), 0));
            else if (out.path == ChannelPath::Rotation) {
                // Normalised because stored rotations may be slightly off unit length, through
                // rounding or quantization. Kept as x, y, z, w, the order Sample reads back.
                const Quaternion q = glm::normalize(GltfMirror(MakeQuaternion(v.x, v.y, v.z, v.w)));
                out.values.push_back({q.x, q.y, q.z, q.w});
            } else out.values.push_back(v);
        }
        // The clip lasts as long as its longest kept channel; a shorter one holds its last value
        // until the loop.
        clip.duration = std::max(clip.duration, out.times.back());
        clip.channels.push_back(std::move(out));
    }
    return clip;
}

// Extensions a file may require that change nothing we draw, or that the reader already handles
// (quantized attributes are normalised integers).
bool CanDrawWithout(const std::string& extension) {
    return extension == "KHR_mesh_quantization" || extension == "KHR_materials_emissive_strength";
}

// More vertices than this in one model is refused; each accessor is capped too, but a file may
// name the same huge one from many primitives.
constexpr size_t kMaxModelVertices = size_t(1) << 21;

// Fills `model` from the parsed file or throws on the first thing it cannot use. Images,
// materials, meshes and skins keep the file's numbering, so their indices carry over unchanged;
// only nodes are renumbered.
void Build(const tinygltf::Model& gltf, Model& model) {
    for (const std::string& extension : gltf.extensionsRequired)
        if (!CanDrawWithout(extension)) GltfFail("it requires the extension {}, which is not supported", extension);
    ReadImages(gltf, model);
    for (const tinygltf::Material& material : gltf.materials) model.materials.push_back(ReadMaterial(gltf, material));
    size_t vertices = 0;
    for (size_t m = 0; m < gltf.meshes.size(); ++m) {
        ModelMesh& mesh = model.meshes.emplace_back();
        for (const tinygltf::Primitive& primitive : gltf.meshes[m].primitives) {
            // The mesh itself was already added, so a mesh of only points and lines stays as an
            // empty entry and later mesh indices do not shift.
            if (!IsTriangleMode(primitive.mode)) continue;  // points and lines are not drawn
            // Counted over the whole model after each primitive, so reading stops at the first one
            // that takes the total past 2,097,152.
            vertices += mesh.primitives.emplace_back(ReadPrimitive(gltf, int(m), primitive)).vertices.size();
            if (vertices > kMaxModelVertices) GltfFail("it has more than {} vertices", kMaxModelVertices);
        }
    }
    std::vector<int> order;
    ReadNodes(gltf, model, order);
    for (size_t s = 0; s < gltf.skins.size(); ++s) model.skins.push_back(ReadSkin(gltf, gltf.skins[s], int(s), order));
    // A skinned mesh's joint indices must fall inside its skin, or the shader would read past it.
    for (const ModelNode& node : model.nodes) {
        // Checked per node, because the node is what pairs a mesh with a skin: one mesh may be
        // used with several skins of different sizes.
        if (node.mesh < 0 || node.skin < 0) continue;
        const size_t joints = model.skins[node.skin].joints.size();
        for (const ModelPrimitive& primitive : model.meshes[node.mesh].primitives)
            for (const ModelVertex& v : primitive.vertices)
                for (int c = 0; c < 4; ++c)
                    if (v.weights[c] > 0 && v.joints[c] >= joints)
                        GltfFail("mesh {} uses joint {}, but its skin has {} joints", node.mesh, v.joints[c], joints);
    }
    for (size_t a = 0; a < gltf.animations.size(); ++a) model.clips.push_back(ReadClip(gltf, gltf.animations[a], int(a), order));
    model.ComputeRestPose();
}

}  // namespace

std::shared_ptr<Model> ModelLoader::FromMemory(std::string_view bytes, std::string name, const std::filesystem::path& baseDir,
                                               std::string& whyNot) {
    // The reader takes the length as an unsigned int, so a longer file would be silently cut short
    // by the casts below.
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        whyNot = "the file is too large";
        return nullptr;
    }
    auto model = std::make_shared<Model>();
    model->name = std::move(name);
    tinygltf::TinyGLTF reader;
    // The hook writes straight into this model's image list, through the pointer it later receives
    // as `images`.
    reader.SetImageLoader(&KeepEncodedImage, &model->images);
    GltfFiles files(baseDir);
    reader.SetFsCallbacks(files.Callbacks());
    tinygltf::Model gltf;
    std::string error, warning;
    // Binary files start with these four characters; anything else is tried as JSON text.
    const bool binary = bytes.size() >= 4 && bytes.substr(0, 4) == "glTF";
    // The folder is passed as we hold it; GltfFiles recognises its own prefix in what the reader asks for.
    bool read = false;
    try {
        read = binary ? reader.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                                    static_cast<unsigned int>(bytes.size()), baseDir.string())
                      : reader.LoadASCIIFromString(&gltf, &error, &warning, bytes.data(), static_cast<unsigned int>(bytes.size()),
                                                   baseDir.string());
    } catch (const std::exception& thrown) {
        // The reader throws on some damaged files (a GLB buffer of zero bytes) instead of saying why.
        error = thrown.what();
        read = false;
    }
    // Tested before `read`, as a refused file is the more useful reason than the reader's own
    // error, and it rejects the model even if parsing went through.
    if (!files.refused().empty()) {
        whyNot = fmt::format("it names the file '{}', which is not in the model's folder", files.refused());
        return nullptr;
    }
    if (!read) {
        // The reader's messages end in newlines and may be several; the first says enough.
        error = error.substr(0, error.find('\n'));
        whyNot = error.empty() ? std::string("it is not a glTF file") : fmt::format("it is not a usable glTF file ({})", error);
        return nullptr;
    }
    try {
        Build(gltf, *model);
    } catch (const GltfUnusable& problem) {
        whyNot = problem.what();
        return nullptr;
    }
    if (!gltf.cameras.empty() || !gltf.lights.empty())
        Log::Info("Model {}: its cameras and lights are ignored", model->name);
    return model;
}

std::shared_ptr<Model> ModelLoader::Load(const std::filesystem::path& file, std::string& whyNot) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        whyNot = "the file cannot be opened";
        return nullptr;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Only bad() counts as a failure, since reaching the end of the file is how the read normally
    // finishes.
    if (in.bad()) {
        whyNot = "the file cannot be read";
        return nullptr;
    }
    // A file in the working directory still has a folder its buffers may come from.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    return FromMemory(bytes, file.filename().string(), folder, whyNot);
}

}  // namespace engine
