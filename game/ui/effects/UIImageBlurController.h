#pragma once
// Blurs the image on its object: gives it a material of the "UI/Blur" shader and keeps that
// material's "_BlurSize" at blurStrength.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

#include <memory>

namespace game {

class UIImageBlurController final : public engine::Component {
public:
    static constexpr std::string_view kShader = "UI/Blur";
    static constexpr std::string_view kBlurSize = "_BlurSize";

    // Set in the scene.
    float blurStrength = 0;

    void OnCreate() override;
    void Update() override;

    const std::shared_ptr<engine::Material>& blurMaterial() const { return material; }

    static void Reflect();

private:
    engine::Ref<engine::Image> image;
    std::shared_ptr<engine::Material> material;
};

}  // namespace game
