#pragma once
// A car of the street's traffic: drives a closed loop of waypoints on the road and brakes to a
// stop while something (the player, a person, another car) is in front of it, then drives on.
// Nothing is saved; every scene start puts the cars back where the scene has them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace game {

class TrafficCar final : public engine::Component {
public:
    // Set in the scene.
    std::vector<engine::Vector3> waypoints;  // world points of the loop, driven in order
    float speed = 6;            // m/s cruising
    float acceleration = 4;     // m/s², speeding up and braking
    float turnRate = 120;       // degrees per second
    float lookAhead = 4;        // metres in front of the bumper that must be clear
    float halfLength = 2;       // metres from the car's centre to its bumper
    float halfWidth = 0.9f;     // metres; the width of the clear path
    engine::LayerMask obstacleLayers;  // what it stops for

    // Runtime.
    int nextWaypoint = 0;
    float currentSpeed = 0;
    bool blocked = false;

    void Start() override;
    void Update() override;

    // Whether something stands in the path in front of the bumper.
    bool PathBlocked() const;

private:
    // Metres along the loop ahead of the car that it steers for. Steering for the waypoints
    // themselves cut across the lanes, and at the loop's ends, tighter than the car's circle,
    // orbited the waypoint over the kerb.
    static constexpr float kSteerAhead = 1.5f;
    static constexpr float kCrawl = 1;  // m/s: the slowest it takes a bend

    // The point kSteerAhead on along the loop from where the car is level with its leg; passing
    // the end of a leg moves it onto the next.
    engine::Vector3 SteeringPoint();
    // The fastest the car can take the curve onto `point`: its circle at turnRate must reach it.
    float BendSpeed(const engine::Vector3& point) const;
    // The path ahead is looked at every few frames, each car on its own frame: at town speeds a
    // car moves a handspan between looks, and the sweep is the dearest thing a car does.
    static constexpr int kLookEvery = 4;

    int lookPhase = 0;
};

}  // namespace game
