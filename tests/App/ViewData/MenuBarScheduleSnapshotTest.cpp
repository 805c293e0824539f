/*
 * Builds menu bar snapshots from a real model container and checks which events they list, in what
 * order, and which one becomes the headline event. Each test adds calendars and events through the
 * store fixture, then calls `build()`, which reads them back at a fixed moment. Timed events
 * compete for the headline and are counted as candidates; all-day events do neither, but can set a
 * flag of their own. Expected times are written in UTC while days follow Warsaw, two hours ahead
 * on these dates.
 */
#include <gtest/gtest.h>

#include <QtCore/QSet>

#include "App/MenuBar/MenuBarStoreSupport.h"
#include "orvu_Calendar/ViewData/MenuBarScheduleSnapshot.h"

namespace orvu {
namespace {

using test::at;

// Inherits the store helpers next to the gtest fixture, so each test starts from its own store.
// `now` is constant, and the tests place events as offsets from it, which keeps results
// independent of the day they run on.
class MenuBarScheduleSnapshotTest : public ::testing::Test, public test::MenuBarStore {
protected:
    // 10:00 in Warsaw on 1 April 2027.
    const Date now = at("2027-04-01T08:00:00Z");
    const QString work = QStringLiteral("work@example.com");

    MenuBarScheduleSnapshot build() { return buildMenuBarScheduleSnapshot(container, now, calendar); }

