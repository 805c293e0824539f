// Edit > Undo and Ctrl+Z in the main window after a deletion and a move: in
// the demo window (changes stay in the store, as in the demo run) and in a
// connected window over the app's store with the fake Google on 127.0.0.1.
// Undo brings the change back in the store, on the grid and, connected, on
// Google; with nothing to undo the menu item is disabled.
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QToolButton>

#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/MainWindow/MainWindowStoreTest.h"
#include "App/MainWindow/QuietWindowEnvironment.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuSync/CalendarRepository.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/Screenshots.h"
#include "Support/SyncDriver.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"
#include "orvu_Calendar/Inspector/Controller/InspectorDebouncer.h"
#include "orvu_Calendar/Inspector/Shell/EventInspectorView.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/EditorSheetPresenter.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Popovers/CalendarEventSource.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/TaskInspector/TaskInspectorView.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

namespace demo = CalendarDemoFixtures;

enum class UndoBy { menu, key };

// What the window's user does, the same over either store.
struct WindowUser {
    MainWindow& window;

    WeekTimedGridView* grid() const {
        WeekView* week = window.contentHost()->weekView();
        return week ? week->timedGrid() : nullptr;
    }
    // The timed tiles of the week grid: their events' titles and starts.
    QStringList tiles(ModelContext& context) const {
        QStringList shown;
        if (WeekTimedGridView* timed = grid())
            for (const GridElement& element : timed->scene().elements)
                if (element.kind == GridElementKind::timedTile)
                    if (const auto event = CalendarEventSource(element.id).resolve(context))
                        shown << event->title() + QStringLiteral(" @ ") + event->startDate().iso8601();
        return shown;
    }
    static QString tile(const Event& event) {
        return event.title() + QStringLiteral(" @ ") + event.startDate().iso8601();
    }

