/*
 * Picks the clip for the Animator's current state and poses the model only on demand: CurrentClip
 * and Pose both call FollowState first, so a changed state or model is noticed at the next read.
 */
#include "engine/render/ModelRenderer.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
constexpr std::string_view kIdleClip = "Idle";
}

void ModelRenderer::OnEnable() {
    driver = object().GetComponentInParent<Animator>();
}

void ModelRenderer::FollowState() {
    Model* current = model.get();
    const Animator* animator = driver.get();
    const std::string_view state = animator ? animator->currentState() : std::string_view();
    if (current == posed.get() && state.data() == stateName) return;
    posed = current;
    stateName = state.data();
    clip = !current || current->clips.empty() ? -1 : current->FindClip(animator ? state : kIdleClip);
    clipStart = Time::timeAsDouble();
    // Makes Pose evaluate again even if the old clip was already posed this frame. Without a clip
    // Pose evaluates nothing, so the rest pose is set here.
    posedFrame = -1;
    if (current && clip < 0) pose.Reset(*current);
}

int ModelRenderer::CurrentClip() {
    FollowState();
    return clip;
}

const ModelPose& ModelRenderer::Pose() {
    FollowState();
    if (posed && clip >= 0 && posedFrame != Time::frameCount()) {
        pose.Evaluate(*posed.get(), clip, float(Time::timeAsDouble() - clipStart));
        posedFrame = Time::frameCount();
    }
    return pose;
}

}  // namespace engine
