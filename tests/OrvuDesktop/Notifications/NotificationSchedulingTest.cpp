// When pending requests fire: on the clock, across restarts and killed
// processes, daylight-saving gaps, suspends and changes of the time zone.

#include <gtest/gtest.h>

#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <cstdio>

#include "NotificationTestFixture.h"
#include "OrvuDesktop/Notifications/PendingNotificationStore.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "Support/ChildProcess.h"
#include "Support/FakeNotificationServer.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

using test::FakeNotificationServer;

// Environment variable that carries the parent test's database path to the child process. Its
// presence is also what tells the child test that it runs as a child.
constexpr const char* kChildDatabase = "ORVU_NOTIFICATION_CHILD_DB";
// Printed by the child once its request has been added. The parent kills the child only after
// reading this line, so the kill cannot come before the request is stored.
constexpr const char* kChildStored = "orvu-notification-child-stored";

// Each test gets its own fixture, bus and fake server. Destroying one centre and making another on
// the same database stands for a restart of the program.
class NotificationSchedulingTest : public test::NotificationFixture {
protected:
    void SetUp() override {
        NotificationFixture::SetUp();
        ASSERT_TRUE(m_server.start(m_bus.connect()));
    }

    // Returns once the centre has found the fake server. The wait uses EXPECT because a gtest
    // ASSERT returns void and cannot be used in a function with a result.
    std::unique_ptr<DesktopNotificationCenter> startedCenter() {
        auto center = makeCenter();
        center->start();
        EXPECT_TRUE(waitUntil([&] { return center->hasServer(); }));
        return center;
    }

    // Whether the request went to the server: a request leaves the pending
    // list the moment it is sent.
    bool sent(const DesktopNotificationCenter& center) const { return center.pendingRequests().isEmpty(); }

    // Collects notifications for the whole test, over all rows and all centres, so tests that loop
    // compare its count with the one taken at the start of the row.
    FakeNotificationServer m_server;
};

// The limit is 900 seconds and excludes its own value: a request 899 seconds late still fires, one
// exactly 900 seconds late is dropped.
TEST_F(NotificationSchedulingTest, ARequestMissedWhileNotRunningFiresOnlyIfLessThanAQuarterLate) {
    const struct {
        const char* name;
        int secondsLate;
        bool fires;
    } rows[] = {
        {"10 minutes late", 600, true},
        {"just under 15 minutes late", 899, true},
        {"15 minutes late", 900, false},
        {"2 hours late", 7200, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The clock is not set back between rows, so each row counts from where the last one
        // ended.
        const Date start = m_clock->now();
        const qsizetype before = m_server.notifications().size();
        {
            // This centre lives only for the block. Its request, due 60 seconds after start, is
            // left in the database for the next centre.
            auto center = makeCenter();
            center->start();
            center->add(reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(60)));
        }
        // Moved while no centre exists, so the next one finds the request overdue when it starts.
        // With 899, the time is start + 959 and the request was due at start + 60.
        m_clock->setNow(start.addingSeconds(60 + row.secondsLate));
        auto center = startedCenter();
        ASSERT_TRUE(settle());
        if (row.fires) {
            ASSERT_TRUE(waitUntil([&] { return m_server.notifications().size() == before + 1; }));
            ASSERT_TRUE(waitUntil([&] { return center->deliveredNotifications().size() == 1; }));
        } else {
            EXPECT_EQ(m_server.notifications().size(), before);
        }
        // Fired or dropped, the request must be gone from both the list and the store. A leftover
        // would be loaded again by the next row, which uses the same identifier.
        EXPECT_TRUE(center->pendingRequests().isEmpty());
        ASSERT_TRUE(waitUntil([&] { return PendingNotificationStore(databasePath()).load().isEmpty(); }));
    }
}

// 02:30 does not exist on this day, so that trigger fires at the first instant after the gap,
// 03:00 CEST or 01:00 UTC. 01:15 is still CET (UTC+1) and 03:30 is already CEST (UTC+2), hence
// 00:15 and 01:30 UTC.
TEST_F(NotificationSchedulingTest, CalendarTriggersFireAtTheirWallClockMinuteAcrossADaylightSavingGap) {
    const struct {
        const char* name;
        int hour;
        int minute;
        Date fires;
    } rows[] = {
        // 29 March 2026 in Warsaw: the clock goes from 02:00 CET straight to 03:00 CEST.
        {"inside the gap", 2, 30, utc(2026, 3, 29, 1, 0)},
        {"after the gap", 3, 30, utc(2026, 3, 29, 1, 30)},
        {"before the gap", 1, 15, utc(2026, 3, 29, 0, 15)},
    };
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(databasePath());  // nothing shown by the row before
        // 23:00 UTC is midnight in Warsaw, so all three times are still ahead. A new clock is
        // needed because the row before left its own past them.
        m_clock = std::make_shared<ManualClock>(utc(2026, 3, 28, 23, 0));
        auto center = startedCenter();
        center->add(reminder(QStringLiteral("orvu-event-ev1-0"),
                             NotificationTrigger::atMinute(2026, 3, 29, row.hour, row.minute)));
        ASSERT_TRUE(settle());
        // Stops one second short of the expected instant. For the row inside the gap that is 7199
        // of 7200 seconds, so firing too early shows up as well as firing too late.
        m_clock->advance(std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(row.fires.secondsSince(m_clock->now()) - 1)));
        EXPECT_FALSE(sent(*center));
        m_clock->advance(std::chrono::seconds(1));
        // Checked without waiting, as the request is sent while the clock advances. Delivery takes
        // an exchange over the bus, so the next line polls for it.
        EXPECT_TRUE(sent(*center));
        ASSERT_TRUE(waitUntil([&] { return center->deliveredNotifications().size() == 1; }));
        EXPECT_EQ(center->deliveredNotifications()[0].date, row.fires);
    }
}

// Wall-clock components alone cannot tell the two 02:30s apart, so the trigger must also hold on
// to its instant, through a change of zone and through the store.
TEST_F(NotificationSchedulingTest, ATriggerMadeFromAnInstantFiresAtItWhateverTheZoneDoes) {
    const TimeZone warsaw = *TimeZone::named(QStringLiteral("Europe/Warsaw"));
    const TimeZone tokyo = *TimeZone::named(QStringLiteral("Asia/Tokyo"));
    enum class Then { nothing, zoneChanges, restartsInAnotherZone };
    const struct {
        const char* name;
        Date fires;
        Then then;
    } rows[] = {
        // 25 October 2026 in Warsaw: 02:30 comes twice, at 00:30 and at 01:30 UTC.
        {"the second 02:30", utc(2026, 10, 25, 1, 30), Then::nothing},
        {"the first 02:30", utc(2026, 10, 25, 0, 30), Then::nothing},
        {"the second 02:30, then the zone changes", utc(2026, 10, 25, 1, 30), Then::zoneChanges},
        {"the second 02:30, after a restart in another zone", utc(2026, 10, 25, 1, 30),
         Then::restartsInAnotherZone},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TimeZone::setCurrentForTesting(warsaw);
        // Midnight in Warsaw, still on summer time: the first 02:30 is 9000 seconds away, the
        // second 12600.
        m_clock = std::make_shared<ManualClock>(utc(2026, 10, 24, 22, 0));
        const QString path = databasePath();
        QFile::remove(path);
        auto center = startedCenter();
        const std::optional<NotificationTrigger> trigger =
            NotificationTrigger::atInstant(GregorianCalendar(warsaw), row.fires);
        ASSERT_TRUE(trigger);
        // Both instants give the same components, so a trigger read by them alone would fail at
        // least one of the first two rows.
        EXPECT_EQ(trigger->components, NotificationTrigger::atMinute(2026, 10, 25, 2, 30).components);
        center->add(reminder(QStringLiteral("orvu-event-ev1-0"), *trigger));
        ASSERT_TRUE(settle());
        if (row.then == Then::zoneChanges) {
            // In Tokyo, 02:30 on the 25th is 17:30 UTC on the 24th, before this row even starts.
            // Rereading the components in the new zone would therefore miss the expected instant.
            TimeZone::setCurrentForTesting(tokyo);
            m_defaults.post(QString::fromLatin1(DesktopNotificationCenter::kTimeZoneDidChange));
        } else if (row.then == Then::restartsInAnotherZone) {
            // The old centre has to go first: startedCenter() runs before the assignment, so
            // without the reset two centres would be open on one database.
            center.reset();
            TimeZone::setCurrentForTesting(tokyo);
            center = startedCenter();
            ASSERT_EQ(center->pendingRequests().size(), 1);
            // The whole trigger must come back from the store equal, not just its components.
            EXPECT_EQ(center->pendingRequests()[0].trigger, *trigger);
        }
        ASSERT_TRUE(settle());
        m_clock->advance(std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(row.fires.secondsSince(m_clock->now()) - 1)));
        EXPECT_FALSE(sent(*center));
        m_clock->advance(std::chrono::seconds(1));
        EXPECT_TRUE(sent(*center));
        ASSERT_TRUE(waitUntil([&] { return center->deliveredNotifications().size() == 1; }));
        EXPECT_EQ(center->deliveredNotifications()[0].date, row.fires);
    }
}

