#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/PrefStore.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenSystem.h"
#include "sdk/fpc/FirstPersonController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace engine;
using sdk::FirstPersonController;

namespace {

// The player as scenes build it, on a floor, with a dump pose to go to.
class FirstPersonControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<PrefStore> prefs = PrefStore::InMemory();
    PrefStore::Scope prefsInstalled{*prefs};
    Engine engine;
    PhysicsWorld physics;
    TweenSystem tweens;
    Scene& scene = engine.scenes().CreateEmptyScene("Fpc");
    SceneObject* player = nullptr;
    FirstPersonController* fpc = nullptr;
    Transform* camera = nullptr;
    Transform* destination = nullptr;

    void SetUp() override {
        InputFeed::Reset();
        SceneObject& floor = scene.CreateObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.AddComponent<BoxCollider>().size = {100, 1, 100};
        destination = &scene.CreateObject("DumpPose").transform();
        destination->SetPosition({3, 0, 5});
        destination->SetEulerAngles({0, 90, 0});
        player = &MakePlayer();
        fpc = player->GetComponent<FirstPersonController>();
        camera = player->transform().Find("Joint/PlayerCamera");
        Frames(30);  // settle on the floor
    }
    void TearDown() override {
        InputFeed::Reset();
    }

    SceneObject& MakePlayer() {
        SceneObject& made = scene.CreateObject("FirstPersonController");
        made.transform().SetPosition({0, 0.1f, 0});
        auto& capsule = made.AddComponent<CharacterController>();
        capsule.radius = 0.35f;
        capsule.height = 1.8f;
        capsule.center = {0, 0.9f, 0};
        SceneObject& joint = scene.CreateObject("Joint", &made.transform());
        joint.transform().SetLocalPosition({0, 1.6f, 0});
        SceneObject& cam = scene.CreateObject("PlayerCamera", &joint.transform());
        scene.CreateObject("HoldPosition", &cam.transform()).transform().SetLocalPosition({0.3f, -0.3f, 0.8f});
        auto& controller = made.AddComponent<FirstPersonController>();
        controller.playerCamera = cam.transform();
        controller.joint = joint.transform();
        controller.destination = *destination;
        return made;
    }
    // Frames of 1/60 s (or `seconds`), each with this frame's input fed first.
    void Frames(int count, const std::function<void()>& feed = {}, float seconds = Engine::kHeadlessFrameTime) {
        for (int i = 0; i < count; ++i) {
            InputFeed::BeginFrame();
            if (feed) feed();
            engine.Frame(seconds);
        }
    }
    Vector3 Position() const { return player->transform().position(); }
    float Yaw() const { return player->transform().eulerAngles().y; }
    float Pitch() const { return DeltaAngle(0, camera->localEulerAngles().x); }
};

TEST_F(FirstPersonControllerTest, MoveToDesiredLocationEndsAtTheDestinationWithBothFlagsOff) {
    fpc->MoveToDesiredLocation();
    EXPECT_FALSE(fpc->playerCanMove);
    EXPECT_FALSE(fpc->cameraCanMove);
    Frames(15);  // a quarter of a second: on the way
    EXPECT_GT(Position().x, 0.5f);
    EXPECT_LT(Position().x, 2.5f);
    Frames(20);
    EXPECT_NEAR(glm::distance(Position(), destination->position()), 0, 1e-4f);
    EXPECT_NEAR(Angle(player->transform().rotation(), destination->rotation()), 0, 0.01f);
    EXPECT_NEAR(Angle(camera->localRotation(), EulerToQuaternion({26, 0, 0})), 0, 0.01f);

    // Neither walking nor looking moves it while the flags are off.
    fpc->SetMoveInput({0, 1});
    fpc->AddLookInput({300, 300});
    Frames(30);
    EXPECT_NEAR(glm::distance(Position(), destination->position()), 0, 1e-4f);
    EXPECT_NEAR(Pitch(), 26, 0.01f);
}

TEST_F(FirstPersonControllerTest, LooksWithTheMouseHeldOrCapturedAndWithinLimits) {
    fpc->mouseSensitivity = 2;  // 0.15 degrees a pixel
    struct Case {
        const char* what;
        Vector2 mouse;
        bool rightButton;
        bool captured;
        Vector2 drag;
        float yaw;
        float pitch;
    };
    const Case cases[] = {
        {"mouse not held", {100, 0}, false, false, {0, 0}, 0, 0},
        {"mouse held", {100, 0}, true, false, {0, 0}, 15, 0},
        {"mouse captured", {0, -50}, false, true, {0, 0}, 0, 7.5f},
        {"touch drag", {0, 0}, false, false, {-100, 50}, 345, -7.5f},
        {"looking down stops at the limit", {0, 0}, false, false, {0, -1000}, 0, 50},
    };
    for (const Case& c : cases) {
        player->transform().SetLocalEulerAngles({0, 0, 0});
        camera->SetLocalEulerAngles({0, 0, 0});
        if (c.rightButton) Frames(1, [] { InputFeed::MouseButtonDown(MouseButton::Right); });
        Frames(1, [&] {
            InputFeed::SetMouseCaptured(c.captured);
            InputFeed::MouseMove({0, 0}, c.mouse);
            fpc->AddLookInput(c.drag);
        });
        InputFeed::Reset();
        Frames(20);  // eased in
        EXPECT_NEAR(Yaw(), c.yaw, 0.01f) << c.what;
        EXPECT_NEAR(Pitch(), c.pitch, 0.01f) << c.what;
    }
}

