/*
 * Checks how a list of calendar events and a query become the two sections of search results,
 * upcoming and past. item() and standUps() build the events in memory, the fixture's sections()
 * hands them to CalendarSearchSections::make() with a fixed now and the Warsaw calendar, and
 * listing() reduces the answer to day strings and ids. The tests cover placing rows under days,
 * folding a series into one row, naming its cadence, cutting to limits and narrowing an earlier
 * query's matches. Now is passed in, so the expected days can be written out against kNow.
 */
#include <gtest/gtest.h>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchSections.h"

namespace orvu {
namespace {

using Cadence = CalendarSearchCadence;

// Tuesday 16 March 2027, 09:30 in Warsaw; summer time begins on Sunday 28 March.
const Date kNow = test::at("2027-03-16T09:30:00+01:00");

// Title and start are the same in their stored and displayed forms. The folded title is filled in
// here because the sections are handed finished records; a test that changes a title later has to
// change the fold too.
CalendarSearchEvent item(const QString& id, const QString& title, const char* start, const char* end,
                         std::optional<QString> series = std::nullopt, const QString& calendar = "A") {
    CalendarSearchEvent event;
    event.eventID = id;
    event.calendarID = calendar;
    event.title = event.displayTitle = title;
    event.startDate = event.displayStartDate = test::at(start);
    event.displayEndDate = test::at(end);
    event.seriesID = std::move(series);
    event.foldedTitle = CalendarSearchEvent::fold(title);
    return event;
}

// Mondays at 09:00 Warsaw time, `weeks` of them from `first` on, each a week apart.
std::vector<CalendarSearchEvent> standUps(const GregorianCalendar& calendar, Date first, int weeks,
                                          const QString& prefix, const QString& title = "Stand-up") {
    std::vector<CalendarSearchEvent> events;
    for (int week = 0; week < weeks; ++week) {
        // Steps by calendar days, not by 7 * 86400 seconds, so that the clock time stays 09:00
        // over the change to summer time: 22 March 09:00+01:00 is followed by 29 March
        // 09:00+02:00, where fixed seconds would give 10:00.
        const Date start = *calendar.adding(CalendarComponent::Day, 7 * week, first);
        // The two timestamps only satisfy item(); start and end are overwritten below with the
        // computed week and a length of 15 minutes.
        CalendarSearchEvent event = item(prefix + QString::number(week), title, "2027-01-01T00:00:00Z",
                                         "2027-01-01T00:00:00Z", QStringLiteral("standup"));
        event.startDate = event.displayStartDate = start;
        event.displayEndDate = start.addingSeconds(900);
        events.push_back(event);
    }
    return events;
}

struct Listing {
    QString day;  // yyyy-MM-dd in Warsaw
    QStringList ids;
    bool operator==(const Listing&) const = default;
};

std::vector<Listing> listing(const std::vector<CalendarSearchDay>& days, const GregorianCalendar& calendar) {
    std::vector<Listing> out;
    for (const auto& day : days) {
        // These three fields are asked for, so their optionals can be dereferenced. Month and day
        // are padded to two digits, as in 2027-03-01.
        const auto parts = calendar.components(
            CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, day.day);
        Listing entry{QStringLiteral("%1-%2-%3")
                          .arg(*parts.year)
                          .arg(*parts.month, 2, 10, QLatin1Char('0'))
                          .arg(*parts.day, 2, 10, QLatin1Char('0')),
                      {}};
        // A section has to be keyed by the first instant of its day; the text built above would
        // hide a wrong time of day.
        EXPECT_EQ(day.day, calendar.startOfDay(day.day));
        for (const auto& row : day.rows) entry.ids.append(row.id());
        out.push_back(entry);
    }
    return out;
}

// GoogleTest finds this overload through the type's namespace and uses it in failure messages,
// which would otherwise not show the day and ids in readable form.
void PrintTo(const Listing& listing, std::ostream* os) {
    *os << listing.day.toStdString() << ": " << listing.ids.join(',').toStdString();
}

class SearchSectionsTest : public ::testing::Test {
protected:
    GregorianCalendar calendar = test::warsawCalendar();

