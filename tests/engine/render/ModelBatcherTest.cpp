#include "engine/render/ModelBatcher.h"

#include "engine/render/Model.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

// Two one-triangle models painted from one shared image, as a kit of street props is.
class ModelBatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto atlas = std::make_shared<const ModelImage>();
        for (Model* model : {&lamp, &bin}) {
            ModelPrimitive& primitive = model->meshes.emplace_back().primitives.emplace_back();
            primitive.vertices.resize(3);
            primitive.indices = {0, 1, 2};
            primitive.material = 0;
            model->materials.push_back({.baseColorImage = 0});
            model->images.push_back(atlas);
        }
    }

    // A still part of `model` at `x` along the street; `owner` tells the parts apart.
    ModelDraw Part(const Model& model, int owner, float x) {
        ModelDraw draw;
        draw.model = &model;
        draw.owner = &owners[owner];
        draw.meshToWorld = glm::translate(glm::mat4(1), Vector3(x, 0, 0));
        draw.boundsCentre = Vector3(x, 0, 0);
        draw.boundsRadius = 1;
        return draw;
    }

    void Group(std::vector<ModelDraw> draws, int opaque = -1, BatchShading shading = {}) {
        frame.models = std::move(draws);
        frame.opaqueModelCount = opaque < 0 ? int(frame.models.size()) : opaque;
        batcher.Group(frame, shading);
    }

    Model lamp, bin;
    char owners[8] = {};
    RenderFrame frame;
    ModelBatcher batcher;
};

TEST_F(ModelBatcherTest, StillPartsDrawnAlikeInOneCellShareABatch) {
    ModelDraw tinted = Part(lamp, 3, 4);
    tinted.color = {1, 0, 0, 1};
    ModelDraw skinned = Part(lamp, 4, 5);
    const glm::mat4 joint(1);
    skinned.joints = &joint;
    skinned.jointCount = 1;
    ModelDraw mirrored = Part(lamp, 5, 6);
    mirrored.meshToWorld = glm::scale(mirrored.meshToWorld, Vector3(-1, 1, 1));
    ModelDraw noShadow = Part(bin, 6, 7);
    noShadow.castShadows = false;
    // 0, 1 (two models, one image) and 3 (its colour goes into the vertices) batch; 2 is the only
    // one in the next cell; the rest differ from them in skinning, facing or shadow, and 7 is
    // see-through.
    Group({Part(lamp, 0, 1), Part(bin, 1, 2), Part(lamp, 2, kBatchCellSize + 1), tinted, skinned, mirrored, noShadow, Part(bin, 7, 3)},
          7);

    ASSERT_EQ(batcher.batches().size(), 1u);
    const ModelBatch& batch = batcher.batches()[0];
    EXPECT_EQ(batch.members, (std::vector<int>{0, 1, 3}));
    for (int member : batch.members) EXPECT_EQ(batcher.BatchOf(member), 0) << member;
    for (int alone : {2, 4, 5, 6, 7}) EXPECT_EQ(batcher.BatchOf(alone), -1) << alone;
    // Its sphere holds the parts' spheres, for culling the batch as one.
    EXPECT_NEAR(batch.boundsCentre.x, 2.5f, 1e-5f);
    EXPECT_NEAR(batch.boundsRadius, 2.5f, 1e-5f);
}

// Each batch draws with one program: while they are drawn, parts with vertex colours apart from
// those without, and parts taking the sun's shadows at their corners apart from those taking
// them per pixel.
TEST_F(ModelBatcherTest, PartsThatShadeDifferentlyDrawApart) {
    Model coloured;  // the lamp, with vertex colours
    ModelPrimitive& primitive = coloured.meshes.emplace_back().primitives.emplace_back(lamp.meshes[0].primitives[0]);
    primitive.vertexColors = true;
    coloured.materials = lamp.materials;
    coloured.images = lamp.images;
    ModelDraw cornerLamp = Part(lamp, 2, 3), cornerBin = Part(bin, 3, 4);
    cornerLamp.vertexShadows = cornerBin.vertexShadows = true;
    const std::vector<ModelDraw> street{Part(lamp, 0, 1), Part(bin, 1, 2), cornerLamp, cornerBin, Part(coloured, 4, 5),
                                        Part(coloured, 5, 6)};
    Group(street);
    ASSERT_EQ(batcher.batches().size(), 3u);
    EXPECT_EQ(batcher.BatchOf(0), batcher.BatchOf(1));
    EXPECT_EQ(batcher.BatchOf(2), batcher.BatchOf(3));
    EXPECT_EQ(batcher.BatchOf(4), batcher.BatchOf(5));
    EXPECT_NE(batcher.BatchOf(0), batcher.BatchOf(2));

    Group(street, -1, {.shadows = false});
    ASSERT_EQ(batcher.batches().size(), 2u);
    EXPECT_EQ(batcher.BatchOf(0), batcher.BatchOf(2));
    EXPECT_NE(batcher.BatchOf(0), batcher.BatchOf(4));

    Group(street, -1, {.shadows = false, .vertexColors = false});
    ASSERT_EQ(batcher.batches().size(), 1u);
}

