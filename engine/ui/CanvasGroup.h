#pragma once
// Fades and switches off touches for a whole UI subtree. Groups cascade: alpha multiplies down
// the tree, interactable and blocksRaycasts hold only where every enabled group above agrees.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class CanvasGroup final : public Component {
public:
    // Set in the scene.
    float alpha = 1;             // multiplies the alpha of everything drawn below
    bool interactable = true;    // false: buttons and sliders below ignore touches and look disabled
    bool blocksRaycasts = true;  // false: touches pass through everything below to what is under it

    // The cascade of every enabled group on the object and its ancestors.
    struct Cascade {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
        void Apply(const CanvasGroup& group);
    };
    static Cascade CascadeAt(const SceneObject& object);
};

}  // namespace engine