// A pointer moved across the window and then pressed (in one frame, as a quick hand does) turns
// nothing; only what it moves while held does.
TEST_F(FirstPersonControllerTest, ThePointersWayToThePressIsNoDrag) {
    fpc->mouseSensitivity = 2;  // 0.15 degrees a pixel
    Frames(1, [] {
        InputFeed::MouseMove({640, 360}, {600, 300});
        InputFeed::MouseButtonDown(MouseButton::Right);
        InputFeed::SetMouseCaptured(true);
    });
    Frames(20);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    EXPECT_NEAR(Pitch(), 0, 0.01f);
    Frames(1, [] { InputFeed::MouseMove({640, 360}, {100, 0}); });
    Frames(20);
    EXPECT_NEAR(Yaw(), 15, 0.01f);
}

TEST_F(FirstPersonControllerTest, WalksWhereItFacesFromKeysOrJoystick) {
    player->transform().SetLocalEulerAngles({0, 90, 0});
    fpc->SetMoveInput({0, 1});
    Frames(20);  // up to speed
    const Vector3 start = Position();
    Frames(30);
    EXPECT_NEAR(Position().x - start.x, fpc->walkSpeed * 0.5f, 0.02f);
    EXPECT_NEAR(Position().z, start.z, 0.01f);

    // Letting go stops it within a stride, not a slide past the can it walked up to.
    fpc->SetMoveInput({0, 0});
    const Vector3 letGo = Position();
    Frames(30);
    EXPECT_LT(Position().x - letGo.x, 0.5f);
    const Vector3 stopped = Position();
    Frames(20, [] { InputFeed::KeyDown(Key::A); });  // facing +x, left is +z
    const Vector3 sideways = Position();
    Frames(30, [] { InputFeed::KeyDown(Key::A); });
    EXPECT_GT(sideways.z, stopped.z);
    EXPECT_NEAR(Position().z - sideways.z, fpc->walkSpeed * 0.5f, 0.02f);

    fpc->playerCanMove = false;
    const Vector3 held = Position();
    Frames(10, [] { InputFeed::KeyDown(Key::W); });
    EXPECT_EQ(Position(), held);
}

// Eased or not, a drag turns by its length times the sensitivity, and a push of the stick walks
// as far, however many frames a second the device draws.
TEST_F(FirstPersonControllerTest, TheSameDragTurnsAndTheSameWalkGoesAsFarAtAnyFrameRate) {
    fpc->mouseSensitivity = 2;
    const Vector2 drag{240, 80};  // mouse pixels over a fifth of a second
    for (const int fps : {30, 60, 144}) {
        const float frame = 1.0f / float(fps);
        const int dragFrames = fps / 5;
        player->transform().SetPosition({0, 0.02f, 0});
        player->transform().SetLocalEulerAngles({0, 0, 0});
        camera->SetLocalEulerAngles({0, 0, 0});
        Frames(1, [] { InputFeed::MouseButtonDown(MouseButton::Right); }, frame);
        Frames(dragFrames, [&] { InputFeed::MouseMove({0, 0}, drag / float(dragFrames)); }, frame);
        InputFeed::Reset();
        Frames(fps / 2, {}, frame);
        EXPECT_NEAR(Yaw(), 36, 0.01f) << fps << " fps";
        EXPECT_NEAR(Pitch(), -12, 0.01f) << fps << " fps";

        // Walking forward (now 36 degrees right of +z) for one second, then letting go.
        const Vector3 start = Position();
        fpc->SetMoveInput({0, 1});
        Frames(fps, {}, frame);
        fpc->SetMoveInput({0, 0});
        Frames(fps / 2, {}, frame);
        const Vector3 walked = Position() - start;
        EXPECT_NEAR(glm::length(Vector3(walked.x, 0, walked.z)), fpc->walkSpeed, 0.08f) << fps << " fps";
        EXPECT_NEAR(walked.x / walked.z, std::tan(36 * kDegToRad), 0.01f) << fps << " fps";
    }
}

TEST_F(FirstPersonControllerTest, FallsUnderGravityAndJumpsFromTheGround) {
    EXPECT_NEAR(Position().y, 0.02f, 0.01f);  // it fell the 0.1 m it started above the floor
    fpc->Jump();
    Frames(15);
    EXPECT_GT(Position().y, 0.5f);
    Frames(60);
    EXPECT_NEAR(Position().y, 0.02f, 0.01f);
}

TEST_F(FirstPersonControllerTest, LookSensitivityIsStoredAndReadByTheNextController) {
    fpc->UpdateLookSensitivity(3.5f);
    EXPECT_EQ(fpc->mouseSensitivity, 3.5f);
    EXPECT_EQ(prefs->GetFloat("lookSensitivity"), 3.5f);

    auto& next = scene.CreateObject("Next").AddComponent<FirstPersonController>();
    EXPECT_EQ(next.mouseSensitivity, 3.5f);
}

}  // namespace
