/*
 * Samples a motion channel at a given time and carries the result to a transform.
 * MotionTarget::Bind finds the transform and records its pose as rest; Evaluate mixes keys or rest
 * with the wave, and Write applies the sum.
 */
#include "engine/anim/MotionChannel.h"

#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Vector3 MotionChannel::Evaluate(float time, const Vector3& rest) const {
    Vector3 value = rest;
    if (!keys.empty()) {
        // A key exactly at this time counts as passed. The search relies on keys being in time
        // order.
        auto next = std::find_if(keys.begin(), keys.end(), [time](const Keyframe& key) { return key.time > time; });
        if (next == keys.begin()) {
            value = keys.front().value;
        } else if (next == keys.end()) {
            value = keys.back().value;
        } else {
            const Keyframe& before = *(next - 1);
            const float span = next->time - before.time;
            // Between 1.1 at 0.2 s and 1 at 0.3 s, a time of 0.25 s is halfway and gives 1.05.
            value = glm::mix(before.value, next->value, span > 0 ? (time - before.time) / span : 1.0f);
        }
    }
    // The sine is 0 at time 0, so a wave starts from the keyed or resting value without a jump.
    value += amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * time);
    return value;
}

MotionTarget MotionTarget::Bind(Transform& root, const MotionChannel& channel) {
    MotionTarget target;
    target.property = channel.property;
    target.transform = channel.path.empty() ? &root : root.Find(channel.path);
    // Must run before anything animates the transform, or a moved pose would become the resting
    // one.
    target.rest = target.Read();
    return target;
}

Vector3 MotionTarget::Read() const {
    const Transform* moved = transform.get();
    if (!moved) return rest;
    switch (property) {
        case MotionProperty::Position: return moved->localPosition();
        case MotionProperty::Rotation: return moved->localEulerAngles();
        case MotionProperty::Scale: return moved->localScale();
    }
    return rest;
}

void MotionTarget::Write(const Vector3& value) const {
    Transform* moved = transform.get();
    if (!moved) return;
    switch (property) {
        case MotionProperty::Position: moved->SetLocalPosition(value); break;
        case MotionProperty::Rotation: moved->SetLocalEulerAngles(value); break;
        case MotionProperty::Scale: moved->SetLocalScale(value); break;
    }
}

}  // namespace engine
