#pragma once
// A view into the scene. The frame is drawn from the main camera.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"
#include "engine/render/CameraMath.h"

namespace engine {

class Camera final : public Component {
public:
    // Set in the scene.
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color clearColor{0.53f, 0.66f, 0.80f, 1};


    // The first enabled camera on an object tagged "MainCamera", else the first enabled camera;
    // nullptr when there is none.
    static Camera* main();

    // Screen points are pixels of the current screen, origin bottom-left.
    // z of the result is the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // From the camera's position through the point.
    Ray ScreenPointToRay(const Vector2& screenPoint) const;

    CameraLens lens() const { return {fieldOfView, nearClipPlane, farClipPlane}; }

};

}  // namespace engine
