// `cmake --install` under a prefix of the player's choosing: the game plays from there alone.
#include "tests/engine/data/TempDir.h"
#include "tests/support/Shell.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using test::Quoted;
using test::RunShell;
using Outcome = test::ShellOutcome;

TEST(Install, PutsTheGameItsAssetsDesktopEntryManualAndCompletionUnderThePrefixAndPlaysFromThere) {
    engine::test::TempDir dir;
    const std::filesystem::path buildDir = std::filesystem::path(CURBSIDE_BIN_DIR).parent_path();
    const Outcome install = RunShell("cmake --install " + Quoted(buildDir) + " --prefix " + Quoted(dir / "staged"));
    ASSERT_EQ(install.status, 0) << install.out;
    // Whatever prefix it was installed to, the tree can move: nothing in it names where it was put.
    const std::filesystem::path prefix = dir / "moved";
    std::filesystem::rename(dir / "staged", prefix);
    for (const char* file : {"bin/curbside", "share/curbside/config/settings.json", "share/curbside/scenes/Trash.json",
                             "share/applications/curbside.desktop", "share/icons/hicolor/256x256/apps/curbside.png",
                             "share/bash-completion/completions/curbside", "share/man/man6/curbside.6"})
        EXPECT_TRUE(std::filesystem::is_regular_file(prefix / file)) << file;
#ifndef __SANITIZE_ADDRESS__  // the sanitizers' reports name source files; the game never reads them
    std::ifstream binary(prefix / "bin/curbside", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(binary), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.find(CURBSIDE_SOURCE_DIR), std::string::npos) << "the checkout's path is compiled in";
#endif

    const std::string game = "env -u CURBSIDE_ASSETS_DIR " + Quoted(prefix / "bin/curbside");
    EXPECT_EQ(RunShell(game + " --version").out, std::string("curbside ") + CURBSIDE_VERSION + "\n");
    // The checkout is hidden behind an empty folder where the machine lets us (as root, in a mount
    // namespace of the test's own), so the level is played from the prefix or not at all.
    const std::string level = game + " autoplay --levels 1 --doors none --headless --seed 3 --data-dir " + Quoted(dir / "data");
    const std::filesystem::path hidden = dir / "play-with-the-checkout-hidden.sh";
    std::ofstream(hidden) << "mount -t tmpfs none " << Quoted(CURBSIDE_SOURCE_DIR) << " && exec " << level << "\n";
    const bool canHide = RunShell("unshare -m true").status == 0;
    const Outcome play = RunShell(canHide ? "unshare -m sh " + Quoted(hidden) : level);
    EXPECT_EQ(play.status, 0) << play.out;
    EXPECT_NE(play.out.find("[bot] summary: 1 of 1 levels finished"), std::string::npos) << play.out;
}

}  // namespace
