// Cars and a player in the road: a car stopped for the player backs off and waits, and however
// the player gets in the way, no car body ever moves into the player.
#include "tests/game/world/PeopleFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "game/world/TrafficCar.h"
#include "sdk/fpc/FirstPersonController.h"

#include <algorithm>
#include <map>

using namespace engine;

namespace game {
namespace {

class TrafficCarTest : public test::PeopleFixture {
protected:
    Transform& Player() { return Find("FirstPersonController")->transform(); }
    std::vector<TrafficCar*> Cars() {
        std::vector<TrafficCar*> cars;
        for (Transform* car : Find("Traffic")->transform().Children()) cars.push_back(car->object().GetComponent<TrafficCar>());
        return cars;
    }
    static float FlatDistance(Vector3 a, Vector3 b) { return glm::length(Vector2(a.x - b.x, a.z - b.z)); }

    // How deep the car's body reaches into the player's capsule (0 or less: apart).
    float Overlap(const TrafficCar& car) {
        const auto& capsule = *Find("FirstPersonController")->GetComponent<CharacterController>();
        const auto& box = *car.GetComponent<BoxCollider>();
        const Quaternion turn = car.transform().rotation();
        const Vector3 centre = car.transform().position() + turn * box.center;
        const Vector3 half = box.size * 0.5f;
        const Vector3 feet = Player().position() + capsule.center - Vector3(0, capsule.height * 0.5f, 0);
        float deepest = -1;
        for (int i = 0; i <= 8; ++i) {
            const Vector3 point = feet + Vector3(0, capsule.radius + (capsule.height - 2 * capsule.radius) * float(i) / 8, 0);
            const Vector3 local = glm::inverse(turn) * (point - centre);
            deepest = std::max(deepest, capsule.radius - glm::length(local - glm::clamp(local, -half, half)));
        }
        return deepest;
    }
};

TEST_F(TrafficCarTest, ACarStoppedForThePlayerBacksOffWithinThreeSecondsWaitsAndDrivesOnOnceTheLaneIsClear) {
    Play();
    TrafficCar& car = *Find("Traffic/Car0")->GetComponent<TrafficCar>();
    Transform& body = car.transform();
    const Vector3 ahead = body.position() + body.forward() * 6.0f;
    Player().SetPosition({ahead.x, 0, ahead.z});
    int frames = 0;
    while (!(car.IsBlocked() && car.CurrentSpeed() == 0) && frames++ < 180) Frames(1);
    ASSERT_LT(frames, 180) << "it stops for the player";
    const float stoppedAt = FlatDistance(body.position(), Player().position());
    Seconds(3);
    EXPECT_GT(FlatDistance(body.position(), Player().position()), stoppedAt + 2);
    Seconds(5);  // it waits back there rather than creeping up again
    EXPECT_EQ(car.CurrentManoeuvre(), TrafficCar::Manoeuvre::Yielding);
    EXPECT_GT(FlatDistance(body.position(), Player().position()), stoppedAt + 2);

    // Walking up to its bumper, the player gets the same room again.
    const Vector3 bumper = body.position() + body.forward() * (car.halfLength + 0.4f);
    Player().SetPosition({bumper.x, 0, bumper.z});
    Frames(2);
    const float nose = FlatDistance(body.position(), Player().position());
    Seconds(3);
    EXPECT_GT(FlatDistance(body.position(), Player().position()), nose + 2);

    Player().SetPosition({bumper.x, 0.15f, -6});  // onto the pavement
    const Vector3 waited = body.position();
    Seconds(3);
    EXPECT_EQ(car.CurrentManoeuvre(), TrafficCar::Manoeuvre::Driving);
    EXPECT_GT(FlatDistance(body.position(), waited), 3.0f);
}

// A car that backed straight out of a bend stands across the lane of the next car coming round;
// each is the first thing in the other's way. One makes room, and the one off the road gets back
// onto it rather than backing further onto the pavement.
TEST_F(TrafficCarTest, TwoCarsStuckInEachOthersWayInABendBothDriveOnAlongTheRoad) {
    struct Pose { Vector3 at; float heading; int nextWaypoint; };
    struct Case { const char* bend; Pose offTheLoop, comingRound; };
    const Case cases[] = {{"west", {{-58.1f, 0, -2.2f}, 90, 0}, {{-55.8f, 0, 0.7f}, 146, 5}},
                          {"east", {{40.2f, 0, 2.2f}, 244, 3}, {{38.5f, 0, -0.6f}, 1, 2}}};
    for (const Case& c : cases) {
        Play();
        Player().SetPosition({0, 0.15f, -6});  // on the pavement, out of the way
        Find("Traffic/Car2")->transform().SetPosition({0, 0, 2});
        TrafficCar& off = *Find("Traffic/Car1")->GetComponent<TrafficCar>();
        TrafficCar& round = *Find("Traffic/Car0")->GetComponent<TrafficCar>();
        for (auto [car, pose] : {std::pair{&off, c.offTheLoop}, {&round, c.comingRound}}) {
            car->transform().SetPosition(pose.at);
            car->transform().SetLocalEulerAngles({0, pose.heading, 0});
            car->StandStillHeadingFor(pose.nextWaypoint);
        }
        Frames(2);
        const Vector3 offStart = off.transform().position(), roundStart = round.transform().position();
        float furthestOut = std::abs(offStart.x);
        for (int frame = 0; frame < 60 * 12; ++frame) {
            Frames(1);
            furthestOut = std::max(furthestOut, std::abs(off.transform().position().x));
        }
        EXPECT_GT(FlatDistance(off.transform().position(), offStart), 10.0f) << c.bend;
        EXPECT_GT(FlatDistance(round.transform().position(), roundStart), 10.0f) << c.bend;
        EXPECT_LT(furthestOut, std::abs(offStart.x) + 0.3f) << c.bend << ": backed further off the road";
    }
}

// Three cars nose to tail behind the player: the queue makes room back to front at once, so the
// front car is backing off within the three seconds a player stands nose to nose with it.
TEST_F(TrafficCarTest, AQueueBehindACarStoppedForThePlayerMakesRoomWithinThreeSeconds) {
    Play();
    const char* queue[] = {"Traffic/Car1", "Traffic/Car0", "Traffic/Car2"};
    for (int i = 0; i < 3; ++i) {
        TrafficCar& car = *Find(queue[i])->GetComponent<TrafficCar>();
        car.transform().SetPosition({-30.0f - 4.3f * float(i), 0, -2});
        car.transform().SetLocalEulerAngles({0, 90, 0});
        car.StandStillHeadingFor(1);
    }
    Player().SetPosition({-27.2f, 0, -2});  // just in front of the first bumper
    Transform& front = Find(queue[0])->transform();
    const float nose = FlatDistance(front.position(), Player().position());
    Seconds(3);
    EXPECT_GT(FlatDistance(front.position(), Player().position()), nose + 0.5f);
}

// Ten minutes of a player who keeps getting in the traffic's way: standing in each lane, walking
// the line between the lanes as cars pass both sides, stepping out in front of them.
TEST_F(TrafficCarTest, InTenMinutesOfAPlayerInTheRoadNoCarTouchesThePlayerOrStaysNoseToNose) {
    Play();
    auto& walker = *Find("FirstPersonController")->GetComponent<sdk::FirstPersonController>();
    struct Stop { Vector3 at; float standSeconds; };
    const Stop route[] = {{{0, 0, -2}, 8},   {{10, 0, 2}, 8},   {{-20, 0, -2}, 6}, {{-20, 0.15f, -5.5f}, 2},
                          {{30, 0, 0}, 0},   {{-50, 0, 0}, 0},  {{-50, 0, -2}, 10}, {{36, 0, 0}, 5},
                          {{5, 0, 2}, 3},    {{5, 0, -2}, 3},   {{-30, 0, 2}, 12}, {{-30, 0.15f, 5.5f}, 4},
                          {{20, 0, -2}, 10}, {{-40, 0, 2}, 10}, {{-10, 0, 2}, 6}, {{-10, 0, -2}, 6}};
    const std::vector<TrafficCar*> cars = Cars();
    std::map<const TrafficCar*, float> noseToNose;  // seconds stopped with the player close to its bumper
    std::map<const TrafficCar*, bool> waiting;      // stopped for the player
    float deepest = -1, longestNoseToNose = 0;
    int stopsForThePlayer = 0;
    size_t next = 0;
    float standing = 0, walking = 0;
    for (int frame = 0; frame < 60 * 600; ++frame) {
        const Stop& stop = route[next % std::size(route)];
        const Vector3 feet = Player().position();
        if (FlatDistance(feet, stop.at) > 0.3f && walking < 30) {
            Player().SetLocalEulerAngles({0, std::atan2(stop.at.x - feet.x, stop.at.z - feet.z) * kRadToDeg, 0});
            walker.SetMoveInput({0, 1});
            walking += Engine::kHeadlessFrameTime;
        } else {
            walker.SetMoveInput({0, 0});
            standing += Engine::kHeadlessFrameTime;
            if (standing >= stop.standSeconds) ++next, standing = 0, walking = 0;
        }
        Frames(1);
        for (const TrafficCar* car : cars) {
            deepest = std::max(deepest, Overlap(*car));
            const Vector3 front = car->transform().position() + car->transform().forward() * car->halfLength;
            const bool close = car->CurrentSpeed() == 0 && FlatDistance(front, Player().position()) < 3;
            if (car->StoppedForPlayer() > 0 && !waiting[car]) ++stopsForThePlayer;
            waiting[car] = car->StoppedForPlayer() > 0;
            noseToNose[car] = close ? noseToNose[car] + Engine::kHeadlessFrameTime : 0;
            longestNoseToNose = std::max(longestNoseToNose, noseToNose[car]);
        }
    }
    // A graze of millimetres is the player's own capsule sliding round a standing car's corner.
    EXPECT_LE(deepest, 0.01f);
    EXPECT_LE(longestNoseToNose, 3.0f);
    EXPECT_GE(stopsForThePlayer, 5) << "the player was in the cars' way";
    EXPECT_GT(next, std::size(route)) << "the walk went round its stops";
}

}  // namespace
}  // namespace game
