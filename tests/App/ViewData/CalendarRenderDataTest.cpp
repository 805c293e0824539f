/*
 * Exercises CalendarRenderData::build, which turns a flat event list into a per-day layout and a
 * per-day agenda, along with helpers for duplicates, keeper order, labels and blocked copies.
 * Tests make events with meeting(), adjust fields, build with options() and read the result back
 * through day(), agenda() and dayKeys(). Both maps are keyed by the instant of Warsaw midnight, so
 * writing and reading times must share the same two-hour offset. The layout respects visible
 * calendars and the travel setting, while the agenda keeps events that the layout leaves out.
 */
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <algorithm>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Preferences/AccountAliasStore.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"

namespace orvu {
namespace {

using Events = std::vector<CalendarRenderEvent>;

// Wall-clock time in Warsaw (summer time, UTC+2, from 28 March 2027 on).
Date local(const char* dateTime) {
    // The text is parsed as UTC and then moved back two hours: "2027-04-01T09:00" becomes 07:00
    // UTC, which is 09:00 in Warsaw. The input must stop at the minutes, because the seconds and
    // the Z are appended here.
    return test::at(qPrintable(QString::fromLatin1(dateTime) + QStringLiteral(":00Z"))).addingSeconds(-7200);
}

CalendarRenderEvent meeting(const char* id, const char* calendar, const char* title, const char* start,
                            const char* end) {
    return test::renderEvent(QString::fromLatin1(id), QString::fromLatin1(calendar),
                             QString::fromLatin1(title), local(start), local(end));
}

QStringList ids(const Events& events) {
    QStringList result;
    for (const auto& event : events) result.push_back(event.id);
    return result;
}

QStringList ids(const std::vector<TimedEventLayoutItem<CalendarRenderEvent>>& columns) {
    QStringList result;
    for (const auto& placed : columns) result.push_back(placed.item.id);
    return result;
}

class CalendarRenderDataTest : public ::testing::Test {
protected:
    // The week of Monday 29 March 2027 in Warsaw, calendars A, B and C
    // visible, A the default.
    CalendarRenderData::BuildOptions options() const {
        CalendarRenderData::BuildOptions o;
        // The end is exclusive: 5 April at 00:00 bounds the window, so Sunday 4 April is its last
        // day.
        o.window = {local("2027-03-29T00:00"), local("2027-04-05T00:00")};
        o.visibleCalendarIDs = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
        o.defaultCalendarID = QStringLiteral("A");
        o.showsTravel = true;
        o.timeMode = TimeDisplayMode::twentyFourHour;
        o.calendar = test::warsawCalendar();
        return o;
    }
    CalendarRenderData build(const Events& events) const {
        return CalendarRenderData::build(events, options());
    }
    CalendarRenderData build(const Events& events, const CalendarRenderData::BuildOptions& o) const {
        return CalendarRenderData::build(events, o);
    }
    // Returns a pointer into data, so data must outlive it. Null means that the build made no
    // entry for the date, which tests use to show that nothing was placed there.
    static const CalendarRenderData::Day* day(const CalendarRenderData& data, const char* date) {
        const auto it =
            data.days.find(local(qPrintable(QString::fromLatin1(date) + QStringLiteral("T00:00"))));
        return it == data.days.end() ? nullptr : &it->second;
    }
    static QStringList agenda(const CalendarRenderData& data, const char* date) {
        const auto it =
            data.agenda.find(local(qPrintable(QString::fromLatin1(date) + QStringLiteral("T00:00"))));
        return it == data.agenda.end() ? QStringList() : ids(it->second);
    }
    static QStringList dayKeys(const CalendarRenderData& data) {
        QStringList keys;
        // A key is Warsaw midnight, for example 31 March 22:00 UTC for 1 April. Adding the two
        // hours back makes the ISO text start with 2027-04-01 instead of the day before. Expected
        // lists are in ascending order, so the map has to iterate by date.
        for (const auto& [key, unused] : data.days)
            keys.push_back(key.addingSeconds(7200).iso8601().left(10));
        return keys;
    }

