/*
 * Runs the notification centre against a fake server on a private bus, with a clock the tests move
 * by hand and a database file that lets a second centre continue where the first stopped. A
 * request goes in through add(), fires when the clock is advanced, reaches the server as a Notify
 * call and counts as delivered once the answer has been read; actions and closings come back as
 * bus signals. Since all of this is asynchronous, a test waits for the state it expects, and where
 * it expects nothing to happen it first lets the bus settle. Restarts are played by destroying the
 * centre and building another on the same path.
 */
#include <gtest/gtest.h>

#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <QtDBus/QDBusConnectionInterface>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <algorithm>
#include <cmath>

#include "NotificationTestFixture.h"
#include "OrvuDesktop/Notifications/PendingNotificationStore.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "Support/FakeNotificationServer.h"
#include "Support/WaitLimits.h"

namespace orvu {
namespace {

using test::FakeNotificationServer;

// The two snooze buttons the tests expect in a Notify. The centre has to be given them through
// setCategories(), and the restart tests delay that call to see what happens before the buttons
// are known.
const QList<NotificationCategory> kCategories{
    {QStringLiteral("ORVU_EVENT"),
     {{QStringLiteral("SNOOZE_5"), QStringLiteral("Snooze 5 min")},
      {QStringLiteral("SNOOZE_15"), QStringLiteral("Snooze 15 min")}},
     QStringLiteral("Upcoming event")},
};

// Receives the launcher entry's Update signals.
class LauncherEntryListener : public QObject {
    Q_OBJECT
public:
    // Filled together with uris, one entry per signal, so the same index in both lists belongs to
    // the same Update.
    QList<QVariantMap> updates;
    QStringList uris;
public Q_SLOTS:
    // The badge test connects this slot by its text signature, so a change to the parameters must
    // be made in that SLOT() too, or the connection fails at run time and not at compile time.
    void update(const QString& uri, const QVariantMap& properties) {
        uris.append(uri);
        updates.append(properties);
    }
};

// The server is a member but not yet on the bus: a test starts it on a connection of its own, or
// leaves it out. Responses are gathered here and not in the centre, so they survive a centre that
// is destroyed and replaced.
class DesktopNotificationCenterTest : public test::NotificationFixture {
protected:
    // A centre that has found the server and knows its capabilities.
    std::unique_ptr<DesktopNotificationCenter> startedCenter(bool withServer = true) {
        auto center = makeCenter();
        center->setCategories(kCategories);
        // The handler captures the fixture, so the centre must not outlive the test.
        center->setResponseHandler([this](const NotificationResponse& r) { m_responses.append(r); });
        center->start();
        if (withServer) {
            // A non-fatal check, since GoogleTest's fatal assertions can't be used in a function
            // that returns a value.
            EXPECT_TRUE(waitUntil([&] { return center->hasServer(); }));
        }
        return center;
    }

    // Adds a request firing a second later and waits until the server shows it.
    uint show(DesktopNotificationCenter& center, const NotificationRequest& request) {
        // Counted before the add, so a Notify from an earlier show() can't end the wait below.
        const qsizetype before = m_server.notifications().size();
        center.add(request);
        // The clock moves by one second, so the request's trigger must be due within that time;
        // every caller passes after(1).
        m_clock->advance(std::chrono::seconds(1));
        // Both sides are awaited: the server has the call, and the centre has taken in the answer
        // and lists the request last. Returning on the first alone would let a test send a signal
        // for an id the centre doesn't know yet.
        EXPECT_TRUE(waitUntil([&] {
            const auto delivered = center.deliveredNotifications();
            return m_server.notifications().size() > before && !delivered.isEmpty() &&
                   delivered.constLast().request.identifier == request.identifier;
        }));
        // The newest Notify's id, or 0 if the server got none.
        return m_server.notifications().isEmpty() ? 0 : m_server.notifications().constLast().id;
    }

    FakeNotificationServer m_server;
    QList<NotificationResponse> m_responses;
};

// MARK: - What a Notify carries

TEST_F(DesktopNotificationCenterTest, NotifyFollowsTheServersCapabilities) {
    struct Row {
        const char* name;
        QStringList capabilities;
        QStringList actions;
        QString body;
    };
    const QString body = QStringLiteral("Room <b>4</b> & \"east\"");
    // Actions travel as one flat list of key and label in turn, with the default action first, and
    // are left out for a server that doesn't name the capability. The body is escaped for a server
    // with body-markup alone; elsewhere the user would see the entities as text.
    const Row rows[] = {
        {"plain server", {QStringLiteral("body")}, {}, body},
        {"with actions",
         {QStringLiteral("body"), QStringLiteral("actions")},
         {QStringLiteral("default"), QStringLiteral("Open"), QStringLiteral("SNOOZE_5"),
          QStringLiteral("Snooze 5 min"), QStringLiteral("SNOOZE_15"), QStringLiteral("Snooze 15 min")},
         body},
        {"with body markup",
         {QStringLiteral("body"), QStringLiteral("body-markup")},
         {},
         QStringLiteral("Room &lt;b&gt;4&lt;/b&gt; &amp; &quot;east&quot;")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A bus, a server and a database file for each row: the capabilities under test belong to
        // one server, and no request is carried over from the row before.
        test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
        FakeNotificationServer server(row.capabilities);
        ASSERT_TRUE(server.start(bus.connect()));
        DesktopNotificationCenter center(bus.connect(), m_dir.filePath(QString::fromLatin1(row.name) + ".db"),
                                         m_clock, &m_defaults);
        center.setCategories(kCategories);
        center.start();
        // The request is added after the server has been found, so the row's capabilities are in
        // place when the Notify is put together.
        ASSERT_TRUE(waitUntil([&] { return center.hasServer(); }));
        NotificationRequest request =
            reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1));
        request.title = QStringLiteral("1 < 2 & <i>soon</i>");
        request.body = body;
        center.add(request);
        m_clock->advance(std::chrono::seconds(1));
        // The server keeps every call, so a size of exactly 1 also says that the request was not
        // posted twice by then.
        ASSERT_TRUE(waitUntil([&] { return server.notifications().size() == 1; }));
        const FakeNotificationServer::NotifyCall& call = server.notifications().constFirst();
        EXPECT_EQ(call.summary, request.title);  // never escaped
        EXPECT_EQ(call.body, row.body);
        EXPECT_EQ(call.actions, row.actions);
        EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(),
                  QStringLiteral("app.quillet.orvu"));
    }
}

