// The widgets column as the user reaches it in a demo main window: the right
// pane's container with the window's own builders, switching between the
// widgets, the search and the inspector; the shortcuts card's toggle; hiding
// a widget from its header menu and undoing it with the window's undo; the
// stack drawing its widgets after the card folds again; Return in the
// sidebar's text fields.
#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>

#include "App/EndToEnd/SidebarDrawing.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Sidebars/Agenda/AgendaWidget.h"
#include "orvu_Calendar/Sidebars/Search/SearchPaneView.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskAddRow.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutCatalog.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetPlaceholderView.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;
constexpr auto kAgenda = RightSidebarWidget::agenda;
constexpr auto kTasks = RightSidebarWidget::tasks;
constexpr auto kFocus = RightSidebarWidget::pomodoro;

class WidgetsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
        window = shown->window.get();
        pane = window->splitView()->inspectorController();
    }
    void TearDown() override {
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    RightSidebarWidgetsView* widgets() const {
        return qobject_cast<RightSidebarWidgetsView*>(pane->widgetsView());
    }
    void show(RightSidebarContent content) {
        window->model().updateRightSidebar([&](RightSidebarState& s) { s.content = content; });
        QApplication::processEvents();
        // A replaced pane goes away once the event loop is back from its handler.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<test::DemoWindow> shown;
    MainWindow* window = nullptr;
    RightPaneController* pane = nullptr;
};

TEST_F(WidgetsWindowTest, TheWindowShowsItsWidgetsInTheStackWithTheWindowsTheme) {
    RightSidebarWidgetsView* view = widgets();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    RightSidebarWidgetStackView* stack = view->stack();
    ASSERT_EQ(stack->layoutValue().visibleWidgets(),
              (std::vector<RightSidebarWidget>{kAgenda, kTasks, kFocus}));
    auto* agenda = qobject_cast<AgendaWidget*>(stack->slotFor(kAgenda)->content());
    ASSERT_NE(agenda, nullptr);
    auto* tasks = qobject_cast<TasksWidget*>(stack->slotFor(kTasks)->content());
    ASSERT_NE(tasks, nullptr);
    EXPECT_EQ(stack->slotFor(kFocus)->content(), nullptr);  // until the focus timer's widget exists
    EXPECT_EQ(agenda->theme().scheme, ColorScheme::light);
    EXPECT_EQ(tasks->theme().scheme, ColorScheme::light);

    // A new theme reaches the hosted widgets on the next render.
    window->setTheme(AppTheme::resolve(AppThemeID::system, ColorScheme::dark, AppFontFamily::system,
                                       AppTextScale::standard));
    EXPECT_EQ(agenda->theme().scheme, ColorScheme::dark);
    EXPECT_EQ(tasks->theme().scheme, ColorScheme::dark);
    EXPECT_EQ(widgets(), view);
}

// "Add a task" in the demo window: the typed task goes into the demo store
// and shows in the widget's list at once, with no failure shown; one given
// a time is stored with its slot too.
TEST_F(WidgetsWindowTest, AddingATaskInDemoModeShowsItInTheList) {
    auto* tasks = qobject_cast<TasksWidget*>(widgets()->stack()->slotFor(kTasks)->content());
    ASSERT_NE(tasks, nullptr);
    TaskAddRow* row = tasks->addRow();
    const auto listed = [tasks](const QString& title) {
        const auto& rows = tasks->model().rows();
        return std::any_of(rows.begin(), rows.end(), [&](const auto& shown) { return shown.title == title; });
    };
    struct Case {
        const char* title;
        bool timed;
    };
    for (const Case& c : {Case{"Water the plants", false}, Case{"Call the bakery", true}}) {
        SCOPED_TRACE(c.title);
        const QString title = QString::fromLatin1(c.title);
        row->field()->setFocus();
        QTest::keyClicks(row->field(), title);
        if (c.timed) row->toggleTime();
        QTest::keyClick(row->field(), Qt::Key_Return);
        ASSERT_TRUE(test::spinUntil([&] { return !row->isAdding(); }));
        EXPECT_EQ(row->failureMessage(), QString());
        EXPECT_TRUE(row->field()->text().isEmpty());
        EXPECT_TRUE(test::spinUntil([&] { return listed(title); }));
        const auto stored =
            shown->context->fetch<TaskItem>({.predicate = Predicate::field("title") == title});
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(TaskScheduleStore::schedule(*stored.front(), *shown->context) != nullptr, c.timed);
    }
}

TEST_F(WidgetsWindowTest, TheToggleRowUnfoldsTheCardThroughTheWindowState) {
    RightSidebarWidgetsView* view = widgets();
    ASSERT_NE(view, nullptr);
    QTest::mouseClick(view->shortcuts()->toggleButton(), Qt::LeftButton);
    EXPECT_TRUE(window->model().rightSidebar().isShortcutsExpanded);
    EXPECT_TRUE(view->isExpanded());
    EXPECT_TRUE(view->isTransitioning());  // it fades, being in a shown window
}

// "?", Help > Keyboard Shortcuts and the list's own last row ("Fewer
// shortcuts ?", "All shortcuts ?") each fold the list when it shows unfolded
// and unfold it when it shows folded. Where it does not show (the sidebar
// hidden, the inspector or the search over it) "?" and the Help item show it
// unfolded, and the next one folds it. What is checked is what the card shows.
TEST_F(WidgetsWindowTest, QuestionMarkTheHelpItemAndTheListsLastRowFoldAndUnfoldTheList) {
    ShortcutKeyMonitor monitor(shown->center);
    qApp->installEventFilter(&monitor);
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    QAction* help = window->mainMenu()->action(QStringLiteral("keyboardShortcuts"));
    ASSERT_NE(help, nullptr);
    const std::shared_ptr<Event> event = shown->context->fetch<Event>({}).front();

    // The card at rest, as a reader sees it: unfolded with every section
    // and "Fewer shortcuts", or folded with "All shortcuts".
    const auto shows = [&](bool unfolded) {
        RightSidebarWidgetsView* view = widgets();
        if (!view || !view->isVisible() || window->splitView()->isInspectorCollapsed() ||
            view->isTransitioning() || view->isExpanded() != unfolded ||
            window->model().rightSidebar().isShortcutsExpanded != unfolded)
            return false;
        const QStringList texts = view->shortcuts()->visibleTexts();
        return texts.contains(QStringLiteral("Navigation")) == unfolded &&
               texts.contains(unfolded ? QStringLiteral("Fewer shortcuts") : QStringLiteral("All shortcuts"));
    };
    struct Way {
        const char* name;
        std::function<void()> ask;
        bool reachesAHiddenList;
    };
    const Way ways[] = {
        {"?",
         [&] {
             window->contentHost()->page()->setFocus();
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Question, Qt::ShiftModifier);
         },
         true},
        {"Help > Keyboard Shortcuts", [&] { help->trigger(); }, true},
        {"the list's last row",
         [&] { QTest::mouseClick(widgets()->shortcuts()->toggleButton(), Qt::LeftButton); }, false},
    };
    const std::pair<const char*, std::function<void()>> hidingStates[] = {
        {"sidebar hidden", [&] { window->model().setShowRightSidebar(false); }},
        {"inspector open",
         [&] {
             window->model().updateRightSidebar([&](RightSidebarState& s) { s.inspectEvent(event, false); });
         }},
        {"search open",
         [&] { window->model().updateRightSidebar([](RightSidebarState& s) { s.openSearch(); }); }},
    };
    ASSERT_TRUE(test::spinUntil([&] { return shows(false); })) << "the list starts folded";
    for (const Way& way : ways) {
        for (const bool unfolds : {true, false}) {
            way.ask();
            EXPECT_TRUE(test::spinUntil([&] { return shows(unfolds); }))
                << way.name << (unfolds ? ": unfolds" : ": folds");
        }
        if (!way.reachesAHiddenList) continue;
        for (const auto& [state, hide] : hidingStates) {
            for (const bool wasUnfolded : {false, true}) {
                const std::string where = std::string(way.name) + ", " + state +
                                          (wasUnfolded ? " over the unfolded list" : " over the folded list");
                if (wasUnfolded) {
                    way.ask();
                    ASSERT_TRUE(test::spinUntil([&] { return shows(true); })) << where;
                }
                hide();
                ASSERT_TRUE(test::spinUntil([&] {
                    return window->splitView()->isInspectorCollapsed() || !widgets() ||
                           !widgets()->isVisible();
                })) << where;
                way.ask();
                EXPECT_TRUE(test::spinUntil([&] { return shows(true); })) << where << ": shown unfolded";
                way.ask();
                EXPECT_TRUE(test::spinUntil([&] { return shows(false); })) << where << ": then folded";
            }
        }
    }
}

