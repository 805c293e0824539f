// Demo mode in the composed main window: its made-up accounts are the ones
// every control shows and works on, and nothing of it reaches Google.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QToolTip>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Grid/GridElement.h"
#include "Support/Coro.h"
#include "Support/LogCapture.h"
#include "Support/ScreenGeometry.h"
#include "Support/Screenshots.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/App/ProcessServices.h"
#include "orvu_Calendar/Editor/EditorPeopleSection.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Popovers/PopoverHost.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Settings/Accounts/AccountRow.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/DataMaintenance/SyncManagerMaintenanceService.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsSection.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Shared/NewCalendarSheet.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetStackView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetSlotView.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Counts every Google token the window's repository is asked for; gives none.
class CountingTokens : public TokenProvider {
public:
    int asked = 0;
    QCoro::Task<QString> accessToken(QString) override {
        ++asked;
        co_return QString();
    }
};

class DemoModeWindow : public ::testing::Test {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

// Opening a demo meeting's editor refreshed the work account's room
// directory and looked up every guest's picture on Google, each failing
// offline into the log at every opening. The demo's rooms are in its store
// and its people are its own: no token is asked for and nothing is logged.
TEST_F(DemoModeWindow, OpeningAMeetingWithGuestsAsksNoDirectoryAndLogsNoLookupFailure) {
    test::LogCapture log;
    auto tokens = std::make_shared<CountingTokens>();
    test::DemoWindow shown(ColorScheme::light, tokens);
    ASSERT_EQ(tokens->asked, 0);

    std::shared_ptr<Event> meeting;
    for (const auto& event : shown.context->fetch<Event>(FetchDescriptor{}))
        if (!event->isAllDay() && event->attendees().size() >= 2 &&
            event->calendarID() == QLatin1String("wren-primary"))
            meeting = event;
    ASSERT_NE(meeting, nullptr);
    for (int opening = 0; opening < 2; ++opening) {
        shown.window->model().setEditorItem(EventEditorItem(meeting, meeting->startDate(), std::nullopt,
                                                            false, EventEditorEventType::event, QString()));
        QApplication::processEvents();
        EventEditorSheet* sheet = shown.window->editorSheet()->sheet();
        ASSERT_NE(sheet, nullptr);
        auto* people = sheet->findChild<EditorPeopleSection*>();
        ASSERT_NE(people, nullptr);
        EXPECT_EQ(people->findChildren<QWidget*>(QStringLiteral("guest-row")).size(),
                  qsizetype(meeting->attendees().size()));
        ASSERT_TRUE(test::settleEvents());
        shown.window->model().setEditorItem(std::nullopt);
        QApplication::processEvents();
    }
    EXPECT_EQ(tokens->asked, 0) << "a demo editor asked Google for a token";
    EXPECT_FALSE(log.text().contains(QStringLiteral("Room directory refresh failed")))
        << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(QStringLiteral("lookup failed"))) << log.text().toStdString();
}

