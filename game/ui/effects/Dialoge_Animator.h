#pragma once
// Gives a dialog a randomly chosen entrance animation each time it is enabled: on its own object
// or on another dialog object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class AnimatorController;
class SceneObject;
}  // namespace engine

namespace game {

class Dialoge_Animator final : public engine::Component {
public:
    enum class Dialoge_Anim { none = 0, itself = 1, other = 2 };

    // Set in the scene.
    Dialoge_Anim dialoge_Anim = Dialoge_Anim::none;
    engine::Ref<engine::SceneObject> ref_Dialoge;  // for `other`
    // Each needs a state named "Forward".
    std::vector<engine::Ref<engine::AnimatorController>> ref_Animators;

    void OnEnable() override;

    static void Reflect();

private:
    // Runtime: the controller drawn last.
    int temp = 0;
};

}  // namespace game
