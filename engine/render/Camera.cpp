#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/EnabledSet.h"

namespace engine {

Camera::~Camera() { EnabledSet<Camera>::Remove(*this); }

void Camera::OnEnable() { EnabledSet<Camera>::Add(*this); }
void Camera::OnDisable() { EnabledSet<Camera>::Remove(*this); }

Camera* Camera::main() {
    const auto& cameras = EnabledSet<Camera>::All();
    for (Camera* camera : cameras)
        if (camera->object().tag == "MainCamera") return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return WorldToScreen(transform(), lens(), Input::screenSize(), world);
}

Ray Camera::ScreenPointToRay(const Vector2& screenPoint) const {
    return engine::ScreenPointToRay(transform(), fieldOfView, Input::screenSize(), screenPoint);
}

}  // namespace engine