TEST_F(DesktopNotificationCenterTest, HintsCarryUrgencySoundAndThread) {
    ASSERT_TRUE(m_server.start(m_bus.connect()));
    auto center = startedCenter();
    // Differs from the plain reminder in its thread alone, so its sound and urgency hints show
    // what a request gets by default.
    NotificationRequest loud = reminder(QStringLiteral("orvu-call-ev1"), NotificationTrigger::after(1));
    loud.thread = QStringLiteral("orvu-calls");
    NotificationRequest quiet = reminder(QStringLiteral("orvu-ending-ev1"), NotificationTrigger::after(1));
    quiet.hasSound = false;
    // Level 0 becomes urgency 0, while the loud request, which leaves its level alone, goes out
    // with urgency 1.
    quiet.interruptionLevel = 0;
    show(*center, loud);
    show(*center, quiet);
    ASSERT_EQ(m_server.notifications().size(), 2);

    const QVariantMap& loudHints = m_server.notifications()[0].hints;
    EXPECT_EQ(loudHints.value(QStringLiteral("urgency")).toInt(), 1);
    EXPECT_EQ(loudHints.value(QStringLiteral("sound-name")).toString(),
              QStringLiteral("alarm-clock-elapsed"));
    // The two sound hints exclude each other: a request with sound names one and doesn't ask for
    // silence, and the quiet one below does the reverse.
    EXPECT_FALSE(loudHints.contains(QStringLiteral("suppress-sound")));
    EXPECT_EQ(loudHints.value(QStringLiteral("x-orvu-thread")).toString(), QStringLiteral("orvu-calls"));

    const QVariantMap& quietHints = m_server.notifications()[1].hints;
    EXPECT_EQ(quietHints.value(QStringLiteral("urgency")).toInt(), 0);
    EXPECT_TRUE(quietHints.value(QStringLiteral("suppress-sound")).toBool());
    EXPECT_FALSE(quietHints.contains(QStringLiteral("sound-name")));
    EXPECT_EQ(quietHints.value(QStringLiteral("x-orvu-thread")).toString(), QStringLiteral("orvu-events"));
}

// MARK: - Signals of the server

TEST_F(DesktopNotificationCenterTest, OnlyTheServersOwnActionsOnOurIdsAreResponses) {
    ASSERT_TRUE(m_server.start(m_bus.connect()));
    auto center = startedCenter();
    const uint id =
        show(*center, reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));
    ASSERT_NE(id, 0u);

    // A second connection to the same bus has a unique name of its own, so the centre can tell its
    // signals from those of the server's owner even though path and interface agree.
    QDBusConnection stranger = m_bus.connect();
    // The id and the action are both valid here; the sender is the one thing wrong. If it were
    // accepted, the first response would be SNOOZE_5 and not SNOOZE_15.
    FakeNotificationServer::emitActionInvoked(stranger, id, QStringLiteral("SNOOZE_5"));  // not the owner
    m_server.broadcastActionInvoked(id + 100, QStringLiteral("default"));                 // not our id
    m_server.invokeAction(id, QStringLiteral("JOIN_CALL"));                               // not offered
    // The stranger's signal went out before this round trip came back, so
    // the centre hears it before the server's own below.
    ASSERT_TRUE(
        stranger.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value());
    // The first signal that meets all conditions: sent by the owner, on an id the centre posted,
    // with an action it offered.
    m_server.invokeAction(id, QStringLiteral("SNOOZE_15"));
    // Answered, it is closed: a later click on it (a server that lags) is no response.
    m_server.invokeAction(id, QStringLiteral("default"));
    // The second notification is shown once the first answer is in, which fixes the order of the
    // two responses checked below.
    ASSERT_TRUE(waitUntil([&] { return m_responses.size() >= 1; }));
    const uint other =
        show(*center, reminder(QStringLiteral("orvu-event-ev2-0"), NotificationTrigger::after(1)));
    m_server.invokeAction(other, QStringLiteral("default"));

    ASSERT_TRUE(waitUntil([&] { return m_responses.size() >= 2; }));
    // The wait above ends at two responses, but a wrongly accepted signal could still be on its
    // way. Settling first makes the exact count meaningful.
    ASSERT_TRUE(settle());
    ASSERT_EQ(m_responses.size(), 2);
    EXPECT_EQ(m_responses[0].actionIdentifier, QStringLiteral("SNOOZE_15"));
    EXPECT_EQ(m_responses[0].request.identifier, QStringLiteral("orvu-event-ev1-0"));
    EXPECT_EQ(m_responses[1].actionIdentifier, QStringLiteral("default"));
    EXPECT_EQ(m_responses[1].request.identifier, QStringLiteral("orvu-event-ev2-0"));
    // Both reminders carry the same event ID in their user info, so it is the request's identifier
    // that tells the two responses apart.
    EXPECT_EQ(m_responses[1].request.userInfo.value(QStringLiteral("eventID")), QStringLiteral("ev1"));
    // Answering closes the notification at the server, once for each, and the ignored signals
    // caused no close call.
    EXPECT_EQ(m_server.closeCalls(), (QList<uint>{id, other}));
}