// The demo run as the `orvu` program composes it: the program's own services
// in demo mode (ProcessServices), the real scene, bootstrap and start-up
// over the demo store, the data operations read as the launch reads them,
// and the settings window's panes over the same services.
class DemoModeApplication : public ::testing::Test, public test::AppComposition {
protected:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> userDefaults = UserDefaults::inMemory();
    std::unique_ptr<ProcessServices> process;
    ApplicationServices services;
    std::unique_ptr<DataMaintenanceController> maintenance;
    std::shared_ptr<AccountProvider> accounts;

    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        // As the demo run's launch writes them before any window is built.
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            userDefaults->set(it.key(), it.value());
        ProcessServices::Environment environment;
        environment.demoModeEnabled = true;
        environment.defaults = userDefaults;
        process = std::make_unique<ProcessServices>(environment);
        services = process->applicationServices();
        ServiceStartupEnvironment startupEnvironment = test::signedOutDemoStartup(clock, userDefaults);
        if (services.accounts) startupEnvironment.accounts = services.accounts;
        if (services.tokens) startupEnvironment.tokens = services.tokens;
        accounts = startupEnvironment.accounts;
        maintenance = std::make_unique<DataMaintenanceController>(
            DataMaintenanceController::Environment{clock, [] { return true; }});
        startupEnvironment.hooks.connectDataMaintenance = [this](SyncManager* manager) {
            SyncManagerMaintenanceService::connect(*maintenance, *manager);
        };
        // What the launch reads into the data operations.
        refreshMaintenanceSnapshot = [this] {
            maintenance->setIsBootstrapReady(bootstrap && bootstrap->state() == AppBootstrap::State::ready);
            maintenance->setHasAccountsSnapshot(!accounts->accounts().isEmpty());
            maintenance->setIsRestrictedRuntime(startup && startup->isRestricted());
            maintenance->setIsOnlineSnapshot(true);
        };
        startupEnvironment.hooks.refreshMaintenanceSnapshot = refreshMaintenanceSnapshot;
        dataMaintenance = maintenance.get();
        demoMode = true;
        compose(test::demoContainer(clock), startupEnvironment,
                services.authentication ? services.authentication() : nullptr);
        window().resize(1440, 864);
        window().show();
        QApplication::setActiveWindow(&window());
        ASSERT_TRUE(test::settleEvents());
    }
    void TearDown() override {
        release();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The settings window over the run's services, as the launch fills its panes.
    std::unique_ptr<SettingsWindow> settingsWindow() {
        SettingsPaneServices paneServices;
        paneServices.defaults = userDefaults;
        paneServices.authentication = services.authentication ? services.authentication() : nullptr;
        paneServices.notifications = &center;
        paneServices.dataMaintenance = maintenance.get();
        paneServices.syncManager = syncManager.get();
        return test::openSettingsWindow(paneServices, SettingsTab::accounts);
    }

    QStringList demoAccounts() const {
        QStringList emails;
        for (const DemoMode::AccountProfile& profile : DemoMode::accountProfiles()) emails << profile.email;
        return emails;
    }
};

// File › New Calendar said no account was signed in while the sidebar listed
// the three demo accounts: the calendar now is made in the demo store for
// the first demo account, and the sidebar's list shows it.
TEST_F(DemoModeApplication, NewCalendarMakesTheCalendarInTheDemoStore) {
    ASSERT_EQ(services.authentication()->accounts(), demoAccounts());
    center.post(AppCommandNames::newCalendar);
    QApplication::processEvents();
    auto* sheet = window().findChild<NewCalendarSheet*>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->isVisible());
    sheet->nameField()->setText(QStringLiteral("Book club"));
    QTest::mouseClick(sheet->createButton(), Qt::LeftButton);
    const QPointer<NewCalendarSheet> shown(sheet);
    ASSERT_TRUE(test::spinUntil([&] { return !shown || !shown->isVisible(); }))
        << "the sheet stayed: "
        << (shown && shown->errorMessage() ? shown->errorMessage()->toStdString() : "");
    EXPECT_EQ(window().findChild<QMessageBox*>(), nullptr);
    std::shared_ptr<Calendar> made;
    for (const auto& calendar : startup->mainContext()->fetch<Calendar>(FetchDescriptor{}))
        if (calendar->name() == u"Book club") made = calendar;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->accountEmail(), demoAccounts().first());
    EXPECT_TRUE(made->canEdit());
    // The window's calendars, which its sidebar lists, hold it.
    EXPECT_TRUE(test::spinUntil([&] {
        for (const auto& calendar : window().model().allCalendars())
            if (calendar->name() == u"Book club") return true;
        return false;
    }));
}

// "Design review" on the demo Thursday: an ordinary event of the demo store.
constexpr const char* kDesignReviewID = "wren-primary-marketing-sync-20270401";