TEST_F(ModelBatcherTest, AMovedPartLeavesItsBatchAndRejoinsOnceStill) {
    std::vector<ModelDraw> street{Part(lamp, 0, 1), Part(lamp, 1, 2), Part(bin, 2, 3)};
    Group(street);
    const std::uint64_t built = batcher.batches().at(0).serial;
    // The camera's order changes nothing.
    Group({street[2], street[0], street[1]});
    EXPECT_EQ(batcher.batches().at(0).serial, built);

    street[2].meshToWorld = glm::translate(street[2].meshToWorld, Vector3(0.5f, 0, 0));
    Group(street);
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_EQ(batcher.batches()[0].members, (std::vector<int>{0, 1}));
    EXPECT_NE(batcher.batches()[0].serial, built);
    EXPECT_EQ(batcher.BatchOf(2), -1);

    for (int frames = 1; frames < kBatchStillFrames; ++frames) Group(street);
    EXPECT_EQ(batcher.BatchOf(2), -1);
    Group(street);
    EXPECT_EQ(batcher.BatchOf(2), 0);
    EXPECT_EQ(batcher.batches()[0].members.size(), 3u);
}

TEST_F(ModelBatcherTest, APartGoneOrRecolouredRebuildsItsCell) {
    std::vector<ModelDraw> street{Part(lamp, 0, 1), Part(lamp, 1, 2), Part(bin, 2, 3)};
    Group(street);
    const std::uint64_t built = batcher.batches().at(0).serial;

    Group({street[0], street[1]});  // the bin disabled or destroyed
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_NE(batcher.batches()[0].serial, built);

    const std::uint64_t shrunk = batcher.batches()[0].serial;
    street[1].color = {0, 1, 0, 1};
    Group({street[0], street[1]});
    ASSERT_EQ(batcher.batches().size(), 1u);
    EXPECT_NE(batcher.batches()[0].serial, shrunk) << "its vertices carry the old colour";
    street[1].emissive = {1, 1, 1};
    const std::uint64_t recoloured = batcher.batches()[0].serial;
    Group({street[0], street[1]});
    EXPECT_NE(batcher.batches()[0].serial, recoloured) << "and the old glow";
}

// A kept shadow map of the still casters is redrawn when this print changes: it must change
// with what the map shows, and with nothing else.
TEST_F(ModelBatcherTest, TheStillCastersPrintFollowsWhatAStillShadowShows) {
    ModelDraw noShadow = Part(bin, 3, 9);
    noShadow.castShadows = false;
    std::vector<ModelDraw> street{Part(lamp, 0, 1), Part(lamp, 1, 2), Part(bin, 2, kBatchCellSize + 3), noShadow};
    Group(street);
    const std::uint64_t print = batcher.stillCasters();
    for (int draw = 0; draw < 4; ++draw) EXPECT_TRUE(batcher.IsStill(draw)) << draw;

    Group({street[3], street[2], street[1], street[0]});
    EXPECT_EQ(batcher.stillCasters(), print) << "the camera's order";
    street[3].meshToWorld = glm::translate(street[3].meshToWorld, Vector3(0, 1, 0));
    Group(street);
    EXPECT_EQ(batcher.stillCasters(), print) << "a part casting no shadow moved";

    street[2].meshToWorld = glm::translate(street[2].meshToWorld, Vector3(0, 1, 0));
    Group(street);
    EXPECT_FALSE(batcher.IsStill(2));
    const std::uint64_t moving = batcher.stillCasters();
    EXPECT_NE(moving, print) << "a caster started moving";
    for (int frames = 0; frames < kBatchStillFrames; ++frames) Group(street);
    EXPECT_TRUE(batcher.IsStill(2));
    EXPECT_NE(batcher.stillCasters(), moving) << "it stands still again";
    EXPECT_NE(batcher.stillCasters(), print) << "somewhere else";

    // A pooled part back in its old place after a frame away is the old picture again.
    street[2].meshToWorld = glm::translate(street[2].meshToWorld, Vector3(0, -1, 0));
    Group({street[0], street[1], street[3]});
    EXPECT_NE(batcher.stillCasters(), print) << "a caster went";
    Group(street);
    EXPECT_EQ(batcher.stillCasters(), print);
}

}  // namespace
}  // namespace engine
