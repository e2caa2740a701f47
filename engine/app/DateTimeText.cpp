/*
 * Writes and reads local date-times by walking a culture's pattern token by token. Format and
 * Parse split the pattern in the same way, so a token added to one must be added to the other and
 * to IsTokenLetter. ForLocale picks the pattern from a locale name, and the overloads without a
 * culture use the current one. Parse gathers the fields first and checks their ranges after the
 * whole pattern has matched.
 */
#include "engine/app/DateTimeText.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <fmt/format.h>

namespace engine {
namespace {

const DateTimeCulture kInvariant{"", "MM/dd/yyyy HH:mm:ss"};

// Language-region (or language alone) and its default date-time pattern.
struct KnownCulture {
    const char* name;
    const char* pattern;
};
constexpr std::array<KnownCulture, 14> kCultures = {{
    {"en-US", "M/d/yyyy h:mm:ss tt"},
    {"en-GB", "dd/MM/yyyy HH:mm:ss"},
    {"en-AU", "d/MM/yyyy h:mm:ss tt"},
    {"en-CA", "yyyy-MM-dd h:mm:ss tt"},
    {"en", "M/d/yyyy h:mm:ss tt"},
    {"de", "dd.MM.yyyy HH:mm:ss"},
    {"fr", "dd/MM/yyyy HH:mm:ss"},
    {"es", "dd/MM/yyyy H:mm:ss"},
    {"it", "dd/MM/yyyy HH:mm:ss"},
    {"nl", "d-M-yyyy HH:mm:ss"},
    {"pt", "dd/MM/yyyy HH:mm:ss"},
    {"ru", "dd.MM.yyyy H:mm:ss"},
    {"ja", "yyyy/MM/dd H:mm:ss"},
    {"zh", "yyyy/M/d H:mm:ss"},
}};

// The longest run of one letter at `at`, for the tokens that repeat a letter.
size_t RunLength(std::string_view pattern, size_t at) {
    size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
    return end - at;
}

bool IsTokenLetter(char c) { return c == 'd' || c == 'M' || c == 'y' || c == 'H' || c == 'h' || c == 'm' || c == 's' || c == 't'; }

// Reads up to `most` digits (at least one, exactly `most` when `exact`).
bool ReadNumber(std::string_view text, size_t& at, size_t most, bool exact, int& value) {
    size_t digits = 0;
    value = 0;
    while (digits < most && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        // The callers ask for four digits at most, so the value cannot overflow an int.
        value = value * 10 + (text[at] - '0');
        ++at, ++digits;
    }
    return exact ? digits == most : digits > 0;
}

std::string Number(int value, bool twoDigits) {
    return twoDigits ? fmt::format("{:02}", value) : fmt::format("{}", value);
}

// The month is checked before it indexes the table. Century years are leap years when 400 divides
// them: 29 February passes for 2000 and is refused for 1900.
bool IsRealDate(int year, int month, int day) {
    if (year < 1 || month < 1 || month > 12 || day < 1) return false;
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[size_t(month - 1)] + (month == 2 && leap ? 1 : 0);
}

}  // namespace

DateTimeCulture DateTimeText::ForLocale(std::string_view localeName) {
    // "de_DE.UTF-8@euro" → "de-DE"
    std::string name(localeName.substr(0, localeName.find_first_of(".@")));
    for (char& c : name)
        if (c == '_') c = '-';
    // The full name is tried before the language alone, so "en-GB" gets its day-first pattern and
    // not the month-first one of "en".
    for (const KnownCulture& known : kCultures)
        if (name == known.name) return {known.name, known.pattern};
    const std::string language = name.substr(0, name.find('-'));
    // A region without its own row borrows its language's pattern but keeps its name: "de-AT"
    // becomes {"de-AT", "dd.MM.yyyy HH:mm:ss"}.
    for (const KnownCulture& known : kCultures)
        if (language == known.name) return {name, known.pattern};
    return kInvariant;
}

std::unique_ptr<DateTimeCulture> DateTimeCulture::MakeFallback() {
    // The first variable that is set and not empty decides, even when its locale is unknown:
    // LC_ALL=C gives the invariant culture whatever LANG says.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
        if (const char* value = std::getenv(variable); value && *value)
            return std::make_unique<DateTimeCulture>(DateTimeText::ForLocale(value));
    return std::make_unique<DateTimeCulture>(kInvariant);
}

std::string DateTimeText::Format(const LocalDateTime& moment) { return Format(moment, DateTimeCulture::Current()); }

std::optional<LocalDateTime> DateTimeText::Parse(std::string_view text) {
    return Parse(text, DateTimeCulture::Current());
}

// With "M/d/yyyy h:mm:ss tt", 5 March 2024 at 00:07:09 becomes "3/5/2024 12:07:09 AM". Doubling a
// letter pads day, month and hour to two digits; minutes, seconds and the year are padded whatever
// the run.
std::string DateTimeText::Format(const LocalDateTime& m, const DateTimeCulture& culture) {
    const std::string_view pattern = culture.pattern;
    std::string out;
    for (size_t at = 0; at < pattern.size();) {
        const char c = pattern[at];
        // A literal advances by one character, so repeated literals are copied one by one.
        const size_t run = IsTokenLetter(c) ? RunLength(pattern, at) : 1;
        const bool two = run >= 2;
        // A 12-hour clock has no hour 0: 0 and 12 both show as 12, and 15 shows as 3.
        const int hour12 = m.hour % 12 == 0 ? 12 : m.hour % 12;
        switch (c) {
            case 'd': out += Number(m.day, two); break;
            case 'M': out += Number(m.month, two); break;
            case 'y': out += fmt::format("{:04}", m.year); break;
            case 'H': out += Number(m.hour, two); break;
            case 'h': out += Number(hour12, two); break;
            case 'm': out += fmt::format("{:02}", m.minute); break;
            case 's': out += fmt::format("{:02}", m.second); break;
            case 't': out += m.hour < 12 ? "AM" : "PM"; break;
            default: out += c;
        }
        at += run;
    }
    return out;
}

std::optional<LocalDateTime> DateTimeText::Parse(std::string_view text, const DateTimeCulture& culture) {
    const std::string_view pattern = culture.pattern;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int pm = -1;  // -1: no AM/PM in the pattern
    size_t at = 0;
    for (size_t p = 0; p < pattern.size();) {
        const char c = pattern[p];
        const size_t run = IsTokenLetter(c) ? RunLength(pattern, p) : 1;
        const bool two = run >= 2;
        bool ok = true;
        switch (c) {
            // A single letter takes one or two digits, a doubled one exactly two: "d" reads "5"
            // and "05", "dd" refuses "5".
            case 'd': ok = ReadNumber(text, at, 2, two, day); break;
            case 'M': ok = ReadNumber(text, at, 2, two, month); break;
            case 'y': ok = ReadNumber(text, at, 4, true, year); break;
            case 'H': case 'h': ok = ReadNumber(text, at, 2, two, hour); break;
            case 'm': ok = ReadNumber(text, at, 2, true, minute); break;
            case 's': ok = ReadNumber(text, at, 2, true, second); break;
            case 't':
                ok = text.substr(at, 2) == "AM" || text.substr(at, 2) == "PM";
                if (ok) pm = text.substr(at, 2) == "PM", at += 2;
                break;
            // On a mismatch the position has moved on too, but the check below returns before it
            // is used again.
            default: ok = at < text.size() && text[at] == c, ++at;
        }
        if (!ok) return std::nullopt;
        p += run;
    }
    // Text left over after the pattern is refused, as are fields the pattern never filled: year,
    // month and day start at 0, which is no real date.
    if (at != text.size() || !IsRealDate(year, month, day) || minute > 59 || second > 59) return std::nullopt;
    if (pm == -1 ? hour > 23 : hour < 1 || hour > 12) return std::nullopt;
    // 12 AM becomes 0 and 12 PM stays 12, since 12 % 12 is 0 before the half day is added. This
    // must follow the 1 to 12 check above.
    if (pm != -1) hour = hour % 12 + (pm ? 12 : 0);
    return WallClock::FromLocal(year, month, day, hour, minute, second);
}

}  // namespace engine
