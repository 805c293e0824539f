#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>

#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/PrivateSessionBus.h"
#include "Support/WaitLimits.h"

namespace orvu::test {

// A private bus that starts no server of the machine's, a temporary data
// folder, a manual clock and the zone a test chooses (UTC unless it says).
class NotificationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_bus.isRunning());
        ASSERT_TRUE(m_dir.isValid());
        TimeZone::setCurrentForTesting(TimeZone::utc());
    }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }

    QString databasePath() const { return m_dir.filePath(QStringLiteral("orvu/notifications.db")); }

    std::unique_ptr<DesktopNotificationCenter> makeCenter() {
        return std::make_unique<DesktopNotificationCenter>(m_bus.connect(), databasePath(), m_clock,
                                                           &m_defaults);
    }

    static bool waitUntil(const std::function<bool()>& condition) {
        QDeadlineTimer deadline(test::scaledMs(10000));
        while (!condition()) {
            if (deadline.hasExpired()) return false;
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
        }
        return true;
    }

    // Until the fixture's bus is quiet: every call, answer and signal on its
    // way has reached its receiver and been handled, and so has what that
    // sent on (PrivateSessionBus::settle). For a bus of the test's own, settle
    // that one.
    WaitResult settle() { return m_bus.settle(); }

    static NotificationRequest reminder(const QString& identifier, NotificationTrigger trigger) {
        NotificationRequest request;
        request.identifier = identifier;
        request.title = QStringLiteral("Design review");
        request.body = QStringLiteral("In 10 minutes");
        request.category = QStringLiteral("ORVU_EVENT");
        request.thread = QStringLiteral("orvu-events");
        request.userInfo = {{QStringLiteral("eventID"), QStringLiteral("ev1")}};
        request.trigger = trigger;
        return request;
    }

    static Date utc(int year, int month, int day, int hour, int minute, int second = 0) {
        DateComponents c;
        c.year = year;
        c.month = month;
        c.day = day;
        c.hour = hour;
        c.minute = minute;
        c.second = second;
        return *GregorianCalendar(TimeZone::utc()).date(c);
    }

    PrivateSessionBus m_bus{PrivateSessionBus::Activation::none};
    QTemporaryDir m_dir;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    NotificationCenter m_defaults;
};

}  // namespace orvu::test
