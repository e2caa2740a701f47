// glTF files read into models: node trees, primitives and materials in the engine's space, skins
// and clips posed at a moment, and files that cannot be used refused with one reason.
#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelPose.h"
#include "tests/engine/render/ModelFixtures.h"
#include "tests/engine/render/PngBytes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using engine::test::GltfFixture;

namespace {

// A refused file gives a null pointer, with the reason in whyNot. The fixed name "Test.glb" goes
// with glTF text as well as binary bytes, and the log line checked in the camera and light test
// repeats it, so a change here must be made there too.
std::shared_ptr<Model> Read(const std::string& bytes, std::string& whyNot) { return ModelLoader::FromMemory(bytes, "Test.glb", {}, whyNot); }

// For files that must load. A refusal is recorded here together with the loader's reason, but the
// null model is still returned, so callers assert on it before they dereference it.
std::shared_ptr<Model> Read(const std::string& bytes) {
    std::string whyNot;
    auto model = Read(bytes, whyNot);
    EXPECT_TRUE(model) << whyNot;
    return model;
}

// Each axis gets its own check, so a failure tells which one is off. The tolerance covers the
// rounding that rotation matrices leave behind, such as a cosine of 90 degrees that is not quite
// 0.
void ExpectNear(const Vector3& got, const Vector3& want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
    EXPECT_NEAR(got.z, want.z, 1e-4f);
}

// A w of 1 lets the matrix's translation act on the point. The result's w is dropped without a
// divide, which holds for affine matrices such as node and skin transforms.
Vector3 Apply(const glm::mat4& m, const Vector3& v) { return Vector3(m * Vector4(v, 1)); }

// The sign of the first triangle's winding about +Z.
template <typename Vertex>
bool Turn(const std::vector<Vertex>& vertices, const std::vector<std::uint32_t>& indices) {
    // Reads only the first three indices, so the list must hold at least three, and a caller that
    // wants a later triangle passes a list of just that one.
    const Vector3 a = vertices[indices[0]].position, b = vertices[indices[1]].position, c = vertices[indices[2]].position;
    // The corners (0, 0), (1, 0), (0, 1) give a z of 1 and so true; swapping the last two gives -1
    // and false. A triangle without area gives 0, which also reads as false.
    return glm::cross(b - a, c - a).z > 0;
}

// The expected winding is taken from the engine's own box instead of being written down as a
// constant, so the tests hold whichever way the engine turns its front faces.
bool FrontTurnOfABox() {
    const MeshData& box = BuiltinMesh(MeshKind::Box);
    // Three indices make a triangle. Testing its first corner's normal is enough, because all
    // corners of a flat box face point the same way.
    for (size_t i = 0; i < box.indices.size(); i += 3)
        if (box.vertices[box.indices[i]].normal.z > 0.9f) {
            // Turn looks at the start of the list it is given, so this triangle is copied into a
            // list of its own.
            const std::vector<std::uint32_t> triangle(box.indices.begin() + long(i), box.indices.begin() + long(i) + 3);
            return Turn(box.vertices, triangle);
        }
    // ADD_FAILURE does not leave the function, so a value still has to be returned; the test is
    // already marked as failed by then.
    ADD_FAILURE() << "a box without a front face";
    return false;
}

// Works on a copy and removes only the attribute's mention in the JSON. The accessor and its bytes
// stay in the fixture, so accessor and buffer view numbers keep their meaning.
GltfFixture WithoutNormals(GltfFixture gltf) {
    for (auto& mesh : gltf.doc["meshes"])
        for (auto& primitive : mesh["primitives"]) primitive["attributes"].erase("NORMAL");
    return gltf;
}

}  // namespace

