/*
 * Checks how parseGoogleEventDate turns a Google date value into an instant. A date, if present,
 * goes to the day formatter, which works in the zone its readers were built for; otherwise
 * dateTime is tried with a first reader and then with a fallback reader. A value that cannot be
 * read becomes the now passed in by the caller. One test passes the two readers in swapped order
 * to show that the order does not decide what is readable.
 */
#include <gtest/gtest.h>

#include "OrvuSync/GoogleEventDateReaders.h"

namespace orvu {
namespace {

// 14 November 2023, unlike the March 2025 dates expected below, so a fallback result cannot be
// mistaken for a parsed one.
const Date kNow = Date::fromUnixSeconds(1'700'000'000.0);
// 14 March 2025, 09:00:00 UTC.
constexpr double kNineUTC = 1741942800.0;

GoogleEventDateTime value(std::optional<QString> date, std::optional<QString> dateTime,
                          std::optional<QString> zone = std::nullopt) {
    return GoogleEventDateTime{std::move(date), std::move(dateTime), std::move(zone)};
}

TEST(ParseGoogleEventDate, ReadsDateFirstThenDateTimeAndFallsBackToNow) {
    const auto paris = *TimeZone::named("Europe/Paris");
    const auto readers = GoogleEventDateReaders::standard(paris);
    // Midnight of 14 March 2025 in Paris (UTC+1) is 13 March, 23:00 UTC.
    const double parisMidnight = kNineUTC - 10 * 3600.0;
    struct Case {
        const char* rule;
        GoogleEventDateTime value;
        double expectedUnixSeconds;
    };
    // Presence, not readability, picks the branch: 2025-02-30 and the empty string both count as a
    // date, so the good dateTime beside them does not help. 10:00 at +01:00 is 09:00 UTC, and a
    // time with no offset is refused rather than read in the readers' Paris zone.
    const Case cases[] = {
        {"all-day day reads as local midnight", value("2025-03-14", std::nullopt), parisMidnight},
        {"date wins over a readable dateTime", value("2025-03-14", "2025-03-14T09:00:00Z"), parisMidnight},
        {"unreadable date gives now though dateTime reads", value("2025-02-30", "2025-03-14T09:00:00Z"),
         kNow.unixSeconds()},
        {"empty date gives now", value("", "2025-03-14T09:00:00Z"), kNow.unixSeconds()},
        {"fractional dateTime read by the first reader", value(std::nullopt, "2025-03-14T09:00:00.250Z"),
         kNineUTC + 0.25},
        {"plain dateTime read by the fallback", value(std::nullopt, "2025-03-14T10:00:00+01:00"), kNineUTC},
        {"dateTime without zone gives now", value(std::nullopt, "2025-03-14T09:00:00"), kNow.unixSeconds()},
        {"garbage dateTime gives now", value(std::nullopt, "soon"), kNow.unixSeconds()},
        {"neither part gives now", value(std::nullopt, std::nullopt, "Europe/Paris"), kNow.unixSeconds()},
        {"zone is not used", value(std::nullopt, "2025-03-14T09:00:00Z", "Asia/Tokyo"), kNineUTC},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(parseGoogleEventDate(c.value, readers, kNow).unixSeconds(), c.expectedUnixSeconds)
            << c.rule;
}

TEST(ParseGoogleEventDate, FallbackReaderIsUsedOnlyAfterTheFirstRefuses) {
    // Passed in swapped order, a fractional text is still read: the plain
    // reader refuses it and the fractional one, now the fallback, takes it.
    const auto readers = GoogleEventDateReaders::standard(TimeZone::utc());
    // This overload takes the formatter and the two readers one by one, which lets the test choose
    // their order.
    const auto date =
        parseGoogleEventDate(value(std::nullopt, "2025-03-14T09:00:00.750Z"), readers.dayFormatter,
                             InternetDateTimeReader::withoutFractionalSeconds(),
                             InternetDateTimeReader::withFractionalSeconds(), kNow);
    EXPECT_DOUBLE_EQ(date.unixSeconds(), kNineUTC + 0.75);
    // The same reader twice cannot read the other form.
    const auto refused =
        parseGoogleEventDate(value(std::nullopt, "2025-03-14T09:00:00Z"), readers.dayFormatter,
                             InternetDateTimeReader::withFractionalSeconds(),
                             InternetDateTimeReader::withFractionalSeconds(), kNow);
    EXPECT_EQ(refused, kNow);
}

// Midnight of 14 March in Tokyo (UTC+9) is 13 March, 15:00 UTC, 18 hours before 09:00 UTC; in New
// York (UTC-4) it is 04:00 UTC, 5 hours before.
TEST(ParseGoogleEventDate, DayIsReadInTheReadersZone) {
    const auto tokyo = GoogleEventDateReaders::standard(*TimeZone::named("Asia/Tokyo"));
    const auto newYork = GoogleEventDateReaders::standard(*TimeZone::named("America/New_York"));
    const auto day = value("2025-03-14", std::nullopt);
    EXPECT_DOUBLE_EQ(parseGoogleEventDate(day, tokyo, kNow).unixSeconds(), kNineUTC - 18 * 3600.0);
    EXPECT_DOUBLE_EQ(parseGoogleEventDate(day, newYork, kNow).unixSeconds(), kNineUTC - 5 * 3600.0);
}

}  // namespace
}  // namespace orvu
