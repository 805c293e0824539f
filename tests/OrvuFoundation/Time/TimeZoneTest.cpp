#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "OrvuFoundation/Time/TimeZone.h"

namespace orvu {
namespace {

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

TEST(TimeZone, NamedZonesKeepTheirIdentifierAndUnknownOnesAreAbsent) {
    for (const char* id :
         {"Europe/Warsaw", "America/New_York", "Asia/Kolkata", "Asia/Calcutta", "GMT", "UTC"}) {
        const auto zone = TimeZone::named(QString::fromLatin1(id));
        ASSERT_TRUE(zone.has_value()) << id;
        EXPECT_EQ(zone->identifier().toStdString(), id);
    }
    for (const char* id : {"", "Mars/Olympus_Mons", "Europe/Warsaw ", "Etc/Unknown"})
        EXPECT_FALSE(TimeZone::named(QString::fromLatin1(id)).has_value()) << id;
}

TEST(TimeZone, IanaIdentifiersAreKeptWindowsNamesMappedAndOthersRefused) {
    struct Case {
        const char* name;
        std::optional<QString> iana;
    };
    const Case cases[] = {
        {"Europe/Warsaw", "Europe/Warsaw"},
        {"US/Eastern", "US/Eastern"},
        {"Asia/Kolkata", "Asia/Kolkata"},
        {"UTC", "UTC"},
        {"EST5EDT", "EST5EDT"},
        {"Etc/GMT+5", "Etc/GMT+5"},
        {"Romance Standard Time", "Europe/Paris"},
        {"W. Europe Standard Time", "Europe/Berlin"},
        {"Pacific Standard Time", "America/Los_Angeles"},
        {"BST", std::nullopt},  // Dhaka to ICU, Britain's summer to most who write it
        {"IST", std::nullopt},
        {"SystemV/EST5", std::nullopt},
        {"GMT+05:30", std::nullopt},
        {"My Odd Zone", std::nullopt},
        {"Etc/Unknown", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TimeZone::ianaIdentifier(QString::fromLatin1(c.name)), c.iana) << c.name;
}

TEST(TimeZone, OffsetsAndDaylightSavingFollowTheZoneRules) {
    struct Case {
        const char* zone;
        const char* instant;
        int offset;
        bool daylight;
    };
    const Case cases[] = {
        {"Europe/Warsaw", "2026-01-15T12:00:00Z", 3600, false},
        {"Europe/Warsaw", "2026-07-15T12:00:00Z", 7200, true},
        {"Europe/Warsaw", "2026-03-29T00:59:59Z", 3600, false},  // last second of winter time
        {"Europe/Warsaw", "2026-03-29T01:00:00Z", 7200, true},
        {"Europe/Warsaw", "2026-10-25T00:59:59Z", 7200, true},
        {"Europe/Warsaw", "2026-10-25T01:00:00Z", 3600, false},
        {"America/New_York", "2026-01-15T12:00:00Z", -18000, false},
        {"America/New_York", "2026-03-08T07:00:00Z", -14400, true},
        {"America/New_York", "2026-11-01T06:00:00Z", -18000, false},
        {"Asia/Kolkata", "2026-01-15T12:00:00Z", 19800, false},
        {"Asia/Kolkata", "2026-07-15T12:00:00Z", 19800, false},
    };
    for (const auto& c : cases) {
        const auto zone = TimeZone::named(QString::fromLatin1(c.zone));
        ASSERT_TRUE(zone.has_value());
        EXPECT_EQ(zone->secondsFromGMT(at(c.instant)), c.offset) << c.zone << " " << c.instant;
        EXPECT_EQ(zone->isDaylightSavingTime(at(c.instant)), c.daylight) << c.zone << " " << c.instant;
        EXPECT_EQ(zone->daylightSavingTimeOffset(at(c.instant)), c.daylight ? 3600.0 : 0.0) << c.zone;
    }
}

TEST(TimeZone, NextTransitionIsTheNextDaylightSavingChange) {
    const auto warsaw = *TimeZone::named("Europe/Warsaw");
    EXPECT_EQ(warsaw.nextTransition(at("2026-01-01T00:00:00Z")), at("2026-03-29T01:00:00Z"));
    // Strictly after: asking at a transition gives the following one.
    EXPECT_EQ(warsaw.nextTransition(at("2026-03-29T01:00:00Z")), at("2026-10-25T01:00:00Z"));

    const auto newYork = *TimeZone::named("America/New_York");
    EXPECT_EQ(newYork.nextTransition(at("2026-01-01T00:00:00Z")), at("2026-03-08T07:00:00Z"));
    EXPECT_EQ(newYork.nextTransition(at("2026-03-08T07:00:00Z")), at("2026-11-01T06:00:00Z"));

    EXPECT_FALSE(TimeZone::named("Asia/Kolkata")->nextTransition(at("2026-01-01T00:00:00Z")).has_value());
    EXPECT_FALSE(TimeZone::utc().nextTransition(at("2026-01-01T00:00:00Z")).has_value());
}

TEST(TimeZone, AbbreviationsDependOnTheInstantAndLocale) {
    struct Case {
        const char* zone;
        const char* instant;
        const char* locale;
        const char* expected;
    };
    const Case cases[] = {
        {"America/New_York", "2026-01-15T12:00:00Z", "en_US", "EST"},
        {"America/New_York", "2026-07-15T12:00:00Z", "en_US", "EDT"},
        {"Europe/Warsaw", "2026-01-15T12:00:00Z", "en_US", "GMT+1"},
        {"Europe/Warsaw", "2026-07-15T12:00:00Z", "en_US", "GMT+2"},
        {"Asia/Kolkata", "2026-01-15T12:00:00Z", "en_US", "GMT+5:30"},
        {"Asia/Kolkata", "2026-01-15T12:00:00Z", "en_IN", "IST"},
        {"Europe/Warsaw", "2026-07-15T12:00:00Z", "pl_PL", "CEST"},
    };
    for (const auto& c : cases) {
        const auto abbreviation = TimeZone::named(QString::fromLatin1(c.zone))
                                      ->abbreviation(at(c.instant), QString::fromLatin1(c.locale));
        ASSERT_TRUE(abbreviation.has_value()) << c.zone;
        EXPECT_EQ(abbreviation->toStdString(), c.expected) << c.zone << " " << c.locale;
    }
}

TEST(TimeZone, LocalizedNamesFollowTheStyle) {
    const auto warsaw = *TimeZone::named("Europe/Warsaw");
    EXPECT_EQ(warsaw.localizedName(TimeZone::NameStyle::Standard, "en_US")->toStdString(),
              "Central European Standard Time");
    EXPECT_EQ(warsaw.localizedName(TimeZone::NameStyle::DaylightSaving, "en_US")->toStdString(),
              "Central European Summer Time");
    EXPECT_EQ(warsaw.localizedName(TimeZone::NameStyle::Generic, "en_US")->toStdString(),
              "Central European Time");
    EXPECT_EQ(TimeZone::named("America/New_York")
                  ->localizedName(TimeZone::NameStyle::ShortStandard, "en_US")
                  ->toStdString(),
              "EST");
}

TEST(TimeZone, FixedOffsetsAreNamedAfterTheirOffset) {
    const auto kolkataLike = TimeZone::fixedOffset(19800);
    ASSERT_TRUE(kolkataLike.has_value());
    EXPECT_EQ(kolkataLike->identifier().toStdString(), "GMT+0530");
    EXPECT_EQ(kolkataLike->secondsFromGMT(at("2026-07-15T12:00:00Z")), 19800);
    EXPECT_EQ(TimeZone::fixedOffset(-12600)->identifier().toStdString(), "GMT-0330");
    EXPECT_EQ(TimeZone::fixedOffset(0), TimeZone::utc());
    EXPECT_FALSE(TimeZone::fixedOffset(19 * 3600).has_value());
    // The identifier names the same zone again.
    EXPECT_EQ(TimeZone::named("GMT-0330")->secondsFromGMT(at("2026-01-01T00:00:00Z")), -12600);
}

TEST(TimeZone, CurrentZoneAndLocaleCanBeReplacedForTesting) {
    const TimeZone system = TimeZone::current();
    const auto kolkata = *TimeZone::named("Asia/Kolkata");
    TimeZone::setCurrentForTesting(kolkata);
    EXPECT_EQ(TimeZone::current(), kolkata);
    TimeZone::setCurrentForTesting(std::nullopt);
    EXPECT_EQ(TimeZone::current(), system);

    setCurrentLocaleForTesting(QStringLiteral("pl_PL"));
    EXPECT_EQ(currentLocaleIdentifier().toStdString(), "pl_PL");
    setCurrentLocaleForTesting(std::nullopt);
    EXPECT_FALSE(currentLocaleIdentifier().isEmpty());
}

TEST(TimeZone, KnownIdentifiersAreSortedRegionalZones) {
    const QStringList identifiers = TimeZone::knownIdentifiers();
    for (const char* id : {"Europe/Warsaw", "America/New_York", "Asia/Kolkata", "Australia/Sydney"})
        EXPECT_TRUE(identifiers.contains(QString::fromLatin1(id))) << id;
    EXPECT_TRUE(std::is_sorted(identifiers.begin(), identifiers.end()));
    for (const QString& id : identifiers) {
        EXPECT_FALSE(id.startsWith(QLatin1String("Etc/"))) << id.toStdString();
        EXPECT_TRUE(TimeZone::named(id).has_value()) << id.toStdString();
    }
}

}  // namespace
// Day columns built on several threads ask one shared zone for its next
// change at once; every thread gets the same answer and (under the leak
// checker) nothing ICU builds for the first question is lost.
TEST(TimeZone, ThreadsAskingOneZoneForItsNextChangeAtOnceAgree) {
    const Date spring = Date::fromUnixSeconds(1774746000);  // 2026-03-29 01:00 UTC
    for (int round = 0; round < 40; ++round) {
        const TimeZone warsaw = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
        std::vector<std::optional<Date>> answers(8);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < answers.size(); ++i)
            threads.emplace_back(
                [&, i] { answers[i] = warsaw.nextTransition(spring.addingSeconds(-86400)); });
        for (std::thread& thread : threads) thread.join();
        for (const auto& answer : answers) ASSERT_EQ(answer, spring);
    }
}

}  // namespace orvu