TEST(ModelLoader, ReadsANodeTreeWithTwoPrimitivesMirroredIntoOurSpace) {
    // The same fixture goes through both containers and has to pass the same checks. A failed
    // ASSERT leaves the whole test, so trouble with the text form also skips the binary one.
    for (bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "glb" : "gltf");
        const GltfFixture gltf = test::TwoPartModel();
        auto model = Read(binary ? gltf.Glb() : gltf.Text());
        ASSERT_TRUE(model);

        ASSERT_EQ(model->nodes.size(), 2u);
        EXPECT_EQ(model->nodes[0].name, "Root");  // parents first, whatever the file's order
        EXPECT_EQ(model->nodes[1].name, "Part");
        // The parent is an index into the same list, so with parents first it is lower than the
        // child's own index.
        EXPECT_EQ(model->nodes[1].parent, 0);
        EXPECT_EQ(model->PrimitiveCount(), 2);

        // glTF's (1, 0, 0) on the part turns to -Z, rises 2 and moves 1 along +X: (1, 2, -1)
        // there, which is (-1, 2, -1) here.
        const ModelPrimitive& first = model->meshes[0].primitives[0];
        // Checked before Turn reads the first three indices.
        ASSERT_EQ(first.indices.size(), 3u);
        // The stored vertex is already mirrored, (1, 0, 0) having become (-1, 0, 0), and the node
        // matrix is expressed in the mirrored space too. Only when both agree does the corner land
        // on (-1, 2, -1).
        ExpectNear(Apply(model->restNodeToModel[1], first.vertices[1].position), {-1, 2, -1});
        // The triangle faces +Z in both spaces, so it must turn the way a box's front face does.
        EXPECT_EQ(Turn(first.vertices, first.indices), FrontTurnOfABox());
        const ModelPrimitive& second = model->meshes[0].primitives[1];
        EXPECT_EQ(second.indices.size(), 3u);  // no index list: the vertices in order

        // Materials are reached through each primitive's own index below, so the checks do not
        // depend on the order in which the loader lists them.
        ASSERT_EQ(model->materials.size(), 2u);
        EXPECT_EQ(model->materials[first.material].baseColor, (Color{1, 0, 0, 1}));
        EXPECT_EQ(model->materials[first.material].emissive, Vector3(0, 0, 1));
        EXPECT_NEAR(model->materials[second.material].baseColor.g, 0.5f, 1e-3f);  // factors are linear
        // Two corners of the triangle, (1, 0, 0) and (0, 1, 0), lie 1.41 apart, so a sphere that
        // holds both has a radius of at least 0.7.
        EXPECT_GT(model->boundsRadius, 0.5f);
    }
}

TEST(ModelLoader, EmbeddedImagesAreSharedByModelsAndDecodeToTheirPixels) {
    // One opaque red pixel and one green pixel with alpha 128. Multiplying colour by alpha on the
    // way would turn that green from 255 to about 128, and the comparison below would catch it.
    const RgbaImage image{2, 1, {255, 0, 0, 255, 0, 255, 0, 128}};
    const std::string glb = test::BackTexturedBox(test::PngBytes(image)).Glb();
    // Both models stay alive to the end of the test, so the pointers compared below belong to two
    // living models.
    auto model = Read(glb), twin = Read(glb);
    ASSERT_TRUE(model && twin);
    ASSERT_EQ(model->images.size(), 1u);
    // Compares the pointers and not the contents: equal bytes must lead to one image object.
    EXPECT_EQ(model->images[0], twin->images[0]);
    EXPECT_EQ(model->images[0]->width, 2);
    EXPECT_EQ(model->images[0]->height, 1);
    // The model keeps the image in its encoded form, so the test decodes it itself. The optional
    // is empty when decoding fails, hence the assert before it is read.
    std::optional<RgbaImage> pixels = DecodeImage(model->images[0]->encoded);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->rgba, image.rgba);
    const ModelPrimitive& back = model->meshes[0].primitives[0];
    // The value is an index into the model's images, and -1 stands for no image, as on the box's
    // other primitive.
    EXPECT_EQ(model->materials[back.material].baseColorImage, 0);
    EXPECT_EQ(model->materials[model->meshes[0].primitives[1].material].baseColorImage, -1);
    // glTF's top-left texture corner is the image's first row, which our v counts from the bottom.
    for (const ModelVertex& v : back.vertices) EXPECT_EQ(v.uv.y, v.position.y > 0 ? 1 : 0);
}