// Cut, Copy and Duplicate, with "This kind of event can't be cut." in the
// Edit menu, were missing on every demo event (their type was unset), though
// a signed-in event offers them: the demo's ordinary events offer and do all
// three, from the event's menu (Ctrl+D there too) and from the Edit menu, and
// the duplicate is an ordinary event at once, before any sync could type it.
TEST_F(DemoModeApplication, AnOrdinaryDemoEventIsCutCopiedAndDuplicatedFromItsMenuAndTheEditMenu) {
    const QString id = QString::fromLatin1(kDesignReviewID);
    WeekView* week = window().contentHost()->weekView();
    ASSERT_NE(week, nullptr);
    const auto tileCentre = [&]() -> std::optional<QPoint> {
        for (const GridElement& element : week->timedGrid()->scene().elements)
            if (element.kind == GridElementKind::timedTile && element.id == id)
                return element.frame.center().toPoint();
        return std::nullopt;
    };
    ASSERT_TRUE(test::spinUntil([&] { return tileCentre().has_value(); })) << "no Design review tile";
    const auto eventMenu = [&]() -> QMenu* {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        const QPoint at = *tileCentre();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, week->timedGrid()->mapToGlobal(at));
        QApplication::sendEvent(week->timedGrid(), &request);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    const auto item = [](QMenu* menu, const QString& text) -> QAction* {
        for (QAction* action : menu->actions())
            if (action->text() == text) return action;
        return nullptr;
    };
    const auto designReviews = [&] {
        return startup->mainContext()->fetch<Event>(
            FetchDescriptor{Predicate::field("title") == QStringLiteral("Design review")});
    };
    const EventClipboard* clipboard = window().clipboard();
    ASSERT_NE(clipboard, nullptr);

    QMenu* menu = eventMenu();
    ASSERT_NE(menu, nullptr);
    for (const char* text : {"Cut", "Copy", "Duplicate"}) {
        QAction* action = item(menu, QString::fromLatin1(text));
        ASSERT_NE(action, nullptr) << text << " is not in the event's menu";
        EXPECT_TRUE(action->isEnabled()) << text;
    }
    item(menu, QStringLiteral("Copy"))->trigger();
    ASSERT_TRUE(clipboard->copiedEvent().has_value());
    EXPECT_EQ(clipboard->copiedEvent()->sourceEventID, id);
    EXPECT_FALSE(clipboard->isCut());
    menu = eventMenu();
    ASSERT_NE(menu, nullptr);
    item(menu, QStringLiteral("Cut"))->trigger();
    EXPECT_TRUE(clipboard->isCut());

    // Ctrl+D in the open menu duplicates the event in place.
    const auto source = startup->mainContext()->fetch<Event>(FetchDescriptor{Predicate::field("id") == id});
    ASSERT_EQ(source.size(), 1u);
    QSet<QString> before;
    for (const auto& event : designReviews()) before.insert(event->id());
    menu = eventMenu();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_D, Qt::ControlModifier);
    std::shared_ptr<Event> duplicate;
    ASSERT_TRUE(test::spinUntil([&] {
        for (const auto& event : designReviews())
            if (!before.contains(event->id())) duplicate = event;
        return duplicate != nullptr;
    })) << "Ctrl+D made no duplicate";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu stayed open";
    EXPECT_EQ(duplicate->startDate(), source.front()->startDate());
    EXPECT_EQ(duplicate->endDate(), source.front()->endDate());
    EXPECT_EQ(duplicate->eventType(), QStringLiteral("default"));
    EXPECT_TRUE(duplicate->canCut());

    // The Edit menu acts on the selected event: a click on its tile selects it.
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    test::clickEventAt(*week->timedGrid(), *tileCentre(), *clock);
    ASSERT_TRUE(test::settleEvents());
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    QApplication::setActiveWindow(&window());
    week->timedGrid()->setFocus();
    AppMainMenu* main = window().mainMenu();
    main->validate(main->menu(QStringLiteral("edit")));
    for (const char* name : {"cut", "copy"}) {
        QAction* action = main->action(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->isEnabled()) << name << ": " << action->statusTip().toStdString();
    }
    main->action(QStringLiteral("copy"))->trigger();
    EXPECT_FALSE(clipboard->isCut());
    EXPECT_EQ(clipboard->copiedEvent()->sourceEventID, id);
    main->action(QStringLiteral("cut"))->trigger();
    EXPECT_TRUE(clipboard->isCut());
    EXPECT_EQ(clipboard->copiedEvent()->sourceEventID, id);
}

