// `curbside shot` and windowed `play` in a real window under Xvfb with Mesa's software GL: the
// picture a shot writes shows the 3D scene (a lit box, distance fog, models) and the UI's text.
#include "engine/app/DisplayChoice.h"
#include "engine/render/RgbaImage.h"
#include "tests/engine/data/TempDir.h"
#include "tests/engine/render/ModelFixtures.h"
#include "tests/engine/render/PngBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

using namespace engine;

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p = &image.rgba[(size_t(y) * image.width + x) * 4];
    return {p[0], p[1], p[2]};
}

// Pixels in the rectangle for which `match` holds.
template <typename Match>
int Count(const RgbaImage& image, int x0, int y0, int x1, int y1, Match match) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) count += match(At(image, x, y)) ? 1 : 0;
    return count;
}

bool HaveXvfb() { return std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

// Each test process starts its own X server. Searching for a free display from a number of its
// own keeps parallel tests from racing for the same one. Leak checks are off in the child: GL
// drivers unloaded at exit leave allocations a sanitized build cannot attribute.
std::string Curbside(const std::string& args) {
    return "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " + std::to_string(100 + getpid() % 20000) + " " + CURBSIDE_BIN_DIR +
           "/curbside " + args;
}

// Runs `curbside args` in its own X server with the real mixer on SDL's dummy driver; its
// standard output and error, and the raw exit status in `status`.
std::string RunWithDummyAudio(const std::string& args, int& status) {
    const std::string command = "SDL_AUDIODRIVER=dummy " + Curbside(args + " 2>&1");
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    while (size_t read = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
    status = pclose(pipe);
    return out;
}

const std::string kAssets = std::string(" --assets ") + CURBSIDE_SOURCE_DIR + "/tests/fixtures/shot";

// An assets folder in `dir` whose one scene, "Models", the test writes with the models it draws.
std::filesystem::path ModelsAssets(const test::TempDir& dir) {
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::create_directories(assets / "scenes");
    std::filesystem::create_directories(assets / "resources/Models");
    std::filesystem::create_directories(assets / "config");
    std::ofstream(assets / "config/settings.json") << R"({ "scenes": ["Models"] })";
    return assets;
}

// The "Models" scene of `assets` shot at 640x360 with the data dir `data`: the picture, or none
// when the shot failed (the command is in the failure).
std::optional<RgbaImage> ShootModels(const std::filesystem::path& assets, const std::filesystem::path& data,
                                     const std::filesystem::path& picture) {
    const std::string command = Curbside("shot --assets " + assets.string() + " --scene Models --frames 2 --window 640x360 --out " +
                                         picture.string() + " --data-dir " + data.string() + " > /dev/null 2>&1");
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return LoadImage(picture);
}

}  // namespace

TEST(ShotCommand, WritesAPictureOfTheSceneAndItsText) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::filesystem::path picture = dir / "shot.png";
    const std::string command = Curbside("shot" + kAssets + " --scene ShotSample --frames 3 --window 800x450 --out " +
                                         picture.string() + " --data-dir " + (dir / "data").string() + " > /dev/null 2>&1");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    auto image = LoadImage(picture);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 800);
    ASSERT_EQ(image->height, 450);

    std::set<int> colours;
    for (size_t i = 0; i < image->rgba.size(); i += 4)
        colours.insert(image->rgba[i] << 16 | image->rgba[i + 1] << 8 | image->rgba[i + 2]);
    EXPECT_GT(colours.size(), 500u) << "a flat or empty picture";

    // The red box, left of centre below the horizon, lit on one side and shaded on another.
    const int lit = Count(*image, 250, 180, 400, 290, [](Rgb c) { return c.r > 140 && c.g < 60 && c.b < 60; });
    const int shaded = Count(*image, 250, 180, 400, 290, [](Rgb c) { return c.r > 70 && c.r <= 140 && c.g < 40 && c.b < 40; });
    EXPECT_GT(lit, 300);
    EXPECT_GT(shaded, 300);

    // The title's yellow letters in the banner at the top.
    const int yellow = Count(*image, 200, 0, 600, 90, [](Rgb c) { return c.r > 200 && c.g > 160 && c.b < 90; });
    EXPECT_GT(yellow, 400);
    EXPECT_EQ(Count(*image, 0, 300, 800, 450, [](Rgb c) { return c.r > 200 && c.g > 160 && c.b < 90; }), 0);

    // Fog: the ground near the horizon is paler (closer to the fog colour) than at the bottom.
    const Rgb nearGround = At(*image, 400, 440);
    const Rgb farGround = At(*image, 700, 182);
    EXPECT_GT(farGround.b, nearGround.b + 60);
    EXPECT_GT(farGround.r, nearGround.r + 60);
}

