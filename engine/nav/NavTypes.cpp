/*
 * Ties string names to member pointers of NavMeshAgent, so its tuning fields and ResetPath can be
 * reached by name.
 */
#include "engine/nav/NavTypes.h"

#include "engine/data/Reflection.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {

void RegisterNavTypes() {
    ReflectEnum<ObstacleAvoidanceType>(
        "ObstacleAvoidanceType", {{"NoObstacleAvoidance", ObstacleAvoidanceType::NoObstacleAvoidance},
                                  {"MedQualityObstacleAvoidance", ObstacleAvoidanceType::MedQualityObstacleAvoidance}});
    // Data is matched by these strings, not by the C++ names: a member can be renamed freely while
    // its string stays, but changing a string breaks scenes that use it.
    Reflect<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType)
        .Method("ResetPath", &NavMeshAgent::ResetPath);
}

}  // namespace engine
