#pragma once
// The small prompt panel of the interaction ray: pops up with a message and shrinks away.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/TextLabel.h"

#include <string>

namespace game {

class HoverPanel final : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::SceneObject> panel;  // scaled and shown
    engine::Ref<engine::TextLabel> text;     // receives the prompt
    float animationDuration = 0.3f;          // seconds
    engine::Ease animationEase = engine::Ease::OutBack;

    // Starts hidden: scale zero, inactive.
    void OnCreate() override;

    // A show cuts a running hide short, so its end cannot switch the panel off again.
    void ShowPanel(const std::string& msg);
    void HidePanel();

    static void Reflect();
};

}  // namespace game
