/*
 * Packs display answers into bytes for the tape and, in a replay, unpacks them again in place of
 * asking a real display. Each query consumes the next Display entry, so the order of queries must
 * match the recorded run, and an entry that is missing or has the wrong shape gives way to the
 * headless platform's answer.
 */
#include "engine/app/TapePlatform.h"

#include "engine/core/Bytes.h"
#include "engine/core/RunTape.h"

#include <optional>

namespace engine {
namespace {

constexpr std::uint64_t kMostModes = 4096;

std::optional<std::vector<Resolution>> DecodeModes(std::optional<std::string> data) {
    if (!data) return std::nullopt;
    ByteReader in(*data);
    std::uint64_t count = 0;
    // The count is checked before it sizes the vector, so a damaged entry cannot ask for a huge
    // allocation.
    if (!in.Varint(count) || count > kMostModes) return std::nullopt;
    std::vector<Resolution> modes(count);
    for (Resolution& mode : modes) in.I32(mode.width), in.I32(mode.height), in.I32(mode.refreshRate);
    if (!in.AtEnd()) return std::nullopt;
    return modes;
}

}  // namespace

std::string TapePlatform::Encode(const std::vector<Resolution>& resolutions) {
    ByteWriter out;
    out.Varint(resolutions.size());
    // Width, height, refresh rate: DecodeModes reads the fields in this same order.
    for (const Resolution& mode : resolutions) out.I32(mode.width), out.I32(mode.height), out.I32(mode.refreshRate);
    return out.Take();
}

std::string TapePlatform::Encode(bool fullScreen) { return std::string(1, fullScreen ? '\1' : '\0'); }

std::vector<Resolution> TapePlatform::SupportedResolutions() const {
    if (auto modes = DecodeModes(RunTape::TakeNext(TapeChannel::Display))) return *modes;
    return headless.SupportedResolutions();
}

Resolution TapePlatform::CurrentResolution() const {
    if (auto modes = DecodeModes(RunTape::TakeNext(TapeChannel::Display)); modes && modes->size() == 1)
        return modes->front();
    return headless.CurrentResolution();
}

bool TapePlatform::fullScreen() const {
    if (auto data = RunTape::TakeNext(TapeChannel::Display); data && data->size() == 1) return (*data)[0] != 0;
    return headless.fullScreen();
}

void TapePlatform::SetResolution(const Resolution& resolution, bool fullScreen) {
    // For a run recorded in a window nothing happens here, because the new size arrives with the
    // recorded window events.
    if (!inWindow) headless.SetResolution(resolution, fullScreen);
}

std::string TapePlatform::FittingQualityLevel() const {
    return RunTape::TakeNext(TapeChannel::Display).value_or(headless.FittingQualityLevel());
}

void TapePlatform::OpenPage(const std::string& address) {
    if (!inWindow) headless.OpenPage(address);
}

}  // namespace engine
