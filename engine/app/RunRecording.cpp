/*
 * Turns a recorded run into bytes and back. Write builds the payload first, because the header
 * needs its length and the end its checksum; Read checks magic, format, length and checksum in
 * that order before a single field is parsed. ReadPayload must take the fields in exactly the
 * order Write puts them, as nothing in the file names them. A refused file yields no partial run,
 * only a reason.
 */
#include "engine/app/RunRecording.h"

#include "engine/core/Bytes.h"

#include <algorithm>

namespace engine {
namespace {

// In bytes, and equal to kMaxBytes, so a single text may fill a whole recording; names and paths
// get the far smaller limit below.
constexpr std::size_t kMaxText = 256u << 20;
constexpr std::size_t kMaxName = 4096;

void WritePref(ByteWriter& out, const RunRecording::Pref& pref) {
    out.Text(pref.key);
    // ReadPref tests this byte as 0, 1 or 2, so the numbering of PrefKind is part of the file
    // format.
    out.U8(static_cast<std::uint8_t>(pref.kind));
    switch (pref.kind) {
        case PrefKind::Int: out.I32(pref.intValue); break;
        case PrefKind::Float: out.F32(pref.floatValue); break;
        case PrefKind::String: out.Text(pref.stringValue); break;
    }
}

bool ReadPref(ByteReader& in, RunRecording::Pref& pref) {
    std::uint8_t kind = 0;
    if (!in.Text(pref.key, kMaxName) || !in.U8(kind)) return false;
    switch (kind) {
        case 0: pref.kind = PrefKind::Int; return in.I32(pref.intValue);
        case 1: pref.kind = PrefKind::Float; return in.F32(pref.floatValue);
        case 2: pref.kind = PrefKind::String; return in.Text(pref.stringValue, kMaxText);
        // With an unknown kind the value's length is unknown too, so nothing after it could be
        // read.
        default: return in.Fail();
    }
}

// A count read from the file, no larger than the bytes left could hold at `minBytes` each.
bool ReadCount(ByteReader& in, std::uint64_t& count, std::size_t minBytes) {
    // Dividing what is left avoids the overflow that multiplying a huge count could cause. With
    // 100 bytes left and 2 per item, 50 passes and 51 fails.
    return in.Varint(count) && (count <= in.Remaining() / minBytes || in.Fail());
}

// The payload, field by field; false as soon as anything does not fit.
bool ReadPayload(ByteReader& in, std::uint32_t format, RunRecording& run) {
    std::uint8_t windowed = 0;
    std::int32_t width = 0, height = 0, frames = 0;
    in.Text(run.gameVersion, kMaxName);
    in.Text(run.command, kMaxName);
    in.U8(windowed);
    in.U32(run.seed);
    in.Text(run.scene, kMaxName);
    in.I32(width);
    in.I32(height);
    in.Text(run.settings, kMaxText);
    // The reads above go unchecked one by one; this test answers for all of them before their
    // values are used.
    if (!in.ok() || windowed > 1 || width < 0 || height < 0) return in.Fail();
    run.windowed = windowed == 1;
    run.windowWidth = width;
    run.windowHeight = height;
    // Format 1 has no such fields, so the locale stays empty and the next bytes are already the
    // preference count.
    if (format != RunRecording::kFormatWithoutLocale) {
        // Assigned, not emplaced: clang does not count a nested struct with member defaults as
        // default-constructible while its enclosing class is still being read.
        run.locale = RunRecording::Locale{};
        RunRecording::Locale& locale = *run.locale;
        std::int32_t offset = 0;
        in.I32(offset);
        in.Text(locale.cultureName, kMaxName);
        in.Text(locale.culturePattern, kMaxName);
        // No zone is more than a day from UTC.
        if (!in.ok() || offset <= -86400 || offset >= 86400) return in.Fail();
        locale.utcOffsetSeconds = offset;
    }

    std::uint64_t count = 0;
    if (!ReadCount(in, count, 2)) return false;
    // Each item is read before it is kept, so a made-up count cannot make the reader allocate.
    for (std::uint64_t i = 0; i < count; ++i) {
        RunRecording::Pref pref;
        if (!ReadPref(in, pref)) return false;
        run.prefs.push_back(std::move(pref));
    }
    if (!ReadCount(in, count, 2)) return false;
    for (std::uint64_t i = 0; i < count; ++i) {
        RunRecording::DataFile file;
        // One unsuitable path refuses the whole recording, so a run that was read holds only paths
        // that stay inside its folder.
        if (!in.Text(file.path, kMaxName) || !in.Text(file.contents, kMaxText) || !RunRecording::IsSafeDataPath(file.path))
            return in.Fail();
        run.files.push_back(std::move(file));
    }

    // An event takes at least three bytes: one each for its step, its channel and the length of
    // its data.
    if (!in.I32(frames) || frames < 0 || !ReadCount(in, count, 3)) return in.Fail();
    run.frames = frames;
    std::uint64_t frame = 0;
    for (std::uint64_t i = 0; i < count; ++i) {
        TapeEvent& event = run.events.emplace_back();
        std::uint64_t step = 0;
        std::uint8_t channel = 0;
        // Frames are stored as steps from the event before, so they never go back.
        if (!in.Varint(step) || !in.U8(channel) || !in.Text(event.data, kMaxText)) return false;
        // Steps of 5, 0 and 3 give frames 5, 5 and 8; several events may share a frame.
        frame += step;
        // The step is tested by itself because the sum can wrap: from frame 5, a step of 2^64 - 3
        // lands on 2, which the second test alone would accept.
        if (step > std::uint64_t(frames) || frame > std::uint64_t(frames) ||
            channel >= static_cast<std::uint8_t>(TapeChannel::Count))
            return in.Fail();
        event.frame = static_cast<int>(frame);
        event.channel = static_cast<TapeChannel>(channel);
    }
    in.Text(run.storeDigest, kMaxName);
    in.Text(run.logDigest, kMaxName);
    // Bytes left after the last digest mean the payload is not laid out as expected, so they count
    // as damage.
    return in.AtEnd();
}

}  // namespace

bool RunRecording::IsSafeDataPath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    // Runs once more when start equals the size, so "a/" yields an empty last part and is refused,
    // while "a/b" ends after "b".
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::string RunRecording::Write() const {
    ByteWriter body;
    body.Text(gameVersion);
    body.Text(command);
    body.U8(windowed ? 1 : 0);
    body.U32(seed);
    body.Text(scene);
    body.I32(windowWidth);
    body.I32(windowHeight);
    body.Text(settings);
    if (locale) {
        body.I32(locale->utcOffsetSeconds);
        body.Text(locale->cultureName);
        body.Text(locale->culturePattern);
    }
    body.Varint(prefs.size());
    for (const Pref& pref : prefs) WritePref(body, pref);
    body.Varint(files.size());
    for (const DataFile& file : files) {
        body.Text(file.path);
        body.Text(file.contents);
    }
    body.I32(frames);
    body.Varint(events.size());
    int previous = 0;
    for (const TapeEvent& event : events) {
        // Events must be in frame order. A step backwards would turn into a huge unsigned number,
        // and ReadPayload would refuse the file.
        body.Varint(static_cast<std::uint64_t>(event.frame - previous));
        body.U8(static_cast<std::uint8_t>(event.channel));
        body.Text(event.data);
        previous = event.frame;
    }
    body.Text(storeDigest);
    body.Text(logDigest);

    ByteWriter out;
    out.Raw(kMagic);
    // Has to agree with whether the locale was written above, since the reader decides by this
    // number alone.
    out.U32(locale ? kFormat : kFormatWithoutLocale);
    out.U64(body.bytes().size());
    out.Raw(body.bytes());
    out.U64(Fnv1a64(body.bytes()));
    return out.Take();
}

std::optional<RunRecording> RunRecording::Read(std::string_view bytes, std::string& error) {
    if (bytes.size() < kMagic.size() || bytes.substr(0, kMagic.size()) != kMagic) {
        error = "not a recorded run";
        return std::nullopt;
    }
    ByteReader header(bytes.substr(kMagic.size()));
    std::uint32_t format = 0;
    std::uint64_t length = 0;
    if (!header.U32(format)) {
        error = "the file is cut short";
        return std::nullopt;
    }
    if (format != kFormat && format != kFormatWithoutLocale) {
        error = "recorded in format " + std::to_string(format) + ", this game reads formats " +
                std::to_string(kFormatWithoutLocale) + " and " + std::to_string(kFormat);
        return std::nullopt;
    }
    // The limit is tested before 8 is added for the checksum, so a made-up length cannot wrap the
    // sum around.
    if (!header.U64(length) || length > kMaxBytes || header.Remaining() < length + 8) {
        error = "the file is cut short";
        return std::nullopt;
    }
    // The 12 bytes are the format's 4 and the length's 8; after the 13 of the magic, the payload
    // starts at byte 25.
    const std::string_view payload = bytes.substr(kMagic.size() + 12, length);
    ByteReader tail(bytes.substr(kMagic.size() + 12 + length));
    std::uint64_t checksum = 0;
    // Needs no check of its own, as the length test above made sure that 8 bytes follow the
    // payload.
    tail.U64(checksum);
    if (!tail.AtEnd()) {
        error = "the file has bytes after its end";
        return std::nullopt;
    }
    if (checksum != Fnv1a64(payload)) {
        error = "the file is damaged (its checksum does not match)";
        return std::nullopt;
    }
    RunRecording run;
    ByteReader in(payload);
    if (!ReadPayload(in, format, run)) {
        error = "the file is damaged (its contents do not read)";
        return std::nullopt;
    }
    return run;
}

}  // namespace engine