// Open in Google Tasks did nothing in demo mode and looked as if it could:
// the demo's tasks are made up, so it is disabled there, with the reason as
// its tooltip and status tip, in the task row's menu, the task chip's menu
// and the task's card.
TEST_F(DemoModeApplication, OpenInGoogleTasksIsDisabledWithItsReasonOnEveryRoute) {
    const QString why =
        QStringLiteral("Demo mode shows made-up tasks: they can’t be opened in Google Tasks.");
    const auto openItem = [](QWidget* popup) -> QAction* {
        auto* menu = qobject_cast<QMenu*>(popup);
        if (!menu) return nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == u"Open in Google Tasks") return action;
        return nullptr;
    };
    const auto askMenu = [](QWidget* widget, QPoint at) -> QWidget* {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &request);
        QApplication::processEvents();
        return QApplication::activePopupWidget();
    };

    // The tasks widget's row.
    auto* widgets =
        qobject_cast<RightSidebarWidgetsView*>(window().splitView()->inspectorController()->widgetsView());
    ASSERT_NE(widgets, nullptr);
    WidgetSlotView* slot = widgets->stack()->slotFor(RightSidebarWidget::tasks);
    auto* tasks = slot ? qobject_cast<TasksWidget*>(slot->content()) : nullptr;
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return !tasks->shownRows().isEmpty(); }));
    TaskRowView* row = tasks->shownRows().first();
    QAction* fromRow = openItem(askMenu(row, row->rect().center()));
    ASSERT_NE(fromRow, nullptr) << "the task row's menu has no Open in Google Tasks";
    EXPECT_FALSE(fromRow->isEnabled());
    EXPECT_EQ(fromRow->toolTip(), why);
    EXPECT_EQ(fromRow->statusTip(), why);

    // A task's pill in the week's all-day row: its menu, then its card.
    WeekAllDayView* allDay = window().contentHost()->weekView()->allDayRow();
    const auto pillCentre = [&]() -> std::optional<QPoint> {
        for (const GridElement& element : allDay->scene().elements)
            if (element.kind == GridElementKind::taskPill &&
                allDay->rect().contains(element.frame.center().toPoint()))
                return element.frame.center().toPoint();
        return std::nullopt;
    };
    ASSERT_TRUE(test::spinUntil([&] { return pillCentre().has_value(); })) << "no task in the all-day row";
    QAction* fromChip = openItem(askMenu(allDay, *pillCentre()));
    ASSERT_NE(fromChip, nullptr) << "the task chip's menu has no Open in Google Tasks";
    EXPECT_FALSE(fromChip->isEnabled());
    EXPECT_EQ(fromChip->toolTip(), why);
    EXPECT_EQ(fromChip->statusTip(), why);

    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    test::clickAt(*allDay, *pillCentre());
    TaskChipPopover* card = nullptr;
    ASSERT_TRUE(test::spinUntil([&] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (!card && top->isVisible()) card = top->findChild<TaskChipPopover*>();
        return card != nullptr;
    })) << "the task's card did not open";
    auto* open = card->findChild<QAbstractButton*>(QStringLiteral("taskPopoverOpen"));
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->isEnabled());
    EXPECT_EQ(open->toolTip(), why);
}

