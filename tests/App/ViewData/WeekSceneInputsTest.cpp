/*
 * Builds week inputs from stored events, calendars and task chips, then checks what reaches the
 * all-day, timed, location and month parts of the grid. A test fills a WeekSource through
 * weekSource(), may change its days, chips, accounts, calendars or clock, and hands it to build(),
 * which turns the events into per-day render data before calling WeekSceneInputs::build. The
 * results are read by day index, where 0 is Monday 29 March and 3 is Thursday 1 April, the default
 * today. Two tests go a step further and run the timed or month grid builder on the inputs, to
 * check frames and visible elements.
 */
#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuUI/Grid/GridMonthBuilder.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "orvu_Calendar/Demo/CalendarDemoFixtures.h"
#include "orvu_Calendar/ViewData/WeekSceneInputs.h"
#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuUI/Grid/GridTestSupport.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

const QString kMeetings = QStringLiteral("wren-primary");

// Monday 29 March 2027 ... Sunday 4 April 2027, Warsaw, weeks from Monday.
Date march29(int dayOffset, int hour = 0, int minute = 0) {
    // The offset is added in calendar days and the hour is then set as wall-clock time, so a day
    // that is not 24 hours long does not shift the result. march29(-1) is Sunday 28 March at
    // midnight, and march29(3, 9, 41) is Thursday 1 April at 09:41.
    const GregorianCalendar calendar = demo::demoCalendar();
    DateComponents parts;
    parts.year = 2027;
    parts.month = 3;
    parts.day = 29;
    const Date monday = *calendar.date(parts);
    const Date day = *calendar.adding(CalendarComponent::Day, dayOffset, monday);
    return *calendar.dateBySettingHour(hour, minute, 0, day);
}

// What one build reads: stored events turned into the render model of the
// shown days, the calendars, the chips and the accounts.
struct WeekSource {
    std::vector<std::shared_ptr<Event>> events;
    // Render data and calendar looks are both made from this one list, so a test that replaces it
    // changes visibility, access and colours together.
    std::vector<std::shared_ptr<Calendar>> calendars = demo::makeCalendars();
    QList<Date> days;
    // Keyed by the day's midnight, as march29(n) gives it without an hour.
    std::map<Date, QList<TaskChip>> chips;
    QStringList accounts = {demo::workEmail()};
    // Thursday 1 April at 09:41. build() also uses it as the selected date and the shown month, so
    // moving it moves all three.
    Date now = march29(3, 9, 41);
};

WeekSource weekSource(std::vector<std::shared_ptr<Event>> events) {
    WeekSource source;
    for (int i = 0; i < 7; ++i) source.days.append(march29(i));
    source.events = std::move(events);
    return source;
}

// Takes the same path for every test: events to render data, render data to one entry per shown
// day, and the entries with looks, chips and accounts to the finished inputs. week.days must not
// be empty, since its first and last elements bound the range.
WeekSceneInputs build(const WeekSource& week) {
    // Not named again: it is held for its lifetime, which spans the whole function because it is
    // constructed first and destroyed last.
    const test::InMemoryStandardDefaults standard;
    const GregorianCalendar calendar = demo::demoCalendar();
    // The range ends at the midnight after the last shown day, found by adding a calendar day. For
    // the default week that is Monday 5 April, so all of Sunday is covered.
    const auto data = test::renderDataOf(week.events, week.calendars, week.days.front(),
                                         *calendar.adding(CalendarComponent::Day, 1, week.days.back()),
                                         calendar, week.accounts);
    WeekSceneInputs::RenderSource source;
    source.days = week.days;
    for (const Date day : week.days) {
        // entries runs parallel to days, with a null pointer for a day that has no render data, so
        // the indexes stay aligned. The other pointers lead into the map that data owns, which is
        // why data has to stay alive until the inputs are built.
        const auto entry = data->days.find(day);
        source.entries.append(entry == data->days.end() ? nullptr : &entry->second);
    }
    source.calendars = WeekSceneInputs::calendarLooks(week.calendars);
    source.taskChips = week.chips;
    source.accountEmails = week.accounts;
    source.now = week.now;
    source.selectedDate = week.now;
    source.month = week.now;
    // The chip and month tests look for exactly this colour on their tasks.
    source.taskTint = QColor(0, 160, 60);
    source.fallbackColor = QColor(66, 133, 244);
    return WeekSceneInputs::build(source, calendar);
}