TEST(ModelLoader, ReadsEachTexturesSamplerFilters) {
    // A null sampler means the file names none. The four flags in want are in the order of the
    // four comparisons at the end of the loop.
    struct Case { nlohmann::json sampler; ModelSampler want; const char* what; };
    // The 9985 case leaves magFilter out and still expects smooth magnification, so each filter
    // has to fall back on its own.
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
            // A texture names its sampler by its index in this list, so the list and the
            // references are written together.
            gltf.doc["samplers"] = {c.sampler};
            for (auto& texture : gltf.doc["textures"]) texture["sampler"] = 0;
        }
        auto model = Read(gltf.Glb());
        ASSERT_TRUE(model);
        // The filters are kept with the material and not with the image, which several models may
        // share.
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
    // Clips are looked up by name. A negative result means there is no such clip, so both are
    // asserted before they are used as indices.
    const int walk = model->FindClip("Walk"), idle = model->FindClip("Idle");
    ASSERT_GE(walk, 0);
    ASSERT_GE(idle, 0);
    // The looping check below rests on this length: with a clip of one second, 1.5 s wraps to 0.5
    // s.
    EXPECT_FLOAT_EQ(model->clips[walk].duration, 1);

    // Halfway through "Walk" the knee is bent 45 degrees about glTF's +Z: the top vertex, 1 m
    // above the knee, swings to glTF's (-0.707, 1.707, 0), which is (0.707, 1.707, 0) here.
    const Vector3 top = model->meshes[0].primitives[0].vertices[2].position;
    // One pose object serves all the evaluations, so each of them must fully replace what the one
    // before left behind.
    ModelPose pose;
    for (float seconds : {0.5f, 1.5f}) {
        pose.Evaluate(*model, walk, seconds);
        // The matrix is picked by skin 0 and joint 1, the knee, and takes a vertex from its bind
        // position to its posed one. The knee is 1 m up and the vertex 1 m above it, so 45 degrees
        // gives sin 45 = 0.707 sideways and 1 + cos 45 = 1.707 in height.
        ExpectNear(Apply(pose.SkinMatrices(0)[1], top), {std::sqrt(0.5f), 1 + std::sqrt(0.5f), 0});
    }
    pose.Evaluate(*model, walk, 0);
    ExpectNear(Apply(pose.SkinMatrices(0)[1], top), top);  // the bind pose

    // Step keys hold until the next key.
    const int hip = 1;
    // The hip's next key falls between the two moments tested. Blending toward it would already
    // have lifted the hip above 0 at 0.25 s.
    pose.Evaluate(*model, idle, 0.25f);
    // nodeToModel is indexed by node, unlike SkinMatrices, which goes by joint. Column 3 of a glm
    // matrix is its translation.
    ExpectNear(Vector3(pose.nodeToModel()[hip][3]), {0, 0, 0});
    pose.Evaluate(*model, idle, 0.75f);
    ExpectNear(Vector3(pose.nodeToModel()[hip][3]), {0, 1, 0});
    // The idle clip has just left the hip at height 1, so this shows that Reset brings back the
    // bind pose and does not merely keep the last one.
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
    // UShorts adds the numbers to the fixture as a new accessor and returns its index, which is
    // what the primitive refers to. With three vertices the valid indices are 0 to 2.
    badIndex.doc["meshes"][0]["primitives"][0]["indices"] = badIndex.UShorts({0, 1, 7}, "SCALAR");
    GltfFixture missingAccessor = test::TwoPartModel();
    missingAccessor.doc["meshes"][0]["primitives"][1]["attributes"]["POSITION"] = 42;
    GltfFixture shortBuffer = test::TwoPartModel();
    // Accessor 0 holds the first primitive's positions. At 12 bytes each, 300 of them claim 3600
    // bytes, while the buffer keeps its few.
    shortBuffer.doc["accessors"][0]["count"] = 300;
    GltfFixture badJoint = test::SkinnedModel();
    // Each vertex names four joints. The fourth vertex asks for joint 5 in a skin whose joints are
    // 0 and 1.
    badJoint.doc["meshes"][0]["primitives"][0]["attributes"]["JOINTS_0"] =
        badJoint.UShorts({0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 5, 0, 0, 0}, "VEC4");
    GltfFixture loop = test::TwoPartModel();
    // Node 1 is the root and node 0 its child, so naming the root as the child's child closes a
    // circle that a plain walk down the tree would never leave.
    loop.doc["nodes"][0]["children"] = {1};
    GltfFixture compressed = test::TwoPartModel();
    // Being listed as required is what forces the refusal. The camera and light test lists an
    // extension only as used, and that file loads.
    compressed.doc["extensionsUsed"] = compressed.doc["extensionsRequired"] = {"KHR_draco_mesh_compression"};
    GltfFixture shortUvs = test::TwoPartModel();
    // One number for each of the three vertices: the count fits, and only the width of the element
    // is wrong.
    shortUvs.doc["meshes"][0]["primitives"][0]["attributes"]["TEXCOORD_0"] = shortUvs.Floats({0, 0, 0}, "SCALAR");
    GltfFixture emptyBuffer = test::TwoPartModel();
    emptyBuffer.doc["buffers"] = {{{"byteLength", 0}}};
    // A whole, valid file that the truncated case cuts in half. A binary glTF states its total
    // length in its header, so the half contradicts its own header.
    const std::string glb = test::TwoPartModel().Glb();
    // The JSON and buffer views are sound here, so the refusal has to come from looking at the
    // image's bytes.
    const std::string notAnImage = test::BackTexturedBox("not a picture").Glb();

    const Case cases[] = {
        {"empty", "", "not"},
        {"bad JSON", R"({"asset": {"version": "2.0"}, "nodes": [)", "not a usable glTF file"},
        {"truncated binary", glb.substr(0, glb.size() / 2), "not a usable glTF file"},
        {"binary buffer of no bytes", emptyBuffer.Glb(), "not a usable glTF file"},
        {"index past the vertices", badIndex.Text(), "index 7 points past its 3 vertices"},
        {"accessor that does not exist", missingAccessor.Text(), "accessor 42"},
        {"accessor past its buffer", shortBuffer.Text(), "past the end of its buffer"},
        {"joint outside the skin", badJoint.Text(), "uses joint 5, but its skin has 2 joints"},
        {"node tree with a loop", loop.Text(), "appears twice"},
        {"image that is not one", notAnImage, "image 0 is not an image"},
        {"compressed meshes", compressed.Text(), "requires the extension KHR_draco_mesh_compression, which is not supported"},
        {"texture coordinates of one number", shortUvs.Text(), "mesh 0: texture coordinates have 1 numbers each, not 2"},
    };
    for (const Case& c : cases) {
        // Declared inside the loop, so a reason left over from the case before cannot satisfy the
        // search below.
        std::string whyNot;
        EXPECT_FALSE(Read(c.bytes, whyNot)) << c.what;
        EXPECT_NE(whyNot.find(c.reason), std::string::npos) << c.what << ": " << whyNot;
    }
}

