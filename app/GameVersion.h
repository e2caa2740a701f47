#pragma once
// The game's version. A recorded run names the version that made it, and only that version
// replays it: another build may play the same inputs differently.
namespace app {

// From the project's version in CMake.
inline constexpr const char* kGameVersion = CURBSIDE_VERSION;

}  // namespace app
