// What the buttons of a shown notification, and a click on it, do: each
// response comes from the fake server's ActionInvoked, as a user's click.
#include "NotificationServiceTestSupport.h"
#include "OrvuCore/Preferences/RespondedInvitationsStore.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"

namespace orvu {
namespace {

using S = ScheduledNotification;

class NotificationResponseTest : public test::NotificationServiceFixture {
protected:
    NotificationService::Environment environment() override {
        NotificationService::Environment environment = NotificationServiceFixture::environment();
        environment.responded = m_responded;
        environment.openLink = [this](const QUrl& url) {
            m_opened.append(url);
            return true;
        };
        environment.hasMeetingApplication = [](const QUrl&) { return false; };
        environment.bringMainWindowToFront = [this] { ++m_raised; };
        environment.respondToInvitation = [this](const QString& eventID, const QString& status) {
            m_answers.append(eventID + QLatin1Char(' ') + status);
            // What stands when the repository is called.
            m_answeredBeforeSending = m_responded->ids();
            m_invitationsBeforeSending.clear();
            for (const auto& request : m_center->pendingRequests()) m_invitationsBeforeSending.append(request.identifier);
            for (const auto& shown : m_center->deliveredNotifications())
                m_invitationsBeforeSending.append(shown.request.identifier);
        };
        environment.pomodoroAction = [this](const QString& action) { m_handled.append(action); };
        environment.focusBlockAction = [this](const QString& action, const QString& id) {
            m_handled.append(action + QLatin1Char(' ') + id);
        };
        return environment;
    }

    // Shows `shown`, answers it with `action` and lets the work run; the
    // server's id of the notification.
    uint respond(const NotificationRequest& shown, const QString& action) {
        const uint id = show(shown);
        int heard = 0;
        const auto connection = QObject::connect(m_service.get(), &NotificationService::responseReceived,
                                                 [&heard] { ++heard; });
        m_server.invokeAction(id, action);
        EXPECT_TRUE(waitUntil([&] { return heard == 1; })) << action.toStdString();
        QObject::disconnect(connection);
        settle();  // the work the response started on a later turn
        return id;
    }