// Every key the list names does what its row says: each row's keys, typed
// into the window, give that row's command.
TEST_F(WidgetsWindowTest, EveryKeyTheShortcutListNamesGivesItsRowsCommand) {
    // The keys go to a monitor of their own, so no command changes the window meanwhile.
    NotificationCenter probe;
    ShortcutKeyMonitor monitor(probe);
    qApp->installEventFilter(&monitor);
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    const QHash<QString, QString> expected{
        {QStringLiteral("Today"), AppNotificationNames::navigateToday},
        {QStringLiteral("Go to date"), AppCommandNames::goToDate},
        {QStringLiteral("Previous range"), AppCommandNames::navigatePrevious},
        {QStringLiteral("Next range"), AppCommandNames::navigateNext},
        {QStringLiteral("Day view"), AppCommandNames::switchToDay},
        {QStringLiteral("Week view"), AppCommandNames::switchToWeek},
        {QStringLiteral("Month view"), AppCommandNames::switchToMonth},
        {QStringLiteral("5 days view"), AppCommandNames::setWeekViewDays},
        {QStringLiteral("7 days view"), AppCommandNames::setWeekViewDays},
        {QStringLiteral("Focus time"), AppCommandNames::toggleFocusSelection},
        {QStringLiteral("New event"), AppCommandNames::newEvent},
        {QStringLiteral("Share availability"), AppCommandNames::shareAvailability},
        {QStringLiteral("Refresh"), AppCommandNames::refreshCalendar},
        {QStringLiteral("Edit event"), AppCommandNames::editSelectedEvent},
        {QStringLiteral("Search"), AppCommandNames::searchEvents},
    };
    QStringList posted;
    std::vector<NotificationCenter::Token> tokens;
    for (NotificationCenter* center : {&probe, &shown->center})
        for (const QString& name : QSet<QString>(expected.begin(), expected.end()))
            tokens.push_back(
                center->addObserver(name, [&posted, name](const Notification&) { posted.append(name); }));
    // A key's text as the list writes it, typed as the keyboard gives it.
    const auto type = [](const QString& piece, Qt::KeyboardModifiers modifiers) {
        QWidget* target = QApplication::focusWidget();
        if (piece == QStringLiteral("\u21a9")) return QTest::keyClick(target, Qt::Key_Return, modifiers);
        if (piece == QStringLiteral("/")) return QTest::keyClick(target, Qt::Key_Slash, modifiers);
        const QChar letter = piece.at(0);
        const Qt::Key key = letter.isDigit() ? Qt::Key(Qt::Key_0 + letter.digitValue())
                                             : Qt::Key(Qt::Key_A + (letter.toUpper().unicode() - u'A'));
        QTest::keyClick(target, key, modifiers);
    };
    int rows = 0;
    for (const auto& section : KeyboardShortcutCatalog::sections()) {
        for (const auto& item : section.items) {
            ++rows;
            ASSERT_TRUE(expected.contains(item.label))
                << item.label.toStdString() << " names no known command";
            const QStringList pieces = KeyboardShortcutCatalog::keyPieces(item.keys);
            Qt::KeyboardModifiers modifiers;
            QStringList keys;
            for (const QString& piece : pieces) {
                if (piece == QStringLiteral("Shift"))
                    modifiers |= Qt::ShiftModifier;
                else if (piece == QStringLiteral("Ctrl"))
                    modifiers |= Qt::ControlModifier;
                else
                    keys.append(piece);
            }
            // Alternatives stand side by side ("J N"); a combination holds its modifiers.
            for (const QString& key : keys) {
                window->contentHost()->page()->setFocus();
                posted.clear();
                type(key, modifiers);
                QApplication::processEvents();
                EXPECT_EQ(posted, QStringList{expected.value(item.label)})
                    << item.label.toStdString() << ": " << key.toStdString();
                // What the command opened (the availability card) goes again.
                while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                QApplication::setActiveWindow(window);
            }
        }
    }
    EXPECT_EQ(rows, int(expected.size()));
}

