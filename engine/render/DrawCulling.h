#pragma once
// Which parts of a frame are worth drawing from where the camera stands: none wholly past the
// fog's full depth (fog paints them out anyway), and none so small at their distance that they
// cover a few pixels at most. Size is the part's bounding radius over its distance, so the rule
// needs no per-prop setting; the quality level picks the threshold.
#include "engine/core/Math.h"

namespace engine {

class DrawCulling {
public:
    // `farDepth`: depth along the view past which nothing shows (no fog: unlimited). `minSize`:
    // the smallest radius / distance drawn (0 keeps every size).
    DrawCulling(Vector3 eye, Vector3 forward, float farDepth, float minSize);

    // Whether a part bounded by the sphere (`centre`, `radius`) is drawn.
    bool Keeps(Vector3 centre, float radius) const;

private:
    Vector3 eye;
    Vector3 forward;
    float farDepth;
    float minSize;
};

}  // namespace engine