// Facing a low sun over open ground: the sky's gradient, the sun's disc, and a lamp lit from
// within beside a plain ball of the same colour.
TEST(ShotCommand, TheSkyHasItsGradientAndSunAndLampsGlow) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::filesystem::path picture = dir / "sky.png";
    const std::string command = Curbside("shot" + kAssets + " --scene ShotSky --frames 3 --window 800x450 --out " +
                                         picture.string() + " --data-dir " + (dir / "data").string() + " > /dev/null 2>&1");
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    auto image = LoadImage(picture);
    ASSERT_TRUE(image);

    // The camera's magenta clear colour shows nowhere: the sky covers what nothing else does.
    EXPECT_EQ(Count(*image, 0, 0, 800, 450, [](Rgb c) { return c.r > 200 && c.g < 60 && c.b > 200; }), 0);
    // Blue overhead, warm at the horizon.
    const Rgb top = At(*image, 40, 4), horizon = At(*image, 40, 285);
    EXPECT_GT(top.b - top.r, 40) << top.r << " " << top.g << " " << top.b;
    EXPECT_GT(horizon.r - horizon.b, 60) << horizon.r << " " << horizon.g << " " << horizon.b;
    // The sun, a little above the middle.
    EXPECT_GT(Count(*image, 340, 150, 460, 260, [](Rgb c) { return c.r > 245 && c.g > 240 && c.b > 220; }), 300);
    const Rgb lamp = At(*image, 325, 378), plain = At(*image, 474, 378);
    EXPECT_GT(lamp.r, plain.r + 120);
    EXPECT_GT(lamp.g, plain.g + 120);
}

// The shipped street at each quality level, as a player who has answered the consent prompt sees
// it once the screen has faded in: the sunlit pavement keeps its tiles rather than burning white,
// and no level is much darker or brighter than the default one.
TEST(ShotCommand, TheStreetIsExposedAlikeAtEveryQualityLevelAndNothingBurnsWhite) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    struct Exposure { double white, mean; };
    std::vector<Exposure> levels;
    for (const int level : {0, 1, 2}) {
        const std::filesystem::path data = dir / ("data" + std::to_string(level)), picture = dir / "street.png";
        std::filesystem::create_directories(data);
        std::ofstream(data / "consent.json") << R"({"status":"obtained","personalized":true})";
        const std::string choose = std::string(CURBSIDE_BIN_DIR) + "/curbside prefs set GraphicQuality int " +
                                   std::to_string(level) + " --data-dir " + data.string() + " > /dev/null 2>&1";
        ASSERT_EQ(std::system(choose.c_str()), 0) << choose;
        const std::string command = Curbside("shot --scene Trash --frames 60 --window 1280x720 --out " + picture.string() +
                                             " --data-dir " + data.string() + " > /dev/null 2>&1");
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        auto image = LoadImage(picture);
        ASSERT_TRUE(image);
        double sum = 0;
        for (size_t i = 0; i < image->rgba.size(); i += 4) sum += image->rgba[i] + image->rgba[i + 1] + image->rgba[i + 2];
        const int white = Count(*image, 0, 0, image->width, image->height, [](Rgb c) { return c.r == 255 && c.g == 255 && c.b == 255; });
        const double pixels = double(image->width) * image->height;
        levels.push_back({white / pixels, sum / (3 * pixels)});
    }
    for (size_t level = 0; level < levels.size(); ++level) {
        EXPECT_LT(levels[level].white, 0.01) << "level " << level;
        EXPECT_NEAR(levels[level].mean, levels[1].mean, levels[1].mean * 0.1) << "level " << level;
    }
}

