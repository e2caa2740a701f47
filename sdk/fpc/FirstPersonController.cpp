#include "sdk/fpc/FirstPersonController.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/PrefStore.h"
#include "engine/data/RestoredPrefs.h"
#include "engine/input/ControlBindings.h"
#include "engine/input/Input.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sdk {

using namespace engine;

namespace {

constexpr float kDumpMoveSeconds = 0.5f;
constexpr Vector3 kDumpCameraAngles{26, 0, 0};
// Standing on the ground still pulls down a little, so the controller stays grounded on slopes.
constexpr float kGroundedFallSpeed = -2;

float Axis(Control positive, Control negative) {
    return (ControlBindings::Held(positive) ? 1.0f : 0.0f) - (ControlBindings::Held(negative) ? 1.0f : 0.0f);
}

Vector3 Flat(const Vector3& direction) {
    const Vector3 flat(direction.x, 0, direction.z);
    const float length = glm::length(flat);
    return length > 0.0001f ? flat / length : Vector3(0, 0, 0);
}

}  // namespace

float FirstPersonController::StoredLookSensitivity(float fallback) {
    return RestoreFloat(kLookSensitivityKey, fallback, kMinLookSensitivity, kMaxLookSensitivity);
}

void FirstPersonController::OnCreate() { mouseSensitivity = StoredLookSensitivity(mouseSensitivity); }

void FirstPersonController::Start() {
    controller = GetComponent<CharacterController>();
    if (!controller) Log::Warning("FirstPersonController on '{}' has no CharacterController; it cannot walk", object().name);
    if (joint) jointOrigin = joint->localPosition();
}

void FirstPersonController::UpdateLookSensitivity(float sensitivity) {
    mouseSensitivity = sensitivity;
    PrefStore& prefs = PrefStore::Current();
    prefs.SetFloat(kLookSensitivityKey, sensitivity);
    prefs.Save();
}

void FirstPersonController::Update() {
    Vector2 look = lookInput;
    lookInput = Vector2(0, 0);
    // The frame's motion before the press is the pointer finding its place, not a drag: counted, a
    // pointer moved across the window and then held would swing the view round.
    const bool dragging = Input::GetMouseButton(MouseButton::Right) || Input::State().mouseCaptured;
    if (dragging && !Input::GetMouseButtonDown(MouseButton::Right)) look += Input::mouseDelta();
    look += Input::padStick(PadAxis::RightX) * kStickPixelsPerSecond * Time::unscaledDeltaTime();
    // Looking follows the hand, not the game clock: a drag made while the game is paused is not
    // saved up to turn all at once when it resumes.
    if (cameraCanMove) Look(look, Time::unscaledDeltaTime());
    else lookPending = Vector2(0, 0);
    Walk(Time::deltaTime());
}

void FirstPersonController::Look(Vector2 pixels, float seconds) {
    const float degrees = kDegreesPerPixel * mouseSensitivity;
    // Positive pitch looks down; dragging up looks up unless inverted.
    const bool inverted = invertCamera != ControlBindings::invertLook();
    lookPending += Vector2(pixels.x, inverted ? pixels.y : -pixels.y) * degrees;
    if (lookPending == Vector2(0, 0)) return;
    // Angles are read back from the transforms each time, so a pose set from outside (the dump
    // pose) is where looking carries on from.
    const float pitchNow = playerCamera ? DeltaAngle(0, playerCamera->localEulerAngles().x) : 0.0f;
    // What lies past the limit would never be turned; dropping it keeps a drag back from the
    // limit turning at once.
    lookPending.y = std::clamp(pitchNow + lookPending.y, -maxLookAngle, maxLookAngle) - pitchNow;
    // The share left after `seconds` is the same however the time is cut into frames.
    Vector2 step = lookPending * (1 - std::exp(-std::max(seconds, 0.0f) / kLookSmoothingSeconds));
    if (glm::length(lookPending - step) < 1e-3f) step = lookPending;
    lookPending -= step;
    transform().SetLocalEulerAngles({0, transform().localEulerAngles().y + step.x, 0});
    if (playerCamera) playerCamera->SetLocalEulerAngles({std::clamp(pitchNow + step.y, -maxLookAngle, maxLookAngle), 0, 0});
}

void FirstPersonController::Walk(float seconds) {
    const bool jump = std::exchange(jumpRequested, false) || ControlBindings::Down(Control::Jump);
    if (!playerCanMove || !controller || seconds <= 0) {
        verticalSpeed = 0;
        velocity = Vector3(0, 0, 0);
        BobHead(seconds, false);
        return;
    }
    Vector2 input = moveInput + Input::padStick(PadAxis::LeftX) +
                    Vector2(Axis(Control::MoveRight, Control::MoveLeft), Axis(Control::MoveForward, Control::MoveBack));
    if (glm::length(input) > 1) input = glm::normalize(input);
    const bool sprinting = enableSprint && ControlBindings::Held(Control::Run) && input.y > 0;
    const Vector3 wanted = (Flat(transform().right()) * input.x + Flat(transform().forward()) * input.y) *
                           (sprinting ? sprintSpeed : walkSpeed);
    velocity = MoveTowards(velocity, wanted, acceleration * seconds);

    if (controller->isGrounded()) {
        if (verticalSpeed < 0) verticalSpeed = kGroundedFallSpeed;
        if (jump && enableJump) verticalSpeed = jumpPower;
    }
    verticalSpeed += gravity * seconds;
    const CollisionFlags flags = controller->Move((velocity + Vector3(0, verticalSpeed, 0)) * seconds);
    if (HasFlag(flags, CollisionFlags::Above) && verticalSpeed > 0) verticalSpeed = 0;
    BobHead(seconds, controller->isGrounded() && glm::length(input) > 0.1f);
}

void FirstPersonController::BobHead(float seconds, bool walking) {
    if (!joint || !enableHeadBob) return;
    if (walking) {
        bobTimer += seconds * bobSpeed;
        joint->SetLocalPosition(jointOrigin + Vector3(std::sin(bobTimer) * bobAmount.x, std::sin(bobTimer * 2) * bobAmount.y,
                                                      std::sin(bobTimer) * bobAmount.z));
    } else {
        bobTimer = 0;
        joint->SetLocalPosition(glm::mix(joint->localPosition(), jointOrigin, std::min(1.0f, seconds * bobSpeed)));
    }
}

void FirstPersonController::MoveToDesiredLocation() {
    cameraCanMove = false;
    playerCanMove = false;
    for (Tween* running : {&lookTween, &moveTween, &turnTween}) running->Kill();
    if (playerCamera)
        lookTween = Tweens::RotateLocal(*playerCamera, kDumpCameraAngles, kDumpMoveSeconds).SetEase(Ease::InOutSine);
    if (!destination) {
        Log::Warning("FirstPersonController on '{}' has no destination to move to", object().name);
        return;
    }
    moveTween = Tweens::Move(transform(), destination->position(), kDumpMoveSeconds).SetEase(Ease::InOutSine);
    turnTween = Tweens::Rotate(transform(), destination->eulerAngles(), kDumpMoveSeconds).SetEase(Ease::InOutSine);
}

}  // namespace sdk