// The request named in place of a shown notification replaces its id when it
// fires, whether that one is still shown, closed since, or was shown by the
// run before a restart; a server that started again has no such id. After a
// restart the copy may fire while the centre is still taking the shown one
// back (reading the server's history, posting it again): that one never
// comes back over the copy.
TEST_F(DesktopNotificationCenterTest, ARequestInPlaceOfAShownNotificationReplacesIt) {
    // The flags combine into one timeline: show the original, add the copy, maybe close the
    // original, maybe restart the centre (with or without its server), and let the copy fire
    // before or after that restart. The last flag is the expected outcome: does the copy's Notify
    // name the original's id?
    const struct {
        const char* name;
        bool closedFirst;
        bool restarted;
        bool serverStartedAgain;
        bool dueBeforeTheRestart;  // fires as the restarted centre finds the server
        bool replaces;
    } rows[] = {
        {"still shown", false, false, false, false, true},
        {"closed since", true, false, false, false, true},
        {"closed, and Orvu restarted", true, true, false, false, true},
        {"shown, and Orvu restarted", false, true, false, false, true},
        {"shown, and due when Orvu starts again", false, true, false, true, true},
        {"the server started again", true, true, true, false, false},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
        const QString path = m_dir.filePath(QStringLiteral("place%1.db").arg(++n));
        // Held by pointer so that a row can end this server and put a new one in its place on the
        // same bus.
        auto server = std::make_unique<FakeNotificationServer>();
        ASSERT_TRUE(server->start(bus.connect()));
        // Uses the row's path each time, so a second call is the next run of the same
        // installation. Buttons and handler are set before start(), so nothing holds back the
        // taking back of a shown notification.
        const auto startCenter = [&] {
            auto center =
                std::make_unique<DesktopNotificationCenter>(bus.connect(), path, m_clock, &m_defaults);
            center->setCategories(kCategories);
            center->setResponseHandler([](const NotificationResponse&) {});
            center->start();
            EXPECT_TRUE(waitUntil([&] { return center->hasServer(); }));
            return center;
        };
        auto center = startCenter();
        center->add(reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));
        m_clock->advance(std::chrono::seconds(1));
        ASSERT_TRUE(waitUntil([&] { return center->deliveredNotifications().size() == 1; }));
        ASSERT_EQ(server->shownIds().size(), 1);
        const uint id = server->shownIds().constFirst();

        // The copy has an identifier of its own and is tied to the original through inPlaceOf
        // alone. Its different title lets the checks below tell the two apart at the server.
        NotificationRequest copy =
            reminder(QStringLiteral("orvu-event-ev1-0-later"), NotificationTrigger::after(60));
        copy.title = QStringLiteral("Design review, snoozed");
        copy.inPlaceOf = QStringLiteral("orvu-event-ev1-0");
        center->add(copy);
        if (row.closedFirst) {
            // Closing the original drops it from the delivered list, yet its id must still be
            // known when the copy fires a minute later.
            center->removeDeliveredNotifications({QStringLiteral("orvu-event-ev1-0")});
            ASSERT_TRUE(waitUntil([&] { return server->shownIds().isEmpty(); }));
        }
        if (row.restarted) {
            // The old centre is destroyed before the next one opens the same database file.
            center.reset();
            if (row.serverStartedAgain) {
                // The old server goes first, so its bus name is free when the new one asks for it.
                server.reset();
                server = std::make_unique<FakeNotificationServer>();  // gives its ids from 1 again
                ASSERT_TRUE(server->start(bus.connect()));
            }
            // Moved while no centre exists, so the next one finds the copy already due as it
            // starts.
            if (row.dueBeforeTheRestart) m_clock->advance(std::chrono::seconds(60));
            center = startCenter();
        }
        if (!row.dueBeforeTheRestart) m_clock->advance(std::chrono::seconds(60));
        // The centre lists the copy once it has asked; the server has it once the call arrives.
        ASSERT_TRUE(waitUntil([&] {
            const auto delivered = center->deliveredNotifications();
            const auto& calls = server->notifications();
            return !delivered.isEmpty() && delivered.constLast().request.identifier == copy.identifier &&
                   std::any_of(
                       calls.cbegin(), calls.cend(),
                       [&](const FakeNotificationServer::NotifyCall& c) { return c.summary == copy.title; });
        }));
        ASSERT_TRUE(bus.settle());  // a notification posted again after the copy would come now
        const FakeNotificationServer::NotifyCall& shown = server->notifications().constLast();
        EXPECT_EQ(shown.summary, copy.title);
        // With a new server the old id means nothing: its ids begin at 1 again, so the remembered
        // id could belong to some other notification. The copy then goes out with 0, as a new one.
        EXPECT_EQ(shown.replacesId, row.replaces ? id : 0u);
        // One notification is on screen in either case, and the centre's own list has dropped the
        // original in favour of the copy.
        EXPECT_EQ(server->shownIds().size(), 1);
        ASSERT_EQ(center->deliveredNotifications().size(), 1);
        EXPECT_EQ(center->deliveredNotifications()[0].request.identifier, copy.identifier);
    }
}