// Id and title are the same text. Without a placement the chip has no time of day, which decides
// whether it becomes a pill or a timed block.
TaskChip chip(const char* id, std::optional<TaskScheduleStore::Placement> placement = std::nullopt) {
    TaskChip chip;
    chip.id = QString::fromLatin1(id);
    chip.title = QString::fromLatin1(id);
    chip.placement = placement;
    return chip;
}

// Gives one frame per element with the id, in scene order. An event that runs past midnight has a
// tile in each day it meets, so it yields two, and the first is taken as that of the earlier day.
QList<QRectF> framesOf(const GridScene& scene, const QString& id) {
    QList<QRectF> frames;
    for (const GridElement& element : scene.elements)
        if (element.id == id) frames.append(element.frame);
    return frames;
}

TEST(WeekSceneInputs, TimedEventLandsInEveryDayColumnItMeetsAtItsMinutes) {
    struct Case {
        const char* name;
        int day, hour, minute, durationMinutes;
        QList<int> columns;  // the day columns that hold it
        double top;          // its tile's top in the first of them, at 60 points an hour
    };
    // At 60 points an hour a minute is one point, so the top equals the minutes since midnight:
    // 9:15 is 9 * 60 + 15 = 555. The event from 23:00 lasts 120 minutes, ends at 01:00 and so
    // meets columns 2 and 3. The one from Sunday 23:30 also crosses midnight, but Monday is not
    // shown, which leaves column 6 alone.
    const Case cases[] = {
        {"morning", 1, 9, 15, 30, {1}, 555},
        {"evening", 4, 17, 45, 60, {4}, 1065},
        {"past midnight", 2, 23, 0, 120, {2, 3}, 1380},
        {"Sunday night into the next week", 6, 23, 30, 60, {6}, 1410},
    };
    const auto style = test::sharedFakeStyle();
    const GregorianCalendar calendar = demo::demoCalendar();
    for (const Case& c : cases) {
        const auto event = demo::makeEvent(QStringLiteral("case"), march29(c.day), kMeetings,
                                           QStringLiteral("Review"), c.hour, c.minute, c.durationMinutes);
        const WeekSceneInputs week = build(weekSource({event}));

        // The size is asserted, not just expected, because the loop below indexes seven days and
        // would read past the end of a shorter list.
        ASSERT_EQ(week.timedDays.size(), 7) << c.name;
        for (int day = 0; day < 7; ++day) {
            const auto& events = week.timedDays[day].events;
            EXPECT_EQ(events.size(), c.columns.contains(day) ? 1 : 0) << c.name << " day " << day;
            EXPECT_TRUE(week.allDayDays[day].events.isEmpty()) << c.name;
        }

        const GridTimedInputs inputs = week.timed(752, 52, 60);
        const GridScene scene = GridTimedBuilder::build(inputs, *style, calendar);
        const QList<QRectF> frames = framesOf(scene, event->id());
        // Ties the scene to the inputs: as many tiles as columns, which also makes front() below
        // valid. Only the first tile's top is compared, since a continued tile does not begin at
        // the event's start time.
        ASSERT_EQ(frames.size(), c.columns.size()) << c.name;
        const QRectF column = inputs.columns()[c.columns.front()];
        EXPECT_DOUBLE_EQ(frames.front().top(), c.top) << c.name;
        EXPECT_GE(frames.front().left(), column.left()) << c.name;
        EXPECT_LE(frames.front().right(), column.right()) << c.name;
    }
}

