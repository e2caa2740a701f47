#include "engine/data/PrefDump.h"

#include "engine/data/JsonValue.h"

#include <fmt/format.h>

#include <optional>

namespace engine {

// Keys and strings are the game's or the player's own text: a TAB or newline in them must not
// start a field or a line of their own.
std::string EscapedPrefText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            default: out += c;
        }
    }
    return out;
}

std::string PrefKindAndValue(const PrefStore& store, const std::string& key, PrefKind kind) {
    switch (kind) {
        case PrefKind::Int: return fmt::format("int\t{}", store.GetInt(key));
        case PrefKind::Float: return fmt::format("float\t{}", FormatFloat(store.GetFloat(key)));
        case PrefKind::String: return fmt::format("string\t{}", EscapedPrefText(store.GetString(key)));
    }
    return {};
}

std::vector<std::string> PrefDumpLines(const PrefStore& store) {
    std::vector<std::string> lines;
    for (const std::string& key : store.Keys())
        if (std::optional<PrefKind> kind = store.Kind(key))
            lines.push_back(fmt::format("{}\t{}", EscapedPrefText(key), PrefKindAndValue(store, key, *kind)));
    return lines;
}

}  // namespace engine