// A restarted centre takes the notification an earlier run showed back by
// posting it again, once its buttons are known. A snoozed copy due by then
// takes its place, and the re-post never covers it: not when the buttons
// become known while the copy is on its way, nor when the centre goes while
// the copy waits for the re-post's answer (the next run shows the copy, once,
// in that place).
TEST_F(DesktopNotificationCenterTest, ACopyDueAsItsNotificationIsTakenBackIsShownOnceInItsPlace) {
    // The rows are the two sides of one race. In the first, the copy is sent before the re-post is
    // possible; in the second, the re-post is sent first and the copy has to wait for its answer.
    const struct {
        const char* name;
        bool buttonsKnownAtTheStart;
        bool goneWhileTheCopyWaits;
    } rows[] = {
        {"buttons known once the copy is on its way", false, false},
        {"the centre gone while the copy waits", true, true},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
        const QString path = m_dir.filePath(QStringLiteral("takeback%1.db").arg(++n));
        FakeNotificationServer server;
        ASSERT_TRUE(server.start(bus.connect()));
        // Leaves out buttons and handler on request, which holds the re-post back until a row sets
        // them later.
        const auto startCenter = [&](bool withButtons) {
            auto center =
                std::make_unique<DesktopNotificationCenter>(bus.connect(), path, m_clock, &m_defaults);
            if (withButtons) {
                center->setCategories(kCategories);
                center->setResponseHandler([](const NotificationResponse&) {});
            }
            center->start();
            return center;
        };
        const NotificationRequest original =
            reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1));
        NotificationRequest copy =
            reminder(QStringLiteral("orvu-event-ev1-0-later"), NotificationTrigger::after(60));
        copy.title = QStringLiteral("Design review, snoozed");
        copy.inPlaceOf = original.identifier;
        // Counts the Notify calls by title. For the original, 1 is the first showing and 2 means
        // that it has been posted again.
        const auto calls = [&](const QString& summary) {
            return std::count_if(
                server.notifications().cbegin(), server.notifications().cend(),
                [&](const FakeNotificationServer::NotifyCall& c) { return c.summary == summary; });
        };
        uint id = 0;
        {
            // This run ends with the block, leaving one shown notification and one pending copy in
            // the database for the next.
            auto first = startCenter(true);
            ASSERT_TRUE(waitUntil([&] { return first->hasServer(); }));
            first->add(original);
            m_clock->advance(std::chrono::seconds(1));
            ASSERT_TRUE(waitUntil([&] { return first->deliveredNotifications().size() == 1; }));
            id = server.shownIds().constFirst();
            first->add(copy);
        }
        m_clock->advance(std::chrono::seconds(60));  // the copy came due while Orvu was not running
        // Set before the next centre starts, so that its first Notify stays unanswered and the
        // moment between call and answer lasts as long as the row needs.
        server.holdNotifyAnswers(true);

        auto center = startCenter(row.buttonsKnownAtTheStart);
        if (row.goneWhileTheCopyWaits) {
            // The re-post has reached the server; its answer is held.
            ASSERT_TRUE(waitUntil([&] { return calls(original.title) == 2; }));
            ASSERT_TRUE(bus.settle());
            EXPECT_EQ(calls(copy.title), 0) << "posted before the re-post was answered";
            // The waiting copy still counts as pending and not as delivered; that is what lets the
            // next run show it after this one is destroyed.
            const QList<NotificationRequest> pending = center->pendingRequests();
            ASSERT_EQ(pending.size(), 1);
            EXPECT_EQ(pending[0].identifier, copy.identifier);
            center.reset();
            // Released once the centre that made the call is gone, so the next run has to do
            // without having seen this answer come in.
            server.holdNotifyAnswers(false);
            center = startCenter(true);
        } else {
            // Without buttons there is no re-post to wait for, so the copy goes straight out.
            ASSERT_TRUE(waitUntil([&] { return calls(copy.title) == 1; }));
            // The buttons become known while the copy's answer is still held. This would normally
            // start the re-post of the original, which must not happen now that its place is
            // taken.
            center->setCategories(kCategories);
            center->setResponseHandler([](const NotificationResponse&) {});
            server.holdNotifyAnswers(false);
        }
        ASSERT_TRUE(waitUntil([&] {
            const auto delivered = center->deliveredNotifications();
            return !delivered.isEmpty() && delivered.constLast().request.identifier == copy.identifier;
        }));
        ASSERT_TRUE(bus.settle());  // a re-post sent after the copy would come now
        const FakeNotificationServer::NotifyCall& last = server.notifications().constLast();
        // The last call decides what the user sees, so an original posted after the copy would
        // fail here.
        EXPECT_EQ(last.summary, copy.title);
        EXPECT_EQ(last.replacesId, id);
        EXPECT_EQ(calls(copy.title), 1);
        EXPECT_EQ(server.shownIds(), QList<uint>{id});
        ASSERT_EQ(center->deliveredNotifications().size(), 1);
        // Delivered and no longer pending, so a later start has nothing left to show again.
        EXPECT_TRUE(center->pendingRequests().isEmpty());
    }
}

TEST_F(DesktopNotificationCenterTest, ClosedReasonsDecideWhatStaysDelivered) {
    struct Row {
        uint reason;
        bool persistence;
        bool stays;
    };
    // Reason 1 keeps the notification in the list if the server has persistence, since it can then
    // still be reached there. Reasons 2 and 3 remove it either way, and 4 leaves it either way.
    const Row rows[] = {
        {1, false, false}, {1, true, true},  {2, false, false}, {2, true, false},
        {3, false, false}, {3, true, false}, {4, false, true},  {4, true, true},
    };
    ASSERT_TRUE(m_server.start(m_bus.connect()));
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "reason " << row.reason << " persistence " << row.persistence);
        QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body")};
        if (row.persistence) capabilities << QStringLiteral("persistence");
        // Changed before the row's centre starts, because the centre learns the capabilities when
        // it finds the server.
        m_server.setCapabilities(capabilities);
        auto center = startedCenter();
        const uint first =
            show(*center, reminder(QStringLiteral("orvu-event-a-0"), NotificationTrigger::after(1)));
        const uint second =
            show(*center, reminder(QStringLiteral("orvu-event-b-0"), NotificationTrigger::after(1)));
        m_server.closed(first, row.reason);
        m_server.closed(second, 2);  // a later signal of the same sender: once it is heard, so was the first
        // Signals of one sender arrive in order, so once the second notification has left the
        // list, the first signal has been handled too. Waiting on the first itself would not work
        // for the rows where it stays.
        ASSERT_TRUE(waitUntil([&] {
            const auto delivered = center->deliveredNotifications();
            return std::none_of(delivered.cbegin(), delivered.cend(), [](const DeliveredNotification& d) {
                return d.request.identifier == QStringLiteral("orvu-event-b-0");
            });
        }));
        const auto delivered = center->deliveredNotifications();
        // Fatal, since the line below indexes the list.
        ASSERT_EQ(delivered.size(), row.stays ? 1 : 0);
        if (row.stays) {
            EXPECT_EQ(delivered[0].request.identifier, QStringLiteral("orvu-event-a-0"));
        }
    }
}

