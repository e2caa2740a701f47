/*
 * Checks what the navigation mesh answers and where it comes from: sampling and paths on the
 * walled ground, refused input, builds on scene load, and the choice between a shipped file, a
 * cached file and a fresh build. Queries name no NavSystem, so a test keeps its own alive while it
 * asks. Two cache cases tell the source of a mesh by its width: a file carries the small ground's
 * hash but a 40 m mesh, so a sample at (15, 0, 15) succeeds only if that file was used.
 */
#include "NavFixture.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshCache.h"
#include "tests/engine/data/TempDir.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>

using namespace engine;
using navtest::NavFixture;

namespace {

// Sums the straight pieces between corners. Starting at 1 gives 0 for an empty or one-corner path,
// with no size_t underflow.
float PathLength(const NavMeshPath& path) {
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
    return length;
}

}  // namespace

TEST_F(NavFixture, SamplingFindsTheNearestWalkablePointWithinTheDistance) {
    struct Case {
        Vector3 point;
        float maxDistance;
        bool hit;
    };
    // The ground ends at z = 10, so (3, 0, 12) is 2 m out, plus the agent's radius, and 3 m
    // reaches it. From the origin the wall's face is 0.5 m away and the walkable edge further
    // still, so 0.5 misses and 2 reaches.
    for (auto [point, maxDistance, hit] : {
             Case{{3, 0.5f, 3}, 1, true},      // just above the ground
             Case{{3, 0, 12}, 3, true},        // beyond the edge, within reach of it
             Case{{0, 0, 0}, 2, true},         // inside the wall: snapped beside it
             Case{{0, 0, 0}, 0.5f, false},     // ... but not from that close
             Case{{3, 30, 3}, 2, false},       // far above the mesh
             Case{{40, 0, 40}, 5, false},      // far off to the side
         }) {
        // A fresh result for each case, so a hit left from the one before cannot pass for this
        // one's.
        NavMeshHit found;
        EXPECT_EQ(NavMesh::SamplePosition(point, found, maxDistance), hit) << point.x << "," << point.y << "," << point.z;
        EXPECT_EQ(found.hit, hit);
        if (!hit) continue;
        EXPECT_LE(found.distance, maxDistance);
        EXPECT_NEAR(found.position.y, 0, 0.02f);
        // The distance runs from the point asked about, height included: the first case, at y =
        // 0.5, gives about 0.5.
        EXPECT_NEAR(found.distance, glm::distance(point, found.position), 1e-4f);
    }
}

