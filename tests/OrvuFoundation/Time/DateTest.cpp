#include <gtest/gtest.h>

#include <stdexcept>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {
namespace {

TEST(Date, ConvertsBetweenReferenceAndUnixSeconds) {
    EXPECT_DOUBLE_EQ(Date(0).unixSeconds(), 978307200.0);
    EXPECT_DOUBLE_EQ(Date::fromUnixSeconds(0).secondsSinceReferenceDate(), -978307200.0);
    EXPECT_DOUBLE_EQ(Date::fromUnixSeconds(1769938200.5).secondsSinceReferenceDate(), 791630999.0 + 1.5);
}

TEST(Date, RoundTripsThroughQDateTimeInUtcWithMilliseconds) {
    const Date date(791631000.25);
    const QDateTime dateTime = date.toQDateTime();
    EXPECT_EQ(dateTime.timeSpec(), Qt::UTC);
    EXPECT_EQ(dateTime.toString(Qt::ISODateWithMs).toStdString(), "2026-02-01T09:30:00.250Z");
    EXPECT_EQ(Date::fromQDateTime(dateTime), date);

    const QDateTime withOffset(QDate(2026, 2, 1), QTime(10, 30), Qt::OffsetFromUTC, 3600);
    EXPECT_EQ(Date::fromQDateTime(withOffset), Date(791631000.0));
}

TEST(Date, InvalidQDateTimeIsRejected) {
    EXPECT_THROW(Date::fromQDateTime(QDateTime()), std::invalid_argument);
}

TEST(Date, WritesIso8601InUtc) {
    struct Case {
        double seconds;
        bool fractional;
        QString expected;
    };
    const Case cases[] = {
        {791631000.0, false, "2026-02-01T09:30:00Z"},
        {791631000.0, true, "2026-02-01T09:30:00.000Z"},
        {791631000.123, true, "2026-02-01T09:30:00.123Z"},
        {791631000.9999, true, "2026-02-01T09:30:00.999Z"},  // truncated, never rounded up
        {791631000.9, false, "2026-02-01T09:30:00Z"},
        {0.0, false, "2001-01-01T00:00:00Z"},
        {-0.5, true, "2000-12-31T23:59:59.500Z"},
        {-978307200.0, false, "1970-01-01T00:00:00Z"},
        {-31622400.0, false, "2000-01-01T00:00:00Z"},     // leap year before the reference date
        {-47361862491.0, false, "0500-03-01T07:05:09Z"},  // years are four digits, zero-padded
        {252423993599.0, true, "9999-12-31T23:59:59.000Z"},
        {252423993600.0, false, "10000-01-01T00:00:00Z"},  // past four digits the year grows
    };
    for (const auto& c : cases) EXPECT_EQ(Date(c.seconds).iso8601(c.fractional), c.expected) << c.seconds;
}

TEST(Date, ReadsIso8601WithZoneAndOptionalFraction) {
    struct Case {
        QString text;
        double expected;
    };
    const Case cases[] = {
        {"2026-02-01T09:30:00Z", 791631000.0},        {"2026-02-01T09:30:00.250Z", 791631000.25},
        {"2026-02-01T09:30:00.5+01:00", 791627400.5}, {"2026-02-01T09:30:00-0530", 791650800.0},
        {"2024-02-29T00:00:00Z", 730857600.0},        {"2001-01-01T00:00:00.000000001Z", 1e-9},
    };
    for (const auto& c : cases) {
        const auto date = Date::fromIso8601(c.text);
        ASSERT_TRUE(date.has_value()) << c.text.toStdString();
        EXPECT_NEAR(date->secondsSinceReferenceDate(), c.expected, 1e-6) << c.text.toStdString();
    }
}

TEST(Date, RejectsIso8601WithoutZoneOrWithImpossibleFields) {
    const QString bad[] = {
        "",
        "2026-02-01",
        "2026-02-01T09:30:00",   // no zone
        "2026-02-01T09:30Z",     // no seconds
        "2026-02-30T09:30:00Z",  // no such day
        "2025-02-29T09:30:00Z",  // not a leap year
        "2026-13-01T09:30:00Z",
        "2026-02-01T24:00:00Z",
        "2026-02-01T09:60:00Z",
        "2026-02-01T09:30:00.Z",     // empty fraction
        "2026-02-01T09:30:00Zjunk",  // trailing text
        "2026-02-01 09:30:00Z",
        "2026-02-01T09:30:00+1",
        "2026-02-01T09:30:00+25:00",
        "２０２６-02-01T09:30:00Z",  // digits other than ASCII
    };
    for (const auto& text : bad) EXPECT_FALSE(Date::fromIso8601(text).has_value()) << text.toStdString();
}

TEST(Date, Iso8601RoundTripKeepsMilliseconds) {
    for (double seconds : {791631000.001, -12345.678, 123456789.5}) {
        const auto parsed = Date::fromIso8601(Date(seconds).iso8601(true));
        ASSERT_TRUE(parsed.has_value());
        EXPECT_NEAR(parsed->secondsSinceReferenceDate(), seconds, 1e-6);
    }
}

}  // namespace
}  // namespace orvu
