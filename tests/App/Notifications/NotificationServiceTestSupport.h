#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"
#include "orvu_Calendar/Notifications/NotificationService.h"

namespace orvu::test {

// A store with one notifying calendar of "me@example.com", the desktop
// centre over a fake notification server on a private bus, a manual clock
// at 10:00 in Warsaw on 1 April 2027, and the service over all of them. The
// service's calendar is the one of the zone in force.
class NotificationServiceFixture : public ::testing::Test, public RenderStore {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_bus.isRunning());
        ASSERT_TRUE(m_dir.isValid());
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        startServer();
        if (HasFatalFailure() || IsSkipped()) return;
        addCalendar(QStringLiteral("work"));
        startCenter();
        ASSERT_TRUE(m_center->hasServer());
        m_service = makeService();
    }

    // The notification server on the bus: the fake unless a test brings its own.
    virtual void startServer() { ASSERT_TRUE(m_server.start(m_bus.connect())); }

    // A centre on the file of that name that has found the server.
    void startCenter(const QString& file = QStringLiteral("orvu/notifications.db")) {
        m_file = file;
        m_center = std::make_unique<DesktopNotificationCenter>(m_bus.connect(), m_dir.filePath(file), m_clock, &m_posts);
        m_center->start();
        EXPECT_TRUE(waitUntil([&] { return m_center->hasServer(); }));
    }

    // Ends the service and the centre, as a quit does, and starts both again
    // over the same file and server, in `zone` when one is given.
    void restart(std::optional<TimeZone> zone = std::nullopt) {
        m_service.reset();
        m_center.reset();
        if (zone) TimeZone::setCurrentForTesting(zone);
        startCenter(m_file);
        m_service = makeService();
    }

    // Moves the clock on to `when`, as the time passing would.
    void advanceTo(Date when) {
        m_clock->advance(std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(when.secondsSince(m_clock->now()))));
    }

    // The Notify calls the server has had with this summary, but for a
    // notification posted again in place, unchanged and silent (as a
    // restart does to answer its buttons): the user sees and hears nothing new.
    qsizetype shownTimes(const QString& summary) const {
        const QList<FakeNotificationServer::NotifyCall>& calls = m_server.notifications();
        qsizetype times = 0;
        for (auto call = calls.cbegin(); call != calls.cend(); ++call) {
            if (call->summary != summary) continue;
            const bool postedAgain =
                call->replacesId != 0 && call->hints.value(QStringLiteral("suppress-sound")).toBool() &&
                std::any_of(calls.cbegin(), call, [&](const FakeNotificationServer::NotifyCall& earlier) {
                    return earlier.id == call->replacesId && earlier.summary == call->summary &&
                           earlier.body == call->body;
                });
            times += !postedAgain;
        }
        return times;
    }
    void TearDown() override {
        m_service.reset();
        m_center.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    virtual NotificationService::Environment environment() {
        NotificationService::Environment environment;
        environment.center = m_center.get();
        environment.clock = m_clock;
        environment.defaults = m_defaults;
        environment.notifications = &m_posts;
        environment.accountEmails = [] { return QStringList{QStringLiteral("me@example.com")}; };
        environment.calendar = [] { return GregorianCalendar(TimeZone::current(), QStringLiteral("en_GB")); };
        environment.storePath = QStringLiteral("/tmp/default.store");
        return environment;
    }

    std::unique_ptr<NotificationService> makeService() {
        auto service = std::make_unique<NotificationService>(environment());
        service->configure();
        service->setContainer(container);
        return service;
    }

    void addCalendar(const QString& googleID) {
        auto writer = container->makeContext();
        auto calendar = std::make_shared<Calendar>(
            Calendar::compoundID(googleID, QStringLiteral("me@example.com")), googleID, googleID,
            QStringLiteral("#3366cc"), true, false, QStringLiteral("owner"), 0, QStringLiteral("me@example.com"));
        calendar->setNotificationsEnabled(true);
        writer->insert(calendar);
        writer->save();
    }

    // An event of "work"; `reminders` is its own list (empty: none).
    std::shared_ptr<Event> addEvent(const QString& id, double startMinutes, double endMinutes,
                                    QList<int> reminders = {},
                                    const std::function<void(Event&)>& edit = {}) {
        auto writer = container->makeContext();
        auto event = std::make_shared<Event>(eventInit(id, QStringLiteral("work"), id, in(startMinutes), in(endMinutes)));
        event->setReminderMinutes(reminders);
        if (edit) edit(*event);
        writer->insert(event);
        writer->save();
        return event;
    }

    void moveEvent(const QString& id, double startMinutes) {
        auto writer = container->makeContext();
        auto event = writer->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == Value(id));
        ASSERT_TRUE(event);
        event->setStartDate(in(startMinutes));
        writer->save();
    }

    Date in(double minutes) const { return m_start.addingSeconds(minutes * 60); }

    void reschedule() { run(m_service->reschedule(false, false)); }

    QStringList pendingIdentifiers() const {
        QStringList ids;
        for (const auto& request : m_center->pendingRequests()) ids.append(request.identifier);
        ids.sort();
        return ids;
    }
    std::optional<NotificationRequest> pending(const QString& identifier) const {
        for (const auto& request : m_center->pendingRequests())
            if (request.identifier == identifier) return request;
        return std::nullopt;
    }

    // Adds `request` to fire a second later and waits until the server shows it.
    uint show(const NotificationRequest& request) {
        const qsizetype before = m_server.notifications().size();
        m_center->add(request);
        m_clock->advance(std::chrono::seconds(1));
        EXPECT_TRUE(waitUntil([&] {
            const auto delivered = m_center->deliveredNotifications();
            return m_server.notifications().size() > before && !delivered.isEmpty() &&
                   delivered.constLast().request.identifier == request.identifier;
        }));
        return m_server.notifications().isEmpty() ? 0 : m_server.notifications().constLast().id;
    }

    static bool waitUntil(const std::function<bool()>& condition) { return spinUntil(condition, std::chrono::seconds(10)); }
    // Until the bus is quiet: what the centre and the server sent has been
    // handled, and so has what that sent on (PrivateSessionBus::settle).
    void settle() { ASSERT_TRUE(m_bus.settle()); }

    static NotificationRequest request(const QString& identifier, NotificationTrigger trigger,
                                       QMap<QString, QString> userInfo = {}) {
        NotificationRequest request;
        request.identifier = identifier;
        request.title = QStringLiteral("Design review");
        request.body = QStringLiteral("10:10");
        request.category = QStringLiteral("ORVU_EVENT");
        request.thread = QStringLiteral("orvu-events");
        request.userInfo = userInfo;
        request.trigger = trigger;
        return request;
    }

    PrivateSessionBus m_bus{PrivateSessionBus::Activation::none};
    QTemporaryDir m_dir;
    QString m_file;  // the centre's, in m_dir
    const Date m_start = at("2027-04-01T08:00:00Z");
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(m_start);
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    NotificationCenter m_posts;
    FakeNotificationServer m_server;
    std::unique_ptr<DesktopNotificationCenter> m_center;
    std::unique_ptr<NotificationService> m_service;
};

}  // namespace orvu::test
