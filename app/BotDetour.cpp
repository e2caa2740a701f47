#include "app/BotDetour.h"

#include "app/BotHands.h"
#include "engine/input/ControlBindings.h"
#include "engine/nav/NavMesh.h"

#include <fmt/format.h>

namespace app {
namespace {

// No headway of kHeadway metres in kNoHeadwayFrames, then the bot backs off for kBackOffFrames
// and, for at most kDetourFrames, walks the detour.
constexpr float kHeadway = 0.3f;
constexpr int kNoHeadwayFrames = 120;
constexpr int kBackOffFrames = 30;
constexpr int kDetourFrames = 150;
constexpr int kHeldFrames = 20;     // walking into something on a detour
constexpr float kDetourSide = 2.0f;   // metres beside the way, and this much wider each time
constexpr float kDetourWiden = 0.75f;

engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

engine::Vector3 NextOnRoute(const engine::Vector3& me, const engine::Vector3& goal, float* length) {
    engine::NavMeshPath path;
    if (!engine::NavMesh::CalculatePath(me, goal, path) || path.corners.size() < 2) {
        if (length) *length = glm::length(Flat(goal - me));
        return goal;
    }
    if (length) {
        *length = glm::length(Flat(path.corners.front() - me));
        for (std::size_t i = 1; i < path.corners.size(); ++i)
            *length += glm::length(Flat(path.corners[i] - path.corners[i - 1]));
    }
    if (glm::length(Flat(path.corners[1] - me)) < 0.2f && path.corners.size() > 2) return path.corners[2];
    return path.corners[1];
}

std::optional<BotDetour::Order> BotDetour::Around(const engine::Vector3& goal, const engine::Vector3& next,
                                                  float routeLeft, const engine::Vector3& me,
                                                  const engine::Vector3& facing) {
    if (!headway || glm::length(Flat(headway->goal - goal)) > 0.5f) headway = Headway{goal, routeLeft};
    Headway& way = *headway;
    if (way.backOffFrames > 0) {
        --way.backOffFrames;
        return Order{Order::Kind::BackOff};
    }
    if (way.detourFrames > 0 && !way.detour.empty()) {
        --way.detourFrames;
        // Walking and getting nowhere, a leg of the detour is blocked as well: on to the next.
        const bool held = engine::ControlBindings::Held(engine::Control::MoveForward) && glm::length(Flat(me - way.lastSpot)) < 0.01f;
        way.heldFrames = held ? way.heldFrames + 1 : 0;
        way.lastSpot = me;
        if (glm::length(Flat(way.detour.front() - me)) <= 0.4f || way.heldFrames > kHeldFrames) {
            way.detour.erase(way.detour.begin());
            way.heldFrames = 0;
        }
        if (!way.detour.empty()) return Order{Order::Kind::Towards, NextOnRoute(me, way.detour.front())};
    }
    way.detour.clear();
    if (routeLeft < way.shortest - kHeadway) {
        way.shortest = routeLeft;
        way.framesWithout = 0;
        return std::nullopt;
    }
    if (++way.framesWithout < kNoHeadwayFrames) return std::nullopt;
    // Blocked: back off, then round it on one side, the other side the next time, each time wider.
    // The route is planned afresh from wherever that leaves the bot.
    const bool right = way.detours % 2 == 0;
    const float side = kDetourSide + kDetourWiden * static_cast<float>(way.detours / 2);
    ++way.detours;
    engine::Vector3 ahead = Flat(next - me);
    ahead = glm::length(ahead) > 0.01f ? glm::normalize(ahead) : Flat(facing);
    const engine::Vector3 rightHand(ahead.z, 0, -ahead.x);
    const engine::Vector3 aside = rightHand * (right ? side : -side);
    way.detour = {me + aside - ahead, me + aside + ahead * side};
    for (engine::Vector3& point : way.detour)
        if (engine::NavMeshHit hit; engine::NavMesh::SamplePosition(point, hit, side)) point = hit.position;
    way.backOffFrames = kBackOffFrames;
    way.detourFrames = kDetourFrames;
    way.framesWithout = 0;
    way.shortest = routeLeft;
    BotSays(fmt::format("no headway towards ({:.1f}, {:.1f}) from ({:.1f}, {:.1f}); backing off and going round on the {}",
                        goal.x, goal.z, me.x, me.z, right ? "right" : "left"));
    return Order{Order::Kind::Keep};
}

}  // namespace app