    // Keeps the order of the panel rows, so comparing the result checks sorting as well as
    // membership.
    static QStringList ids(const MenuBarScheduleSnapshot& snapshot) {
        QStringList result;
        for (const auto& row : snapshot.panelEvents) result.append(row.id);
        return result;
    }
};

// The event starts in ten minutes and would qualify by time; only its calendar, added with
// `false`, keeps it out. Even the empty snapshot carries its load time.
TEST_F(MenuBarScheduleSnapshotTest, NoCalendarShownInTheTrayGivesTheEmptySnapshot) {
    addCalendar(QStringLiteral("hidden"), work, false);
    addEvent(QStringLiteral("e"), QStringLiteral("hidden"), QStringLiteral("Standup"), now.addingSeconds(600),
             now.addingSeconds(1200));
    const MenuBarScheduleSnapshot snapshot = build();
    EXPECT_FALSE(snapshot.event);
    EXPECT_FALSE(snapshot.hasAllDayEventToday);
    EXPECT_EQ(snapshot.candidateCount, 0);
    EXPECT_TRUE(snapshot.panelEvents.empty());
    EXPECT_EQ(snapshot.loadedAt, now);
}

// Three events are running at `now`. Two share the earliest start, 30 minutes ago, and "a-early"
// wins over "z-early" by identifier although it was added later. The candidate count of 4 takes in
// the upcoming event as well.
TEST_F(MenuBarScheduleSnapshotTest, RunningEventIsTheEarliestStartThenTheSmallerID) {
    addCalendar(QStringLiteral("cal"), work);
    addEvent(QStringLiteral("b-late"), QStringLiteral("cal"), QStringLiteral("Later start"),
             now.addingSeconds(-600), now.addingSeconds(600));
    addEvent(QStringLiteral("z-early"), QStringLiteral("cal"), QStringLiteral("Early"),
             now.addingSeconds(-1800), now.addingSeconds(1800));
    addEvent(QStringLiteral("a-early"), QStringLiteral("cal"), QStringLiteral("Early too"),
             now.addingSeconds(-1800), now.addingSeconds(900));
    addEvent(QStringLiteral("next"), QStringLiteral("cal"), QStringLiteral("Next"), now.addingSeconds(3600),
             now.addingSeconds(7200));
    const MenuBarScheduleSnapshot snapshot = build();
    ASSERT_TRUE(snapshot.event);
    EXPECT_EQ(snapshot.event->title, QStringLiteral("Early too"));
    EXPECT_EQ(snapshot.candidateCount, 4);
    EXPECT_EQ(ids(snapshot), (QStringList{"a-early", "z-early", "b-late", "next"}));
}

// An event that ends exactly at `now` is over, and one that starts exactly at `now` is included.
// The window end is exclusive for starts: 22:00 UTC on 2 April is midnight in Warsaw and falls
// out, while 21:30 UTC is 23:30 and stays in, even though that event runs on past midnight.
TEST_F(MenuBarScheduleSnapshotTest, BoundariesAtNowAndTheWindow) {
    addCalendar(QStringLiteral("cal"), work);
    addEvent(QStringLiteral("ended-now"), QStringLiteral("cal"), QStringLiteral("Ended"),
             now.addingSeconds(-3600), now);
    addEvent(QStringLiteral("ended-earlier"), QStringLiteral("cal"), QStringLiteral("Ended"),
             at("2027-04-01T05:00:00Z"), at("2027-04-01T06:00:00Z"));
    addEvent(QStringLiteral("since-yesterday"), QStringLiteral("cal"), QStringLiteral("Offsite"),
             at("2027-03-31T08:00:00Z"), at("2027-04-01T12:00:00Z"));
    addEvent(QStringLiteral("starts-now"), QStringLiteral("cal"), QStringLiteral("Starts now"), now,
             now.addingSeconds(60 * 60 * 5));
    // Midnight in Warsaw two days on ends the window.
    addEvent(QStringLiteral("after-window"), QStringLiteral("cal"), QStringLiteral("Saturday"),
             at("2027-04-02T22:00:00Z"), at("2027-04-02T23:00:00Z"));
    addEvent(QStringLiteral("last-in-window"), QStringLiteral("cal"), QStringLiteral("Late"),
             at("2027-04-02T21:30:00Z"), at("2027-04-02T22:30:00Z"));
    const MenuBarScheduleSnapshot snapshot = build();
    EXPECT_EQ(ids(snapshot), (QStringList{"since-yesterday", "starts-now", "last-in-window"}));
    ASSERT_TRUE(snapshot.event);
    // Two listed events are running at `now`. The one begun yesterday has the earlier start and
    // takes the headline.
    EXPECT_EQ(snapshot.event->title, QStringLiteral("Offsite"));
}

// With no timed event left today, the headline moves on to tomorrow, 09:00 in Warsaw.
TEST_F(MenuBarScheduleSnapshotTest, TomorrowMorningWhenTodayIsEmptyAndAllDayOnlyWhenNoTimedEvent) {
    addCalendar(QStringLiteral("cal"), work);
    addEvent(QStringLiteral("tomorrow"), QStringLiteral("cal"), QStringLiteral("Dentist"),
             at("2027-04-02T07:00:00Z"), at("2027-04-02T08:00:00Z"));
    // From 22:00 UTC to 22:00 UTC is exactly the local day of 1 April, so this event does cover
    // today.
    addEvent(QStringLiteral("holiday"), QStringLiteral("cal"), QStringLiteral("Holiday"),
             at("2027-03-31T22:00:00Z"), at("2027-04-01T22:00:00Z"), {.isAllDay = true});
    const MenuBarScheduleSnapshot withTimed = build();
    ASSERT_TRUE(withTimed.event);
    EXPECT_EQ(withTimed.event->startDate, at("2027-04-02T07:00:00Z"));
    // The flag stays false despite the holiday because a timed event was found. The count of 1
    // leaves the holiday out too.
    EXPECT_FALSE(withTimed.hasAllDayEventToday);
    EXPECT_EQ(withTimed.candidateCount, 1);
}

// The same holiday without a timed rival: there is no headline, the flag is set, and the event
// still appears as a panel row.
TEST_F(MenuBarScheduleSnapshotTest, OnlyAnAllDayEventTodaySetsTheFlag) {
    addCalendar(QStringLiteral("cal"), work);
    addEvent(QStringLiteral("holiday"), QStringLiteral("cal"), QStringLiteral("Holiday"),
             at("2027-03-31T22:00:00Z"), at("2027-04-01T22:00:00Z"), {.isAllDay = true});
    const MenuBarScheduleSnapshot allDay = build();
    EXPECT_FALSE(allDay.event);
    EXPECT_TRUE(allDay.hasAllDayEventToday);
    EXPECT_EQ(ids(allDay), QStringList{"holiday"});
}

// A blocked copy is dropped when its source is listed itself, so that one meeting does not show
// twice. "copy" gives way to "source"; "copy-of-hidden" stays, since its source sits in a calendar
// that is not shown and the slot would otherwise vanish from the panel.
TEST_F(MenuBarScheduleSnapshotTest, WorkingLocationsAndListedSourcesOfBlockedCopiesAreLeftOut) {
    addCalendar(QStringLiteral("a"), work, true, QStringLiteral("#aa0000"));
    addCalendar(QStringLiteral("b"), work, true, QStringLiteral("#0000bb"));
    addCalendar(QStringLiteral("hidden"), work, false);
    const Date start = now.addingSeconds(3600);
    const Date end = now.addingSeconds(7200);
    // This one is already running at `now` and would take the headline if working locations
    // counted. The test expects "Review", which starts an hour later.
    addEvent(QStringLiteral("office"), QStringLiteral("a"), QStringLiteral("Office"), now.addingSeconds(-100),
             now.addingSeconds(36000), {.eventType = QStringLiteral("workingLocation")});
    addEvent(QStringLiteral("source"), QStringLiteral("a"), QStringLiteral("Review"), start, end);
    addEvent(QStringLiteral("copy"), QStringLiteral("b"), QStringLiteral("Busy"), start, end,
             {.blockedFrom = QStringLiteral("a")});
    // The source of this copy is not shown in the tray: the copy stays.
    addEvent(QStringLiteral("hidden-source"), QStringLiteral("hidden"), QStringLiteral("Private"), end,
             end.addingSeconds(600));
    addEvent(QStringLiteral("copy-of-hidden"), QStringLiteral("b"), QStringLiteral("Busy"), end,
             end.addingSeconds(600), {.blockedFrom = QStringLiteral("hidden")});
    const MenuBarScheduleSnapshot snapshot = build();
    EXPECT_EQ(ids(snapshot), (QStringList{"source", "copy-of-hidden"}));
    ASSERT_TRUE(snapshot.event);
    EXPECT_EQ(snapshot.event->title, QStringLiteral("Review"));
    // A row takes the colour of the calendar that holds the event. For the remaining copy that is
    // calendar "b", not the calendar it was blocked from.
    EXPECT_EQ(snapshot.panelEvents[0].calendarColorHex, QStringLiteral("#aa0000"));
    EXPECT_EQ(snapshot.panelEvents[1].calendarColorHex, QStringLiteral("#0000bb"));
}

// A conference link displaces the description: "meet" has both and its row carries the link alone.
// The location is kept either way.
TEST_F(MenuBarScheduleSnapshotTest, RowsCarryTheLinkOrElseTheDescription) {
    addCalendar(QStringLiteral("cal"), work);
    addEvent(QStringLiteral("meet"), QStringLiteral("cal"), QStringLiteral("Call"), now.addingSeconds(60),
             now.addingSeconds(120),
             {.conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij"),
              .description = QStringLiteral("Agenda"),
              .location = QStringLiteral("Room 1")});
    addEvent(QStringLiteral("plain"), QStringLiteral("cal"), QStringLiteral("Lunch"), now.addingSeconds(180),
             now.addingSeconds(240), {.description = QStringLiteral("Bring <b>food</b>")});
    const MenuBarScheduleSnapshot snapshot = build();
    ASSERT_EQ(snapshot.panelEvents.size(), 2u);
    EXPECT_EQ(snapshot.panelEvents[0].conferenceLink, QStringLiteral("https://meet.google.com/abc-defg-hij"));
    EXPECT_EQ(snapshot.panelEvents[0].eventDescription, std::nullopt);
    EXPECT_EQ(snapshot.panelEvents[0].location, QStringLiteral("Room 1"));
    EXPECT_EQ(snapshot.panelEvents[0].accountEmail, work);
    // The markup comes through unchanged; the snapshot does not strip tags.
    EXPECT_EQ(snapshot.panelEvents[1].eventDescription, QStringLiteral("Bring <b>food</b>"));
}

// Enough events to need several fetches, with equal starts that may fall on either side of a page
// border. Paging by start time alone could skip or repeat events there.
TEST_F(MenuBarScheduleSnapshotTest, ManyEventsCrossPagesWithoutLossOrRepeat) {
    addCalendar(QStringLiteral("cal"), work);
    auto writer = container->makeContext();
    // 1,200 events, in runs of three that share a start, across the window.
    for (int i = 0; i < 1200; ++i) {
        // Integer division gives 0, 1 and 2 the same start and moves on by a minute at 3. The last
        // event, 1199, starts 399 minutes after `now`, at 16:39 in Warsaw, so all of them lie
        // inside the window.
        const Date start = now.addingSeconds(60.0 * (i / 3));
        writer->insert(std::make_shared<Event>(
            test::eventInit(QStringLiteral("e%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("cal"),
                            QStringLiteral("Event"), start, start.addingSeconds(1800))));
    }
    // The rows are saved before the snapshot is built, because `build()` is handed the container
    // and not this writer.
    writer->save();
    const MenuBarScheduleSnapshot snapshot = build();
    ASSERT_EQ(snapshot.panelEvents.size(), 1200u);
    // The row total alone would not reveal one event lost and another repeated; 1200 distinct
    // identifiers among 1200 rows rule out both.
    QSet<QString> seen;
    for (const auto& row : snapshot.panelEvents) seen.insert(row.id);
    EXPECT_EQ(seen.size(), 1200);
    // Neighbours may be equal, as the runs of three share a start, so the check allows ties.
    // Starting at 1 keeps `i - 1` from wrapping around.
    for (size_t i = 1; i < snapshot.panelEvents.size(); ++i)
        EXPECT_LE(snapshot.panelEvents[i - 1].startDate, snapshot.panelEvents[i].startDate) << i;
    EXPECT_EQ(snapshot.candidateCount, 1200);
}

}  // namespace
}  // namespace orvu