TEST_F(DesktopNotificationCenterTest, ANewServerStartsWithNothingDeliveredAndAStrangersCloseIsIgnored) {
    ASSERT_TRUE(m_server.start(m_bus.connect()));
    auto center = startedCenter();
    const uint id =
        show(*center, reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));

    QDBusConnection stranger = m_bus.connect();
    QDBusMessage close = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                    QStringLiteral("org.freedesktop.Notifications"),
                                                    QStringLiteral("NotificationClosed"));
    // A real id with reason 2, which takes a notification off the list when it comes from the
    // server. The sender is the only ground for ignoring it.
    close.setArguments({id, 2u});
    ASSERT_TRUE(stranger.send(close));
    // A round trip on the stranger's own connection: the bus handles one connection's messages in
    // order, so the signal has been passed on by the time the reply is here.
    ASSERT_TRUE(
        stranger.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value());
    // Showing another one makes the centre read an answer that was sent after the false signal.
    // Both entries in the list then prove that the signal was heard and ignored, not merely late.
    show(*center, reminder(QStringLiteral("orvu-event-ev2-0"), NotificationTrigger::after(1)));
    EXPECT_EQ(center->deliveredNotifications().size(), 2);

    // Remembered because hasServer() may still be true for the old server right after it stops; a
    // changed owner is the sure sign that the new one was found.
    const QString firstOwner = center->serverOwner();
    m_server.stop();
    FakeNotificationServer replacement;
    ASSERT_TRUE(replacement.start(m_bus.connect()));
    ASSERT_TRUE(waitUntil([&] { return center->hasServer() && center->serverOwner() != firstOwner; }));
    // The old ids belong to a server that is gone, so keeping them could lead to closing or
    // replacing a notification of the new one.
    EXPECT_TRUE(center->deliveredNotifications().isEmpty());
    EXPECT_EQ(center->serverOwner(), replacement.uniqueName());
}

TEST_F(DesktopNotificationCenterTest, RemovingADeliveredNotificationClosesItAtTheServer) {
    ASSERT_TRUE(m_server.start(m_bus.connect()));
    auto center = startedCenter();
    const uint id =
        show(*center, reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));
    show(*center, reminder(QStringLiteral("orvu-event-ev2-0"), NotificationTrigger::after(1)));
    // An identifier that was never shown is passed over without an error and without a close call,
    // as the single id at the end confirms.
    center->removeDeliveredNotifications({QStringLiteral("orvu-event-ev1-0"), QStringLiteral("unknown")});
    // Checked without waiting: the list shrinks within the call, while the closing at the server
    // follows over the bus.
    ASSERT_EQ(center->deliveredNotifications().size(), 1);
    EXPECT_EQ(center->deliveredNotifications()[0].request.identifier, QStringLiteral("orvu-event-ev2-0"));
    ASSERT_TRUE(waitUntil([&] { return !m_server.closeCalls().isEmpty(); }));
    EXPECT_EQ(m_server.closeCalls(), QList<uint>{id});
}

TEST_F(DesktopNotificationCenterTest, ARequestShownAgainReplacesItsNotification) {
    ASSERT_TRUE(m_server.start(m_bus.connect()));
    auto center = startedCenter();
    const uint id =
        show(*center, reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));
    show(*center, reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));
    ASSERT_EQ(m_server.notifications().size(), 2);
    // The same identifier is enough to reuse the shown notification's id; inPlaceOf is needed just
    // for a request with another identifier.
    EXPECT_EQ(m_server.notifications()[1].replacesId, id);
    EXPECT_EQ(center->deliveredNotifications().size(), 1);
}

// MARK: - Without a server

TEST_F(DesktopNotificationCenterTest, WithoutAServerRequestsWaitForOne) {
    // However it waited, a reminder is not shown a quarter of an hour late or more.
    const struct {
        // The limit itself is too late: 14 minutes overdue is still shown, 15 is not.
        const char* name;
        int minutesDue;  // when the server comes
        bool shown;
    } rows[] = {
        {"due a moment ago", 1, true},
        {"due 14 minutes ago", 14, true},
        {"due 15 minutes ago", 15, false},
        {"due 40 minutes ago", 40, false},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
        DesktopNotificationCenter center(bus.connect(), m_dir.filePath(QStringLiteral("waits%1.db").arg(++n)),
                                         m_clock, &m_defaults);
        center.start();
        // Due after 60 seconds, so the first advance below brings it exactly to its time and the
        // row's minutes are all lateness.
        center.add(reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(60)));
        m_clock->advance(std::chrono::minutes(1));  // due, with no server to show it
        // Lets the centre notice that the request is due and that no server is there, before the
        // clock moves on.
        ASSERT_TRUE(bus.settle());
        m_clock->advance(std::chrono::minutes(row.minutesDue));
        ASSERT_TRUE(bus.settle());

        FakeNotificationServer server;
        ASSERT_TRUE(server.start(bus.connect()));
        // An empty pending list holds for both outcomes, shown or dropped, so the same wait serves
        // every row.
        ASSERT_TRUE(waitUntil([&] { return center.hasServer() && center.pendingRequests().isEmpty(); }));
        // Sent after whatever the late one became: the server sees them in order.
        NotificationRequest next =
            reminder(QStringLiteral("orvu-event-ev2-0"), NotificationTrigger::after(1));
        next.title = QStringLiteral("Next");
        center.add(next);
        m_clock->advance(std::chrono::seconds(1));
        // One delivered notification for the new request, and another for the late one if it was
        // still worth showing.
        ASSERT_TRUE(waitUntil([&] { return center.deliveredNotifications().size() == (row.shown ? 2 : 1); }));
        QStringList summaries;
        for (const auto& call : server.notifications()) summaries.append(call.summary);
        // Comparing the whole list also checks the order: the late reminder comes before the one
        // added after it.
        EXPECT_EQ(summaries, row.shown ? QStringList({"Design review", "Next"}) : QStringList{"Next"});
    }
}