TEST_F(NavFixture, PathsGoAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
    // Start, goal and at least one turn; two corners would mean a straight line through the wall.
    ASSERT_GE(path.corners.size(), 3u);
    // Around an end of the wall, 4 m off the straight line, and the agent radius further.
    EXPECT_GT(PathLength(path), 2 * std::hypot(5.0f, 4.5f) - 0.5f);
    for (const Vector3& corner : path.corners) EXPECT_FALSE(std::abs(corner.x) < 0.5f && std::abs(corner.z) < 4);

    // The path object still holds the complete route from above, so a failed query must overwrite
    // its status, not just return false.
    EXPECT_FALSE(NavMesh::CalculatePath({-5, 0, 0}, {40, 0, 0}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
}

TEST(NavMeshBuild, RejectsMalformedInputWithAnError) {
    const NavGeometry ground = navtest::GroundWithWall();
    NavBuildSettings upsideDown;
    upsideDown.agentMaxSlope = 95;
    struct Case {
        std::vector<Vector3> vertices;
        std::vector<int> triangles;
        NavBuildSettings settings;
    };
    // In turn: an index count that is not a multiple of three, an index past the vertices, no
    // geometry at all, and a slope limit beyond vertical. Each must give no mesh and exactly one
    // error.
    for (const Case& bad : {Case{ground.vertices, {0, 1}, {}}, Case{ground.vertices, {0, 1, 99}, {}}, Case{{}, {}, {}},
                            Case{ground.vertices, ground.triangles, upsideDown}}) {
        LogCapture capture;
        EXPECT_FALSE(NavMeshBuilder::Build(bad.vertices, bad.triangles, bad.settings));
        EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    }
}

TEST(NavMeshBuild, SceneLoadsBuildFromTheGeometrySources) {
    Engine engine;
    NavSystem nav(engine);
    engine.scenes().SetBuildList({"Street", "Void"});
    engine.scenes().SetSceneBuilder([](Scene& scene) {
        if (scene.name() == "Street") scene.CreateObject("Ground");
        return true;
    });
    // The source adds nothing for a scene without a "Ground" object, which is how "Void" ends up
    // with no geometry.
    nav.AddGeometrySource([](Scene& scene, NavGeometry& into) {
        if (scene.Find("Ground")) into.AddBox({0, -0.1f, 0}, {10, 0.2f, 10});
    });

    engine.scenes().LoadScene("Street");
    // The load and the build that follows it are looked at only after a frame has run.
    engine.Frame(Engine::kHeadlessFrameTime);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({1, 1, 1}, hit, 2));

    // Nothing walkable in the next scene: no mesh, and queries fail quietly.
    engine.scenes().LoadScene("Void");
    engine.Frame(Engine::kHeadlessFrameTime);
    EXPECT_EQ(nav.navMesh(), nullptr);
    EXPECT_FALSE(NavMesh::SamplePosition({1, 1, 1}, hit, 2));
}

TEST(NavMeshBuild, SceneMeshesAreCachedByTheirGeometry) {
    test::TempDir dir;
    Engine engine;
    NavSystem nav(engine);
    nav.cacheDir = dir / "navmesh";
    Scene& scene = engine.scenes().CreateEmptyScene("Street");
    NavGeometry small;
    small.AddBox({0, -0.1f, 0}, {10, 0.2f, 10});
    nav.AddGeometrySource([&](Scene&, NavGeometry& into) { into = small; });
    // The cache file is named after the scene, so another scene name here would need another file
    // name.
    const std::filesystem::path file = dir / "navmesh/navmesh-Street.bin";

    nav.BuildForScene(scene);
    ASSERT_TRUE(std::filesystem::exists(file));

    // A file holding this geometry's hash is used as it is: here a wider mesh than the geometry's.
    NavGeometry wide;
    wide.AddBox({0, -0.1f, 0}, {40, 0.2f, 40});
    ASSERT_TRUE(NavMeshCache::Save(file, NavMeshCache::ContentHash(small, nav.buildSettings),
                                   *NavMeshBuilder::Build(wide.vertices, wide.triangles, nav.buildSettings)));
    nav.BuildForScene(scene);
    NavMeshHit hit;
    // The wide mesh reaches 20 m from the centre and the small ground only 5, so this point is on
    // the mesh only if the file was taken.
    EXPECT_TRUE(NavMesh::SamplePosition({15, 0, 15}, hit, 1));

    // Other settings are another build; a damaged file is built again, with a warning.
    nav.buildSettings.agentRadius = 0.3f;
    // The agent radius is part of the content hash, so the wide file no longer matches and a mesh
    // is built from the small ground.
    nav.BuildForScene(scene);
    EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 15}, hit, 1));
    // Taken again after the settings changed; the earlier hash would make the file below look like
    // another build's, not a damaged one.
    const std::uint64_t hash = NavMeshCache::ContentHash(small, nav.buildSettings);
    // Magic and hash are right, but only 10 bytes follow where the blob size and checksum alone
    // take 16.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        << "CBNAVMSH" << std::string(reinterpret_cast<const char*>(&hash), sizeof hash) << "not a mesh";
    LogCapture capture;
    nav.BuildForScene(scene);
    EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "is damaged"));
    EXPECT_TRUE(NavMesh::SamplePosition({4, 0, 4}, hit, 1));
    // Loading by hash shows that the rebuild replaced the damaged file on disk.
    EXPECT_TRUE(NavMeshCache::Load(file, hash));
}

