#pragma once
// A recorded run as a file: who recorded it, how the game was started, the data dir it started
// from (its preference store and the kits' files), the tape of everything that came in from
// outside, and the digests of the store and the log it ended with.
//
// On disk: the magic line "CURBSIDE-RUN\n", the format number (u32: 2 with the zone and culture,
// 1 without, as recordings were made before they were kept), the payload's length (u64),
// the payload, then its FNV-1a 64 checksum (u64), all little-endian. The reader trusts nothing:
// every count and length is checked against what is left, so a damaged, cut or foreign file is
// refused with a reason and never read past its end.
#include "engine/core/RunTape.h"
#include "engine/data/PrefStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct RunRecording {
    static constexpr std::string_view kMagic = "CURBSIDE-RUN\n";
    static constexpr std::uint32_t kFormat = 2;
    static constexpr std::uint32_t kFormatWithoutLocale = 1;
    // Neither a file nor any part of one may be larger; a recording of hours stays far below.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t(256) << 20;

    // One key of the starting store.
    struct Pref {
        std::string key;
        PrefKind kind = PrefKind::Int;
        std::int32_t intValue = 0;
        float floatValue = 0;
        std::string stringValue;
    };
    // The time zone and the date culture the run met. A replay keeps to them, so the dates it
    // reads and writes come out as recorded whatever the replaying machine's TZ and LANG.
    struct Locale {
        int utcOffsetSeconds = 0;   // local time minus UTC
        std::string cultureName;     // "en-US"; "" for the invariant culture
        std::string culturePattern;  // "M/d/yyyy h:mm:ss tt"
    };
    // One file of the starting data dir, by its path inside it ("consent.json", "navmesh/x.bin").
    struct DataFile {
        std::string path;
        std::string contents;
    };

    std::string gameVersion;
    std::string command;          // "play" or "autoplay"
    bool windowed = false;        // recorded in a window (its overlays and display answers)
    std::uint32_t seed = 0;
    std::string scene;            // the first scene; empty: build index 0
    int windowWidth = 0;          // the window asked for; 0: the settings' size
    int windowHeight = 0;
    std::string settings;         // the settings file's text
    std::optional<Locale> locale;  // none: recorded before it was kept (replays in the machine's)
    std::vector<Pref> prefs;
    std::vector<DataFile> files;
    int frames = 0;
    std::vector<TapeEvent> events;
    std::string storeDigest;
    std::string logDigest;

    std::string Write() const;
    // The recording, or nullopt with the reason in `error` ("not a recording", "damaged", ...).
    static std::optional<RunRecording> Read(std::string_view bytes, std::string& error);
    // A relative path with no "..", no empty or dot part and no backslash: safe to restore under a folder.
    static bool IsSafeDataPath(std::string_view path);
};

}  // namespace engine
