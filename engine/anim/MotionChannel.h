#pragma once
// Motion of one transform property, defined in data: keyframes, a sine wave, or both. Animator
// states and timeline tracks are lists of these. Values are local to the parent: position in
// metres, rotation in Euler degrees, scale as factors.
//
//     walk bob:     { "property": "Position", "amplitude": [0, 0.04, 0], "frequency": 2 }
//     idle sway:    { "property": "Rotation", "amplitude": [0, 0, 2], "frequency": 0.5 }
//     dialog in:    { "property": "Scale", "keys": [ {"time": 0, "value": [0, 0, 0]},
//                     {"time": 0.2, "value": [1.1, 1.1, 1.1]}, {"time": 0.3, "value": [1, 1, 1]} ] }
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/data/JsonRecord.h"

#include <string>
#include <vector>

namespace engine {

class Transform;

enum class MotionProperty { Position, Rotation, Scale };

struct Keyframe {
    float time = 0;  // seconds from the start of the state or timeline
    Vector3 value{0, 0, 0};
};
CURBSIDE_RECORD(Keyframe, time, value);

struct MotionChannel {
    std::string path;  // child moved, below the animated object ("Model/Head"); empty for the object itself
    MotionProperty property = MotionProperty::Position;
    // Absolute values in time order, linear in between and held before the first and after the
    // last. Without keys the channel moves around the pose the object had when it was bound.
    std::vector<Keyframe> keys;
    Vector3 amplitude{0, 0, 0};  // a sine wave added on top: a bob, a sway, a pulse
    float frequency = 0;         // Hz

    // Seconds until the last key; a channel of waves alone has no end.
    float duration() const { return keys.empty() ? 0.0f : keys.back().time; }
    Vector3 Evaluate(float time, const Vector3& rest) const;
};
CURBSIDE_RECORD(MotionChannel, path, property, keys, amplitude, frequency);

// A channel bound to an object: the transform it moves and that transform's pose at binding.
struct MotionTarget {
    Ref<Transform> transform;  // empty when the path named no child
    MotionProperty property = MotionProperty::Position;
    Vector3 rest{0, 0, 0};

    static MotionTarget Bind(Transform& root, const MotionChannel& channel);
    Vector3 Read() const;
    void Write(const Vector3& value) const;
    void Restore() const { Write(rest); }
};

}  // namespace engine
