// What the main window's sidebars do to the desktop notifications: the real
// window over a real store, the notification service over a real centre and
// a fake notification server on a private bus, on the manual clock.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include "App/MainWindow/QuietWindowEnvironment.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Sidebars/Invitations/InvitationStoreFixture.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/FakeNotificationServer.h"
#include "Support/PrivateSessionBus.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Notifications/ScheduledNotification.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineDelegate.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationPill.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationRow.h"
#include "orvu_Calendar/Sidebars/Invitations/InvitationsPane.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;
using Seeds = InvitationStoreSeeds;

// Runs sidebar clicks against the whole notification path: the service plans requests from the
// store, the centre keeps them pending until the manual clock reaches them, then shows them on the
// fake server, which records what it was sent and which closes it was asked for. SetUp builds that
// chain without a window, so a test can plan or show a notification first and call makeWindow()
// afterwards. Time moves only when a test advances the clock, while bus and store work finishes
// asynchronously, hence the spinUntil() waits before results are read.
class WindowNotifications : public InvitationStoreFixture {
protected:
    void SetUp() override {
        // The zone is set before the base fixture runs and cleared after its teardown, so
        // everything the base does with the current zone sees Warsaw.
        TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Europe/Warsaw")));
        InvitationStoreFixture::SetUp();
        // 08:00 at +02:00 is 06:00 UTC; Warsaw is already on summer time on this date.
        clock->setNow(*Date::fromIso8601(QStringLiteral("2027-04-01T08:00:00+02:00")));
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(server.start(bus.connect()));
        centre = std::make_unique<DesktopNotificationCenter>(
            bus.connect(), m_dir.filePath(QStringLiteral("notifications.db")), clock, &center);
        centre->start();
        // start() may return before the centre has found the server, so the wait keeps tests from
        // showing notifications with nobody to receive them.
        ASSERT_TRUE(spinUntil([&] { return centre->hasServer(); }));
        work = seeds().calendar("work", kMe);
        work->setNotificationsEnabled(true);
        context().save();

        // The service gets the centre as a raw pointer, so the centre has to outlive it. The clock
        // is the one the centre uses, which keeps planning and firing on the same time.
        NotificationService::Environment environment;
        environment.center = centre.get();
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.notifications = &center;
        environment.accountEmails = [] { return QStringList{QString::fromLatin1(kMe)}; };
        environment.calendar = [] { return GregorianCalendar(TimeZone::current(), QStringLiteral("en_GB")); };
        environment.storePath = storePath();
        environment.responded = RespondedInvitationsStore::over(m_defaults);
        environment.reader = reader;
        environment.syncActor = actorSource();
        service = std::make_shared<NotificationService>(std::move(environment));
        service->configure();
        service->setContainer(m_container);
    }
    void TearDown() override {
        // Teardown runs from user to used: the window goes first because its environment shares
        // the service and its store's closure captures this fixture. If SetUp stopped at a failed
        // assertion some of these pointers are still null, which reset() accepts.
        window.reset();
        QApplication::setActiveWindow(nullptr);
        // Writes started by a click may still be running; the repository, its context and the
        // store stay alive until they end.
        if (repository) spinUntil([this] { return repository->backgroundWritesInFlight() == 0; });
        repository.reset();
        mainContext.reset();
        // With the window's reference gone, the service is released before the centre it points
        // to.
        service.reset();
        centre.reset();
        InvitationStoreFixture::TearDown();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The window as the application composes it, with the service in its environment.
    MainWindow& makeWindow() {
        MainWindow::Environment environment =
            quietWindowEnvironment(clock, m_defaults, center, delegate, clipboard, {QString::fromLatin1(kMe)});
        environment.notificationService = service;
        window = std::make_unique<MainWindow>(std::move(environment));
        // The window edits through a context of its own over the shared container, separate from
        // the one the tests seed with.
        mainContext = std::make_shared<ModelContext>(m_container);
        MainWindow::Store store;
        store.container = m_container;
        store.mainContext = mainContext;
        // The fixture keeps a reference to the repository the window asks for, so its background
        // writes can still be awaited once the window is destroyed.
        store.makeRepository = [this] {
            repository = offlineRepository(mainContext, m_container, clock, m_defaults, center);
            return repository;
        };
        window->attachStore(std::move(store));
        window->resize(1440, 864);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->showCalendar();
        // EXPECT rather than ASSERT, since a function that returns a value cannot use the fatal
        // macros. The second wait lets the calendars load, without which the sidebar has no rows
        // to click.
        EXPECT_TRUE(spinUntil([] { return QGuiApplication::applicationState() == Qt::ApplicationActive; }));
        EXPECT_TRUE(spinUntil([&] { return !window->model().allCalendars().empty(); }));
        return *window;
    }

    // The identifiers of the centre's pending requests of `prefix` for `eventID`.
    QStringList pendingFor(const char* prefix, const QString& eventID) const {
        // Both the prefix and the event must match, so requests of another kind for the same event
        // are left out. The list is empty when nothing is pending.
        QStringList ids;
        for (const NotificationRequest& request : centre->pendingRequests())
            if (request.identifier.startsWith(QLatin1String(prefix)) &&
                request.userInfo.value(QStringLiteral("eventID")) == eventID)
                ids.append(request.identifier);
        return ids;
    }

    // The outline's row of the calendar `googleID`.
    QRect rowOf(CalendarOutlineView& outline, const QString& googleID) const {
        CalendarOutlineModel* model = outline.outlineModel();
        for (int g = 0; g < model->rowCount(); ++g) {
            const QModelIndex group = model->index(g, 0);
            for (int r = 0; r < model->rowCount(group); ++r) {
                const QString node = model->index(r, 0, group).data(CalendarOutlineModel::NodeIDRole).toString();
                // The colon is part of the match so that an ID which merely ends in the same
                // letters does not count: "work" must not find "homework". With no match the
                // caller gets an invalid rectangle.
                if (node.endsWith(QLatin1Char(':') + googleID)) return outline.rectForNode(node);
            }
        }
        return {};
    }

    // Members are destroyed in reverse order, so the bus outlives the server and centre connected
    // to it, and the window, declared last, goes before the delegate and clipboard its environment
    // was built with.
    PrivateSessionBus bus{PrivateSessionBus::Activation::none};
    FakeNotificationServer server;
    std::unique_ptr<DesktopNotificationCenter> centre;
    std::shared_ptr<NotificationService> service;
    std::shared_ptr<Calendar> work;
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarRepository> repository;
    std::unique_ptr<MainWindow> window;
};

TEST_F(WindowNotifications, HidingACalendarInTheSidebarTakesItsPlannedRemindersAway) {
    Event::Init init;
    init.id = QStringLiteral("standup");
    init.calendarID = work->googleID();
    init.title = QStringLiteral("Standup");
    // The event starts two hours after 08:00, at 10:00, which puts its ten-minute reminder at
    // 09:50. This test never advances the clock, so the reminder cannot leave the pending list by
    // firing.
    init.startDate = clock->now().addingSeconds(2 * Seeds::kHour);
    init.endDate = init.startDate.addingSeconds(Seeds::kHour);
    auto event = std::make_shared<Event>(init);
    event->setCalendar(work);
    event->setReminderMinutes(QList<int>{10});
    context().insert(event);
    context().save();
    run(service->reschedule(false, false));
    // Guards the final check: with nothing planned, an empty list after the click would prove
    // nothing.
    const QStringList planned = pendingFor(ScheduledNotification::kEventPrefix, event->id());
    ASSERT_FALSE(planned.isEmpty()) << "the reminder is planned while the calendar shows";

    MainWindow& main = makeWindow();
    CalendarOutlineView* outline = main.calendarListSidebar()->outline();
    const QRect row = rowOf(*outline, work->googleID());
    ASSERT_TRUE(row.isValid());
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {},
                      CalendarOutlineDelegate::checkboxRect(row).center().toPoint());

