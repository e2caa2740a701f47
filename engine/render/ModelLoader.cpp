#include "engine/render/ModelLoader.h"

#include "engine/render/RgbaImage.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/type_ptr.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace engine {
namespace {

// Every problem is thrown as one sentence and caught once, at the top, as `whyNot`.
struct Unusable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <typename... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Unusable(fmt::format(format, std::forward<Args>(args)...));
}

// ---- Mirroring glTF's right-handed space into ours ------------------------------------------

Vector3 Mirror(const Vector3& v) { return {-v.x, v.y, v.z}; }
Quaternion Mirror(const Quaternion& q) { return MakeQuaternion(q.x, -q.y, -q.z, q.w); }
glm::mat4 Mirror(const glm::mat4& m) {
    // S * m * S with S = diag(-1, 1, 1, 1): entries in row 0 or column 0 (not both) flip.
    glm::mat4 out = m;
    for (int i = 1; i < 4; ++i) {
        out[0][i] = -out[0][i];
        out[i][0] = -out[i][0];
    }
    return out;
}

// ---- Accessors --------------------------------------------------------------------------------

// An accessor's elements as floats (integers normalised when the accessor says so), `width`
// numbers each, checked against the bytes that hold them.
class AccessorReader {
public:
    AccessorReader(const tinygltf::Model& gltf, int index, std::string_view what) {
        if (index < 0 || index >= int(gltf.accessors.size())) Fail("{} names accessor {}, which does not exist", what, index);
        accessor = &gltf.accessors[index];
        if (accessor->sparse.isSparse) Fail("{} uses a sparse accessor, which is not supported", what);
        width = tinygltf::GetNumComponentsInType(uint32_t(accessor->type));
        componentSize = tinygltf::GetComponentSizeInBytes(uint32_t(accessor->componentType));
        if (width <= 0 || componentSize <= 0) Fail("{}: accessor {} has an unknown element type", what, index);
        count = accessor->count;
        if (count == 0) return;
        const int viewIndex = accessor->bufferView;
        if (viewIndex < 0 || viewIndex >= int(gltf.bufferViews.size())) Fail("{}: accessor {} has no buffer view", what, index);
        const tinygltf::BufferView& view = gltf.bufferViews[viewIndex];
        if (view.buffer < 0 || view.buffer >= int(gltf.buffers.size())) Fail("{}: buffer view {} has no buffer", what, viewIndex);
        const std::vector<unsigned char>& buffer = gltf.buffers[view.buffer].data;
        stride = accessor->ByteStride(view);
        if (stride <= 0) Fail("{}: accessor {} has a bad byte stride", what, index);
        const size_t elementSize = size_t(width) * size_t(componentSize);
        const size_t end = accessor->byteOffset + size_t(stride) * (count - 1) + elementSize;
        if (view.byteOffset + view.byteLength > buffer.size() || end > view.byteLength)
            Fail("{}: accessor {} reaches past the end of its buffer", what, index);
        data = buffer.data() + view.byteOffset + accessor->byteOffset;
    }

    size_t size() const { return count; }
    int components() const { return width; }
    bool IsInteger() const { return accessor->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT; }

    float Get(size_t element, int component) const {
        const unsigned char* at = data + element * size_t(stride) + size_t(component) * size_t(componentSize);
        const bool normalized = accessor->normalized;
        switch (accessor->componentType) {
            case TINYGLTF_COMPONENT_TYPE_FLOAT: return Read<float>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Scaled(Read<std::uint8_t>(at), normalized, 255.0f);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return std::max(Scaled(Read<std::int8_t>(at), normalized, 127.0f), -1.0f);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Scaled(Read<std::uint16_t>(at), normalized, 65535.0f);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return std::max(Scaled(Read<std::int16_t>(at), normalized, 32767.0f), -1.0f);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return float(Read<std::uint32_t>(at));
            default: return 0;
        }
    }
    std::uint32_t GetIndex(size_t element) const {
        const unsigned char* at = data + element * size_t(stride);
        switch (accessor->componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<std::uint8_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<std::uint16_t>(at);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<std::uint32_t>(at);
            default: return std::numeric_limits<std::uint32_t>::max();
        }
    }
    Vector4 Get4(size_t element) const {
        Vector4 v(0);
        for (int c = 0; c < std::min(width, 4); ++c) v[c] = Get(element, c);
        return v;
    }
    glm::mat4 GetMatrix(size_t element) const {
        glm::mat4 m(1);
        if (width != 16) return m;
        for (int c = 0; c < 16; ++c) m[c / 4][c % 4] = Get(element, c);
        return m;
    }

private:
    template <typename T>
    static T Read(const unsigned char* at) {
        T value;
        std::memcpy(&value, at, sizeof value);
        return value;
    }
    static float Scaled(float value, bool normalized, float max) { return normalized ? value / max : value; }