    // No calendar set means no filter, whereas an empty set lets no event through. The default
    // limits lie above the row counts of the tests that leave them out, so nothing is cut there.
    CalendarSearchSections sections(const std::vector<CalendarSearchEvent>& events, const QString& query,
                                    qint64 upcomingLimit = 30, qint64 pastLimit = 20,
                                    std::optional<QSet<QString>> calendars = std::nullopt) const {
        return CalendarSearchSections::make(query, kNow, calendars, upcomingLimit, pastLimit, calendar,
                                            events);
    }
};

// What has ended by 09:30 is past, the rest upcoming. The conference began on the 14th but still
// runs, so it is listed under today, the 16th; "lateMonday" ended at 00:30 today and stays under
// the 15th, where it began. On the boundary "endsNow" is past, while "instant", which starts and
// ends at 09:30, is upcoming. Equal starts are ordered by id, hence a before b although b comes
// first in the input.
TEST_F(SearchSectionsTest, EventsAreListedByDayRelativeToNow) {
    const std::vector<CalendarSearchEvent> events = {
        item("meeting", "Plan meeting", "2027-03-16T09:00:00+01:00", "2027-03-16T10:00:00+01:00"),
        item("conference", "Plan conference", "2027-03-14T00:00:00+01:00", "2027-03-17T00:00:00+01:00"),
        item("allday", "Plan day", "2027-03-16T00:00:00+01:00", "2027-03-17T00:00:00+01:00"),
        item("endsNow", "Plan breakfast", "2027-03-16T08:00:00+01:00", "2027-03-16T09:30:00+01:00"),
        item("instant", "Plan instant", "2027-03-16T09:30:00+01:00", "2027-03-16T09:30:00+01:00"),
        item("lateMonday", "Plan late", "2027-03-15T23:00:00+01:00", "2027-03-16T00:30:00+01:00"),
        item("thursday", "Plan thursday", "2027-03-18T12:00:00+01:00", "2027-03-18T13:00:00+01:00"),
        item("b", "Plan twin", "2027-03-10T12:00:00+01:00", "2027-03-10T13:00:00+01:00"),
        item("a", "Plan twin", "2027-03-10T12:00:00+01:00", "2027-03-10T13:00:00+01:00"),
        item("other", "Lunch", "2027-03-16T12:00:00+01:00", "2027-03-16T13:00:00+01:00"),
    };
    // Neither the blanks around the query nor its case matter: it finds nine of the ten titles,
    // all but "Lunch".
    const auto result = sections(events, QStringLiteral("  PLAN "));
    EXPECT_EQ(listing(result.upcoming, calendar),
              (std::vector<Listing>{{"2027-03-16", {"conference", "allday", "meeting", "instant"}},
                                    {"2027-03-18", {"thursday"}}}));
    EXPECT_EQ(listing(result.past, calendar),
              (std::vector<Listing>{
                  {"2027-03-16", {"endsNow"}}, {"2027-03-15", {"lateMonday"}}, {"2027-03-10", {"a", "b"}}}));
    EXPECT_EQ(result.upcomingTotal, 5);
    EXPECT_EQ(result.pastTotal, 4);
    QStringList all;
    for (const auto* row : result.allRows()) all.append(row->id());
    EXPECT_EQ(all, (QStringList{"conference", "allday", "meeting", "instant", "thursday", "endsNow",
                                "lateMonday", "a", "b"}));

    // A query of blanks alone yields no rows instead of matching everything, and so does an empty
    // calendar set. The set {"A"} gives the same five as no filter because every event here is on
    // calendar A.
    EXPECT_EQ(sections(events, QStringLiteral(" \n ")), CalendarSearchSections{});
    EXPECT_EQ(sections(events, QStringLiteral("plan"), 30, 20, QSet<QString>{}), CalendarSearchSections{});
    EXPECT_EQ(sections(events, QStringLiteral("plan"), 30, 20, QSet<QString>{"A"}).upcomingTotal, 5);
}

TEST_F(SearchSectionsTest, ASeriesIsOneRowPerSectionWithItsRestAndCadence) {
    // Monday 22 March is the first upcoming occurrence; the next is after the
    // change to summer time, 7 calendar days but 6 days 23 hours later.
    const Date firstUpcoming = test::at("2027-03-22T09:00:00+01:00");
    // Eight weeks back is 25 January, so past0 to past7 end on 15 March, the day before now, and
    // next0 to next11 run from 22 March to 7 June.
    const Date firstPast = *calendar.adding(CalendarComponent::Day, -7 * 8, firstUpcoming);
    std::vector<CalendarSearchEvent> events = standUps(calendar, firstPast, 8, "past");
    for (auto& event : standUps(calendar, firstUpcoming, 12, "next")) events.push_back(event);
    events.push_back(
        item("other", "Stand-up notes", "2027-03-17T09:00:00+01:00", "2027-03-17T10:00:00+01:00"));
    // An occurrence on another calendar with the same series id joins the series.
    events.push_back(item("elsewhere", "Stand-up", "2027-08-02T09:00:00+02:00", "2027-08-02T09:15:00+02:00",
                          QStringLiteral("standup"), QStringLiteral("B")));

    // The series has 13 upcoming occurrences, twelve made by standUps() and the one on calendar B;
    // its row shows the first and counts 12 more. Of the eight past ones the latest, past7, is
    // shown, with 7 others. The totals count rows, not occurrences.
    const auto result = sections(events, QStringLiteral("stand-up"));
    const auto rows = result.allRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->id(), QStringLiteral("other"));
    EXPECT_EQ(rows[1]->id(), QStringLiteral("next0"));
    EXPECT_EQ(rows[1]->seriesRest, 12);
    EXPECT_EQ(rows[1]->cadence, Cadence::weekly);
    EXPECT_EQ(rows[2]->id(), QStringLiteral("past7"));
    EXPECT_EQ(rows[2]->seriesRest, 7);
    // A past row carries no cadence, though its occurrences are a week apart as well.
    EXPECT_EQ(rows[2]->cadence, std::nullopt);
    EXPECT_EQ(result.upcomingTotal, 2);
    EXPECT_EQ(result.pastTotal, 1);