// "?" and then "Fewer shortcuts", as a user folds the list again: the stack
// comes back with every widget drawing, the task list each of its rows,
// and so it stays after the sidebar is hidden and shown, the day changed,
// the window closed and opened again and a task added with Return (which
// adds the task alone).
TEST_F(WidgetsWindowTest, AfterTheShortcutListFoldsTheWidgetsDrawTheirRows) {
    ShortcutKeyMonitor monitor(shown->center);
    qApp->installEventFilter(&monitor);
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    const auto tasks = [&] {
        return qobject_cast<TasksWidget*>(widgets()->stack()->slotFor(kTasks)->content());
    };
    const auto drawn = [&](const char* when) {
        ASSERT_NE(widgets(), nullptr) << when;
        ASSERT_TRUE(test::spinUntil([&] { return !widgets()->isTransitioning(); })) << when;
        const QStringList undrawn = test::undrawnWidgets(*widgets()->stack());
        EXPECT_TRUE(undrawn.isEmpty()) << when << ", not drawn: " << undrawn.join(u", ").toStdString();
        ASSERT_NE(tasks(), nullptr) << when;
        ASSERT_TRUE(test::spinUntil([&] { return !tasks()->shownRows().isEmpty(); })) << when;
        const QImage image = window->grab().toImage();
        for (const TaskRowView* row : tasks()->shownRows())
            EXPECT_TRUE(test::showsPixels(image, *window, *row))
                << when << ": " << row->row().title.toStdString();
    };
    drawn("at the start");

    window->contentHost()->page()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Question, Qt::ShiftModifier);
    ASSERT_TRUE(test::spinUntil([&] { return widgets()->isExpanded() && !widgets()->isTransitioning(); }));
    ASSERT_TRUE(widgets()->stack()->isHidden());
    QTest::mouseClick(widgets()->shortcuts()->toggleButton(), Qt::LeftButton);
    ASSERT_FALSE(window->model().rightSidebar().isShortcutsExpanded);
    drawn("after the fold");

    for (int pass = 0; pass < 2; ++pass) {
        shown->center.post(AppCommandNames::toggleRightSidebar);
        QApplication::processEvents();
    }
    drawn("after hiding and showing the sidebar");

    const Date before = window->model().selectedDate();
    shown->center.post(AppCommandNames::navigateNext);
    ASSERT_TRUE(test::spinUntil([&] { return window->model().selectedDate() != before; }));
    drawn("after changing the day");

    // Closed as it closes beside a tray icon (hidden, the application
    // running on), and opened again.
    window->hide();
    ASSERT_FALSE(window->isVisible());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    drawn("after closing and reopening the window");

    int edits = 0;
    const auto token =
        shown->center.addObserver(AppCommandNames::editSelectedEvent, [&](const Notification&) { ++edits; });
    TaskAddRow* add = tasks()->addRow();
    add->field()->setFocus();
    QTest::keyClicks(add->field(), QStringLiteral("Water the plants"));
    QTest::keyClick(add->field(), Qt::Key_Return);
    ASSERT_TRUE(test::spinUntil([&] { return !add->isAdding(); }));
    EXPECT_EQ(edits, 0) << "Return in Add a task also edited the selected event";
    drawn("after adding a task");
}

