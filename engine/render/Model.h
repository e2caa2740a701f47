#pragma once
// A model file ("@Models/Town/Lamp" is assets/resources/Models/Town/Lamp.glb or .gltf) read into
// plain CPU data: the nodes of its default scene, their meshes, materials and embedded images,
// skins and animation clips. Shared by every ModelRenderer that draws it; the GL renderer uploads
// it once. Everything is already in the engine's left-handed space (see ModelLoader.h).
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The files a model may be; the first that exists wins.
inline constexpr std::string_view kModelExtensions[] = {".glb", ".gltf"};

// More joints than this in one skin is refused at load: the vertex shader holds them all.
inline constexpr int kMaxSkinJoints = 48;

struct ModelVertex {
    Vector3 position;
    Vector3 normal;
    // Averaged over every vertex at this position, for outline shells (as MeshVertex).
    Vector3 smoothNormal;
    Vector2 uv;  // v up from the image's bottom row, as the built-in shapes
    // The file's vertex colour (COLOR_0), multiplying the base colour; our pipeline bakes the
    // light of what never moves into it (how much sky each corner sees).
    Color color{1, 1, 1, 1};
    // Skinned primitives only: indices into the skin's joint list and their weights (sum 1).
    std::array<std::uint16_t, 4> joints{0, 0, 0, 0};
    Vector4 weights{0, 0, 0, 0};
};

struct ModelPrimitive {
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, clockwise seen from outside
    int material = -1;                   // -1: plain white
    bool vertexColors = false;           // the file gave COLOR_0; without, every vertex is white
    Vector3 boundsMin{0, 0, 0}, boundsMax{0, 0, 0};  // mesh space
};

struct ModelMesh {
    std::vector<ModelPrimitive> primitives;
};

// An embedded image, kept as its file's bytes (PNG, JPEG) and decoded only when the renderer
// uploads it, so a headless run never holds its pixels. Models that embed the same image (one
// palette atlas for a whole kit) share one.
struct ModelImage {
    int width = 0, height = 0;
    std::string encoded;
};

// How a texture is sampled, as the file's sampler asks.
struct ModelSampler {
    bool nearestMagnified = false;  // enlarged texels keep hard edges
    bool nearestMinified = false;   // shrunk: the nearest texel instead of a blend of four
    bool mipmapped = true;
    bool blendMipLevels = true;     // between the two nearest mip levels (when mipmapped)
};

// Colours as displayed (the file's linear factors converted), like every colour in the engine.
struct ModelMaterial {
    Color baseColor{1, 1, 1, 1};
    int baseColorImage = -1;  // index into images; -1: none
    Vector3 emissive{0, 0, 0};
    int emissiveImage = -1;
    ModelSampler baseColorSampler;
    ModelSampler emissiveSampler;
    bool doubleSided = false;
};

struct ModelNode {
    std::string name;
    int parent = -1;  // nodes come parents first, so one pass in order computes every matrix
    Vector3 position{0, 0, 0};
    Quaternion rotation = IdentityRotation();
    Vector3 scale{1, 1, 1};
    int mesh = -1;
    int skin = -1;
};

struct ModelSkin {
    std::vector<int> joints;               // node indices
    std::vector<glm::mat4> inverseBind;    // one per joint: model space to the joint's bind space
};

enum class ChannelPath { Position, Rotation, Scale };
enum class ChannelInterpolation { Linear, Step };

struct AnimationChannel {
    int node = 0;
    ChannelPath path = ChannelPath::Position;
    ChannelInterpolation interpolation = ChannelInterpolation::Linear;
    std::vector<float> times;     // seconds, ascending
    std::vector<Vector4> values;  // xyz (w unused) for positions and scales; a quaternion xyzw for rotations
};

struct AnimationClip {
    std::string name;
    float duration = 0;  // seconds until the last key of any channel
    std::vector<AnimationChannel> channels;
};

class Model final : public Object {
public:
    std::string name;  // the file's name, for log lines
    std::vector<ModelNode> nodes;
    std::vector<ModelMesh> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<std::shared_ptr<const ModelImage>> images;
    std::vector<ModelSkin> skins;
    std::vector<AnimationClip> clips;
    // Each node's resting matrix to model space, and a sphere about the model's origin holding
    // every primitive at rest.
    std::vector<glm::mat4> restNodeToModel;
    Vector3 boundsCentre{0, 0, 0};
    float boundsRadius = 0;

    // -1 when there is no clip of that name.
    int FindClip(std::string_view clipName) const;
    bool HasSkins() const { return !skins.empty(); }
    int PrimitiveCount() const;

    // Fills restNodeToModel and the bounds; the loader calls it once the nodes and meshes are in.
    void ComputeRestPose();
};

}  // namespace engine
