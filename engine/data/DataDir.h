#pragma once
// The data dir: the one folder on the device that holds the preference store and the kits' own
// files (consent state, installation id, cached remote configuration). Everything in it is private
// to the player: folders are created 0700, files 0600.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

// First of: the explicit `--data-dir` value, env CURBSIDE_DATA_DIR, $XDG_DATA_HOME/curbside
// (only when absolute, as the XDG rules ask), ~/.local/share/curbside. Empty values count as unset.
// Does not touch the disk; call EnsurePrivateDir on the result.
std::filesystem::path ResolveDataDir(const std::optional<std::string>& explicitDir);

// Creates `dir` and any missing parents owner-only (0700). Folders that already exist keep their
// permissions: a player-chosen folder is theirs. False, with an error line, when it cannot.
bool EnsurePrivateDir(const std::filesystem::path& dir);

// Creates an empty owner-only (0600) file when none exists. SQLite gives its -wal and -shm files
// the permissions of the database, so creating the database this way keeps them private too.
// False, with the reason in `error`, when it cannot; the caller says what that means.
bool EnsurePrivateFile(const std::filesystem::path& file, std::error_code& error);

// Replaces `file` with `contents` all at once (write to a 0600 sibling, flush, rename), so a crash
// leaves either the old or the new contents, never half of each. False, with an error line, on failure.
bool WritePrivateFile(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine
