// The controls that open the settings window, through the composed
// application: the main-window scene over a real bootstrap, the delegate
// whose hook opens the one settings window, and the tray panel beside it.
// Each control opens the window on its own tab: the right sidebar's
// "Customize in Settings…" on General, the editor's "Open Settings" on the
// tab of the access it explains, the tray panel's "Settings…" on the tab
// shown last; a second open raises the same window.
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Preferences/RightSidebarLayout.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/SettingsScene.h"
#include "orvu_Calendar/Editor/EventEditorSheet.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarActionItem.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarMenu.h"
#include "orvu_Calendar/MenuBar/Panel/MenuBarRowView.h"
#include "orvu_Calendar/Runtime/CommandLine.h"
#include "orvu_Calendar/Runtime/ServiceStartup.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataAndSyncSections.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/General/GeneralSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/Sidebar/SidebarSettingsTab.h"
#include "orvu_Calendar/Settings/Tasks/TasksSettingsTab.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarEmptyStateView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

// Composes the services over the demo container and joins the settings scene to the delegate
// through a hook, so a tab name given to the delegate ends in SettingsScene::open. SetUp leaves
// the bootstrap unstarted. A test first writes the defaults that must be there at launch, then
// calls openCalendar, and only after that works the control it is about. The results are read back
// as the window's current tab and the tab text stored in the defaults.
class SettingsWindowOpening : public ::testing::Test {
protected:
    void SetUp() override {
        // The zone is process-wide, so it is set before any service is composed, and TearDown
        // takes it back for the tests that follow.
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        app.composeServices(test::demoContainer(clock), test::signedOutDemoStartup(clock, defaults));
        // The panes as the application fills them.
        maintenance = std::make_unique<DataMaintenanceController>(
            DataMaintenanceController::Environment{clock, [] { return false; }});
        SettingsPaneServices panes;
        panes.defaults = defaults;
        // The container is looked up at each call instead of being captured here, because the
        // bootstrap has not started yet. A pane that asks before the state is ready gets null.
        panes.container = [this]() -> std::shared_ptr<ModelContainer> {
            return app.bootstrap->state() == AppBootstrap::State::ready ? app.bootstrap->container()
                                                                        : nullptr;
        };
        panes.notifications = &app.center;
        // The panes get a raw pointer. The fixture keeps ownership and declares maintenance before
        // settings, so the controller outlives the scene that uses it.
        panes.dataMaintenance = maintenance.get();
        panes.syncManager = app.syncManager.get();
        settings = std::make_unique<SettingsScene>(test::settingsEnvironment(panes));
        AppDelegateHooks hooks;
        // The hook reads the settings member when it is called, so it must not fire after TearDown
        // has reset the scene.
        hooks.openSettingsWindow = [this](const QString& tab) { settings->open(tab); };
        delegate = std::make_unique<AppDelegate>(clock, app.center, std::move(hooks));
        // Built last, since the bootstrap, sync manager, startup and delegate are dereferenced
        // here and must already exist.
        context = std::make_unique<ApplicationContext>(
            ApplicationContext{app.options, true, clock, defaults, app.center, *app.bootstrap,
                               *app.syncManager, *app.startup, *delegate});
    }

