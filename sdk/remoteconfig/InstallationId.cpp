#include "sdk/remoteconfig/InstallationId.h"

#include "engine/core/Log.h"
#include "engine/data/PrivateFileWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <random>

namespace sdk {
namespace {

constexpr std::size_t kIdLength = 32;

bool IsId(const std::string& text) {
    return text.size() == kIdLength &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) && !std::isupper(c); });
}

// Not from the game's seeded source: two installations must not share an id because they share a seed.
std::string NewId() {
    std::random_device device;
    std::string id;
    while (id.size() < kIdLength) id += fmt::format("{:08x}", device());
    return id;
}

}  // namespace

std::string LoadOrCreateInstallationId(const std::filesystem::path& file) {
    engine::PrivateFileWriter& writer = engine::PrivateFileWriter::Current();
    std::string stored;
    std::string whyNot;
    if (writer.Read(file, stored, whyNot)) stored = stored.substr(0, stored.find('\n'));
    if (IsId(stored)) {
        // Someone may have widened it; an id that names the device stays the owner's alone.
        std::error_code ignored;
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     ignored);
        return stored;
    }
    if (!stored.empty()) engine::Log::Warning("The installation id file does not hold an id; making a new one");
    std::string id = NewId();
    writer.Write(file, id + "\n");
    return id;
}

}  // namespace sdk