    // Edit's item `id` ("undo", "redo") as the menu shows it.
    QAction& editItem(const char* id) const {
        AppMainMenu* menu = window.mainMenu();
        EXPECT_NE(menu, nullptr);
        menu->validate(menu->menu(QStringLiteral("edit")));
        return *menu->action(QString::fromLatin1(id));
    }
    QAction& undoItem() const { return editItem("undo"); }
    // Edit > Undo (Redo), as the menu runs it once shown, or Ctrl+Z
    // (Ctrl+Shift+Z) as the desktop delivers it (to the focus widget, else
    // the active window). Either runs the command before it returns: the
    // store holds its effect at once, the grid once it has drawn it.
    void undo(UndoBy by) const { takeBack(by, false); }
    void redo(UndoBy by) const { takeBack(by, true); }
    void takeBack(UndoBy by, bool redo) const {
        if (by == UndoBy::menu) {
            QAction& item = editItem(redo ? "redo" : "undo");
            ASSERT_TRUE(item.isEnabled()) << item.text().toStdString() << " is disabled";
            item.trigger();
        } else {
            QWidget* first =
                QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
            ASSERT_NE(first, nullptr);
            QTest::keyClick(first, Qt::Key_Z,
                            redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
        }
    }
    // Event > Delete Selected Event on `event`, selected as a click selects it.
    void deleteSelected(const Event& event) const {
        window.contentHost()->weekView()->host().setSelectedEventID(event.id());
        AppMainMenu* menu = window.mainMenu();
        menu->validate(menu->menu(QStringLiteral("event")));
        QAction* remove = menu->action(QStringLiteral("deleteSelectedEvent"));
        ASSERT_TRUE(remove && remove->isEnabled());
        remove->trigger();
    }
    // The moves a drop asks for: to a time (the week grid), to a day (the month grid).
    void move(Event& event, Date start, Date end) const {
        EventActionHandler& actions = window.model().actions();
        ASSERT_TRUE(actions.moveEventInTime());
        actions.moveEventInTime()(event, start, end);
    }
    void moveToDay(Event& event, Date day) const {
        EventActionHandler& actions = window.model().actions();
        ASSERT_TRUE(actions.moveEvent());
        actions.moveEvent()(event, day);
    }
};

std::shared_ptr<Event> storedWithTitle(ModelContext& context, const QString& title) {
    const auto found = context.fetch<Event>(FetchDescriptor{Predicate::field("title") == title});
    return found.size() == 1 ? found.front() : nullptr;
}

// The demo week, its changes kept in the store as the demo run keeps them,
// and the application's key monitor.
class UndoDemoWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        shown = std::make_unique<test::DemoWindow>(ColorScheme::light);
        ASSERT_TRUE(shown->window->model().repository());
        shown->window->model().repository()->localCommitDate = [clock = shown->clock] {
            return clock->now();
        };
        monitor = std::make_unique<ShortcutKeyMonitor>(shown->center);
        qApp->installEventFilter(monitor.get());
    }
    void TearDown() override {
        monitor.reset();
        shown.reset();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // A stored event without guests or repeats with a timed tile this week.
    std::shared_ptr<Event> plainEventOnTheGrid() {
        WeekTimedGridView* grid = user().grid();
        if (!grid) return nullptr;
        for (const GridElement& element : grid->scene().elements) {
            if (element.kind != GridElementKind::timedTile) continue;
            const auto event = CalendarEventSource(element.id).resolve(*shown->context);
            if (event && event->attendees().isEmpty() && !event->recurringEventID() &&
                !event->recurrenceLinesForSync() && storedWithTitle(*shown->context, event->title()))
                return event;
        }
        return nullptr;
    }
    WindowUser user() { return WindowUser{*shown->window}; }

    // The right sidebar's inspector on `event`, loaded, with its title field on screen.
    EventInspectorView* inspect(const std::shared_ptr<Event>& event) {
        shown->window->model().updateRightSidebar(
            [&](RightSidebarState& state) { state.inspectEvent(event, false); });
        EventInspectorView* found = nullptr;
        const bool shows = test::spinUntil([&] {
            found = nullptr;
            for (auto* view : shown->window->findChildren<EventInspectorView*>())
                if (view->controller() && view->controller()->isLoaded() &&
                    view->controller()->event()->id() == event->id() && titleField(*view) &&
                    titleField(*view)->isVisible())
                    found = view;
            return found != nullptr;
        });
        EXPECT_TRUE(shows) << "the inspector of " << event->title().toStdString();
        return found;
    }
    static QPlainTextEdit* titleField(EventInspectorView& inspector) {
        return inspector.findChild<QPlainTextEdit*>(QStringLiteral("inspectorTitleField"));
    }
    // Puts the keyboard in `field`, with the caret after its text.
    static void focus(QWidget& field) {
        QApplication::setActiveWindow(field.window());
        field.setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(test::spinUntil([&] { return QApplication::focusWidget() == &field; }));
        QTest::keyClick(&field, Qt::Key_End);
    }
    // Edit's two items as they read and whether each is enabled.
    struct Items {
        QString undo;
        bool undoEnabled;
        QString redo;
        bool redoEnabled;
    };
    Items items() {
        QAction& undo = user().editItem("undo");
        QAction& redo = user().editItem("redo");
        return {undo.text(), undo.isEnabled(), redo.text(), redo.isEnabled()};
    }
    static std::string describe(const Items& items) {
        const QString text =
            items.undo + (items.undoEnabled ? QStringLiteral(" (on), ") : QStringLiteral(" (off), ")) +
            items.redo + (items.redoEnabled ? QStringLiteral(" (on)") : QStringLiteral(" (off)"));
        return text.toStdString();
    }

    // The demo's morning run on the week's grid.
    std::shared_ptr<Event> morningRun() {
        if (WeekTimedGridView* grid = user().grid())
            for (const GridElement& element : grid->scene().elements)
                if (const auto event = CalendarEventSource(element.id).resolve(*shown->context);
                    element.kind == GridElementKind::timedTile && event && event->title() == "Morning run")
                    return event;
        return nullptr;
    }
    // The event titled `title` in the store, its inspector's field and on the grid.
    bool shows(const Event& event, const QString& title, QPlainTextEdit& field) {
        const auto stored =
            shown->context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == event.id());
        return stored && stored->title() == title && field.toPlainText() == title &&
               user()
                   .tiles(*shown->context)
                   .contains(title + QStringLiteral(" @ ") + event.startDate().iso8601());
    }
    // A key as the desktop delivers it: to the open popup, else to the
    // active window, where the window's shortcuts see it first.
    static void press(Qt::Key key) {
        QWidget* to = QApplication::activePopupWidget();
        if (!to) to = QApplication::activeWindow();
        ASSERT_NE(to, nullptr);
        QTest::keyClick(to->windowHandle(), key);
        QApplication::processEvents();
    }

    std::unique_ptr<test::DemoWindow> shown;
    std::unique_ptr<ShortcutKeyMonitor> monitor;
};

