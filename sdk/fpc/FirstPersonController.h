#pragma once
// The first-person controller kit: walks the player with a CharacterController and looks with
// the camera. Its object tree is
//   FirstPersonController            (this, a CharacterController; turns left and right)
//     Joint                          (the head: bobs while walking)
//       PlayerCamera                 (looks up and down)
//         HoldPosition               (where carried things sit)
// Walking comes from the player's walk keys (ControlBindings: WASD and the arrows, run: left
// shift, jump: space), a pad's left stick, plus SetMoveInput (the touch joystick, the bot).
// Looking comes from the mouse while its right button is held or it is captured, a pad's right
// stick, plus AddLookInput (touch drags). Gravity is applied here, not by the controller.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class CharacterController;
class Transform;
}  // namespace engine

namespace sdk {

class FirstPersonController final : public engine::Component {
public:
    // The preference key of the look sensitivity.
    static constexpr const char* kLookSensitivityKey = "lookSensitivity";
    // Mouse and touch look input arrive in pixels; one pixel turns this many degrees per unit of
    // sensitivity. At the default sensitivity a drag across a 720-pixel-high view turns about 110
    // degrees: far enough to look round a street corner, fine enough to aim at a can.
    static constexpr float kDegreesPerPixel = 0.075f;
    // Seconds in which a look drag is two thirds turned: evens out the whole-pixel steps of a mouse
    // without a lag a player feels. Every drag is turned in full, at any frame rate.
    static constexpr float kLookSmoothingSeconds = 0.03f;
    // A right stick pushed all the way turns as a drag of this many pixels a second: at the
    // default sensitivity about 180 degrees a second, a quick turn that still lets a player aim.
    static constexpr float kStickPixelsPerSecond = 1200;
    // The sensitivities a player can choose. Outside them the view does not turn (0) or turns
    // beyond any angle (infinity), and the player cannot finish a level.
    static constexpr float kMinLookSensitivity = 0.5f;
    static constexpr float kMaxLookSensitivity = 5;
    // The stored look sensitivity, repaired into the player's range; `fallback` when none is stored.
    static float StoredLookSensitivity(float fallback);

    // Set in the scene.
    engine::Ref<engine::Transform> playerCamera;
    engine::Ref<engine::Transform> joint;
    engine::Ref<engine::Transform> destination;  // the pose MoveToDesiredLocation takes the player to
    bool cameraCanMove = true;
    bool playerCanMove = true;
    float mouseSensitivity = 2;
    float maxLookAngle = 50;  // degrees up and down
    bool invertCamera = false;  // the player's invert choice (ControlBindings) turns it round
    // A brisk walk: trash lies a few metres apart, and a player must be able to stop at a piece.
    float walkSpeed = 3.2f;   // metres per second
    float acceleration = 12;  // metres per second squared, speeding up and slowing down
    bool enableSprint = true;
    float sprintSpeed = 5.5f;
    bool enableJump = true;
    float jumpPower = 5;      // metres per second upwards
    float gravity = -9.81f;   // metres per second squared
    bool enableHeadBob = true;
    float bobSpeed = 10;
    engine::Vector3 bobAmount{0.15f, 0.05f, 0};

    // Walk direction: x right, y forward, each -1..1. Holds until set again.
    void SetMoveInput(engine::Vector2 input) { moveInput = input; }
    // A look drag of this frame, pixels: x right, y up. Added to the mouse's.
    void AddLookInput(engine::Vector2 pixels) { lookInput += pixels; }
    // Jumps at the next frame, if on the ground.
    void Jump() { jumpRequested = true; }

    // Sets mouseSensitivity, stores it under "lookSensitivity" and saves the store.
    void UpdateLookSensitivity(float sensitivity);
    // Over 0.5 s (InOutSine): the camera turns to look 26 degrees down and the player moves and
    // turns to `destination`. Walking and looking are switched off; the caller switches them back.
    void MoveToDesiredLocation();

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    void Look(engine::Vector2 pixels, float seconds);
    void Walk(float seconds);
    void BobHead(float seconds, bool walking);

    engine::Vector2 moveInput{0, 0};
    engine::Vector2 lookInput{0, 0};
    // Degrees of the look drags still to turn (x yaw, y pitch), eased in over the next frames.
    engine::Vector2 lookPending{0, 0};
    engine::Vector3 velocity{0, 0, 0};  // across the ground
    bool jumpRequested = false;
    float verticalSpeed = 0;
    float bobTimer = 0;
    engine::Vector3 jointOrigin{0, 0, 0};
    engine::Ref<engine::CharacterController> controller;
    engine::Tween lookTween, moveTween, turnTween;
};

}  // namespace sdk
