// The service over the desktop centre: categories, whole-plan reschedules,
// one-shot announcements, the clean-up and the sync delegate's calls.
#include "NotificationServiceTestSupport.h"
#include "orvu_Calendar/Notifications/AnnouncedNotifications.h"
#include "orvu_Calendar/Services/OrvuSyncDelegate.h"

namespace orvu {
namespace {

using S = ScheduledNotification;

class NotificationServiceTest : public test::NotificationServiceFixture {};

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
    NotificationService::applyRequests({kept, request(QStringLiteral("orvu-call-new"), after(60))}, *m_center);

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
    EXPECT_EQ(pending(QStringLiteral("orvu-event-review-0"))->trigger, NotificationTrigger::atMinute(2027, 4, 1, 11, 20));

    // Alerts off on this device: every scheduled request goes, the snoozed copy stays.
    m_defaults->set(QString::fromLatin1(NotificationService::kAlertsEnabledKey), false);
    reschedule();
    EXPECT_EQ(pendingIdentifiers(), QStringList{"orvu-event-review-0-snooze-5"});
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
