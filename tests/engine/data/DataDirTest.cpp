/*
 * Covers where the data folder is and how it is kept private. The first test resolves the path
 * from the flag and environment without touching the disk; the others create folders and files in
 * a temporary directory and read back their permission bits, contents and logged errors.
 */
#include "engine/data/DataDir.h"

#include "engine/core/Log.h"
#include "tests/engine/data/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace engine {
namespace {

// Sets (or, with nullptr, unsets) an environment variable for the scope, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* variable, const char* value) : name(variable) {
        // The old value is copied because setenv may invalidate the pointer from getenv. An unset
        // variable leaves the optional empty, which keeps it distinct from one set to an empty
        // string.
        if (const char* old = std::getenv(variable)) previous = old;
        if (value) setenv(variable, value, 1);
        else unsetenv(variable);
    }
    ~ScopedEnv() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive the scope; the callers here pass
    // literals.
    const char* name;
    std::optional<std::string> previous;
};

mode_t Permissions(const std::filesystem::path& path) {
    struct stat info {};
    stat(path.c_str(), &info);
    // Masks off the file type and special bits, leaving the nine that chmod 0755 or 0600 would
    // set.
    return info.st_mode & 0777;
}

TEST(DataDir, ResolvesInOrderFlagEnvXdgHome) {
    struct Case { std::optional<std::string> flag; const char* env; const char* xdg; const char* expected; };
    ScopedEnv home("HOME", "/home/player");
    // The flag and CURBSIDE_DATA_DIR are used as they stand, while the XDG folder gets curbside
    // appended. A relative XDG path is ignored, so that row falls through to HOME.
    for (const Case& c : {Case{"/flag", "/env", "/xdg", "/flag"},
                          Case{"", "/env", "/xdg", "/env"},  // an empty value counts as unset
                          Case{std::nullopt, "/env", "/xdg", "/env"},
                          Case{std::nullopt, nullptr, "/xdg", "/xdg/curbside"},
                          Case{std::nullopt, "", "relative/xdg", "/home/player/.local/share/curbside"},
                          Case{std::nullopt, nullptr, nullptr, "/home/player/.local/share/curbside"}}) {
        ScopedEnv env("CURBSIDE_DATA_DIR", c.env);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(ResolveDataDir(c.flag), std::filesystem::path(c.expected)) << c.expected;
    }
}

TEST(DataDir, CreatesMissingFoldersOwnerOnlyAndLeavesExistingOnes) {
    test::TempDir temp;
    // Starting from 0755 makes a change visible: an existing folder forced to 0700 would fail the
    // check below.
    chmod(temp.Path().c_str(), 0755);
    std::filesystem::path dir = temp / "share/curbside";
    ASSERT_TRUE(EnsurePrivateDir(dir));
    EXPECT_EQ(Permissions(temp / "share"), 0700u);
    EXPECT_EQ(Permissions(dir), 0700u);
    EXPECT_EQ(Permissions(temp.Path()), 0755u);
    EXPECT_TRUE(EnsurePrivateDir(dir));  // already there
}

TEST(DataDir, RefusesAPathThatIsAFile) {
    test::TempDir temp;
    std::ofstream(temp / "taken") << "x";
    LogCapture log;
    EXPECT_FALSE(EnsurePrivateDir(temp / "taken"));
    // Here the file stands where a parent folder is needed, so creation fails one level higher.
    EXPECT_FALSE(EnsurePrivateDir(temp / "taken/inner"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST(DataDir, PrivateFilesAreOwnerOnlyAndReplacedWhole) {
    test::TempDir temp;
    std::filesystem::path file = temp / "consent.json";
    ASSERT_TRUE(WritePrivateFile(file, "{\"first\":1}"));
    // The second text is shorter, so writing over the first without truncating would leave its
    // tail behind.
    ASSERT_TRUE(WritePrivateFile(file, "{}"));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{}");
    EXPECT_EQ(Permissions(file), 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.Path()), {}), 1);  // no temp file left

    std::error_code error;
    ASSERT_TRUE(EnsurePrivateFile(temp / "installation-id", error));
    EXPECT_EQ(Permissions(temp / "installation-id"), 0600u);
    LogCapture log;
    // The parent folder doesn't exist and isn't created on the way, so the write fails with one
    // error.
    EXPECT_FALSE(WritePrivateFile(temp / "missing/file", "x"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