    const tinygltf::Accessor* accessor = nullptr;
    const unsigned char* data = nullptr;
    size_t count = 0;
    int width = 0, componentSize = 0, stride = 0;
};

// ---- The pieces of a model --------------------------------------------------------------------

// Every image a model file embeds, by its bytes: the same palette in many models is one image.
std::shared_ptr<const ModelImage> SharedImage(std::string_view bytes) {
    static std::unordered_map<std::string, std::weak_ptr<const ModelImage>> known;
    const std::string key(bytes);
    if (auto it = known.find(key); it != known.end())
        if (auto shared = it->second.lock()) return shared;
    auto image = std::make_shared<ModelImage>();
    if (!ReadImageSize(bytes, image->width, image->height)) return nullptr;
    image->encoded = key;
    std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
    known[key] = image;
    return image;
}

// The reader's image hook: keeps the bytes (checked to be an image) instead of decoding them.
bool KeepEncodedImage(tinygltf::Image* image, const int index, std::string* error, std::string*, int, int,
                      const unsigned char* bytes, int size, void* images) {
    auto& kept = *static_cast<std::vector<std::shared_ptr<const ModelImage>>*>(images);
    auto shared = SharedImage(std::string_view(reinterpret_cast<const char*>(bytes), size_t(std::max(size, 0))));
    if (!shared) {
        if (error) *error += fmt::format("image {} is not an image that can be decoded\n", index);
        return false;
    }
    image->width = shared->width;
    image->height = shared->height;
    if (kept.size() <= size_t(index)) kept.resize(size_t(index) + 1);
    kept[size_t(index)] = std::move(shared);
    return true;
}

int ImageOfTexture(const tinygltf::Model& gltf, int texture) {
    if (texture < 0) return -1;
    if (texture >= int(gltf.textures.size())) Fail("a material names texture {}, which does not exist", texture);
    const int source = gltf.textures[texture].source;
    if (source < 0 || source >= int(gltf.images.size())) Fail("texture {} has no image", texture);
    return source;
}

