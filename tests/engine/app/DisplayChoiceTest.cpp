// The full-screen choice kept across runs, and a broken file that must not stop the game.
#include "engine/app/DisplayChoice.h"
#include "engine/core/Log.h"
#include "engine/data/DataDir.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DisplayChoice, KeptAcrossRunsAndABrokenFileGivesTheWindow) {
    test::TempDir dir;
    const auto file = dir / "display.json";
    EXPECT_FALSE(DisplayChoice::Load(file).fullScreen);  // never chosen

    ASSERT_TRUE(DisplayChoice{true}.Save(file));
    EXPECT_TRUE(DisplayChoice::Load(file).fullScreen);
    ASSERT_TRUE(DisplayChoice{false}.Save(file));
    EXPECT_FALSE(DisplayChoice::Load(file).fullScreen);

    for (const char* broken : {"not json", "[1, 2]", R"({"fullScreen": "yes"})"}) {
        ASSERT_TRUE(WritePrivateFile(file, broken));
        LogCapture capture;
        EXPECT_FALSE(DisplayChoice::Load(file).fullScreen) << broken;
        EXPECT_EQ(capture.Count(LogLevel::Error), 1) << broken;
    }
}

}  // namespace
}  // namespace engine
