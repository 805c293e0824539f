/*
 * Checks the demo calendar fixtures against fixed expectations: which calendars and events exist,
 * when they fall, and what their guest lists, links and texts contain. A ManualClock and a named
 * time zone form the environment handed to the builders, so expected dates can be written as
 * literals. Some tests call the builders directly, while others seed a container through
 * makePreviewContainer and read it back through a context, which also covers the trip through the
 * store. Expected values sit in small tables that a loop walks, and the row's id or input is
 * usually streamed into the failure message. The last two tests drive container creation into
 * failure and check which stage the error reports.
 */
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <map>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/StoreConfiguration.h"
#include "orvu_Calendar/Demo/CalendarPreviewFixtures.h"

namespace orvu {
namespace {

using Fixtures = CalendarPreviewFixtures;
using Events = std::vector<std::shared_ptr<Event>>;

// Throws on text that does not parse, so a mistyped literal in a table ends the test instead of
// being compared as some other date.
Date at(const char* iso8601) {
    const auto date = Date::fromIso8601(QString::fromLatin1(iso8601));
    if (!date) throw std::invalid_argument(iso8601);
    return *date;
}

// The identifier must be one that TimeZone::named resolves, as the result is dereferenced
// directly.
TimeZone zone(const char* identifier) {
    return *TimeZone::named(QString::fromLatin1(identifier));
}

// Both overloads produce std::string, which gtest prints readably when a comparison fails.
// Expected dates pass through at() and then text(), so both sides of a comparison are rendered by
// the same function and the offset style of the literal does not matter.
std::string text(const QString& value) {
    return value.toStdString();
}
std::string text(Date date) {
    return date.iso8601().toStdString();
}

// Returns the first match in list order. ADD_FAILURE is used because FAIL() cannot appear in a
// function that returns a value. It records the failure without stopping the test, so the loops
// below put ASSERT_TRUE on the result before they dereference it.
std::shared_ptr<Event> byID(const Events& events, const QString& id) {
    for (const auto& event : events)
        if (event->id() == id) return event;
    ADD_FAILURE() << "no fixture " << id.toStdString();
    return nullptr;
}

// Counts a surrogate pair as one character, which QString::size() does not. A single emoji outside
// the basic plane gives 1 here, 2 from size() and 4 bytes in UTF-8.
int codePoints(const QString& value) {
    return int(value.toUcs4().size());
}

// Installs in-memory user defaults before each test body and takes them out again afterwards, so
// settings written by one test are not carried into the next through that instance.
class CalendarPreviewFixturesTest : public ::testing::Test {
protected:
    void SetUp() override { UserDefaults::setStandardForTesting(UserDefaults::inMemory()); }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    // Thursday 7 January 2027, 10:00 in Warsaw: the week of Monday 4 January.
    Fixtures::Environment warsawWeek(Date now = at("2027-01-07T10:00:00+01:00")) {
        // The environment and m_clock share one clock object, so a test can compare a fixture's
        // timestamp with m_clock->now(). A second call replaces m_clock, while an environment
        // returned earlier keeps its own clock.
        m_clock = std::make_shared<ManualClock>(now);
        return {m_clock, zone("Europe/Warsaw")};
    }

