#pragma once
// The id this installation signs in with anonymously: made once, then kept in its own
// owner-only file in the data dir. It identifies the player's device, so it is never logged.
#include <filesystem>
#include <string>

namespace sdk {

// The id in `file`, or a fresh one written there (0600, off the game thread) when the file is
// missing or does not hold an id. A fresh id that cannot be kept still serves this run; the writer
// logs why it was not kept.
std::string LoadOrCreateInstallationId(const std::filesystem::path& file);

}  // namespace sdk