// MARK: - Across restarts

// A restart of Orvu: the first run's connection is gone with it. The server
// sends a notification's signals to the connection that posted it, so the
// next run posts each kept notification again in place, once its buttons
// are known, and from then on hears them.
TEST_F(DesktopNotificationCenterTest, ShownNotificationsOutliveARestartOfOrvuButNotOfTheirServer) {
    // The first flag decides if the kept id still means anything to the server, the second if the
    // user withdrew the notification before the new run had found that server.
    const struct {
        const char* name;
        bool serverStartedAgain;
        bool withdrawnBeforeTheServerAnswers;
    } rows[] = {
        {"same server", false, false},
        {"same server, withdrawn at once", false, true},
        {"the server started again meanwhile", true, false},
        {"the server started again, withdrawn at once", true, true},
    };
    int n = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::PrivateSessionBus bus(test::PrivateSessionBus::Activation::none);
        const QString path = m_dir.filePath(QStringLiteral("restart%1.db").arg(++n));
        auto server = std::make_unique<FakeNotificationServer>();
        ASSERT_TRUE(server->start(bus.connect()));
        uint id = 0;
        {
            // The connection is made here and not in the helper, because its name is needed to
            // close it after the centre has taken it over.
            QDBusConnection firstRun = bus.connect();
            // Read before the std::move below, after which firstRun should no longer be asked.
            const QString connectionName = firstRun.name();
            {
                DesktopNotificationCenter center(std::move(firstRun), path, m_clock, &m_defaults);
                center.setCategories(kCategories);
                center.start();
                ASSERT_TRUE(waitUntil([&] { return center.hasServer(); }));
                center.add(reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));
                m_clock->advance(std::chrono::seconds(1));
                ASSERT_TRUE(waitUntil([&] { return center.deliveredNotifications().size() == 1; }));
                id = server->notifications().constFirst().id;
            }
            // The centre's end alone doesn't close a named connection; Qt keeps it until it is
            // disconnected by name. Left open, the first run's address would still be on the bus.
            QDBusConnection::disconnectFromBus(connectionName);  // as the process's exit closes it
        }
        if (row.serverStartedAgain) {
            server.reset();
            server = std::make_unique<FakeNotificationServer>();  // gives its ids from 1 again
            ASSERT_TRUE(server->start(bus.connect()));
        }
        // 1 for the server that showed the notification, 0 for one that has just started. Later
        // checks compare with this count.
        const qsizetype notifiesBefore = server->notifications().size();

        QDBusConnection secondRun = bus.connect();
        const QString secondRunName = secondRun.baseService();
        DesktopNotificationCenter center(std::move(secondRun), path, m_clock, &m_defaults);
        // Started without buttons or handler on purpose, so the time before they are known can be
        // looked at.
        center.start();
        // The list belongs to the fixture and is shared by the rows, while the end of this one
        // expects exactly one response.
        m_responses.clear();
        if (row.withdrawnBeforeTheServerAnswers) {
            // No event has been handled since start(), so the server is not known yet. The
            // notification is listed from the database alone, and its withdrawal has to be
            // remembered until the server is found.
            ASSERT_FALSE(center.hasServer());
            ASSERT_EQ(center.deliveredNotifications().size(), 1);
            center.removeDeliveredNotifications({QStringLiteral("orvu-event-ev1-0")});
        }
        ASSERT_TRUE(waitUntil([&] { return center.hasServer(); }));
        if (row.withdrawnBeforeTheServerAnswers) {
            // Setting the buttons would start a re-post for a kept notification; for a withdrawn
            // one it must not.
            center.setCategories(kCategories);
            center.setResponseHandler([this](const NotificationResponse& r) { m_responses.append(r); });
            if (row.serverStartedAgain) {
                ASSERT_TRUE(bus.settle());
                EXPECT_TRUE(server->closeCalls().isEmpty()) << "the id is another's now";
            } else {
                // The same server still shows it, so the withdrawal made earlier is carried out as
                // a close call once the server is known.
                ASSERT_TRUE(waitUntil([&] { return server->closeCalls() == QList<uint>{id}; }));
            }
            EXPECT_EQ(server->notifications().size(), notifiesBefore) << "nothing is shown again";
            continue;
        }
        if (row.serverStartedAgain) {
            // Checked as soon as the server is found: a changed server empties the list before any
            // buttons are set.
            EXPECT_TRUE(center.deliveredNotifications().isEmpty());
            center.setCategories(kCategories);
            center.setResponseHandler([this](const NotificationResponse& r) { m_responses.append(r); });
            ASSERT_TRUE(bus.settle());
            EXPECT_EQ(server->notifications().size(), notifiesBefore) << "the new server's ids are not ours";
            continue;
        }
        ASSERT_EQ(center.deliveredNotifications().size(), 1);
        EXPECT_EQ(center.deliveredNotifications()[0].request.identifier, QStringLiteral("orvu-event-ev1-0"));
        // Until its buttons are known again (the calendar registers them
        // once its store is open), it is not posted again.
        ASSERT_TRUE(bus.settle());
        EXPECT_EQ(server->notifications().size(), notifiesBefore);
        center.setCategories(kCategories);
        center.setResponseHandler([this](const NotificationResponse& r) { m_responses.append(r); });
        // One more call than before: the buttons were all that the re-post was waiting for.
        ASSERT_TRUE(waitUntil([&] { return server->notifications().size() == notifiesBefore + 1; }));
        const FakeNotificationServer::NotifyCall& again = server->notifications().constLast();
        EXPECT_EQ(again.replacesId, id);
        // The new run's own bus name. This is the point of posting again, since the server sends
        // the action signals to the sender of the Notify.
        EXPECT_EQ(again.sender, secondRunName);
        EXPECT_EQ(again.summary, server->notifications().constFirst().summary);
        EXPECT_EQ(again.actions, server->notifications().constFirst().actions);
        // The user has heard this one already, so the re-post asks for silence and leaves out the
        // sound, while urgency, title and buttons stay as they were.
        EXPECT_TRUE(again.hints.value(QStringLiteral("suppress-sound")).toBool());
        EXPECT_FALSE(again.hints.contains(QStringLiteral("sound-name")));
        EXPECT_EQ(again.hints.value(QStringLiteral("urgency")),
                  server->notifications().constFirst().hints.value(QStringLiteral("urgency")));

        // The id from the first run now brings its answer to the second, with the request's user
        // info restored from the database.
        server->invokeAction(id, QStringLiteral("SNOOZE_5"));
        ASSERT_TRUE(waitUntil([&] { return m_responses.size() == 1; }));
        EXPECT_EQ(m_responses[0].actionIdentifier, QStringLiteral("SNOOZE_5"));
        EXPECT_EQ(m_responses[0].request.userInfo.value(QStringLiteral("eventID")), QStringLiteral("ev1"));
        center.removeDeliveredNotifications({QStringLiteral("orvu-event-ev1-0")});
        ASSERT_TRUE(waitUntil([&] { return server->closeCalls() == QList<uint>{id}; }));
    }
}