    std::shared_ptr<ManualClock> m_clock;
};

// Ties the container's content to what the builders return and pins the totals. Adding or removing
// a fixture means changing the counts here, and the 71 in the test of separate stores as well.
TEST_F(CalendarPreviewFixturesTest, ContainerHoldsTheSixCalendarsOfTheAccountAndEveryFixture) {
    const auto environment = warsawWeek();
    const auto container = Fixtures::makePreviewContainer(environment);
    const auto context = container->makeContext();

    const QString account = Fixtures::accountEmail();
    // With an empty account the id comparisons below would still agree on both sides, so that case
    // is ruled out first.
    ASSERT_FALSE(account.isEmpty());
    const auto calendars = context->fetch<Calendar>();
    // The order of the rows is part of the expectation: the index is compared with the fetch order
    // and with sortOrder, and index 0 is the one primary calendar.
    const std::vector<std::pair<QString, QString>> expectedCalendars = {
        {"work", "owner"},           {"personal", "owner"},
        {"family", "writer"},        {Fixtures::kBirthdaysCalendarID, "reader"},
        {"project-alpha", "writer"}, {"holidays", "reader"},
    };
    // Must be an ASSERT: the loop runs to calendars.size() and indexes expectedCalendars with the
    // same i, so a longer result would read past its end.
    ASSERT_EQ(calendars.size(), expectedCalendars.size());
    for (std::size_t i = 0; i < calendars.size(); ++i) {
        const auto& [googleID, role] = expectedCalendars[i];
        EXPECT_EQ(text(calendars[i]->id()), text(googleID + "__" + account));
        EXPECT_EQ(text(calendars[i]->googleID()), text(googleID));
        EXPECT_EQ(text(calendars[i]->accessRole()), text(role));
        EXPECT_EQ(text(calendars[i]->accountEmail()), text(account));
        EXPECT_EQ(calendars[i]->sortOrder(), qint64(i));
        EXPECT_EQ(calendars[i]->isPrimary(), i == 0);
        EXPECT_TRUE(calendars[i]->isVisible());
    }
    // Spells out the separator and the order of the parts once more for the first calendar: Google
    // id, two underscores, account.
    EXPECT_EQ(text(calendars[0]->id()), "work__" + text(account));

    // The store holds what makeEvents() builds, in that order, ids all distinct.
    QStringList built;
    for (const auto& event : Fixtures::makeEvents(environment)) built.append(event->id());
    QStringList stored;
    for (const auto& event : context->fetch<Event>()) stored.append(event->id());
    EXPECT_EQ(stored, built);
    EXPECT_EQ(stored.size(), 71);
    // A set drops duplicates, so equal sizes mean that no id occurs twice.
    EXPECT_EQ(QSet<QString>(stored.begin(), stored.end()).size(), stored.size());

    EXPECT_EQ(Fixtures::makeColorEvents("work", environment).size(), 11u);
    EXPECT_EQ(Fixtures::makeEdgeCaseEvents("work", "personal", environment).size(), 10u);
    // The combo and month builders take family and project-alpha in opposite order. The arguments
    // are all strings, so the compiler does not notice a swap, and the sizes checked here would
    // not have to change either.
    EXPECT_EQ(Fixtures::makeComboEvents("work", "personal", "project-alpha", "family", environment).size(),
              11u);
    EXPECT_EQ(
        Fixtures::makeMonthEvents("work", "personal", "family", "project-alpha", "holidays", environment)
            .size(),
        14u);
}

// Since eventType is asserted absent on every stored event, isBirthday() has to recognise the
// birthday without it. Comparing the whole list checks both that exactly one event qualifies and
// which one it is.
TEST_F(CalendarPreviewFixturesTest, OnlyTheContactsBirthdayFixtureIsABirthday) {
    const auto container = Fixtures::makePreviewContainer(warsawWeek());
    const auto context = container->makeContext();
    QStringList birthdays;
    for (const auto& event : context->fetch<Event>()) {
        if (event->isBirthday()) birthdays.append(event->id());
        EXPECT_EQ(event->syncState(), SyncState::synced) << text(event->id());
        EXPECT_FALSE(event->timeZone()) << text(event->id());
        EXPECT_FALSE(event->eventType()) << text(event->id());
    }
    EXPECT_EQ(birthdays, QStringList{"preview-birthday"});
}

// Empties one container and checks that the other, built from the same environment, keeps its
// events.
TEST_F(CalendarPreviewFixturesTest, EveryContainerIsAFreshStoreOfItsOwn) {
    const auto environment = warsawWeek();
    const auto first = Fixtures::makePreviewContainer(environment);
    const auto second = Fixtures::makePreviewContainer(environment);
    {
        const auto context = first->makeContext();
        context->removeAll<Event>();
        // The removal is made in one context and read through another, so it has to be saved to
        // the store before the next check can see it.
        context->save();
    }
    EXPECT_EQ(first->makeContext()->fetch<Event>().size(), 0u);
    EXPECT_EQ(second->makeContext()->fetch<Event>().size(), 71u);

    // Two separate calls must give the same ids in the same order, so calendar ids may not be
    // generated afresh on each call.
    QStringList firstIDs, secondIDs;
    for (const auto& calendar : Fixtures::makeCalendars()) firstIDs.append(calendar->id());
    for (const auto& calendar : Fixtures::makeCalendars()) secondIDs.append(calendar->id());
    EXPECT_EQ(firstIDs, secondIDs);
}

TEST_F(CalendarPreviewFixturesTest, WeekStartsOnMondayMidnightOfTheCurrentIsoWeek) {
    struct Case {
        const char* zone;
        const char* now;
        const char* expected;
    };
    // The rows for 4 January 00:00:00 and 3 January 23:59:59 lie one second apart and must give
    // weeks seven days apart. In the last row, subtracting 6 days and 12 hours of elapsed time
    // from noon would land on 21 March at 23:00, because that Sunday lost an hour; the result has
    // to come from calendar days.
    const Case cases[] = {
        // A Sunday: the Monday six days earlier.
        {"Europe/Warsaw", "2027-01-10T12:00:00+01:00", "2027-01-04T00:00:00+01:00"},
        // New Year's Day 2027 is a Friday of ISO week 53 of 2026.
        {"Europe/Warsaw", "2027-01-01T09:41:00+01:00", "2026-12-28T00:00:00+01:00"},
        {"Europe/Warsaw", "2027-01-04T00:00:00+01:00", "2027-01-04T00:00:00+01:00"},
        {"Europe/Warsaw", "2027-01-03T23:59:59+01:00", "2026-12-28T00:00:00+01:00"},
        // Monday in UTC is still Sunday evening in New York.
        {"America/New_York", "2027-01-04T03:00:00Z", "2026-12-28T00:00:00-05:00"},
        // A week that begins before the clocks go forward.
        {"Europe/Warsaw", "2027-03-28T12:00:00+02:00", "2027-03-22T00:00:00+01:00"},
    };
    for (const Case& c : cases) {
        auto clock = std::make_shared<ManualClock>(at(c.now));
        EXPECT_EQ(text(Fixtures::weekStart({clock, zone(c.zone)})), text(at(c.expected)))
            << c.zone << " " << c.now;
    }
}

// Checks exact times for fixtures placed by week and by month, then the bounds that hold for the
// whole week set.
TEST_F(CalendarPreviewFixturesTest, FixturesFollowTheInjectedClockAndZone) {
    struct Case {
        const char* id;
        const char* start;
        const char* end;
        bool isAllDay;
    };
    // All-day ends are exclusive: preview-allday-multi ends at 00:00 on 9 January and so covers
    // the 6th, 7th and 8th. The two colour rows fit a start hour of 7 plus the number in the id: 7
    // + 1 = 8 and 7 + 11 = 18.
    const Case cases[] = {
        {"preview-basic-timed", "2027-01-04T09:00:00+01:00", "2027-01-04T10:00:00+01:00", false},
        {"preview-allday-single", "2027-01-04T00:00:00+01:00", "2027-01-05T00:00:00+01:00", true},
        {"preview-allday-multi", "2027-01-06T00:00:00+01:00", "2027-01-09T00:00:00+01:00", true},
        {"preview-short", "2027-01-06T13:00:00+01:00", "2027-01-06T13:15:00+01:00", false},
        {"preview-overlap-b", "2027-01-06T15:30:00+01:00", "2027-01-06T16:30:00+01:00", false},
        {"preview-edge-tiny-title", "2027-01-09T14:30:00+01:00", "2027-01-09T14:45:00+01:00", false},
        {"preview-edge-everything", "2027-01-09T09:00:00+01:00", "2027-01-09T11:30:00+01:00", false},
        {"preview-combo-long-call", "2027-01-04T13:00:00+01:00", "2027-01-04T14:30:00+01:00", false},
        {"preview-color-1", "2027-01-10T08:00:00+01:00", "2027-01-10T09:00:00+01:00", false},
        {"preview-color-11", "2027-01-10T18:00:00+01:00", "2027-01-10T19:00:00+01:00", false},
        // The month fixtures go by day of the month, not by the week.
        {"preview-month-sprint-planning", "2027-01-02T09:00:00+01:00", "2027-01-02T10:00:00+01:00", false},
        {"preview-month-dinner-party", "2027-01-26T19:00:00+01:00", "2027-01-26T22:00:00+01:00", false},
        {"preview-month-dayoff", "2027-01-22T00:00:00+01:00", "2027-01-23T00:00:00+01:00", true},
        {"preview-month-holiday", "2027-01-09T00:00:00+01:00", "2027-01-10T00:00:00+01:00", true},
        {"preview-month-team-demo", "2027-01-20T15:00:00+01:00", "2027-01-20T16:00:00+01:00", false},
    };
    const auto environment = warsawWeek();
    const Events events = Fixtures::makeEvents(environment);
    for (const Case& c : cases) {
        const auto event = byID(events, QString::fromLatin1(c.id));
        ASSERT_TRUE(event);
        EXPECT_EQ(text(event->startDate()), text(at(c.start))) << c.id;
        EXPECT_EQ(text(event->endDate()), text(at(c.end))) << c.id;
        EXPECT_EQ(event->isAllDay(), c.isAllDay) << c.id;
        // The modification stamp must equal the manual clock's time, which shows that it is taken
        // from the injected clock and not from the system.
        EXPECT_EQ(text(event->lastModified()), text(m_clock->now())) << c.id;
    }

    // Only the colour column lies on Sunday among the week fixtures.
    QSet<QString> colorColumn;
    // The ids come from a second, separate build, so this works only while a fixture keeps the
    // same id from one build to the next.
    for (const auto& event : Fixtures::makeColorEvents("work", environment)) colorColumn.insert(event->id());
    const Date sunday = at("2027-01-10T00:00:00+01:00");
    for (const auto& event : events) {
        // Month fixtures may lie outside this week, such as the dinner party on 26 January, so the
        // bounds below do not apply to them.
        if (event->id().startsWith("preview-month-")) continue;
        EXPECT_GE(event->startDate(), at("2027-01-04T00:00:00+01:00")) << text(event->id());
        // Strictly less: even an event ending exactly at midnight on Monday the 11th fails, which
        // rules out an all-day fixture on Sunday.
        EXPECT_LT(event->endDate(), at("2027-01-11T00:00:00+01:00")) << text(event->id());
        // Comparing the two booleans checks both directions at once: a week fixture starting on
        // Sunday must be a colour event, and a colour event must start on Sunday.
        EXPECT_EQ(event->startDate() >= sunday, colorColumn.contains(event->id())) << text(event->id());
    }
}

// Covers wall times that a clock change removes or doubles, for offsets within the week and for
// days of the month.
TEST_F(CalendarPreviewFixturesTest, SkippedWallTimesMoveForwardAndRepeatedOnesTakeTheirFirstOccurrence) {
    struct Case {
        const char* zone;
        const char* now;  // a moment in the week of the change
        // Counted from the Monday of the week that contains now. For 24 March the Monday is the
        // 22nd, so offset 6 is Sunday the 28th.
        int dayOffset;
        int hour;
        int minute;
        const char* expected;
    };
    // A skipped time moves to the first moment after the gap and loses its minutes: 02:30 in
    // Warsaw and 02:15 in New York both become 03:00, not 03:30 or 03:15. A repeated time keeps
    // the offset in force before the change, as in 02:30+02:00 on 31 October. 03:00 on 7 November
    // exists once and already carries the winter offset.
    const Case cases[] = {
        // Warsaw skips 02:00-03:00 on Sunday 28 March 2027 and repeats 02:00-03:00 on 31 October.
        {"Europe/Warsaw", "2027-03-24T12:00:00+01:00", 6, 2, 30, "2027-03-28T03:00:00+02:00"},
        {"Europe/Warsaw", "2027-03-24T12:00:00+01:00", 6, 3, 30, "2027-03-28T03:30:00+02:00"},
        {"Europe/Warsaw", "2027-10-27T12:00:00+02:00", 6, 2, 30, "2027-10-31T02:30:00+02:00"},
        // New York skips 02:00-03:00 on 14 March 2027 and repeats 01:00-02:00 on 7 November.
        {"America/New_York", "2027-03-10T12:00:00-05:00", 6, 2, 15, "2027-03-14T03:00:00-04:00"},
        {"America/New_York", "2027-11-03T12:00:00-04:00", 6, 1, 30, "2027-11-07T01:30:00-04:00"},
        {"America/New_York", "2027-11-03T12:00:00-04:00", 6, 3, 0, "2027-11-07T03:00:00-05:00"},
    };
    for (const Case& c : cases) {
        auto clock = std::make_shared<ManualClock>(at(c.now));
        EXPECT_EQ(text(Fixtures::date(c.dayOffset, c.hour, c.minute, {clock, zone(c.zone)})),
                  text(at(c.expected)))
            << c.zone << " " << c.expected;
    }

    // The same rules hold for the days of the month.
    auto march = std::make_shared<ManualClock>(at("2027-03-02T12:00:00+01:00"));
    // The first argument is a day of the month here, not an offset from Monday.
    EXPECT_EQ(text(Fixtures::dateInMonth(28, 2, 30, {march, zone("Europe/Warsaw")})),
              text(at("2027-03-28T03:00:00+02:00")));
    auto october = std::make_shared<ManualClock>(at("2027-10-02T12:00:00+02:00"));
    EXPECT_EQ(text(Fixtures::dateInMonth(31, 2, 30, {october, zone("Europe/Warsaw")})),
              text(at("2027-10-31T02:30:00+02:00")));

    // A month fixture's length is elapsed time; a colour hour on the short day
    // still ends at the next wall-clock hour.
    auto newYork = std::make_shared<ManualClock>(at("2027-03-10T12:00:00-05:00"));
    const auto colors = Fixtures::makeColorEvents("work", {newYork, zone("America/New_York")});
    // On this day 08:00 comes only seven elapsed hours after midnight. Adding eight hours to
    // midnight would give 09:00, so the start has to be set as a wall-clock time.
    EXPECT_EQ(text(colors[0]->startDate()), text(at("2027-03-14T08:00:00-04:00")));
    EXPECT_EQ(text(colors[0]->endDate()), text(at("2027-03-14T09:00:00-04:00")));
}

// Out-of-range days must stay in the current month and not carry over into a neighbouring one.
TEST_F(CalendarPreviewFixturesTest, DayOfMonthIsClampedToTheCurrentMonth) {
    struct Case {
        const char* now;
        int dayOfMonth;
        const char* expected;
    };
    // Day 31 becomes 28 in February 2027, and day 30 becomes 29 in the leap year 2028, while 0 and
    // -4 both become 1. The last row shows that the month is read in the given zone: taken in UTC,
    // the same moment would give 1 April.
    const Case cases[] = {
        {"2027-02-10T12:00:00+01:00", 31, "2027-02-28T10:00:00+01:00"},
        {"2027-02-10T12:00:00+01:00", 0, "2027-02-01T10:00:00+01:00"},
        {"2027-02-10T12:00:00+01:00", -4, "2027-02-01T10:00:00+01:00"},
        {"2028-02-10T12:00:00+01:00", 30, "2028-02-29T10:00:00+01:00"},
        {"2027-04-30T23:30:00+02:00", 31, "2027-04-30T10:00:00+02:00"},
        // 00:30 on 1 May in Warsaw is still 30 April in UTC.
        {"2027-04-30T22:30:00Z", 1, "2027-05-01T10:00:00+02:00"},
    };
    for (const Case& c : cases) {
        auto clock = std::make_shared<ManualClock>(at(c.now));
        EXPECT_EQ(text(Fixtures::dateInMonth(c.dayOfMonth, 10, 0, {clock, zone("Europe/Warsaw")})),
                  text(at(c.expected)))
            << c.now << " day " << c.dayOfMonth;
    }

    // Built on the last day of February, the month fixtures keep fourteen
    // different days of February.
    const auto environment = warsawWeek(at("2027-02-28T22:00:00+01:00"));
    const auto month =
        Fixtures::makeMonthEvents("work", "personal", "family", "project-alpha", "holidays", environment);
    // Components have to be read in the zone the fixtures were built in. An all-day event starting
    // at 00:00 in Warsaw is at 23:00 on the previous day in UTC, so its day would come out one too
    // low.
    GregorianCalendar calendar(zone("Europe/Warsaw"));
    std::set<int> days;
    for (const auto& event : month) {
        EXPECT_EQ(calendar.component(CalendarComponent::Month, event->startDate()), 2) << text(event->id());
        days.insert(calendar.component(CalendarComponent::Day, event->startDate()));
    }
    // Two fixtures clamped to the same day would merge in the set and leave fewer than fourteen
    // entries.
    EXPECT_EQ(days, (std::set<int>{2, 3, 5, 8, 9, 11, 14, 17, 18, 20, 22, 23, 26, 28}));
}

// Checks the guest rules on every event that has a list, then the exact stored text of one list.
TEST_F(CalendarPreviewFixturesTest, GuestListsNameTheUserFirstAndTheOrganizerOnce) {
    const Events events = Fixtures::makeEvents(warsawWeek());
    const QString domainSuffix = QStringLiteral("@") + Fixtures::kMailDomain;
    int withGuests = 0;
    for (const auto& event : events) {
        const std::string id = text(event->id());
        // An event without guests must not name an organizer either, so both fields are set or
        // absent together.
        if (!event->attendeesJSON()) {
            EXPECT_FALSE(event->organizerEmail()) << id;
            continue;
        }
        ++withGuests;
        const QJsonArray guests = QJsonDocument::fromJson(event->attendeesJSON()->toUtf8()).array();
        // Fatal on purpose: guests.first() below needs a non-empty array. Text that is not valid
        // JSON also ends here, since it parses to an empty array.
        ASSERT_GE(guests.size(), 2) << id;
        const QJsonObject self = guests.first().toObject();
        EXPECT_EQ(text(self["email"].toString()), text(Fixtures::accountEmail())) << id;
        EXPECT_EQ(text(self["displayName"].toString()), "Me") << id;
        QStringList organizers;
        for (const auto& value : guests) {
            const QJsonObject guest = value.toObject();
            // These keys must be absent altogether; a key present with the value false would fail
            // too.
            EXPECT_FALSE(guest.contains("isSelf") || guest.contains("googleProfileID") ||
                         guest.contains("isResource"))
                << id;
            // isBool() is false for a missing key, so both flags have to be written out even when
            // their value is false.
            EXPECT_TRUE(guest["optional"].isBool() && guest["isOrganizer"].isBool()) << id;
            if (guest["isOrganizer"].toBool()) organizers.append(guest["email"].toString());
            // Compares whole objects by value. The user's own entry is exempt because the account
            // address is not required to be in the preview mail domain.
            if (guest != self) {
                EXPECT_TRUE(guest["email"].toString().endsWith(domainSuffix)) << id;
            }
        }
        // Exactly one guest is marked as organizer, and that address must match the one stored on
        // the event itself.
        ASSERT_EQ(organizers.size(), 1) << id;
        EXPECT_EQ(event->organizerEmail(), organizers.first()) << id;
    }
    // Keeps the loop from passing without having checked a single list, and pins how many fixtures
    // carry guests.
    EXPECT_EQ(withGuests, 14);

    // The stored text itself: compact, keys in the record's order, absent ones left out.
    const auto pending = byID(events, "preview-pending");
    ASSERT_TRUE(pending);
    // Compared as raw text because parsing would lose the key order: QJsonObject keeps its keys
    // sorted, which would put displayName before email.
    EXPECT_EQ(text(*pending->attendeesJSON()),
              "[{\"email\":\"" + text(Fixtures::accountEmail()) +
                  "\",\"displayName\":\"Me\",\"responseStatus\":\"needsAction\",\"isOrganizer\":false,"
                  "\"optional\":false},{\"email\":\"boss@orvu-preview.example\",\"displayName\":\"Boss\","
                  "\"responseStatus\":\"accepted\",\"isOrganizer\":true,\"optional\":false}]");
    const auto guests =
        QJsonDocument::fromJson(byID(events, "preview-tentative")->attendeesJSON()->toUtf8()).array();
    // Position 2 is the third guest. If the list were shorter, at() would give an undefined value,
    // toBool() would return false, and the check would fail cleanly.
    EXPECT_TRUE(guests.at(2).toObject()["optional"].toBool());
    // Covers the case where the user is the organizer, so the first guest and the organizer are
    // the same person.
    EXPECT_EQ(text(*byID(events, "preview-long-description")->organizerEmail()),
              text(Fixtures::accountEmail()));
}

// Both kinds of pair must cover the same time span, with the first event in the work calendar.
// What else must match depends on whether the pair has a Google event id.
TEST_F(CalendarPreviewFixturesTest, SharedCopiesAndHelperBlocksMirrorTheirPartner) {
    struct Pair {
        const char* first;
        const char* second;
        const char* googleEventID;  // null: a helper block of a family event
    };
    // In the shared pairs the event id is the calendar id, two underscores and the Google event
    // id, so work and project-alpha hold separate events with one common Google id. The helper
    // pairs have unrelated ids and are linked only by the checks below.
    const Pair pairs[] = {
        {"work__preview-showcase-shared", "project-alpha__preview-showcase-shared",
         "preview-showcase-shared"},
        {"work__shared-launch-prep", "project-alpha__shared-launch-prep", "shared-launch-prep"},
        {"work__combo-shared-launch-retro", "project-alpha__combo-shared-launch-retro",
         "combo-shared-launch-retro"},
        {"preview-showcase-blocked-helper", "preview-showcase-blocked-source", nullptr},
        {"preview-blocked-helper", "preview-blocked-source", nullptr},
        {"preview-combo-long-blocked-helper", "preview-combo-long-blocked-source", nullptr},
    };
    const Events events = Fixtures::makeEvents(warsawWeek());
    for (const Pair& pair : pairs) {
        const auto first = byID(events, pair.first);
        const auto second = byID(events, pair.second);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->startDate(), second->startDate()) << pair.first;
        EXPECT_EQ(first->endDate(), second->endDate()) << pair.first;
        EXPECT_EQ(text(first->calendarID()), "work") << pair.first;
        if (pair.googleEventID) {
            EXPECT_EQ(text(second->calendarID()), "project-alpha") << pair.first;
            EXPECT_EQ(text(first->googleEventID()), pair.googleEventID);
            EXPECT_EQ(text(second->googleEventID()), pair.googleEventID);
            EXPECT_EQ(first->title(), second->title());
            EXPECT_TRUE(first->attendeesJSON() && first->organizerEmail()) << pair.first;
            // Only the work copy carries guests and organizer; the project-alpha copy must have
            // neither.
            EXPECT_FALSE(second->attendeesJSON() || second->organizerEmail()) << pair.second;
        } else {
            // The source stays in the family calendar under its own title, while the work side
            // shows only the placeholder and records which calendar it blocks for. The source
            // itself must not carry that mark.
            EXPECT_EQ(text(second->calendarID()), "family") << pair.second;
            EXPECT_EQ(text(first->title()), "(blocked)");
            EXPECT_EQ(first->blockedFromCalendarID(), QStringLiteral("family"));
            EXPECT_FALSE(second->blockedFromCalendarID());
        }
    }
    const auto exception = byID(events, "preview-recurring-exception");
    // The exception points to its master by id and has no rule of its own, so the repetition is
    // described in one place.
    EXPECT_EQ(exception->recurringEventID(), QStringLiteral("preview-recurring-master"));
    EXPECT_FALSE(exception->recurrenceRule());
    EXPECT_EQ(byID(events, "preview-free")->transparency(), QStringLiteral("transparent"));
    const auto conference = byID(events, "preview-conference");
    // The meeting link is stored twice, as location and as conference link, and the two must stay
    // identical.
    EXPECT_EQ(conference->location(), conference->conferenceLink());
    EXPECT_EQ(conference->conferenceLink(), QStringLiteral("https://meet.google.com/abc-defg-hij"));
    EXPECT_EQ(conference->conferenceName(), QStringLiteral("Google Meet"));
}

// Two counts are kept for each text because one alone can miss damage. If the emoji in
// preview-edge-tiny-title turned into a question mark, there would still be 1 code point, but 1
// byte instead of 4. Editing a fixture text means updating both numbers.
TEST_F(CalendarPreviewFixturesTest, TextsKeepEveryCharacterThroughTheStore) {
    struct Case {
        const char* id;
        const char* field;
        int codePoints;
        int utf8Bytes;
    };
    const Case cases[] = {
        {"preview-long-description", "description", 970, 978},
        {"preview-edge-long-title", "title", 143, 143},
        {"preview-edge-emoji", "title", 32, 44},
        {"preview-edge-nonlatin", "title", 40, 62},
        {"preview-edge-address", "location", 95, 100},
        {"preview-edge-everything", "title", 112, 114},
        {"preview-edge-whitespace", "title", 34, 38},
        {"preview-edge-tiny-title", "title", 1, 4},
        {"preview-edge-empty-title", "title", 10, 10},
        {"preview-combo-long-call", "title", 70, 72},
        {"work__combo-shared-launch-retro", "title", 89, 91},
        {"preview-combo-emoji-call", "title", 45, 50},
        {"preview-combo-url-everything", "title", 94, 94},
    };
    const auto container = Fixtures::makePreviewContainer(warsawWeek());
    // Read back from the container and not from makeEvents(), so the texts have been through the
    // store before they are measured.
    const Events stored = container->makeContext()->fetch<Event>();
    for (const Case& c : cases) {
        const auto event = byID(stored, QString::fromLatin1(c.id));
        ASSERT_TRUE(event);
        // Wrapping the field name in QByteArray compares its characters; == on two const char*
        // would compare addresses. A name other than title or location falls through to the
        // description. An absent optional becomes an empty string and then fails the counts.
        const QString value = QByteArray(c.field) == "title" ? event->title()
                              : QByteArray(c.field) == "location"
                                  ? event->location().value_or(QString())
                                  : event->eventDescription().value_or(QString());
        EXPECT_EQ(codePoints(value), c.codePoints) << c.id;
        EXPECT_EQ(value.toUtf8().size(), c.utf8Bytes) << c.id;
    }
    // The spaces at both ends belong to the fixture, and trimming anywhere on the way would remove
    // them.
    EXPECT_TRUE(byID(stored, "preview-edge-whitespace")->title().startsWith("  \u2757"));
    EXPECT_TRUE(byID(stored, "preview-edge-whitespace")->title().endsWith("schedule  "));
}

// Forces the store to fail while it is being opened and checks that the error carries the stage
// and a readable reason.
TEST_F(CalendarPreviewFixturesTest, ContainerThatCannotBeMadeThrowsTheReason) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // A regular file where the store's directory should be.
    QFile blocker(directory.filePath("not-a-directory"));
    // Opening for writing creates the file. Without it the path below would merely be missing,
    // which an implementation could repair by creating the directory.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    try {
        // Puts the store beneath a regular file, a place where no directory can exist.
        Fixtures::makePreviewContainer(StoreConfiguration::file(blocker.fileName() + "/preview.store"),
                                       warsawWeek());
        // Reached only if nothing was thrown. An exception of another type is not caught here and
        // fails the test through gtest.
        FAIL() << "a container was handed out";
    } catch (const CalendarPreviewFixturesError& error) {
        EXPECT_EQ(error.stage(), CalendarPreviewFixturesError::Stage::containerInit);
        EXPECT_FALSE(error.reason().isEmpty());
        EXPECT_TRUE(QString::fromStdString(error.what()).startsWith("Preview ModelContainer init failed: "))
            << error.what();
    }
}

// A memory store does not depend on the file system, so the refused save is what has to fail. The
// stage must then be save and not containerInit, which shows that the two failures are told apart.
TEST_F(CalendarPreviewFixturesTest, FailedSaveThrowsInsteadOfHandingOutAnEmptyStore) {
    StoreConfiguration readOnly = StoreConfiguration::memory();
    readOnly.allowsSave = false;
    try {
        Fixtures::makePreviewContainer(readOnly, warsawWeek());
        FAIL() << "a container was handed out";
    } catch (const CalendarPreviewFixturesError& error) {
        EXPECT_EQ(error.stage(), CalendarPreviewFixturesError::Stage::save);
        EXPECT_FALSE(error.reason().isEmpty());
    }
}

}  // namespace
}  // namespace orvu