TEST(WeekSceneInputs, DayShortenedByTheClockChangeEndsAtTheNextMidnight) {
    // Sunday 28 March 2027 has 23 hours in Warsaw; an event just after
    // Monday's midnight belongs to Monday alone.
    const auto early =
        demo::makeEvent(QStringLiteral("early"), march29(0), kMeetings, QStringLiteral("Early"), 0, 30, 30);
    // Twenty-four hours after Sunday's midnight is 01:00 on Monday, because the clock skips an
    // hour. A day end computed that way would take in this event, which runs from 00:30 to 01:00
    // on Monday. Ending Sunday at the next midnight keeps it out.
    WeekSource source = weekSource({early});
    source.days = {march29(-1), march29(0)};
    const WeekSceneInputs week = build(source);

    ASSERT_EQ(week.timedDays.size(), 2);
    EXPECT_TRUE(week.timedDays[0].events.isEmpty());
    EXPECT_EQ(week.timedDays[1].events.size(), 1);
    EXPECT_EQ(week.days[0].secondsSince(march29(-1)), 0);
}

TEST(WeekSceneInputs, AllDayEventHasAPillOnEachOfItsDaysOnly) {
    // The length is given in minutes: 3 * 1440 is three whole days, so from offset 2 the event
    // covers offsets 2, 3 and 4.
    const auto offsite = demo::makeEvent(QStringLiteral("offsite"), march29(2), kMeetings,
                                         QStringLiteral("Offsite"), 0, 0, 3 * 1440, true);
    const WeekSceneInputs week = build(weekSource({offsite}));

    for (int day = 0; day < 7; ++day) {
        const auto& pills = week.allDayDays[day].events;
        const bool spanned = day >= 2 && day <= 4;
        // Asserted before the early continue, so days outside the span are checked for having no
        // pill and days inside it for having one before front() is used.
        ASSERT_EQ(pills.size(), spanned ? 1 : 0) << "day " << day;
        EXPECT_TRUE(week.timedDays[day].events.isEmpty()) << "day " << day;
        if (!spanned) continue;
        EXPECT_EQ(pills.front().presentation.id, offsite->id());
        EXPECT_EQ(pills.front().day, march29(day)) << "the pill stands in its own day's cell";
        EXPECT_EQ(pills.front().color, QColor(QStringLiteral("#4285F4"))) << "its calendar's colour";
        EXPECT_TRUE(week.monthDays[day].events.front().isAllDay);
    }
}

TEST(WeekSceneInputs, WorkingLocationsFillTheLocationRowAndARepeatContinuesTheBar) {
    // Days 3 and 4 carry the same location and day 2 a different one. That gives one bar standing
    // alone and one that starts on day 3 and goes on through day 4.
    const std::vector<std::shared_ptr<Event>> events = {
        demo::makeWorkingLocation(march29(2), true),
        demo::makeWorkingLocation(march29(3), false),
        demo::makeWorkingLocation(march29(4), false),
    };
    const WeekSceneInputs week = build(weekSource(events));

    struct Expected {
        std::optional<QString> title;
        bool continues;
    };
    const QString office = events[1]->workingLocationDisplayTitle().value_or(QString());
    // Indexed by day. Only day 4 continues the day before, because its title repeats; day 3
    // follows a day that has a location too, but another one, so it starts afresh.
    const Expected expected[] = {
        {std::nullopt, false}, {std::nullopt, false}, {events[0]->workingLocationDisplayTitle(), false},
        {office, false},       {office, true},        {std::nullopt, false},
        {std::nullopt, false},
    };
    ASSERT_EQ(week.locationDays.size(), 7);
    for (int day = 0; day < 7; ++day) {
        const GridLocationDay& location = week.locationDays[day];
        EXPECT_EQ(location.day, march29(day));
        EXPECT_EQ(location.title, expected[day].title) << "day " << day;
        EXPECT_EQ(location.continuesPreviousDay, expected[day].continues) << "day " << day;
        EXPECT_TRUE(week.allDayDays[day].events.isEmpty()) << "a location is no all-day pill, day " << day;
        EXPECT_TRUE(week.timedDays[day].events.isEmpty()) << "day " << day;
        EXPECT_EQ(week.monthDays[day].workingLocation.has_value(), location.icon.has_value())
            << "day " << day;
    }
    // A missing title would have become an empty string through value_or above, so this confirms
    // that the expected titles are real text.
    EXPECT_FALSE(office.isEmpty());
    // The loop only compares whether the month cell and the location row both have something. This
    // makes sure that on day 2 they do, so the comparison is not met by both being absent.
    EXPECT_TRUE(week.locationDays[2].icon.has_value());
}