TEST_F(UndoDemoWindowTest, UndoPutsBackADeletedEventAndAMovedOnesTimeAndIsDisabledWithNothingToUndo) {
    EXPECT_FALSE(user().undoItem().isEnabled()) << "nothing done yet: nothing to undo";
    for (const UndoBy by : {UndoBy::menu, UndoBy::key}) {
        const std::string name = by == UndoBy::menu ? "Edit > Undo" : "Ctrl+Z";
        const std::shared_ptr<Event> event = plainEventOnTheGrid();
        ASSERT_NE(event, nullptr);
        const QString title = event->title();
        const QString tile = WindowUser::tile(*event);
        ASSERT_TRUE(user().tiles(*shown->context).contains(tile));

        user().deleteSelected(*event);
        ASSERT_EQ(storedWithTitle(*shown->context, title), nullptr) << name << ": deleted";
        ASSERT_TRUE(test::spinUntil([&] { return !user().tiles(*shown->context).contains(tile); }));
        user().undo(by);
        EXPECT_NE(storedWithTitle(*shown->context, title), nullptr) << name << ": back in the store";
        EXPECT_TRUE(test::spinUntil([&] { return user().tiles(*shown->context).contains(tile); }))
            << name << ": back on the grid";
        EXPECT_FALSE(user().undoItem().isEnabled()) << name << ": the deletion was the only step";

        // An hour later on the week grid, then a day later as in the month.
        const GregorianCalendar calendar = demo::demoCalendar();
        for (const CalendarComponent step : {CalendarComponent::Hour, CalendarComponent::Day}) {
            const std::shared_ptr<Event> moved = storedWithTitle(*shown->context, title);
            ASSERT_NE(moved, nullptr);
            const Date start = moved->startDate();
            const Date end = moved->endDate();
            const Date later = *calendar.adding(step, 1, start);
            if (step == CalendarComponent::Hour)
                user().move(*moved, later, *calendar.adding(step, 1, end));
            else
                user().moveToDay(*moved, calendar.startOfDay(later));
            ASSERT_EQ(storedWithTitle(*shown->context, title)->startDate(), later) << name;
            user().undo(by);
            const std::shared_ptr<Event> back = storedWithTitle(*shown->context, title);
            ASSERT_NE(back, nullptr);
            EXPECT_EQ(back->startDate(), start) << name << ": the old time";
            EXPECT_EQ(back->endDate(), end) << name;
            EXPECT_TRUE(test::spinUntil([&] { return user().tiles(*shown->context).contains(tile); }))
                << name << ": at its old time on the grid";
            EXPECT_FALSE(user().undoItem().isEnabled()) << name;
        }
    }

    // With the keyboard in the search's empty field, Ctrl+Z is still the window's.
    shown->center.post(AppCommandNames::searchEvents);
    ASSERT_TRUE(test::spinUntil([] {
        return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr;
    })) << "the search field has the keys";
    const std::shared_ptr<Event> event = plainEventOnTheGrid();
    ASSERT_NE(event, nullptr);
    const QString title = event->title();
    user().deleteSelected(*event);
    ASSERT_EQ(storedWithTitle(*shown->context, title), nullptr);
    EXPECT_TRUE(user().undoItem().isEnabled());
    user().undo(UndoBy::key);
    EXPECT_NE(storedWithTitle(*shown->context, title), nullptr) << "back in the store";
}

// Edit > Undo and Redo name the step they take back, from the names the
// write side registers; a command that registers no step (a task marked
// done, a calendar hidden) leaves the items naming the step before it.
TEST_F(UndoDemoWindowTest, TheUndoAndRedoItemsNameTheStepTheyTakeBack) {
    AppMainMenu* menu = shown->window->mainMenu();
    ASSERT_NE(menu, nullptr);
    const auto item = [&](const char* id) -> QAction& {
        menu->validate(menu->menu(QStringLiteral("edit")));
        return *menu->action(QString::fromLatin1(id));
    };
    EXPECT_EQ(item("undo").text(), QStringLiteral("Undo"));
    EXPECT_FALSE(item("undo").isEnabled());
    EXPECT_EQ(item("redo").text(), QStringLiteral("Redo"));
    EXPECT_FALSE(item("redo").isEnabled());

    const std::shared_ptr<Event> event = plainEventOnTheGrid();
    ASSERT_NE(event, nullptr);
    const QString title = event->title();
    const Date start = event->startDate();
    const GregorianCalendar calendar = demo::demoCalendar();
    user().move(*event, *calendar.adding(CalendarComponent::Hour, 1, start),
                *calendar.adding(CalendarComponent::Hour, 1, event->endDate()));
    EXPECT_EQ(item("undo").text(), QStringLiteral("Undo Move Event"));
    EXPECT_TRUE(item("undo").isEnabled());

    // The duplicate is the newest step.
    EventActionHandler& actions = shown->window->model().actions();
    ASSERT_TRUE(actions.duplicateEvent());
    actions.duplicateEvent()(*storedWithTitle(*shown->context, title));
    ASSERT_TRUE(test::spinUntil([&] {
        return shown->context->fetch<Event>(FetchDescriptor{Predicate::field("title") == title}).size() == 2u;
    })) << "the duplicate is stored";
    EXPECT_EQ(item("undo").text(), QStringLiteral("Undo Create Event"));

    // A task marked done in the sidebar is no step: Undo still names the
    // duplicate, and taking it back leaves the task done.
    auto* tasks = shown->window->findChild<TasksWidget*>();
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(test::spinUntil([&] { return !tasks->shownRows().isEmpty(); }));
    TaskRowView* row = tasks->shownRows().front();
    const QString taskID = row->row().id;
    ASSERT_FALSE(row->row().isCompleted);
    QTest::mouseClick(row->checkButton(), Qt::LeftButton);
    const auto taskDone = [&] {
        const auto found = shown->context->fetch<TaskItem>(FetchDescriptor{Predicate::field("id") == taskID});
        return found.size() == 1 && found.front()->isCompleted();
    };
    ASSERT_TRUE(test::spinUntil(taskDone)) << "the task is done";
    EXPECT_EQ(item("undo").text(), QStringLiteral("Undo Create Event"))
        << "Undo never reads as if it took back the task's completion";

    user().undo(UndoBy::key);
    EXPECT_EQ(shown->context->fetch<Event>(FetchDescriptor{Predicate::field("title") == title}).size(), 1u)
        << "the duplicate is gone";
    EXPECT_TRUE(taskDone()) << "the task stays done";
    EXPECT_EQ(item("undo").text(), QStringLiteral("Undo Move Event"));
    EXPECT_EQ(item("redo").text(), QStringLiteral("Redo Create Event"));
    EXPECT_TRUE(item("redo").isEnabled());

    // The inspector names its own edit while it shows.
    shown->window->model().updateRightSidebar([&](RightSidebarState& state) {
        state.inspectEvent(storedWithTitle(*shown->context, title), false);
    });
    ASSERT_TRUE(test::spinUntil([&] { return shown->window->findChild<EventInspectorView*>() != nullptr; }));
    auto* inspector = shown->window->findChild<EventInspectorView*>();
    ASSERT_TRUE(
        test::spinUntil([&] { return inspector->controller() && inspector->controller()->isLoaded(); }));
    EXPECT_EQ(item("undo").text(), QStringLiteral("Undo Move Event")) << "nothing of its own yet";
    inspector->controller()->model().setTitle(title + QStringLiteral(" (moved)"));
    inspector->controller()->commitNow();
    EXPECT_EQ(item("undo").text(), QStringLiteral("Undo Edit Event"));
}

