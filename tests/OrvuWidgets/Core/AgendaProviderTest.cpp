/*
 * Drives AgendaProvider through its three outputs: the timeline, the single snapshot entry and the
 * placeholder. Most tests write an events file into a temporary folder, set a manual clock, build
 * a provider over both and then compare entry dates and event ids. A timeline is a list of dates
 * at which the widget redraws, ending at the next local midnight, and its entries hold the file's
 * events without a day window. A snapshot is one entry at now whose events are cut to the window
 * of its kind and configuration. The file must be written and the clock set before the provider is
 * asked.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuWidgets/Core/AgendaProvider.h"
#include "OrvuWidgets/Core/AgendaSampleEvents.h"
#include "tests/OrvuWidgets/WidgetTestSupport.h"

namespace orvu {
namespace {

// The export stamp that `writeEvents` puts in each file. Tests expect it back unchanged in
// `dataState`, whatever time the clock shows, which tells data read from the file from data made
// at now.
constexpr Date kExportedAt = Date(800'000'000);

// Europe/Warsaw with Monday weeks, a snapshot folder of its own and a clock
// the test sets. The folder holds no events file until a test writes one.
class AgendaProviderTest : public ::testing::Test {
public:
    // A fatal failure in SetUp keeps the test body from running, so no test works on a folder that
    // could not be created.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // Reads its arguments as wall-clock time in Warsaw, so the same call gives a different UTC
    // offset in summer and in winter.
    Date at(int year, int month, int day, int hour, int minute) const {
        return test::wallTime(m_calendar, year, month, day, hour, minute);
    }
    QString wallText(Date date) const { return test::wallText(m_calendar, date); }
    // The texts carry hours and minutes but no day. Tests that need the day compare the last
    // entry's date as well, since "00:00" alone would fit any midnight.
    QStringList wallTexts(const AgendaTimeline& timeline) const {
        QStringList texts;
        for (const AgendaEntry& entry : timeline.entries) texts << wallText(entry.date);
        return texts;
    }
    // The id doubles as the title, and the colour and calendar name are fixed. What varies between
    // tests is the id, the times, the calendar id and the all-day flag.
    static WidgetEvent event(const char* id, Date start, Date end, const char* calendarID = "work",
                             bool allDay = false) {
        WidgetEvent event;
        event.id = QString::fromLatin1(id);
        event.title = QString::fromLatin1(id);
        event.startDate = start;
        event.endDate = end;
        event.isAllDay = allDay;
        event.calendarID = QString::fromLatin1(calendarID);
        event.calendarColorHex = QStringLiteral("#4285F4");
        event.calendarName = QStringLiteral("Work");
        return event;
    }
    // Replaces the events of an earlier call, which lets a test loop over several days in one
    // folder. ASSERT_TRUE returns from the function it stands in, so this helper has to return
    // void.
    void writeEvents(const std::vector<WidgetEvent>& events) const {
        ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetPayload{events, kExportedAt}));
    }
    // Builds a new provider on each call, over the same clock and folder. Anything that stays
    // equal between two calls is therefore not held by one provider object.
    AgendaProvider provider(AgendaProvider::Kind kind = AgendaProvider::Kind::agenda) const {
        return AgendaProvider(kind, {m_clock, m_calendar, m_folder.path()});
    }
    static QStringList ids(const std::vector<WidgetEvent>& events) {
        QStringList list;
        for (const WidgetEvent& event : events) list << event.id;
        return list;
    }

    QTemporaryDir m_folder;
    GregorianCalendar m_calendar{*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("pl_PL")};
    // Shared with the providers, so moving the clock here also changes the now they see.
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
};

// With no events file the dates still have to come, because each entry draws the unavailable view.
// Steps count from now and not from the full hour: 22:10 leads to 22:40, and midnight closes the
// list even when the last step was only 20 minutes earlier.
TEST_F(AgendaProviderTest, WithoutAnEventsFileTheTimelineStepsHalfHourlyToMidnightInStateMissing) {
    struct Row {
        const char* situation;
        Date now;
        Date midnight;
        QStringList expected;
    };
    const Row rows[] = {
        {"22:10",
         at(2026, 6, 10, 22, 10),
         at(2026, 6, 11, 0, 0),
         {"22:10", "22:40", "23:10", "23:40", "00:00"}},
        {"23:50", at(2026, 6, 10, 23, 50), at(2026, 6, 11, 0, 0), {"23:50", "00:00"}},
        // The night of the spring change: 02:00 to 03:00 does not exist.
        {"01:10 on 29 March", at(2026, 3, 29, 1, 10), at(2026, 3, 30, 0, 0), {}},
    };
    // An appearance file without an events file: the widgets still draw the
    // unavailable view in the exported theme.
    WidgetAppearanceSnapshot exported;
    exported.appThemeIDRaw = QStringLiteral("nord");
    // Writes the appearance alone, so a provider that dropped the theme whenever events are
    // missing would fail the comparison of each entry below.
    ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetAppearancePayload{exported, kExportedAt}));
    for (const Row& row : rows) {
        m_clock->setNow(row.now);
        const AgendaTimeline timeline = provider().timeline(AgendaConfiguration{});
        ASSERT_FALSE(timeline.entries.empty()) << row.situation;
        // The row for 29 March has no expected texts; the loop checks only its ends and states,
        // and its steps are compared after the loop.
        if (!row.expected.isEmpty()) {
            EXPECT_EQ(wallTexts(timeline), row.expected) << row.situation;
        }
        EXPECT_EQ(timeline.entries.front().date, row.now) << row.situation;
        EXPECT_EQ(timeline.entries.back().date, row.midnight) << row.situation;
        // The reload falls on the last entry's date, so the new day starts with a fresh timeline.
        EXPECT_EQ(timeline.reloadAfter, row.midnight) << row.situation;
        for (const AgendaEntry& entry : timeline.entries) {
            EXPECT_TRUE(entry.dataState.isMissing()) << row.situation;
            EXPECT_TRUE(entry.eventList().empty()) << row.situation;
            EXPECT_EQ(entry.appearance, exported) << row.situation;
        }
    }
    // 01:10, 01:40, then 03:10 (half an hour later on the clock-change night).
    m_clock->setNow(at(2026, 3, 29, 1, 10));
    const QStringList spring = wallTexts(provider().timeline(AgendaConfiguration{}));
    ASSERT_GE(spring.size(), 3);
    EXPECT_EQ(spring.mid(0, 3), (QStringList{"01:10", "01:40", "03:10"}));
    EXPECT_EQ(spring.size(), 45);  // 21 h 50 min left: 44 half-hour dates from now, then midnight
}

// Timed events add redraw dates between the half-hour steps, but only those after now and before
// midnight. "running" started at 08:00, so it adds its end alone; "over" ends exactly at now and
// adds nothing. All-day events add no dates, though they remain in the list.
TEST_F(AgendaProviderTest, TheTimelineAddsLaterStartsAndEndsOfTimedEventsUpToMidnight) {
    const std::vector<WidgetEvent> events = {
        event("running", at(2026, 6, 10, 8, 0), at(2026, 6, 10, 10, 0)),  // adds 10:00 only
        event("over", at(2026, 6, 10, 8, 30), at(2026, 6, 10, 9, 10)),    // ends at now: nothing
        event("later", at(2026, 6, 10, 13, 15), at(2026, 6, 10, 14, 5)),  // both
        event("allDay", at(2026, 6, 10, 11, 5), at(2026, 6, 10, 11, 25), "work", true),  // nothing
        event("toMidnight", at(2026, 6, 10, 23, 0), at(2026, 6, 11, 0, 0)),   // 23:00; its end is the reload
        event("overnight", at(2026, 6, 10, 23, 30), at(2026, 6, 11, 0, 45)),  // 23:30 only
        event("tomorrow", at(2026, 6, 11, 9, 0), at(2026, 6, 11, 10, 0)),     // nothing, but listed
    };
    writeEvents(events);
    const Date now = at(2026, 6, 10, 9, 10);
    m_clock->setNow(now);

    const AgendaTimeline timeline = provider().timeline(AgendaConfiguration{});

    QStringList expected;
    // Gives 30 steps from 09:10 to 23:40, counted in minutes of the day. That works because 10
    // June has no clock change.
    for (int minutes = 9 * 60 + 10; minutes < 24 * 60; minutes += 30)
        expected << QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
    expected << "10:00"
             << "13:15"
             << "14:05"
             << "23:00"
             << "23:30";
    // Zero-padded times sort as text in time order. "00:00" is appended afterwards because sorting
    // would move the closing midnight to the front.
    expected.sort();
    expected << "00:00";
    EXPECT_EQ(wallTexts(timeline), expected);
    EXPECT_EQ(timeline.entries.back().date, at(2026, 6, 11, 0, 0));
    EXPECT_EQ(timeline.reloadAfter, at(2026, 6, 11, 0, 0));

    // Ordered by start, not as written: "allDay" starts at 11:05 and so comes before "later" at
    // 13:15. The finished event and tomorrow's stay in, because a timeline does not cut its list
    // to a day.
    const QStringList everyEvent = {"running",    "over",      "allDay",  "later",
                                    "toMidnight", "overnight", "tomorrow"};
    for (const AgendaEntry& entry : timeline.entries) {
        EXPECT_EQ(entry.events, timeline.entries.front().events);  // one list shared by every entry
        EXPECT_EQ(entry.dataState, WidgetDataState::available(kExportedAt));
    }
    EXPECT_EQ(ids(timeline.entries.front().eventList()), everyEvent);
}

// There are more dates than a timeline may hold. Sixty starts and sixty ends join 26 half-hour
// steps from 11:00 to 23:30; ten starts, 12:00 to 16:30, fall on a step. That leaves 136 distinct
// dates plus midnight, so the cap has to drop some while keeping now and midnight.
TEST_F(AgendaProviderTest, SixtyMeetingsGiveNinetySixEntriesEndingAtMidnight) {
    std::vector<WidgetEvent> meetings;
    for (int i = 0; i < 60; ++i) {
        const Date start = at(2026, 6, 10, 12, 0).addingSeconds(i * 5 * 60.0);
        // The temporary byte array lives until the end of this statement, and `event` copies the
        // text into a QString before then.
        meetings.push_back(event(QByteArray::number(i).constData(), start, start.addingSeconds(3 * 60.0)));
    }
    writeEvents(meetings);
    m_clock->setNow(at(2026, 6, 10, 11, 0));

    const AgendaTimeline timeline = provider().timeline(AgendaConfiguration{});

    // An ASSERT, because the lines below read the first and last entries.
    ASSERT_EQ(timeline.entries.size(), AgendaTimeline::kMaximumEntries);
    EXPECT_EQ(timeline.entries.front().date, at(2026, 6, 10, 11, 0));
    EXPECT_EQ(timeline.entries.back().date, at(2026, 6, 11, 0, 0));
    EXPECT_EQ(timeline.reloadAfter, at(2026, 6, 11, 0, 0));
    // Strictly rising dates also show that a start falling on a half-hour step gives one entry,
    // not two.
    for (std::size_t i = 1; i < timeline.entries.size(); ++i)
        EXPECT_LT(timeline.entries[i - 1].date, timeline.entries[i].date) << i;
    // The cap applies to dates only; the meetings themselves are all kept.
    EXPECT_EQ(timeline.entries.front().eventList().size(), 60u);
}

// The end must come from the calendar, not from adding 24 hours to the day's start. That sum would
// give 01:00 on 30 March after the short day, and 23:00 on 25 October, still inside the long one.
TEST_F(AgendaProviderTest, ClockChangeDaysEndAtTheirMidnight) {
    struct Row {
        const char* situation;
        Date now;
        Date midnight;
        int entries;
    };
    const Row rows[] = {
        // 22 h 50 min to the next midnight: 46 half-hour dates and midnight.
        {"29 March 2026, 23 hours", at(2026, 3, 29, 0, 10), at(2026, 3, 30, 0, 0), 47},
        // 24 h 50 min: 50 half-hour dates and midnight.
        {"25 October 2026, 25 hours", at(2026, 10, 25, 0, 10), at(2026, 10, 26, 0, 0), 51},
    };
    for (const Row& row : rows) {
        m_clock->setNow(row.now);
        const AgendaTimeline timeline = provider().timeline(AgendaConfiguration{});
        EXPECT_EQ(timeline.reloadAfter, row.midnight) << row.situation;
        ASSERT_FALSE(timeline.entries.empty());
        EXPECT_EQ(timeline.entries.back().date, row.midnight) << row.situation;
        EXPECT_EQ(wallText(timeline.entries.back().date), "00:00") << row.situation;
        EXPECT_EQ(int(timeline.entries.size()), row.entries) << row.situation;
    }
}

// A window runs from today's midnight up to, but not including, the midnight that ends it. An
// event ending at the first or starting at the second is left out, while "lateNight", which
// crosses into tomorrow, counts for today.
TEST_F(AgendaProviderTest, SnapshotsKeepTheEventsOfTheirWindow) {
    struct Day {
        const char* situation;
        int month;
        int day;
    };
    // A summer day, and days whose tomorrow has 23 and 25 hours.
    const Day days[] = {{"10 June", 6, 10}, {"28 March", 3, 28}, {"24 October", 10, 24}};
    // The two clock-change days catch a window of 48 fixed hours. From 28 March it would reach
    // 01:00 on the 30th and let "dayAfterMidnight" in; from 24 October it would stop at 23:00 on
    // the 25th and lose "tomorrowLate".
    for (const Day& day : days) {
        const Date today = at(2026, day.month, day.day, 9, 0);
        const int m = day.month;
        const int d = day.day;
        writeEvents({
            event("endsAtTodayStart", at(2026, m, d - 1, 22, 0), at(2026, m, d, 0, 0)),
            event("lateNight", at(2026, m, d, 23, 0), at(2026, m, d + 1, 1, 0)),
            event("tomorrowMidnight", at(2026, m, d + 1, 0, 0), at(2026, m, d + 1, 1, 0)),
            event("tomorrowLate", at(2026, m, d + 1, 23, 30), at(2026, m, d + 1, 23, 45)),
            event("dayAfterMidnight", at(2026, m, d + 2, 0, 0), at(2026, m, d + 2, 1, 0)),
        });
        m_clock->setNow(today);
        struct Row {
            AgendaDateRange range;
            QStringList expected;
        };
        const Row rows[] = {
            {AgendaDateRange::todayOnly, {"lateNight"}},
            {AgendaDateRange::todayAndTomorrow, {"lateNight", "tomorrowMidnight", "tomorrowLate"}},
        };
        for (const Row& row : rows) {
            AgendaConfiguration configuration;
            configuration.dateRange = row.range;
            const AgendaEntry entry = provider().snapshot(configuration);
            EXPECT_EQ(entry.date, today);
            EXPECT_EQ(ids(entry.eventList()), row.expected)
                << day.situation << ", " << agendaDateRangeRawValue(row.range).toStdString();
            // The entry carries the configuration it was asked for, so a view can draw from the
            // entry alone.
            EXPECT_EQ(entry.configuration, configuration);
            // The timeline's entries still hold every day's events.
            EXPECT_EQ(provider().timeline(configuration).entries.front().eventList().size(), 5u)
                << day.situation;
        }
    }
}

TEST_F(AgendaProviderTest, MonthSnapshotOnTheFirstHoldsThePreviousMonthsGridDays) {
    // 1 July 2026 is a Wednesday; the Monday grid starts on 29 June and its 42
    // days end with 9 August.
    writeEvents({
        event("sunday28June", at(2026, 6, 28, 10, 0), at(2026, 6, 28, 11, 0)),
        event("monday29June", at(2026, 6, 29, 10, 0), at(2026, 6, 29, 11, 0)),
        event("first", at(2026, 7, 1, 10, 0), at(2026, 7, 1, 11, 0)),
        event("ninthAugust", at(2026, 8, 9, 23, 0), at(2026, 8, 9, 23, 30)),
        event("tenthAugust", at(2026, 8, 10, 0, 0), at(2026, 8, 10, 1, 0)),
    });
    m_clock->setNow(at(2026, 7, 1, 8, 0));

    // "sunday28June" ends before the grid begins, and "tenthAugust" starts exactly at its end, so
    // both are left out. "ninthAugust", late on the last grid day, is kept.
    EXPECT_EQ(ids(provider(AgendaProvider::Kind::monthAgenda).snapshot(AgendaConfiguration{}).eventList()),
              (QStringList{"monday29June", "first", "ninthAugust"}));
    // The kind decides the window: with the same file and clock, the agenda keeps the one event in
    // its day range.
    EXPECT_EQ(ids(provider(AgendaProvider::Kind::agenda).snapshot(AgendaConfiguration{}).eventList()),
              (QStringList{"first"}));
}

TEST_F(AgendaProviderTest, CalendarSelectionAndAllDaySwitchFilterTheEvents) {
    writeEvents({
        event("a1", at(2026, 6, 10, 9, 0), at(2026, 6, 10, 10, 0), "a"),
        event("b1", at(2026, 6, 10, 11, 0), at(2026, 6, 10, 12, 0), "b"),
        event("aAllDay", at(2026, 6, 10, 0, 0), at(2026, 6, 11, 0, 0), "a", true),
    });
    m_clock->setNow(at(2026, 6, 10, 8, 0));
    struct Row {
        const char* situation;
        // Absent and empty both mean that the selection filters nothing. A list with ids that
        // match no event is different: it filters everything out.
        std::optional<QStringList> calendars;
        bool showAllDay;
        QStringList expected;
    };
    const Row rows[] = {
        {"no selection", std::nullopt, true, {"aAllDay", "a1", "b1"}},
        {"empty selection", QStringList{}, true, {"aAllDay", "a1", "b1"}},
        {"one calendar", QStringList{"b"}, true, {"b1"}},
        {"exact ids only", QStringList{"A", "b "}, true, {}},
        {"vanished calendar", QStringList{"gone"}, true, {}},
        {"all-day hidden", std::nullopt, false, {"a1", "b1"}},
    };
    for (const Row& row : rows) {
        AgendaConfiguration configuration;
        configuration.calendars = row.calendars;
        configuration.showAllDayEvents = row.showAllDay;
        // Both kinds have to apply the filters alike; only their day windows differ, and these
        // events lie inside both.
        for (const auto kind : {AgendaProvider::Kind::agenda, AgendaProvider::Kind::monthAgenda}) {
            const AgendaEntry snapshot = provider(kind).snapshot(configuration);
            EXPECT_EQ(ids(snapshot.eventList()), row.expected) << row.situation;
            // Nothing selected is still an export: the views show their empty
            // texts, not the unavailable view.
            EXPECT_EQ(snapshot.dataState, WidgetDataState::available(kExportedAt)) << row.situation;
            // The last entry is read here, so the filter is shown to hold at the end of the
            // timeline too.
            EXPECT_EQ(ids(provider(kind).timeline(configuration).entries.back().eventList()), row.expected)
                << row.situation;
        }
    }
}

TEST_F(AgendaProviderTest, EqualStartsKeepTheFileOrder) {
    // Enough events that an unstable sort would reorder the equal starts:
    // every fourth one starts early, in descending order, the rest at 10:00.
    std::vector<WidgetEvent> events;
    QStringList early;
    QStringList atTen;
    for (int i = 0; i < 40; ++i) {
        const QByteArray id = "e" + QByteArray::number(i);
        if (i % 4 == 0) {
            // Starts fall as the index grows: e0 at 08:40, e4 at 08:36, down to e36 at 08:04.
            // Sorting therefore has to reverse these ten events while leaving the other thirty in
            // file order.
            const Date start = at(2026, 6, 10, 8, 40 - i);
            events.push_back(event(id.constData(), start, start.addingSeconds(600)));
            // Prepending builds the sorted order directly, e36 first and e0 last.
            early.prepend(QString::fromLatin1(id));
        } else {
            events.push_back(event(id.constData(), at(2026, 6, 10, 10, 0), at(2026, 6, 10, 10, i)));
            atTen << QString::fromLatin1(id);
        }
    }
    writeEvents(events);
    m_clock->setNow(at(2026, 6, 10, 7, 0));
    const QStringList expected = early + atTen;
    EXPECT_EQ(ids(provider().snapshot(AgendaConfiguration{}).eventList()), expected);
    EXPECT_EQ(ids(provider().timeline(AgendaConfiguration{}).entries.front().eventList()), expected);
}

TEST_F(AgendaProviderTest, ThePlaceholderReadsNoFileAndKeepsItsFirstSamples) {
    writeEvents({event("exported", at(2026, 6, 10, 10, 0), at(2026, 6, 10, 11, 0))});
    const AgendaEntry first = provider().placeholder();
    // Moves now between the two placeholders, so the checks below can tell what follows the clock
    // from what stays put.
    m_clock->advance(std::chrono::hours(5));
    const AgendaEntry later = provider(AgendaProvider::Kind::monthAgenda).placeholder();

    EXPECT_EQ(later.date, m_clock->now());
    // Stamped with now and not with the file's export time, although an events file is there.
    EXPECT_EQ(later.dataState, WidgetDataState::available(m_clock->now()));
    EXPECT_EQ(later.configuration, AgendaConfiguration{});
    EXPECT_EQ(later.appearance, WidgetAppearanceSnapshot::fallback());
    EXPECT_EQ(later.events, first.events);  // built once, not moved to the later now
    ASSERT_EQ(ids(later.eventList()), (QStringList{"1", "2", "3"}));
    const std::vector<WidgetEvent>& samples = later.eventList();
    // Offsets are measured from the first sample's start and not from the clock, because the
    // samples do not follow the later now. The figures below are 30 minutes, 2 hours and 4 hours
    // 30 minutes.
    const Date t = samples[0].startDate;
    EXPECT_EQ(samples[0].endDate.secondsSince(t), 1'800);
    EXPECT_EQ(samples[1].startDate.secondsSince(t), 7'200);
    EXPECT_EQ(samples[2].endDate.secondsSince(t), 16'200);
    EXPECT_TRUE(samples[0].conferenceLink && samples[2].conferenceLink);
    EXPECT_FALSE(samples[1].conferenceLink);
    EXPECT_EQ(samples[1].location, QStringLiteral("Its place"));
    // The first and last samples share a calendar and the middle one has another, so the sample
    // list shows more than one calendar.
    EXPECT_EQ(samples[0].calendarID, samples[2].calendarID);
    EXPECT_NE(samples[0].calendarID, samples[1].calendarID);
}

// Parsing does not trim or fold case, so " todayOnly" and "TodayOnly" are unknown. The plain
// parser answers nullopt, and the variant with a default turns the same texts into
// todayAndTomorrow.
TEST(AgendaDateRangeTest, OnlyTheTwoExactTextsNameARange) {
    EXPECT_EQ(agendaDateRangeFromRawValue(QStringLiteral("todayOnly")), AgendaDateRange::todayOnly);
    EXPECT_EQ(agendaDateRangeFromRawValue(QStringLiteral("todayAndTomorrow")),
              AgendaDateRange::todayAndTomorrow);
    for (const char* other : {"", "TodayOnly", "todayonly", " todayOnly", "todayOnly ", "tomorrow"}) {
        EXPECT_EQ(agendaDateRangeFromRawValue(QString::fromLatin1(other)), std::nullopt) << other;
        EXPECT_EQ(agendaDateRangeOrDefault(QString::fromLatin1(other)), AgendaDateRange::todayAndTomorrow)
            << other;
    }
    for (const auto range : {AgendaDateRange::todayOnly, AgendaDateRange::todayAndTomorrow})
        EXPECT_EQ(agendaDateRangeFromRawValue(agendaDateRangeRawValue(range)), range);
    // Display texts differ from the raw texts, so the two must not be swapped when a range is
    // stored.
    EXPECT_EQ(agendaDateRangeDisplayText(AgendaDateRange::todayOnly), QStringLiteral("Today only"));
    EXPECT_EQ(agendaDateRangeDisplayText(AgendaDateRange::todayAndTomorrow),
              QStringLiteral("Today & Tomorrow"));
}

}  // namespace
}  // namespace orvu