// The server has answered a Notify, but the answer still waits in the event
// queue when Orvu quits: the notification counts as shown all the same, so the
// next start shows it no second time.
TEST_F(DesktopNotificationCenterTest, AQuitJustAfterTheServerAnsweredShowsNothingTwice) {
    ASSERT_TRUE(m_server.start(m_bus.connect()));
    {
        auto center = startedCenter();
        // Finds the centre's calls in flight through the watchers it owns as direct children,
        // which needs no access to its internals. It breaks if the watchers get another parent.
        const auto watchers = [&] {
            return center->findChildren<QDBusPendingCallWatcher*>(QString(), Qt::FindDirectChildrenOnly);
        };
        // The server look-up's answered call may still wait for its deferred
        // deletion (which this test lets no event loop run): only a call
        // made from here on is the Notify.
        const auto earlier = watchers();
        center->add(reminder(QStringLiteral("orvu-event-ev1-0"), NotificationTrigger::after(1)));
        m_clock->advance(std::chrono::seconds(1));
        // Delivers just the calls queued for the centre itself, without running an event loop that
        // would also hand it the server's answer.
        QCoreApplication::sendPostedEvents(center.get(), QEvent::MetaCall);  // the run that sends it
        QList<QDBusPendingCallWatcher*> calls;
        for (QDBusPendingCallWatcher* watcher : watchers())
            if (!earlier.contains(watcher)) calls.append(watcher);
        ASSERT_EQ(calls.size(), 1);
        // Only the server's own call is delivered: the centre's side of the
        // event loop runs no more before the quit.
        QDeadlineTimer deadline(test::scaledMs(10000));
        // Goes on until the server has the call and its answer is back at the client. A watcher
        // can report itself finished without having told its owner, and that is the state this
        // test needs.
        while ((m_server.notifications().isEmpty() || !calls[0]->isFinished()) && !deadline.hasExpired()) {
            QCoreApplication::sendPostedEvents(&m_server, QEvent::MetaCall);
            // Gives way to QtDBus's own thread, which moves the messages while this one polls.
            QThread::yieldCurrentThread();
        }
        ASSERT_EQ(m_server.notifications().size(), 1);
        ASSERT_TRUE(calls[0]->isFinished());
        // Confirms that the centre has not read the answer yet; otherwise the test would cover an
        // ordinary restart.
        ASSERT_TRUE(center->deliveredNotifications().isEmpty()) << "the answer was read before the quit";
    }
    // The first centre has been destroyed with the answer finished but unread. The new one must
    // list the notification as delivered, not hold it as pending and fire it again.
    auto center = startedCenter();
    ASSERT_EQ(center->deliveredNotifications().size(), 1);
    // Its buttons answer this run once it is posted again in its own place:
    // the same id, no sound, no second banner.
    const uint shownId = m_server.notifications().constFirst().id;
    // Two calls in all: the first showing and the silent re-post, which startedCenter() makes
    // possible by setting the buttons.
    ASSERT_TRUE(waitUntil([&] { return m_server.notifications().size() == 2; }));
    EXPECT_EQ(m_server.notifications().constLast().replacesId, shownId);
    EXPECT_TRUE(m_server.notifications().constLast().hints.value(QStringLiteral("suppress-sound")).toBool());
    // A request wrongly left pending would be due by now and show up as a third call.
    m_clock->advance(std::chrono::seconds(60));
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_server.notifications().size(), 2) << "shown a second time";
    EXPECT_TRUE(center->pendingRequests().isEmpty());
}

