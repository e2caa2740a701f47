/*
 * Builds one engine-space primitive from a glTF one. ReadPrimitive fills the vertices attribute by
 * attribute through GltfAccessor, with the positions setting the count the others must match, then
 * reads the triangles and derives normals and bounds. The order matters: morph offsets come before
 * normals are rescaled and bounds taken, and the triangles are turned before flat normals are
 * computed from them. Smooth normals come last of the normals, since they are summed from the
 * finished ones.
 */
#include "engine/render/GltfPrimitive.h"

#include "engine/render/GltfAccessor.h"
#include "engine/render/GltfSpace.h"

#include <algorithm>
#include <map>
#include <string>

namespace engine {
namespace {

// -1 stands for a missing attribute; callers take any negative index as absent.
int AttributeOf(const std::map<std::string, int>& attributes, const std::string& name) {
    auto it = attributes.find(name);
    return it == attributes.end() ? -1 : it->second;
}

// The texture coordinate set the material's textures read (base colour first): each vertex
// carries one set, the one its textures need.
int UvSetOf(const tinygltf::Model& gltf, int material) {
    // A primitive without a material has -1 here and reads set 0.
    if (material < 0 || material >= int(gltf.materials.size())) return 0;
    const tinygltf::Material& m = gltf.materials[size_t(material)];
    if (m.pbrMetallicRoughness.baseColorTexture.index >= 0) return m.pbrMetallicRoughness.baseColorTexture.texCoord;
    if (m.emissiveTexture.index >= 0) return m.emissiveTexture.texCoord;
    return 0;
}

// Morph targets moved by the mesh's default weights: positions and normals shift by each
// target's weighted offsets.
void ApplyMorphTargets(const tinygltf::Model& gltf, const tinygltf::Mesh& mesh, const tinygltf::Primitive& primitive,
                       const std::string& what, std::vector<ModelVertex>& vertices) {
    // Stops at the shorter list: a target without a default weight leaves the vertices as they
    // are.
    for (size_t t = 0; t < primitive.targets.size() && t < mesh.weights.size(); ++t) {
        const float weight = float(mesh.weights[t]);
        if (weight == 0) continue;
        // Pairs an attribute's name with the vertex field it shifts, so positions and normals go
        // through the same loop.
        struct Moved {
            const char* attribute;
            Vector3 ModelVertex::*field;
        };
        for (const auto [attribute, field] : {Moved{"POSITION", &ModelVertex::position}, Moved{"NORMAL", &ModelVertex::normal}}) {
            const int index = AttributeOf(primitive.targets[t], attribute);
            if (index < 0) continue;
            const GltfAccessor offsets(gltf, index, what);
            offsets.Require(3, fmt::format("{}: morph target offsets", what));
            if (offsets.size() != vertices.size()) GltfFail("{}: morph target {} and positions differ in count", what, t);
            // The vertices are already mirrored, so the offset must be too before it is added: an
            // offset of (2, 0, 0) at weight 0.5 moves x by -1.
            for (size_t i = 0; i < vertices.size(); ++i) vertices[i].*field += GltfMirror(Vector3(offsets.Get4(i))) * weight;
        }
    }
}

// The file's corner indices (or 0, 1, 2, ... without a list), then triangles as the mode strings
// them, each still turning as glTF's do.
std::vector<std::uint32_t> ReadTriangles(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, const std::string& what,
                                         size_t vertexCount) {
    // The result's length is a multiple of three in every mode, which the loops over whole
    // triangles in ReadPrimitive and MakeFlatNormals count on.
    std::vector<std::uint32_t> corners;
    if (primitive.indices >= 0) {
        const GltfAccessor indices(gltf, primitive.indices, what);
        if (indices.components() != 1 || !indices.IsUnsignedInteger()) GltfFail("{}: indices are not whole numbers", what);
        corners.resize(indices.size());
        for (size_t i = 0; i < indices.size(); ++i) {
            corners[i] = indices.GetIndex(i);
            // Checked here once, so later code can look up vertices by index without testing
            // again.
            if (corners[i] >= vertexCount) GltfFail("{}: index {} points past its {} vertices", what, corners[i], vertexCount);
        }
    } else {
        corners.resize(vertexCount);
        for (size_t i = 0; i < corners.size(); ++i) corners[i] = std::uint32_t(i);
    }
    // tinygltf leaves the mode at -1 when the file names none, and glTF's default is triangles.
    // Any mode other than a list or a strip is strung as a fan below, so the caller must have
    // asked IsTriangleMode first.
    const int mode = primitive.mode == -1 ? TINYGLTF_MODE_TRIANGLES : primitive.mode;
    if (mode == TINYGLTF_MODE_TRIANGLES) {
        // Drops an unfinished last triangle: 8 corners become 6.
        corners.resize(corners.size() / 3 * 3);
        return corners;
    }
    std::vector<std::uint32_t> triangles;
    // Each step adds one triangle. A strip of corners 0, 1, 2, 3 gives (0, 1, 2) and (1, 3, 2); a
    // fan gives (1, 2, 0) and (2, 3, 0). Fewer than three corners give none.
    for (size_t i = 0; i + 2 < corners.size(); ++i) {
        if (mode == TINYGLTF_MODE_TRIANGLE_STRIP)  // every other triangle turns back
            triangles.insert(triangles.end(), {corners[i], corners[i + 1 + i % 2], corners[i + 2 - i % 2]});
        else  // a fan round the first corner
            triangles.insert(triangles.end(), {corners[i + 1], corners[i + 2], corners[0]});
    }
    return triangles;
}

// Without normals in the file each triangle gets its own corners, facing the way it turns.
void MakeFlatNormals(ModelPrimitive& primitive) {
    // A vertex shared by two faces cannot hold both their normals, so each index gets a vertex of
    // its own: a quad with 4 vertices and 6 indices ends with 6 vertices. Vertices that no index
    // names are dropped.
    std::vector<ModelVertex> corners;
    corners.reserve(primitive.indices.size());
    for (std::uint32_t index : primitive.indices) corners.push_back(primitive.vertices[index]);
    for (size_t i = 0; i + 2 < corners.size(); i += 3) {
        // Our triangles turn clockwise seen from outside, in a left-handed space.
        const Vector3 normal = glm::cross(corners[i + 1].position - corners[i].position, corners[i + 2].position - corners[i].position);
        // A triangle without area has no direction; it gets straight up, which avoids a division
        // by zero.
        const float length = glm::length(normal);
        for (size_t c = i; c < i + 3; ++c) corners[c].normal = length > 0 ? normal / length : Vector3(0, 1, 0);
    }
    primitive.vertices = std::move(corners);
    // The new vertices already stand in drawing order, so the indices just count up. The old ones
    // would point at the wrong corners.
    for (size_t i = 0; i < primitive.indices.size(); ++i) primitive.indices[i] = std::uint32_t(i);
}

// Outline shells need one normal per corner position, whatever the faces meeting there say.
void SmoothNormals(std::vector<ModelVertex>& vertices) {
    // Orders positions by x, then y, then z, so they can be map keys. Positions share a sum only
    // when they are exactly equal; even a tiny gap keeps them apart.
    struct Less {
        bool operator()(const Vector3& a, const Vector3& b) const {
            return a.x != b.x ? a.x < b.x : a.y != b.y ? a.y < b.y : a.z < b.z;
        }
    };
    std::map<Vector3, Vector3, Less> sums;
    // Each vertex adds its normal once, however many triangles use it. At a cube's corner (1, 0,
    // 0), (0, 1, 0) and (0, 0, 1) sum to (1, 1, 1), and all three vertices get about 0.577 on each
    // axis.
    for (const ModelVertex& v : vertices) sums[v.position] += v.normal;
    for (ModelVertex& v : vertices) {
        const Vector3 sum = sums[v.position];
        const float length = glm::length(sum);
        // Opposite normals, as on the two sides of a thin sheet, cancel to almost nothing; such a
        // vertex keeps its own.
        v.smoothNormal = length > 1e-6f ? sum / length : v.normal;
    }
}

}  // namespace

bool IsTriangleMode(int mode) {
    return mode == -1 || mode == TINYGLTF_MODE_TRIANGLES || mode == TINYGLTF_MODE_TRIANGLE_STRIP || mode == TINYGLTF_MODE_TRIANGLE_FAN;
}

// `meshIndex` is used unchecked and must name a mesh of the model. The mesh is needed for its
// morph weights, its number for the error sentences.
ModelPrimitive ReadPrimitive(const tinygltf::Model& gltf, int meshIndex, const tinygltf::Primitive& primitive) {
    const std::string what = fmt::format("mesh {}", meshIndex);
    const tinygltf::Mesh& mesh = gltf.meshes[size_t(meshIndex)];
    const int positionIndex = AttributeOf(primitive.attributes, "POSITION");
    if (positionIndex < 0) GltfFail("{} has a primitive without positions", what);
    const GltfAccessor positions(gltf, positionIndex, what);
    positions.Require(3, fmt::format("{}: positions", what));

    ModelPrimitive out;
    out.material = primitive.material;
    // Only an index past the end is refused. A negative one means no material and is passed on as
    // it is.
    if (out.material >= int(gltf.materials.size())) GltfFail("{} names material {}, which does not exist", what, out.material);
    out.vertices.resize(positions.size());
    for (size_t i = 0; i < positions.size(); ++i) out.vertices[i].position = GltfMirror(Vector3(positions.Get4(i)));

    const int normalIndex = AttributeOf(primitive.attributes, "NORMAL");
    if (normalIndex >= 0) {
        const GltfAccessor normals(gltf, normalIndex, what);
        normals.Require(3, fmt::format("{}: normals", what));
        if (normals.size() != positions.size()) GltfFail("{}: normals and positions differ in count", what);
        for (size_t i = 0; i < normals.size(); ++i) out.vertices[i].normal = GltfMirror(Vector3(normals.Get4(i)));
    }
    // Runs before the normals are brought to length 1, because adding offsets changes their
    // length, and before the bounds, which must enclose the moved positions.
    ApplyMorphTargets(gltf, mesh, primitive, what, out.vertices);
    // A normal of almost no length is left alone, since dividing by it would give meaningless
    // numbers. Without normals in the file this is skipped: MakeFlatNormals replaces them later.
    if (normalIndex >= 0)
        for (ModelVertex& v : out.vertices)
            if (const float length = glm::length(v.normal); length > 1e-6f) v.normal /= length;

    const int uvSet = UvSetOf(gltf, primitive.material);
    int uvIndex = AttributeOf(primitive.attributes, fmt::format("TEXCOORD_{}", uvSet));
    // When the primitive lacks the set its material names, the first set is used instead. With
    // neither, the uv fields keep their initial values.
    if (uvIndex < 0) uvIndex = AttributeOf(primitive.attributes, "TEXCOORD_0");
    if (uvIndex >= 0) {
        const GltfAccessor uvs(gltf, uvIndex, what);
        uvs.Require(2, fmt::format("{}: texture coordinates", what));
        if (uvs.size() != positions.size()) GltfFail("{}: texture coordinates and positions differ in count", what);
        // glTF's v runs down from the image's top row; ours runs up from its bottom row.
        for (size_t i = 0; i < uvs.size(); ++i) out.vertices[i].uv = Vector2(uvs.Get(i, 0), 1 - uvs.Get(i, 1));
    }

    const int jointsIndex = AttributeOf(primitive.attributes, "JOINTS_0"), weightsIndex = AttributeOf(primitive.attributes, "WEIGHTS_0");
    if ((jointsIndex >= 0) != (weightsIndex >= 0)) GltfFail("{} has joints without weights or weights without joints", what);
    if (jointsIndex >= 0) {
        const GltfAccessor joints(gltf, jointsIndex, what), weights(gltf, weightsIndex, what);
        joints.Require(4, fmt::format("{}: joints", what));
        weights.Require(4, fmt::format("{}: weights", what));
        if (joints.size() != positions.size() || weights.size() != positions.size() || !joints.IsUnsignedInteger())
            GltfFail("{}: joints or weights do not match the positions", what);
        for (size_t i = 0; i < positions.size(); ++i) {
            ModelVertex& v = out.vertices[i];
            // Capped before the cast, because converting a float beyond the 16-bit range is
            // undefined. Joint numbers up to 65535 pass through a float exactly.
            for (int c = 0; c < 4; ++c) v.joints[c] = std::uint16_t(std::min(joints.Get(i, c), 65535.0f));
            v.weights = weights.Get4(i);
            const float sum = v.weights.x + v.weights.y + v.weights.z + v.weights.w;
            // Weights are made to sum to 1, so (2, 1, 1, 0) becomes (0.5, 0.25, 0.25, 0). When
            // they are all zero the vertex follows its first joint entirely; blending with no
            // weight would collapse it.
            v.weights = sum > 1e-6f ? v.weights / sum : Vector4(1, 0, 0, 0);
        }
    }

    out.indices = ReadTriangles(gltf, primitive, what, out.vertices.size());
    // Mirrored, a triangle still turns the same way on screen, counter-clockwise from outside;
    // ours turn clockwise.
    for (size_t i = 0; i < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
    // Must follow the swap above, or the computed normals would point inwards, and precede
    // SmoothNormals, which needs normals to add up.
    if (normalIndex < 0) MakeFlatNormals(out);

    SmoothNormals(out.vertices);
    // The bounds start from a real vertex rather than from zero, so a model far from the origin
    // does not get a box stretching back to it. Without vertices they keep their initial values.
    if (!out.vertices.empty()) {
        out.boundsMin = out.boundsMax = out.vertices[0].position;
        for (const ModelVertex& v : out.vertices) {
            out.boundsMin = glm::min(out.boundsMin, v.position);
            out.boundsMax = glm::max(out.boundsMax, v.position);
        }
    }
    return out;
}

}  // namespace engine
