/*
 * Checks when WidgetTimelineHost moves to its next entry and when it asks its provider for a new
 * timeline. A test sets the manual clock, writes events if it needs them and then takes a started
 * host from the fixture, in that order. After that it advances the clock, changes its time,
 * reports changed files or sets a configuration. The entry date shows which entry is up, while
 * reloadCount, already 1 after the start, tells a fresh timeline from a step within the old one.
 */
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>

#include "OrvuCore/WidgetContract/WidgetPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuWidgets/Program/WidgetTimelineHost.h"
#include "tests/OrvuWidgets/Program/ProgramTestSupport.h"

namespace orvu {
namespace {

using File = SnapshotFolderWatcher::File;

class WidgetTimelineHostTest : public ::testing::Test {
public:
    // A fatal failure in SetUp keeps the test body from running, so no test works with an unusable
    // folder.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    // Makes a new clock instead of resetting the old one. Hosts made earlier keep the clock they
    // were given, so call this before host().
    void startAt(Date now) { m_clock = std::make_shared<ManualClock>(now); }
    // The host comes back already started with the default configuration, so events meant for its
    // first timeline have to be written before this call.
    std::unique_ptr<WidgetTimelineHost> host(WidgetKind kind = WidgetKind::agenda) {
        auto made = std::make_unique<WidgetTimelineHost>(
            kind, AgendaConfiguration(),
            WidgetTimelineHost::Environment{m_clock, m_time.calendar, m_folder.path()});
        made->start();
        return made;
    }
    void writeEvents(const std::vector<WidgetEvent>& events) {
        // A failed assertion here returns from this helper only; the test goes on with the failure
        // recorded.
        ASSERT_TRUE(writeSnapshot(m_folder.path(), WidgetPayload{events, Date(800'000'000)}));
    }
    QString shownWallText(const WidgetTimelineHost& host) const {
        return m_time.wallText(widgetEntryDate(host.entry()));
    }