// MARK: - Badge

TEST_F(DesktopNotificationCenterTest, BadgeGoesOutOnChangeAndZeroHidesIt) {
    QDBusConnection listener = m_bus.connect();
    LauncherEntryListener entry;
    ASSERT_TRUE(listener.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                 QStringLiteral("Update"), &entry, SLOT(update(QString, QVariantMap))));
    // A round trip on the listener's connection, so the bus has registered its interest in the
    // signal before the centre sends the first one.
    ASSERT_TRUE(listener.interface()->isServiceRegistered(listener.baseService()).value());
    // Neither start() nor a notification server is needed: the badge goes out as a signal of its
    // own.
    auto center = makeCenter();
    // Repeated values send nothing, so these five calls make three updates: 3, 0 and 2.
    for (int count : {3, 3, 0, 0, 2}) center->setBadgeCount(count);
    ASSERT_TRUE(waitUntil([&] { return entry.updates.size() >= 3; }));
    ASSERT_TRUE(settle());
    ASSERT_EQ(entry.updates.size(), 3);
    // Zero is sent as a count too, with visibility off; otherwise the launcher would go on showing
    // the last number.
    const std::pair<qint64, bool> expected[] = {{3, true}, {0, false}, {2, true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entry.uris[i], QStringLiteral("application://app.quillet.orvu.desktop"));
        EXPECT_EQ(entry.updates[i].value(QStringLiteral("count")).toLongLong(), expected[i].first) << i;
        EXPECT_EQ(entry.updates[i].value(QStringLiteral("count-visible")).toBool(), expected[i].second) << i;
    }
}

// MARK: - Requests

TEST_F(DesktopNotificationCenterTest, BadRequestsAreRefusedAndChangeNothing) {
    auto center = makeCenter();
    center->start();
    // The bad requests below mostly reuse this identifier, so one that replaced the good request
    // before being refused would be noticed.
    center->add(reminder(QStringLiteral("orvu-event-kept-0"), NotificationTrigger::after(600)));
    NotificationTrigger noMinute = NotificationTrigger::atMinute(2026, 1, 5, 10, 0);
    // A calendar trigger without its minute is incomplete, although its other parts are valid.
    noMinute.components.minute.reset();
    // Not-a-number needs a row of its own: it compares false with everything, so a plain test for
    // zero or less would let it through.
    const struct {
        const char* name;
        NotificationRequest request;
    } rows[] = {
        {"no identifier", reminder(QString(), NotificationTrigger::after(60))},
        {"no minute", reminder(QStringLiteral("orvu-event-kept-0"), noMinute)},
        {"zero interval", reminder(QStringLiteral("orvu-event-kept-0"), NotificationTrigger::after(0))},
        {"negative interval", reminder(QStringLiteral("orvu-event-kept-0"), NotificationTrigger::after(-5))},
        {"interval not a number",
         reminder(QStringLiteral("orvu-event-kept-0"), NotificationTrigger::after(NAN))},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(center->add(row.request), NotificationRequestError);
        // The request added first is still there with its 600 seconds, so the refusal came before
        // anything was changed.
        ASSERT_EQ(center->pendingRequests().size(), 1);
        EXPECT_EQ(center->pendingRequests()[0].trigger, NotificationTrigger::after(600));
    }
    // Read through a store of its own, straight from the file, to show that the refused requests
    // were not saved either.
    EXPECT_EQ(PendingNotificationStore(databasePath()).load().size(), 1);
}

TEST_F(DesktopNotificationCenterTest, AddingAgainReplacesAndRemovingForgetsAcrossRestarts) {
    {
        auto center = makeCenter();
        center->start();
        center->add(reminder(QStringLiteral("orvu-event-a-0"), NotificationTrigger::after(600)));
        center->add(reminder(QStringLiteral("orvu-event-b-0"), NotificationTrigger::after(600)));
        // Same identifier as the first request but another interval, title and user info, so the
        // checks can tell a full replacement from a partial one.
        NotificationRequest changed =
            reminder(QStringLiteral("orvu-event-a-0"), NotificationTrigger::after(900));
        changed.title = QStringLiteral("Moved review");
        changed.userInfo.insert(QStringLiteral("calendarID"), QStringLiteral("work@example.com"));
        center->add(changed);
        center->add(
            reminder(QStringLiteral("orvu-event-c-0"), NotificationTrigger::atMinute(2026, 1, 5, 11, 0)));
        // Removing an identifier that was never added does no harm to the rest of the list.
        center->removePendingRequests({QStringLiteral("orvu-event-b-0"), QStringLiteral("unknown")});
    }
    auto center = makeCenter();
    center->start();
    const QList<NotificationRequest> pending = center->pendingRequests();
    // Three identifiers were added and b was removed, which leaves a, in its changed form, and c.
    ASSERT_EQ(pending.size(), 2);
    EXPECT_EQ(pending[0].identifier, QStringLiteral("orvu-event-a-0"));
    EXPECT_EQ(pending[0].title, QStringLiteral("Moved review"));
    EXPECT_EQ(pending[0].userInfo.value(QStringLiteral("calendarID")), QStringLiteral("work@example.com"));
    // Both kinds of trigger come back from the file equal to what was added: an interval here and
    // a calendar minute in the next line.
    EXPECT_EQ(pending[0].trigger, NotificationTrigger::after(900));
    EXPECT_EQ(pending[1].trigger, NotificationTrigger::atMinute(2026, 1, 5, 11, 0));
}

}  // namespace
}  // namespace orvu

#include "DesktopNotificationCenterTest.moc"
