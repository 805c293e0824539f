/*
 * Checks how edited dates become valid ones, for all-day events, timed events and whole recurring
 * series. The first two tests need only dates and a calendar or fallback length. The series tests
 * combine the master's dates, the edited dates and the edited occurrence, whose original start
 * tells whether it is the first of the series. Expected values are mostly built from Warsaw
 * wall-clock times, so the change to summer time on 29 March 2026 shows whether days are counted
 * by calendar or by hours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OrvuUI/Editor/EventEditorDateNormalizer.h"
#include "tests/OrvuUI/Editor/EditorTestSupport.h"

namespace orvu {

// Readable failures: both instants in ISO 8601.
void PrintTo(const EventEditorDateNormalizer::Dates& dates, std::ostream* out) {
    *out << QString(dates.start.iso8601() + " - " + dates.end.iso8601()).toStdString();
}

namespace {

using editor_test::at;
using editor_test::calendarIn;
using Dates = EventEditorDateNormalizer::Dates;

// Gives the streamed messages the same text as PrintTo. PrintTo itself stands outside the unnamed
// namespace because GoogleTest finds it through the namespace of the type it prints.
std::string describe(const Dates& dates) {
    return QString(dates.start.iso8601() + " - " + dates.end.iso8601()).toStdString();
}

TEST(EventEditorDateNormalizer, AllDayPairsBecomeWholeDaysWithAnExclusiveEnd) {
    const GregorianCalendar warsaw = calendarIn("Europe/Warsaw");
    struct Case {
        const char* name;
        Date start, end;
        Dates expected;
    };
    // The start falls back to its midnight. An end that is already a later midnight is kept, and
    // an end on the start day or before it becomes the next midnight. On the short day, adding
    // 86400 seconds to midnight would give 01:00 on 30 March instead of 00:00.
    const Case cases[] = {
        {"hours within one day",
         at(warsaw, 2026, 6, 10, 15),
         at(warsaw, 2026, 6, 10, 16),
         {at(warsaw, 2026, 6, 10), at(warsaw, 2026, 6, 11)}},
        {"a later midnight stays",
         at(warsaw, 2026, 6, 10),
         at(warsaw, 2026, 6, 12),
         {at(warsaw, 2026, 6, 10), at(warsaw, 2026, 6, 12)}},
        {"end before start",
         at(warsaw, 2026, 6, 10, 8),
         at(warsaw, 2026, 6, 9, 8),
         {at(warsaw, 2026, 6, 10), at(warsaw, 2026, 6, 11)}},
        // 29 March 2026 has 23 hours in Warsaw: the next day starts 23 hours later.
        {"the short spring day",
         at(warsaw, 2026, 3, 29, 10),
         at(warsaw, 2026, 3, 29, 11),
         {at(warsaw, 2026, 3, 29), at(warsaw, 2026, 3, 30)}},
    };
    for (const Case& c : cases) {
        const Dates result = EventEditorDateNormalizer::normalizedAllDayDates(c.start, c.end, warsaw);
        EXPECT_EQ(result, c.expected) << c.name << ": " << describe(result);
    }
}

TEST(EventEditorDateNormalizer, TimedPairsGetAPositiveLength) {
    const Date start(800'000'000);
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        Date end;
        double fallback;
        Date expectedEnd;
    };
    // The start never moves. An end after it is kept and the fallback ignored; otherwise the
    // length is the fallback if that is positive and finite, or else one hour. The length counts
    // from the start, so the end 60 seconds too early becomes start + 1800, not 1740.
    const Case cases[] = {
        {"later end kept", start.addingSeconds(60), 1'800, start.addingSeconds(60)},
        {"equal end, no fallback", start, 0, start.addingSeconds(3'600)},
        {"equal end, negative fallback", start, -5, start.addingSeconds(3'600)},
        {"earlier end, fallback", start.addingSeconds(-60), 1'800, start.addingSeconds(1'800)},
        // A fallback that is no number of seconds is no usable length.
        {"NaN fallback", start, std::nan(""), start.addingSeconds(3'600)},
        {"infinite fallback", start, inf, start.addingSeconds(3'600)},
    };
    for (const Case& c : cases) {
        const Dates result = EventEditorDateNormalizer::normalizedTimedDates(start, c.end, c.fallback);
        EXPECT_EQ(result, (Dates{start, c.expectedEnd})) << c.name << ": " << describe(result);
    }
}

class EventEditorSeriesDatesTest : public editor_test::EventFixture {
protected:
    // An occurrence that now starts at `start`; its series start is `original`
    // (absent: it has no original start and counts from `start`).
    std::unique_ptr<Event> occurrence(Date start,
                                      std::optional<GoogleEventDateTime> original = std::nullopt) {
        // The event lasts one hour from its present start, which may differ from the original
        // start when the occurrence was moved earlier.
        auto event = makeEvent();
        event->setStartDate(start);
        event->setEndDate(start.addingSeconds(3'600));
        event->setOriginalStartTime(original);
        return event;
    }
    // Fills the date-and-time field only, with an instant such as 07:00Z, which is 09:00 in Warsaw
    // in June.
    static GoogleEventDateTime originalAt(const char* dateTime) {
        return {std::nullopt, QString(dateTime), std::nullopt};
    }
    // Fills the date-only field, which carries no time and no zone.
    static GoogleEventDateTime originalOn(const char* date) {
        return {QString(date), std::nullopt, std::nullopt};
    }

    // Must stay declared before the master dates: members are initialised in declaration order,
    // and those two use this calendar.
    GregorianCalendar m_warsaw = calendarIn("Europe/Warsaw");
    // A weekly series on Mondays, 09:00 to 10:00 in Warsaw (UTC+2 in June).
    Date m_masterStart = at(m_warsaw, 2026, 6, 1, 9);
    Date m_masterEnd = at(m_warsaw, 2026, 6, 1, 10);
};

TEST_F(EventEditorSeriesDatesTest, SeriesMovesOnlyWithItsFirstOccurrenceMovedToTheSameWeekday) {
    const Date firstStart = m_masterStart;
    const Date laterStart = at(m_warsaw, 2026, 6, 15, 9);
    struct Case {
        const char* name;
        Date occurrenceStart;
        std::optional<GoogleEventDateTime> original;
        Date editedStart, editedEnd;
        Dates expected;
    };
    // The series moves when the occurrence's original start equals the master start and the edited
    // start is on the master's weekday. In the date-only row the original start is 00:00, not
    // 09:00, so it does not count as the first. An unreadable original start does not fall back to
    // the present start, although that would match. In the row with fractional seconds the
    // occurrence now sits on Wednesday 3 June, but 07:00Z on 1 June is the master start, so the
    // series moves.
    const Case cases[] = {
        // Case B: the master keeps its day and takes the edited time and length.
        {"later occurrence, same day, new time",
         laterStart,
         originalAt("2026-06-15T07:00:00Z"),
         at(m_warsaw, 2026, 6, 15, 14),
         at(m_warsaw, 2026, 6, 15, 15, 30),
         {at(m_warsaw, 2026, 6, 1, 14), at(m_warsaw, 2026, 6, 1, 15, 30)}},
        {"later occurrence moved a week",
         laterStart,
         originalAt("2026-06-15T07:00:00Z"),
         at(m_warsaw, 2026, 6, 22, 11),
         at(m_warsaw, 2026, 6, 22, 12),
         {at(m_warsaw, 2026, 6, 1, 11), at(m_warsaw, 2026, 6, 1, 12)}},
        {"first occurrence moved to a Tuesday",
         firstStart,
         std::nullopt,
         at(m_warsaw, 2026, 6, 2, 11),
         at(m_warsaw, 2026, 6, 2, 12),
         {at(m_warsaw, 2026, 6, 1, 11), at(m_warsaw, 2026, 6, 1, 12)}},
        {"unreadable original start",
         firstStart,
         originalAt("yesterday"),
         at(m_warsaw, 2026, 6, 8, 11),
         at(m_warsaw, 2026, 6, 8, 12),
         {at(m_warsaw, 2026, 6, 1, 11), at(m_warsaw, 2026, 6, 1, 12)}},
        {"a date-only original start is midnight",
         firstStart,
         originalOn("2026-06-01"),
         at(m_warsaw, 2026, 6, 8, 11),
         at(m_warsaw, 2026, 6, 8, 12),
         {at(m_warsaw, 2026, 6, 1, 11), at(m_warsaw, 2026, 6, 1, 12)}},
        {"no positive edited length keeps the master's",
         laterStart,
         originalAt("2026-06-15T07:00:00Z"),
         at(m_warsaw, 2026, 6, 15, 16),
         at(m_warsaw, 2026, 6, 15, 16),
         {at(m_warsaw, 2026, 6, 1, 16), at(m_warsaw, 2026, 6, 1, 17)}},
        // Case A: the first occurrence moved to the next Monday takes the series with it.
        {"first occurrence moved to the next Monday",
         firstStart,
         std::nullopt,
         at(m_warsaw, 2026, 6, 8, 11),
         at(m_warsaw, 2026, 6, 8, 12, 30),
         {at(m_warsaw, 2026, 6, 8, 11), at(m_warsaw, 2026, 6, 8, 12, 30)}},
        {"first by its original start, with fractional seconds",
         at(m_warsaw, 2026, 6, 3, 9),
         originalAt("2026-06-01T07:00:00.000Z"),
         at(m_warsaw, 2026, 6, 8, 11),
         at(m_warsaw, 2026, 6, 8, 12),
         {at(m_warsaw, 2026, 6, 8, 11), at(m_warsaw, 2026, 6, 8, 12)}},
        {"first moved with no positive length",
         firstStart,
         std::nullopt,
         at(m_warsaw, 2026, 6, 8, 11),
         at(m_warsaw, 2026, 6, 8, 10),
         {at(m_warsaw, 2026, 6, 8, 11), at(m_warsaw, 2026, 6, 8, 12)}},
    };
    for (const Case& c : cases) {
        // Owns the event for this pass; the normalizer receives a plain pointer to it.
        const auto edited = occurrence(c.occurrenceStart, c.original);
        const Dates result = EventEditorDateNormalizer::recurringSeriesDates(
            m_masterStart, m_masterEnd, c.editedStart, c.editedEnd, false, edited.get(), m_warsaw);
        EXPECT_EQ(result, c.expected) << c.name << ": " << describe(result);
    }

    // Without an occurrence nothing shows that the first one was edited, so the master keeps 1
    // June and takes only the time, although 8 June is a Monday too.
    const Dates withoutOccurrence = EventEditorDateNormalizer::recurringSeriesDates(
        m_masterStart, m_masterEnd, at(m_warsaw, 2026, 6, 8, 11), at(m_warsaw, 2026, 6, 8, 12), false,
        nullptr, m_warsaw);
    // The edited length of one hour is applied to the kept day: 11:00 to 12:00 on 1 June.
    EXPECT_EQ(withoutOccurrence, (Dates{at(m_warsaw, 2026, 6, 1, 11), at(m_warsaw, 2026, 6, 1, 12)}));
}

TEST_F(EventEditorSeriesDatesTest, AllDaySeriesKeepsItsStartAndTakesAtLeastOneDay) {
    const GregorianCalendar& cal = m_warsaw;
    const Date masterStart = at(cal, 2026, 3, 28);  // a Saturday series
    const Date masterEnd = at(cal, 2026, 3, 29);
    const auto later = occurrence(at(cal, 2026, 4, 4), originalOn("2026-04-04"));
    struct Case {
        const char* name;
        Date editedStart, editedEnd;
        Date expectedEnd;
    };
    // The length is counted in calendar days, at least one, and laid onto the master start. From 4
    // to 6 April are two days, so 28 March leads to midnight of 30 March. Adding 48 hours instead
    // would end at 01:00, as 29 March has only 23.
    const Case cases[] = {
        {"end on the start day", at(cal, 2026, 4, 4), at(cal, 2026, 4, 4), at(cal, 2026, 3, 29)},
        {"one day", at(cal, 2026, 4, 4), at(cal, 2026, 4, 5), at(cal, 2026, 3, 29)},
        // Two calendar days across the spring change are 47 hours.
        {"two days over the clock change", at(cal, 2026, 4, 4), at(cal, 2026, 4, 6), at(cal, 2026, 3, 30)},
        {"end before start", at(cal, 2026, 4, 4), at(cal, 2026, 4, 1), at(cal, 2026, 3, 29)},
    };
    for (const Case& c : cases) {
        const Dates result = EventEditorDateNormalizer::recurringSeriesDates(
            masterStart, masterEnd, c.editedStart, c.editedEnd, true, later.get(), cal);
        EXPECT_EQ(result, (Dates{masterStart, c.expectedEnd})) << c.name << ": " << describe(result);
    }

    // The first occurrence, dated by a date-only original start, moved to the next Saturday.
    const auto first = occurrence(masterStart, originalOn("2026-03-28"));
    // A date-only original start means midnight, which is exactly where an all-day master starts,
    // so here it does identify the first occurrence. The new day is a Saturday as well, so the
    // series moves, and the edited 10:00 to 11:00 widens to the whole of 4 April.
    const Dates moved = EventEditorDateNormalizer::recurringSeriesDates(
        masterStart, masterEnd, at(cal, 2026, 4, 4, 10), at(cal, 2026, 4, 4, 11), true, first.get(), cal);
    EXPECT_EQ(moved, (Dates{at(cal, 2026, 4, 4), at(cal, 2026, 4, 5)})) << describe(moved);
}

TEST_F(EventEditorSeriesDatesTest, EditedTimeInTheSpringGapTakesTheNextExistingTime) {
    // A Sunday series whose master falls on 29 March 2026, when Warsaw skips 02:00 to 03:00.
    const Date masterStart = at(m_warsaw, 2026, 3, 29, 9);
    const Date masterEnd = at(m_warsaw, 2026, 3, 29, 10);
    // Its original start is a week after the master's, so the series keeps 29 March and only the
    // edited time is carried over.
    const auto later = occurrence(at(m_warsaw, 2026, 4, 5, 9), originalAt("2026-04-05T07:00:00Z"));
    // On 5 April 02:30 exists, but on the master's day it does not.
    const Dates result = EventEditorDateNormalizer::recurringSeriesDates(
        masterStart, masterEnd, at(m_warsaw, 2026, 4, 5, 2, 30), at(m_warsaw, 2026, 4, 5, 3, 30), false,
        later.get(), m_warsaw);
    // Built in UTC, so the expected instant does not depend on how the Warsaw calendar treats a
    // time inside the gap.
    const Date threeOClock = at(calendarIn("UTC"), 2026, 3, 29, 1);  // 03:00 CEST
    // The edited length counts from the shifted start: one hour from 03:00 ends at 04:00, not at
    // the edited 03:30.
    EXPECT_EQ(result, (Dates{threeOClock, threeOClock.addingSeconds(3'600)})) << describe(result);
}

}  // namespace
}  // namespace orvu
