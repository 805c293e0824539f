/*
 * Builds the real main menu on a test window and checks it through key presses, triggered actions
 * and the texts and enabled states of its items. Commands leave their traces in the fixture:
 * posted notification names, opened windows, and counters for quitting and for asking for the
 * sidebar. Item states are brought up to date by validating a menu, so a test changes a setting,
 * the selection or the controller, validates, and then reads the items. Key tests also depend on
 * which of two widgets has the focus, a text field or a plain widget, since a focused field has
 * first claim on letters and edit commands.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QVBoxLayout>
#include <functional>

#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "Support/Coro.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/Menu/WindowOpener.h"
#include "orvu_Calendar/MainWindow/SelectedEventMenuState.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"

namespace orvu {
namespace {

class AppMainMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.setObjectName(QStringLiteral("main"));
        auto* content = new QWidget(&window);
        auto* layout = new QVBoxLayout(content);
        field = new QLineEdit(content);
        plain = new QWidget(content);
        // Accepts the keyboard focus but takes no text, so keys sent to it are free to act as
        // commands.
        plain->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(field);
        layout->addWidget(plain);
        window.setCentralWidget(content);

        WindowOpener::Environment openerEnvironment;
        openerEnvironment.bringMainWindowToFront = [this] { opened.append(QStringLiteral("main")); };
        openerEnvironment.openSettingsWindow = [this](const QString& tab) {
            // An empty tab leaves just "settings:", the mark of a request that names no tab.
            opened.append(QStringLiteral("settings:") + tab);
        };
        opener = std::make_unique<WindowOpener>(std::move(openerEnvironment));

        AppMainMenu::Dependencies dependencies;
        dependencies.window = &window;
        dependencies.defaults = defaults;
        dependencies.center = &center;
        dependencies.opener = opener.get();
        // The refresh test depends on this setup: with a service, a finished bootstrap and an
        // accounts snapshot, the item must be enabled once the engine is idle and the controller
        // is online.
        controller.setService(engine);
        controller.setIsBootstrapReady(true);
        controller.setHasAccountsSnapshot(true);
        dependencies.dataMaintenance = &controller;
        dependencies.showSyncDiagnostics = [this] { controller.setShowsSyncDiagnostics(true); };
        dependencies.selection = &selection;
        // Returns the member's current value on each call, so a test can change the key window
        // after the menu has been built.
        dependencies.keyWindow = [this] { return keyWindow; };
        dependencies.quit = [this] { ++quits; };
        dependencies.showRightSidebar = [this] { ++sidebarAsks; };
        menu = std::make_unique<AppMainMenu>(std::move(dependencies));

        // Only the names listed here are recorded. A test that expects another one must add its
        // own observer first, as the edit test does for undo.
        for (const char* name :
             {"orvu.newCalendar", "orvu.importICS", "orvu.shareAvailability", "orvu.searchEvents",
              "orvu.toggleLeftSidebar", "orvu.toggleRightSidebar", "orvu.navigateToday",
              "orvu.refreshCalendar", "orvu.editSelectedEvent", "orvu.deleteSelectedEvent"})
            tokens.push_back(center.addObserver(QString::fromLatin1(name),
                                                [this](const Notification& n) { posted.append(n.name); }));
        window.show();
        // Keyboard focus and window shortcuts need an active window, and a test run cannot count
        // on the window system to activate this one.
        QApplication::setActiveWindow(&window);
        keyWindow = &window;
        // Installed on the application, the monitor sees key events before the widget they are
        // meant for.
        qApp->installEventFilter(&monitor);
    }

    void TearDown() override {
        // TearDown runs while the fixture's members are still alive, so the monitor is detached
        // before it is destroyed.
        qApp->removeEventFilter(&monitor);
        QApplication::setActiveWindow(nullptr);
    }

    // ASSERT cannot be used in a function that returns a value, so a missing id is reported by
    // name and null is still returned.
    QAction* action(const char* id) {
        QAction* found = menu->action(QString::fromLatin1(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    }

    // Refreshes the titles, enabled states and check marks of one menu. Call it after each change
    // and before reading an item.
    void validate(const char* menuID) { menu->validate(menu->menu(QString::fromLatin1(menuID))); }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    ShortcutKeyMonitor monitor{center};
    std::shared_ptr<test::ScriptedMaintenanceEngine> engine =
        std::make_shared<test::ScriptedMaintenanceEngine>();
    DataMaintenanceController controller{{clock, {}}};
    CalendarSelectionMenuState selection;
    QMainWindow window;
    QLineEdit* field = nullptr;
    QWidget* plain = nullptr;
    QWidget* keyWindow = nullptr;
    std::unique_ptr<WindowOpener> opener;
    // Members are destroyed in reverse order, so the menu goes before the opener, window,
    // selection, controller and notification center that it holds as raw pointers.
    std::unique_ptr<AppMainMenu> menu;
    // Keeps the observer tokens for the whole test. They are declared after the center and so are
    // released before it.
    std::vector<NotificationCenter::Token> tokens;
    QStringList posted;
    QStringList opened;
    int quits = 0;
    int sidebarAsks = 0;
};

TEST_F(AppMainMenuTest, ModifierKeysRunTheirCommandsOnce) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* expected;  // a posted name, or what opened
    };
    const Case cases[] = {
        {Qt::Key_N, Qt::ControlModifier | Qt::AltModifier, "orvu.newCalendar"},
        {Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier, "orvu.importICS"},
        {Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "orvu.shareAvailability"},
        {Qt::Key_F, Qt::ControlModifier, "orvu.searchEvents"},
        {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier, "orvu.toggleLeftSidebar"},
        {Qt::Key_I, Qt::ControlModifier | Qt::AltModifier, "orvu.toggleRightSidebar"},
        {Qt::Key_0, Qt::ControlModifier, "main"},
        {Qt::Key_Comma, Qt::ControlModifier, "settings:"},  // no tab: the one shown last
    };
    // With the text field focused, some of these combinations could be taken as editing keys.
    plain->setFocus();
    for (const Case& c : cases) {
        posted.clear();
        opened.clear();
        QTest::keyClick(plain, c.key, c.modifiers);
        // Joining both lists makes the check strict: a key that runs its command twice, or posts a
        // name and opens a window as well, fails.
        const QStringList seen = posted + opened;
        EXPECT_EQ(seen, QStringList{QString::fromLatin1(c.expected)}) << c.expected;
    }
    // Quit neither posts nor opens anything, so it is counted apart from the table.
    QTest::keyClick(plain, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(quits, 1);
}

// Walks the stored scale through its edge values. Unset and unknown values both count as
// "standard", "compact" is the lower end and "huge" the upper one.
TEST_F(AppMainMenuTest, TextSizeKeysStepTheScaleAndStopAtItsEnds) {
    const QString key = QString::fromLatin1(AppMainMenu::kTextScaleKey);
    plain->setFocus();
    validate("textSize");
    EXPECT_TRUE(action("biggerText")->isEnabled());
    EXPECT_TRUE(action("smallerText")->isEnabled());
    // Nothing is stored yet, which counts as the default size, so there is nothing to reset.
    EXPECT_FALSE(action("defaultTextSize")->isEnabled());
    QTest::keyClick(plain, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(defaults->string(key), QStringLiteral("comfortable"));
    // Clears the result of the plus key, so that minus also steps from the unset value: to
    // "compact", not back from "comfortable".
    defaults->remove(key);
    QTest::keyClick(plain, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(defaults->string(key), QStringLiteral("compact"));
    validate("textSize");
    EXPECT_FALSE(action("smallerText")->isEnabled());
    EXPECT_TRUE(action("defaultTextSize")->isEnabled());
    defaults->set(key, QStringLiteral("huge"));
    validate("textSize");
    EXPECT_FALSE(action("biggerText")->isEnabled());
    action("defaultTextSize")->trigger();
    // Resetting writes "standard" into the key; it does not remove the key.
    EXPECT_EQ(defaults->string(key), QStringLiteral("standard"));
    // An unknown name is read as the default: the reset item is disabled, and one step up gives
    // "comfortable", just as from an unset value.
    defaults->set(key, QStringLiteral("gigantic"));
    validate("textSize");
    EXPECT_FALSE(action("defaultTextSize")->isEnabled());
    action("biggerText")->trigger();
    EXPECT_EQ(defaults->string(key), QStringLiteral("comfortable"));
}

TEST_F(AppMainMenuTest, BareLetterKeysBelongToTheKeyMonitorAlone) {
    // Shown in the menu, but only the monitor acts: never while typing, never twice.
    const struct {
        const char* item;
        Qt::Key key;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"today", Qt::Key_T, "t", "orvu.navigateToday"},
        {"refresh", Qt::Key_R, "r", "orvu.refreshCalendar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        posted.clear();
        field->clear();
        // The action carries the bare letter as its shortcut, so the menu can display it, yet
        // pressing the key must not run the action.
        EXPECT_EQ(action(c.item)->shortcut(), QKeySequence(c.key));
        field->setFocus();
        QTest::keyClick(field, c.key);
        // The letter has to arrive as text in the field, and no command may be posted for it.
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(posted.isEmpty());
        plain->setFocus();
        QTest::keyClick(plain, c.key);
        // Exactly one name is expected: the monitor's. A second "orvu.navigateToday" from the menu
        // item would fail here.
        EXPECT_EQ(posted, QStringList{QString::fromLatin1(c.expected)});
    }
}

TEST_F(AppMainMenuTest, EditItemsActOnTheFocusedFieldElseOnTheCalendar) {
    tokens.push_back(center.addObserver(QStringLiteral("orvu.undo"),
                                        [this](const Notification& n) { posted.append(n.name); }));
    field->setFocus();
    // QLineEdit merges letters typed in a row into one undo step, so a single undo empties the
    // field.
    QTest::keyClicks(field, QStringLiteral("abc"));
    action("undo")->trigger();
    EXPECT_EQ(field->text(), QString());
    // An event that can be deleted is selected, so delete has two possible targets and the focus
    // must decide between them.
    selection.setState(QStringLiteral("week"), SelectedEventMenuState{true},
                       CalendarSelectionMenuState::Activation::selectionChanged);
    field->selectAll();
    validate("edit");
    action("delete")->trigger();  // the field takes it; the selected event stays
    EXPECT_TRUE(posted.isEmpty());
    plain->setFocus();
    // The focus has moved since the last validation, and the edit items depend on it.
    validate("edit");
    action("undo")->trigger();
    action("delete")->trigger();
    // With no text field focused, both commands go out as notifications, in the order in which
    // they were triggered.
    EXPECT_EQ(posted, (QStringList{"orvu.undo", "orvu.deleteSelectedEvent"}));
}

TEST_F(AppMainMenuTest, SelectedEventItemsFollowTheFrontSourceAndTheKeyWindow) {
    validate("event");
    EXPECT_FALSE(action("openSelectedEvent")->isEnabled());
    EXPECT_FALSE(action("deleteSelectedEvent")->isEnabled());
    selection.setState(QStringLiteral("week"), SelectedEventMenuState{true},
                       CalendarSelectionMenuState::Activation::selectionChanged);
    // The source that reported a selection change last is in front, so the agenda now hides the
    // week's event from the menu. Its flag is false, which blocks deleting but not opening.
    selection.setState(QStringLiteral("agenda"), SelectedEventMenuState{false},
                       CalendarSelectionMenuState::Activation::selectionChanged);
    validate("event");
    EXPECT_TRUE(action("openSelectedEvent")->isEnabled());
    EXPECT_FALSE(action("deleteSelectedEvent")->isEnabled());  // the agenda's read-only event is in front
    // The same state as before, reported again: this alone brings the week back to the front and
    // makes delete available.
    selection.setState(QStringLiteral("week"), SelectedEventMenuState{true},
                       CalendarSelectionMenuState::Activation::selectionChanged);
    validate("event");
    EXPECT_TRUE(action("deleteSelectedEvent")->isEnabled());
    // This window is never shown. It matters only as the answer to the key window question, and
    // with it in front the selected event is out of reach, although the selection itself has not
    // changed.
    QWidget settings;
    settings.setObjectName(QStringLiteral("settings"));
    keyWindow = &settings;
    validate("event");
    EXPECT_FALSE(action("openSelectedEvent")->isEnabled());
    EXPECT_FALSE(action("deleteSelectedEvent")->isEnabled());
}

TEST_F(AppMainMenuTest, WidgetItemsShowHiddenWidgetsAndRevealTheSidebar) {
    validate("widgets");
    QMenu* widgets = menu->menu(QStringLiteral("widgets"));
    ASSERT_EQ(widgets->actions().size(), 3);  // hidden widgets are listed too
    QAction* agenda = menu->action(QStringLiteral("widget.agenda"));
    ASSERT_NE(agenda, nullptr);
    // The agenda starts out hidden, so the first trigger turns it on and the second turns it off.
    EXPECT_FALSE(agenda->isChecked());
    agenda->trigger();
    EXPECT_TRUE(menu->currentSidebarLayout().isVisible(RightSidebarWidget::agenda));
    EXPECT_EQ(sidebarAsks, 1) << "a widget turned on asks for the sidebar";
    validate("widgets");
    // Looked up again after validating, so the test does not depend on the menu keeping the same
    // action object.
    menu->action(QStringLiteral("widget.agenda"))->trigger();
    EXPECT_FALSE(menu->currentSidebarLayout().isVisible(RightSidebarWidget::agenda));
    EXPECT_EQ(sidebarAsks, 1) << "one turned off asks for nothing";
}

TEST_F(AppMainMenuTest, RefreshFollowsTheDataOperationsAndFailsInAWindowModalAlert) {
    engine->busy = true;  // the engine's own sync
    validate("view");
    EXPECT_EQ(action("refresh")->text(), QStringLiteral("Syncing…"));
    EXPECT_FALSE(action("refresh")->isEnabled());
    engine->busy = false;
    controller.setIsOnlineSnapshot(false);
    validate("view");
    EXPECT_EQ(action("refresh")->text(), QStringLiteral("Refresh"));
    EXPECT_FALSE(action("refresh")->isEnabled()) << "offline: no data operation may run";
    controller.setIsOnlineSnapshot(true);
    validate("view");
    ASSERT_TRUE(action("refresh")->isEnabled());

    // Prepares the failure before the sync starts; the engine delivers it when it is told to
    // finish.
    engine->failure = std::make_exception_ptr(AppError::sync(QStringLiteral("Google did not answer.")));
    action("refresh")->trigger();
    EXPECT_EQ(engine->calls, std::vector<std::string>{"syncNow"});
    // The engine's own busy flag is false here, so "Syncing…" now comes from the operation that
    // the menu itself started and that has not ended.
    validate("view");
    EXPECT_EQ(action("refresh")->text(), QStringLiteral("Syncing…"));
    EXPECT_FALSE(action("refresh")->isEnabled());
    // Ends the pending sync with the prepared error. The alert must exist as soon as this returns,
    // without events being processed.
    engine->finish();
    ASSERT_NE(menu->failureAlert(), nullptr);
    EXPECT_EQ(menu->failureAlert()->text(), QStringLiteral("Data Operation Failed"));
    EXPECT_EQ(menu->failureAlert()->informativeText(), QStringLiteral("Sync failed: Google did not answer."));
    // A window-modal alert blocks input to its own window and leaves the application's other
    // windows usable.
    EXPECT_EQ(menu->failureAlert()->windowModality(), Qt::WindowModal);

    validate("help");
    ASSERT_TRUE(action("syncDiagnostics")->isEnabled());
    action("syncDiagnostics")->trigger();
    EXPECT_TRUE(controller.showsSyncDiagnostics());
}

// Window > Desktop Widgets… is there only with a way to open them, and says
// so in a window-modal alert when they could not be opened.
TEST_F(AppMainMenuTest, DesktopWidgetsOpenTheirGalleryAndAFailedStartIsSaid) {
    EXPECT_EQ(menu->action(QStringLiteral("desktopWidgets")), nullptr) << "no widgets program: no item";

    // Captured by reference, so the same menu item can succeed on one trigger and fail on the
    // next.
    bool starts = false;
    int opens = 0;
    // Several dependencies are left unset, among them the data maintenance controller, the
    // selection and the quit callback, so the menu must also build without them.
    AppMainMenu::Dependencies dependencies;
    dependencies.window = &window;
    dependencies.defaults = defaults;
    dependencies.center = &center;
    dependencies.opener = opener.get();
    dependencies.openDesktopWidgets = [&] {
        ++opens;
        return starts;
    };
    AppMainMenu withWidgets(std::move(dependencies));
    QAction* item = withWidgets.action(QStringLiteral("desktopWidgets"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Desktop Widgets…"));
    EXPECT_TRUE(withWidgets.menu(QStringLiteral("window"))->actions().contains(item));

    starts = true;
    item->trigger();
    EXPECT_EQ(opens, 1);
    // A successful start stays silent. Checking this first shows that the later alert comes from
    // the failure.
    EXPECT_EQ(withWidgets.failureAlert(), nullptr);

    starts = false;
    item->trigger();
    EXPECT_EQ(opens, 2);
    ASSERT_NE(withWidgets.failureAlert(), nullptr);
    EXPECT_EQ(withWidgets.failureAlert()->text(), QStringLiteral("Couldn't Open Desktop Widgets"));
    EXPECT_EQ(withWidgets.failureAlert()->windowModality(), Qt::WindowModal);
}

// The opener hands the window the tab to show (none: the tab it showed
// last) and stores nothing itself.
TEST_F(AppMainMenuTest, SettingsOpenerPassesTheTabToTheWindow) {
    opener->openSettings(SettingsTab::notifications);
    opener->openSettings();
    EXPECT_EQ(opened, (QStringList{"settings:notifications", "settings:"}));
    EXPECT_FALSE(defaults->contains(QStringLiteral("selectedSettingsTab")));
    EXPECT_FALSE(opener->open(QStringLiteral("about")));  // no About box in this window
    // Each stored name must survive the way to its enum value and back, because the raw text is
    // what the opener hands to the window.
    for (const char* raw : {"general", "calendars", "notifications", "focus", "tasks", "accounts"})
        EXPECT_EQ(SettingsTabs::rawValue(*SettingsTabs::fromRawValue(QString::fromLatin1(raw))),
                  QString::fromLatin1(raw));
    EXPECT_FALSE(SettingsTabs::fromRawValue(QStringLiteral("plan")));
}

// Alt and a letter opens one menu of the bar, and inside an open menu a letter
// chooses one item: no two titles of one bar or one menu share their letter.
TEST_F(AppMainMenuTest, NoTwoTitlesOfTheBarOrOfAMenuShareTheirKeyboardLetter) {
    // Finds the letter Qt underlines in a title. A doubled ampersand is a literal one and is
    // skipped as a pair: in "A && &B" the pair at 2 and 3 is passed over and the ampersand at 5
    // gives "b". Lower case makes "&F" and "&f" clash, and a trailing ampersand gives no letter.
    const auto letter = [](const QString& text) -> QChar {
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text.at(i) != u'&') continue;
            if (text.at(i + 1) == u'&') {
                ++i;
                continue;
            }
            return text.at(i + 1).toLower();
        }
        return {};
    };
    // A std::function, because the lambda has to call itself by name for submenus.
    std::function<void(const QString&, const QList<QAction*>&)> check = [&](const QString& where,
                                                                            const QList<QAction*>& actions) {
        // A fresh table for each bar or menu: the same letter may be used again on another level.
        QHash<QChar, QString> taken;
        for (QAction* item : actions) {
            if (item->isSeparator()) continue;
            const QChar key = letter(item->text());
            if (!key.isNull()) {
                EXPECT_FALSE(taken.contains(key))
                    << where.toStdString() << ": \"" << item->text().toStdString() << "\" and \""
                    << taken.value(key).toStdString() << "\" share the letter " << QString(key).toStdString();
                taken.insert(key, item->text());
            }
            // The path grows with the depth, so a failure names the menu in which the clash was
            // found.
            if (item->menu()) check(where + QStringLiteral(" > ") + item->text(), item->menu()->actions());
        }
    };
    ASSERT_NE(window.menuBar(), nullptr);
    // Without these guards an empty menu bar would pass, as there would be nothing to compare.
    ASSERT_FALSE(window.menuBar()->actions().isEmpty());
    check(QStringLiteral("the menu bar"), window.menuBar()->actions());
}

}  // namespace
}  // namespace orvu