TEST(WeekSceneInputs, OwnAddressDecidesWhetherAnInvitationIsPending) {
    struct Case {
        const char* name;
        QString reply;  // the demo user's own reply
        QStringList accounts;
        TileState expected;
    };
    // The invitation has the same attendees throughout; only the reply and the signed-in accounts
    // vary. An awaited reply makes the tile pending when its address is one of the accounts,
    // compared without regard to letter case. With another account the same entry belongs to
    // someone else and the tile counts as accepted.
    const Case cases[] = {
        {"own reply accepted", QStringLiteral("accepted"), {demo::workEmail()}, TileState::accepted},
        {"own reply awaited", QStringLiteral("needsAction"), {demo::workEmail()}, TileState::pending},
        {"account in other letter case",
         QStringLiteral("needsAction"),
         {demo::workEmail().toUpper()},
         TileState::pending},
        {"someone else's entry awaits",
         QStringLiteral("needsAction"),
         {demo::personalEmail()},
         TileState::accepted},
        {"own reply declined", QStringLiteral("declined"), {demo::workEmail()}, TileState::declined},
    };
    for (const Case& c : cases) {
        const auto timedInvite = demo::makePendingInvite(march29(1));
        timedInvite->setAttendees(demo::peerInviteAttendees(c.reply),
                                  Event::AttendeeWrite::replaceDamagedList);
        const auto allDayInvite = demo::makeEvent(QStringLiteral("summit"), march29(2), kMeetings,
                                                  QStringLiteral("Summit"), 0, 0, 1440, true);
        allDayInvite->setAttendees(demo::peerInviteAttendees(c.reply),
                                   Event::AttendeeWrite::replaceDamagedList);
        // The timed invitation is on day 1 and the all-day one on day 2, so each list read below
        // holds a single event.
        WeekSource source = weekSource({timedInvite, allDayInvite});
        source.accounts = c.accounts;
        const WeekSceneInputs week = build(source);

        ASSERT_EQ(week.timedDays[1].events.size(), 1) << c.name;
        ASSERT_EQ(week.allDayDays[2].events.size(), 1) << c.name;
        ASSERT_EQ(week.monthDays[1].events.size(), 1) << c.name;
        const GridPillInput& pill = week.allDayDays[2].events.front();
        const GridMonthRowInput& row = week.monthDays[1].events.front();
        // The state must agree in all three views. Timed tiles take the addresses from the week as
        // a whole, while pills and month rows each bring their own, so those are also compared
        // with the week's.
        EXPECT_EQ(week.timedDays[1].events.front().presentation.tileState(false, week.ownAddresses, true),
                  c.expected)
            << c.name;
        EXPECT_EQ(pill.presentation.tileState(false, pill.ownAddresses, true), c.expected) << c.name;
        EXPECT_EQ(row.presentation.tileState(false, row.ownAddresses, true), c.expected) << c.name;
        EXPECT_EQ(pill.ownAddresses, week.ownAddresses) << c.name;
        EXPECT_EQ(row.ownAddresses, week.ownAddresses) << c.name;
    }
}

