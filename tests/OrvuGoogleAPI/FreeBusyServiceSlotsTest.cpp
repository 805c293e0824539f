#include <gtest/gtest.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"

namespace orvu {
namespace {

using Slot = FreeBusyService::TimeSlot;
using Ranges = std::vector<std::pair<Date, Date>>;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

Ranges ranges(const std::vector<Slot>& slots) {
    Ranges result;
    for (const Slot& slot : slots) result.emplace_back(slot.start, slot.end);
    return result;
}

Ranges ranges(std::initializer_list<std::pair<const char*, const char*>> isoPairs) {
    Ranges result;
    for (const auto& [start, end] : isoPairs) result.emplace_back(at(start), at(end));
    return result;
}

std::vector<Slot> slots(std::initializer_list<std::pair<const char*, const char*>> isoPairs) {
    std::vector<Slot> result;
    for (const auto& [start, end] : isoPairs) result.emplace_back(at(start), at(end));
    return result;
}

// Free slots and the availability text use the user's calendar: Warsaw and
// US English here. No request is ever made.
class FreeBusySlotsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::named("Europe/Warsaw"));
        setCurrentLocaleForTesting(QStringLiteral("en_US"));
    }
    void TearDown() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        setCurrentLocaleForTesting(std::nullopt);
    }

    Ranges freeRanges(const char* from, const char* to, std::vector<Slot> busy, int startHour, int endHour,
                      const char* notBefore = "2000-01-01T00:00:00Z") const {
        const FreeBusyService::AvailabilityResult result{std::move(busy), at(from), at(to)};
        return ranges(m_service.freeSlots(result, startHour, endHour, at(notBefore)));
    }

    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    FreeBusyService m_service{
        nullptr,
        nullptr,
        GoogleRequestTimeoutPolicy::foreground,
        {m_clock, std::make_shared<GoogleCalendarAccountRateLimiter>(m_clock), QUrl("http://127.0.0.1:9")}};
};

// 2026-03-02 is a Monday; Warsaw is UTC+1 until 29 March.
TEST_F(FreeBusySlotsTest, EmptyBusyListGivesEachWeekdaysWindowAfterNotBefore) {
    const Date notBefore = at("2026-03-02T09:15:30Z").addingSeconds(0.25);
    const FreeBusyService::AvailabilityResult result{
        {}, at("2026-03-02T05:00:00Z"), at("2026-03-08T22:00:00Z")};
    const auto found = ranges(m_service.freeSlots(result, 9, 17, notBefore));
    const Ranges expected{
        {notBefore, at("2026-03-02T16:00:00Z")},
        {at("2026-03-03T08:00:00Z"), at("2026-03-03T16:00:00Z")},
        {at("2026-03-04T08:00:00Z"), at("2026-03-04T16:00:00Z")},
        {at("2026-03-05T08:00:00Z"), at("2026-03-05T16:00:00Z")},
        {at("2026-03-06T08:00:00Z"), at("2026-03-06T16:00:00Z")},
    };
    EXPECT_EQ(found, expected);
}

