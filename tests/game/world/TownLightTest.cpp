// The shipped town's light: every town model but the ground carries its light baked into its
// vertex colours, and on the street most take the sun's shadows at their corners, while the
// ground and the fronts facing the sun keep them per pixel.
#include "tests/game/StreetFixture.h"

#include "engine/core/EnabledComponents.h"
#include "engine/render/ModelLoader.h"
#include "engine/render/ModelRenderer.h"

#include <algorithm>
#include <set>
#include <string>

using namespace engine;

namespace game {
namespace {

class TownLightTest : public test::StreetFixture {};

// The ground the street's shadows fall on.
const std::set<std::string> kGround = {"Street.glb", "ParkGround.glb"};

// The darkest and lightest grey among the model's vertex colours; {2, -1} when it has none.
std::pair<float, float> GreyRange(const Model& model) {
    float darkest = 2, lightest = -1;
    for (const ModelMesh& mesh : model.meshes)
        for (const ModelPrimitive& primitive : mesh.primitives) {
            if (!primitive.vertexColors) return {2, -1};
            for (const ModelVertex& v : primitive.vertices) {
                darkest = std::min({darkest, v.color.r, v.color.g, v.color.b});
                lightest = std::max({lightest, v.color.r, v.color.g, v.color.b});
            }
        }
    return {darkest, lightest};
}

TEST_F(TownLightTest, StillModelsCarryBakedLightAndMostTakeShadowsAtTheirCorners) {
    std::set<std::string> town, baked;
    for (const auto& file : std::filesystem::directory_iterator(Assets() / "resources/Models/Town")) {
        std::string whyNot;
        const std::shared_ptr<Model> model = ModelLoader::Load(file.path(), whyNot);
        ASSERT_TRUE(model) << file.path() << ": " << whyNot;
        const std::string name = file.path().filename().string();
        town.insert(name);
        const auto [darkest, lightest] = GreyRange(*model);
        if (kGround.contains(name)) {
            EXPECT_EQ(lightest, -1) << name << " has baked light";
            continue;
        }
        baked.insert(name);
        // Open sky is white; even the deepest nook keeps some light (never black from a corner
        // buried in another part).
        EXPECT_LE(lightest, 1.0f) << name;
        EXPECT_GT(darkest, 0.5f) << name;
        // A building's nooks (under the awnings, in the window reveals) are darker than its open walls.
        if (name == "Shop.glb") {
            EXPECT_LT(darkest, 0.8f) << name;
        }
    }

    Play();
    int perVertex = 0, perPixel = 0;
    for (ModelRenderer* renderer : EnabledComponents<ModelRenderer>()) {
        if (!renderer->model || !town.contains(renderer->model->name)) continue;
        const std::string& name = renderer->model->name;
        SCOPED_TRACE(renderer->object().name + " (" + name + ")");
        // The ground, and the shop's front with the lamps' and trees' shadows on it, stay sharp.
        if (kGround.contains(name) || name == "Shop.glb") {
            EXPECT_FALSE(renderer->vertexShadows);
        }
        if (renderer->vertexShadows) {
            EXPECT_TRUE(baked.contains(name));
        }
        ++(renderer->vertexShadows ? perVertex : perPixel);
    }
    EXPECT_GT(perVertex, 50);
    EXPECT_GT(perPixel, 5);
}

}  // namespace
}  // namespace game
