#pragma once
// The window's consent form: while the consent component shows a form, a card over everything
// asks "Consent" or "Do not consent"; its close button dismisses the form without an answer.
// While it exists the component waits for the player instead of answering from the settings.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace sdk {

class ConsentFormOverlay final : public engine::Component {
public:
    // Puts the form on its own persistent canvas, above everything else.
    static ConsentFormOverlay& Install();

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Ref<engine::SceneObject> form;
};

}  // namespace sdk
