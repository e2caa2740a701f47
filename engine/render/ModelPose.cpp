/*
 * Samples a clip into a position, rotation and scale per node, then multiplies them down the node
 * tree into model-space and skin matrices. Evaluate first copies the rest values, so whatever no
 * channel moves stays at rest and nothing lingers from the previous clip. It then overwrites the
 * animated parts and calls Compose.
 */
#include "engine/render/ModelPose.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The channel's value at `time` (inside the clip), as the last key before it and the blend
// towards the next.
Vector4 Sample(const AnimationChannel& channel, float time, bool rotation) {
    const auto& times = channel.times;
    if (time <= times.front() || times.size() == 1) return channel.values.front();
    if (time >= times.back()) return channel.values.back();
    // First key strictly later than `time`. The returns above keep it between 1 and the last
    // index, so `previous` is valid: with keys 0, 1, 2 and time 1, next is 2, previous is 1 and
    // the blend is 0.
    const size_t next = size_t(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const size_t previous = next - 1;
    const Vector4& a = channel.values[previous];
    if (channel.interpolation == ChannelInterpolation::Step) return a;
    const Vector4& b = channel.values[next];
    const float span = times[next] - times[previous];
    const float t = span > 0 ? (time - times[previous]) / span : 0;
    if (!rotation) return a + (b - a) * t;
    const Quaternion q = Slerp(MakeQuaternion(a.x, a.y, a.z, a.w), MakeQuaternion(b.x, b.y, b.z, b.w), t);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

void ModelPose::Reset(const Model& model) { Evaluate(model, -1, 0); }

void ModelPose::Evaluate(const Model& model, int clip, float seconds) {
    const size_t count = model.nodes.size();
    positions.resize(count);
    rotations.resize(count);
    scales.resize(count);
    for (size_t i = 0; i < count; ++i) {
        positions[i] = model.nodes[i].position;
        rotations[i] = model.nodes[i].rotation;
        scales[i] = model.nodes[i].scale;
    }
    if (clip >= 0 && clip < int(model.clips.size())) {
        const AnimationClip& playing = model.clips[size_t(clip)];
        // Loops: 5 seconds into a 2-second clip samples at 1, and exactly 2 samples at 0. Negative
        // time counts as 0, and a clip of zero length stays at its first keys.
        const float time = playing.duration > 0 ? std::fmod(std::max(seconds, 0.0f), playing.duration) : 0;
        for (const AnimationChannel& channel : playing.channels) {
            const size_t node = size_t(channel.node);
            switch (channel.path) {
                case ChannelPath::Position: positions[node] = Vector3(Sample(channel, time, false)); break;
                case ChannelPath::Scale: scales[node] = Vector3(Sample(channel, time, false)); break;
                case ChannelPath::Rotation: {
                    const Vector4 q = Sample(channel, time, true);
                    rotations[node] = MakeQuaternion(q.x, q.y, q.z, q.w);
                    break;
                }
            }
        }
    }
    Compose(model);
}

void ModelPose::Compose(const Model& model) {
    nodeMatrices.resize(model.nodes.size());
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const glm::mat4 local =
            glm::translate(glm::mat4(1), positions[i]) * glm::mat4_cast(rotations[i]) * glm::scale(glm::mat4(1), scales[i]);
        const int parent = model.nodes[i].parent;
        // Works in one pass because the loader stores parents before their children.
        nodeMatrices[i] = parent >= 0 ? nodeMatrices[size_t(parent)] * local : local;
    }
    skinOffsets.resize(model.skins.size());
    skinMatrices.clear();
    for (size_t s = 0; s < model.skins.size(); ++s) {
        const ModelSkin& skin = model.skins[s];
        // Skins lie back to back: with 3 and 5 joints, the offsets are 0 and 3.
        skinOffsets[s] = int(skinMatrices.size());
        for (size_t j = 0; j < skin.joints.size(); ++j)
            skinMatrices.push_back(nodeMatrices[size_t(skin.joints[j])] * skin.inverseBind[j]);
    }
}

}  // namespace engine