// Files from other exporters: the format lets them leave out normals (then every triangle is flat
// and faces the way it turns), string triangles as strips and fans, substitute a few elements of
// an accessor, keep several texture coordinate sets and morph targets.
TEST(ModelLoader, GivesAModelWithoutNormalsFlatNormalsFacingOut) {
    // The white pixel only completes the fixture; this test looks at the geometry alone.
    auto model = Read(WithoutNormals(test::BackTexturedBox(test::PngBytes(RgbaImage{1, 1, {255, 255, 255, 255}}))).Glb());
    ASSERT_TRUE(model);
    // Counted over both primitives, because the box's faces are split between them.
    int triangles = 0;
    for (const ModelPrimitive& primitive : model->meshes[0].primitives)
        for (size_t i = 0; i < primitive.indices.size(); i += 3, ++triangles) {
            const ModelVertex& a = primitive.vertices[primitive.indices[i]];
            // The mean of the corners. On the face at z = 0.5 it is about (0.17, -0.17, 0.5);
            // doubled and rounded, that becomes (0, 0, 1), the face's outward axis.
            const Vector3 centre = (a.position + primitive.vertices[primitive.indices[i + 1]].position +
                                    primitive.vertices[primitive.indices[i + 2]].position) / 3.0f;
            // The box is centred on the origin: out is along the axis the face's centre lies on.
            const Vector3 out = glm::round(centre * 2.0f);
            ExpectNear(a.normal, out);
            // Flat shading needs the same normal at all three corners, so faces that point
            // different ways cannot share vertices.
            for (size_t c = i + 1; c < i + 3; ++c) ExpectNear(primitive.vertices[primitive.indices[c]].normal, out);
        }
    // Six faces of two triangles each. The count also keeps the test from passing when the loops
    // above find nothing.
    EXPECT_EQ(triangles, 12);
}