// A model seen from behind shows its back face's texture (not the inside of its other faces),
// and a model that is missing is a magenta box.
TEST(ShotCommand, DrawsTexturedModelsAndAMagentaBoxForAMissingOne) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::filesystem::path assets = ModelsAssets(dir);
    const RgbaImage blue{2, 2, std::vector<std::uint8_t>{20, 60, 230, 255, 20, 60, 230, 255, 20, 60, 230, 255, 20, 60, 230, 255}};
    std::ofstream(assets / "resources/Models/Crate.glb", std::ios::binary) << test::BackTexturedBox(test::PngBytes(blue)).Glb();
    std::ofstream(assets / "scenes/Models.json") << R"({ "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0.5, -3],
        "components": [ { "type": "Camera", "fieldOfView": 60, "clearColor": [0, 0, 0, 1] } ] },
      { "name": "Sun", "rotation": [30, 20, 0], "components": [ { "type": "Light", "intensity": 1 } ] },
      { "name": "Crate", "position": [-0.8, 0.5, 0], "components": [ { "type": "ModelRenderer", "model": "@Models/Crate" } ] },
      { "name": "Lost", "position": [0.8, 0.5, 0], "components": [ { "type": "ModelRenderer", "model": "@Models/Lost" } ] } ] })";

    auto image = ShootModels(assets, dir / "data", dir / "shot.png");
    ASSERT_TRUE(image);
    auto isBlue = [](Rgb c) { return c.b > 100 && c.b > 2 * c.r && c.b > c.g + 40; };
    auto isYellow = [](Rgb c) { return c.r > 100 && c.g > 80 && c.b < 40; };
    auto isMagenta = [](Rgb c) { return c.r > 100 && c.b > 100 && c.g < 40; };
    EXPECT_GT(Count(*image, 0, 0, 320, 360, isBlue), 5000);
    EXPECT_LT(Count(*image, 0, 0, 320, 360, isYellow), 200);
    EXPECT_GT(Count(*image, 320, 0, 640, 360, isMagenta), 5000);
}

// A model whose file has no normals (the format then asks for flat ones) is lit like the same
// model with its normals: the lit side is bright, not black.
TEST(ShotCommand, LightsAModelWithoutNormalsAsItsFacesTurn) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::filesystem::path assets = ModelsAssets(dir);
    test::GltfFixture crate = test::BackTexturedBox(test::PngBytes(RgbaImage{1, 1, {255, 255, 255, 255}}));
    std::ofstream(assets / "resources/Models/Crate.glb", std::ios::binary) << crate.Glb();
    for (auto& primitive : crate.doc["meshes"][0]["primitives"]) primitive["attributes"].erase("NORMAL");
    std::ofstream(assets / "resources/Models/Bare.glb", std::ios::binary) << crate.Glb();
    std::ofstream(assets / "scenes/Models.json") << R"({ "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "position": [0, 1.6, -3], "rotation": [25, 0, 0],
        "components": [ { "type": "Camera", "fieldOfView": 60, "clearColor": [0, 0, 0, 1] } ] },
      { "name": "Sun", "rotation": [50, 30, 0], "components": [ { "type": "Light", "intensity": 1 } ] },
      { "name": "Crate", "position": [-0.8, 0.5, 0], "rotation": [0, 35, 0],
        "components": [ { "type": "ModelRenderer", "model": "@Models/Crate" } ] },
      { "name": "Bare", "position": [0.8, 0.5, 0], "rotation": [0, 35, 0],
        "components": [ { "type": "ModelRenderer", "model": "@Models/Bare" } ] } ] })";

    auto image = ShootModels(assets, dir / "data", dir / "shot.png");
    ASSERT_TRUE(image);
    // Each crate, with normals (left) and without (right): its top lit, the face towards the
    // camera lit white and the side away from the sun in shade.
    auto isLitTop = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b < 60; };
    auto isWhite = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
    auto isShadedSide = [](Rgb c) { return c.r > 60 && c.r < 160 && c.b < 40; };
    for (int left : {0, 320}) {
        SCOPED_TRACE(left == 0 ? "with normals" : "without normals");
        EXPECT_GT(Count(*image, left, 0, left + 320, 360, isLitTop), 1500);
        EXPECT_GT(Count(*image, left, 0, left + 320, 360, isWhite), 4000);
        EXPECT_GT(Count(*image, left, 0, left + 320, 360, isShadedSide), 1000);
    }
}

