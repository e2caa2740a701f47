// The pooled dump flights: copies fly one at a time from the bin to the dump point and are
// reused once they have landed.
#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "game/trash/Trash.h"
#include "game/trash/TrashPooler.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace game::test {
namespace {

const Vector3 kBin{0, 1, 0};
const Vector3 kDumpPoint{4, 0, 0};

class DumpPoolerTest : public ::test::EngineFixture {
protected:
    TweenSystem tweens{engine};
    Scene& scene = engine.scenes().CreateEmptyScene("Trash");
    TrashPooler* pooler = nullptr;
    SceneObject* can = nullptr;

    DumpPoolerTest() {
        can = &templates.CreateObject("Can");
        can->AddComponent<Trash>();
        pooler = &scene.CreateObject("TrashPooler").AddComponent<TrashPooler>();
        Transform& bin = scene.CreateObject("BinInHand").transform();
        bin.SetPosition(kBin);
        Transform& point = scene.CreateObject("TrashPoint").transform();
        point.SetPosition(kDumpPoint);
        pooler->binInHandPos = bin;
        pooler->trashPoint = point;
        engine.RunFrames(1);
    }
    std::vector<Trash*> CopiesMade() { return engine.scenes().FindObjectsOfType<Trash>(true); }
    int Copies() { return static_cast<int>(CopiesMade().size()); }
};

TEST_F(DumpPoolerTest, FlightsRunOneAfterAnotherAndLandedCopiesAreReused) {
    pooler->EnqueueTrash(*can);
    pooler->EnqueueTrash(*can);
    EXPECT_EQ(Copies(), 2);
    // The second waits in the bin while the first flies.
    EXPECT_EQ(pooler->binInHandPos->childCount(), 1);
    engine.RunFrames(30);
    EXPECT_EQ(pooler->binInHandPos->childCount(), 1);

    engine.RunFrames(35);  // the first has landed and hidden; the second is on its way
    EXPECT_EQ(pooler->binInHandPos->childCount(), 0);
    engine.RunFrames(65);

    pooler->EnqueueTrash(*can);
    EXPECT_EQ(Copies(), 2);
    engine.RunFrames(65);
    int hiddenAtTheDumpPoint = 0;
    for (Trash* copy : CopiesMade())
        if (!copy->object().activeSelf() && glm::distance(copy->transform().position(), kDumpPoint) < 1e-3f)
            ++hiddenAtTheDumpPoint;
    EXPECT_EQ(hiddenAtTheDumpPoint, 2);
}

}  // namespace
}  // namespace game::test
