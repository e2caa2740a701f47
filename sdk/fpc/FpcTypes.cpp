/*
 * Publishes the first-person controller to the engine's reflection, tying a text name to a member
 * pointer for each field and method listed. Private state such as the velocity stays out, and so
 * do SetMoveInput and AddLookInput.
 */
#include "sdk/fpc/FpcTypes.h"

#include "engine/data/Reflection.h"
#include "sdk/fpc/FirstPersonController.h"

namespace sdk {

void RegisterFpcTypes() {
    using engine::Reflect;
    using FPC = FirstPersonController;
    // The compiler does not compare these strings with the members: renaming a member in the class
    // leaves its text name unchanged, and a new member stays out of reflection until it gets a
    // line here.
    Reflect<FPC>("FirstPersonController")
        .Field("playerCamera", &FPC::playerCamera)
        .Field("joint", &FPC::joint)
        .Field("destination", &FPC::destination)
        .Field("cameraCanMove", &FPC::cameraCanMove)
        .Field("playerCanMove", &FPC::playerCanMove)
        .Field("mouseSensitivity", &FPC::mouseSensitivity)
        .Field("maxLookAngle", &FPC::maxLookAngle)
        .Field("invertCamera", &FPC::invertCamera)
        .Field("walkSpeed", &FPC::walkSpeed)
        .Field("acceleration", &FPC::acceleration)
        .Field("enableSprint", &FPC::enableSprint)
        .Field("sprintSpeed", &FPC::sprintSpeed)
        .Field("enableJump", &FPC::enableJump)
        .Field("jumpPower", &FPC::jumpPower)
        .Field("gravity", &FPC::gravity)
        .Field("enableHeadBob", &FPC::enableHeadBob)
        .Field("bobSpeed", &FPC::bobSpeed)
        .Field("bobAmount", &FPC::bobAmount)
        .Method("MoveToDesiredLocation", &FPC::MoveToDesiredLocation)
        .Method("UpdateLookSensitivity", &FPC::UpdateLookSensitivity)
        .Method("Jump", &FPC::Jump);
}

}  // namespace sdk