// Parts that take the sun's shadows at their corners (what stands still with its light baked)
// are still shaded by a caster above them, and vertex colours darken a model: three crates, the
// left under a roof's shadow, the right coloured half grey in its file, the middle plain in the sun.
TEST(ShotCommand, CornerShadowsShadeAPartAndVertexColoursDarkenIt) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::filesystem::path assets = ModelsAssets(dir);
    test::GltfFixture crate = test::BackTexturedBox(test::PngBytes(RgbaImage{1, 1, {255, 255, 255, 255}}));
    std::ofstream(assets / "resources/Models/Crate.glb", std::ios::binary) << crate.Glb();
    for (auto& primitive : crate.doc["meshes"][0]["primitives"]) {
        const size_t corners = crate.doc["accessors"][int(primitive["attributes"]["POSITION"])]["count"];
        // Linear 0.214 is half as displayed.
        primitive["attributes"]["COLOR_0"] = crate.Floats(std::vector<float>(corners * 3, 0.214f), "VEC3");
    }
    std::ofstream(assets / "resources/Models/GreyCrate.glb", std::ios::binary) << crate.Glb();
    std::ofstream(assets / "scenes/Models.json") << R"({ "objects": [
      { "name": "Main Camera", "tag": "MainCamera", "position": [0, 2.2, -4.5], "rotation": [20, 0, 0],
        "components": [ { "type": "Camera", "fieldOfView": 60, "clearColor": [0, 0, 0, 1] } ] },
      { "name": "Sun", "rotation": [60, 0, 0], "components": [ { "type": "Light", "intensity": 1, "shadows": true } ] },
      { "name": "Roof", "position": [-1.6, 3.2, -1.56],
        "components": [ { "type": "MeshRenderer", "mesh": "Box", "size": [1.6, 0.1, 3] } ] },
      { "name": "Shaded", "position": [-1.6, 0.5, 0],
        "components": [ { "type": "ModelRenderer", "model": "@Models/Crate", "vertexShadows": true } ] },
      { "name": "Sunlit", "position": [0, 0.5, 0],
        "components": [ { "type": "ModelRenderer", "model": "@Models/Crate", "vertexShadows": true } ] },
      { "name": "Grey", "position": [1.6, 0.5, 0],
        "components": [ { "type": "ModelRenderer", "model": "@Models/GreyCrate", "vertexShadows": true } ] } ] })";
    // Medium: the level with shadows a software renderer would not pick by itself.
    const std::string data = (dir / "data").string();
    const std::string choose = std::string(CURBSIDE_BIN_DIR) + "/curbside prefs set GraphicQuality int 1 --data-dir " + data + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(choose.c_str()), 0) << choose;

    auto image = ShootModels(assets, data, dir / "shot.png");
    ASSERT_TRUE(image);
    // The mean brightness of the middle of each crate's face towards the camera.
    auto brightness = [&](float across) {
        const int x = int(across * float(image->width)), y = image->height * 54 / 100;
        double sum = 0;
        for (int dy = -20; dy < 20; ++dy)
            for (int dx = -20; dx < 20; ++dx) {
                const Rgb c = At(*image, x + dx, y + dy);
                sum += c.r + c.g + c.b;
            }
        return sum / (40 * 40);
    };
    const double shaded = brightness(0.32f), sunlit = brightness(0.5f), grey = brightness(0.68f);
    EXPECT_GT(sunlit, 450);
    EXPECT_LT(shaded, sunlit * 0.75);
    EXPECT_LT(grey, sunlit * 0.75);
}

TEST(ShotCommand, AnUnknownSceneFailsWithoutAPicture) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::string command = Curbside("shot" + kAssets + " --scene Nowhere --out " + (dir / "shot.png").string() +
                                         " --data-dir " + (dir / "data").string() + " > /dev/null 2>&1");
    EXPECT_NE(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "shot.png"));
}

// Sound through the real mixer on SDL's dummy driver, so the windowed path opens every device.
TEST(WindowedPlay, RunsItsFramesAndQuitsCleanly) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    int status = -1;
    const std::string out =
        RunWithDummyAudio("play" + kAssets + " --frames 20 --window 640x360 --data-dir " + (dir / "data").string(), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    EXPECT_EQ(out.find("[warning]"), std::string::npos) << out;
}

// The window comes back as the player left it: a size asked for once is the size of every later
// run that asks for none, and where it stood is kept beside it.
TEST(WindowedPlay, TheWindowOpensAsThePlayerLeftIt) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::string play = "play" + kAssets + " --frames 10 --data-dir " + (dir / "data").string();
    const auto kept = [&] { return DisplayChoice::Load(dir / "data" / "display.json"); };
    int status = -1;
    std::string out = RunWithDummyAudio(play + " --window 900x500", status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(kept().width, 900);
    EXPECT_EQ(kept().height, 500);
    out = RunWithDummyAudio(play, status);  // the settings would open it at 1280 x 720
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(kept().width, 900);
    EXPECT_EQ(kept().height, 500);
    EXPECT_FALSE(kept().fullScreen);
}