// The wall clock passes a trigger while monotonic time does not: the machine
// slept, or the clock was set forward (by hand or by a time service) while
// it ran. The minute timer waits on monotonic time, so only the post of the
// change fires the trigger on time, at once.
TEST_F(NotificationSchedulingTest, ATriggerTheWallClockJumpedPastFiresOnWakeOrWhenTheClockIsSet) {
    const struct {
        const char* name;
        const char* post;
        NotificationTrigger trigger;
    } rows[] = {
        {"a suspend", WallClockTimer::kSystemDidWake, NotificationTrigger::atMinute(2026, 1, 5, 9, 5)},
        {"the clock set forward", WallClockTimer::kSystemClockDidChange,
         NotificationTrigger::atMinute(2026, 1, 5, 9, 5)},
        {"the clock set past a snooze", WallClockTimer::kSystemClockDidChange,
         NotificationTrigger::after(5 * 60)},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_clock->setNow(ManualClock::kDefaultStart);  // 09:00 UTC
        // Built by hand rather than with makeCenter() to give each row its own database file, so
        // nothing shown or pending carries over.
        DesktopNotificationCenter center(
            m_bus.connect(), m_dir.filePath(QStringLiteral("jump%1.db").arg(++n)), m_clock, &m_defaults);
        center.start();
        ASSERT_TRUE(waitUntil([&] { return center.hasServer(); }));
        const qsizetype before = m_server.notifications().size();
        center.add(reminder(QStringLiteral("orvu-event-ev1-0"), row.trigger));
        ASSERT_TRUE(settle());
        // setNow() moves the time without running what is due, unlike advance(). All three
        // triggers fall at 09:05, so at 09:10 they are five minutes past and still pending.
        m_clock->setNow(ManualClock::kDefaultStart.addingSeconds(10 * 60));
        ASSERT_TRUE(settle());
        EXPECT_FALSE(sent(center));
        m_defaults.post(QString::fromLatin1(row.post));
        // The post is handled before it returns, so the request has already left the pending list
        // here.
        EXPECT_TRUE(sent(center));
        ASSERT_TRUE(waitUntil([&] { return m_server.notifications().size() == before + 1; }));
    }
}

TEST_F(NotificationSchedulingTest, AChangeOfTimeZoneRereadsCalendarTriggers) {
    auto center = startedCenter();
    // 10:00 in UTC, an hour away; in UTC+1 it is now.
    center->add(
        reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::atMinute(2026, 1, 5, 10, 0)));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(sent(*center));
    // The clock stays where it is from here on, so only the reread caused by the post can make the
    // request due.
    TimeZone::setCurrentForTesting(TimeZone::fixedOffset(3600));
    m_defaults.post(QString::fromLatin1(DesktopNotificationCenter::kTimeZoneDidChange));
    EXPECT_TRUE(sent(*center));
    ASSERT_TRUE(waitUntil([&] { return m_server.notifications().size() == 1; }));
}