TEST(NavMeshBuild, AShippedMeshForTheSameGeometryIsUsedAndNeverWritten) {
    test::TempDir dir;
    Engine engine;
    NavSystem nav(engine);
    nav.cacheDir = dir / "cache";
    nav.shippedDir = dir / "shipped";
    Scene& scene = engine.scenes().CreateEmptyScene("Street");
    NavGeometry small;
    small.AddBox({0, -0.1f, 0}, {10, 0.2f, 10});
    // Captures the geometry by reference, so the box added to it further down changes what the
    // next build sees and hashes.
    nav.AddGeometrySource([&](Scene&, NavGeometry& into) { into = small; });
    // Shipped for this geometry: a wider mesh than it would build, so its use shows.
    NavGeometry wide;
    wide.AddBox({0, -0.1f, 0}, {40, 0.2f, 40});
    const std::filesystem::path shipped = dir / "shipped/navmesh-Street.bin";
    ASSERT_TRUE(NavMeshCache::Save(shipped, NavMeshCache::ContentHash(small, nav.buildSettings),
                                   *NavMeshBuilder::Build(wide.vertices, wide.triangles, nav.buildSettings)));
    const auto shippedTime = std::filesystem::last_write_time(shipped);

    nav.BuildForScene(scene);
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({15, 0, 15}, hit, 1));
    // A mesh taken from the shipped directory is not copied into the cache.
    EXPECT_FALSE(std::filesystem::exists(dir / "cache/navmesh-Street.bin"));

    // Other geometry: built and cached in the data dir; the shipped file stays as it was.
    small.AddBox({20, -0.1f, 20}, {4, 0.2f, 4});
    nav.BuildForScene(scene);
    // The added box starts at 18 m on both axes, so (15, 0, 15) is still out of the 1 m reach
    // unless the wide mesh is in use.
    EXPECT_FALSE(NavMesh::SamplePosition({15, 0, 15}, hit, 1));
    EXPECT_TRUE(std::filesystem::exists(dir / "cache/navmesh-Street.bin"));
    EXPECT_EQ(std::filesystem::last_write_time(shipped), shippedTime);
}

TEST(NavMeshBuild, DamagedCacheFilesAreBuiltAgainWithAWarning) {
    test::TempDir dir;
    Engine engine;
    NavSystem nav(engine);
    nav.cacheDir = dir / "navmesh";
    Scene& scene = engine.scenes().CreateEmptyScene("Street");
    nav.AddGeometrySource([](Scene&, NavGeometry& into) { into = navtest::GroundWithWall(); });
    const std::filesystem::path file = dir / "navmesh/navmesh-Street.bin";
    nav.BuildForScene(scene);
    std::ifstream in(file, std::ios::binary);
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Leaves plenty of mesh behind the header for the flips and cuts below to damage.
    ASSERT_GT(good.size(), 1000u);
    // Each field takes 8 bytes: magic at 0, hash at 8, blob size at 16, checksum at 24. The cases
    // below rely on these offsets, so a change of format must change them too.
    constexpr size_t kHeader = 32;  // magic, content hash, blob size, blob checksum

    // Makes a function that damages bytes from offset `from` to the end. The fixed seed repeats
    // the same choice on each run. The buffer must be longer than `from`, or the range is empty
    // and size() - 1 may wrap.
    auto flip = [](size_t count, size_t from) {
        return [count, from](std::string& bytes) {
            std::mt19937 random(7);
            for (size_t i = 0; i < count; ++i)
                bytes[std::uniform_int_distribution<size_t>(from, bytes.size() - 1)(random)] ^= 0x5a;
        };
    };
    auto cutTo = [](size_t size) { return [size](std::string& bytes) { bytes.resize(size); }; };
    struct Case {
        const char* damage;
        std::function<void(std::string&)> apply;
    };
    const Case cases[] = {
        {"200 flipped bytes", flip(200, kHeader)},
        {"one flipped byte in the mesh", flip(1, kHeader)},
        {"flipped blob size", [](std::string& bytes) { bytes[16] ^= 1; }},
        {"flipped checksum", [](std::string& bytes) { bytes[24] ^= 1; }},
        {"flipped magic", [](std::string& bytes) { bytes[0] = 'X'; }},
        {"cut in half", cutTo(good.size() / 2)},
        {"last byte missing", cutTo(good.size() - 1)},
        {"header only", cutTo(kHeader)},
        {"half a header", cutTo(kHeader / 2)},
        {"empty", cutTo(0)},
        {"bytes appended", [](std::string& bytes) { bytes += "trailing"; }},
    };
    for (const Case& damaged : cases) {
        // Each case starts from the good bytes, so damage does not add up from case to case.
        std::string bytes = good;
        damaged.apply(bytes);
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before BuildForScene reads them.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        LogCapture capture;
        nav.BuildForScene(scene);
        // The capture lives for one pass, so this counts a single warning for each damaged file,
        // however it was damaged.
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << damaged.damage;
        EXPECT_TRUE(capture.ContainsFragment(LogLevel::Warning, "is damaged")) << damaged.damage;
        // The rebuilt mesh answers queries and went back into the cache.
        NavMeshPath path;
        EXPECT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, path)) << damaged.damage;
        EXPECT_TRUE(NavMeshCache::Load(file, NavMeshCache::ContentHash(navtest::GroundWithWall(), nav.buildSettings)))
            << damaged.damage;
    }
}