// A title renamed in the inspector is one step of the window: Undo takes it
// back and offers it to redo, Redo brings it again, Undo takes it back once
// more, and none of them is filed as a step of its own. The title follows in
// the store, in the inspector's field and on the grid; by Edit's items and
// by Ctrl+Z and Ctrl+Shift+Z.
TEST_F(UndoDemoWindowTest, AnInspectorEditIsOneStepThatUndoAndRedoTakeBackAndBringAgain) {
    std::shared_ptr<Event> run;
    if (WeekTimedGridView* grid = user().grid())
        for (const GridElement& element : grid->scene().elements)
            if (const auto event = CalendarEventSource(element.id).resolve(*shown->context);
                element.kind == GridElementKind::timedTile && event && event->title() == "Morning run")
                run = event;
    ASSERT_NE(run, nullptr) << "the week shows the demo's run";
    const QString id = run->id();
    const QString start = run->startDate().iso8601();
    EventInspectorView* inspector = inspect(run);
    ASSERT_NE(inspector, nullptr);
    QPlainTextEdit* field = titleField(*inspector);

    const auto shows = [&](const QString& title) {
        const auto stored = shown->context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == id);
        return stored && stored->title() == title && field->toPlainText() == title &&
               user().tiles(*shown->context).contains(title + QStringLiteral(" @ ") + start);
    };
    const QString riverside = QStringLiteral("Riverside run"), morning = QStringLiteral("Morning run");
    const Items edited{QStringLiteral("Undo Edit Event"), true, QStringLiteral("Redo"), false};
    const Items undone{QStringLiteral("Undo"), false, QStringLiteral("Redo Edit Event"), true};
    struct Step {
        const char* what;
        bool redo;
        const QString& title;
        const Items& after;
    };
    const Step chain[] = {
        {"undo", false, morning, undone},           {"redo", true, riverside, edited},
        {"undo again", false, morning, undone},     {"redo again", true, riverside, edited},
        {"undo once more", false, morning, undone},
    };
    ASSERT_EQ(describe(items()),
              describe((Items{QStringLiteral("Undo"), false, QStringLiteral("Redo"), false})))
        << "nothing done yet";
    for (const UndoBy by : {UndoBy::menu, UndoBy::key}) {
        const std::string route = by == UndoBy::menu ? "Edit's items" : "the keys";
        // The user's rename: the whole title replaced, then Return.
        focus(*field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, riverside);
        QTest::keyClick(field, Qt::Key_Return);
        ASSERT_TRUE(test::spinUntil([&] { return shows(riverside); })) << route << ": renamed";
        EXPECT_EQ(describe(items()), describe(edited)) << route << ": renamed";

        for (const Step& step : chain) {
            ASSERT_NE(QApplication::focusWidget(), field) << route << ": the rename left the field";
            user().takeBack(by, step.redo);
            EXPECT_TRUE(test::spinUntil([&] { return shows(step.title); }))
                << route << ", " << step.what << ": " << field->toPlainText().toStdString();
            EXPECT_EQ(describe(items()), describe(step.after)) << route << ", " << step.what;
        }
        // Neither route ends with a step filed by an undo or a redo.
        EXPECT_FALSE(shown->window->model().repository()->undoManager().canUndo()) << route;
    }
}

// The title is saved while its field keeps the keyboard (the typing's
// pause saves it): Edit read "Undo Typing", and that undo typed the old
// title back as a new "Edit Event", Redo gone. The saved typing is the
// window's step: Undo takes it back, offers it to Redo and files nothing;
// by Edit's items and by Ctrl+Z.
TEST_F(UndoDemoWindowTest, TypingSavedWhileItsFieldHasTheKeysIsUndoneAsTheWindowsStep) {
    const std::shared_ptr<Event> run = morningRun();
    ASSERT_NE(run, nullptr) << "the week shows the demo's run";
    EventInspectorView* inspector = inspect(run);
    ASSERT_NE(inspector, nullptr);
    QPlainTextEdit* field = titleField(*inspector);
    const QString riverside = QStringLiteral("Riverside run"), morning = QStringLiteral("Morning run");
    const Items typing{QStringLiteral("Undo Typing"), true, QStringLiteral("Redo"), false};
    const Items edited{QStringLiteral("Undo Edit Event"), true, QStringLiteral("Redo"), false};
    const Items undone{QStringLiteral("Undo"), false, QStringLiteral("Redo Edit Event"), true};
    for (const UndoBy by : {UndoBy::menu, UndoBy::key}) {
        const std::string route = by == UndoBy::menu ? "Edit's items" : "the keys";
        focus(*field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, riverside);
        ASSERT_EQ(describe(items()), describe(typing)) << route << ": typing";
        shown->clock->advance(InspectorDebouncer::kDefaultDelay + std::chrono::seconds(1));
        ASSERT_TRUE(test::spinUntil([&] { return shows(*run, riverside, *field); })) << route << ": saved";
        ASSERT_EQ(QApplication::focusWidget(), field) << route << ": the field keeps the keys";
        EXPECT_EQ(describe(items()), describe(edited)) << route << ": saved";
        user().undo(by);
        EXPECT_TRUE(test::spinUntil([&] { return shows(*run, morning, *field); }))
            << route << ": " << field->toPlainText().toStdString();
        EXPECT_EQ(describe(items()), describe(undone)) << route << ": undone";
        EXPECT_FALSE(shown->window->model().repository()->undoManager().canUndo())
            << route << ": the undo was filed as a step";
        field->clearFocus();
    }
}

