#pragma once
// A local date and time as text in the culture of the environment's locale (LC_ALL, LC_TIME,
// LANG), the way a phone's date-time prints by default, and that text read back. A locale the
// table does not know, "C" and "POSIX" use the invariant culture. Text written under one culture
// may not read back under another: callers treat that as "no date".
#include "engine/app/WallClock.h"
#include "engine/core/Service.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The culture in use is the installed one (tests install one for their locale), else the
// environment's, read at first use.
struct DateTimeCulture : Service<DateTimeCulture> {
    DateTimeCulture(std::string cultureName, std::string culturePattern)
        : name(std::move(cultureName)), pattern(std::move(culturePattern)) {}
    static std::unique_ptr<DateTimeCulture> MakeFallback();

    std::string name;     // "en-US"; "" for the invariant culture
    // Tokens: d dd M MM yyyy (date), H HH h hh mm ss tt (time); anything else is literal.
    std::string pattern;  // "M/d/yyyy h:mm:ss tt"
};

class DateTimeText {
public:
    // The culture of a locale name such as "de_DE.UTF-8".
    static DateTimeCulture ForLocale(std::string_view localeName);

    static std::string Format(const LocalDateTime& moment);
    // Empty when the text does not follow the current culture's pattern or names no real date.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    static std::string Format(const LocalDateTime& moment, const DateTimeCulture& culture);
    static std::optional<LocalDateTime> Parse(std::string_view text, const DateTimeCulture& culture);
};

}  // namespace engine