    EXPECT_TRUE(spinUntil([&] { return pendingFor(ScheduledNotification::kEventPrefix, event->id()).isEmpty(); }))
        << "the hidden calendar's reminder still waits to fire: " << planned.join(u' ').toStdString();
    // A fresh context reads what was saved to the store, not the calendar object the fixture's
    // context already holds.
    ModelContext reader(m_container);
    EXPECT_FALSE(reader.fetchFirst<Calendar>(Predicate::field(QStringLiteral("googleID")) == work->googleID())
                     ->showEvents());
}

// Answering and ignoring alike take the invitation's notification off the desktop.
TEST_F(WindowNotifications, AnsweringOrIgnoringAnInvitationInThePaneClosesItsShownNotification) {
    // Both rounds share one store and one server, so each uses an invitation ID of its own, and
    // the server's record still holds the first round's notification during the second.
    for (const InvitationPill::Kind kind : {InvitationPill::Kind::accept, InvitationPill::Kind::ignore}) {
        const QString id = QStringLiteral("offsite-%1").arg(int(kind));
        SCOPED_TRACE(id.toStdString());
        // The previous round's window is closed and its writes awaited before new data is seeded;
        // makeWindow() then replaces the context and repository.
        window.reset();
        if (repository) spinUntil([this] { return repository->backgroundWritesInFlight() == 0; });
        seeds().invitation(id, work, inDays(2), Seeds::awaiting({kMe}));
        context().save();
        run(service->notifySyncedInvitations(m_container, {}));
        ASSERT_EQ(pendingFor(ScheduledNotification::kInvitationPrefix, id).size(), 1);
        // The count is taken before the clock moves, because the request fires only once time
        // advances. When the record grows, its last entry is this invitation's, and its
        // server-side number is what a close call will name.
        const qsizetype before = server.notifications().size();
        clock->advance(1s);
        ASSERT_TRUE(spinUntil([&] { return server.notifications().size() > before; }));
        const uint shown = server.notifications().constLast().id;

        MainWindow& main = makeWindow();
        main.model().setSidebarMode(LeftSidebarMode::invitations);
        QApplication::processEvents();
        InvitationsPane* pane = main.invitationsPane();
        ASSERT_NE(pane, nullptr);
        // The pane's load is debounced and its filter throttled on the manual clock, so neither
        // happens by itself. The clock is advanced past the debounce, the load is awaited by its
        // counter, and only then is the throttle passed; the row is looked up after both.
        const int loads = pane->model().loadsApplied();
        clock->advance(InvitationsModel::kLoadDebounce);
        ASSERT_TRUE(spinUntil([&] { return pane->model().loadsApplied() > loads; }));
        clock->advance(InvitationsModel::kFilterThrottle);
        QApplication::processEvents();
        auto* row = qobject_cast<InvitationRow*>(pane->rowFor(id));
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->pills(), nullptr);
        QTest::mouseClick(row->pills()->pill(kind), Qt::LeftButton);

        EXPECT_TRUE(spinUntil([&] { return server.closeCalls().contains(shown); }))
            << "the invitation's notification stays on the desktop";
        // Closing the notification on the server is not enough: the centre must also have dropped
        // it from its own delivered list, or it would still count as shown.
        for (const DeliveredNotification& delivered : centre->deliveredNotifications())
            EXPECT_NE(delivered.request.userInfo.value(QStringLiteral("eventID")), id);
    }
}

}  // namespace
}  // namespace orvu::test
