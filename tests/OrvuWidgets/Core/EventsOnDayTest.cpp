/*
 * Checks which events `eventsOnDay` assigns to a calendar day and in what order. The day is named
 * by any instant inside it, and the calendar turns that instant into the two midnights that bound
 * the day.
 */
#include <gtest/gtest.h>

#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuWidgets/Core/EventsOnDay.h"

namespace orvu {
namespace {

class EventsOnDayTest : public ::testing::Test {
public:
    // Wall-clock time in Warsaw in 2026. The result is dereferenced at once, so the arguments must
    // name a time the calendar can resolve.
    Date at(int month, int day, int hour, int minute = 0) const {
        DateComponents components;
        components.year = 2026;
        components.month = month;
        components.day = day;
        components.hour = hour;
        components.minute = minute;
        return *m_calendar.date(components);
    }
    static WidgetEvent event(const char* id, Date start, Date end, bool allDay = false) {
        WidgetEvent event;
        event.id = QString::fromLatin1(id);
        event.startDate = start;
        event.endDate = end;
        event.isAllDay = allDay;
        return event;
    }
    // Keeps the order in which `eventsOnDay` returns the events, so the comparisons check sorting
    // as well as membership.
    QStringList idsOnDay(Date day, const std::vector<WidgetEvent>& events) const {
        QStringList ids;
        for (const WidgetEvent& event : eventsOnDay(day, events, m_calendar)) ids << event.id;
        return ids;
    }

    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("pl_PL")};
};

// The rows fit one rule: an event starts before the day's end and ends after its start.
// "zeroAtStart" fails it on 10 June because its end equals that midnight, and on 9 June because
// its start equals the day's end. "zeroLater" at noon passes.
TEST_F(EventsOnDayTest, AnEventIsOnEveryDayItOverlapsForAPositiveTime) {
    const std::vector<WidgetEvent> events = {
        event("endsAtStart", at(6, 9, 22), at(6, 10, 0)),
        event("late", at(6, 10, 23, 30), at(6, 10, 23, 45)),
        event("startsAtNextStart", at(6, 11, 0), at(6, 11, 1)),
        event("zeroAtStart", at(6, 10, 0), at(6, 10, 0)),
        event("zeroLater", at(6, 10, 12), at(6, 10, 12)),
        event("threeDays", at(6, 9, 20), at(6, 12, 0)),  // ends at the 12th's midnight
        event("allDay", at(6, 10, 0), at(6, 11, 0), true),
        event("sameStartAsLate", at(6, 10, 23, 30), at(6, 10, 23, 35)),
    };
    struct Row {
        const char* day;
        Date instant;
        QStringList expected;
    };
    // Results come by start: on 9 June "threeDays" at 20:00 precedes "endsAtStart" at 22:00,
    // though written after it. The two events starting at 23:30 keep their input order.
    const Row rows[] = {
        {"9 June", at(6, 9, 8), {"threeDays", "endsAtStart"}},
        {"10 June (an instant late in the day)",
         at(6, 10, 23, 59),
         {"threeDays", "allDay", "zeroLater", "late", "sameStartAsLate"}},
        {"11 June", at(6, 11, 0), {"threeDays", "startsAtNextStart"}},
        {"12 June", at(6, 12, 10), {}},
    };
    for (const Row& row : rows) EXPECT_EQ(idsOnDay(row.instant, events), row.expected) << row.day;
    EXPECT_TRUE(eventsOnDay(at(6, 10, 9), {}, m_calendar).empty());
}

// A day of 24 fixed hours would fail on both dates. On 29 March it would run to 01:00 and take in
// "springNext"; on 25 October it would stop at 23:00 and miss "autumnLate".
TEST_F(EventsOnDayTest, ClockChangeDaysRunFromMidnightToMidnight) {
    const std::vector<WidgetEvent> events = {
        event("springLate", at(3, 29, 23, 30), at(3, 29, 23, 59)),
        event("springNext", at(3, 30, 0), at(3, 30, 0, 30)),
        event("autumnLate", at(10, 25, 23, 30), at(10, 25, 23, 59)),
        event("autumnNext", at(10, 26, 0), at(10, 26, 0, 30)),
    };
    EXPECT_EQ(idsOnDay(at(3, 29, 12), events), (QStringList{"springLate"}));
    EXPECT_EQ(idsOnDay(at(10, 25, 12), events), (QStringList{"autumnLate"}));
}

}  // namespace
}  // namespace orvu
