/*
 * Hashes the store's dump lines, then the captured log lines, each as one running FNV-1a hash kept
 * as 16 hex digits. The constructor settles the two spellings of the data dir that Finish replaces
 * in the log. Finish is meant for one call: it drops the capture, so a second would hash no log
 * lines, and before the first both digests are empty strings.
 */
#include "app/RunDigests.h"

#include "engine/core/Bytes.h"
#include "engine/data/DataDir.h"
#include "engine/data/PrefDump.h"

#include <fmt/format.h>

#include <cctype>
#include <string_view>

namespace app {
namespace {

std::string Hex(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

// A character that may continue a path, so a match inside a longer name is not the data dir.
bool PathCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

// The data dir as a whole path only: a short relative dir ("d") must not match inside words.
std::string WithoutDir(std::string text, const std::string& dir) {
    constexpr std::string_view kPlaceholder = "<data dir>";
    if (dir.empty()) return text;
    for (std::size_t at = 0; (at = text.find(dir, at)) != std::string::npos;) {
        const std::size_t end = at + dir.size();
        // With the dir "d", "d/prefs" becomes "<data dir>/prefs", while "old" and "a/d" stay as
        // they are.
        const bool startsPath = at == 0 || (!PathCharacter(text[at - 1]) && text[at - 1] != '/');
        const bool endsPath = end == text.size() || !PathCharacter(text[end]);
        if (!startsPath || !endsPath) {
            ++at;
            continue;
        }
        text.replace(at, dir.size(), kPlaceholder);
        // Goes on behind the placeholder: a dir named "data" would match inside it again and the
        // loop would never end.
        at += kPlaceholder.size();
    }
    return text;
}

}  // namespace

RunDigests::RunDigests(std::filesystem::path dir, std::optional<std::filesystem::path> lines)
    : dataDir(std::move(dir)), linesFile(std::move(lines)) {
    std::error_code unresolvable;
    absoluteDir = std::filesystem::absolute(dataDir, unresolvable).lexically_normal().string();
}

void RunDigests::Finish(const engine::PrefStore& store) {
    std::uint64_t storeHash = engine::Fnv1a64("");
    for (const std::string& line : engine::PrefDumpLines(store)) storeHash = engine::Fnv1a64(line + '\n', storeHash);
    storeDigest = Hex(storeHash);

    std::uint64_t logHash = engine::Fnv1a64("");
    std::string digested;
    if (capture)
        for (const engine::LogLine& line : capture->Lines()) {
            const std::string text = fmt::format("[{}] {}\n", engine::LogLevelName(line.level),
                                                 WithoutDir(WithoutDir(line.text, absoluteDir), dataDir.string()));
            logHash = engine::Fnv1a64(text, logHash);
            if (linesFile) digested += text;
        }
    logDigest = Hex(logHash);
    capture.reset();
    if (linesFile) engine::WritePrivateFile(*linesFile, digested);
}

}  // namespace app
