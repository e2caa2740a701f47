#pragma once
// The shipped street with its navigation running, so owners, pedestrians and cars move as in the
// game, and a way to stand the player somewhere and look at something.
#include "tests/game/StreetFixture.h"

#include "engine/nav/NavSystem.h"
#include "engine/nav/StaticColliderGeometry.h"

#include <cmath>
#include <filesystem>

namespace game::test {

class PeopleFixture : public StreetFixture {
protected:
    engine::NavSystem nav{engine};

    PeopleFixture() {
        nav.cacheDir = std::filesystem::temp_directory_path() / "curbside-test-navmesh";
        nav.AddGeometrySource(engine::AddStaticColliders);
    }

    // Stands the player at `feet` and turns body and camera towards `target`.
    void LookFrom(engine::Vector3 feet, engine::Vector3 target) {
        engine::Transform& body = Find("FirstPersonController")->transform();
        engine::Transform& camera = *body.Find("Joint/PlayerCamera");
        body.SetPosition(feet);
        const float yaw = std::atan2(target.x - feet.x, target.z - feet.z) * engine::kRadToDeg;
        body.SetLocalEulerAngles({0, yaw, 0});
        Frames(1);
        const engine::Vector3 eye = camera.position();
        const float pitch = std::atan2(eye.y - target.y, glm::length(engine::Vector2(target.x - eye.x, target.z - eye.z)));
        camera.SetLocalEulerAngles({pitch * engine::kRadToDeg, 0, 0});
        Frames(3);
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace game::test