TEST_F(FreeBusySlotsTest, BusyTimeCutsTheWindowWhateverItsOrderOrOverlap) {
    struct Case {
        const char* name;
        std::vector<Slot> busy;
        const char* notBefore;
        Ranges expected;
    };
    const Case cases[] = {
        {"busy all day",
         slots({{"2026-03-04T07:00:00Z", "2026-03-04T17:00:00Z"}}),
         "2000-01-01T00:00:00Z",
         {}},
        {"busy into the window", slots({{"2026-03-04T06:00:00Z", "2026-03-04T09:30:00Z"}}),
         "2000-01-01T00:00:00Z", ranges({{"2026-03-04T09:30:00Z", "2026-03-04T16:00:00Z"}})},
        {"overlapping and unsorted",
         slots({{"2026-03-04T12:00:00Z", "2026-03-04T13:00:00Z"},
                {"2026-03-04T10:00:00Z", "2026-03-04T11:00:00Z"},
                {"2026-03-04T10:30:00Z", "2026-03-04T12:30:00Z"}}),
         "2000-01-01T00:00:00Z",
         ranges({{"2026-03-04T08:00:00Z", "2026-03-04T10:00:00Z"},
                 {"2026-03-04T13:00:00Z", "2026-03-04T16:00:00Z"}})},
        {"not before after the window", {}, "2026-03-04T16:00:00Z", {}},
        {"not before inside a busy slot", slots({{"2026-03-04T09:00:00Z", "2026-03-04T11:00:00Z"}}),
         "2026-03-04T10:00:00Z", ranges({{"2026-03-04T11:00:00Z", "2026-03-04T16:00:00Z"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(freeRanges("2026-03-04T10:00:00Z", "2026-03-04T11:00:00Z", c.busy, 9, 17, c.notBefore),
                  c.expected)
            << c.name;
}

TEST_F(FreeBusySlotsTest, WeekendsAndEmptyWorkingHoursYieldNothing) {
    EXPECT_TRUE(freeRanges("2026-03-07T00:00:00Z", "2026-03-08T22:00:00Z", {}, 0, 23).empty());
    EXPECT_TRUE(freeRanges("2026-03-02T00:00:00Z", "2026-03-06T00:00:00Z", {}, 17, 9).empty());
    EXPECT_TRUE(freeRanges("2026-03-02T00:00:00Z", "2026-03-06T00:00:00Z", {}, 9, 9).empty());
}

// 29 March 2026: Warsaw's clocks go from 02:00 to 03:00.
TEST_F(FreeBusySlotsTest, AnEndHourOf24RunsToTheMidnightThatEndsTheDay) {
    EXPECT_EQ(freeRanges("2026-03-26T23:00:00Z", "2026-03-30T22:00:00Z",
                         {Slot(at("2026-03-30T21:30:00Z"), at("2026-03-30T21:45:00Z"))}, 23, 24),
              ranges({{"2026-03-27T22:00:00Z", "2026-03-27T23:00:00Z"},
                      {"2026-03-30T21:00:00Z", "2026-03-30T21:30:00Z"},
                      {"2026-03-30T21:45:00Z", "2026-03-30T22:00:00Z"}}));
}

TEST_F(FreeBusySlotsTest, RangeBoundsInsideADayDoNotCutItsWindow) {
    // Tuesday 14:00 to Friday 12:00, Warsaw time.
    EXPECT_EQ(freeRanges("2026-03-03T13:00:00Z", "2026-03-06T11:00:00Z", {}, 9, 17),
              ranges({{"2026-03-03T08:00:00Z", "2026-03-03T16:00:00Z"},
                      {"2026-03-04T08:00:00Z", "2026-03-04T16:00:00Z"},
                      {"2026-03-05T08:00:00Z", "2026-03-05T16:00:00Z"},
                      {"2026-03-06T08:00:00Z", "2026-03-06T16:00:00Z"}}));
}

TEST_F(FreeBusySlotsTest, WindowsFollowTheCalendarAcrossTheSpringChange) {
    // Warsaw moves to UTC+2 on Sunday 29 March 2026: Friday's window is 08-16 UTC, Monday's 07-15 UTC.
    EXPECT_EQ(freeRanges("2026-03-27T00:00:00Z", "2026-03-30T21:00:00Z", {}, 9, 17),
              ranges({{"2026-03-27T08:00:00Z", "2026-03-27T16:00:00Z"},
                      {"2026-03-30T07:00:00Z", "2026-03-30T15:00:00Z"}}));
}

TEST_F(FreeBusySlotsTest, AvailabilityTextGroupsSlotsByDayInTheGivenOrder) {
    const auto warsaw = *TimeZone::named("Europe/Warsaw");
    EXPECT_EQ(m_service.formatAsText({}, warsaw, TimeDisplayMode::twentyFourHour), QString());

    const auto text = m_service.formatAsText(slots({{"2026-03-02T08:00:00Z", "2026-03-02T09:00:00Z"},
                                                    {"2026-03-02T10:00:00Z", "2026-03-02T11:30:00Z"},
                                                    {"2026-03-03T08:00:00Z", "2026-03-03T09:00:00Z"},
                                                    {"2026-03-02T13:00:00Z", "2026-03-02T14:00:00Z"}}),
                                             warsaw, TimeDisplayMode::twentyFourHour);
    const QString label = *warsaw.abbreviation(at("2026-03-02T08:00:00Z"), "en_US");
    EXPECT_EQ(text, QStringLiteral("My availability (") + label +
                        QStringLiteral(
                            "):\n\nMonday, Mar 2\n  09:00 \u2013 10:00\n  11:00 \u2013 12:30\n\n"
                            "Tuesday, Mar 3\n  09:00 \u2013 10:00\n\nMonday, Mar 2\n  14:00 \u2013 15:00"));
}

TEST_F(FreeBusySlotsTest, AvailabilityTextOnTheChangeDayShowsLocalTimesOnBothSides) {
    const auto warsaw = *TimeZone::named("Europe/Warsaw");
    // Sunday 29 March: Warsaw is UTC+1 until 01:00 UTC and UTC+2 after it.
    const auto text = m_service.formatAsText(slots({{"2026-03-28T23:30:00Z", "2026-03-29T00:30:00Z"},
                                                    {"2026-03-29T08:00:00Z", "2026-03-29T09:00:00Z"},
                                                    {"2026-03-29T21:00:00Z", "2026-03-29T23:00:00Z"}}),
                                             warsaw, TimeDisplayMode::twentyFourHour);
    const QString label = *warsaw.abbreviation(at("2026-03-28T23:30:00Z"), "en_US");
    EXPECT_EQ(text, QStringLiteral("My availability (") + label +
                        QStringLiteral("):\n\nSunday, Mar 29\n  00:30 \u2013 01:30\n  10:00 \u2013 11:00\n  "
                                       "23:00 \u2013 01:00"));
}

TEST_F(FreeBusySlotsTest, AvailabilityTextGroupsByTheUsersDayButShowsTheGivenZone) {
    const auto newYork = *TimeZone::named("America/New_York");
    // 00:30 on Tuesday in Warsaw is 18:30 on Monday in New York.
    const auto text = m_service.formatAsText(slots({{"2026-03-02T23:30:00Z", "2026-03-03T00:30:00Z"}}),
                                             newYork, TimeDisplayMode::twentyFourHour);
    EXPECT_EQ(text, QStringLiteral("My availability (EST):\n\nMonday, Mar 2\n  18:30 \u2013 19:30"));
}

// The times follow the user's clock form: the locale's own unless one is
// chosen; the zone is named by its short name on the first slot's date.
TEST_F(FreeBusySlotsTest, AvailabilityTextWritesTimesInTheClockFormAndTheZoneForItsDate) {
    const auto warsaw = *TimeZone::named("Europe/Warsaw");
    struct Case {
        const char* locale;
        TimeDisplayMode mode;
        const char* slot;
        const char* text;
    };
    const Case cases[] = {
        {"en_US", TimeDisplayMode::system, "2026-07-06T07:00:00Z",
         "My availability (GMT+2):\n\nMonday, Jul 6\n  9:00\u202FAM \u2013 10:00\u202FAM"},
        {"en_US", TimeDisplayMode::twentyFourHour, "2026-01-05T08:00:00Z",
         "My availability (GMT+1):\n\nMonday, Jan 5\n  09:00 \u2013 10:00"},
        {"en_GB", TimeDisplayMode::system, "2026-07-06T07:00:00Z",
         "My availability (CEST):\n\nMonday, 6 Jul\n  09:00 \u2013 10:00"},
        {"en_GB", TimeDisplayMode::twelveHour, "2026-07-06T07:00:00Z",
         "My availability (CEST):\n\nMonday, 6 Jul\n  9:00\u202Fam \u2013 10:00\u202Fam"},
    };
    for (const Case& c : cases) {
        setCurrentLocaleForTesting(QString::fromLatin1(c.locale));
        const Date start = at(c.slot);
        const QString text = m_service.formatAsText({{start, start.addingSeconds(3600)}}, warsaw, c.mode);
        EXPECT_EQ(text.toStdString(), QString::fromUtf8(c.text).toStdString()) << c.locale;
    }
    setCurrentLocaleForTesting(std::nullopt);
}

}  // namespace
}  // namespace orvu