// For a person to look at (docs/screenshots/demo-parity/): the menu of the
// demo's "Design review" with Cut, Copy and Duplicate, and the task row's
// menu with Open in Google Tasks disabled, its reason shown as the pointer
// rests on it. The images of the code before the demo's events had their
// type are in the folder's before/ (the same test, run on that code).
TEST_F(DemoModeApplication, EventAndTaskMenuScreenshots) {
    // A screen that holds the window, so that its menus open where they are asked for.
    const test::ScreenGeometry screen(QRect(0, 0, 1920, 1080));
    window().move(0, 0);
    ASSERT_TRUE(test::settleEvents());
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("demo-parity"));
    const auto closePopups = [] {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QToolTip::hideText();
        QApplication::processEvents();
    };
    const auto menuAt = [&](QWidget* widget, QPoint at) -> QMenu* {
        closePopups();
        QContextMenuEvent request(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &request);
        QApplication::processEvents();
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    // The area around `anchor` (global) and the popups, with the window below them.
    const auto save = [&](const QRect& anchor, const QList<QWidget*>& popups, const QString& name) {
        QRect area = anchor;
        for (QWidget* popup : popups)
            if (popup && popup->isVisible()) area = area.united(popup->geometry());
        area = area.adjusted(-24, -24, 24, 24).intersected(screen.screen()->geometry());
        QList<QWidget*> windows{&window()};
        windows += popups;
        const QString failed = test::saveScreenAtScales(area, windows, folder, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    };

    WeekView* week = window().contentHost()->weekView();
    ASSERT_NE(week, nullptr);
    std::optional<QRectF> tile;
    ASSERT_TRUE(test::spinUntil([&] {
        for (const GridElement& element : week->timedGrid()->scene().elements)
            if (element.kind == GridElementKind::timedTile && element.id == QLatin1String(kDesignReviewID))
                tile = element.frame;
        return tile.has_value();
    }));
    // Asked for at the tile's lower right, so the menu leaves its title in view.
    QMenu* eventMenu = menuAt(week->timedGrid(), (tile->bottomRight() - QPointF(6, 6)).toPoint());
    ASSERT_NE(eventMenu, nullptr);
    const QRect tileOnScreen(week->timedGrid()->mapToGlobal(tile->topLeft().toPoint()),
                             tile->size().toSize());
    save(tileOnScreen, {eventMenu}, QStringLiteral("demo-event-menu"));

    auto* widgets =
        qobject_cast<RightSidebarWidgetsView*>(window().splitView()->inspectorController()->widgetsView());
    ASSERT_NE(widgets, nullptr);
    WidgetSlotView* slot = widgets->stack()->slotFor(RightSidebarWidget::tasks);
    auto* tasks = slot ? qobject_cast<TasksWidget*>(slot->content()) : nullptr;
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return !tasks->shownRows().isEmpty(); }));
    TaskRowView* row = tasks->shownRows().first();
    QMenu* taskMenu = menuAt(row, QPoint(row->width() / 3, row->height() / 2));
    ASSERT_NE(taskMenu, nullptr);
    QWidget* tip = nullptr;
    for (QAction* action : taskMenu->actions()) {
        if (action->text() != u"Open in Google Tasks") continue;
        const QPoint on = taskMenu->actionGeometry(action).center();
        QHelpEvent hover(QEvent::ToolTip, on, taskMenu->mapToGlobal(on));
        QApplication::sendEvent(taskMenu, &hover);
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->inherits("QTipLabel")) tip = top;
    }
    const QRect rowOnScreen(row->mapToGlobal(QPoint(0, 0)), row->size());
    save(rowOnScreen, {taskMenu, tip}, QStringLiteral("demo-task-menu"));
    closePopups();
}

// The demo accounts are Workspace accounts, as the account service gives
// them: the editor offers focus time, out of office and working location,
// which it disabled "Requires a Google Workspace account", and focus time
// has its Decline and Google Chat rows.
TEST_F(DemoModeApplication, TheDemoAccountsAreWorkspaceAccountsInTheEditor) {
    const Date start = clock->now();
    window().model().setEditorItem(EventEditorItem(nullptr, start, start.addingSeconds(3600), false,
                                                   EventEditorEventType::event, QString()));
    QApplication::processEvents();
    EventEditorSheet* sheet = window().editorSheet()->sheet();
    ASSERT_NE(sheet, nullptr);
    for (const char* type : {"focusTime", "outOfOffice", "workingLocation"}) {
        auto* chip = sheet->findChild<QPushButton*>(QStringLiteral("editor-type-") + QLatin1String(type));
        ASSERT_NE(chip, nullptr) << type;
        EXPECT_TRUE(chip->isEnabled()) << type << ": " << chip->toolTip().toStdString();
    }
    // As focus time it shows its Decline and Google Chat rows.
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("editor-type-focusTime")),
                      Qt::LeftButton);
    ASSERT_TRUE(test::settleEvents());
    sheet = window().editorSheet()->sheet();
    ASSERT_NE(sheet, nullptr);
    for (const char* name : {"editor-auto-decline-section", "auto-decline-switch", "do-not-disturb"}) {
        auto* row = sheet->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(row, nullptr) << name;
        EXPECT_TRUE(row->isVisible()) << name;
    }
}