// The file's filters are GL's own numbers; an unset one is left to us (smooth, mipmapped).
ModelSampler SamplerOfTexture(const tinygltf::Model& gltf, int texture) {
    ModelSampler out;
    if (texture < 0 || texture >= int(gltf.textures.size())) return out;
    const int index = gltf.textures[texture].sampler;
    if (index < 0 || index >= int(gltf.samplers.size())) return out;
    const tinygltf::Sampler& sampler = gltf.samplers[index];
    out.nearestMagnified = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST;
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
    return float(c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

ModelMaterial ReadMaterial(const tinygltf::Model& gltf, const tinygltf::Material& material) {
    ModelMaterial out;
    const std::vector<double>& base = material.pbrMetallicRoughness.baseColorFactor;
    if (base.size() == 4) out.baseColor = {Displayed(base[0]), Displayed(base[1]), Displayed(base[2]), float(base[3])};
    out.baseColorImage = ImageOfTexture(gltf, material.pbrMetallicRoughness.baseColorTexture.index);
    out.baseColorSampler = SamplerOfTexture(gltf, material.pbrMetallicRoughness.baseColorTexture.index);
    float strength = 1;
    if (auto it = material.extensions.find("KHR_materials_emissive_strength"); it != material.extensions.end())
        if (it->second.Has("emissiveStrength")) strength = float(it->second.Get("emissiveStrength").GetNumberAsDouble());
    if (material.emissiveFactor.size() == 3)
        out.emissive = Vector3(Displayed(material.emissiveFactor[0] * strength), Displayed(material.emissiveFactor[1] * strength),
                               Displayed(material.emissiveFactor[2] * strength));
    out.emissiveImage = ImageOfTexture(gltf, material.emissiveTexture.index);
    out.emissiveSampler = SamplerOfTexture(gltf, material.emissiveTexture.index);
    out.doubleSided = material.doubleSided;
    return out;
}

// Outline shells need one normal per corner position, whatever the faces meeting there say.
void SmoothNormals(std::vector<ModelVertex>& vertices) {
    struct Less {
        bool operator()(const Vector3& a, const Vector3& b) const {
            return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
        }
    };
    std::map<Vector3, Vector3, Less> sums;
    for (const ModelVertex& v : vertices) sums[v.position] += v.normal;
    for (ModelVertex& v : vertices) {
        const Vector3 sum = sums[v.position];
        const float length = glm::length(sum);
        v.smoothNormal = length > 1e-6f ? sum / length : v.normal;
    }
}

ModelPrimitive ReadPrimitive(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, int meshIndex) {
    const std::string what = fmt::format("mesh {}", meshIndex);
    auto attribute = [&](const char* name) {
        auto it = primitive.attributes.find(name);
        return it == primitive.attributes.end() ? -1 : it->second;
    };
    const int positionIndex = attribute("POSITION");
    if (positionIndex < 0) Fail("{} has a primitive without positions", what);
    const AccessorReader positions(gltf, positionIndex, what);
    if (positions.components() != 3) Fail("{}: positions are not 3D vectors", what);

    ModelPrimitive out;
    out.material = primitive.material;
    if (out.material >= int(gltf.materials.size())) Fail("{} names material {}, which does not exist", what, out.material);
    out.vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) out.vertices[i].position = Mirror(Vector3(positions.Get4(i)));

    if (const int normalIndex = attribute("NORMAL"); normalIndex >= 0) {
        const AccessorReader normals(gltf, normalIndex, what);
        if (normals.size() != positions.size()) Fail("{}: normals and positions differ in count", what);
        for (size_t i = 0; i < normals.size(); ++i) out.vertices[i].normal = Mirror(Vector3(normals.Get4(i)));
    }
    if (const int uvIndex = attribute("TEXCOORD_0"); uvIndex >= 0) {
        const AccessorReader uvs(gltf, uvIndex, what);
        if (uvs.size() != positions.size()) Fail("{}: texture coordinates and positions differ in count", what);
        // glTF's v runs down from the image's top row; ours runs up from its bottom row.
        for (size_t i = 0; i < uvs.size(); ++i) out.vertices[i].uv = Vector2(uvs.Get(i, 0), 1 - uvs.Get(i, 1));
    }
    const int jointsIndex = attribute("JOINTS_0"), weightsIndex = attribute("WEIGHTS_0");
    if ((jointsIndex >= 0) != (weightsIndex >= 0)) Fail("{} has joints without weights or weights without joints", what);
    if (jointsIndex >= 0) {
        const AccessorReader joints(gltf, jointsIndex, what), weights(gltf, weightsIndex, what);
        if (joints.size() != positions.size() || weights.size() != positions.size() || !joints.IsInteger())
            Fail("{}: joints or weights do not match the positions", what);
        for (size_t i = 0; i < positions.size(); ++i) {
            ModelVertex& v = out.vertices[i];
            for (int c = 0; c < 4; ++c) v.joints[c] = std::uint16_t(std::min(joints.Get(i, c), 65535.0f));
            v.weights = weights.Get4(i);
            const float sum = v.weights.x + v.weights.y + v.weights.z + v.weights.w;
            v.weights = sum > 1e-6f ? v.weights / sum : Vector4(1, 0, 0, 0);
        }
    }

    if (primitive.indices >= 0) {
        const AccessorReader indices(gltf, primitive.indices, what);
        if (indices.components() != 1 || !indices.IsInteger()) Fail("{}: indices are not whole numbers", what);
        out.indices.resize(indices.size());
        for (size_t i = 0; i < indices.size(); ++i) {
            out.indices[i] = indices.GetIndex(i);
            if (out.indices[i] >= out.vertices.size())
                Fail("{}: index {} points past its {} vertices", what, out.indices[i], out.vertices.size());
        }
    } else {
        out.indices.resize(out.vertices.size());
        for (size_t i = 0; i < out.indices.size(); ++i) out.indices[i] = std::uint32_t(i);
    }
    out.indices.resize(out.indices.size() / 3 * 3);
    // Mirrored, a triangle still turns the same way on screen, counter-clockwise from outside;
    // ours turn clockwise.
    for (size_t i = 0; i < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);

    SmoothNormals(out.vertices);
    if (!out.vertices.empty()) {
        out.boundsMin = out.boundsMax = out.vertices[0].position;
        for (const ModelVertex& v : out.vertices) {
            out.boundsMin = glm::min(out.boundsMin, v.position);
            out.boundsMax = glm::max(out.boundsMax, v.position);
        }
    }
    return out;
}

ModelNode ReadNode(const tinygltf::Node& node) {
    ModelNode out;
    out.name = node.name;
    if (node.matrix.size() == 16) {
        glm::mat4 m;
        for (int i = 0; i < 16; ++i) m[i / 4][i % 4] = float(node.matrix[i]);
        glm::vec3 skew;
        glm::vec4 perspective;
        glm::quat rotation;
        glm::decompose(Mirror(m), out.scale, rotation, out.position, skew, perspective);
        out.rotation = rotation;
    } else {
        if (node.translation.size() == 3)
            out.position = Mirror(Vector3(float(node.translation[0]), float(node.translation[1]), float(node.translation[2])));
        if (node.rotation.size() == 4)
            out.rotation = Mirror(MakeQuaternion(float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]),
                                                 float(node.rotation[3])));
        if (node.scale.size() == 3) out.scale = Vector3(float(node.scale[0]), float(node.scale[1]), float(node.scale[2]));
    }
    return out;
}

