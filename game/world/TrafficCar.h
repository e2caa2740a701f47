#pragma once
// A car of the street's traffic: drives a closed loop of waypoints on the road and brakes to a
// stop while something (the player, a person, another car) is in front of it, then drives on.
// A car the player keeps standing in front of backs off and waits, well back, for the player to
// leave the lane, so nobody is left nose to nose with it. Its body never moves into anyone.
// Nothing is saved; every scene start puts the cars back where the scene has them.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

#include <vector>

namespace engine {
class Collider;
}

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
    float backOffDistance = 3;  // metres it reverses from a player standing in its way

    enum class Manoeuvre {
        Driving,     // along the loop, stopping for what is in front
        BackingOff,  // reversing from the player
        Yielding,    // backed off, waiting until the lane ahead is clear
    };

    void Start() override;
    void Update() override;

    bool IsBlocked() const { return blocked; }
    float CurrentSpeed() const { return currentSpeed; }
    float StoppedForPlayer() const { return stoppedForPlayer; }
    Manoeuvre CurrentManoeuvre() const { return manoeuvre; }
    // Stands it still where it is, driving next for `waypoint`: a car put down by hand.
    void StandStillHeadingFor(int waypoint) {
        nextWaypoint = waypoint;
        currentSpeed = 0;
    }

    static void Reflect();

private:
    struct Obstacle {
        const engine::Collider* collider = nullptr;  // nothing: the path is clear
        float distance = 0;  // metres on from just ahead of the bumper
    };
    // What stands first in the path up to `reach` metres in front of the bumper.
    Obstacle ObstacleAhead(float reach) const;

    // Seconds a car waits for the player before backing off: long enough to let someone step
    // across, short enough that it is well back within three seconds.
    static constexpr float kPatience = 1;
    static constexpr float kReverseSpeed = 2;  // m/s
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

    // The speed it heads for this frame; moves between the manoeuvres.
    float WantedSpeed(const engine::Vector3& steeringPoint, float seconds);
    // What the body would touch at this pose, leaving out what it moves away from (someone at the
    // rear bumper as it drives off); nothing when it is free to go there.
    const engine::Collider* BodyWouldHit(const engine::Vector3& position, const engine::Quaternion& rotation) const;
    static bool IsPlayer(const engine::Collider* collider);
    // Both stopped, each the first thing in the other's path, and this one is the one to make
    // room: the nearer its loop, or, both as near, the further behind.
    bool StandsOffWith(const TrafficCar& other) const;
    // Metres from the car to the leg of the loop it drives.
    float OffLoop() const;
    static constexpr float kOnLoop = 0.5f;  // metres off its loop that still count as on it

    int lookPhase = 0;
    bool playerAhead = false;        // the first thing in the path is the player
    bool playerClose = false;        // ... within lookAhead of the bumper
    bool bodyTouchesPlayer = false;  // the last move was refused for the player
    bool carAheadAsksForRoom = false;  // the car in front backs off from the player and needs room
    bool carAheadNeedsRoom = false;    // ... or is stuck on this one
    engine::Ref<const TrafficCar> carInFront;  // the first thing in the path at the last look, when a car
    float reversed = 0;  // metres backed off so far

    // Runtime.
    int nextWaypoint = 0;
    float currentSpeed = 0;  // m/s along its heading; below 0 while reversing
    bool blocked = false;
    Manoeuvre manoeuvre = Manoeuvre::Driving;
    float stoppedForPlayer = 0;  // seconds stopped with the player in the way (or for a car making room)
    // Backing off from the player, it found a car right behind it; until it drives on again.
    bool needsRoomBehind = false;
};

}  // namespace game