    std::shared_ptr<RespondedInvitationsStore> m_responded =
        std::make_shared<RespondedInvitationsStore>(UserDefaults::inMemory());
    QList<QUrl> m_opened;
    int m_raised = 0;
    QStringList m_answers;
    QSet<QString> m_answeredBeforeSending;
    QStringList m_invitationsBeforeSending;
    QStringList m_handled;
};

TEST_F(NotificationResponseTest, SnoozeRepeatsTheNotificationLaterAsARingingCopy) {
    NotificationRequest reminder = request(QStringLiteral("orvu-event-review-0"), NotificationTrigger::after(1),
                                           {{QStringLiteral("eventID"), QStringLiteral("review")}});
    reminder.hasSound = false;
    reminder.interruptionLevel = S::kPassive;
    show(reminder);
    // No button offers 30 minutes; the service still answers it.
    m_service->handleResponse({QStringLiteral("SNOOZE_30"), reminder});
    const auto copy = pending(QStringLiteral("orvu-event-review-0-snooze-30"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->trigger, NotificationTrigger::after(1800));
    EXPECT_TRUE(copy->hasSound);
    EXPECT_EQ(copy->interruptionLevel, S::kActive);
    EXPECT_EQ(copy->userInfo, reminder.userInfo);
    EXPECT_EQ(copy->category, reminder.category);

    const qsizetype before = m_server.notifications().size();
    m_clock->advance(std::chrono::seconds(1799));
    EXPECT_TRUE(pending(copy->identifier));
    m_clock->advance(std::chrono::seconds(1));
    ASSERT_TRUE(test::spinUntil([&] { return m_server.notifications().size() == before + 1; }));
    EXPECT_EQ(m_server.notifications().constLast().hints.value(QStringLiteral("sound-name")).toString(),
              QStringLiteral("alarm-clock-elapsed"));

    // Snoozed again with its button, it takes a second suffix.
    m_server.invokeAction(m_server.notifications().constLast().id, QStringLiteral("SNOOZE_15"));
    EXPECT_TRUE(test::spinUntil([&] { return bool(pending(QStringLiteral("orvu-event-review-0-snooze-30-snooze-15"))); }));
    EXPECT_EQ(pending(QStringLiteral("orvu-event-review-0-snooze-30-snooze-15"))->trigger, NotificationTrigger::after(900));
}

// The fake sends its signals to the poster alone and keeps a notification
// whose button was chosen on screen, as dunst does; a Notify with
// replaces_id 0 stands beside what is shown. Each answered notification is
// closed, and a snoozed one comes back in its own place when its copy fires,
// also after a restart in between.
TEST_F(NotificationResponseTest, AnAnsweredNotificationLeavesTheScreenAndASnoozedOneComesBackInItsPlace) {
    PomodoroNotificationAlerts::registerCategories(*m_center);
    addEvent(QStringLiteral("review"), 60, 90);
    const QMap<QString, QString> review{
        {QStringLiteral("eventID"), QStringLiteral("review")},
        {QStringLiteral("calendarID"), QStringLiteral("work")},
        {QStringLiteral("conferenceLink"), QStringLiteral("https://meet.google.com/abc-defg-hij")},
        {QStringLiteral("focusBlockEventID"), QStringLiteral("review")}};
    const struct {
        const char* action;
        const char* category;
    } rows[] = {
        {"default", "ORVU_EVENT"},
        {"SNOOZE_5", "ORVU_EVENT"},
        {"SNOOZE_15", "ORVU_TRAVEL"},
        {"JOIN_CALL", "ORVU_EVENT_CALL"},
        {"RUNNING_LATE_5", "ORVU_EVENT"},
        {"EMAIL_ATTENDEES", "ORVU_EVENT_CALL"},
        {"ACCEPT_INVITATION", "ORVU_INVITATION"},
        {"DECLINE_INVITATION", "ORVU_INVITATION"},
        {"MAYBE_INVITATION", "ORVU_INVITATION"},
        {"POMODORO_BREAK", PomodoroNotificationAlerts::kFocusDoneCategory},
        {"FOCUS_BLOCK_MARK_DONE", PomodoroNotificationAlerts::kBlockEndCategory},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        NotificationRequest shown =
            request(QStringLiteral("orvu-event-review-%1").arg(++n), NotificationTrigger::after(1), review);
        shown.category = QString::fromLatin1(row.category);
        const uint id = respond(shown, QString::fromLatin1(row.action));
        ASSERT_TRUE(waitUntil([&] { return m_server.closeCalls().contains(id); }));
        EXPECT_TRUE(m_server.shownIds().isEmpty());
        EXPECT_TRUE(m_center->deliveredNotifications().isEmpty());
        // A body click opens its event a moment later: let that wait end.
        m_clock->advance(NotificationService::kOpenEventDelay);
    }
    m_center->removePendingRequests(pendingIdentifiers());

    // A snoozed copy comes back in the place of the one it came from: on
    // screen alone, replacing that id; snoozed again, the same.
    const qsizetype before = m_server.notifications().size();
    const uint id =
        respond(request(QStringLiteral("orvu-event-review-0"), NotificationTrigger::after(1), review),
                QStringLiteral("SNOOZE_5"));
    ASSERT_TRUE(waitUntil([&] { return m_server.shownIds().isEmpty(); }));
    m_clock->advance(std::chrono::minutes(5));
    ASSERT_TRUE(waitUntil([&] { return m_server.notifications().size() == before + 2; }));
    EXPECT_EQ(m_server.notifications().constLast().replacesId, id);
    EXPECT_EQ(m_server.shownIds(), QList<uint>{id});
    // The centre lists it once the server's answer to Notify has come back.
    ASSERT_TRUE(waitUntil([&] { return m_center->deliveredNotifications().size() == 1; }));
    EXPECT_EQ(m_center->deliveredNotifications()[0].request.identifier,
              QStringLiteral("orvu-event-review-0-snooze-5"));

    // Snoozed again, and Orvu quits before the copy fires: the next run's
    // copy still takes that place (the server and its ids stay).
    m_server.invokeAction(id, QStringLiteral("SNOOZE_15"));
    ASSERT_TRUE(waitUntil([&] { return m_server.shownIds().isEmpty(); }));
    restart();
    m_clock->advance(std::chrono::minutes(15));
    ASSERT_TRUE(waitUntil([&] { return m_server.notifications().size() == before + 3; }));
    EXPECT_EQ(m_server.notifications().constLast().replacesId, id);
    EXPECT_EQ(m_server.shownIds(), QList<uint>{id});
    // The centre lists it once the server's answer to Notify has come back.
    ASSERT_TRUE(waitUntil([&] { return m_center->deliveredNotifications().size() == 1; }));
    EXPECT_EQ(m_center->deliveredNotifications()[0].request.identifier,
              QStringLiteral("orvu-event-review-0-snooze-5-snooze-15"));
}

TEST_F(NotificationResponseTest, JoinCallOpensOnlySafeMeetingAddressesUnderTheAccount) {
    const struct {
        const char* name;
        const char* link;
        const char* opened;  // nullptr: nothing
    } rows[] = {
        {"a Meet link", "https://meet.google.com/abc-defg-hij", "https://meet.google.com/abc-defg-hij?authuser=me@example.com"},
        {"script", "javascript:alert(1)", nullptr},
        {"a local file", "file:///etc/passwd", nullptr},
        {"not a link", "::", nullptr},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_opened.clear();
        NotificationRequest call = request(QStringLiteral("orvu-call-e%1").arg(++n), NotificationTrigger::after(1),
                                           {{QStringLiteral("eventID"), QStringLiteral("e")},
                                            {QStringLiteral("conferenceLink"), QString::fromLatin1(row.link)},
                                            {QStringLiteral("accountEmail"), QStringLiteral("me@example.com")}});
        call.category = QStringLiteral("ORVU_EVENT_CALL");
        respond(call, QStringLiteral("JOIN_CALL"));
        if (!row.opened) {
            EXPECT_TRUE(m_opened.isEmpty());
            continue;
        }
        ASSERT_EQ(m_opened.size(), 1);
        const QUrl expected(QString::fromLatin1(row.opened));
        EXPECT_EQ(m_opened[0].host(), expected.host());
        EXPECT_EQ(m_opened[0].query(QUrl::FullyDecoded), expected.query(QUrl::FullyDecoded));
    }
}

TEST_F(NotificationResponseTest, RunningLateAndEmailAttendeesOpenMailToTheOtherGuests) {
    addEvent(QStringLiteral("sync"), 10, 40, {}, [](Event& event) {
        event.setAttendees({EventAttendee(QStringLiteral("me@example.com"), std::nullopt, std::nullopt,
                                          QStringLiteral("accepted"), false, false, false, false),
                            EventAttendee(QStringLiteral("ann@example.com"), std::nullopt, std::nullopt,
                                          QStringLiteral("accepted"), false, false, false, false)},
                           Event::AttendeeWrite::replaceDamagedList);
    });
    const QMap<QString, QString> info{{QStringLiteral("eventID"), QStringLiteral("sync")}};
    respond(request(QStringLiteral("orvu-event-sync-0"), NotificationTrigger::after(1), info), QStringLiteral("RUNNING_LATE_5"));
    respond(request(QStringLiteral("orvu-event-sync-1"), NotificationTrigger::after(1), info), QStringLiteral("EMAIL_ATTENDEES"));
    respond(request(QStringLiteral("orvu-event-none-0"), NotificationTrigger::after(1), {}), QStringLiteral("EMAIL_ATTENDEES"));
    ASSERT_EQ(m_opened.size(), 2);
    for (const QUrl& url : m_opened) {
        EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(url.path(), QStringLiteral("ann@example.com"));
    }
    EXPECT_TRUE(m_opened[0].query(QUrl::FullyDecoded).contains(QStringLiteral("Running late")));
}

TEST_F(NotificationResponseTest, AnAnswerIsRecordedAndWithdrawnBeforeTheRepositoryIsCalled) {
    addEvent(QStringLiteral("offsite_20270401"), 60, 120, {},
             [](Event& event) { event.setRecurringEventID(QStringLiteral("offsite")); });
    const QMap<QString, QString> info{{QStringLiteral("eventID"), QStringLiteral("offsite_20270401")},
                                      {QStringLiteral("calendarID"), QStringLiteral("work")}};
    const auto invitation = [this](const QString& id, const QMap<QString, QString>& userInfo, double after) {
        NotificationRequest r = request(id, NotificationTrigger::after(after), userInfo);
        r.category = QStringLiteral("ORVU_INVITATION");
        return r;
    };
    m_center->add(invitation(QStringLiteral("orvu-invitation-offsite_20270401"), info, 600));
    respond(invitation(QStringLiteral("orvu-invitation-offsite_20270401"), info, 1), QStringLiteral("MAYBE_INVITATION"));
    EXPECT_EQ(m_answers, QStringList{"offsite_20270401 tentative"});
    // The occurrence alone: the series' other occurrences still wait.
    EXPECT_EQ(m_answeredBeforeSending, (QSet<QString>{"offsite_20270401"}));
    EXPECT_TRUE(m_invitationsBeforeSending.isEmpty()) << m_invitationsBeforeSending.join(' ').toStdString();

    // Without "calendarID" an answer does nothing.
    m_answers.clear();
    respond(invitation(QStringLiteral("orvu-invitation-x"), {{QStringLiteral("eventID"), QStringLiteral("offsite_20270401")}}, 1),
            QStringLiteral("ACCEPT_INVITATION"));
    EXPECT_TRUE(m_answers.isEmpty());
}

TEST_F(NotificationResponseTest, AClickRaisesTheWindowAndOpensAStoredEventAfterAMoment) {
    addEvent(QStringLiteral("review"), 60, 90);
    QList<QVariantMap> opened;
    auto token = m_posts.addObserver(QStringLiteral("orvu.openEventInApp"),
                                     [&opened](const Notification& n) { opened.append(n.userInfo); });

    respond(request(QStringLiteral("orvu-event-gone-0"), NotificationTrigger::after(1),
                    {{QStringLiteral("eventID"), QStringLiteral("gone")}}),
            QStringLiteral("default"));
    EXPECT_EQ(m_raised, 1);
    m_clock->advance(std::chrono::seconds(1));
    EXPECT_TRUE(opened.isEmpty());

    respond(request(QStringLiteral("orvu-event-review-0"), NotificationTrigger::after(1),
                    {{QStringLiteral("eventID"), QStringLiteral("review")}}),
            QStringLiteral("default"));
    EXPECT_EQ(m_raised, 2);
    m_clock->advance(std::chrono::milliseconds(299));
    EXPECT_TRUE(opened.isEmpty());
    m_clock->advance(std::chrono::milliseconds(1));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].value(QStringLiteral("eventID")).toString(), QStringLiteral("review"));
    EXPECT_EQ(opened[0].value(QStringLiteral("date")).value<Date>(), in(60));