// Typing a title in the inspector of the selected event, Edit opened from
// the menu bar and closed with Escape, then Return: the menu bar holds the
// keyboard then (an X11 desktop's way), and Return is its own: it opens
// the highlighted Edit again. It opened the editor (the key monitor took it
// for the selected event), and back in the field Edit read "Undo Typing".
// Once the keys are the field's again, Return saves the title, and Undo
// takes that save back as the window's step, filing none of its own.
TEST_F(UndoDemoWindowTest, UnderX11ReturnAfterEditClosedIsTheMenuBarsAndTheSavedTitleUndoesAsOneStep) {
    if (QGuiApplication::platformName() != u"xcb") GTEST_SKIP() << "the menu bar holds the keys on X11";
    const std::shared_ptr<Event> run = morningRun();
    ASSERT_NE(run, nullptr) << "the week shows the demo's run";
    // Selected, as the click that opened it selects it.
    shown->window->contentHost()->weekView()->host().setSelectedEventID(run->id());
    EventInspectorView* inspector = inspect(run);
    ASSERT_NE(inspector, nullptr);
    QPlainTextEdit* field = titleField(*inspector);
    focus(*field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("Riverside run"));

    QMenuBar* bar = shown->window->menuBar();
    QMenu* edit = shown->window->mainMenu()->menu(QStringLiteral("edit"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(edit->menuAction()).center());
    ASSERT_TRUE(test::spinUntil([&] { return edit->isVisible(); })) << "Edit did not open";
    press(Qt::Key_Escape);
    ASSERT_TRUE(test::spinUntil([&] { return !edit->isVisible(); })) << "Escape left Edit open";
    ASSERT_EQ(QApplication::focusWidget(), bar) << "the menu bar does not hold the keys";
    press(Qt::Key_Return);
    ASSERT_TRUE(test::settleEvents());
    EXPECT_EQ(shown->window->editorSheet()->sheet(), nullptr) << "Return opened the editor";
    EXPECT_EQ(QApplication::activePopupWidget(), edit) << "Return did not open the highlighted Edit";
    // Escape closes Edit, then gives the keys back to the field.
    for (int presses = 0; presses < 3 && QApplication::focusWidget() != field; ++presses)
        press(Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), field) << "Escape never gave the keys back to the field";

    press(Qt::Key_Return);
    ASSERT_TRUE(test::spinUntil([&] { return shows(*run, QStringLiteral("Riverside run"), *field); }))
        << "Return did not save the title";
    const Items edited{QStringLiteral("Undo Edit Event"), true, QStringLiteral("Redo"), false};
    EXPECT_EQ(describe(items()), describe(edited)) << "after Return";
    user().undo(UndoBy::menu);
    EXPECT_TRUE(test::spinUntil([&] { return shows(*run, QStringLiteral("Morning run"), *field); }));
    const Items undone{QStringLiteral("Undo"), false, QStringLiteral("Redo Edit Event"), true};
    EXPECT_EQ(describe(items()), describe(undone)) << "after Undo";
    EXPECT_FALSE(shown->window->model().repository()->undoManager().canUndo()) << "the undo was filed";
}

