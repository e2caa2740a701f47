/*
 * Picks the main camera and converts between world and screen points, handing the camera's
 * transform, its lens values and the current screen size to the shared camera math.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/core/EnabledComponents.h"

namespace engine {

Camera* Camera::main() {
    const EnabledComponents<Camera> cameras;
    for (Camera* camera : cameras)
        if (camera->object().tag == "MainCamera") return camera;
    // Reached only when no enabled camera's object carries the tag.
    return cameras.front();
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToScreen(transform(), lens(), Input::screenSize(), world);
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    return engine::ScreenPointToRay(transform(), fieldOfView, Input::screenSize(), screenPoint);
}

}  // namespace engine
