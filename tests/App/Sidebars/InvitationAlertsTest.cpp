// "New Invitation" notifications and the launcher badge over a real store,
// a real notification centre and a fake notification server on a private
// bus, on the manual clock.
#include <gtest/gtest.h>

#include <QtDBus/QDBusConnectionInterface>
#include <future>
#include <memory>
#include <optional>

#include "App/Sidebars/Invitations/InvitationStoreFixture.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/Coro.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"
#include "orvu_Calendar/Notifications/Invitations/InvitationAlerts.h"
#include "orvu_Calendar/Services/IgnoredInvitations.h"
#include "orvu_Calendar/Sidebars/Invitations/PendingInvitationCount.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Seeds = InvitationStoreSeeds;

// Receives the launcher entry's Update signals.
class LauncherEntryListener : public QObject {
    Q_OBJECT
public:
    QList<qint64> counts;
public Q_SLOTS:
    void update(const QString&, const QVariantMap& properties) {
        counts.append(properties.value(QStringLiteral("count")).toLongLong());
    }
};

class InvitationAlertsTest : public InvitationStoreFixture {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        InvitationStoreFixture::SetUp();
        ASSERT_TRUE(server.start(bus.connect()));
        centre = std::make_unique<DesktopNotificationCenter>(
            bus.connect(), m_dir.filePath(QStringLiteral("notifications.db")), clock, &center);
        centre->start();
        ASSERT_TRUE(spinUntil([&] { return centre->hasServer(); }));
        work = seeds().calendar("work", kMe);
    }
    void TearDown() override {
        alerts.reset();
        centre.reset();
        InvitationStoreFixture::TearDown();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // A new object each time, as after a restart: only the announced set,
    // which the notification service keeps for it, remembers.
    InvitationAlerts& makeAlerts(bool withSyncActor = true) {
        InvitationAlerts::Dependencies deps;
        deps.clock = clock;
        deps.defaults = m_defaults;
        deps.responded = responded;
        deps.accounts = [] { return QStringList{QString::fromLatin1(kMe)}; };
        deps.center = [this] { return static_cast<LocalNotificationCenter*>(centre.get()); };
        deps.reader = reader;
        if (withSyncActor) deps.syncActor = actorSource();
        deps.calendar = [] { return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_GB")); };
        deps.wasAnnounced = [set = announced](const QString& id, Date start) {
            return set->contains(id) && set->value(id) == start.secondsSinceReferenceDate();
        };
        deps.markAnnounced = [set = announced](const QString& id, Date start, Date) {
            set->insert(id, start.secondsSinceReferenceDate());
        };
        alerts = std::make_unique<InvitationAlerts>(std::move(deps));
        return *alerts;
    }

    QStringList pendingInvitations() const {
        QStringList ids;
        for (const NotificationRequest& request : centre->pendingRequests())
            if (request.identifier.startsWith(QLatin1String(ScheduledNotification::kInvitationPrefix)))
                ids.append(request.identifier);
        ids.sort();
        return ids;
    }

    // Lets the one-second delay pass; the server's notifications once it
    // showed `expected` of them.
    QStringList shownAfterDelay(qsizetype expected) {
        clock->advance(1s);
        spinUntil([&] { return server.notifications().size() >= expected; }, 5000ms);
        EXPECT_TRUE(bus.settle());
        QStringList shown;
        for (const auto& call : server.notifications())
            shown.append(call.summary + QStringLiteral(": ") + call.body);
        return shown;
    }

    // Five weekly instances of one invitation within 90 days, one 100 days ahead.
    void seedSeriesAndFarInvitation() {
        for (int i = 0; i < 5; ++i)
            seeds().invitation(QStringLiteral("weekly_%1").arg(i), work, inDays(1 + 7 * i),
                               Seeds::awaiting({kMe}), QStringLiteral("weekly"),
                               QStringLiteral("Q&A <draft>"));
        seeds().invitation(QStringLiteral("far"), work, inDays(100), Seeds::awaiting({kMe}));
        context().save();
    }

    PrivateSessionBus bus{PrivateSessionBus::Activation::none};
    // A server that reads markup in bodies: the centre escapes them.
    FakeNotificationServer server{
        {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")}};
    std::unique_ptr<DesktopNotificationCenter> centre;
    std::unique_ptr<InvitationAlerts> alerts;
    std::shared_ptr<QHash<QString, double>> announced = std::make_shared<QHash<QString, double>>();
    std::shared_ptr<Calendar> work;
};

TEST_F(InvitationAlertsTest, EachInstanceIsAnnouncedOnceAcrossRebuildsAndAgainWhenItMoves) {
    clock->setNow(*Date::fromIso8601(QStringLiteral("2027-04-01T08:00:00Z")));
    seedSeriesAndFarInvitation();

    run(makeAlerts().reconcileInvitationNotifications(m_container));
    const QStringList weekly{"orvu-invitation-weekly_0", "orvu-invitation-weekly_1",
                             "orvu-invitation-weekly_2", "orvu-invitation-weekly_3",
                             "orvu-invitation-weekly_4"};
    EXPECT_EQ(pendingInvitations(), weekly) << "nothing for the invitation 100 days ahead";
    const QStringList first = shownAfterDelay(5);
    ASSERT_EQ(first.size(), 5);
    EXPECT_EQ(
        first.front(),
        QStringLiteral("New Invitation: Boss invited you to Q&amp;A &lt;draft&gt; — 2 Apr 2027, 08:00"));

    // A second rebuild, and one after a restart, announce nothing.
    run(alerts->reconcileInvitationNotifications(m_container));
    EXPECT_TRUE(pendingInvitations().isEmpty());
    run(makeAlerts().reconcileInvitationNotifications(m_container));
    EXPECT_TRUE(pendingInvitations().isEmpty());
    EXPECT_EQ(shownAfterDelay(5).size(), 5);

    // A moved instance is news again.
    for (const auto& event : context().fetch<Event>())
        if (event->id() == QLatin1String("weekly_2"))
            event->setStartDate(event->startDate().addingSeconds(3600));
    context().save();
    run(alerts->reconcileInvitationNotifications(m_container));
    EXPECT_EQ(pendingInvitations(), QStringList{"orvu-invitation-weekly_2"});
    EXPECT_EQ(shownAfterDelay(6).size(), 6);
}

TEST_F(InvitationAlertsTest, OnlyWaitingInvitationsOfSignedInVisibleCalendarsAreAnnounced) {
    clock->setNow(*Date::fromIso8601(QStringLiteral("2027-04-01T08:00:00Z")));
    const auto hidden = seeds().calendar("hidden", kMe, QStringLiteral("owner"), false);
    const auto elsewhere = seeds().calendar("elsewhere", "bob@home.com");
    seeds().invitation("solo", work, inDays(3), Seeds::awaiting({kMe}));
    seeds().invitation("weekly_0", work, inDays(2), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    seeds().invitation("weekly_1", work, inDays(9), Seeds::awaiting({kMe}), QStringLiteral("weekly"));
    seeds().invitation("ignored_0", work, inDays(4), Seeds::awaiting({kMe}), QStringLiteral("ignored"));
    seeds().invitation("answered", work, inDays(5), Seeds::awaiting({kMe}));
    seeds().invitation("someone-else", work, inDays(5), Seeds::awaiting({"carl@corp.com"}));
    seeds().invitation("in-hidden", hidden, inDays(6), Seeds::awaiting({kMe}));
    seeds().invitation("signed-out", elsewhere, inDays(6), Seeds::awaiting({kMe}));
    context().save();
    IgnoredInvitations::write(*m_defaults, {QStringLiteral("ignored")});
    responded->markResponded(QStringLiteral("answered"));

    // After a sync: the keys the sync names are left out.
    run(makeAlerts().notifySyncedInvitations(m_container, {QStringLiteral("weekly")}));
    EXPECT_EQ(pendingInvitations(), QStringList{"orvu-invitation-solo"});
    run(alerts->notifySyncedInvitations(m_container, {}));
    EXPECT_EQ(pendingInvitations(),
              (QStringList{"orvu-invitation-solo", "orvu-invitation-weekly_0", "orvu-invitation-weekly_1"}));

    // Answered meanwhile: a rebuild withdraws its pending notification.
    responded->markResponded(QStringLiteral("weekly"));
    run(alerts->reconcileInvitationNotifications(m_container));
    EXPECT_EQ(pendingInvitations(), QStringList{"orvu-invitation-solo"});

    // Switched off: every pending invitation notification goes, none comes.
    m_defaults->set(QString::fromLatin1(InvitationAlerts::kNotificationsEnabledKey), false);
    announced->remove(QStringLiteral("orvu-invitation-solo"));
    run(alerts->notifySyncedInvitations(m_container, {}));
    EXPECT_TRUE(pendingInvitations().isEmpty());
}

TEST_F(InvitationAlertsTest, TheLauncherBadgeShowsTheSidebarsCount) {
    QDBusConnection listener = bus.connect();
    LauncherEntryListener entry;
    ASSERT_TRUE(listener.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                 QStringLiteral("Update"), &entry, SLOT(update(QString, QVariantMap))));
    seedSeriesAndFarInvitation();
    seeds().invitation("solo", work, inDays(3), Seeds::awaiting({kMe}));
    seeds().invitation("ignored", work, inDays(4), Seeds::awaiting({kMe}));
    seeds().invitation("answered", work, inDays(5), Seeds::awaiting({kMe}));
    seeds().invitation("ended", work, inDays(-1), Seeds::awaiting({kMe}));
    seeds().invitation("in-hidden", seeds().calendar("hidden", kMe, QStringLiteral("owner"), false),
                       inDays(6), Seeds::awaiting({kMe}));
    auto old = seeds().invitation("old", work, inDays(8), Seeds::awaiting({kMe}));
    old->setNeedsActionAttendeeEmailsJSON(std::nullopt);  // stored before the index: the fill makes it count
    context().save();
    IgnoredInvitations::write(*m_defaults, {QStringLiteral("ignored")});
    responded->markResponded(QStringLiteral("answered"));

    // The badge first: it fills the index itself.
    const int badge = run(makeAlerts().refreshBadge(m_container));
    EXPECT_EQ(badge, 4) << "the series once, the single one, the old one and the one 100 days ahead";
    ASSERT_TRUE(spinUntil([&] { return !entry.counts.isEmpty(); }));
    EXPECT_EQ(entry.counts.constLast(), badge);

    PendingInvitationCount::Dependencies deps;
    deps.container = m_container;
    deps.clock = clock;
    deps.center = &center;
    deps.defaults = m_defaults;
    deps.responded = responded;
    deps.accounts = [] { return QStringList{QString::fromLatin1(kMe)}; };
    deps.syncActor = actorSource();
    deps.activity = &activity;
    deps.reader = reader;
    PendingInvitationCount sidebar(std::move(deps));
    sidebar.start();
    ASSERT_TRUE(spinUntil([&] { return sidebar.count() > 0; }));
    EXPECT_EQ(sidebar.count(), badge);

    // Answering the series takes it off both.
    responded->markResponded(QStringLiteral("weekly"));
    clock->advance(PendingInvitationCount::kThrottle);
    ASSERT_TRUE(spinUntil([&] { return sidebar.count() == 3; }));
    EXPECT_EQ(run(alerts->refreshBadge(m_container)), 3);
    ASSERT_TRUE(spinUntil([&] { return entry.counts.constLast() == 3; }));
}

// As at quit, once the event loop has ended: a badge refresh or a rebuild that
// waits on the sync actor's fill of the index, or on the read behind it, can
// no longer be resumed; the alerts' going must still end the wait and let go
// of the store.
TEST_F(InvitationAlertsTest, AlertsDestroyedWhileTheirFillOrReadWaitsLetGoOfTheStore) {
    struct Case {
        const char* name;
        bool filling;  // waits on the sync actor's fill, else on the read
        bool badge;    // the badge's refresh, else the rebuild's reconcile
    };
    const Case cases[] = {
        {"badge, fill queued behind another sync job", true, true},
        {"rebuild, fill queued behind another sync job", true, false},
        {"badge, read queued behind another read", false, true},
        {"rebuild, read queued behind another read", false, false},
    };
    seeds().invitation("lunch", work, inDays(1), Seeds::awaiting({kMe}));
    context().save();
    run(actor->runJob([](ModelContext&) {}));  // the actor's own context holds the store from here on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const long storeOwners = m_container.use_count();
        std::promise<void> gate;
        const auto opened = gate.get_future().share();
        std::optional<QCoro::Task<void>> syncJob;
        if (c.filling)
            syncJob.emplace(actor->runJob([opened](ModelContext&) { opened.wait(); }));
        else
            reader->post([opened] { opened.wait(); });
        makeAlerts(c.filling);
        std::optional<QCoro::Task<int>> badge;
        std::optional<QCoro::Task<void>> rebuild;
        if (c.badge)
            badge.emplace(alerts->refreshBadge(m_container));
        else
            rebuild.emplace(alerts->reconcileInvitationNotifications(m_container));
        clock->advance(1s);
        if (!c.filling) QCoreApplication::processEvents();
        alerts.reset();
        EXPECT_EQ(actor->callsInFlight(), c.filling ? 1 : 0);  // only the other job
        gate.set_value();
        reader->drain();
        EXPECT_TRUE(spinUntil([&] { return actor->callsInFlight() == 0; }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        badge.reset();
        rebuild.reset();
        syncJob.reset();
        EXPECT_EQ(m_container.use_count(), storeOwners);
    }
}

}  // namespace
}  // namespace orvu::test

#include "InvitationAlertsTest.moc"
