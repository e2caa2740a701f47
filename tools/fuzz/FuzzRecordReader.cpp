// Arbitrary bytes into the record reader, for a record with every kind of field. Besides "never
// crashes", it checks that whatever reads back writes out and reads back to the same text.
#include "engine/core/Log.h"
#include "engine/data/JsonRecord.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum class Kind : std::uint8_t { Paper, Plastic, Glass };

struct Inner {
    int index = -1;
    bool isInTrunk = false;
    engine::Vector3 where{};
};
CURBSIDE_RECORD(Inner, index, isInTrunk, where);

struct Everything {
    bool flag = false;
    int count = 0;
    std::int64_t wide = 0;
    std::uint8_t small = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;
    Kind kind = Kind::Paper;
    engine::Vector2 planar{};
    engine::Vector3 position{};
    engine::Vector4 tip{};
    engine::Quaternion rotation = engine::IdentityRotation();
    engine::Color tint{};
    std::vector<int> ids;
    std::vector<bool> flags;
    std::vector<std::string> names;
    std::array<float, 3> triple{};
    Inner inner{};
    std::vector<Inner> inners;
    std::vector<std::vector<int>> grid;
};
CURBSIDE_RECORD(Everything, flag, count, wide, small, ratio, precise, name, kind, planar, position, tip, rotation,
                tint, ids, flags, names, triple, inner, inners, grid);

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleEnabled(false);  // millions of error lines would only slow the run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Everything fallback;
    fallback.name = "fallback";
    Everything read = engine::FromJson(text, fallback, "fuzz");
    for (engine::JsonStyle style : {engine::JsonStyle::Compact, engine::JsonStyle::Indented}) {
        std::string written = engine::ToJson(read, style);
        if (engine::ToJson(engine::FromJson(written, fallback, "rewrite"), style) != written) std::abort();
    }
    return 0;
}