// The windowed benchmark's figures: the frame rate and the view's scale (the sample's level is
// Medium, whose scale follows the frame time between its floor and its own), then each pass's
// time and geometry, timed on frames of their own; Medium's edge filter is a pass of its own.
TEST(WindowedBench, PrintsTheFrameRateTheViewScaleAndEveryPass) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    int status = -1;
    const std::string out = RunWithDummyAudio(
        "bench-frames --scene ShotSample" + kAssets + " --frames 3 --window 320x180 --data-dir " + (dir / "data").string(), status);
    EXPECT_EQ(status, 0) << out;
    for (const char* figure : {"frames 3\n", "fps ", "render_scale ", "render_scale_min ", "render_scale_max ", "pass_shadows_ms ",
                               "pass_smoothing_ms ", "pass_surfaces_triangles ", "pass_ui_ms ", "draw_calls "})
        EXPECT_NE(out.find(figure), std::string::npos) << figure << "\n" << out;
    EXPECT_LT(out.find("fps "), out.find("pass_shadows_ms ")) << out;
    const size_t scaleAt = out.find("render_scale ");
    ASSERT_NE(scaleAt, std::string::npos) << out;
    const double scale = std::stod(out.substr(scaleAt + std::string("render_scale ").size()));
    EXPECT_GE(scale, 0.6 - 1e-3) << out;
    EXPECT_LE(scale, 0.8 + 1e-3) << out;
}

// Watching the bot is the demo: the same bot plays a level in the window (the doors are the
// headless runs' to check; under a software renderer a door visit would take minutes more). A
// small window at full speed keeps the software renderer's frames cheap on a two-core machine.
TEST(WindowedAutoplay, TheBotFinishesALevelInTheWindow) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    int status = -1;
    const std::string out = RunWithDummyAudio("autoplay --levels 1 --doors none --fast --window 640x360 --data-dir " + (dir / "data").string(), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("[bot] summary: 1 of 1 levels finished"), std::string::npos) << out;
}

// A run recorded in a window replays headless to the same end: a player's (frame times as the
// clock measured them) and the bot's (its keys, mouse and taps on the window's input path), each
// with the window's size and the display's answers.
TEST(WindowedRecording, ReplaysHeadlessToTheSameStoreAndLog) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    for (const char* run : {"play --scene Trash --frames 90", "autoplay --levels 1 --max-seconds 5 --fast"}) {
        test::TempDir dir;
        const std::string file = (dir / "run.cbr").string();
        int status = -1;
        const std::string out =
            RunWithDummyAudio(std::string(run) + " --window 640x360 --record " + file + " --data-dir " + (dir / "data").string(),
                              status);
        ASSERT_TRUE(std::filesystem::exists(file)) << run << "\n" << out;
        const std::string replay = RunWithDummyAudio("replay --headless --check " + file, status);
        EXPECT_EQ(status, 0) << run << "\n" << replay;
        EXPECT_NE(replay.find("[replay] the replay ended as the recorded run did"), std::string::npos) << run << "\n" << replay;
    }
}

// `curbside args` on a 1920x1080 display, its output into `output`, while the shell commands
// `actions` run once its window is up; the exit status. The pointer rests on the window so keys
// go to it (no window manager gives it the focus).
static int RunWithXdotool(const std::string& args, const std::string& actions,
                          const std::string& output = "/dev/null") {
    const std::string script = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy " + std::string(CURBSIDE_BIN_DIR) +
                               "/curbside " + args + " > " + output +
                               " 2>&1 & xdotool search --sync --name Curbside > /dev/null; sleep 0.5; "
                               "xdotool mousemove 960 540; sleep 0.3; " +
                               actions + "wait $!";
    const std::string command = "xvfb-run -a -n " + std::to_string(100 + getpid() % 20000) +
                                " -s '-screen 0 1920x1080x24' sh -c '" + [&] {
                                    std::string quoted;
                                    for (char c : script) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
                                    return quoted;
                                }() + "'";
    return std::system(command.c_str());
}

// F11 pressed by xdotool `presses` times while `curbside args` runs; the exit status.
static int RunPressingFullScreen(const std::string& args, int presses) {
    std::string keys;
    for (int i = 0; i < presses; ++i) keys += "xdotool key F11; sleep 0.5; ";
    return RunWithXdotool(args, keys);
}