    // A click on a notification without an event does nothing.
    respond(request(QStringLiteral("orvu-event-x-0"), NotificationTrigger::after(1),
                    {{QStringLiteral("focusBlockEventID"), QStringLiteral("block")}}),
            QStringLiteral("default"));
    EXPECT_EQ(m_raised, 2);
}

TEST_F(NotificationResponseTest, ShownNotificationsKeepTheirButtonsAfterARestart) {
    addEvent(QStringLiteral("offsite"), 60, 120);
    addEvent(QStringLiteral("review"), 60, 90);
    const QMap<QString, QString> review{{QStringLiteral("eventID"), QStringLiteral("review")}};
    NotificationRequest call = request(QStringLiteral("orvu-call-review"), NotificationTrigger::after(1),
                                       {{QStringLiteral("eventID"), QStringLiteral("review")},
                                        {QStringLiteral("conferenceLink"), QStringLiteral("https://meet.google.com/abc-defg-hij")},
                                        {QStringLiteral("accountEmail"), QStringLiteral("me@example.com")}});
    call.category = QStringLiteral("ORVU_EVENT_CALL");
    NotificationRequest invitation = request(QStringLiteral("orvu-invitation-offsite"), NotificationTrigger::after(1),
                                             {{QStringLiteral("eventID"), QStringLiteral("offsite")},
                                              {QStringLiteral("calendarID"), QStringLiteral("work")}});
    invitation.category = QStringLiteral("ORVU_INVITATION");

    const struct {
        const char* name;
        NotificationRequest shown;
        const char* action;
        std::function<bool()> acted;
    } rows[] = {
        {"snooze", request(QStringLiteral("orvu-event-review-0"), NotificationTrigger::after(1), review), "SNOOZE_5",
         [this] { return bool(pending(QStringLiteral("orvu-event-review-0-snooze-5"))); }},
        {"join", call, "JOIN_CALL",
         [this] { return m_opened.size() == 1 && m_opened[0].host() == QStringLiteral("meet.google.com"); }},
        {"accept", invitation, "ACCEPT_INVITATION", [this] { return m_answers == QStringList{"offsite accepted"}; }},
        {"a click on the body", request(QStringLiteral("orvu-event-review-1"), NotificationTrigger::after(1), review),
         "default", [this] { return m_raised == 1; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const uint id = show(row.shown);
        ASSERT_NE(id, 0u);
        const qsizetype notifiesBefore = m_server.notifications().size();
        restart();
        ASSERT_EQ(m_center->deliveredNotifications().size(), 1);
        EXPECT_EQ(m_center->deliveredNotifications()[0].request, row.shown);
        // The server answers the run that posted a notification last: the
        // new run posts it again in place before its buttons reach it.
        ASSERT_TRUE(waitUntil([&] { return m_server.notifications().size() == notifiesBefore + 1; }));
        EXPECT_EQ(m_server.notifications().constLast().replacesId, id);

        int heard = 0;
        QObject::connect(m_service.get(), &NotificationService::responseReceived, [&heard] { ++heard; });
        m_server.invokeAction(id, QString::fromLatin1(row.action));
        ASSERT_TRUE(waitUntil([&] { return heard == 1; }));
        EXPECT_TRUE(waitUntil(row.acted));
        // A body click opens its event a moment later: let that wait end.
        m_clock->advance(NotificationService::kOpenEventDelay);
        m_center->removeDeliveredNotifications({row.shown.identifier});
    }
}

TEST_F(NotificationResponseTest, ShownNotificationsOfDeletedEventsAreWithdrawnAfterARestart) {
    addEvent(QStringLiteral("review"), 60, 90);
    const uint gone = show(request(QStringLiteral("orvu-event-gone-0"), NotificationTrigger::after(1),
                                   {{QStringLiteral("eventID"), QStringLiteral("gone")}}));
    const uint kept = show(request(QStringLiteral("orvu-event-review-0"), NotificationTrigger::after(1),
                                   {{QStringLiteral("eventID"), QStringLiteral("review")}}));
    restart();
    reschedule();
    ASSERT_TRUE(waitUntil([&] { return m_server.closeCalls().contains(gone); }));
    settle();
    EXPECT_FALSE(m_server.closeCalls().contains(kept));
    ASSERT_EQ(m_center->deliveredNotifications().size(), 1);
    EXPECT_EQ(m_center->deliveredNotifications()[0].request.identifier, QStringLiteral("orvu-event-review-0"));

    // Withdrawn for a removed event, after one more restart.
    restart();
    m_service->removeNotifications({QStringLiteral("review")});
    ASSERT_TRUE(waitUntil([&] { return m_server.closeCalls().contains(kept); }));
    restart();
    EXPECT_TRUE(m_center->deliveredNotifications().isEmpty());
}

TEST_F(NotificationResponseTest, PomodoroAndFocusBlockButtonsReachTheirHandlersAndOthersNothing) {
    const QMap<QString, QString> block{{QStringLiteral("focusBlockEventID"), QStringLiteral("block")}};
    const struct {
        const char* action;
        QMap<QString, QString> userInfo;
    } rows[] = {
        {"POMODORO_BREAK", {}},
        {"FOCUS_BLOCK_EXTEND", block},
        {"FOCUS_BLOCK_START", {}},  // no block named: nothing
        {"SOMETHING_ELSE", block},
        {"dismiss", block},
    };
    // The pomodoro's categories are its own; the service answers what reaches it.
    int n = 0;
    for (const auto& row : rows) {
        m_service->handleResponse({QString::fromLatin1(row.action),
                                   request(QStringLiteral("orvu-event-p%1").arg(++n), NotificationTrigger::after(1), row.userInfo)});
        settle();
    }
    EXPECT_EQ(m_handled, (QStringList{"POMODORO_BREAK", "FOCUS_BLOCK_EXTEND block"}));
    EXPECT_TRUE(m_opened.isEmpty());
    EXPECT_EQ(m_raised, 0);
}

}  // namespace
}  // namespace orvu