// The default scene's nodes, parents first; `order[gltfIndex]` is the node's place in the model
// or -1 when it is not in the scene.
void ReadNodes(const tinygltf::Model& gltf, Model& model, std::vector<int>& order) {
    order.assign(gltf.nodes.size(), -1);
    if (gltf.scenes.empty()) return;
    const int sceneIndex = gltf.defaultScene >= 0 && gltf.defaultScene < int(gltf.scenes.size()) ? gltf.defaultScene : 0;
    std::vector<std::pair<int, int>> pending;  // (glTF node, parent in the model), a stack
    for (auto it = gltf.scenes[sceneIndex].nodes.rbegin(); it != gltf.scenes[sceneIndex].nodes.rend(); ++it)
        pending.push_back({*it, -1});
    while (!pending.empty()) {
        const auto [index, parent] = pending.back();
        pending.pop_back();
        if (index < 0 || index >= int(gltf.nodes.size())) Fail("the scene names node {}, which does not exist", index);
        if (order[index] >= 0) Fail("node {} appears twice in the node tree", index);
        order[index] = int(model.nodes.size());
        const tinygltf::Node& node = gltf.nodes[index];
        ModelNode& made = model.nodes.emplace_back(ReadNode(node));
        made.parent = parent;
        made.mesh = node.mesh;
        made.skin = node.skin;
        if (made.mesh >= int(gltf.meshes.size())) Fail("node {} names mesh {}, which does not exist", index, made.mesh);
        if (made.skin >= int(gltf.skins.size())) Fail("node {} names skin {}, which does not exist", index, made.skin);
        for (auto child = node.children.rbegin(); child != node.children.rend(); ++child)
            pending.push_back({*child, order[index]});
    }
}

ModelSkin ReadSkin(const tinygltf::Model& gltf, const tinygltf::Skin& skin, int index, const std::vector<int>& order) {
    ModelSkin out;
    if (skin.joints.empty()) Fail("skin {} has no joints", index);
    if (int(skin.joints.size()) > kMaxSkinJoints) Fail("skin {} has {} joints; at most {} are drawn", index, skin.joints.size(), kMaxSkinJoints);
    for (int joint : skin.joints) {
        if (joint < 0 || joint >= int(order.size()) || order[joint] < 0) Fail("skin {}: joint node {} is not in the scene", index, joint);
        out.joints.push_back(order[joint]);
    }
    out.inverseBind.assign(out.joints.size(), glm::mat4(1));
    if (skin.inverseBindMatrices >= 0) {
        const AccessorReader matrices(gltf, skin.inverseBindMatrices, fmt::format("skin {}", index));
        if (matrices.components() != 16 || matrices.size() < out.joints.size())
            Fail("skin {}: too few inverse bind matrices", index);
        for (size_t i = 0; i < out.joints.size(); ++i) out.inverseBind[i] = Mirror(matrices.GetMatrix(i));
    }
    return out;
}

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
        if (channel.target_node < 0 || channel.target_node >= int(order.size())) Fail("{} moves node {}, which does not exist", what, channel.target_node);
        out.node = order[channel.target_node];
        if (out.node < 0) continue;  // a node outside the scene: nothing to move
        if (channel.sampler < 0 || channel.sampler >= int(animation.samplers.size())) Fail("{} names a sampler that does not exist", what);
        const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
        out.interpolation = sampler.interpolation == "STEP" ? ChannelInterpolation::Step : ChannelInterpolation::Linear;
        const bool cubic = sampler.interpolation == "CUBICSPLINE";
        const AccessorReader times(gltf, sampler.input, what), values(gltf, sampler.output, what);
        const size_t stride = cubic ? 3 : 1;  // in-tangent, value, out-tangent
        if (times.components() != 1 || values.size() != times.size() * stride || times.size() == 0)
            Fail("{}: its key times and values do not match", what);
        const int width = out.path == ChannelPath::Rotation ? 4 : 3;
        if (values.components() != width) Fail("{}: key values of the wrong size", what);
        for (size_t k = 0; k < times.size(); ++k) {
            const float time = times.Get(k, 0);
            if (!std::isfinite(time) || (k > 0 && time < out.times.back())) Fail("{}: key times do not ascend", what);
            out.times.push_back(time);
            const Vector4 v = values.Get4(k * stride + (cubic ? 1 : 0));
            if (out.path == ChannelPath::Position) out.values.push_back(Vector4(Mirror(Vector3(v)), 0));
            else if (out.path == ChannelPath::Rotation) {
                const Quaternion q = glm::normalize(Mirror(MakeQuaternion(v.x, v.y, v.z, v.w)));
                out.values.push_back({q.x, q.y, q.z, q.w});
            } else out.values.push_back(v);
        }
        clip.duration = std::max(clip.duration, out.times.back());
        clip.channels.push_back(std::move(out));
    }
    return clip;
}