// Edit's Undo and Redo are one pair: the focused text field's while it has
// typing to take back or to bring again, else the window's; by the items
// and by the keys alike.
TEST_F(UndoDemoWindowTest, UndoAndRedoAreOnePairFromTheFocusedFieldOrFromTheWindow) {
    const std::shared_ptr<Event> event = plainEventOnTheGrid();
    ASSERT_NE(event, nullptr);
    const QString title = event->title();
    const auto copies = [&] {
        return shown->context->fetch<Event>(FetchDescriptor{Predicate::field("title") == title}).size();
    };
    // A duplicate taken back: the window has it to redo.
    EventActionHandler& actions = shown->window->model().actions();
    ASSERT_TRUE(actions.duplicateEvent());
    actions.duplicateEvent()(*event);
    ASSERT_TRUE(test::spinUntil([&] { return copies() == 2u; }));
    user().undo(UndoBy::menu);
    ASSERT_EQ(copies(), 1u);
    const Items window{QStringLiteral("Undo"), false, QStringLiteral("Redo Create Event"), true};
    ASSERT_EQ(describe(items()), describe(window));

    EventInspectorView* inspector = inspect(event);
    ASSERT_NE(inspector, nullptr);
    QPlainTextEdit* field = titleField(*inspector);
    focus(*field);
    EXPECT_EQ(describe(items()), describe(window)) << "a field with no typing of its own";
    QTest::keyClicks(field, QStringLiteral(" 2"));
    const Items typed{QStringLiteral("Undo Typing"), true, QStringLiteral("Redo"), false};
    EXPECT_EQ(describe(items()), describe(typed)) << "typing";
    // The field's redo has nothing: the window's duplicate stays taken back.
    user().redo(UndoBy::key);
    EXPECT_EQ(copies(), 1u) << "Ctrl+Shift+Z in the field redid the window's step";
    EXPECT_EQ(field->toPlainText(), title + QStringLiteral(" 2"));

    const Items untyped{QStringLiteral("Undo"), false, QStringLiteral("Redo Typing"), true};
    for (const UndoBy by : {UndoBy::menu, UndoBy::key}) {
        const std::string route = by == UndoBy::menu ? "Edit's items" : "the keys";
        user().undo(by);
        EXPECT_EQ(field->toPlainText(), title) << route;
        EXPECT_EQ(describe(items()), describe(untyped)) << route << ": typing taken back";
        user().undo(UndoBy::key);
        EXPECT_EQ(copies(), 1u) << route << ": Ctrl+Z in the field reached the window";
        user().redo(by);
        EXPECT_EQ(field->toPlainText(), title + QStringLiteral(" 2")) << route;
        EXPECT_EQ(describe(items()), describe(typed)) << route << ": typing again";
    }
    user().undo(UndoBy::key);
    ASSERT_EQ(field->toPlainText(), title);

    // The keyboard out of the field: both are the window's again.
    field->clearFocus();
    ASSERT_TRUE(test::spinUntil([&] { return QApplication::focusWidget() != field; }));
    EXPECT_EQ(describe(items()), describe(window)) << "out of the field";
    user().redo(UndoBy::menu);
    EXPECT_EQ(copies(), 2u) << "the window's redo";
}