    test::WarsawTime m_time;
    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock;
};

TEST_F(WidgetTimelineHostTest, AnEntryAtTenShowsAtTenWithoutAskingTheProviderAgain) {
    startAt(m_time.at(2026, 6, 10, 9, 50));
    writeEvents({test::makeEvent(QStringLiteral("standup"), m_time.at(2026, 6, 10, 10, 0),
                                 m_time.at(2026, 6, 10, 10, 15))});
    auto shown = host();
    // Connected after the start, so the first entry is not among the counted changes.
    QSignalSpy changes(shown.get(), &WidgetTimelineHost::entryChanged);
    EXPECT_EQ(shownWallText(*shown), QStringLiteral("09:50"));

    // Nine minutes lead to 09:59, one minute short of the event; the next advance lands exactly on
    // 10:00, and the entry has to change at that instant, not after it.
    m_clock->advance(std::chrono::minutes(9));
    EXPECT_EQ(changes.count(), 0) << "nothing is due before ten";
    m_clock->advance(std::chrono::minutes(1));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(shownWallText(*shown), QStringLiteral("10:00"));
    m_clock->advance(std::chrono::minutes(15));
    EXPECT_EQ(changes.count(), 2) << "the end at 10:15 is an entry of its own";
    EXPECT_EQ(shownWallText(*shown), QStringLiteral("10:15"));
    // Still the load from the start, so the 10:00 and 10:15 entries were both part of the first
    // timeline.
    EXPECT_EQ(shown->reloadCount(), 1);
}

TEST_F(WidgetTimelineHostTest, TheReloadInstantAsksAgainAndTheNewDayStartsItsOwnTimeline) {
    startAt(m_time.at(2026, 6, 10, 23, 50));
    auto shown = host();
    EXPECT_EQ(shown->reloadAfter(), m_time.at(2026, 6, 11, 0, 0));
    // Lands exactly on the reload instant, which must already count as due. The new timeline
    // starts at midnight and sets its own reload one day later.
    m_clock->advance(std::chrono::minutes(10));
    EXPECT_EQ(shown->reloadCount(), 2);
    EXPECT_EQ(widgetEntryDate(shown->entry()), m_time.at(2026, 6, 11, 0, 0));
    EXPECT_EQ(shown->reloadAfter(), m_time.at(2026, 6, 12, 0, 0));
}

TEST_F(WidgetTimelineHostTest, OnTheNightTheClocksGoForwardTheEntriesFollowElapsedTime) {
    // 29 March 2026: 02:00 CET is 03:00 CEST.
    startAt(m_time.at(2026, 3, 29, 1, 45));
    auto shown = host();
    // 01:45 CET plus 30 elapsed minutes is 03:15 CEST. Adding the minutes to the wall time would
    // give 02:15, which does not exist that night.
    m_clock->advance(std::chrono::minutes(30));
    EXPECT_EQ(shownWallText(*shown), QStringLiteral("03:15"));
    EXPECT_EQ(shown->reloadCount(), 1);
    // Because of the skipped hour, this midnight is 21 hours 15 minutes after the start rather
    // than 22 hours 15 minutes.
    EXPECT_EQ(shown->reloadAfter(), m_time.at(2026, 3, 30, 0, 0));
}

TEST_F(WidgetTimelineHostTest, AWallClockJumpIsSeenByTheMinuteCheckAndAsksAgain) {
    struct Row {
        const char* situation;
        double jumpSeconds;
        // The total count, including the load at the start: 1 means the jump caused no reload and
        // 2 means it caused one.
        int reloads;
    };
    const std::vector<Row> rows = {
        {"two hours ahead", 7200, 2},
        {"an hour back", -3600, 2},
        {"no jump", 0, 1},
        {"within the tolerance", 3, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.situation);
        // Every row gets a fresh clock and host, so neither a jump nor a count carries over to the
        // next one.
        startAt(m_time.at(2026, 6, 10, 9, 10));
        auto shown = host();
        // Changes the time of day without letting any time elapse, so the host can notice the jump
        // only at its next check, 60 elapsed seconds after the start.
        m_clock->setNow(m_clock->now().addingSeconds(row.jumpSeconds));
        m_clock->advance(std::chrono::seconds(59));
        EXPECT_EQ(shown->reloadCount(), 1) << "only the minute check sees the jump";
        m_clock->advance(std::chrono::seconds(1));
        EXPECT_EQ(shown->reloadCount(), row.reloads);
        if (row.reloads == 2) {
            // The new timeline has to start from the changed time: two hours ahead of 09:10 plus
            // the minute waited is 11:11.
            EXPECT_NEAR(widgetEntryDate(shown->entry()).secondsSince(m_clock->now()), 0, 0.01);
        }
    }
}

TEST_F(WidgetTimelineHostTest, AFileChangeAsksAgainOnlyForTheKindsThatReadIt) {
    struct Row {
        // A set of flags. A combined value counts for a host if it reads any of the files in it,
        // so tasks together with focus still reloads the focus kinds.
        SnapshotFolderWatcher::Files files;
        bool agenda;
        bool focus;
    };
    const std::vector<Row> rows = {
        {File::events, true, false}, {File::calendars, true, false},
        {File::focus, false, true},  {File::appearance, true, true},
        {File::tasks, false, false}, {File::tasks | File::focus, false, true},
    };
    startAt(m_time.at(2026, 6, 10, 9, 10));
    auto agenda = host(WidgetKind::agenda);
    auto month = host(WidgetKind::monthAgenda);
    auto focus = host(WidgetKind::focus);
    auto report = host(WidgetKind::focusReport);
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.files));
        // The hosts are shared by all rows, so their counts keep growing and each row is judged by
        // the difference.
        const int before[] = {agenda->reloadCount(), month->reloadCount(), focus->reloadCount(),
                              report->reloadCount()};
        // Reports the change directly, with no file touched. The counts are read straight
        // afterwards, so the reload has to happen within the call.
        for (WidgetTimelineHost* each : {agenda.get(), month.get(), focus.get(), report.get()})
            each->snapshotFilesChanged(row.files);
        EXPECT_EQ(agenda->reloadCount() - before[0], row.agenda ? 1 : 0);
        EXPECT_EQ(month->reloadCount() - before[1], row.agenda ? 1 : 0);
        EXPECT_EQ(focus->reloadCount() - before[2], row.focus ? 1 : 0);
        EXPECT_EQ(report->reloadCount() - before[3], row.focus ? 1 : 0);
    }
}

TEST_F(WidgetTimelineHostTest, ANewConfigurationAsksAgainAndTheSameOneDoesNot) {
    startAt(m_time.at(2026, 6, 10, 9, 10));
    writeEvents({test::makeEvent(QStringLiteral("a"), m_time.at(2026, 6, 10, 11, 0),
                                 m_time.at(2026, 6, 10, 12, 0), QStringLiteral("work")),
                 test::makeEvent(QStringLiteral("b"), m_time.at(2026, 6, 10, 13, 0),
                                 m_time.at(2026, 6, 10, 14, 0), QStringLiteral("home"))});
    auto shown = host();
    // Equal to the configuration the host was made with, so the count has to stay at 1.
    shown->setConfiguration(AgendaConfiguration());
    EXPECT_EQ(shown->reloadCount(), 1);
    AgendaConfiguration homeOnly;
    homeOnly.calendars = QStringList{QStringLiteral("home")};
    shown->setConfiguration(homeOnly);
    EXPECT_EQ(shown->reloadCount(), 2);
    const auto& entry = std::get<AgendaEntry>(shown->entry());
    // Fatal, because the next line reads the first element. Of the two events only b is in the
    // home calendar.
    ASSERT_EQ(entry.eventList().size(), 1u);
    EXPECT_EQ(entry.eventList()[0].id, QStringLiteral("b"));
}

}  // namespace
}  // namespace orvu
