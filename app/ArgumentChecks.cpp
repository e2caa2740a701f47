/*
 * Turns command line text into checked numbers and wraps the checks as CLI11 validators. A
 * validator accepts by returning an empty string; other text is the message for the user. Numbers
 * go through ParseWhole, so trailing characters fail before the limits are tested.
 */
#include "app/ArgumentChecks.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <string>

namespace app {

bool ParseWindowSize(const std::string& text, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    int w = 0, h = 0;
    // The npos test comes first, as x + 1 would wrap to 0. In 1280x720, x is 4 and the halves are
    // 1280 and 720; 1280x fails on its empty half, 1280x720x2 on the second x.
    if (x == std::string::npos || !ParseWhole(std::string_view(text).substr(0, x), w) ||
        !ParseWhole(std::string_view(text).substr(x + 1), h) || w < 1 || h < 1 || w > kMaxWindowSide ||
        h > kMaxWindowSide)
        return false;
    width = w;
    height = h;
    return true;
}

CLI::Validator CountFrom(int min) {
    return CLI::Validator(
        [min](std::string& text) {
            int value = 0;
            if (ParseWhole(text, value) && value >= min) return std::string();
            return fmt::format("expected a whole number from {} to {}, not '{}'", min,
                               std::numeric_limits<int>::max(), text);
        },
        fmt::format("INT>={}", min));
}

CLI::Validator GameSeconds() {
    return CLI::Validator(
        [](std::string& text) {
            double seconds = 0;
            // from_chars also reads inf and nan into a double, hence the finite test.
            if (ParseWhole(text, seconds) && std::isfinite(seconds) && seconds > 0 && seconds <= kMaxGameSeconds)
                return std::string();
            return fmt::format("expected seconds above 0 and at most {}, not '{}'", kMaxGameSeconds, text);
        },
        "SECONDS");
}

CLI::Validator WindowSize() {
    return CLI::Validator(
        [](std::string& text) {
            int width = 0, height = 0;
            if (ParseWindowSize(text, width, height)) return std::string();
            return fmt::format("expected WxH such as 1280x720, each side from 1 to {}, not '{}'", kMaxWindowSide, text);
        },
        "WxH");
}

CLI::Validator NotEmpty() {
    return CLI::Validator([](std::string& text) { return text.empty() ? std::string("must not be empty") : std::string(); },
                          "TEXT");
}

}  // namespace app