TEST(ModelLoader, ReadsStripsFansSubstitutesUvSetsAndMorphTargets) {
    const bool front = FrontTurnOfABox();
    // change edits a fresh TwoPartModel before it is read, and check then looks at the result.
    struct Case {
        const char* what;
        std::function<void(GltfFixture&)> change;
        std::function<void(const ModelPrimitive&)> check;  // the first primitive
    };
    // Replaces the whole primitive, so its normals, indices and material go too, and the four
    // corners are taken in order under the given mode.
    auto quad = [](GltfFixture& gltf, int mode, std::vector<float> corners) {
        gltf.doc["meshes"][0]["primitives"][0] = {{"attributes", {{"POSITION", gltf.Floats(corners, "VEC3")}}}, {"mode", mode}};
    };
    auto twoTrianglesFacingFront = [front](const ModelPrimitive& primitive) {
        // Inside a lambda a failed ASSERT ends only this check, and the loop goes on to the next
        // case. Four corners make two triangles, as a strip and as a fan.
        ASSERT_EQ(primitive.indices.size(), 6u);
        // Every second triangle of a strip runs the other way. Corners 1, 2, 3 of the strip below
        // turn opposite to 0, 1, 2, so the loader must emit 1, 3, 2 for both to face front.
        for (size_t i = 0; i < 6; i += 3) {
            const std::vector<std::uint32_t> triangle(primitive.indices.begin() + long(i), primitive.indices.begin() + long(i) + 3);
            EXPECT_EQ(Turn(primitive.vertices, triangle), front) << "triangle " << i / 3;
        }
    };
    // A sparse accessor names buffer views and not accessors, so two accessors are added only to
    // borrow their views.
    auto substitute = [](GltfFixture& gltf, bool zeros) {
        const int indices = gltf.doc["accessors"][gltf.UShorts({1, 0}, "SCALAR")]["bufferView"];
        const int values = gltf.doc["accessors"][gltf.Floats({5, 0, 0, 0, 0, 0}, "VEC3")]["bufferView"];
        // Taken after both accessors were added, since growing the list may move its elements and
        // leave an earlier reference dangling.
        nlohmann::json& positions = gltf.doc["accessors"][0];
        // An accessor without a buffer view starts out as zeros, so vertex 2 then reads (0, 0, 0)
        // where it had (0, 1, 0).
        if (zeros) positions.erase("bufferView");
        // Element 1 becomes (5, 0, 0); the indices run up, so this one names only element 1.
        positions["sparse"] = {{"count", 1}, {"indices", {{"bufferView", indices}, {"componentType", 5123}}},
                               {"values", {{"bufferView", values}}}};
    };
    const Case cases[] = {
        {"triangle strip", [&](GltfFixture& gltf) { quad(gltf, 5, {0, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1, 1}); }, twoTrianglesFacingFront},
        {"triangle fan", [&](GltfFixture& gltf) { quad(gltf, 6, {0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1}); }, twoTrianglesFacingFront},
        {"sparse substitute", [&](GltfFixture& gltf) { substitute(gltf, false); },
         [](const ModelPrimitive& primitive) {
             // The substituted 5 is mirrored like any other x, so the substitution must happen
             // before or together with the change of space.
             ExpectNear(primitive.vertices[1].position, {-5, 0, 0});
             ExpectNear(primitive.vertices[2].position, {0, 1, 0});
         }},
        {"sparse substitute over zeros", [&](GltfFixture& gltf) { substitute(gltf, true); },
         [](const ModelPrimitive& primitive) {
             ExpectNear(primitive.vertices[1].position, {-5, 0, 0});
             ExpectNear(primitive.vertices[2].position, {0, 0, 0});
         }},
        {"second texture coordinate set",
         [](GltfFixture& gltf) {
             nlohmann::json& attributes = gltf.doc["meshes"][0]["primitives"][0]["attributes"];
             attributes["TEXCOORD_0"] = gltf.Floats({0, 0, 0, 0, 0, 0}, "VEC2");
             // Set 0 is all zeros, so reading the wrong set shows at once. A v of 0.5 stays 0.5
             // when v is flipped, so the check is about the choice of set alone.
             attributes["TEXCOORD_1"] = gltf.Floats({0.25f, 0.5f, 0.25f, 0.5f, 0.25f, 0.5f}, "VEC2");
             gltf.doc["images"] = {{{"bufferView", gltf.Bytes(test::PngBytes(RgbaImage{1, 1, {255, 255, 255, 255}}))}}};
             gltf.doc["textures"] = {{{"source", 0}}};
             gltf.doc["materials"][0]["pbrMetallicRoughness"]["baseColorTexture"] = {{"index", 0}, {"texCoord", 1}};
         },
         [](const ModelPrimitive& primitive) {
             for (const ModelVertex& v : primitive.vertices) EXPECT_EQ(v.uv, Vector2(0.25f, 0.5f));
         }},
        {"morph target at its default weight",
         [](GltfFixture& gltf) {
             // The target lifts every vertex by 2. At the mesh's weight of 0.25 that adds 0.5, and
             // vertex 2 goes from a height of 1 to 1.5.
             gltf.doc["meshes"][0]["primitives"][0]["targets"] = {{{"POSITION", gltf.Floats({0, 2, 0, 0, 2, 0, 0, 2, 0}, "VEC3")}}};
             gltf.doc["meshes"][0]["weights"] = {0.25};
         },
         [](const ModelPrimitive& primitive) { ExpectNear(primitive.vertices[2].position, {0, 1.5f, 0}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GltfFixture gltf = test::TwoPartModel();
        c.change(gltf);
        auto model = Read(gltf.Glb());
        ASSERT_TRUE(model);
        c.check(model->meshes[0].primitives[0]);
    }
}

TEST(ModelLoader, IgnoresCamerasAndLightsWithOneLine) {
    GltfFixture gltf = test::TwoPartModel();
    gltf.doc["cameras"] = {{{"type", "perspective"}, {"perspective", {{"yfov", 1.0}, {"znear", 0.1}}}}};
    // Named as used but not as required, so a loader that does not know lights may still read the
    // file.
    gltf.doc["extensionsUsed"] = {"KHR_lights_punctual"};
    gltf.doc["extensions"] = {{"KHR_lights_punctual", {{"lights", {{{"type", "point"}}}}}}};
    // The fixture has two nodes, so the two added here become nodes 2 and 3.
    gltf.doc["nodes"].push_back({{"name", "Eye"}, {"camera", 0}});
    gltf.doc["nodes"].push_back({{"name", "Bulb"}, {"extensions", {{"KHR_lights_punctual", {{"light", 0}}}}}});
    // Makes the camera and light nodes roots of the scene beside the model's own root, node 1, so
    // they belong to the tree that is read.
    gltf.doc["scenes"][0]["nodes"] = {1, 2, 3};
    // Set up before the read, so that it catches what the loader logs.
    LogCapture capture;
    auto model = Read(gltf.Glb());
    ASSERT_TRUE(model);
    EXPECT_EQ(model->PrimitiveCount(), 2);
    // A single line has to cover both kinds, not one for the camera and another for the light.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].text, "Model Test.glb: its cameras and lights are ignored");
}