    test::InMemoryStandardDefaults defaults;  // for the alias look-up
};

// Identity is by id alone: title and times differ, yet the second event is dropped. The first in
// input order wins, so 2 April gets no entry.
TEST_F(CalendarRenderDataTest, ARepeatedIdIsIgnoredEverywhere) {
    auto first = meeting("m", "A", "First", "2027-04-01T09:00", "2027-04-01T10:00");
    auto second = meeting("m", "A", "Second", "2027-04-02T09:00", "2027-04-02T10:00");
    const auto data = build({first, second});
    ASSERT_EQ(data.events.size(), 1u);
    EXPECT_EQ(data.events.front().title, QStringLiteral("First"));
    EXPECT_EQ(dayKeys(data), QStringList{QStringLiteral("2027-04-01")});
    EXPECT_TRUE(agenda(data, "2027-04-02").isEmpty());
}

// Events group when they share start and end and have matching titles in at least two visible
// calendars. One keeper stays, the copies go to hiddenIDs, and the keeper collects their calendars
// in extraCalendarIDs. Each case is checked through build and again through
// crossCalendarDuplicates, which must agree.
TEST_F(CalendarRenderDataTest, OneMeetingInSeveralCalendarsKeepsOneKeeper) {
    struct Case {
        const char* name;
        Events events;
        QString defaultCalendar;
        QSet<QString> hidden;
        QHash<QString, QSet<QString>> extras;
    };
    const char* s = "2027-04-01T09:00";
    const char* e = "2027-04-01T10:00";
    // In the trailing-space case "busy " still groups with "Busy" but ranks as a specific title,
    // so y in B beats x although x sits in the default calendar A. In the last case k and k2 share
    // the keeper's calendar: o from B is hidden, and k, not k2, records B as an extra.
    const Case cases[] = {
        {"default calendar keeps it",
         {meeting("z", "A", "Sync", s, e), meeting("a", "B", "Sync", s, e)},
         "A",
         {"a"},
         {{"z", {"B"}}}},
        {"else the smaller id",
         {meeting("z", "A", "Sync", s, e), meeting("a", "B", "Sync", s, e)},
         "",
         {"z"},
         {{"a", {"A"}}}},
        {"a Busy copy is hidden even in the default calendar",
         {meeting("t", "A", "Sync", s, e), meeting("b", "B", "Busy", s, e)},
         "B",
         {"b"},
         {{"t", {"B"}}}},
        {"a (No title) copy is hidden",
         {meeting("n", "B", "(No title)", s, e), meeting("t", "A", "Sync", s, e)},
         "B",
         {"n"},
         {{"t", {"B"}}}},
        {"two in one calendar only",
         {meeting("x", "A", "Sync", s, e), meeting("y", "A", "Sync", s, e)},
         "A",
         {},
         {}},
        {"different specific titles",
         {meeting("x", "A", "Sync", s, e), meeting("y", "B", "Retro", s, e)},
         "A",
         {},
         {}},
        {"Busy and busy form one group, the default keeps it",
         {meeting("x", "A", "Busy", s, e), meeting("y", "B", "busy", s, e)},
         "B",
         {"x"},
         {{"y", {"A"}}}},
        {"busy with a trailing space counts as specific for the keeper",
         {meeting("x", "A", "Busy", s, e), meeting("y", "B", "busy ", s, e)},
         "A",
         {"x"},
         {{"y", {"A"}}}},
        {"other times do not meet",
         {meeting("x", "A", "Sync", s, e), meeting("y", "B", "Sync", s, "2027-04-01T10:30")},
         "A",
         {},
         {}},
        {"an invisible calendar takes no part",
         {meeting("x", "A", "Sync", s, e), meeting("y", "D", "Sync", s, e)},
         "D",
         {},
         {}},
        {"further events in the keeper's calendar stay",
         {meeting("k", "A", "Sync", s, e), meeting("k2", "A", "Sync", s, e), meeting("o", "B", "Sync", s, e)},
         "A",
         {"o"},
         {{"k", {"B"}}}},
    };
    for (const Case& c : cases) {
        auto o = options();
        o.defaultCalendarID = c.defaultCalendar;
        const auto data = build(c.events, o);
        EXPECT_EQ(data.hiddenIDs, c.hidden) << c.name;
        EXPECT_EQ(data.extraCalendarIDs, c.extras) << c.name;
        const auto* placed = day(data, "2027-04-01");
        ASSERT_TRUE(placed) << c.name;
        for (const auto& id : c.hidden) EXPECT_FALSE(ids(placed->timed).contains(id)) << c.name;
        // The expected list is what is visible and not hidden, in input order. The events of a
        // case start together, so the timed list must keep that order for ties. In the calendar D
        // case x is left alone: y is not hidden, but not visible either.
        QStringList shown;
        for (const auto& event : c.events)
            if (o.visibleCalendarIDs.contains(event.calendarID) && !c.hidden.contains(event.id))
                shown.push_back(event.id);
        EXPECT_EQ(ids(placed->timed), shown) << c.name;
        EXPECT_EQ(
            CalendarRenderData::crossCalendarDuplicates(c.events, o.visibleCalendarIDs, c.defaultCalendar),
            (CalendarRenderData::Duplicates{c.hidden, c.extras}))
            << c.name;
    }
}

// Alpha and Beta each have two events in the slot, so group size cannot decide which one takes the
// Busy event g from C. The group that appears first in the input gets it: with Alpha first, a1
// collects B and C while b1 collects B; with Beta first the roles swap.
TEST_F(CalendarRenderDataTest, GenericEventsJoinTheFirstOfEquallyLargeTitleGroupsInInputOrder) {
    const char* s = "2027-04-01T09:00";
    const char* e = "2027-04-01T10:00";
    const Events alphaFirst{meeting("a1", "A", "Alpha", s, e), meeting("a2", "B", "Alpha", s, e),
                            meeting("b1", "A", "Beta", s, e), meeting("b2", "B", "Beta", s, e),
                            meeting("g", "C", "Busy", s, e)};
    Events betaFirst{alphaFirst[2], alphaFirst[3], alphaFirst[0], alphaFirst[1], alphaFirst[4]};
    for (int run = 0; run < 3; ++run) {
        const auto one = build(alphaFirst);
        EXPECT_EQ(one.hiddenIDs, (QSet<QString>{"a2", "b2", "g"}));
        EXPECT_EQ(one.extraCalendarIDs.value("a1"), (QSet<QString>{"B", "C"}));
        EXPECT_EQ(one.extraCalendarIDs.value("b1"), (QSet<QString>{"B"}));
        const auto other = build(betaFirst);
        EXPECT_EQ(other.extraCalendarIDs.value("b1"), (QSet<QString>{"B", "C"}));
        EXPECT_EQ(other.extraCalendarIDs.value("a1"), (QSet<QString>{"B"}));
    }
}

// The first criterion that differs decides: source before copy, specific title before generic,
// preferred calendar, then smaller id. In the first case z is Busy, outside the preferred calendar
// A and has the larger id, yet it beats the copy, which would win on each later criterion.
TEST_F(CalendarRenderDataTest, KeeperOrderPutsSourcesSpecificTitlesThePreferredCalendarAndSmallerIdsFirst) {
    const char* s = "2027-04-01T09:00";
    const char* e = "2027-04-01T10:00";
    auto copy = meeting("a", "A", "Sync", s, e);
    copy.blockedFromCalendarID = QStringLiteral("B");
    struct Case {
        const char* name;
        CalendarRenderEvent first;
        CalendarRenderEvent second;
        bool precedes;
    };
    // The last two cases use B and C, neither of them preferred, so the comparison falls through
    // to the ids. Equal ids give false, as a strict ordering requires; otherwise each event would
    // claim to come before the other.
    const Case cases[] = {
        {"source before copy", meeting("z", "B", "Busy", s, e), copy, true},
        {"copy after source", copy, meeting("z", "B", "Busy", s, e), false},
        {"specific before busy", meeting("z", "B", "Sync", s, e), meeting("a", "A", "BUSY", s, e), true},
        {"specific before (No title)", meeting("z", "B", "Sync", s, e), meeting("a", "A", "(No title)", s, e),
         true},
        {"(no title) in lower case is specific", meeting("z", "B", "(no title)", s, e),
         meeting("a", "A", "Sync", s, e), false},
        {"preferred calendar first", meeting("z", "A", "Sync", s, e), meeting("a", "B", "Sync", s, e), true},
        {"smaller id first", meeting("a", "B", "Sync", s, e), meeting("b", "C", "Sync", s, e), true},
        {"equal ids do not precede", meeting("a", "B", "Sync", s, e), meeting("a", "C", "Sync", s, e), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalendarRenderData::keeperPrecedes(c.first, c.second, QStringLiteral("A")), c.precedes)
            << c.name;
}

TEST_F(CalendarRenderDataTest, BlockedCopyFoldsIntoItsSourceAndShowsInTheAgendaOnlyWithoutIt) {
    auto source = meeting("src", "A", "Offsite", "2027-04-01T09:00", "2027-04-01T12:00");
    auto copy = meeting("copy", "C", "Offsite", "2027-04-01T09:00", "2027-04-01T12:00");
    copy.blockedFromCalendarID = QStringLiteral("A");

    // The copy comes before its source, so folding cannot depend on having met the source first.
    // blockedIDs names the source, not the copy, and the copy's calendar C joins the source's
    // extras. hiddenIDs stays empty because it records duplicates, not this folding.
    const auto data = build({copy, source});
    EXPECT_EQ(data.blockedIDs, QSet<QString>{"src"});
    EXPECT_EQ(data.extraCalendarIDs.value("src"), QSet<QString>{"C"});
    EXPECT_TRUE(data.hiddenIDs.isEmpty());
    ASSERT_TRUE(day(data, "2027-04-01"));
    EXPECT_EQ(ids(day(data, "2027-04-01")->timed), QStringList{"src"});
    EXPECT_EQ(agenda(data, "2027-04-01"), QStringList{"src"});

    // Without its source the copy still gets no place in the layout, but the agenda lists it.
    const auto alone = build({copy});
    EXPECT_TRUE(alone.days.empty());
    EXPECT_TRUE(alone.blockedIDs.isEmpty());
    EXPECT_EQ(agenda(alone, "2027-04-01"), QStringList{"copy"});
}

TEST_F(CalendarRenderDataTest, SeriesMastersTravelWorkingLocationsAndRoutinesGoWhereTheyBelong) {
    auto master = meeting("master", "A", "Weekly", "2027-03-29T09:00", "2027-03-29T10:00");
    // The instance points back to its master through this id. A master with an instance in the
    // input is left out of the layout, so 29 March has no day entry, while lonelyMaster has no
    // instance here and is placed at its own time.
    master.googleEventID = QStringLiteral("series");
    master.isRecurring = true;
    auto instance = meeting("series_0401", "A", "Weekly", "2027-04-01T09:00", "2027-04-01T10:00");
    instance.recurringEventID = QStringLiteral("series");
    instance.isRecurringException = true;
    auto lonelyMaster = meeting("lonely", "A", "Monthly", "2027-03-30T09:00", "2027-03-30T10:00");
    lonelyMaster.isRecurring = true;
    auto travel = meeting("travel", "A", "Drive", "2027-03-31T08:00", "2027-03-31T09:00");
    travel.isTravelBlock = true;
    auto office = meeting("office", "A", "Office", "2027-04-02T00:00", "2027-04-03T00:00");
    office.isWorkingLocation = true;
    office.isAllDay = true;
    office.presentsAsAllDay = true;
    auto routine = meeting("gym_0402", "B", "Gym", "2027-04-02T08:00", "2027-04-02T09:00");
    routine.recurringEventID = QStringLiteral("gym");
    auto normal = meeting("call", "B", "Call", "2027-04-02T07:30", "2027-04-02T08:30");

    auto o = options();
    o.routineSeriesIDs = {QStringLiteral("gym")};
    const Events input{master, instance, lonelyMaster, travel, office, normal, routine};
    const auto data = build(input, o);

    EXPECT_EQ(ids(data.events), ids(input));
    EXPECT_FALSE(day(data, "2027-03-29"));
    EXPECT_EQ(agenda(data, "2027-03-29"), QStringList{"master"});
    EXPECT_EQ(ids(day(data, "2027-03-30")->timed), QStringList{"lonely"});
    EXPECT_EQ(ids(day(data, "2027-03-31")->timed), QStringList{"travel"});

    const auto* friday = day(data, "2027-04-02");
    ASSERT_TRUE(friday);
    EXPECT_EQ(ids(friday->locations), QStringList{"office"});
    EXPECT_TRUE(friday->allDay.empty());
    // The month list leaves out the working location and the routine, so the call stands alone.
    EXPECT_EQ(ids(friday->monthEvents), QStringList{"call"});
    EXPECT_EQ(ids(friday->timed), (QStringList{"call", "gym_0402"}));
    // The routine comes ahead of the ordinary event in columns, so gym_0402 at 08:00 precedes call
    // at 07:30, whereas timed follows the start times.
    EXPECT_EQ(ids(friday->columns), (QStringList{"gym_0402", "call"}));
    // The test does not set isRoutine; build derives it by finding recurringEventID in
    // routineSeriesIDs. The flag has to reach both the event list and the copy stored in the day.
    EXPECT_TRUE(std::find_if(data.events.begin(), data.events.end(), [](const CalendarRenderEvent& e) {
                    return e.id == u"gym_0402";
                })->isRoutine);
    EXPECT_TRUE(friday->timed.back().isRoutine);
    EXPECT_EQ(agenda(data, "2027-04-02"), (QStringList{"call", "gym_0402"}));

    // Travel is a layout setting: turning it off removes the one event of 31 March and with it the
    // day entry, but the agenda still shows the drive.
    o.showsTravel = false;
    const auto withoutTravel = build(input, o);
    EXPECT_FALSE(day(withoutTravel, "2027-03-31"));
    EXPECT_EQ(agenda(withoutTravel, "2027-03-31"), QStringList{"travel"});
}

// An event covers the days from its start up to, but not including, its end, clipped to the
// window. So 22:00 to midnight stays on 1 April, a zero-length event at midnight covers no day,
// and an event from 27 to 30 March appears on the 29th and 30th, because the window opens on the
// 29th.
TEST_F(CalendarRenderDataTest, EventsArePlacedOnEveryDayTheyTouchInsideTheWindow) {
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        QStringList days;
    };
    const Case cases[] = {
        {"22:00 to 02:00", "2027-04-01T22:00", "2027-04-02T02:00", {"2027-04-01", "2027-04-02"}},
        {"22:00 to midnight", "2027-04-01T22:00", "2027-04-02T00:00", {"2027-04-01"}},
        {"zero length at midnight", "2027-04-02T00:00", "2027-04-02T00:00", {}},
        {"began before the window", "2027-03-27T10:00", "2027-03-30T10:00", {"2027-03-29", "2027-03-30"}},
        {"runs past the window", "2027-04-04T20:00", "2027-04-06T10:00", {"2027-04-04"}},
    };
    for (const Case& c : cases) {
        const auto data = build({meeting("e", "A", "Event", c.start, c.end)});
        EXPECT_EQ(dayKeys(data), c.days) << c.name;
        QStringList agendaDays;
        for (const auto& [key, unused] : data.agenda)
            agendaDays.push_back(key.addingSeconds(7200).iso8601().left(10));
        EXPECT_EQ(agendaDays, c.days) << c.name;
        for (const auto& [key, placed] : data.days) EXPECT_EQ(ids(placed.timed), QStringList{"e"}) << c.name;
    }
}

// The birthday starts and ends at the same midnight, so by its end date it covers no day and the
// agenda stays empty. calendarSpanEndDate lies one day later, and the layout uses that, which puts
// the event on 2 April.
TEST_F(CalendarRenderDataTest, TheAgendaEndsASpanAtItsEndWhileDaysUseTheSpanEnd) {
    auto birthday = meeting("bday", "A", "Birthday", "2027-04-02T00:00", "2027-04-02T00:00");
    birthday.isAllDay = true;
    birthday.presentsAsAllDay = true;
    birthday.calendarSpanEndDate = local("2027-04-03T00:00");
    const auto data = build({birthday});
    EXPECT_EQ(dayKeys(data), QStringList{"2027-04-02"});
    EXPECT_EQ(ids(day(data, "2027-04-02")->allDay), QStringList{"bday"});
    EXPECT_TRUE(data.agenda.empty());
}

TEST_F(CalendarRenderDataTest, OutOfOfficeAllDayIsListedThriceAndTimedIsABackdrop) {
    auto away = meeting("away", "A", "Out of office", "2027-04-01T00:00", "2027-04-02T00:00");
    away.isOutOfOffice = true;
    // The test sets this flag but not isAllDay, and it is enough to send the event to the all-day
    // list instead of timed.
    away.presentsAsAllDay = true;
    auto afternoon = meeting("afternoon", "A", "Out of office", "2027-04-02T09:30", "2027-04-02T12:00");
    afternoon.isOutOfOffice = true;
    const auto busy = meeting("meet", "A", "Meet", "2027-04-02T09:00", "2027-04-02T10:00");
    const auto data = build({away, afternoon, busy});

    const auto* thursday = day(data, "2027-04-01");
    ASSERT_TRUE(thursday);
    EXPECT_EQ(ids(thursday->allDay), QStringList{"away"});
    EXPECT_EQ(ids(thursday->outOfOffice), QStringList{"away"});
    EXPECT_EQ(ids(thursday->monthEvents), QStringList{"away"});
    EXPECT_TRUE(thursday->timed.empty());

    const auto* friday = day(data, "2027-04-02");
    ASSERT_TRUE(friday);
    EXPECT_EQ(ids(friday->timed), (QStringList{"meet", "afternoon"}));
    EXPECT_TRUE(friday->outOfOffice.empty());
    EXPECT_EQ(ids(friday->monthEvents), (QStringList{"meet", "afternoon"}));
    // The out-of-office block starts later, at 09:30 against 09:00, yet comes first because it is
    // laid out as a backdrop. It takes the full width although the two overlap until 10:00. The
    // assertion is fatal since the next lines index into the columns.
    ASSERT_EQ(ids(friday->columns), (QStringList{"afternoon", "meet"}));
    EXPECT_EQ(friday->columns[0].leading, 0.0);
    EXPECT_EQ(friday->columns[0].width, 1.0);
    EXPECT_EQ(friday->columns[0].zOrder, 0);
}

TEST_F(CalendarRenderDataTest, DeclinedAndFreeEventsAreBackdropsForTheUserAndHerAliases) {
    // The alias must be stored before build runs. The declining attendee is that alias in
    // different letter case, and the account in the options differs in case too, so matching has
    // to ignore case on both sides.
    AccountAliasStore::setAliases({QStringLiteral("me@old.example")}, QStringLiteral("me@example.com"),
                                  *UserDefaults::standard());
    auto declined = meeting("declined", "A", "Declined", "2027-04-01T10:00", "2027-04-01T11:00");
    declined.attendees = {
        {QStringLiteral("ME@old.example"), std::nullopt, QStringLiteral("declined"), false}};
    auto free = meeting("free", "A", "Free", "2027-04-01T10:15", "2027-04-01T11:00");
    free.transparency = QStringLiteral("transparent");
    auto foreign = meeting("foreign", "A", "Theirs", "2027-04-01T09:00", "2027-04-01T11:00");
    foreign.attendees = {
        {QStringLiteral("them@example.com"), std::nullopt, QStringLiteral("declined"), false}};
    auto o = options();
    o.accounts = {QStringLiteral("Me@Example.com")};
    const auto data = build({foreign, declined, free}, o);
    const auto* thursday = day(data, "2027-04-01");
    ASSERT_TRUE(thursday);
    // foreign starts first, at 09:00, but backdrops are listed ahead of it. Its refusal comes from
    // another attendee, so it stays in the foreground, and the overlapping backdrops take no width
    // from it.
    EXPECT_EQ(ids(thursday->columns), (QStringList{"declined", "free", "foreign"}));
    EXPECT_EQ(thursday->columns[2].width, 1.0);  // alone in the foreground
}

// The agenda ignores calendar visibility. x and y share title and times, so its own repeat rule
// drops y, and the rest sort by title, Retro before Sync.
TEST_F(CalendarRenderDataTest, AnEmptyVisibleSetPlacesNothingHidesNothingAndKeepsTheAgenda) {
    auto o = options();
    o.visibleCalendarIDs.clear();
    const auto data = build({meeting("x", "A", "Sync", "2027-04-01T09:00", "2027-04-01T10:00"),
                             meeting("y", "B", "Sync", "2027-04-01T09:00", "2027-04-01T10:00"),
                             meeting("z", "C", "Retro", "2027-04-01T09:00", "2027-04-01T10:00")},
                            o);
    EXPECT_TRUE(data.days.empty());
    EXPECT_TRUE(data.hiddenIDs.isEmpty());
    EXPECT_EQ(agenda(data, "2027-04-01"), (QStringList{"z", "x"}));
}

TEST_F(CalendarRenderDataTest, AgendaPutsAllDayFirstThenStartThenTitleAndDropsCaseInsensitiveRepeats) {
    auto holiday = meeting("holiday", "A", "Holiday", "2027-04-01T00:00", "2027-04-02T00:00");
    holiday.isAllDay = true;
    holiday.presentsAsAllDay = true;
    const Events input{meeting("late", "A", "Late", "2027-04-01T15:00", "2027-04-01T16:00"),
                       meeting("zeta", "A", "zeta", "2027-04-01T09:00", "2027-04-01T10:00"),
                       meeting("standup", "B", "Standup", "2027-04-01T09:00", "2027-04-01T09:15"),
                       meeting("STANDUP", "C", "standup", "2027-04-01T09:00", "2027-04-01T09:15"),
                       meeting("alpha", "A", "Alpha", "2027-04-01T09:00", "2027-04-01T10:00"),
                       holiday};
    auto o = options();
    o.visibleCalendarIDs = {QStringLiteral("A")};
    const auto data = build(input, o);
    // Standup from B appears although only A is visible; its twin from C differs in letter case
    // alone and is dropped. At 09:00 the titles decide: alpha, standup, zeta. The month and timed
    // lists are limited to A and keep input order for equal starts, so zeta stays ahead of alpha
    // there.
    EXPECT_EQ(agenda(data, "2027-04-01"), (QStringList{"holiday", "alpha", "standup", "zeta", "late"}));
    EXPECT_EQ(ids(day(data, "2027-04-01")->monthEvents), (QStringList{"holiday", "zeta", "alpha", "late"}));
    EXPECT_EQ(ids(day(data, "2027-04-01")->timed), (QStringList{"zeta", "alpha", "late"}));
}

TEST_F(CalendarRenderDataTest, TitlesMatchAsLowerCasedTextBeyondAscii) {
    auto titled = [](const char* id, const char* calendar, const char* title, const char* start,
                     const char* end) {
        // meeting() decodes Latin-1, which would turn each byte of a multi-byte UTF-8 character
        // into a character of its own, so these titles need fromUtf8.
        return test::renderEvent(QString::fromLatin1(id), QString::fromLatin1(calendar),
                                 QString::fromUtf8(title), local(start), local(end));
    };
    const Events input{
        // The Kelvin sign lower-cases to "k"; "ß" stays "ß".
        titled("kick", "A", "Kick-off", "2027-04-01T09:00", "2027-04-01T10:00"),
        titled("kelvin", "A", "\u212Aick-off", "2027-04-01T09:00", "2027-04-01T10:00"),
        titled("anger", "A", "\u00C4rger", "2027-04-01T11:00", "2027-04-01T12:00"),
        titled("ANGER", "A", "\u00C4RGER", "2027-04-01T11:00", "2027-04-01T12:00"),
        titled("street", "A", "Stra\u00DFe", "2027-04-01T13:00", "2027-04-01T14:00"),
        titled("STREET", "A", "STRASSE", "2027-04-01T13:00", "2027-04-01T14:00"),
        titled("a1", "A", "Alpha", "2027-04-02T09:00", "2027-04-02T10:00"),
        titled("a2", "B", "Alpha", "2027-04-02T09:00", "2027-04-02T10:00"),
        titled("generic", "C", " BLOC\u212AED\t", "2027-04-02T09:00", "2027-04-02T10:00"),
        titled("specific", "C", "BLOC\u212AED!", "2027-04-02T11:00", "2027-04-02T12:00"),
        titled("s2", "B", "Sync", "2027-04-02T11:00", "2027-04-02T12:00"),
    };
    const auto data = build(input);
    // One of each repeated pair stays (which one is the agenda order's choice).
    const QStringList day = agenda(data, "2027-04-01");
    // Four of six rows remain: one from each of the first two pairs and both street titles,
    // because STRASSE lower-cases to "strasse", not "straße". The local named day hides the
    // fixture's day() in this scope.
    EXPECT_EQ(day.size(), 4) << day.join(u',').toStdString();
    EXPECT_EQ(day.count("kick") + day.count("kelvin"), 1);
    EXPECT_EQ(day.count("anger") + day.count("ANGER"), 1);
    EXPECT_TRUE(day.contains("street") && day.contains("STREET"));
    // Trimmed and lower-cased, the title of generic is the word blocked, so it joins the Alpha
    // group and a1 gains C. The exclamation mark makes the other title specific, so it does not
    // group with s2 in the same slot.
    EXPECT_EQ(data.hiddenIDs, (QSet<QString>{"a2", "generic"}));
    EXPECT_EQ(data.extraCalendarIDs.value("a1"), (QSet<QString>{"B", "C"}));
    EXPECT_FALSE(data.extraCalendarIDs.contains("specific"));
    EXPECT_FALSE(data.extraCalendarIDs.contains("s2"));
}

TEST_F(CalendarRenderDataTest, TimedEventsCarryTheirAccessibilityLabels) {
    auto withRoom = meeting("room", "A", "Planning", "2027-04-01T09:30", "2027-04-01T09:45");
    withRoom.location = QStringLiteral("Room 4");
    auto noRoom = meeting("bare", "A", "Review", "2027-04-01T13:00", "2027-04-01T14:05");
    noRoom.location = QString();
    const auto data = build({withRoom, noRoom});
    // Labels use the current calendar's time zone, not the Warsaw calendar of the options, so the
    // expected clock texts are computed here. Minutes are padded and hours are not: on a machine
    // set to Warsaw they include 9:30 and 14:05.
    const GregorianCalendar current = GregorianCalendar::current();
    auto clock = [&](Date date) {
        return QStringLiteral("%1:%2")
            .arg(current.component(CalendarComponent::Hour, date))
            .arg(current.component(CalendarComponent::Minute, date), 2, 10, QLatin1Char('0'));
    };
    const auto* thursday = day(data, "2027-04-01");
    ASSERT_TRUE(thursday);
    EXPECT_EQ(
        thursday->labels.value("room"),
        QStringLiteral("Planning, %1 to %2, Room 4").arg(clock(withRoom.startDate), clock(withRoom.endDate)));
    EXPECT_EQ(thursday->labels.value("bare"),
              QStringLiteral("Review, %1 to %2").arg(clock(noRoom.startDate), clock(noRoom.endDate)));
    EXPECT_EQ(CalendarRenderData::accessibilityLabel(withRoom, TimeDisplayMode::twentyFourHour),
              std::make_pair(QStringLiteral("room"), thursday->labels.value("room")));
}

TEST_F(CalendarRenderDataTest, ACancelledBuildReturnsNothing) {
    // The token is cancelled before the call, so build has to notice it and throw instead of
    // handing back partial data.
    const auto token = CancellationToken::create();
    token.cancel();
    EXPECT_THROW(CalendarRenderData::build(
                     {meeting("x", "A", "Sync", "2027-04-01T09:00", "2027-04-01T10:00")}, options(), token),
                 CancelledError);
}

TEST_F(CalendarRenderDataTest, BlockedEventFilterDropsOnlyCopiesWhoseSourceIsListed) {
    auto source = meeting("src", "A", "Offsite", "2027-04-01T09:00", "2027-04-01T12:00");
    auto copy = meeting("copy", "C", "Offsite", "2027-04-01T09:00", "2027-04-01T12:00");
    copy.blockedFromCalendarID = QStringLiteral("A");
    auto strayCopy = meeting("stray", "C", "Offsite", "2027-04-01T09:00", "2027-04-01T12:30");
    strayCopy.blockedFromCalendarID = QStringLiteral("A");
    auto otherCalendar = meeting("other", "B", "Offsite", "2027-04-01T09:00", "2027-04-01T12:00");
    // A copy is dropped when the list holds an event from the calendar it was blocked from with
    // the same start and end. src matches copy but not stray, which ends at 12:30 instead of
    // 12:00. src comes last, so the search has to cover the whole list; the survivors keep their
    // order.
    EXPECT_EQ(ids(BlockedEventFilter::filter({copy, otherCalendar, strayCopy, source})),
              (QStringList{"other", "stray", "src"}));
}

}  // namespace
}  // namespace orvu
