/*
 * Creates one material per component, hands it to the image and writes the strength into it on
 * each update, so a changed blurStrength shows without further calls.
 */
#include "game/ui/effects/UIImageBlurController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/data/Reflection.h"

namespace game {

void UIImageBlurController::OnCreate() {
    image = GetComponent<engine::Image>();
    // Created even without an image, because Update writes to it regardless.
    material = engine::Material::Create(kShader);
    if (image) image->material = material;
    else engine::Log::Warning("UIImageBlurController on '{}' has no image to blur", name());
}

void UIImageBlurController::Update() { material->SetFloat(kBlurSize, blurStrength); }

void UIImageBlurController::Reflect() {
    engine::Reflect<UIImageBlurController>("UIImageBlurController")
        .Field("blurStrength", &UIImageBlurController::blurStrength);
}

}  // namespace game
