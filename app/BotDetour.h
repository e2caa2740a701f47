#pragma once
// The bot's way round what blocks it: something the navigation mesh does not know of (a stopped
// car, a person) shows as a route that stops getting shorter. Then the bot backs off and walks to a
// point beside its way and on past what blocked it, on one side and the other the next time, each
// time wider.
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace app {

// The next point of the route to `goal` to walk to, and the route's length; straight at the goal
// when there is no route.
engine::Vector3 NextOnRoute(const engine::Vector3& me, const engine::Vector3& goal, float* length = nullptr);

class BotDetour {
public:
    // Instead of the route this frame: keep the keys as they are (the frame the bot finds itself
    // blocked), back off, or walk towards a point of the detour.
    struct Order {
        enum class Kind { Keep, BackOff, Towards } kind;
        engine::Vector3 towards{0, 0, 0};
    };
    // The walk to `goal` from `me` (`routeLeft` metres, through `next`; `facing` the bot's forward)
    // needs no detour this frame: nothing. Counted in frames the bot walks.
    std::optional<Order> Around(const engine::Vector3& goal, const engine::Vector3& next, float routeLeft,
                                const engine::Vector3& me, const engine::Vector3& facing);
    void Reset() { headway.reset(); }

private:
    struct Headway {
        engine::Vector3 goal{0, 0, 0};
        float shortest = 0;    // the shortest route left so far, metres
        int framesWithout = 0;
        int detours = 0;       // taken for this goal; the side alternates and the detour widens
        int backOffFrames = 0;
        int detourFrames = 0;
        std::vector<engine::Vector3> detour;  // beside the way, then past what blocked it
        engine::Vector3 lastSpot{0, 0, 0};
        int heldFrames = 0;                   // walking on the detour without moving
    };
    std::optional<Headway> headway;
};

}  // namespace app