// An inspector's edit and then a move of another event on the grid are two
// steps of the window's one history: Undo takes back the move and then the
// edit, Redo brings the edit and then the move, and Edit's items name each
// step on the way; for the event inspector's title and the task inspector's
// completion, by Edit's items and by the keys. (The task inspector kept its
// commits apart: Undo took back its completion before the newer move, and
// Redo never brought it again.)
TEST_F(UndoDemoWindowTest, AnInspectorEditAndAGridMoveAreUndoneNewestFirstAndRedoneInOrder) {
    const std::shared_ptr<Event> run = morningRun();
    ASSERT_NE(run, nullptr) << "the week shows the demo's run";
    std::shared_ptr<Event> other;
    if (WeekTimedGridView* grid = user().grid())
        for (const GridElement& element : grid->scene().elements)
            if (const auto event = CalendarEventSource(element.id).resolve(*shown->context);
                element.kind == GridElementKind::timedTile && event && event->id() != run->id() &&
                event->attendees().isEmpty() && !event->recurringEventID() &&
                !event->recurrenceLinesForSync())
                other = event;
    ASSERT_NE(other, nullptr) << "another plain event on the grid";
    const GregorianCalendar calendar = demo::demoCalendar();
    UndoManager& window = shown->window->model().repository()->undoManager();

    QPlainTextEdit* eventTitle = nullptr;
    QPointer<TaskInspectorView> taskInspector;
    QString taskID;
    const auto taskDone = [&] {
        const auto found = shown->context->fetch<TaskItem>(FetchDescriptor{Predicate::field("id") == taskID});
        return found.size() == 1 && found.front()->isCompleted();
    };
    struct Inspected {
        const char* what;
        QString step;
        std::function<void()> openAndEdit;
        std::function<bool()> edited;
    };
    const Inspected cases[] = {
        {"the event inspector's title", QStringLiteral("Edit Event"),
         [&] {
             EventInspectorView* inspector = inspect(run);
             ASSERT_NE(inspector, nullptr);
             eventTitle = titleField(*inspector);
             focus(*eventTitle);
             QTest::keyClick(eventTitle, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(eventTitle, QStringLiteral("Riverside run"));
             QTest::keyClick(eventTitle, Qt::Key_Return);
             ASSERT_TRUE(
                 test::spinUntil([&] { return shows(*run, QStringLiteral("Riverside run"), *eventTitle); }));
             ASSERT_NE(QApplication::focusWidget(), eventTitle) << "the rename left the field";
         },
         [&] { return shows(*run, QStringLiteral("Riverside run"), *eventTitle); }},
        {"the task inspector's completion", QStringLiteral("Edit Task"),
         [&] {
             auto* tasks = shown->window->findChild<TasksWidget*>();
             ASSERT_NE(tasks, nullptr);
             ASSERT_TRUE(test::spinUntil([&] { return !tasks->shownRows().isEmpty(); }));
             taskID = tasks->shownRows().front()->row().id;
             ASSERT_FALSE(taskDone());
             shown->window->model().updateRightSidebar(
                 [&](RightSidebarState& state) { state.inspectTask(taskID, false); });
             ASSERT_TRUE(test::spinUntil([&] {
                 taskInspector = shown->window->findChild<TaskInspectorView*>();
                 return taskInspector && taskInspector->isVisible() && taskInspector->controller();
             }));
             QTest::mouseClick(taskInspector->completionButton(), Qt::LeftButton);
             ASSERT_TRUE(test::spinUntil(taskDone)) << "the task is done";
         },
         taskDone},
    };
    for (const Inspected& c : cases) {
        window.removeAllActions();
        c.openAndEdit();
        ASSERT_TRUE(c.edited()) << c.what;
        const Items afterEdit{QStringLiteral("Undo ") + c.step, true, QStringLiteral("Redo"), false};
        EXPECT_EQ(describe(items()), describe(afterEdit)) << c.what << ": edited";

        const Date from = other->startDate(), fromEnd = other->endDate();
        const Date to = *calendar.adding(CalendarComponent::Hour, 1, from);
        user().move(*other, to, *calendar.adding(CalendarComponent::Hour, 1, fromEnd));
        const auto startOnDisk = [&] {
            const auto stored =
                shown->context->fetchFirst<Event>(Predicate::field(QStringLiteral("id")) == other->id());
            return stored ? stored->startDate() : Date();
        };
        ASSERT_EQ(startOnDisk(), to) << c.what << ": moved";
        const Items moved{QStringLiteral("Undo Move Event"), true, QStringLiteral("Redo"), false};
        EXPECT_EQ(describe(items()), describe(moved)) << c.what << ": moved";

        struct Step {
            const char* what;
            UndoBy by;
            bool redo;
            bool isEdited;
            Date start;
            Items after;
        };
        const Step chain[] = {
            {"undo",
             UndoBy::menu,
             false,
             true,
             from,
             {QStringLiteral("Undo ") + c.step, true, QStringLiteral("Redo Move Event"), true}},
            {"undo again",
             UndoBy::key,
             false,
             false,
             from,
             {QStringLiteral("Undo"), false, QStringLiteral("Redo ") + c.step, true}},
            {"redo",
             UndoBy::menu,
             true,
             true,
             from,
             {QStringLiteral("Undo ") + c.step, true, QStringLiteral("Redo Move Event"), true}},
            {"redo again", UndoBy::key, true, true, to, moved},
        };
        for (const Step& step : chain) {
            user().takeBack(step.by, step.redo);
            EXPECT_TRUE(test::spinUntil([&] { return c.edited() == step.isEdited; }))
                << c.what << ", " << step.what << ": the edit " << (step.isEdited ? "is gone" : "stays");
            EXPECT_EQ(startOnDisk(), step.start) << c.what << ", " << step.what << ": the move";
            EXPECT_EQ(describe(items()), describe(step.after)) << c.what << ", " << step.what;
        }
    }
}

// The Edit menu over the demo window along the inspector's chain: while the
// title is typed with a duplicate taken back before (the field's pair, not
// the window's redo), after Return and Undo (the rename to redo), after Redo. Light, at scale 1 and 2:
//   scripts/screenshots 'UndoDemoWindowTest.*Screenshots'   (docs/screenshots/inspector-undo/)
TEST_F(UndoDemoWindowTest, TheEditMenuAlongAnInspectorEditScreenshots) {
    QTemporaryDir temporary;
    const QString shots = test::screenshotFolder(temporary, QStringLiteral("inspector-undo"));
    std::shared_ptr<Event> run;
    if (WeekTimedGridView* grid = user().grid())
        for (const GridElement& element : grid->scene().elements)
            if (const auto event = CalendarEventSource(element.id).resolve(*shown->context);
                element.kind == GridElementKind::timedTile && event && event->title() == "Morning run")
                run = event;
    ASSERT_NE(run, nullptr);
    EventInspectorView* inspector = inspect(run);
    ASSERT_NE(inspector, nullptr);
    QPlainTextEdit* field = titleField(*inspector);
    AppMainMenu* menu = shown->window->mainMenu();
    const auto saveEditMenu = [&](const QString& name) {
        QMenu* edit = menu->menu(QStringLiteral("edit"));
        QMenuBar* bar = shown->window->menuBar();
        edit->popup(bar->mapToGlobal(bar->actionGeometry(edit->menuAction()).bottomLeft()));
        ASSERT_TRUE(test::spinUntil([edit] { return edit->isVisible(); }));
        const QString failed = test::saveScreenAtScales(shown->window->frameGeometry(),
                                                        {shown->window.get(), edit}, shots, name);
        EXPECT_TRUE(failed.isEmpty()) << failed.toStdString();
        edit->hide();
    };
    // A duplicate taken back first: the window has it to redo.
    EventActionHandler& actions = shown->window->model().actions();
    ASSERT_TRUE(actions.duplicateEvent());
    actions.duplicateEvent()(*run);
    ASSERT_TRUE(test::spinUntil([&] { return user().editItem("undo").isEnabled(); }));
    user().undo(UndoBy::menu);
    ASSERT_TRUE(user().editItem("redo").isEnabled());
    focus(*field);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("Riverside run"));
    saveEditMenu(QStringLiteral("edit-menu-while-typing"));
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_TRUE(
        test::spinUntil([&] { return field->toPlainText() == "Riverside run" && !field->hasFocus(); }));
    user().undo(UndoBy::menu);
    EXPECT_TRUE(test::spinUntil([&] {
        return user()
            .tiles(*shown->context)
            .contains(QStringLiteral("Morning run @ ") + run->startDate().iso8601());
    }));
    saveEditMenu(QStringLiteral("edit-menu-after-undo"));
    if (user().editItem("redo").isEnabled()) {
        user().redo(UndoBy::menu);
        EXPECT_TRUE(test::spinUntil([&] { return field->toPlainText() == "Riverside run"; }));
    }
    saveEditMenu(QStringLiteral("edit-menu-after-redo"));
}

