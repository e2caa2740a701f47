// Date-time text in the environment's culture: each culture reads back what it writes, locale
// names map to their culture, and text from another culture or no real date does not read.
#include "engine/app/DateTimeText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DateTimeText, EachCultureReadsBackWhatItWrites) {
    // 7 March at 15:04:09 tells the cultures apart: one-digit day and month show the zero padding,
    // 3 and 7 show which comes first, and hour 15 shows a 12-hour clock.
    const LocalDateTime afternoon = WallClock::FromLocal(2026, 3, 7, 15, 4, 9);
    const LocalDateTime midnight = WallClock::FromLocal(2026, 12, 31, 0, 0, 0);
    struct Case { const char* locale; const char* text; };
    // The encoding and the "@euro" part do not change the culture, and the unknown "xx_YY" writes
    // the same text as "C".
    for (auto [locale, text] : {Case{"C", "03/07/2026 15:04:09"}, {"en_US.UTF-8", "3/7/2026 3:04:09 PM"},
                                {"en_GB.UTF-8", "07/03/2026 15:04:09"}, {"de_DE.UTF-8@euro", "07.03.2026 15:04:09"},
                                {"de_AT", "07.03.2026 15:04:09"}, {"xx_YY", "03/07/2026 15:04:09"}}) {
        const DateTimeCulture culture = DateTimeText::ForLocale(locale);
        EXPECT_EQ(DateTimeText::Format(afternoon, culture), text) << locale;
        // Midnight is the hard case for a 12-hour clock: hour 0 is written as 12 AM and must come
        // back as 0, not 12.
        for (const LocalDateTime& moment : {afternoon, midnight}) {
            auto back = DateTimeText::Parse(DateTimeText::Format(moment, culture), culture);
            ASSERT_TRUE(back) << locale;
            // Both moments fall on whole seconds, because the text carries no milliseconds and
            // could not give them back.
            EXPECT_EQ(back->unixMilliseconds, moment.unixMilliseconds) << locale;
        }
    }
    EXPECT_EQ(DateTimeText::Format(midnight, DateTimeText::ForLocale("en_US")), "12/31/2026 12:00:00 AM");
}

TEST(DateTimeText, TextOfAnotherCultureOrNoRealDateDoesNotRead) {
    const DateTimeCulture us = DateTimeText::ForLocale("en_US");
    const DateTimeCulture german = DateTimeText::ForLocale("de_DE");
    const DateTimeCulture invariant = DateTimeText::ForLocale("POSIX");
    EXPECT_FALSE(DateTimeText::Parse("3/7/2026 3:04:09 PM", german));
    EXPECT_FALSE(DateTimeText::Parse("07.03.2026 15:04:09", us));
    EXPECT_FALSE(DateTimeText::Parse("31/12/2026 15:04:09", invariant));  // month 31
    // Apart from the empty and garbage texts, each breaks one rule: 30 February, month 13, hour
    // 24, text left over after a full date, minute 60.
    for (const char* text : {"", "02/30/2026 10:00:00", "13/01/2026 10:00:00", "01/01/2026 24:00:00",
                             "01/01/2026 10:00:00 trailing", "01/01/2026 10:60:00", "garbage"})
        EXPECT_FALSE(DateTimeText::Parse(text, invariant)) << text;
    // With AM or PM the hour runs from 1 to 12, so 13 is refused even though PM would suit it.
    EXPECT_FALSE(DateTimeText::Parse("3/7/2026 13:04:09 PM", us));
    EXPECT_TRUE(DateTimeText::Parse("02/29/2028 10:00:00", invariant));  // a leap day
}

}  // namespace
}  // namespace engine
