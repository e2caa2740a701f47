#pragma once
// Draws a model file ("@Models/Town/Lamp") under its object: every mesh of the file's default
// scene, placed by the file's node tree, with the object's transform on top. A model exported
// facing glTF's +Z (Blender's -Y, its front) faces the object's +Z forward, like a box's front;
// one glTF unit is one metre (ModelLoader.h has the exact rule).
//
// Skinned models play a clip: the one named like the current state of an Animator on this
// object or an ancestor ("Walk", "Idle"), else the first clip named "Idle", else none (the model
// at rest). Clips loop, and start over when the state changes.
//
// The pose is worked out when something reads it (the renderer, once a frame), so a headless run
// that draws nothing does not pay for animation. Without a model (unset, or the file was missing
// or broken, which the loader already reported) it draws a magenta box in its place.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Model.h"
#include "engine/render/ModelPose.h"

#include <string_view>

namespace engine {

class Animator;

class ModelRenderer final : public Component {
public:
    // Set in the scene.
    Ref<Model> model;
    // Multiplies every material's base colour: one model in several colours.
    Color color{1, 1, 1, 1};
    bool castShadows = true;
    // The shadows falling on it worked out at its corners instead of its pixels: far cheaper, and
    // enough for what has its light baked and stands in the open (buildings, street furniture);
    // the ground keeps them per pixel, sharp.
    bool vertexShadows = false;


    // The clip playing now, -1 for none.
    int CurrentClip();
    // The model's nodes at this moment (the rest pose without a clip); evaluated at most once a frame.
    const ModelPose& Pose();

    void OnEnable() override;

private:
    // Follows the Animator's state (or the model, when it changed) to the clip it names.
    void FollowState();

    Ref<Animator> driver;
    Ref<Model> posed;               // the model `pose` was made for (a Ref: another may take a dead one's place)
    const char* stateName = nullptr;  // the driver's state when the clip was chosen, compared by address
    int clip = -1;
    double clipStart = 0;  // scaled seconds
    int posedFrame = -1;
    ModelPose pose;
};

}  // namespace engine
