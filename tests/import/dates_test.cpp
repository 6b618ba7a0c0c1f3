/*
 * Checks the keys by which dates are sorted as text, and the form in which a day is written.
 */
#include "analysis/dates.h"

#include <gtest/gtest.h>

namespace torvane {
namespace {

TEST(Dates, SortKeys)
{
    // A key is year, month and day, with 00 for a missing part: "DEC 1850" gives 18501200. The
    // year 850 is padded to 0850 so that it sorts before 1850 as text.
    const std::pair<const char*, const char*> keys[] = {
        {"12 MAR 1850", "18500312"},
        {"9 JAN 1850", "18500109"},
        {"DEC 1850", "18501200"},
        {"CAL 12 MAR 1850", "18500312"},
        {"ABT 850", "08500000"},
        {"ABT 950", "09500000"},
        {"1850 1860", "18600000"},
        {"ABT 1 MAR 50", "00301"},
        // A range sorts by its first date, and needs both its keywords.
        {"BET 1850 AND 1860", "18500000"},
        {"FROM 12 MAR 1850 to 1860", "18500312"},
        {"BET 1850", ""},
        {"FROM 1850", ""},
        {"TO 1860", ""},
        {"bet 1850 and 1860", ""},
        {"TO 1850 FROM 1840", "00000"},
        // Calendars.
        {"@#DJULIAN@ 12 MAR 1750", "17500312"},
        {"ABT @#DJULIAN@ 1750", ""},
        {"@#DGREGORIAN@ 1850", ""},
        // No year.
        {"12 MAR", "00312"},
        {"12  MAR 1850", "00012"},
        {"ABT", "00000"},
        {"", "00000"},
        // Unreadable.
        {"12 mar 1850", ""},
        {"1 ABT 1850", ""},
        {"12 MAR 1850/51", ""},
        {"12 MAR 1850 BC", ""},
        {"ABT 1 1850 MAR", ""},
        // Lengths count characters.
        {"1è MAR 185è", "185è031è"},
    };
    for (const auto& [date, key] : keys)
        EXPECT_EQ(convdate(date), key) << date;
}

TEST(Dates, TodayIsWrittenAsGedcomDoes)
{
    // tm_mon counts from 0 and tm_year from 1900, so 7 and 104 mean August 2004. Passing the day
    // keeps the clock out of the test.
    EXPECT_EQ(date_du_jour({.tm_mday = 1, .tm_mon = 7, .tm_year = 104}), "01 AUG 2004");
}

} // namespace
} // namespace torvane
