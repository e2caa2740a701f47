/*
 * Runs the blur controller on a bare scene, one headless frame at a time. Beside an Image it must
 * supply a material with the blur shader and copy its strength into the shader's float on later
 * frames too; without an Image it must only log a warning.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/ui/effects/UIImageBlurController.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(UIImageBlurController, GivesItsImageABlurMaterialThatFollowsTheStrength) {
    engine::Engine engine;
    engine::SceneObject& backdrop = engine.scenes().CreateEmptyScene("Menu").CreateObject("Backdrop");
    engine::Image& image = backdrop.AddComponent<engine::Image>();
    auto& blur = backdrop.AddComponent<UIImageBlurController>();
    blur.blurStrength = 3;
    engine.Frame(engine::Engine::kHeadlessFrameTime);

    ASSERT_TRUE(image.material);
    EXPECT_EQ(image.material, blur.blurMaterial());
    EXPECT_EQ(image.material->shader, "UI/Blur");
    EXPECT_FLOAT_EQ(image.material->GetFloat("_BlurSize"), 3);
    // Changed after the material exists, so the next frame has to write the new strength into the
    // same image's material.
    blur.blurStrength = 0.5f;
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_FLOAT_EQ(image.material->GetFloat("_BlurSize"), 0.5f);
}

TEST(UIImageBlurController, WithoutAnImageItWarnsAndStillRuns) {
    engine::Engine engine;
    // Installed before the component is added, so a warning logged at any point of its start-up is
    // caught.
    engine::LogCapture capture;
    engine::SceneObject& empty = engine.scenes().CreateEmptyScene("Menu").CreateObject("Empty");
    empty.AddComponent<UIImageBlurController>();
    engine.Frame(engine::Engine::kHeadlessFrameTime);
    EXPECT_TRUE(capture.ContainsFragment(engine::LogLevel::Warning, "has no image to blur"));
}

}  // namespace
}  // namespace game