    // The cadence is measured between matched occurrences.
    events[9].displayTitle = QStringLiteral("Renamed");
    // events[9] is next1, on 29 March. Without it the match after 22 March is 5 April, 14 days on,
    // hence biweekly, and the rest falls from 12 to 11.
    events[9].foldedTitle = QStringLiteral("renamed");
    const auto renamed = sections(events, QStringLiteral("stand-up"));
    const auto gap = renamed.allRows();
    EXPECT_EQ(gap[1]->cadence, Cadence::biweekly);
    EXPECT_EQ(gap[1]->seriesRest, 11);

    // A single upcoming match has no rest and no cadence.
    const auto alone = sections({events[8]}, QStringLiteral("stand-up"));
    const auto single = alone.allRows();
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0]->seriesRest, 0);
    EXPECT_EQ(single[0]->cadence, std::nullopt);
}

// 23:30 to 00:10 is 40 minutes but crosses one midnight, so it is daily; 24 to 31 March is 167
// hours but seven days, so it is weekly. 31 January to 28 February is monthly because February has
// no 31st, while 1 March to 2 April, a day over the month, has no cadence.
TEST_F(SearchSectionsTest, CadenceCountsCalendarDays) {
    struct Case {
        const char* from;
        const char* to;
        std::optional<Cadence> expected;
    };
    const Case cases[] = {
        {"2027-01-31T09:00:00+01:00", "2027-02-28T09:00:00+01:00", Cadence::monthly},
        {"2027-03-01T09:00:00+01:00", "2027-03-03T09:00:00+01:00", std::nullopt},
        {"2027-03-01T23:30:00+01:00", "2027-03-02T00:10:00+01:00", Cadence::daily},
        {"2027-03-24T09:00:00+01:00", "2027-03-31T09:00:00+02:00", Cadence::weekly},
        {"2027-03-17T09:00:00+01:00", "2027-03-31T09:00:00+02:00", Cadence::biweekly},
        {"2027-03-01T09:00:00+01:00", "2027-04-01T09:00:00+02:00", Cadence::monthly},
        {"2027-03-01T09:00:00+01:00", "2027-04-02T09:00:00+02:00", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(searchCadence(test::at(c.from), test::at(c.to), calendar), c.expected)
            << c.from << " " << c.to;
}

TEST_F(SearchSectionsTest, LimitsCutTheRowsButNotTheTotals) {
    std::vector<CalendarSearchEvent> events;
    // One event an hour from 17 March 09:00. The padded number tells the expected place: u29, the
    // last one shown under a limit of 30, starts on the 18th at 14:00.
    for (int i = 0; i < 45; ++i) {
        CalendarSearchEvent event = item(QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0')), "Review",
                                         "2027-03-17T09:00:00+01:00", "2027-03-17T10:00:00+01:00");
        event.displayStartDate = event.startDate = event.startDate.addingSeconds(3600.0 * i);
        event.displayEndDate = event.displayStartDate.addingSeconds(1800);
        events.push_back(event);
    }
    events.push_back(item("p", "Review", "2027-03-01T09:00:00+01:00", "2027-03-01T10:00:00+01:00"));
    // Enough non-matching events that the snapshot is matched in several chunks.
    for (int i = 0; i < 5000; ++i)
        events.insert(events.begin() + (i % int(events.size())),
                      item(QStringLiteral("x%1").arg(i), "Lunch", "2027-03-18T12:00:00+01:00",
                           "2027-03-18T13:00:00+01:00"));
    // The list holds 46 + i events at each insertion above, so the index is always i and all 5000
    // others end up ahead of the 46 matches. They lie in the future, so they would raise the
    // upcoming total if they matched.
    const auto result = sections(events, QStringLiteral("review"), 30, 0);
    EXPECT_EQ(result.upcomingTotal, 45);
    EXPECT_EQ(CalendarSearchDay::rowCount(result.upcoming), 30);
    QStringList shown;
    for (const auto* row : result.allRows()) shown.append(row->id());
    ASSERT_EQ(shown.size(), 30);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(shown[i], QStringLiteral("u%1").arg(i, 2, 10, QLatin1Char('0')));
    // A limit of 0 leaves no day behind, not even an empty one, yet the total still tells that a
    // past row exists.
    EXPECT_EQ(result.pastTotal, 1);
    EXPECT_TRUE(result.past.empty());
}

// Under any limits the rows shown are the first rows of the whole listing,
// in its order, whatever order the snapshot holds them in: equal starts
// (told apart by id), events that began before today and still run, and
// series among single events, upcoming and past.
TEST_F(SearchSectionsTest, ACutListingHoldsTheFirstRowsOfTheWholeListing) {
    std::vector<CalendarSearchEvent> events;
    const char* starts[] = {"2027-03-17T09:00:00+01:00", "2027-03-10T09:00:00+01:00",
                            "2027-03-16T08:00:00+01:00", "2027-03-20T14:00:00+01:00",
                            "2027-03-01T07:00:00+01:00"};
    for (int i = 0; i < 60; ++i) {
        // 7 and 60 share no factor, so k takes each value from 0 to 59 once. Each of the five
        // starts gets 12 events, and the multiples of 9 form the two series s0 and s1.
        const int k = (i * 7) % 60;  // ids out of snapshot order
        CalendarSearchEvent event =
            item(QStringLiteral("e%1").arg(k), "Review", starts[k % 5], starts[k % 5],
                 k % 9 == 0 ? std::optional<QString>(QStringLiteral("s%1").arg(k % 2)) : std::nullopt);
        // A few run past now from an earlier day; the rest last an hour.
        event.displayEndDate = event.displayStartDate.addingSeconds(k % 11 == 0 ? 9 * 86400.0 : 3600);
        // e11 starts on 10 March and lasts to the 19th, so it is upcoming from an earlier day; e44
        // also gets nine days, but from 1 March, and is past.
        events.push_back(event);
    }
    // The rest is part of the text, so a cut that shows the right row but counts only the
    // occurrences it kept fails too.
    const auto ids = [](const std::vector<CalendarSearchDay>& days) {
        QStringList out;
        for (const auto& day : days)
            for (const auto& row : day.rows)
                out << row.id() + QStringLiteral("@") + QString::number(row.seriesRest);
        return out;
    };
    // Limits above the 60 events leave this listing whole. It has 25 upcoming and 32 past rows, so
    // even the largest limit below, 13, cuts both.
    const auto whole = sections(events, "review", 1000, 1000);
    ASSERT_GT(whole.upcomingTotal, 10);
    ASSERT_GT(whole.pastTotal, 10);
    for (const qint64 limit : {0, 1, 2, 5, 13}) {
        SCOPED_TRACE(limit);
        const auto cut = sections(events, "review", limit, limit);
        EXPECT_EQ(cut.upcomingTotal, whole.upcomingTotal);
        EXPECT_EQ(cut.pastTotal, whole.pastTotal);
        EXPECT_EQ(ids(cut.upcoming), ids(whole.upcoming).mid(0, int(limit)));
        EXPECT_EQ(ids(cut.past), ids(whole.past).mid(0, int(limit)));
    }
}

// Narrowing from an earlier query's matches finds what a scan of the whole
// snapshot finds, at the same places, wherever the longer query's first run
// lies against the earlier one's (later in the same field, in a later
// field, with letters before it).
TEST_F(SearchSectionsTest, NarrowingFromTheEarlierMatchesFindsWhatAWholeScanFinds) {
    std::vector<CalendarSearchEvent> events;
    const auto add = [&](const QString& title, const QString& location, const QString& notes) {
        CalendarSearchEvent event = item(QStringLiteral("e%1").arg(events.size()), title,
                                         "2027-03-17T09:00:00+01:00", "2027-03-17T10:00:00+01:00");
        event.foldedLocation = CalendarSearchEvent::fold(location);
        // Folded notes are held as UTF-8 bytes, title and location as QString, so matching has to
        // work on both encodings.
        event.foldedNotes = CalendarSearchEvent::fold(notes).toUtf8();
        events.push_back(event);
    };
    add("Bud bus budget", "", "");
    add("Bus", "Budget room", "budget notes");
    add("Plan", "Room", "a bud, then the budget, then a bus");
    add("Rebus", "Bus stop", "Łódź budget");
    add("Ærø", "", "Ærø Łódź æro bus");
    add("Lunch", "", "");
    // In each pair the later query contains the earlier one, so whatever it matches is already
    // among the earlier matches; narrowing relies on that. In "Bud bus budget" the first "bu" is
    // at 0 but "bus" at 4, and for "us" then "bus stop" the longer run starts one letter before
    // the shorter. "xbudget" occurs nowhere, which covers a step that ends without matches.
    const std::pair<const char*, const char*> steps[] = {
        {"bu", "bus"},       {"bu", "budget"},      {"bud", "budget"},  {"bus", "rebus"},
        {"us", "bus stop"},  {"bu", "a bus"},       {"bud", "a bud"},   {"lodz", "lodz budget"},
        {"e", "the budget"}, {"budget", "xbudget"}, {"bus", "æro bus"}, {"æro", "æro lodz æro bus"},
        {"ø", "ærø"},
    };
    for (const auto& [earlier, query] : steps) {
        SCOPED_TRACE(std::string(earlier) + " then " + query);
        const QString before = CalendarSearchEvent::normalizedQuery(QString::fromUtf8(earlier));
        const QString after = CalendarSearchEvent::normalizedQuery(QString::fromUtf8(query));
        const auto whole = CalendarSearchSections::matching(after, events);
        EXPECT_EQ(CalendarSearchSections::narrowed(after, events, before,
                                                   CalendarSearchSections::matching(before, events)),
                  whole);
        // Given ready-made matches, make() has to answer as it does when it searches for itself;
        // only then can kept matches replace a scan.
        EXPECT_EQ(CalendarSearchSections::make(query, kNow, std::nullopt, 30, 20, calendar, events, whole),
                  sections(events, QString::fromUtf8(query)));
    }
}

}  // namespace
}  // namespace orvu