TEST(WeekSceneInputs, ChipsWithoutATimeArePillsAndPlacedChipsBlocksOfTheirDay) {
    WeekSource source = weekSource({});
    source.chips[march29(1)] = {chip("invoices")};
    // One day gets both kinds of chip, which shows that the split goes by chip and not by day.
    source.chips[march29(3)] = {
        chip("brief"), chip("block", TaskScheduleStore::Placement{march29(3, 15), march29(3, 15, 45)})};
    const WeekSceneInputs week = build(source);

    ASSERT_EQ(week.allDayDays[1].tasks.size(), 1);
    EXPECT_EQ(week.allDayDays[1].tasks.front().id, QStringLiteral("invoices"));
    ASSERT_EQ(week.allDayDays[3].tasks.size(), 1);
    EXPECT_EQ(week.allDayDays[3].tasks.front().id, QStringLiteral("brief"));
    ASSERT_EQ(week.timedDays[3].tasks.size(), 1);
    EXPECT_EQ(week.timedDays[3].tasks.front().id, QStringLiteral("block"));
    EXPECT_EQ(week.timedDays[3].tasks.front().start, march29(3, 15));
    EXPECT_EQ(week.timedDays[3].tasks.front().end, march29(3, 15, 45));
    EXPECT_EQ(week.timedDays[3].tasks.front().tint, QColor(0, 160, 60));
    // The other days must stay empty, so a chip does not spread to its neighbours or show up as
    // both pill and block.
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(week.timedDays[day].tasks.isEmpty(), day != 3) << "day " << day;
        EXPECT_EQ(week.allDayDays[day].tasks.isEmpty(), day != 1 && day != 3) << "day " << day;
    }
}

QStringList taskIDs(const QList<GridTaskPillInput>& pills) {
    QStringList ids;
    for (const GridTaskPillInput& pill : pills) ids.append(pill.id);
    return ids;
}

TEST(WeekSceneInputs, MonthCellsListTheDaysTasksAndTheirRowShowsWhatDoesNotFit) {
    std::vector<std::shared_ptr<Event>> events;
    // The events start at 9, 10 and 11, so their order in the cell is fixed: events[0] and
    // events[1] are shown and events[2] is the one left over.
    for (int i = 0; i < 3; ++i)
        events.push_back(demo::makeEvent(QStringLiteral("busy-") + QString::number(i), march29(3), kMeetings,
                                         QStringLiteral("Busy"), 9 + i, 0, 30));
    WeekSource source = weekSource(events);
    source.chips[march29(1)] = {chip("demo-task-invoices")};
    source.chips[march29(3)] = {chip("demo-task-brief"), chip("demo-task-standup")};
    const WeekSceneInputs week = build(source);

    for (int day = 0; day < 7; ++day) {
        // A month cell shows the same untimed tasks, in the same order, as the all-day row of that
        // day.
        EXPECT_EQ(week.monthDays[day].tasks, week.allDayDays[day].tasks) << "day " << day;
    }
    const auto idOf = [](const char* id) { return QString::fromLatin1(id); };
    EXPECT_EQ(taskIDs(week.monthDays[1].tasks), QStringList({idOf("demo-task-invoices")}));
    EXPECT_EQ(taskIDs(week.monthDays[3].tasks),
              QStringList({idOf("demo-task-brief"), idOf("demo-task-standup")}));
    EXPECT_TRUE(week.monthDays[0].tasks.isEmpty());
    EXPECT_EQ(week.monthDays[3].tasks.front().tint, QColor(0, 160, 60));
    EXPECT_FALSE(week.monthDays[3].tasks.front().start.has_value());

    // Three rows on Thursday for three events and two tasks: two events,
    // the first task, and the other event and task counted below them.
    const auto style = test::sharedFakeStyle();
    const GridMonthWeekInputs row = week.monthRow(700, 120, style->metrics());
    // The element list and the count below hold only for three rows: five items less three shown
    // leaves the two in "+2 more".
    ASSERT_EQ(row.maxVisibleEvents, 3);
    const GridScene scene = GridMonthBuilder::build(row, *style, demo::demoCalendar());
    QStringList thursday;
    // Seven columns share a width of 700, so each is 100 wide and Thursday, index 3, spans 300 to
    // 400. Background and day number lie there too and are skipped by kind, leaving the rows in
    // scene order.
    for (const GridElement& element : scene.elements)
        if (element.frame.left() >= 300 && element.frame.right() <= 400 &&
            element.kind != GridElementKind::cellBackground && element.kind != GridElementKind::dayNumber)
            thursday.append(element.id);
    EXPECT_EQ(thursday, QStringList({events[0]->id(), events[1]->id(), "task:" + idOf("demo-task-brief"),
                                     QStringLiteral("cell-3-more")}));
    const auto more = scene.element(QStringLiteral("cell-3-more"));
    ASSERT_TRUE(more.has_value());
    EXPECT_EQ(std::get<GridText>(more->parts[0]).string, QStringLiteral("+2 more"));
    const auto pill = scene.element("task:" + idOf("demo-task-brief"));
    ASSERT_TRUE(pill.has_value());
    // Frames are compared as well as order, since the order of elements in the scene says nothing
    // about where they stand: event, then task, then the count, without overlap.
    EXPECT_LT(scene.element(events[1]->id())->frame.bottom(), pill->frame.top());
    EXPECT_LT(pill->frame.bottom(), more->frame.top());
}

