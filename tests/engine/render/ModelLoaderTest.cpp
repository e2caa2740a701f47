// glTF files read into models: node trees, primitives and materials in the engine's space, skins
// and clips posed at a moment, and files that cannot be used refused with one reason.
#include "engine/render/Mesh.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelPose.h"
#include "tests/engine/render/ModelFixtures.h"
#include "tests/engine/render/PngBytes.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::test::GltfFixture;

namespace {

std::shared_ptr<Model> Read(const std::string& bytes, std::string& whyNot) { return ModelLoader::FromMemory(bytes, "Test.glb", {}, whyNot); }

std::shared_ptr<Model> Read(const std::string& bytes) {
    std::string whyNot;
    auto model = Read(bytes, whyNot);
    EXPECT_TRUE(model) << whyNot;
    return model;
}

void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

Vector3 Apply(const glm::mat4& m, const Vector3& v) { return Vector3(m * Vector4(v, 1)); }

// The sign of the first triangle's winding about +Z.
template <typename Vertex>
bool Turn(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    const Vector3 a = vertices[indices[0]].position, b = vertices[indices[1]].position, c = vertices[indices[2]].position;
    return glm::cross(b - a, c - a).z > 0;
}

bool FrontTurnOfABox() {
    const MeshData& box = BuiltinMesh(MeshKind::Box);
    for (size_t i = 0; i < box.indices.size(); i += 3)
        if (box.vertices[box.indices[i]].normal.z > 0.9f) {
            const std::vector<std::uint32_t> triangle(box.indices.begin() + long(i), box.indices.begin() + long(i) + 3);
            return Turn(box.vertices, triangle);
        }
    ADD_FAILURE() << "a box without a front face";
    return false;
}

}  // namespace

TEST(ModelLoader, ReadsANodeTreeWithTwoPrimitivesMirroredIntoOurSpace) {
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "glb" : "gltf");
        const GltfFixture gltf = test::TwoPartModel();
        auto model = Read(binary ? gltf.Glb() : gltf.Text());
        ASSERT_TRUE(model);

        ASSERT_EQ(model->nodes.size(), 2u);
        EXPECT_EQ(model->nodes[0].name, "Root");  // parents first, whatever the file's order
        EXPECT_EQ(model->nodes[1].name, "Part");
        EXPECT_EQ(model->nodes[1].parent, 0);
        EXPECT_EQ(model->PrimitiveCount(), 2);

        // glTF's (1, 0, 0) on the part turns to -Z, rises 2 and moves 1 along +X: (1, 2, -1)
        // there, which is (-1, 2, -1) here.
        const ModelPrimitive& first = model->meshes[0].primitives[0];
        ASSERT_EQ(first.indices.size(), 3u);
        ExpectNear(Apply(model->restNodeToModel[1], first.vertices[1].position), {-1, 2, -1});
        // The triangle faces +Z in both spaces, so it must turn the way a box's front face does.
        EXPECT_EQ(Turn(first.vertices, first.indices), FrontTurnOfABox());
        const ModelPrimitive& second = model->meshes[0].primitives[1];
        EXPECT_EQ(second.indices.size(), 3u);  // no index list: the vertices in order

        ASSERT_EQ(model->materials.size(), 2u);
        EXPECT_EQ(model->materials[first.material].baseColor, (Color{1, 0, 0, 1}));
        EXPECT_EQ(model->materials[first.material].emissive, Vector3(0, 0, 1));
        EXPECT_NEAR(model->materials[second.material].baseColor.g, 0.5f, 1e-3f);  // factors are linear
        EXPECT_GT(model->boundsRadius, 0.5f);
    }
}

TEST(ModelLoader, EmbeddedImagesAreSharedByModelsAndDecodeToTheirPixels) {
    const RgbaImage image{2, 1, {255, 0, 0, 255, 0, 255, 0, 128}};
    const std::string glb = test::BackTexturedBox(test::PngBytes(image)).Glb();
    auto model = Read(glb), twin = Read(glb);
    ASSERT_TRUE(model && twin);
    ASSERT_EQ(model->images.size(), 1u);
    EXPECT_EQ(model->images[0], twin->images[0]);
    EXPECT_EQ(model->images[0]->width, 2);
    EXPECT_EQ(model->images[0]->height, 1);
    std::optional<RgbaImage> pixels = DecodeImage(model->images[0]->encoded);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->rgba, image.rgba);
    const ModelPrimitive& back = model->meshes[0].primitives[0];
    EXPECT_EQ(model->materials[back.material].baseColorImage, 0);
    EXPECT_EQ(model->materials[model->meshes[0].primitives[1].material].baseColorImage, -1);
    // glTF's top-left texture corner is the image's first row, which our v counts from the bottom.
    for (const ModelVertex& v : back.vertices) EXPECT_EQ(v.uv.y, v.position.y > 0 ? 1 : 0);
}

