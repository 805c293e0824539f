// The service over the desktop centre: categories, whole-plan reschedules,
// one-shot announcements, the clean-up and the sync delegate's calls.
#include <future>
#include <utility>

#include "NotificationServiceTestSupport.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "orvu_Calendar/Notifications/AnnouncedNotifications.h"
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

namespace orvu {
namespace {

using S = ScheduledNotification;
using test::at;
using test::eventInit;

class NotificationServiceTest : public test::NotificationServiceFixture {
protected:
    NotificationService::Environment environment() override {
        NotificationService::Environment environment = NotificationServiceFixture::environment();
        environment.reader = m_reader;
        return environment;
    }

    // The planner's queue, which a test may hold up.
    std::shared_ptr<SerialQueue> m_reader = std::make_shared<SerialQueue>(QStringLiteral("test.planner"));
};

TEST_F(NotificationServiceTest, CategoriesOfferTheirButtonsAndConfiguringAgainKeepsOthersOnce) {
    m_center->setCategories({{QStringLiteral("POMODORO"), {{QStringLiteral("POMODORO_BREAK"), QStringLiteral("Break")}}, {}}});
    m_service->configure();
    m_service->configure();
    QStringList identifiers;
    for (const auto& category : m_center->categories()) identifiers.append(category.identifier);
    EXPECT_EQ(identifiers, (QStringList{"POMODORO", "ORVU_EVENT", "ORVU_EVENT_CALL", "ORVU_INVITATION", "ORVU_TRAVEL"}));

    const auto actions = [](const NotificationCategory& category) {
        QStringList ids;
        for (const auto& action : category.actions) ids.append(action.identifier);
        return ids;
    };
    const auto categories = NotificationService::categories();
    EXPECT_EQ(actions(categories[1]), (QStringList{"JOIN_CALL", "SNOOZE_5", "RUNNING_LATE_5", "EMAIL_ATTENDEES"}));
    EXPECT_EQ(actions(categories[3]), (QStringList{"SNOOZE_5", "SNOOZE_15"}));
    EXPECT_TRUE(categories[2].actions[1].destructive);
    EXPECT_EQ(categories[2].actions[1].identifier, QStringLiteral("DECLINE_INVITATION"));
}

TEST_F(NotificationServiceTest, ApplyingGoesOnlyAfterStaleScheduledRequestsAndReplacesKeptOnes) {
    const auto after = [](double seconds) { return NotificationTrigger::after(seconds); };
    for (const char* id : {"orvu-event-gone-0", "orvu-event-kept-0", "orvu-event-gone-0-snooze-5",
                           "orvu-invitation-inv", "someone-else"})
        m_center->add(request(QString::fromLatin1(id), after(3600)));

    NotificationRequest kept = request(QStringLiteral("orvu-event-kept-0"), after(600));
    kept.body = QStringLiteral("moved");
    NotificationService::applyRequests({kept, request(QStringLiteral("orvu-call-new"), after(60))}, *m_center,
                                       m_clock->now());

    EXPECT_EQ(pendingIdentifiers(), (QStringList{"orvu-call-new", "orvu-event-gone-0-snooze-5",
                                                 "orvu-event-kept-0", "orvu-invitation-inv", "someone-else"}));
    EXPECT_EQ(pending(QStringLiteral("orvu-event-kept-0"))->trigger, after(600));
    EXPECT_EQ(pending(QStringLiteral("orvu-event-kept-0"))->body, QStringLiteral("moved"));
}

TEST_F(NotificationServiceTest, ARescheduleFollowsTheStoreAndSnoozedCopiesSurviveIt) {
    addEvent(QStringLiteral("review"), 60, 90, {10});
    addEvent(QStringLiteral("lunch"), 120, 150, {10});
    reschedule();
    EXPECT_EQ(pendingIdentifiers(), (QStringList{"orvu-event-lunch-0", "orvu-event-review-0"}));
    m_center->add(request(QStringLiteral("orvu-event-review-0-snooze-5"), NotificationTrigger::after(300)));

    // The review moves by half an hour; lunch goes.
    moveEvent(QStringLiteral("review"), 90);
    {
        auto writer = container->makeContext();
        writer->remove(writer->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == Value(QStringLiteral("lunch"))));
        writer->save();
    }
    reschedule();
    EXPECT_EQ(pendingIdentifiers(), (QStringList{"orvu-event-review-0", "orvu-event-review-0-snooze-5"}));
    // 11:30 in Warsaw less ten minutes.
    NotificationTrigger moved = NotificationTrigger::atMinute(2027, 4, 1, 11, 20);
    moved.date = at("2027-04-01T09:20:00Z");
    EXPECT_EQ(pending(QStringLiteral("orvu-event-review-0"))->trigger, moved);