    // Takes the windows down while the services they were built over still stand, because those
    // members are destroyed only after TearDown returns. The active window and the time zone are
    // application-wide, so both are cleared for the next test.
    void TearDown() override {
        panel.reset();
        scene.reset();
        settings.reset();
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The scene is made before the bootstrap starts, so it is in place when the store becomes
    // ready. test::run drives the start to its end, and processEvents then delivers what was
    // queued. The returned reference lasts as long as this scene: another call would replace it.
    MainWindow& openCalendar() {
        scene = std::make_unique<MainWindowScene>(*context);
        test::run(app.bootstrap->start());
        QApplication::processEvents();
        return *scene->window();
    }

    SettingsWindow* settingsWindow() const { return settings->window(); }
    // The "(unset)" fallback lets a failed comparison tell a missing key from an empty stored
    // text.
    QString storedTab() const {
        return defaults->string(QStringLiteral("selectedSettingsTab")).value_or(QStringLiteral("(unset)"));
    }

    // Starts at the demo's anchor, and no test here advances it, so now() gives the same moment
    // throughout a test.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    // Held in memory and made anew for each test, so a tab stored by one test cannot steer
    // another.
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    test::AppComposition app;
    std::unique_ptr<DataMaintenanceController> maintenance;
    std::unique_ptr<SettingsScene> settings;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<ApplicationContext> context;
    std::unique_ptr<MainWindowScene> scene;
    std::unique_ptr<MenuBarMenu> panel;
};

TEST_F(SettingsWindowOpening, CustomizeInSettingsOpensGeneralOverAnyStoredTab) {
    using Entry = RightSidebarLayout::Entry;
    // All three entries carry false, which leaves the sidebar no widget to show and so brings up
    // the empty state that holds the button. This is stored before the calendar opens.
    defaults->set(QString::fromLatin1(RightSidebarLayout::storageKey),
                  RightSidebarLayout({Entry(RightSidebarWidget::agenda, false, 1),
                                      Entry(RightSidebarWidget::tasks, false, 1),
                                      Entry(RightSidebarWidget::pomodoro, false, 1)})
                      .rawValue());
    // A stored tab other than General makes the check telling: if the button merely fell back on
    // the stored tab, the window would come up on "tasks".
    defaults->set(QStringLiteral("selectedSettingsTab"), QStringLiteral("tasks"));
    MainWindow& window = openCalendar();
    window.model().updateRightSidebar(
        [](RightSidebarState& s) { s.content = RightSidebarContent::widgets(); });
    QApplication::processEvents();
    auto* empty = window.findChild<RightSidebarEmptyStateView*>();
    ASSERT_NE(empty, nullptr);
    ASSERT_TRUE(empty->isVisible());
    // Must stand before the first click, as window() is null only until something opens Settings.
    EXPECT_EQ(settingsWindow(), nullptr) << "the settings window is made on its first open";

    QTest::mouseClick(empty->customizeButton(), Qt::LeftButton);
    ASSERT_NE(settingsWindow(), nullptr);
    EXPECT_TRUE(settingsWindow()->isVisible());
    EXPECT_EQ(settingsWindow()->currentTab(), SettingsTab::general);
    EXPECT_EQ(storedTab(), QStringLiteral("general"));

    // Once more after a click on another tab: the same window, on General again.
    SettingsWindow* first = settingsWindow();
    // Uses the enum's value as the index in the tab bar, so the two orders must agree. The
    // assertion on the current tab below stops the test if they do not.
    QTest::mouseClick(first->tabBar(), Qt::LeftButton, {},
                      first->tabBar()->tabRect(static_cast<int>(SettingsTab::focus)).center());
    ASSERT_EQ(first->currentTab(), SettingsTab::focus);
    // The pointer is used again after this close, so closing must hide the window and not delete
    // it.
    first->close();
    QTest::mouseClick(empty->customizeButton(), Qt::LeftButton);
    EXPECT_EQ(settingsWindow(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->currentTab(), SettingsTab::general);
}

TEST_F(SettingsWindowOpening, TheTasksAndAccountsTabsHoldTheirPanesOverTheOpenStore) {
    openCalendar();
    delegate->openSettingsWindow(QStringLiteral("tasks"));
    QApplication::processEvents();
    ASSERT_NE(settingsWindow(), nullptr);
    // The cast gives null for a pane of another type as well as for no pane, so the assertion
    // below covers both.
    auto* tasks = qobject_cast<TasksSettingsTab*>(settingsWindow()->pane(SettingsTab::tasks));
    ASSERT_NE(tasks, nullptr) << "the tasks tab holds the tasks pane";
    EXPECT_FALSE(tasks->model().taskLists().empty()) << "over the open store's task lists";

    // Stored before the accounts tab is opened, so the flag is already there when the pane looks
    // for it.
    defaults->set(QStringLiteral("settingsAdvancedExpanded.accounts"), true);
    delegate->openSettingsWindow(QStringLiteral("accounts"));
    QApplication::processEvents();
    ASSERT_EQ(settingsWindow()->currentTab(), SettingsTab::accounts);
    auto* sections = settingsWindow()->pane(SettingsTab::accounts)->findChild<DataAndSyncSections*>();
    ASSERT_NE(sections, nullptr) << "the accounts pane's Advanced group holds the data-and-sync sections";
    auto* syncNow = sections->findChild<QPushButton*>(QStringLiteral("data-sync-now"));
    ASSERT_NE(syncNow, nullptr);
    EXPECT_FALSE(syncNow->isEnabled()) << "no engine is wired to the controller here";

    settingsWindow()->open(QStringLiteral("general"));
    auto* general = qobject_cast<GeneralSettingsTab*>(settingsWindow()->pane(SettingsTab::general));
    ASSERT_NE(general, nullptr);
    general->showSidebarSheet();
    ASSERT_NE(general->sidebarSheet(), nullptr);
    EXPECT_NE(general->sidebarSheet()->findChild<SidebarSettingsTab*>(), nullptr)
        << "Customize… shows the right-sidebar pane";
    // Dismisses the sheet so that it is not still open when TearDown destroys Settings.
    general->sidebarSheet()->reject();
}

TEST_F(SettingsWindowOpening, TheEditorsOpenSettingsOpensTheTabOfTheAccessItExplains) {
    MainWindow& window = openCalendar();
    const Date start = clock->now();
    // A one-hour item (3600 seconds) from the clock's now. Setting it on the model is what makes
    // the presenter show the sheet, which is fetched once events have run.
    window.model().setEditorItem(EventEditorItem(nullptr, start, start.addingSeconds(3600), false,
                                                 EventEditorEventType::event, QString()));
    QApplication::processEvents();
    EventEditorSheet* sheet = window.editorSheet()->sheet();
    ASSERT_NE(sheet, nullptr);

    // Each row pairs the setter that raises an explanation with the getter for its alert and the
    // tab its button must open, so another kind of access needs only another row.
    struct Case {
        void (EventEditorSheet::*explain)(bool);
        QMessageBox* (EventEditorSheet::*alert)() const;
        SettingsTab opens;
    };
    const Case cases[] = {
        {&EventEditorSheet::setShowLocationSettingsExplanation, &EventEditorSheet::locationSettingsAlert,
         SettingsTab::notifications},
        {&EventEditorSheet::setShowContactsSettingsExplanation, &EventEditorSheet::contactsSettingsAlert,
         SettingsTab::general},
    };
    // The window stays open between the rows. The second therefore starts on Notifications and
    // passes only if the button moves an open window to General and stores that.
    for (const Case& c : cases) {
        (sheet->*c.explain)(true);
        QMessageBox* alert = (sheet->*c.alert)();
        ASSERT_NE(alert, nullptr);
        // Found by object name, so a change to the button's caption does not break the lookup.
        alert->findChild<QPushButton*>(QStringLiteral("editorSettingsOpen"))->click();
        QApplication::processEvents();
        ASSERT_NE(settingsWindow(), nullptr);
        EXPECT_TRUE(settingsWindow()->isVisible());
        EXPECT_EQ(settingsWindow()->currentTab(), c.opens);
        EXPECT_EQ(storedTab(), SettingsTabs::rawValue(c.opens));
    }
}

TEST_F(SettingsWindowOpening, TheTrayPanelsSettingsItemOpensTheTabShownLast) {
    // "dataSync" is an older text that resolves to the accounts tab. The window must show Accounts
    // while the stored text stays "dataSync", which shows that opening on the last tab reads the
    // setting without rewriting it.
    defaults->set(QStringLiteral("selectedSettingsTab"), QStringLiteral("dataSync"));
    openCalendar();
    MenuBarMenu::Environment environment;
    environment.clock = clock;
    environment.notifications = &app.center;
    // As the application hands it to the panel.
    environment.openSettingsWindow = [this](const QString& tab) { delegate->openSettingsWindow(tab); };
    // The environment is moved into the panel, so its fields have to be filled in before this
    // line.
    panel = std::make_unique<MenuBarMenu>([] { return nullptr; }, std::move(environment));
    panel->open();
    MenuBarActionItem* item = nullptr;
    // Rows of other kinds fail the cast and are skipped. The title must match exactly, with the
    // single ellipsis character and not three dots. Without a match item stays null, and the
    // assertion stops the test before the click.
    for (MenuBarRowItem* row : panel->items())
        if (auto* action = qobject_cast<MenuBarActionItem*>(row);
            action && action->title() == QStringLiteral("Settings…"))
            item = action;
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(item->rowView(), Qt::LeftButton, {}, item->rowView()->rect().center());
    QApplication::processEvents();
    ASSERT_NE(settingsWindow(), nullptr);
    EXPECT_TRUE(settingsWindow()->isVisible());
    EXPECT_EQ(settingsWindow()->currentTab(), SettingsTab::accounts);
    EXPECT_EQ(storedTab(), QStringLiteral("dataSync")) << "the older text stays until a tab is clicked";

    // The launcher's "Settings…" does the same.
    settingsWindow()->close();
    // The stored text is still "dataSync" here, so this route has to resolve it to Accounts too.
    delegate->launcherOpenSettings();
    EXPECT_TRUE(settingsWindow()->isVisible());
    EXPECT_EQ(settingsWindow()->currentTab(), SettingsTab::accounts);
}

// "orvu.openSettings" from anywhere in the window: its "tab"; without one,
// the tab shown last, as the menu's "Settings…", with nothing written.
TEST_F(SettingsWindowOpening, TheOpenSettingsCommandOpensItsTabAndTheTabShownLastWithoutOne) {
    defaults->set(QStringLiteral("selectedSettingsTab"), QStringLiteral("focus"));
    openCalendar();
    // The window is checked on the next line with no event processing between, so the command has
    // to be handled within post itself.
    app.center.post(QStringLiteral("orvu.openSettings"));
    ASSERT_NE(settingsWindow(), nullptr);
    EXPECT_TRUE(settingsWindow()->isVisible());
    EXPECT_EQ(settingsWindow()->currentTab(), SettingsTab::focus);
    EXPECT_EQ(storedTab(), QStringLiteral("focus"));
    // Naming a tab both moves the open window and stores the choice: "focus" becomes "tasks".
    app.center.post(QStringLiteral("orvu.openSettings"), {{QStringLiteral("tab"), QStringLiteral("tasks")}});
    EXPECT_EQ(settingsWindow()->currentTab(), SettingsTab::tasks);
    EXPECT_EQ(storedTab(), QStringLiteral("tasks"));
    settingsWindow()->close();
    // With no tab named, the window must come back on "tasks", stored by the command before, and
    // not on the "focus" the test began with.
    app.center.post(QStringLiteral("orvu.openSettings"));
    EXPECT_TRUE(settingsWindow()->isVisible());
    EXPECT_EQ(settingsWindow()->currentTab(), SettingsTab::tasks);
}

}  // namespace
}  // namespace orvu