// A connected window over the app's store, Google being the fake on loopback.
class UndoConnectedWindowTest : public test::MainWindowStoreTest {
protected:
    void SetUp() override {
        MainWindowStoreTest::SetUp();
        monitor = std::make_unique<ShortcutKeyMonitor>(center);
        qApp->installEventFilter(monitor.get());
    }
    void TearDown() override {
        monitor.reset();
        window.reset();
        QApplication::setActiveWindow(nullptr);
        MainWindowStoreTest::TearDown();
    }

    MainWindow& makeWindow() {
        MainWindow::Environment environment = test::quietWindowEnvironment(
            clock, m_defaults, center, delegate, clipboard, {QStringLiteral("a@x"), QStringLiteral("b@y")});
        window = std::make_unique<MainWindow>(std::move(environment));
        test::openOnStore(*window, {m_container, mainContext, [this] { return sharedRepository(); }});
        EXPECT_TRUE(test::spinUntil([this] { return !window->model().allCalendars().empty(); }));
        return *window;
    }
    // An event of "work" that Google and the store both hold.
    std::shared_ptr<Event> syncedEvent(const char* googleID, const char* title, Date start, Date end) {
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
        driver.settle([&] { return repository->backgroundWritesInFlight() == 0; });
    }
    // Google's copy of the stored event titled `title`: live, and its start.
    std::optional<Date> googleStart(const QString& title) {
        const auto event = storedWithTitle(*mainContext, title);
        if (!event) return std::nullopt;
        const auto copy = calendars.event("work", event->googleEventID().toStdString());
        if (!copy || copy->value("status", std::string()) == "cancelled") return std::nullopt;
        return Date::fromIso8601(QString::fromStdString((*copy)["start"]["dateTime"].get<std::string>()));
    }

    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ShortcutKeyMonitor> monitor;
};

TEST_F(UndoConnectedWindowTest, UndoBringsADeletionAndAMoveBackInTheStoreOnTheGridAndOnGoogle) {
    const Date start = at("2027-04-02T10:00:00+02:00");
    const Date end = at("2027-04-02T11:00:00+02:00");
    syncedEvent("e1", "Review", start, end);
    MainWindow& main = makeWindow();
    WindowUser user{main};
    EXPECT_TRUE(
        test::spinUntil([&] { return user.tiles(*mainContext).contains("Review @ " + start.iso8601()); }));
    EXPECT_FALSE(user.undoItem().isEnabled()) << "nothing done yet: nothing to undo";

    // Deleted, and Google told; Edit > Undo brings it back everywhere.
    user.deleteSelected(*storedWithTitle(*mainContext, QStringLiteral("Review")));
    settle();
    ASSERT_EQ(storedWithTitle(*mainContext, QStringLiteral("Review")), nullptr);
    ASSERT_EQ(calendars.event("work", "e1")->value("status", std::string()), "cancelled");
    user.undo(UndoBy::menu);
    settle();
    ASSERT_NE(storedWithTitle(*mainContext, QStringLiteral("Review")), nullptr) << "back in the store";
    EXPECT_EQ(storedWithTitle(*mainContext, QStringLiteral("Review"))->startDate(), start);
    EXPECT_TRUE(test::spinUntil([&] {
        return user.tiles(*mainContext).contains("Review @ " + start.iso8601());
    })) << "back on the grid";
    EXPECT_EQ(googleStart(QStringLiteral("Review")), std::optional<Date>(start)) << "back on Google";
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());

    // Moved an hour on, and Google told; Ctrl+Z puts the old time back everywhere.
    const Date later = at("2027-04-02T11:00:00+02:00");
    user.move(*storedWithTitle(*mainContext, QStringLiteral("Review")), later,
              at("2027-04-02T12:00:00+02:00"));
    settle();
    ASSERT_EQ(googleStart(QStringLiteral("Review")), std::optional<Date>(later));
    user.undo(UndoBy::key);
    settle();
    ASSERT_NE(storedWithTitle(*mainContext, QStringLiteral("Review")), nullptr);
    EXPECT_EQ(storedWithTitle(*mainContext, QStringLiteral("Review"))->startDate(), start);
    EXPECT_EQ(storedWithTitle(*mainContext, QStringLiteral("Review"))->endDate(), end);
    EXPECT_TRUE(test::spinUntil([&] {
        return user.tiles(*mainContext).contains("Review @ " + start.iso8601());
    })) << "at its old time on the grid";
    EXPECT_EQ(googleStart(QStringLiteral("Review")), std::optional<Date>(start)) << "and on Google";
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
}

}  // namespace
}  // namespace orvu
