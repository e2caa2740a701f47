#include "engine/data/JsonRecord.h"

#include "engine/core/Log.h"

namespace engine {
namespace {

// Matches what a designer's editor and the saved inventory use: four spaces.
constexpr int kIndent = 4;

}  // namespace

std::string DumpJson(const Json& json, JsonStyle style) {
    return json.dump(style == JsonStyle::Indented ? kIndent : -1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> ParseJson(std::string_view text, std::string_view context) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        LogJsonReadError(context, fmt::format("not valid JSON (at byte {})", error.byte));
    } catch (const Json::exception&) {
        // The parser reports a number too large for a double this way.
        LogJsonReadError(context, "not valid JSON (a number out of range)");
    }
    return std::nullopt;
}

void LogJsonReadError(std::string_view context, std::string_view reason) {
    Log::Error("Could not read {}: {}", context, reason);
}

}  // namespace engine