// Sync Now and Sync Diagnostics looked enabled and did nothing; the data
// operations do not run in demo mode, and each of their controls says so.
TEST_F(DemoModeApplication, SyncControlsAreDisabledAndSayWhy) {
    const QString why = QStringLiteral("Data operations are not available in demo mode.");
    ASSERT_EQ(maintenance->availability(), DataMaintenanceController::Availability::restrictedRuntime);
    QToolButton* refresh = window().toolbar()->syncButton();
    EXPECT_FALSE(refresh->isEnabled());
    EXPECT_EQ(refresh->toolTip(), why);
    AppMainMenu* menu = window().mainMenu();
    for (const char* id : {"refresh", "syncDiagnostics"}) {
        QAction* action = menu->action(QString::fromLatin1(id));
        ASSERT_NE(action, nullptr) << id;
        menu->validate(qobject_cast<QMenu*>(action->parent()));
        EXPECT_FALSE(action->isEnabled()) << id;
        EXPECT_EQ(action->statusTip(), why) << id;
    }
}

// Settings › Accounts said no account was connected: it lists the demo
// accounts, and what cannot work on made-up accounts is disabled with the
// reason, the data operations of its Advanced group too.
TEST_F(DemoModeApplication, SettingsListsTheDemoAccountsAndSaysWhyTheirControlsAreOff) {
    const std::unique_ptr<SettingsWindow> settings = settingsWindow();
    auto* pane = qobject_cast<AccountsSettingsTab*>(settings->pane(SettingsTab::accounts));
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->googleSection()->findChild<QWidget*>(QStringLiteral("noAccounts")), nullptr);
    for (const QString& account : demoAccounts()) {
        auto* row = qobject_cast<AccountRow*>(pane->accountRow(account));
        ASSERT_NE(row, nullptr) << account.toStdString();
        EXPECT_TRUE(row->isVisible());
        EXPECT_FALSE(row->trashButton()->isEnabled());
        EXPECT_FALSE(row->trashButton()->toolTip().isEmpty());
        EXPECT_FALSE(row->reconnectButton()->isVisible());
    }
    EXPECT_FALSE(pane->addAccountButton()->isEnabled());
    EXPECT_TRUE(pane->addAccountButton()->toolTip().contains(QStringLiteral("Demo mode")));
    EXPECT_EQ(pane->googleClientForm(), nullptr);
    EXPECT_FALSE(pane->deleteAllButton()->isEnabled());
    EXPECT_FALSE(pane->deleteAllButton()->toolTip().isEmpty());
    auto* syncNow = pane->findChild<QPushButton*>(QStringLiteral("data-sync-now"));
    ASSERT_NE(syncNow, nullptr);
    EXPECT_FALSE(syncNow->isEnabled());
    EXPECT_EQ(syncNow->toolTip(), QStringLiteral("Data operations are not available in demo mode."));
    // Nothing of the demo accounts reached the user's stored accounts.
    EXPECT_FALSE(userDefaults->object(QStringLiteral("accounts")).isValid());
}

// The Accounts tab of the demo run for a person to look at, light and dark,
// at scales 1 and 2 (docs/screenshots/demo/demo-settings-accounts-*).
TEST_F(DemoModeApplication, SettingsAccountsScreenshots) {
    QTemporaryDir temporary;
    const QString folder = test::screenshotFolder(temporary, QStringLiteral("demo"));
    for (const char* appearance : {"Light", "Dark"}) {
        userDefaults->set(QStringLiteral("appearanceMode"), QString::fromLatin1(appearance));
        const std::unique_ptr<SettingsWindow> settings = settingsWindow();
        const QString failed = test::saveAtScales(
            *settings, folder,
            QStringLiteral("demo-settings-accounts-%1").arg(QString::fromLatin1(appearance).toLower()));
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
    }
}

}  // namespace
}  // namespace orvu
