#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZoneLabel.h"

namespace orvu {
namespace {

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// A zone reads as its place and its short name on the date shown: summer
// and winter differ, and on the day the clock changes the hours before and
// after the change differ too. Warsaw goes from 02:00 to 03:00 on 29 March
// 2026 (01:00 UTC), New York from 02:00 to 03:00 on 8 March 2026 (07:00 UTC).
TEST(TimeZoneLabel, NamesThePlaceAndTheShortNameOfTheDateShown) {
    struct Case {
        const char* zone;
        const char* instant;
        const char* locale;
        const char* label;
    };
    const Case cases[] = {
        {"Europe/Warsaw", "2026-07-14T10:00:00Z", "en_US", "Warsaw (GMT+2)"},
        {"Europe/Warsaw", "2026-01-14T10:00:00Z", "en_US", "Warsaw (GMT+1)"},
        {"Europe/Warsaw", "2026-03-29T00:30:00Z", "en_US", "Warsaw (GMT+1)"},
        {"Europe/Warsaw", "2026-03-29T01:30:00Z", "en_US", "Warsaw (GMT+2)"},
        {"Europe/Warsaw", "2026-07-14T10:00:00Z", "en_GB", "Warsaw (CEST)"},
        {"Europe/Warsaw", "2026-01-14T10:00:00Z", "en_GB", "Warsaw (CET)"},
        {"Europe/Warsaw", "2026-07-14T10:00:00Z", "de_DE", "Warschau (MESZ)"},
        {"America/New_York", "2026-07-14T10:00:00Z", "en_US", "New York (EDT)"},
        {"America/New_York", "2026-03-08T06:30:00Z", "en_US", "New York (EST)"},
        {"America/New_York", "2026-03-08T07:30:00Z", "en_US", "New York (EDT)"},
        {"Asia/Kolkata", "2026-07-14T10:00:00Z", "en_US", "Kolkata (GMT+5:30)"},
        {"Asia/Calcutta", "2026-07-14T10:00:00Z", "en_US", "Kolkata (GMT+5:30)"},
        {"America/Argentina/Buenos_Aires", "2026-07-14T10:00:00Z", "en_US", "Buenos Aires (GMT-3)"},
        {"UTC", "2026-07-14T10:00:00Z", "en_US", "UTC"},
        {"Mars/Base_Camp", "2026-07-14T10:00:00Z", "en_US", "Base Camp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            TimeZoneLabel::label(QString::fromLatin1(c.zone), at(c.instant), QString::fromLatin1(c.locale))
                .toStdString(),
            c.label)
            << c.zone << " at " << c.instant << " in " << c.locale;
}

// Where the locale has no short name, the offset stands in; an empty locale
// is the current one.
TEST(TimeZoneLabel, ShortNamesFollowTheLocaleAndTheCurrentOne) {
    const TimeZone warsaw = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    const TimeZone newYork = *TimeZone::named(QStringLiteral("America/New_York"));
    EXPECT_EQ(TimeZoneLabel::shortName(newYork, at("2026-01-14T10:00:00Z"), QStringLiteral("en_US")),
              QStringLiteral("EST"));
    EXPECT_EQ(TimeZoneLabel::shortName(newYork, at("2026-01-14T10:00:00Z"), QStringLiteral("de_DE")),
              QStringLiteral("GMT-5"));
    setCurrentLocaleForTesting(QStringLiteral("en_GB"));
    EXPECT_EQ(TimeZoneLabel::shortName(warsaw, at("2026-07-14T10:00:00Z")), QStringLiteral("CEST"));
    EXPECT_EQ(TimeZoneLabel::placeName(QStringLiteral("Europe/Warsaw")), QStringLiteral("Warsaw"));
    setCurrentLocaleForTesting(QStringLiteral("pl_PL"));
    EXPECT_EQ(TimeZoneLabel::placeName(QStringLiteral("Europe/Warsaw")), QStringLiteral("Warszawa"));
    setCurrentLocaleForTesting(std::nullopt);
}

}  // namespace
TEST(TimeZoneLabel, OffsetsReadShortOrPaddedForAColumn) {
    struct Case {
        int seconds;
        const char* shortForm;
        const char* padded;
    };
    for (const Case& c : {Case{0, "GMT", "GMT+00:00"}, Case{7200, "GMT+2", "GMT+02:00"},
                          Case{-12600, "GMT-3:30", "GMT-03:30"}, Case{20700, "GMT+5:45", "GMT+05:45"},
                          Case{-36000, "GMT-10", "GMT-10:00"}, Case{50400, "GMT+14", "GMT+14:00"}}) {
        EXPECT_EQ(TimeZoneLabel::offsetName(c.seconds), QString::fromLatin1(c.shortForm)) << c.seconds;
        EXPECT_EQ(TimeZoneLabel::paddedOffsetName(c.seconds), QString::fromLatin1(c.padded)) << c.seconds;
    }
}

}  // namespace orvu