TEST_F(NotificationSchedulingTest, IntervalTriggersCountFromWhenTheyWereAdded) {
    auto center = startedCenter();
    center->add(reminder(QStringLiteral("orvu-event-ev1-0-snooze-30"), NotificationTrigger::after(1800)));
    // One second short of the interval, then exactly on it: 1800 seconds from the add, which is
    // also the delivery date expected below.
    m_clock->advance(std::chrono::seconds(1799));
    EXPECT_FALSE(sent(*center));
    m_clock->advance(std::chrono::seconds(1));
    EXPECT_TRUE(sent(*center));
    ASSERT_TRUE(waitUntil([&] { return center->deliveredNotifications().size() == 1; }));
    EXPECT_EQ(center->deliveredNotifications()[0].date, ManualClock::kDefaultStart.addingSeconds(1800));
}

// The child half of the test below: stores a request and waits to be killed.
TEST_F(NotificationSchedulingTest, ChildHoldsARequestUntilKilled) {
    // An ordinary run of the whole suite also reaches this test. Without the variable it skips at
    // once instead of blocking in the event loop.
    const QString path = qEnvironmentVariable(kChildDatabase);
    if (path.isEmpty()) GTEST_SKIP() << "runs only as the child of RequestsSurviveAKilledProcess";
    // It is killed, so no destructor removes its own folders: the parent's
    // store is the one it uses, and it talks to no bus.
    m_dir.remove();
    m_bus.removeConfigurationFolder();
    // No connection of this name was ever opened, so Qt gives back a disconnected one. The request
    // has to be stored without any notification server.
    DesktopNotificationCenter center(QDBusConnection(QStringLiteral("orvu-no-bus")), path, m_clock,
                                     &m_defaults);
    center.start();
    center.add(reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(120)));
    std::printf("%s\n", kChildStored);
    // Standard output is a pipe here and so fully buffered. Without the flush the line would stay
    // in the child, and the parent would wait until its time limit.
    std::fflush(stdout);
    QEventLoop().exec();
}

TEST_F(NotificationSchedulingTest, RequestsSurviveAKilledProcessAndFireAfterRestart) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildDatabase), databasePath());
    child.setProcessEnvironment(environment);
    test::endWithThisProgram(child);
    // Runs this same executable with only the child test selected. The filter repeats that test's
    // name, so renaming the test means changing the string too.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=NotificationSchedulingTest.ChildHoldsARequestUntilKilled")});
    ASSERT_TRUE(child.waitForStarted(test::scaledMs(30000)));
    QByteArray output;
    // The marker may arrive in pieces and after gtest's own output, so everything read is
    // gathered. The loop also ends when the child exits or stays silent past the limit, and the
    // assertion after it then shows the output.
    while (!output.contains(kChildStored) && child.waitForReadyRead(test::scaledMs(30000)))
        output += child.readAllStandardOutput();
    ASSERT_TRUE(output.contains(kChildStored)) << output.constData();
    // No destructor runs in the child, so the request survives only if it was already written when
    // it was added.
    child.kill();
    ASSERT_TRUE(child.waitForFinished(test::scaledMs(30000)));

    auto center = startedCenter();
    ASSERT_EQ(center->pendingRequests().size(), 1);
    // The child's clock and this one start at the same fixed time, so the child's 120 seconds can
    // be counted here, in another process.
    m_clock->advance(std::chrono::seconds(119));
    EXPECT_FALSE(sent(*center));
    m_clock->advance(std::chrono::seconds(1));
    EXPECT_TRUE(sent(*center));
    ASSERT_TRUE(waitUntil([&] { return m_server.notifications().size() == 1; }));
    // The request's text comes from the store as well, since this process never added it.
    EXPECT_EQ(m_server.notifications()[0].summary, QStringLiteral("Design review"));
}

}  // namespace
}  // namespace orvu