// Return and Enter in the sidebar's text fields do the field's own work and
// nothing else: "Add a task" adds its task, the search opens its result, and
// neither also gives the window's command for Return (Edit Event on the
// selected event), with the keys watched as the application watches them.
TEST_F(WidgetsWindowTest, ReturnInASidebarTextFieldDoesOnlyTheFieldsWork) {
    ShortcutKeyMonitor monitor(shown->center);
    qApp->installEventFilter(&monitor);
    const auto removeMonitor = qScopeGuard([&] { qApp->removeEventFilter(&monitor); });
    int edits = 0;
    const auto token =
        shown->center.addObserver(AppCommandNames::editSelectedEvent, [&](const Notification&) { ++edits; });
    const auto taskField = [&]() -> QLineEdit* {
        show(RightSidebarContent::widgets());
        auto* tasks = qobject_cast<TasksWidget*>(widgets()->stack()->slotFor(kTasks)->content());
        return tasks ? tasks->addRow()->field() : nullptr;
    };
    const auto listed = [&](const QString& title) {
        const auto stored =
            shown->context->fetch<TaskItem>({.predicate = Predicate::field("title") == title});
        return !stored.empty();
    };
    struct Case {
        const char* name;
        std::function<QLineEdit*()> field;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        std::function<bool(const QString& text)> done;
    };
    const Case cases[] = {
        {"Add a task, Return", taskField, Qt::Key_Return, Qt::NoModifier, "Water the plants", listed},
        {"Add a task, Enter", taskField, Qt::Key_Enter, Qt::KeypadModifier, "Call the bakery", listed},
        {"search, Return",
         [&]() -> QLineEdit* {
             shown->center.post(AppCommandNames::searchEvents);
             QApplication::processEvents();
             auto* search = qobject_cast<SearchPaneView*>(pane->island());
             return search ? search->field() : nullptr;
         },
         Qt::Key_Return, Qt::NoModifier, "Design", [](const QString&) { return true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QLineEdit* field = c.field();
        ASSERT_NE(field, nullptr);
        field->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QString::fromLatin1(c.text));
        edits = 0;
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        QApplication::processEvents();
        EXPECT_TRUE(test::spinUntil([&] { return c.done(QString::fromLatin1(c.text)); }));
        EXPECT_EQ(edits, 0);
    }
}

TEST_F(WidgetsWindowTest, HidingFromTheHeaderMenuIsUndoneByTheWindowsUndo) {
    RightSidebarWidgetStackView* stack = widgets()->stack();
    std::unique_ptr<QMenu> menu(stack->slotFor(kTasks)->makeHeaderMenu(nullptr));
    menu->actions().last()->trigger();
    QApplication::processEvents();
    EXPECT_EQ(stack->slotFor(kTasks), nullptr);
    shown->center.post(AppCommandNames::undo);
    QApplication::processEvents();
    EXPECT_NE(stack->slotFor(kTasks), nullptr);
}

TEST_F(WidgetsWindowTest, TheContainerSwitchesItsContentByTheTransitionTable) {
    const QUuid shared = QUuid::createUuid();
    // A stored event: the inspector of one that is not in the store closes itself.
    const auto storedEvents = shown->context->fetch<Event>();
    ASSERT_FALSE(storedEvents.empty());
    const std::shared_ptr<Event> standup = storedEvents.front();
    const auto event = [&](const QUuid& viewID) {
        return RightSidebarContent::inspector(InspectedEvent{standup, {}, viewID});
    };
    // A stored task too: the task inspector of a missing task closes itself.
    const auto storedTasks = shown->context->fetch<TaskItem>();
    ASSERT_FALSE(storedTasks.empty());
    const QString taskID = storedTasks.front()->id();
    const auto task = [&](const QUuid& viewID) {
        return RightSidebarContent::inspector(InspectedTask{taskID, {}, viewID});
    };
    const auto draft = [&](const QUuid& viewID) {
        return RightSidebarContent::inspector(InspectedDraft{demo::demoAnchor(), {}, false, {}, viewID});
    };

    QPointer<QWidget> firstWidgets = pane->widgetsView();
    ASSERT_TRUE(firstWidgets);
    pane->render();
    EXPECT_EQ(pane->widgetsView(), firstWidgets.data());  // widgets to widgets: reused

    show(RightSidebarContent::search());  // widgets to search
    EXPECT_FALSE(firstWidgets);
    EXPECT_EQ(pane->islandKey(), QStringLiteral("search"));
    auto* search = qobject_cast<SearchPaneView*>(pane->island());
    ASSERT_NE(search, nullptr);
    QTest::keyClicks(search->field(), QStringLiteral("stand"));
    pane->render();  // search to search: the same island, typed text kept
    EXPECT_EQ(pane->island(), search);
    EXPECT_EQ(search->field()->text(), QStringLiteral("stand"));

    struct Step {
        RightSidebarContent content;
        QString key;
        bool reused;
    };
    const QString id = uuidText(shared);
    const Step steps[] = {
        {event(shared), "event:" + id, false},  // search to inspector
        {event(shared), "event:" + id, true},   // the same key
        {draft(shared), "event:" + id, true},   // a draft shares the event's island
        {task(shared), "task:" + id, false},    // a task never shares one with an event
        {task(shared), "task:" + id, true},
        {event(QUuid::createUuid()), {}, false},  // another view of the same event
        {RightSidebarContent::search(), "search", false},
    };
    for (const Step& step : steps) {
        QPointer<QWidget> before = pane->island();
        show(step.content);
        if (!step.key.isEmpty()) {
            EXPECT_EQ(pane->islandKey(), step.key);
        }
        EXPECT_EQ(pane->island() == before.data(), step.reused) << step.key.toStdString();
        EXPECT_EQ(pane->widgetsView(), nullptr);
    }

    show(RightSidebarContent::widgets());  // search to widgets: a new widgets view
    EXPECT_EQ(pane->island(), nullptr);
    EXPECT_FALSE(pane->islandKey().has_value());
    ASSERT_NE(widgets(), nullptr);
    show(event(shared));
    show(RightSidebarContent::widgets());  // inspector to widgets
    ASSERT_NE(widgets(), nullptr);
    EXPECT_EQ(pane->island(), nullptr);
    // The widgets view follows the container's size.
    EXPECT_EQ(widgets()->size(), pane->container()->size());
}

}  // namespace
}  // namespace orvu
