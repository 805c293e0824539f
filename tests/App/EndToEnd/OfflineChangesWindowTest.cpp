// Changes made in a connected window while Google cannot be reached: a new
// event made in the inspector, a duplicate, a pasted copy, a deletion and an
// inspector rename. Each is kept in the queue, and the window says that it
// waits for Google, where it was made (the inspector's header) and in the
// calendar's status; "Not saved" is left to a change the store did not keep.
// With Google back, the user's refresh (R) sends every one at once, back-off
// or not.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuSync/SyncManager.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/Screenshots.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Form/EventInspectorForm.h"
#include "orvu_Calendar/Inspector/Form/InspectorHeader.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/CalendarStatusOverlay.h"
#include "orvu_Calendar/MainWindow/DayWeekPageHost.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

class OfflineChangesWindowTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        monitor = std::make_unique<ShortcutKeyMonitor>(center);
        qApp->installEventFilter(monitor.get());
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.connectivity = [] { return true; };
        manager = std::make_unique<SyncManager>(environment);
        manager->attach(sharedRepository());
    }
    void TearDown() override {
        monitor.reset();
        window.reset();
        manager.reset();
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    MainWindow& makeWindow() {
        // New events are made in the inspector.
        m_defaults->set(QString::fromLatin1(InspectorEditorSetting::kKey), true);
        MainWindow::Environment environment = test::quietWindowEnvironment(
            clock, m_defaults, center, delegate, clipboard, {QStringLiteral("a@x"), QStringLiteral("b@y")});
        // A window with its sync manager, whose loop does not run: the
        // user's refresh is a cycle of it.
        environment.quietLaunch = false;
        environment.syncManager = manager.get();
        window = std::make_unique<MainWindow>(std::move(environment));
        test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
        EXPECT_TRUE(test::spinUntil([this] { return !window->model().allCalendars().empty(); }));
        settle();
        return *window;
    }
    std::shared_ptr<Event> syncedEvent(const char* googleID, const char* title, Date start) {
        const Date end = start.addingSeconds(3600);
        calendars.putEvent("work", {{"id", googleID},
                                    {"summary", title},
                                    {"eventType", "default"},
                                    {"start", {{"dateTime", test::FakeGoogle::rfc3339(start)}}},
                                    {"end", {{"dateTime", test::FakeGoogle::rfc3339(end)}}}});
        return storeEvent(QString::fromLatin1(googleID), QStringLiteral("work"), QString::fromLatin1(title),
                          start, end);
    }
    void settle() {
        test::SyncDriver driver(clock, transport, repository->syncActor());
        driver.settle([&] { return repository->backgroundWritesInFlight() == 0 && !manager->isBusy(); });
        QApplication::processEvents();
    }
    // Google's event writes break off as an unreachable host does, while `unreachable`.
    void cutGoogleOff() {
        for (const auto& [method, path] : {std::pair{"POST", test::FakeGoogleCalendar::kEventsPath},
                                           std::pair{"PATCH", test::FakeGoogleCalendar::kEventPath},
                                           std::pair{"DELETE", test::FakeGoogleCalendar::kEventPath}})
            google.server().route(method, path).guard([this](const test::RecordedRequest&) {
                return unreachable ? std::optional<test::Reply>(test::Reply::reset()) : std::nullopt;
            });
    }
    std::shared_ptr<Event> withTitle(const QString& title) {
        const auto found = mainContext->fetch<Event>(FetchDescriptor{Predicate::field("title") == title});
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The right sidebar's inspector on `event` (or its draft), loaded.
    EventInspectorView* shownInspector(const std::function<bool(EventInspectorController&)>& which) {
        EventInspectorView* found = nullptr;
        const bool shows = test::spinUntil([&] {
            found = nullptr;
            for (auto* view : window->findChildren<EventInspectorView*>())
                if (view->isVisible() && view->controller() && view->controller()->isLoaded() &&
                    which(*view->controller()))
                    found = view;
            return found != nullptr;
        });
        EXPECT_TRUE(shows) << "the inspector";
        return found;
    }
    EventInspectorView* inspect(const std::shared_ptr<Event>& event) {
        window->model().updateRightSidebar(
            [&](RightSidebarState& state) { state.inspectEvent(event, false); });
        return shownInspector([&](EventInspectorController& controller) {
            return !controller.isDraft() && controller.event()->id() == event->id();
        });
    }
    static QString headerWords(EventInspectorView& inspector) {
        InspectorHeader* header = inspector.form()->header();
        if (header->retryButton()->isVisible()) return header->retryButton()->text();
        return header->statusLabel()->isVisible() ? header->statusLabel()->text() : QString();
    }
    QString waitingPill() {
        CalendarStatusPill* pill = window->statusOverlay()->waitingChangesPill();
        return pill->isVisible() ? pill->text() : QString();
    }
    qint64 queued() { return mainContext->fetchCount<PendingSyncMutation>(); }

    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<SyncManager> manager;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ShortcutKeyMonitor> monitor;
    bool unreachable = true;
};

TEST_F(OfflineChangesWindowTest, ChangesKeptInTheQueueSayTheyWaitForGoogleAndOnlyAChangeNotKeptIsNotSaved) {
    const Date tomorrow = at("2027-04-02T10:00:00+02:00");
    syncedEvent("e1", "Review", tomorrow);
    syncedEvent("e2", "Standup", tomorrow.addingSeconds(3 * 3600));
    MainWindow& main = makeWindow();
    EXPECT_EQ(waitingPill(), QString()) << "nothing waits yet";
    cutGoogleOff();
    EventActionHandler& actions = main.model().actions();

    // A new event made in the inspector: once stored, its header says it waits.
    ASSERT_TRUE(actions.createEventInRange());
    actions.createEventInRange()(tomorrow.addingSeconds(86400), tomorrow.addingSeconds(86400 + 1800));
    EventInspectorView* draft =
        shownInspector([](EventInspectorController& controller) { return controller.isDraft(); });
    ASSERT_NE(draft, nullptr);
    draft->controller()->model().setTitle(QStringLiteral("Planning"));
    draft->controller()->commitNow();
    settle();
    ASSERT_NE(withTitle(QStringLiteral("Planning")), nullptr) << "the store kept the new event";
    EXPECT_EQ(headerWords(*draft), QStringLiteral("Waiting for Google"));
    EXPECT_EQ(waitingPill(), QStringLiteral("1 change waits for Google"));

    // A duplicate, a pasted copy and a deletion: the calendar's status counts them.
    ASSERT_TRUE(actions.duplicateEvent());
    actions.duplicateEvent()(*withTitle(QStringLiteral("Review")));
    settle();
    EXPECT_EQ(waitingPill(), QStringLiteral("2 changes wait for Google"));
    ASSERT_TRUE(clipboard.copy(*withTitle(QStringLiteral("Standup"))));
    ASSERT_TRUE(actions.pasteEvent());
    actions.pasteEvent()(tomorrow.addingSeconds(2 * 86400), true);
    settle();
    EXPECT_EQ(waitingPill(), QStringLiteral("3 changes wait for Google"));
    main.contentHost()->weekView()->host().setSelectedEventID(QStringLiteral("work__e2"));
    AppMainMenu* menu = main.mainMenu();
    menu->validate(menu->menu(QStringLiteral("event")));
    QAction* remove = menu->action(QStringLiteral("deleteSelectedEvent"));
    ASSERT_TRUE(remove && remove->isEnabled());
    remove->trigger();
    settle();
    EXPECT_EQ(stored(QStringLiteral("work__e2")), nullptr);
    EXPECT_EQ(waitingPill(), QStringLiteral("4 changes wait for Google"));

    // The inspector's rename is kept: it waits for Google, it is not "Not saved".
    EventInspectorView* inspector = inspect(stored(QStringLiteral("work__e1")));
    ASSERT_NE(inspector, nullptr);
    inspector->controller()->model().setTitle(QStringLiteral("Review notes"));
    inspector->controller()->commitNow();
    settle();
    EXPECT_EQ(stored(QStringLiteral("work__e1"))->title(), QStringLiteral("Review notes"));
    EXPECT_EQ(headerWords(*inspector), QStringLiteral("Waiting for Google")) << "kept, not \"Not saved\"";
    EXPECT_EQ(waitingPill(), QStringLiteral("5 changes wait for Google"));
    EXPECT_EQ(queued(), 5);
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("offline-changes"));
    EXPECT_TRUE(test::renderAtScale(main, 1).save(folder + QStringLiteral("/window-changes-wait.png")));

    // A rename the store could not keep is the one that is not saved.
    executeOutside(
        QStringLiteral("CREATE TRIGGER refuse_update BEFORE UPDATE ON Event BEGIN "
                       "SELECT RAISE(ABORT, 'disk full'); END;"));
    inspector->controller()->model().setTitle(QStringLiteral("Review notes, lost"));
    inspector->controller()->commitNow();
    settle();
    EXPECT_EQ(headerWords(*inspector), QStringLiteral("Not saved — Retry"));
    executeOutside(QStringLiteral("DROP TRIGGER refuse_update;"));
    inspector->form()->header()->retryButton()->click();  // the store takes it now; Google still cannot
    settle();
    EXPECT_EQ(headerWords(*inspector), QStringLiteral("Waiting for Google"));

    // Google is back; the changes are in their back-off. R, pressed over the
    // calendar, sends them all now.
    unreachable = false;
    google.server().clearRequests();
    QApplication::setActiveWindow(&main);
    if (QWidget* typing = QApplication::focusWidget()) typing->clearFocus();  // out of the title field
    QTest::keyClick(&main, Qt::Key_R);
    settle();
    EXPECT_EQ(queued(), 0) << "every queued change went with the refresh";
    EXPECT_EQ(waitingPill(), QString());
    EXPECT_EQ(calendars.event("work", "e1")->value("summary", ""), "Review notes, lost");
    EXPECT_EQ(calendars.event("work", "e2")->value("status", ""), "cancelled");
    EXPECT_EQ(google.server().requests("POST", "/calendar/v3/calendars/work/events").size(), 3u)
        << "the new event, the duplicate and the pasted copy, each once";
    EXPECT_EQ(headerWords(*inspector), QStringLiteral("Saved"));
}

}  // namespace
}  // namespace orvu
