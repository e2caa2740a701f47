#pragma once
// The game's version. A recorded run names the version that made it, and only that version
// replays it: another build may play the same inputs differently.
namespace app {

inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace app
