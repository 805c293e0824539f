/*
 * Expands recurrence lines into the start instants that fall inside a time window and compares
 * them with expected UTC times. Each row of a table goes through check(), which builds a calendar
 * for the row's zone, asks RRuleHelpers for the starts and hands them to texts() for comparison as
 * strings. The tables cover clock changes, then ends, exceptions and extra dates, and last the
 * rules that must be refused. A refused rule and a series with nothing in the window are different
 * results, and the text form keeps them apart.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include "OrvuCore/EventHelpers/RRuleHelpers.h"

namespace orvu {
namespace {

// The zone decides which local day and hour a start has, so each row names its own. The name must
// be known to the system, as the lookup is dereferenced directly.
GregorianCalendar calendarIn(const char* zone) {
    return GregorianCalendar(*TimeZone::named(QString::fromLatin1(zone)), QStringLiteral("en_GB"));
}

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Turning the starts into text makes a failure show readable times, and one list comparison covers
// values, order and number.
QStringList texts(const std::optional<std::vector<Date>>& starts) {
    QStringList result;
    // A missing result gets a marker of its own. Returned as an empty list, it would look the same
    // as a series that has no occurrence in the window.
    if (!starts) return {QStringLiteral("(not followed)")};
    for (const Date start : *starts) result.append(start.iso8601());
    return result;
}

// The rows are filled by position, so a field added or moved here means changing each table below.
struct Case {
    const char* name;
    const char* zone;
    QStringList lines;
    // The first occurrence. A rule that names no weekday or month day takes it from this instant
    // as seen in the row's zone, along with the local time to keep.
    const char* seriesStart;
    bool isAllDay;
    // The window is given in UTC, not in local midnights. Its edges limit what is returned, not
    // where COUNT starts.
    const char* from;
    const char* to;
    QStringList expected;  // UTC instants
};

void check(const Case& c) {
    const auto starts = RRuleHelpers::occurrenceStarts(c.lines, at(c.seriesStart), c.isAllDay, at(c.from),
                                                       at(c.to), calendarIn(c.zone));
    EXPECT_EQ(texts(starts), c.expected) << c.name;
}

// Every occurrence keeps the series' wall-clock time in its zone: a weekly
// 14:00 stays at 14:00 after the clock moves, a day that starts at 01:00
// starts its all-day occurrence there, and a repeated hour takes its first
// instant.
TEST(RRuleHelpersOccurrences, OccurrencesKeepTheSeriesWallClockOnClockChangeDays) {
    // Read the expected times through the offsets. In Warsaw 14:00 is 12:00 UTC in summer time and
    // 13:00 after the change on 25 October. In Santiago midnight is missing on 6 September, so
    // that day starts at 01:00, which is 04:00 UTC, just like midnight the day before. The
    // Saturday 23:30 series starts on a Sunday in UTC, so its weekday must come from the local
    // date. On 4 April 23:30 occurs twice, and the first one is 02:30 UTC on the 5th.
    const Case cases[] = {
        {"Warsaw autumn: weekly Monday 14:00",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY;BYDAY=MO"},
         "2026-10-19T12:00:00Z",
         false,
         "2026-10-19T00:00:00Z",
         "2026-11-03T00:00:00Z",
         {"2026-10-19T12:00:00Z", "2026-10-26T13:00:00Z", "2026-11-02T13:00:00Z"}},
        {"Warsaw spring: weekly Monday 14:00",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY;BYDAY=MO"},
         "2026-03-23T13:00:00Z",
         false,
         "2026-03-23T00:00:00Z",
         "2026-04-07T00:00:00Z",
         {"2026-03-23T13:00:00Z", "2026-03-30T12:00:00Z", "2026-04-06T12:00:00Z"}},
        {"Warsaw spring: daily 10:00 over the short Sunday",
         "Europe/Warsaw",
         {"RRULE:FREQ=DAILY"},
         "2026-03-28T09:00:00Z",
         false,
         "2026-03-28T00:00:00Z",
         "2026-03-31T00:00:00Z",
         {"2026-03-28T09:00:00Z", "2026-03-29T08:00:00Z", "2026-03-30T08:00:00Z"}},
        {"Warsaw autumn: daily 02:30 takes the first of the repeated hour",
         "Europe/Warsaw",
         {"RRULE:FREQ=DAILY"},
         "2026-10-24T00:30:00Z",
         false,
         "2026-10-24T00:00:00Z",
         "2026-10-27T00:00:00Z",
         {"2026-10-24T00:30:00Z", "2026-10-25T00:30:00Z", "2026-10-26T01:30:00Z"}},
        {"Santiago: weekly Sunday 09:00 over the day without a midnight",
         "America/Santiago",
         {"RRULE:FREQ=WEEKLY;BYDAY=SU"},
         "2026-08-30T13:00:00Z",
         false,
         "2026-08-30T00:00:00Z",
         "2026-09-14T00:00:00Z",
         {"2026-08-30T13:00:00Z", "2026-09-06T12:00:00Z", "2026-09-13T12:00:00Z"}},
        {"Santiago: all-day daily, 6 September starts at 01:00",
         "America/Santiago",
         {"RRULE:FREQ=DAILY"},
         "2026-09-05T04:00:00Z",
         true,
         "2026-09-05T00:00:00Z",
         "2026-09-08T00:00:00Z",
         {"2026-09-05T04:00:00Z", "2026-09-06T04:00:00Z", "2026-09-07T03:00:00Z"}},
        {"Santiago: weekly Saturday 23:30 takes the first of the repeated hour",
         "America/Santiago",
         {"RRULE:FREQ=WEEKLY"},
         "2026-03-29T02:30:00Z",
         false,
         "2026-03-28T00:00:00Z",
         "2026-04-13T00:00:00Z",
         {"2026-03-29T02:30:00Z", "2026-04-05T02:30:00Z", "2026-04-12T03:30:00Z"}},
    };
    for (const Case& c : cases) check(c);
}

// Autumn in Warsaw: Mondays 19 October, 26 October and 2 November 2026 at
// 14:00 unless a case says otherwise.
TEST(RRuleHelpersOccurrences, EndsExceptionsAndExtraDatesShapeTheSeries) {
    // 14:00 in Warsaw while summer time still applies. The series crosses the clock change, so the
    // later Mondays are at 13:00 UTC.
    const char* monday = "2026-10-19T12:00:00Z";
    const char* from = "2026-10-19T00:00:00Z";
    // Closes the window before Monday 9 November, so a rule without an end gives just three
    // occurrences.
    const char* to = "2026-11-03T00:00:00Z";
    const QStringList all = {"2026-10-19T12:00:00Z", "2026-10-26T13:00:00Z", "2026-11-02T13:00:00Z"};
    // COUNT is used up by the rule's own dates before exceptions are taken out: COUNT=3 with one
    // EXDATE leaves two. An RDATE comes on top, so COUNT=1 still gives two starts. With MO,WE from
    // Wednesday 21 October, the Monday of that week is before the start and uses no count. In the
    // series from 2020, 20 October 2026 is day 2484, which is 828 steps of 3. Months without a
    // 31st are skipped, not shortened. With BYMONTH present, -1SU means the last Sunday of each
    // named month.
    const Case cases[] = {
        {"COUNT counts the first occurrence",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY;COUNT=2"},
         monday,
         false,
         from,
         to,
         {"2026-10-19T12:00:00Z", "2026-10-26T13:00:00Z"}},
        {"UNTIL includes its own instant",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY;UNTIL=20261102T130000Z"},
         monday,
         false,
         from,
         to,
         all},
        {"UNTIL a second earlier ends before it",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY;UNTIL=20261102T125959Z"},
         monday,
         false,
         from,
         to,
         {"2026-10-19T12:00:00Z", "2026-10-26T13:00:00Z"}},
        {"EXDATE in the series' zone",
         "Europe/Warsaw",
         {"EXDATE;TZID=Europe/Warsaw:20261026T140000", "RRULE:FREQ=WEEKLY"},
         monday,
         false,
         from,
         to,
         {"2026-10-19T12:00:00Z", "2026-11-02T13:00:00Z"}},
        {"EXDATE in UTC",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY", "EXDATE:20261026T130000Z"},
         monday,
         false,
         from,
         to,
         {"2026-10-19T12:00:00Z", "2026-11-02T13:00:00Z"}},
        {"EXDATE as a date",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY", "EXDATE;VALUE=DATE:20261026"},
         monday,
         false,
         from,
         to,
         {"2026-10-19T12:00:00Z", "2026-11-02T13:00:00Z"}},
        {"an EXDATE still uses up a COUNT",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY;COUNT=3", "EXDATE:20261026T130000Z"},
         monday,
         false,
         from,
         to,
         {"2026-10-19T12:00:00Z", "2026-11-02T13:00:00Z"}},
        {"RDATE adds an occurrence",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY;COUNT=1", "RDATE;TZID=Europe/Warsaw:20261028T090000"},
         monday,
         false,
         from,
         to,
         {"2026-10-19T12:00:00Z", "2026-10-28T08:00:00Z"}},
        {"a bare rule as older records keep it",
         "Europe/Warsaw",
         {"FREQ=WEEKLY;INTERVAL=2"},
         monday,
         false,
         from,
         to,
         {"2026-10-19T12:00:00Z", "2026-11-02T13:00:00Z"}},
        {"the window opens later",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY"},
         monday,
         false,
         "2026-10-20T00:00:00Z",
         to,
         {"2026-10-26T13:00:00Z", "2026-11-02T13:00:00Z"}},
        {"a COUNT spent before the window leaves it empty",
         "Europe/Warsaw",
         {"RRULE:FREQ=DAILY;COUNT=5"},
         "2026-09-01T12:00:00Z",
         false,
         from,
         to,
         {}},
        {"a series from years ago reaches the window",
         "Europe/Warsaw",
         {"RRULE:FREQ=DAILY;INTERVAL=3"},
         "2020-01-01T13:00:00Z",
         false,
         "2026-10-19T00:00:00Z",
         "2026-10-25T00:00:00Z",
         {"2026-10-20T12:00:00Z", "2026-10-23T12:00:00Z"}},
        {"weekly on two days from a Wednesday",
         "Europe/Warsaw",
         {"RRULE:FREQ=WEEKLY;BYDAY=MO,WE;COUNT=4"},
         "2026-10-21T12:00:00Z",
         false,
         from,
         to,
         {"2026-10-21T12:00:00Z", "2026-10-26T13:00:00Z", "2026-10-28T13:00:00Z", "2026-11-02T13:00:00Z"}},
        {"monthly on the first Friday and the last Monday",
         "Europe/Warsaw",
         {"RRULE:FREQ=MONTHLY;BYDAY=1FR,-1MO"},
         "2026-10-02T07:00:00Z",
         false,
         "2026-10-01T00:00:00Z",
         "2026-12-01T00:00:00Z",
         {"2026-10-02T07:00:00Z", "2026-10-26T08:00:00Z", "2026-11-06T08:00:00Z", "2026-11-30T08:00:00Z"}},
        {"monthly on the 31st skips shorter months",
         "Europe/Warsaw",
         {"RRULE:FREQ=MONTHLY"},
         "2026-01-31T08:00:00Z",
         false,
         "2026-01-01T00:00:00Z",
         "2026-06-01T00:00:00Z",
         {"2026-01-31T08:00:00Z", "2026-03-31T07:00:00Z", "2026-05-31T07:00:00Z"}},
        {"monthly on the last day",
         "Europe/Warsaw",
         {"RRULE:FREQ=MONTHLY;BYMONTHDAY=-1"},
         "2026-01-31T08:00:00Z",
         false,
         "2026-01-01T00:00:00Z",
         "2026-04-01T00:00:00Z",
         {"2026-01-31T08:00:00Z", "2026-02-28T08:00:00Z", "2026-03-31T07:00:00Z"}},
        {"yearly on 29 February only in leap years",
         "Europe/Warsaw",
         {"RRULE:FREQ=YEARLY"},
         "2024-02-28T23:00:00Z",
         true,
         "2024-01-01T00:00:00Z",
         "2029-01-01T00:00:00Z",
         {"2024-02-28T23:00:00Z", "2028-02-28T23:00:00Z"}},
        {"yearly in chosen months",
         "Europe/Warsaw",
         {"RRULE:FREQ=YEARLY;BYMONTH=3,10;BYDAY=-1SU"},
         "2026-03-29T08:00:00Z",
         false,
         "2026-01-01T00:00:00Z",
         "2027-01-01T00:00:00Z",
         {"2026-03-29T08:00:00Z", "2026-10-25T09:00:00Z"}},
    };
    // Here the empty expected list of the spent COUNT must be a real empty result: if the rule
    // were refused, the marker would appear and the row would fail.
    for (const Case& c : cases) check(c);
}

// A rule with a part the reader does not follow gives no occurrences at all
// rather than ones the series does not have.
TEST(RRuleHelpersOccurrences, LinesItDoesNotFollowGiveNothingRatherThanWrongDays) {
    // Must match the marker that texts() returns for a missing result, letter for letter.
    const QStringList unknown = {"(not followed)"};
    // The series start lies inside the window in these rows, so returning it alone, or an empty
    // list, would fail. One line that is not followed refuses the whole set: with EXRULE ignored,
    // the daily rule would show days the series leaves out. 20MO has no BYMONTH beside it and so
    // counts Mondays through the year, unlike -1SU in the table above. An interval of 0 would
    // never move past the first date.
    const Case cases[] = {
        {"BYSETPOS",
         "Europe/Warsaw",
         {"RRULE:FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1"},
         "2026-10-19T12:00:00Z",
         false,
         "2026-10-01T00:00:00Z",
         "2026-12-01T00:00:00Z",
         unknown},
        {"hourly",
         "Europe/Warsaw",
         {"RRULE:FREQ=HOURLY"},
         "2026-10-19T12:00:00Z",
         false,
         "2026-10-19T00:00:00Z",
         "2026-10-20T00:00:00Z",
         unknown},
        {"week numbers",
         "Europe/Warsaw",
         {"RRULE:FREQ=YEARLY;BYWEEKNO=20"},
         "2026-10-19T12:00:00Z",
         false,
         "2026-10-01T00:00:00Z",
         "2027-12-01T00:00:00Z",
         unknown},
        {"a year-wide ordinal",
         "Europe/Warsaw",
         {"RRULE:FREQ=YEARLY;BYDAY=20MO"},
         "2026-10-19T12:00:00Z",
         false,
         "2026-10-01T00:00:00Z",
         "2027-12-01T00:00:00Z",
         unknown},
        {"an exception rule",
         "Europe/Warsaw",
         {"RRULE:FREQ=DAILY", "EXRULE:FREQ=WEEKLY"},
         "2026-10-19T12:00:00Z",
         false,
         "2026-10-19T00:00:00Z",
         "2026-10-22T00:00:00Z",
         unknown},
        {"no frequency",
         "Europe/Warsaw",
         {"RRULE:INTERVAL=2"},
         "2026-10-19T12:00:00Z",
         false,
         "2026-10-19T00:00:00Z",
         "2026-10-22T00:00:00Z",
         unknown},
        {"a zero interval",
         "Europe/Warsaw",
         {"RRULE:FREQ=DAILY;INTERVAL=0"},
         "2026-10-19T12:00:00Z",
         false,
         "2026-10-19T00:00:00Z",
         "2026-10-22T00:00:00Z",
         unknown},
    };
    for (const Case& c : cases) check(c);
}

}  // namespace
}  // namespace orvu
