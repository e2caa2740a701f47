/*
 * Turns keys into the text a player reads, from one sorted map per table. Each factory starts from
 * the same cached English map and keeps it as it is, lays caller or file texts over it, or
 * rewrites it for the pseudo-locale, so a finished table needs no second map for plain lookups.
 * Get serves those and reports unknown keys. FormatStored calls Get, fills the fields and goes
 * back to the cached English when the table's own text cannot be formatted. A missing file, broken
 * JSON or a bad format leads to a warning and a fallback text.
 */
#include "engine/data/StringTable.h"

#include "engine/data/TextFile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace engine {

extern const char kEnglishStrings[];

namespace {

// Reads a flat object of key -> text; what is not a string is skipped with a warning.
bool ParseTexts(std::string_view json, std::string_view source, std::map<std::string, std::string, std::less<>>& out) {
    // The false argument turns exceptions off: broken JSON gives a discarded value, which is not
    // an object and so takes the same exit as an array or a number, with `out` untouched.
    const auto parsed = nlohmann::json::parse(json, nullptr, false);
    if (!parsed.is_object()) {
        Log::Warning("String table '{}' is not a JSON object of key -> text", source);
        return false;
    }
    // Entries are written over what `out` already holds, so passing in the English map gives a
    // merge: keys absent from the JSON keep their English text.
    for (const auto& [key, value] : parsed.items()) {
        if (value.is_string())
            out[key] = value.get<std::string>();
        else
            Log::Warning("String table '{}': '{}' is not a text, skipped", source, key);
    }
    return true;
}

const std::map<std::string, std::string, std::less<>>& EnglishTexts() {
    // Built on the first call and shared from then on. Tables take copies, so the pseudo-locale's
    // edits and a locale's overlay do not reach this map.
    static const auto texts = [] {
        std::map<std::string, std::string, std::less<>> english;
        ParseTexts(kEnglishStrings, "built-in English", english);
        return english;
    }();
    return texts;
}

// Accented stand-ins for the ASCII letters, all inside the UI font's glyph ranges.
constexpr std::array<const char*, 26> kAccentedLower = {"á", "b", "ç", "ď", "é", "f", "ĝ", "ĥ", "í",
                                                        "ĵ", "ķ", "ĺ", "m", "ñ", "ö", "p", "q", "ř",
                                                        "š", "ţ", "ü", "v", "ŵ", "x", "ý", "ž"};
constexpr std::array<const char*, 26> kAccentedUpper = {"Å", "B", "Ç", "Ď", "É", "F", "Ĝ", "Ĥ", "Í",
                                                        "Ĵ", "Ķ", "Ĺ", "M", "Ñ", "Ö", "P", "Q", "Ř",
                                                        "Š", "Ţ", "Ü", "V", "Ŵ", "X", "Ý", "Ž"};
// Padding that brings a text to 40 % longer, in words of its own as a translation's would be;
// Greek and Cyrillic check those glyphs too.
constexpr std::string_view kPadding = " ŀõřë ωжя";

// In UTF-8 the bytes after a character's first have the form 10xxxxxx: of the two bytes C5 80 for
// "ŀ", just 80 matches. Counting the other bytes therefore counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::unique_ptr<StringTable> StringTable::English() {
    return std::unique_ptr<StringTable>(new StringTable(kEnglish, EnglishTexts()));
}

std::unique_ptr<StringTable> StringTable::EnglishWith(Texts extra) {
    Texts texts = EnglishTexts();
    for (auto& [key, text] : extra) texts[key] = std::move(text);
    return std::unique_ptr<StringTable>(new StringTable(kEnglish, std::move(texts)));
}

std::unique_ptr<StringTable> StringTable::ForLocale(std::string_view locale, const std::filesystem::path& assetsDir) {
    if (locale == kEnglish) return English();
    Texts texts = EnglishTexts();
    if (locale == kPseudo) {
        for (auto& [key, text] : texts) text = Pseudo(text);
        return std::unique_ptr<StringTable>(new StringTable(kPseudo, std::move(texts)));
    }
    const std::filesystem::path file = assetsDir / "config" / "strings" / (std::string(locale) + ".json");
    std::string json, whyNot;
    if (!ReadTextFile(file, json, whyNot)) {
        Log::Warning("No string table for locale '{}' ({}): the game shows English", locale, whyNot);
        return English();
    }
    if (!ParseTexts(json, file.string(), texts)) {
        Log::Warning("The game shows English for locale '{}'", locale);
        return English();
    }
    return std::unique_ptr<StringTable>(new StringTable(std::string(locale), std::move(texts)));
}

// Swaps the letters outside braces, then pads. "Shop" has 4 characters, so `extra` is (8 + 4) / 5
// = 2, which is 1.6 rounded up, and the result is "[Šĥöp ŀ]".
std::string StringTable::Pseudo(std::string_view english) {
    std::string out = "[";
    int letters = 0, depth = 0;
    for (char c : english) {
        // Depth rises before the letter tests and falls after the closing brace is copied, so a
        // whole field passes unchanged, letters in its format spec included.
        if (c == '{') ++depth;
        if (depth == 0 && c >= 'a' && c <= 'z')
            out += kAccentedLower[std::size_t(c - 'a')];
        else if (depth == 0 && c >= 'A' && c <= 'Z')
            out += kAccentedUpper[std::size_t(c - 'A')];
        else
            out += c;
        if (c == '}' && depth > 0) --depth;
        if (!IsContinuationByte(c) && c != '\n') ++letters;
    }
    // 40 % more characters, whole padding characters only.
    const int extra = (letters * 2 + 4) / 5;
    for (int added = 0, at = 0; added < extra; ++added) {
        // Copies a character's first byte and then its continuation bytes, so the padding is not
        // cut inside a character; the modulo starts it again when a long text uses it up.
        do out += kPadding[std::size_t(at++) % kPadding.size()];
        while (IsContinuationByte(kPadding[std::size_t(at) % kPadding.size()]));
    }
    return out + "]";
}

const std::string& StringTable::Get(std::string_view key) const {
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    // The set remembers what was reported and also owns the returned string. Set nodes do not
    // move, so the reference stays good as later keys are added.
    auto [reported, first] = reportedMissing.emplace(key);
    if (first) Log::Warning("No text for '{}' in locale '{}'", key, name);
    return *reported;
}

std::string StringTable::FormatStored(std::string_view key,
                                      const fmt::dynamic_format_arg_store<fmt::format_context>& args) const {
    // For an unknown key this is the key itself, which then goes through vformat like any other
    // text.
    const std::string& format = Get(key);
    try {
        return fmt::vformat(format, args);
    } catch (const fmt::format_error& error) {
        Log::Warning("Text '{}' of locale '{}' is not a format for its values ({}): showing English", key, name,
                     error.what());
    }
    // Looked up in the built-in map, because this table's entry has just failed. With no English
    // entry, or one that fails too, the text is returned with its fields unfilled.
    const auto english = EnglishTexts().find(key);
    if (english == EnglishTexts().end()) return format;
    try {
        return fmt::vformat(english->second, args);
    } catch (const fmt::format_error&) {
        return english->second;
    }
}

}  // namespace engine
