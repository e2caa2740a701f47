#pragma once
// Walks its scene object over the navigation mesh: to a destination along a path, around other
// agents, turning toward where it goes. The crowd of the current NavSystem moves it once a frame
// after the every-frame calls and routines; the agent then writes its object's position (and
// rotation, at angularSpeed, toward its velocity). A disabled agent leaves its object alone and
// forgets its path. Moving the object by other means (a tween, a teleport in game code) is
// noticed and the agent continues from there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <vector>

struct dtCrowdAgent;

namespace engine {

class NavSystem;

// How an agent steers around the others: sampled velocities (the dearer way, for crowds that
// meet head on) or only being pushed apart when they touch.
enum class ObstacleAvoidanceType { NoObstacleAvoidance, MedQualityObstacleAvoidance };

class NavMeshAgent final : public Component {
public:
    // Set in the scene.
    float speed = 3.5f;             // m/s, top speed along the path
    float angularSpeed = 120.0f;    // degrees/s the object turns toward its velocity
    float acceleration = 8.0f;      // m/s², speeding up and braking
    float stoppingDistance = 0.0f;  // metres short of the destination where it stops
    bool autoBraking = true;        // slow down to stop at the destination, instead of arriving at full speed
    float radius = 0.5f;            // metres, kept from other agents
    float height = 2.0f;            // metres
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::MedQualityObstacleAvoidance;

    // Asks for a path to the point (snapped onto the mesh); the path is ready a frame or two later
    // (pathPending). False, with a warning, when the agent is disabled or off the mesh, or the
    // point is nowhere near the mesh.
    bool SetDestination(const Vector3& target);
    // Drops the path; the agent stops where it is.
    void ResetPath();
    // Moves the agent to a point on the mesh at once, without a path. False when the point is off it.
    bool Warp(const Vector3& position);

    // The last destination, snapped onto the mesh.
    Vector3 destination() const { return target; }
    // True from SetDestination until it arrives, ResetPath, a failed search or being disabled.
    bool hasPath() const { return following; }
    bool pathPending() const;
    // Metres left along the path; infinity while the path is pending, 0 without a path.
    // Past the few corners the crowd steers by, the rest of the path is the one last walked
    // whole, so asking every frame does not walk the whole path every frame.
    float remainingDistance() const;
    Vector3 velocity() const;
    // The velocity it steers for this frame: along the path, bent around other agents.
    Vector3 desiredVelocity() const;
    // A stopped agent keeps its path and brakes; clearing the flag resumes the walk.
    bool isStopped() const { return stopped; }
    void SetIsStopped(bool isStopped) { stopped = isStopped; }
    bool isOnNavMesh() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;

    // A corner of a path walked whole, with the metres from it to the end.
    struct PathCorner {
        Vector3 point;
        float toEnd;
    };

    // Called by the system around each crowd update.
    void BeforeCrowdStep(float deltaTime);
    void AfterCrowdStep(float deltaTime);
    // The system dropped its crowd (a new mesh, a bigger crowd) or is going away.
    void ForgetCrowd() { crowdIndex = -1; }
    void ForgetSystem();

    // Puts the agent into the crowd where its object stands; false when there is no crowd.
    bool EnsurePlaced();
    void PlaceAt(const Vector3& position);
    dtCrowdAgent* crowdAgent() const;
    void RequestTarget();
    void PushParameters(float deltaTime);
    // Metres to the end of the path when the end is among the corners the crowd looks at.
    bool DistanceToEnd(const dtCrowdAgent& agent, float& distance) const;
    void Arrive(dtCrowdAgent& agent, float distance);
    // The kept corner at `point`, or nullptr.
    const PathCorner* KeptCorner(const Vector3& point) const;
    // Walks the whole path from where the agent stands and keeps its corners.
    void KeepWholePath(const dtCrowdAgent& agent) const;
    void WarnOnce(const std::string& text);

    NavSystem* system = nullptr;
    int crowdIndex = -1;
    bool following = false;      // a destination was asked for and not reached or reset
    bool stopped = false;
    Vector3 target{0, 0, 0};
    std::uint32_t targetPoly = 0;
    float arrivedDistance = 0;   // what was left when the last path ended
    Vector3 writtenPosition{0, 0, 0};
    // The corners of the path last walked whole; any new request empties it.
    mutable std::vector<PathCorner> keptPath;
    bool warned = false;         // one warning per enable, so a misplaced agent does not flood the log
};

}  // namespace engine