TEST(WeekSceneInputs, HiddenCalendarsAreLeftOutAndReadOnlyCalendarsGiveReadOnlyPills) {
    auto calendars = demo::makeCalendars();
    for (auto& calendar : calendars) {
        // The calendars are shared objects, so they are changed in place before the source takes
        // the list. One is hidden and the other readable only, with an event in each on the same
        // day.
        if (calendar->googleID() == "wren-fitness") calendar->setIsVisible(false);
        if (calendar->googleID() == "wren-family") calendar->setAccessRole(QStringLiteral("reader"));
    }
    const auto run = demo::makeEvent(QStringLiteral("run"), march29(1), QStringLiteral("wren-fitness"),
                                     QStringLiteral("Run"), 7, 0, 45);
    const auto holiday = demo::makeEvent(QStringLiteral("holiday"), march29(1), QStringLiteral("wren-family"),
                                         QStringLiteral("Holiday"), 0, 0, 1440, true);
    WeekSource source = weekSource({run, holiday});
    source.calendars = calendars;
    const WeekSceneInputs week = build(source);

    EXPECT_TRUE(week.timedDays[1].events.isEmpty());
    ASSERT_EQ(week.allDayDays[1].events.size(), 1);
    EXPECT_TRUE(week.allDayDays[1].events.front().isReadOnly);
    // A single row here shows both rules for the month cell: the hidden calendar's run is absent
    // and the holiday is read-only.
    ASSERT_EQ(week.monthDays[1].events.size(), 1);
    EXPECT_TRUE(week.monthDays[1].events.front().isReadOnly);
}

TEST(WeekSceneInputs, TodayDecidesTheNowLineAndTheMonthCellsMarks) {
    WeekSource source = weekSource({});
    const WeekSceneInputs shown = build(source);
    EXPECT_TRUE(shown.timed(752, 52, 60).showsNowIndicator);
    for (int day = 0; day < 7; ++day) {
        EXPECT_EQ(shown.monthDays[day].isToday, day == 3) << day;
        EXPECT_EQ(shown.monthDays[day].isPast, day < 3) << day;
        EXPECT_EQ(shown.monthDays[day].isCurrentMonth, day >= 3) << "April is the month shown, day " << day;
    }
    // Counting from the week of Monday 4 January as the first, 29 March is 84 days or twelve weeks
    // later, hence 13. Only the first day of the row carries the number.
    EXPECT_EQ(shown.monthDays.front().weekNumber, 13);
    EXPECT_FALSE(shown.monthDays[1].weekNumber.has_value());

    // Offset 9 is Wednesday 7 April, after the last shown day, so there is no column for the line
    // to stand in.
    source.now = march29(9, 9, 41);
    EXPECT_FALSE(build(source).timed(752, 52, 60).showsNowIndicator);
}

}  // namespace
}  // namespace orvu
