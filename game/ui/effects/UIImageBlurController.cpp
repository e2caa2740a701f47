#include "game/ui/effects/UIImageBlurController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

void UIImageBlurController::OnCreate() {
    image = GetComponent<engine::Image>();
    material = engine::Material::Create(kShader);
    if (image) image->material = material;
    else engine::Log::Warning("UIImageBlurController on '{}' has no image to blur", name());
}

void UIImageBlurController::Update() { material->SetFloat(kBlurSize, blurStrength); }

}  // namespace game