    // Alerts off on this device: every scheduled request goes, the snoozed copy stays.
    m_defaults->set(QString::fromLatin1(NotificationService::kAlertsEnabledKey), false);
    reschedule();
    EXPECT_EQ(pendingIdentifiers(), QStringList{"orvu-event-review-0-snooze-5"});
}

TEST_F(NotificationServiceTest, RemindersOnClockChangeDaysFireAtTheirOwnInstant) {
    const QString warsaw = QStringLiteral("Europe/Warsaw");
    const QString santiago = QStringLiteral("America/Santiago");
    const struct {
        const char* name;
        const QString& zone;
        const char* start;  // the event's start
        int minutesBefore;
        const char* fires;
    } rows[] = {
        // 25 October 2026 in Warsaw: 03:00 CEST goes back to 02:00 CET, so 02:00 to 02:59 come twice.
        {"Warsaw, event in the repeated hour", warsaw, "2026-10-25T01:40:00Z", 10, "2026-10-25T01:30:00Z"},
        {"Warsaw, event in the first of the two hours", warsaw, "2026-10-25T00:40:00Z", 10, "2026-10-25T00:30:00Z"},
        {"Warsaw, reminder back in the repeated hour", warsaw, "2026-10-25T02:05:00Z", 30, "2026-10-25T01:35:00Z"},
        // 29 March 2026 in Warsaw: 02:00 CET jumps to 03:00 CEST.
        {"Warsaw, event just after the skipped hour", warsaw, "2026-03-29T01:00:00Z", 10, "2026-03-29T00:50:00Z"},
        {"Warsaw, reminder across the skipped hour", warsaw, "2026-03-29T01:10:00Z", 20, "2026-03-29T00:50:00Z"},
        // 6 September 2026 in Santiago: midnight jumps to 01:00; Sunday has no midnight.
        {"Santiago, reminder across the skipped midnight", santiago, "2026-09-06T04:10:00Z", 15, "2026-09-06T03:55:00Z"},
        {"Santiago, event at the first minute of the Sunday", santiago, "2026-09-06T04:00:00Z", 10, "2026-09-06T03:50:00Z"},
        // 5 April 2026 in Santiago: midnight goes back to 23:00, so Saturday's 23:00 hour comes twice.
        {"Santiago, event in the repeated hour", santiago, "2026-04-05T03:40:00Z", 10, "2026-04-05T03:30:00Z"},
        {"Santiago, reminder back across midnight", santiago, "2026-04-05T04:10:00Z", 45, "2026-04-05T03:25:00Z"},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString id = QStringLiteral("change%1").arg(++n);
        const Date fires = at(row.fires);
        m_service.reset();
        m_center.reset();
        TimeZone::setCurrentForTesting(TimeZone::named(row.zone));
        m_clock = std::make_shared<ManualClock>(fires.addingSeconds(-3 * 3600));
        startCenter(id + QStringLiteral(".db"));
        m_service = makeService();
        {
            auto writer = container->makeContext();
            auto event = std::make_shared<Event>(
                eventInit(id, QStringLiteral("work"), id, at(row.start), at(row.start).addingSeconds(1800)));
            event->setReminderMinutes(QList<int>{row.minutesBefore});
            writer->insert(event);
            writer->save();
        }
        reschedule();
        ASSERT_TRUE(pending(QStringLiteral("orvu-event-%1-0").arg(id)));

        advanceTo(fires.addingSeconds(-1));
        settle();
        EXPECT_EQ(shownTimes(id), 0) << "a second early";
        m_clock->advance(std::chrono::seconds(1));
        ASSERT_TRUE(waitUntil([&] { return shownTimes(id) == 1; }));
        std::optional<Date> shownAt;
        ASSERT_TRUE(waitUntil([&] {
            for (const auto& delivered : m_center->deliveredNotifications())
                if (delivered.request.identifier == QStringLiteral("orvu-event-%1-0").arg(id)) shownAt = delivered.date;
            return shownAt.has_value();
        }));
        EXPECT_EQ(*shownAt, fires);
    }
}

TEST_F(NotificationServiceTest, AReminderThatFiresWhileARescheduleIsPlannedIsNotShownAgain) {
    addEvent(QStringLiteral("review"), 20, 50, {10});
    reschedule();
    ASSERT_TRUE(pending(QStringLiteral("orvu-event-review-0")));
    m_clock->advance(std::chrono::seconds(10 * 60 - 1));

    // The next run reads the time, then waits for the planner's queue.
    struct Gate {
        std::promise<void> promise;
        bool open = false;
        void release() {
            if (!std::exchange(open, true)) promise.set_value();
        }
        ~Gate() { release(); }
    } gate;
    m_reader->post([opened = gate.promise.get_future().share()] { opened.wait(); });
    auto rescheduling = m_service->reschedule(false, false);
    settle();
    m_clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(waitUntil([&] { return shownTimes(QStringLiteral("review")) == 1; }));
    ASSERT_TRUE(waitUntil([&] { return m_center->pendingRequests().isEmpty() && !m_center->deliveredNotifications().isEmpty(); }));

    gate.release();
    test::run(std::move(rescheduling));
    EXPECT_FALSE(pending(QStringLiteral("orvu-event-review-0")));
    m_clock->advance(std::chrono::seconds(2));
    settle();
    EXPECT_EQ(shownTimes(QStringLiteral("review")), 1);
}

TEST_F(NotificationServiceTest, ARestartFiresNothingTwiceInTheSameZoneOrAnother) {
    // Planned in Warsaw: an event at 11:00 (09:00 UTC) reminds at 10:50 (08:50 UTC).
    const Date fires = at("2027-04-01T08:50:00Z");
    const struct {
        const char* name;
        const char* plannedAt;
        const char* restartedAt;
        const char* zoneAfter;
        bool shownBefore;
    } rows[] = {
        {"pending, same zone", "2027-04-01T01:40:00Z", "2027-04-01T01:55:00Z", "Europe/Warsaw", false},
        // 10:50 in Tokyo was five minutes before the restart.
        {"pending, restarted in Tokyo", "2027-04-01T01:40:00Z", "2027-04-01T01:55:00Z", "Asia/Tokyo", false},
        {"pending, restarted in New York", "2027-04-01T01:40:00Z", "2027-04-01T01:55:00Z", "America/New_York", false},
        {"shown, same zone", "2027-04-01T08:40:00Z", "2027-04-01T08:51:00Z", "Europe/Warsaw", true},
        {"shown, restarted in Tokyo", "2027-04-01T08:40:00Z", "2027-04-01T08:51:00Z", "Asia/Tokyo", true},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString id = QStringLiteral("trip%1").arg(++n);
        m_service.reset();
        m_center.reset();
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        m_clock = std::make_shared<ManualClock>(at(row.plannedAt));
        startCenter(id + QStringLiteral(".db"));
        m_service = makeService();
        addEvent(id, 60, 90, {10});
        reschedule();
        advanceTo(at(row.restartedAt));
        if (row.shownBefore) {
            ASSERT_TRUE(waitUntil([&] { return shownTimes(id) == 1; }));
        }
        settle();

        restart(TimeZone::named(QString::fromLatin1(row.zoneAfter)));
        settle();
        reschedule();
        settle();
        EXPECT_EQ(shownTimes(id), row.shownBefore ? 1 : 0);
        if (!row.shownBefore) {
            advanceTo(fires.addingSeconds(-1));
            settle();
            EXPECT_EQ(shownTimes(id), 0) << "before its time";
            advanceTo(fires);
            ASSERT_TRUE(waitUntil([&] { return shownTimes(id) == 1; }));
        }
        advanceTo(in(60));
        settle();
        EXPECT_EQ(shownTimes(id), 1);
    }
}

TEST_F(NotificationServiceTest, AConflictIsAnnouncedOnceOverFiveReschedulesAndAgainForANewStart) {
    addEvent(QStringLiteral("a"), 30, 90);
    addEvent(QStringLiteral("b"), 60, 120);
    const auto conflicts = [this] {
        int shown = 0;
        for (const auto& call : m_server.notifications()) shown += call.summary == QStringLiteral("Schedule Conflict");
        return shown;
    };
    for (int i = 0; i < 5; ++i) {
        reschedule();
        m_clock->advance(std::chrono::seconds(2));
        ASSERT_TRUE(waitUntil([&] { return conflicts() >= 1; })) << i;
        settle();
    }
    EXPECT_EQ(conflicts(), 1);

    // A later launch remembers it.
    m_service = makeService();
    reschedule();
    m_clock->advance(std::chrono::seconds(2));
    settle();
    EXPECT_EQ(conflicts(), 1);
    EXPECT_TRUE(pendingIdentifiers().isEmpty());

    // The earlier meeting moves: a new conflict time, announced again.
    moveEvent(QStringLiteral("a"), 40);
    reschedule();
    m_clock->advance(std::chrono::seconds(2));
    EXPECT_TRUE(waitUntil([&] { return conflicts() == 2; }));
}

TEST_F(NotificationServiceTest, TheAnnouncedSetForgetsEventsThatStartedOverADayAgo) {
    const Date now = m_start;
    AnnouncedNotifications announced(m_defaults);
    announced.markAnnounced(QStringLiteral("orvu-conflict-2027-3-30"), now.addingSeconds(-2 * 86400), now);
    announced.markAnnounced(QStringLiteral("orvu-conflict-2027-4-1"), now.addingSeconds(3600), now);
    AnnouncedNotifications reread(m_defaults);
    EXPECT_FALSE(reread.wasAnnounced(QStringLiteral("orvu-conflict-2027-3-30"), now.addingSeconds(-2 * 86400)));
    EXPECT_TRUE(reread.wasAnnounced(QStringLiteral("orvu-conflict-2027-4-1"), now.addingSeconds(3600)));
    EXPECT_FALSE(reread.wasAnnounced(QStringLiteral("orvu-conflict-2027-4-1"), now.addingSeconds(3660)));
}

TEST_F(NotificationServiceTest, TheCleanUpClosesShownNotificationsThatNoLongerApply) {
    addEvent(QStringLiteral("soon"), 60, 90);
    addEvent(QStringLiteral("ended"), -90, -30);
    const auto info = [](const char* id) { return QMap<QString, QString>{{QStringLiteral("eventID"), QString::fromLatin1(id)}}; };
    const struct {
        const char* identifier;
        QMap<QString, QString> userInfo;
        bool stays;
    } rows[] = {
        {"orvu-event-soon-0", info("soon"), true},
        {"orvu-event-ended-0", info("ended"), false},
        {"orvu-event-vanished-0", info("vanished"), false},
        {"orvu-call-no-event-id", {}, false},
        {"orvu-invitation-soon", info("soon"), false},  // no longer waits for an answer
        {"someone-else", info("ended"), true},
    };
    for (const auto& row : rows) show(request(QString::fromLatin1(row.identifier), NotificationTrigger::after(1), row.userInfo));
    reschedule();
    QStringList shown;
    for (const auto& delivered : m_center->deliveredNotifications()) shown.append(delivered.request.identifier);
    for (const auto& row : rows) EXPECT_EQ(shown.contains(QString::fromLatin1(row.identifier)), row.stays) << row.identifier;

    // A run that skips the clean-up closes nothing.
    show(request(QStringLiteral("orvu-event-ended-1"), NotificationTrigger::after(1), info("ended")));
    test::run(m_service->reschedule(false, true));
    EXPECT_EQ(m_center->deliveredNotifications().constLast().request.identifier, QStringLiteral("orvu-event-ended-1"));
}

TEST_F(NotificationServiceTest, RemovedEventsLoseTheirPendingAndShownNotifications) {
    const QMap<QString, QString> gone{{QStringLiteral("eventID"), QStringLiteral("gone")}};
    const QMap<QString, QString> kept{{QStringLiteral("eventID"), QStringLiteral("kept")}};
    show(request(QStringLiteral("orvu-event-gone-0"), NotificationTrigger::after(1), gone));
    m_center->add(request(QStringLiteral("orvu-ending-gone"), NotificationTrigger::after(600), gone));
    m_center->add(request(QStringLiteral("orvu-invitation-gone"), NotificationTrigger::after(600), gone));
    m_center->add(request(QStringLiteral("orvu-event-kept-0"), NotificationTrigger::after(600), kept));
    m_center->add(request(QStringLiteral("foreign"), NotificationTrigger::after(600), gone));
    OrvuSyncDelegate delegate(&m_posts);
    std::shared_ptr<NotificationService> shared(m_service.release());
    delegate.setNotificationScheduler(shared);
    test::run(delegate.removeNotifications({QStringLiteral("gone")}));
    EXPECT_EQ(pendingIdentifiers(), (QStringList{"foreign", "orvu-event-kept-0"}));
    EXPECT_TRUE(m_center->deliveredNotifications().isEmpty());
}

TEST_F(NotificationServiceTest, WithTheLargeDebugStoreNothingIsConfiguredOrPlanned) {
    m_center->setCategories({});
    NotificationService::Environment large = environment();
    large.storePath = QStringLiteral("/data/large-debug.store");
    NotificationService service(large);
    service.configure();
    service.setContainer(container);
    addEvent(QStringLiteral("review"), 60, 90, {10});
    test::run(service.reschedule(false, false));
    EXPECT_TRUE(m_center->categories().isEmpty());
    EXPECT_TRUE(m_center->pendingRequests().isEmpty());
}

// MARK: - One run for many requests

TEST(NotificationPreferenceRescheduleCoordinator, ABurstIsOneRunAndRequestsDuringARunOneMoreMergingTheirWishes) {
    using Request = NotificationPreferenceRescheduleCoordinator::Request;
    std::vector<Request> runs;
    std::function<void()> duringFirstRun;
    NotificationPreferenceRescheduleCoordinator coordinator([&](Request merged) -> QCoro::Task<void> {
        runs.push_back(merged);
        if (runs.size() == 1 && duringFirstRun) duringFirstRun();
        return []() -> QCoro::Task<void> { co_return; }();
    });

    const struct {
        const char* name;
        std::vector<Request> burst;
        std::vector<Request> duringTheRun;
        std::vector<Request> expected;
    } rows[] = {
        {"three in one turn", {{}, {}, {}}, {}, {{false, false}}},
        {"every request skips the clean-up", {{false, true}, {false, true}}, {}, {{false, true}}},
        {"one wants the clean-up", {{false, true}, {false, false}, {false, true}}, {}, {{false, false}}},
        {"reconcile, then not, during a run", {{}}, {{true, true}, {false, true}}, {{false, false}, {true, true}}},
        {"a later run does not inherit a reconcile", {{true, false}}, {{false, false}}, {{true, false}, {false, false}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        runs.clear();
        duringFirstRun = [&] {
            for (const Request& r : row.duringTheRun) coordinator.request(r);
        };
        const qint64 before = coordinator.runCount();
        qint64 last = 0;
        for (const Request& r : row.burst) last = coordinator.request(r);
        EXPECT_EQ(coordinator.runCount(), before);  // nothing runs inside the requesting turn
        test::run(coordinator.waitFor(last + qint64(row.duringTheRun.size())));
        ASSERT_EQ(runs.size(), row.expected.size());
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].reconcileInvitations, row.expected[i].reconcileInvitations) << i;
            EXPECT_EQ(runs[i].skipDeliveredCleanup, row.expected[i].skipDeliveredCleanup) << i;
        }
        EXPECT_TRUE(test::spinUntil([&] { return coordinator.isIdle(); }));
        EXPECT_EQ(coordinator.completedGeneration(), coordinator.requestedGeneration());
    }
}

TEST_F(NotificationServiceTest, TheSyncDelegatesReschedulesJoinTheSettingsRequestsInOneRun) {
    addEvent(QStringLiteral("review"), 60, 90, {10});
    int runs = 0;
    QObject::connect(m_service.get(), &NotificationService::rescheduled, [&runs] { ++runs; });
    OrvuSyncDelegate delegate(&m_posts);
    std::shared_ptr<NotificationService> shared(m_service.release());
    delegate.setNotificationScheduler(shared);
    shared->requestReschedule();
    auto afterSync = delegate.rescheduleNotifications(nullptr);
    auto afterMaintenance = delegate.rescheduleNotifications(nullptr, true);
    test::run(std::move(afterSync));
    test::run(std::move(afterMaintenance));
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(pendingIdentifiers(), QStringList{"orvu-event-review-0"});

    // Gone, the service is skipped.
    shared.reset();
    test::run(delegate.rescheduleNotifications(nullptr));
}

}  // namespace
}  // namespace orvu
