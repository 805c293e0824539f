/*
 * Compares the event colour palette and the birthday event rules with tables of expected values.
 * The colour tests cover look-up by identifier and the fallback to the calendar's own colour. The
 * birthday tests use one instant in two zones, and days of 23, 24 and 25 hours, to show that both
 * rules work on the calendar's local day.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Store/GoogleBirthdayEventRules.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

TEST(GoogleEventColor, PaletteMatchesGoogleIdentifiersAndHexTexts) {
    struct Row {
        const char* raw;
        const char* hex;
        const char* name;
    };
    const Row rows[] = {
        {"1", "#7D85E0", "Lavender"}, {"2", "#33A854", "Sage"},     {"3", "#8F45AD", "Grape"},
        {"4", "#E37878", "Flamingo"}, {"5", "#F2B326", "Banana"},   {"6", "#F58526", "Tangerine"},
        {"7", "#08ADD6", "Peacock"},  {"8", "#616161", "Graphite"}, {"9", "#3D61D1", "Blueberry"},
        {"10", "#0D702B", "Basil"},   {"11", "#D42E2E", "Tomato"},
    };
    // Stops the test before the loop indexes past the end: the eleven rows are read at positions 1
    // to 11, so twelve cases are needed.
    ASSERT_EQ(GoogleEventColor::allCases().size(), 12u);
    EXPECT_EQ(GoogleEventColor::allCases().front(), GoogleEventColor::calendar);
    for (size_t i = 0; i < std::size(rows); ++i) {
        // Position 0 is the calendar case, which has no row in the table, hence the shift by one:
        // rows[0] with "1" is compared with allCases()[1].
        const GoogleEventColor color = GoogleEventColor::allCases()[i + 1];
        EXPECT_EQ(color.rawValue(), rows[i].raw);
        EXPECT_EQ(color.hex(), QString(rows[i].hex)) << rows[i].name;
        EXPECT_EQ(color.name(), rows[i].name);
        EXPECT_EQ(color.color().alphaF(), 1.0f);
    }
    const GoogleEventColor calendar = GoogleEventColor::calendar;
    // The calendar case has no hex text and a fully transparent colour, so callers have to supply
    // a colour of their own, as displayHex does with its second argument.
    EXPECT_FALSE(calendar.hex().has_value());
    EXPECT_EQ(calendar.color().alpha(), 0);
    EXPECT_EQ(calendar.name(), "Calendar color");
}

TEST(GoogleEventColor, UnknownIdentifiersShowTheCalendarColour) {
    EXPECT_EQ(GoogleEventColor::from(std::nullopt), GoogleEventColor::calendar);
    // Identifiers match as exact text. "01" and " 1" are neither parsed as numbers nor trimmed, so
    // they do not become "1".
    for (const char* id : {"", "12", "01", " 1"})
        EXPECT_EQ(GoogleEventColor::from(QString(id)), GoogleEventColor::calendar) << id;
    EXPECT_EQ(GoogleEventColor::from(QString("11")), GoogleEventColor::tomato);
    EXPECT_EQ(GoogleEventColor::displayHex(QString("5"), "#123456"), "#F2B326");
    for (const std::optional<QString>& id :
         {std::optional<QString>(), std::optional<QString>(""), std::optional<QString>("99")})
        EXPECT_EQ(GoogleEventColor::displayHex(id, "#abcdef"), "#abcdef");
}

TEST(GoogleBirthdayEventRules, LeapDayRuleFollowsTheCalendarsZone) {
    // 2028-02-29 02:00 UTC: still 28 February in New York, 29 February in Warsaw.
    const Date instant = Date::fromUnixSeconds(1'835'402'400);
    const GregorianCalendar warsaw(*TimeZone::named("Europe/Warsaw"), "en_US");
    const GregorianCalendar newYork(*TimeZone::named("America/New_York"), "en_US");
    // A month day of -1 means the last day of February, so the event recurs on the 28th in common
    // years. A plain yearly rule starting on 29 February would skip those years.
    EXPECT_EQ(GoogleBirthdayEventRules::recurrenceRule(instant, warsaw),
              "RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1");
    EXPECT_EQ(GoogleBirthdayEventRules::recurrenceRule(instant, newYork), "RRULE:FREQ=YEARLY");
    // One day later it is 1 March in Warsaw, so the plain rule applies.
    EXPECT_EQ(GoogleBirthdayEventRules::recurrenceRule(instant.addingSeconds(86400), warsaw),
              "RRULE:FREQ=YEARLY");
}

TEST(GoogleBirthdayEventRules, RangeIsOneCalendarDayAcrossDaylightSavingChanges) {
    const GregorianCalendar warsaw(*TimeZone::named("Europe/Warsaw"), "en_US");
    struct Case {
        double unixSeconds;  // noon of the day in Warsaw
        double hours;
    };
    const Case cases[] = {
        {1'774'778'400, 23},  // 2026-03-29, clocks go forward
        {1'792'926'000, 25},  // 2026-10-25, clocks go back
        {1'775'037'600, 24},  // 2026-04-01
    };
    for (const Case& c : cases) {
        const auto [start, end] =
            GoogleBirthdayEventRules::normalizedRange(Date::fromUnixSeconds(c.unixSeconds), warsaw);
        EXPECT_EQ(start, warsaw.startOfDay(Date::fromUnixSeconds(c.unixSeconds)));
        // On the 23-hour day the range must be 82,800 seconds and on the 25-hour day 90,000. An
        // end computed as start plus 86,400 would fail both.
        EXPECT_EQ(end.secondsSince(start), c.hours * 3600) << c.unixSeconds;
    }
}

}  // namespace
}  // namespace orvu