TEST(ModelLoader, ReadsEachTexturesSamplerFilters) {
    struct Case { nlohmann::json sampler; ModelSampler want; const char* what; };
    const Case cases[] = {
        {nullptr, {false, false, true, true}, "no sampler: smooth and trilinear"},
        {{{"magFilter", 9728}, {"minFilter", 9728}}, {true, true, false, false}, "nearest, no mips (pixel art)"},
        {{{"magFilter", 9729}, {"minFilter", 9729}}, {false, false, false, false}, "linear, no mips"},
        {{{"minFilter", 9985}}, {false, false, true, false}, "one mip level at a time"},
        {{{"magFilter", 9729}, {"minFilter", 9987}}, {false, false, true, true}, "trilinear"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GltfFixture gltf = test::BackTexturedBox(test::PngBytes(RgbaImage{1, 1, {255, 255, 255, 255}}));
        if (!c.sampler.is_null()) {
            gltf.doc["samplers"] = {c.sampler};
            for (auto& texture : gltf.doc["textures"]) texture["sampler"] = 0;
        }
        auto model = Read(gltf.Glb());
        ASSERT_TRUE(model);
        const ModelSampler got = model->materials[model->meshes[0].primitives[0].material].baseColorSampler;
        EXPECT_EQ(got.nearestMagnified, c.want.nearestMagnified);
        EXPECT_EQ(got.nearestMinified, c.want.nearestMinified);
        EXPECT_EQ(got.mipmapped, c.want.mipmapped);
        EXPECT_EQ(got.blendMipLevels, c.want.blendMipLevels);
    }
}

TEST(ModelLoader, PosesASkinnedClipAtAMomentAndLoopsIt) {
    auto model = Read(test::SkinnedModel().Glb());
    ASSERT_TRUE(model);
    ASSERT_EQ(model->skins.size(), 1u);
    const int walk = model->FindClip("Walk"), idle = model->FindClip("Idle");
    ASSERT_GE(walk, 0);
    ASSERT_GE(idle, 0);
    EXPECT_FLOAT_EQ(model->clips[walk].duration, 1);

    // Halfway through "Walk" the knee is bent 45 degrees about glTF's +Z: the top vertex, 1 m
    // above the knee, swings to glTF's (-0.707, 1.707, 0), which is (0.707, 1.707, 0) here.
    const Vector3 top = model->meshes[0].primitives[0].vertices[2].position;
    ModelPose pose;
    for (float seconds : {0.5f, 1.5f}) {
        pose.Evaluate(*model, walk, seconds);
        ExpectNear(Apply(pose.SkinMatrices(0)[1], top), {std::sqrt(0.5f), 1 + std::sqrt(0.5f), 0});
    }
    pose.Evaluate(*model, walk, 0);
    ExpectNear(Apply(pose.SkinMatrices(0)[1], top), top);  // the bind pose

    // Step keys hold until the next key.
    const int hip = 1;
    pose.Evaluate(*model, idle, 0.25f);
    ExpectNear(Vector3(pose.nodeToModel()[hip][3]), {0, 0, 0});
    pose.Evaluate(*model, idle, 0.75f);
    ExpectNear(Vector3(pose.nodeToModel()[hip][3]), {0, 1, 0});
    pose.Reset(*model);
    ExpectNear(Apply(pose.SkinMatrices(0)[1], top), top);
}

TEST(ModelLoader, RefusesFilesItCannotUseWithOneReason) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;  // a fragment of whyNot
    };
    GltfFixture badIndex = test::TwoPartModel();
    badIndex.doc["meshes"][0]["primitives"][0]["indices"] = badIndex.UShorts({0, 1, 7}, "SCALAR");
    GltfFixture missingAccessor = test::TwoPartModel();
    missingAccessor.doc["meshes"][0]["primitives"][1]["attributes"]["POSITION"] = 42;
    GltfFixture shortBuffer = test::TwoPartModel();
    shortBuffer.doc["accessors"][0]["count"] = 300;
    GltfFixture badJoint = test::SkinnedModel();
    badJoint.doc["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"] =
        badJoint.UShorts({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}, "VEC4");
    GltfFixture loop = test::TwoPartModel();
    loop.doc["nodes"][0]["children"] = {1};
    const std::string glb = test::TwoPartModel().Glb();
    const std::string notAnImage = test::BackTexturedBox("not a picture").Glb();

    const Case cases[] = {
        {"empty", "", "not"},
        {"bad JSON", R"({"asset": {"version": "2.0"}, "nodes": [)", "not a usable glTF file"},
        {"truncated binary", glb.substr(0, glb.size() / 2), "not a usable glTF file"},
        {"index past the vertices", badIndex.Text(), "index 7 points past its 3 vertices"},
        {"accessor that does not exist", missingAccessor.Text(), "accessor 42"},
        {"accessor past its buffer", shortBuffer.Text(), "past the end of its buffer"},
        {"joint outside the skin", badJoint.Text(), "uses joint 5, but its skin has 2 joints"},
        {"node tree with a loop", loop.Text(), "appears twice"},
        {"image that is not one", notAnImage, "image 0 is not an image"},
    };
    for (const Case& c : cases) {
        std::string whyNot;
        EXPECT_FALSE(Read(c.bytes, whyNot)) << c.what;
        EXPECT_NE(whyNot.find(c.reason), std::string::npos) << c.what << ": " << whyNot;
    }
}