void Build(const tinygltf::Model& gltf, Model& model) {
    model.images.resize(gltf.images.size());
    for (size_t i = 0; i < model.images.size(); ++i)
        if (!model.images[i]) Fail("image {} has no data", i);
    for (const tinygltf::Material& material : gltf.materials) model.materials.push_back(ReadMaterial(gltf, material));
    for (size_t m = 0; m < gltf.meshes.size(); ++m) {
        ModelMesh& mesh = model.meshes.emplace_back();
        for (const tinygltf::Primitive& primitive : gltf.meshes[m].primitives)
            // Points and lines are not drawn.
            if (primitive.mode == TINYGLTF_MODE_TRIANGLES || primitive.mode == -1)
                mesh.primitives.push_back(ReadPrimitive(gltf, primitive, int(m)));
    }
    std::vector<int> order;
    ReadNodes(gltf, model, order);
    for (size_t s = 0; s < gltf.skins.size(); ++s) model.skins.push_back(ReadSkin(gltf, gltf.skins[s], int(s), order));
    // A skinned mesh's joint indices must fall inside its skin, or the shader would read past it.
    for (const ModelNode& node : model.nodes) {
        if (node.mesh < 0 || node.skin < 0) continue;
        const size_t joints = model.skins[node.skin].joints.size();
        for (const ModelPrimitive& primitive : model.meshes[node.mesh].primitives)
            for (const ModelVertex& v : primitive.vertices)
                for (int c = 0; c < 4; ++c)
                    if (v.weights[c] > 0 && v.joints[c] >= joints)
                        Fail("mesh {} uses joint {}, but its skin has {} joints", node.mesh, v.joints[c], joints);
    }
    for (size_t a = 0; a < gltf.animations.size(); ++a) model.clips.push_back(ReadClip(gltf, gltf.animations[a], int(a), order));
    model.ComputeRestPose();
}

}  // namespace

std::shared_ptr<Model> ModelLoader::FromMemory(std::string_view bytes, std::string name, const std::filesystem::path& baseDir,
                                               std::string& whyNot) {
    if (bytes.size() > std::numeric_limits<unsigned int>::max()) {
        whyNot = "the file is too large";
        return nullptr;
    }
    auto model = std::make_shared<Model>();
    model->name = std::move(name);
    tinygltf::TinyGLTF reader;
    reader.SetImageLoader(&KeepEncodedImage, &model->images);
    tinygltf::Model gltf;
    std::string error, warning;
    const bool binary = bytes.size() >= 4 && bytes.substr(0, 4) == "glTF";
    const bool read = binary ? reader.LoadBinaryFromMemory(&gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                                           static_cast<unsigned int>(bytes.size()), baseDir.string())
                             : reader.LoadASCIIFromString(&gltf, &error, &warning, bytes.data(), static_cast<unsigned int>(bytes.size()),
                                                          baseDir.string());
    if (!read) {
        // The reader's messages end in newlines and may be several; the first says enough.
        error = error.substr(0, error.find('\n'));
        whyNot = error.empty() ? std::string("it is not a glTF file") : fmt::format("it is not a usable glTF file ({})", error);
        return nullptr;
    }
    try {
        Build(gltf, *model);
    } catch (const Unusable& problem) {
        whyNot = problem.what();
        return nullptr;
    }
    return model;
}

std::shared_ptr<Model> ModelLoader::Load(const std::filesystem::path& file, std::string& whyNot) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        whyNot = "the file cannot be opened";
        return nullptr;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        whyNot = "the file cannot be read";
        return nullptr;
    }
    return FromMemory(bytes, file.filename().string(), file.parent_path(), whyNot);
}

}  // namespace engine