// Out of full screen the window takes its own size back and everything on it is laid out for that
// size at once: the consent form, centred, lies wholly in the picture.
TEST(WindowedPlay, FullScreenOnAndOffLaysTheScreenOutForTheWindowAgain) {
    if (!HaveXvfb() || std::system("command -v xdotool > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    test::TempDir dir;
    // The keys reach the game: one press is kept as the player's choice.
    ASSERT_EQ(RunPressingFullScreen("play --scene Trash --frames 150 --window 1280x720 --data-dir " + (dir / "kept").string(), 1), 0);
    EXPECT_TRUE(DisplayChoice::Load(dir / "kept" / "display.json").fullScreen);

    const std::filesystem::path picture = dir / "shot.png";
    ASSERT_EQ(RunPressingFullScreen("shot --scene Trash --frames 250 --window 1280x720 --out " + picture.string() +
                                        " --data-dir " + (dir / "data").string(), 2),
              0);
    auto image = LoadImage(picture);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1280);
    ASSERT_EQ(image->height, 720);
    // The form's panel: the colour below its text, wherever the layout put the form.
    const Rgb panel = At(*image, 640, 420);
    const auto onPanel = [&](Rgb c) {
        return std::abs(c.r - panel.r) < 6 && std::abs(c.g - panel.g) < 6 && std::abs(c.b - panel.b) < 6;
    };
    int left = image->width, right = -1, top = image->height, bottom = -1;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x)
            if (onPanel(At(*image, x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    ASSERT_GT(right, left) << "no consent form";
    EXPECT_NEAR((left + right) / 2, 640, 8);
    EXPECT_NEAR((top + bottom) / 2, 360, 8);
    EXPECT_GT(right - left, 400);
}

// A fresh game's first menu stores the quality level that suits the machine drawing it: Mesa's
// software renderer pinned to one core gets Low. Once stored, the level is the player's.
TEST(ShotCommand, AFreshGameStoresTheQualityLevelThatSuitsTheMachineAndKeepsThePlayers) {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    test::TempDir dir;
    const std::string data = " --data-dir " + (dir / "data").string();
    const std::string shot = "taskset -c 0 env " + Curbside("shot --scene MainMenu --frames 3 --window 640x360 --out " +
                                                     (dir / "menu.png").string() + data + " > /dev/null 2>&1");
    const auto storedLevel = [&] {
        FILE* pipe = popen((std::string(CURBSIDE_BIN_DIR) + "/curbside prefs get GraphicQuality" + data).c_str(), "r");
        char buffer[64] = {};
        const size_t read = pipe ? fread(buffer, 1, sizeof buffer - 1, pipe) : 0;
        if (pipe) pclose(pipe);
        return std::string(buffer, read);
    };
    ASSERT_EQ(std::system(shot.c_str()), 0);
    EXPECT_EQ(storedLevel(), "int\t0\n");
    ASSERT_EQ(std::system((std::string(CURBSIDE_BIN_DIR) + "/curbside prefs set GraphicQuality int 2" + data).c_str()), 0);
    ASSERT_EQ(std::system(shot.c_str()), 0);
    EXPECT_EQ(storedLevel(), "int\t2\n");
}

// A window nobody can see (unmapped, as a minimised one is without a window manager to draw its
// icon) draws nothing and pauses the game, which shows its pause screen when the window is back.
TEST(WindowedPlay, AHiddenWindowDrawsNothingAndThePlayerComesBackToThePauseScreen) {
    if (!HaveXvfb() || std::system("command -v xdotool > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run or xdotool is not installed";
    test::TempDir dir;
    const std::string output = (dir / "out.txt").string();
    ASSERT_EQ(RunWithXdotool("play --scene Trash --frames 200 --window 640x360 --data-dir " + (dir / "data").string(),
                             "sleep 1; xdotool search --name Curbside windowunmap; sleep 2; "
                             "xdotool search --name Curbside windowmap; ",
                             output),
              0);
    std::ifstream in(output);
    const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t hidden = out.find("[window] out of sight: the game pauses and nothing is drawn");
    const size_t paused = out.find("[info] Paused while the player was away");
    const size_t back = out.find("[window] back in sight after ");
    ASSERT_NE(hidden, std::string::npos) << out;
    ASSERT_NE(back, std::string::npos) << out;
    EXPECT_NE(paused, std::string::npos) << out;
    // Paced to a few frames a second out of sight: two seconds are some frames, far fewer than
    // the display would have drawn.
    const int undrawn = std::atoi(out.c_str() + back + std::string("[window] back in sight after ").size());
    EXPECT_GT(undrawn, 0) << out;
    EXPECT_LT(undrawn, 60) << out;
}
