// Every command of the composed main window, walked as a user meets them:
// each item of the menu bar (submenus included), each button of the toolbar
// and the date header, and each item of the context menus of the week grid
// (an event, an all-day event, an empty hour), of the month grid (an event,
// a day), of the calendar list, of the task list and of a sidebar widget.
// An enabled command must change something the window shows or keeps: its
// state, its preferences, the store, a window, sheet or popover it opens,
// the focus timer, the clipboards, the undo steps, the focus, a link handed
// out. A disabled one must say why in its tooltip or status tip.
//
// The walk starts each command from the window at rest (week view on the
// demo day, nothing selected); a table gives the commands that need a state
// of their own first (a selected or copied event, a running timer, a step to
// undo) and the one whose effect lies outside the process.
#include <gtest/gtest.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtGui/QClipboard>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDesktopServices>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <functional>
#include <map>

#include "App/AppComposition.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "App/Settings/DataMaintenance/ScriptedMaintenanceEngine.h"
#include "App/Settings/SettingsWindowHost.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventClipboard.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Theme/ThemeEnvironment.h"
#include "Support/Coro.h"
#include "Support/ScreenGeometry.h"
#include "orvu_Calendar/App/MainWindowScene.h"
#include "orvu_Calendar/App/SettingsScene.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroDisplayState.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Grids/MonthWeekRowView.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/Inspector/QuitGuard.h"
#include "orvu_Calendar/MainWindow/CalendarContentHost.h"
#include "orvu_Calendar/MainWindow/ContinuousMonthGrid.h"
#include "orvu_Calendar/MainWindow/GlassButton.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/MainWindow.h"
#include "orvu_Calendar/MainWindow/MainWindowDateHeader.h"
#include "orvu_Calendar/MainWindow/MainWindowToolbar.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/MonthView.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/WeekView.h"
#include "orvu_Calendar/Settings/DataMaintenance/DataMaintenanceController.h"
#include "orvu_Calendar/Settings/SettingsPanes.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"
#include "orvu_Calendar/Shared/MenuEntry.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/Sidebars/Widgets/WidgetSlotView.h"
#include "orvu_Calendar/ViewData/CalendarRenderData.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
namespace demo = CalendarDemoFixtures;

// Takes the links the window hands to the desktop.
class LinkCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

// Counts the quit requests that reach the window's quit guard, and keeps
// the application open.
class QuitProbe : public QuitParticipant {
public:
    int asked = 0;
    void prepareToQuit(std::function<void(bool)> done) override {
        ++asked;
        done(false);
    }
    void commitWithoutAsking() override {}
};

class MainWindowCommandWalk : public ::testing::Test {
protected:
    // A screen that holds the window at its own size, both sidebars open
    // (on the smaller offscreen screen the right one folds).
    test::ScreenGeometry screen{QRect(0, 0, 1920, 1080)};

    void SetUp() override {
        TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone());
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        app.composeServices(
            [clock = clock]() -> std::shared_ptr<ModelContainer> {
                std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
                storeCheckIn(*container);
                return container;
            },
            test::signedOutDemoStartup(clock, defaults));
        maintenance =
            std::make_unique<DataMaintenanceController>(DataMaintenanceController::Environment{clock, {}});
        maintenance->setService(engine);
        maintenance->setHasAccountsSnapshot(true);
        SettingsPaneServices panes;
        panes.defaults = defaults;
        panes.container = [this]() -> std::shared_ptr<ModelContainer> {
            return app.bootstrap->state() == AppBootstrap::State::ready ? app.bootstrap->container()
                                                                        : nullptr;
        };
        panes.notifications = &center();
        panes.dataMaintenance = maintenance.get();
        panes.syncManager = app.syncManager.get();
        settings = std::make_unique<SettingsScene>(test::settingsEnvironment(panes));
        AppDelegateHooks hooks;
        hooks.openSettingsWindow = [this](const QString& tab) { settings->open(tab); };
        delegate = std::make_unique<AppDelegate>(clock, center(), std::move(hooks));
        PomodoroService::Environment timerEnvironment;
        timerEnvironment.clock = clock;
        timerEnvironment.defaults = defaults;
        timerEnvironment.center = &center();
        timer = std::make_unique<PomodoroService>(timerEnvironment, log);
        context = std::make_unique<ApplicationContext>(
            ApplicationContext{app.options, false, clock, defaults, center(), *app.bootstrap,
                               *app.syncManager, *app.startup, *delegate});
        context->dataMaintenance = maintenance.get();
        context->refreshMaintenanceSnapshot = [this] {
            maintenance->setIsBootstrapReady(app.bootstrap->state() == AppBootstrap::State::ready);
        };
        context->pomodoro = timer.get();
        context->focusLog = &log;
        scene = std::make_unique<MainWindowScene>(*context);
        test::run(app.bootstrap->start());
        ASSERT_TRUE(test::spinUntil([this] {
            CalendarContentHost* host = window().contentHost();
            return host && host->data() && !host->data()->events.empty();
        }));
        window().quitGuard().add(&quit, &quitLifetime);
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &links, "open");
        rest = defaults->snapshot();
        settle();
    }

    void TearDown() override {
        if (engine->running) engine->finish();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        closeOthers();
        scene.reset();
        settings.reset();
        timer.reset();
        QApplication::setActiveWindow(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    // The centre the window and the store's repository share, as in the
    // application (the start-up's repository announces on the default one).
    static NotificationCenter& center() { return NotificationCenter::defaultCenter(); }
    MainWindow& window() const { return *scene->window(); }

    static constexpr const char* kCheckInID = "walk-check-in";
    // An event as Google gives it (of type "default", so the clipboard takes
    // it), on the demo day in the first calendar.
    static void storeCheckIn(ModelContainer& container) {
        const std::unique_ptr<ModelContext> context(container.makeContext());
        const auto calendars = context->fetch<Calendar>();
        const GregorianCalendar calendar = demo::demoCalendar();
        Event::Init init;
        init.googleEventID = QString::fromLatin1(kCheckInID);
        init.id = Event::compoundID(calendars.front()->googleID(), *init.googleEventID);
        init.calendarID = calendars.front()->googleID();
        init.title = QStringLiteral("Walk check-in");
        init.startDate = *calendar.dateBySettingHour(10, 0, 0, demo::demoAnchor());
        init.endDate = *calendar.dateBySettingHour(10, 30, 0, demo::demoAnchor());
        init.eventType = QStringLiteral("default");
        init.syncState = SyncState::synced;
        context->insert(std::make_shared<Event>(init));
        context->save();
    }
    MainWindowModel& model() const { return window().model(); }
    AppMainMenu& menu() const { return *window().mainMenu(); }

    void settle() {
        ASSERT_TRUE(test::settleEvents());
        // Closing a popover before its follow-up waits 0.3 s on the clock.
        clock->advance(400ms);
        ASSERT_TRUE(test::settleEvents());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every window but the main one goes: popovers, menus, sheets, dialogs.
    void closeOthers() {
        for (int round = 0; round < 5; ++round) {
            bool closed = false;
            while (QWidget* popup = QApplication::activePopupWidget()) {
                popup->close();
                closed = true;
            }
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (!top->isVisible() || (scene && top == scene->window())) continue;
                if (auto* dialog = qobject_cast<QDialog*>(top))
                    dialog->reject();
                else
                    top->close();
                closed = true;
            }
            if (!closed) return;
            QApplication::processEvents();
        }
    }

    // The window at rest: what a command changed is put back, as far as a
    // later command depends on it; the store keeps what was done to it.
    void toRest() {
        // A sync the walk started ends before the next command.
        if (engine->running) engine->finish();
        closeOthers();
        if (timer->clock().block || !PomodoroDisplayState::of(timer->clock(), clock->now()).asReady())
            timer->stop();
        timer->setPrompt(std::nullopt);
        model().setEditorItem(std::nullopt);
        model().setBlockSheetItem(std::nullopt);
        model().setPendingOp(PendingOp::None{});
        model().setShowGoToDate(false);
        model().setIsFocusSelectionMode(false);
        model().setShowAvailabilitySheet(false);
        model().setNewCalendarAccount(std::nullopt);
        model().setShowICSImporter(false);
        model().setActionErrorMessage(std::nullopt);
        model().setViewMode(CalendarViewMode::week);
        model().setSelectedDate(demo::demoAnchor());
        model().setSidebarMode(LeftSidebarMode::calendars);
        model().setShowsLeftSidebar(true);
        model().setShowRightSidebar(true);
        model().setRightSidebar(RightSidebarState::initial());
        for (const QString& key : defaults->snapshot().keys())
            if (!rest.contains(key)) defaults->remove(key);
        for (auto it = rest.cbegin(); it != rest.cend(); ++it)
            if (defaults->object(it.key()) != it.value()) defaults->set(it.key(), it.value());
        window().showNormal();
        window().show();
        QApplication::setActiveWindow(&window());
        window().activateWindow();
        settle();
        if (WeekView* week = window().contentHost()->weekView()) week->setFocus();
        settle();
    }

    // What the window shows and keeps, one line per part, so a command's
    // effect reads as the lines it changed.
    QStringList fingerprint() {
        QStringList lines;
        const MainWindowModel& m = model();
        const RightSidebarState& right = m.rightSidebar();
        lines << QStringLiteral("view %1 on %2, scrolled %3")
                     .arg(int(m.viewMode()))
                     .arg(m.selectedDate().iso8601())
                     .arg(m.monthScrollDate() ? m.monthScrollDate()->iso8601() : QString());
        lines << QStringLiteral("today flash %1").arg(m.todayFlashToken().toString());
        lines << QStringLiteral("sidebars left %1 (%2) right %3")
                     .arg(m.showsLeftSidebar())
                     .arg(int(m.sidebarMode()))
                     .arg(m.showRightSidebar());
        lines << QStringLiteral("right pane %1 %2 shortcuts %3")
                     .arg(int(right.content.kind()))
                     .arg(right.content.item() ? inspectedItemID(*right.content.item()) : QString())
                     .arg(right.isShortcutsExpanded);
        lines << QStringLiteral("editor %1, block sheet %2, question %3")
                     .arg(m.editorItem().has_value())
                     .arg(m.blockSheetItem().has_value())
                     .arg(int(kindOf(m.pendingOp())));
        lines << QStringLiteral("go to date %1, focus planning %2, availability %3, new calendar %4, ics %5")
                     .arg(m.showGoToDate())
                     .arg(m.isFocusSelectionMode())
                     .arg(m.showAvailabilitySheet())
                     .arg(m.newCalendarAccount().value_or(QStringLiteral("-")))
                     .arg(m.showICSImporter());
        lines << QStringLiteral("error %1").arg(m.actionErrorMessage().value_or(QString()));
        const QVariantMap stored = defaults->snapshot();
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            lines << QStringLiteral("default %1 = %2").arg(it.key(), it.value().toString());
        lines << QStringLiteral("text scale %1")
                     .arg(int(window().themeEnvironment().theme().typography.textScale));
        ModelContext reader(app.bootstrap->container());
        QStringList events;
        for (const auto& event : reader.fetch<Event>())
            events << event->id() + u'|' + event->title() + u'|' +
                          QString::number(event->startDate().secondsSinceReferenceDate(), 'f', 0) + u'|' +
                          QString::number(event->endDate().secondsSinceReferenceDate(), 'f', 0) + u'|' +
                          event->calendarID() + u'|' + event->colorID().value_or(QString());
        events.sort();
        lines << QStringLiteral("events %1").arg(qHash(events.join(u'\n')));
        QStringList calendars;
        for (const auto& calendar : reader.fetch<Calendar>())
            calendars << calendar->googleID() + u'|' + calendar->name() + u'|' +
                             QString::number(calendar->isVisible()) +
                             QString::number(calendar->showEvents()) + u'|' + calendar->colorHex();
        calendars.sort();
        lines << QStringLiteral("calendars %1").arg(calendars.join(u';'));
        QStringList tasks;
        for (const auto& task : reader.fetch<TaskItem>())
            tasks << task->id() + u'|' + task->title() + QString::number(task->isCompleted());
        tasks.sort();
        lines << QStringLiteral("tasks %1").arg(qHash(tasks.join(u'\n')));
        if (const auto& repository = m.repository())
            lines << QStringLiteral("undo %1 / redo %2")
                         .arg(repository->undoManager().undoActionName(),
                              repository->undoManager().redoActionName());
        QStringList windows;
        // Menus come and go with the walk itself; what a command opens is a window, sheet or popover.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && !qobject_cast<QMenu*>(top))
                windows << QString::fromLatin1(top->metaObject()->className()) + u':' + top->objectName();
        windows.sort();
        lines << QStringLiteral("windows %1").arg(windows.join(u' '));
        lines << QStringLiteral("main window %1 visible %2")
                     .arg(int(window().windowState()))
                     .arg(window().isVisible());
        const PomodoroClock& pomodoro = timer->clock();
        lines << QStringLiteral("timer running %1 remaining %2 block %3 prompt %4 mode %5")
                     .arg(timer->isRunning())
                     .arg(timer->timeRemaining())
                     .arg(pomodoro.block ? pomodoro.block->eventID : QString())
                     .arg(timer->prompt().has_value())
                     .arg(int(timer->mode()));
        const EventClipboard* clipboard = window().clipboard();
        lines << QStringLiteral("event clipboard %1 cut %2")
                     .arg(clipboard && clipboard->copiedEvent()
                              ? clipboard->copiedEvent()->sourceEventID.value_or(QStringLiteral("?"))
                              : QString())
                     .arg(clipboard && clipboard->isCut());
        lines << QStringLiteral("text clipboard %1").arg(QGuiApplication::clipboard()->text());
        const auto* field = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
        lines << QStringLiteral("text field %1 selected %2")
                     .arg(field ? field->text() : QString(), field ? field->selectedText() : QString());
        lines << QStringLiteral("links %1, quits %2, syncs %3")
                     .arg(links.opened.size())
                     .arg(quit.asked)
                     .arg(engine->calls.size());
        return lines;
    }

    // The lines of `after` that `before` does not have.
    static QString changes(const QStringList& before, const QStringList& after) {
        QStringList changed;
        for (const QString& line : after)
            if (!before.contains(line)) changed << line;
        return changed.join(QStringLiteral("; "));
    }

    // --- What the commands need before they can act ------------------------

    // An event of the week in view, selected as a click on its tile selects it.
    void selectEvent(bool checkIn = true) {
        WeekView* week = window().contentHost()->weekView();
        ASSERT_NE(week, nullptr);
        // The check-in, or while a step has deleted it, another event the store holds.
        ASSERT_TRUE(test::spinUntil([&] { return plainTile(*week, checkIn) != nullptr; }));
        const GridElement* tile = plainTile(*week, checkIn);
        ASSERT_NE(tile, nullptr);
        test::clickAt(*week->timedGrid(), tile->frame.center());
        settle();
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        QApplication::setActiveWindow(&window());
        week->timedGrid()->setFocus();
        settle();
    }

    bool storedEvent(const QString& id) const {
        ModelContext reader(app.bootstrap->container());
        return !reader.fetch<Event>(FetchDescriptor{Predicate::field("id") == id}).empty();
    }

    // A timed tile of an event the user may change (no guests, no repeats),
    // in the part of the grid in view.
    const GridElement* plainTile(WeekView& week, bool checkIn = true) const {
        const auto* data = window().contentHost()->data().get();
        const GridElement* found = nullptr;
        for (const GridElement& element : week.timedGrid()->scene().elements) {
            if (element.kind != GridElementKind::timedTile) continue;
            if (!week.timedGrid()->rect().contains(element.frame.center().toPoint())) continue;
            if (!storedEvent(element.id)) continue;
            if (element.id.endsWith(QLatin1String(kCheckInID))) {
                if (checkIn) return &element;
                continue;
            }
            for (const CalendarRenderEvent& event : data->events)
                if (!found && event.id == element.id && event.attendees.isEmpty() && !event.isRecurring &&
                    !event.recurringEventID && !event.isRecurringException)
                    found = &element;
        }
        return found;
    }

    // The arrangements, by command: what must hold before it can act.
    std::map<QString, std::function<void()>> arrangements() {
        const auto selected = [this] { selectEvent(); };
        const auto copied = [this] {
            selectEvent();
            menu().action(QStringLiteral("copy"))->trigger();
            settle();
        };
        const auto running = [this] {
            timer->start();
            settle();
        };
        const auto undoable = [this] {
            selectEvent(false);
            menu().action(QStringLiteral("deleteSelectedEvent"))->trigger();
            settle();
        };
        return {
            {QStringLiteral("cut"), selected},
            {QStringLiteral("copy"), selected},
            {QStringLiteral("delete"), selected},
            {QStringLiteral("openSelectedEvent"), selected},
            {QStringLiteral("deleteSelectedEvent"), selected},
            {QStringLiteral("paste"), copied},
            {QStringLiteral("undo"), undoable},
            {QStringLiteral("redo"),
             [this, undoable] {
                 undoable();
                 menu().action(QStringLiteral("undo"))->trigger();
                 settle();
             }},
            {QStringLiteral("addFiveMinutes"), running},
            {QStringLiteral("endSession"), running},
            {QStringLiteral("today"),
             [this] { model().setSelectedDate(demo::demoAnchor().addingSeconds(20 * 86400)); }},
            // A view's own item acts from another view.
            {QStringLiteral("weekView"), [this] { model().setViewMode(CalendarViewMode::day); }},
            {QStringLiteral("sevenDays"), [this] { defaults->set(QStringLiteral("weekViewDays"), 5); }},
            {QStringLiteral("defaultTextSize"),
             [this] { menu().action(QStringLiteral("biggerText"))->trigger(); }},
            {QStringLiteral("bringAllToFront"), [this] { window().hide(); }},
            {QStringLiteral("mainWindow"), [this] { window().hide(); }},
            {QStringLiteral("selectAll"),
             [this] {
                 // Select All works in a text field: the search's.
                 menu().action(QStringLiteral("findEvents"))->trigger();
                 settle();
                 if (QWidget* focus = QApplication::focusWidget())
                     QTest::keyClicks(focus, QStringLiteral("Team"));
                 settle();
             }},
        };
    }

    // A command that acts outside the process: the test does not start it.
    static const QSet<QString>& external() {
        // Window > Desktop Widgets… starts the widgets program (the launcher
        // and the item are DesktopWidgetsLauncherTest's and MainWindowSceneTest's).
        static const QSet<QString> ids{QStringLiteral("desktopWidgets")};
        return ids;
    }

    // One command: enabled, it must change the window; disabled, say why.
    // A choice that is already the current one (a checked item of a group)
    // has nothing left to change.
    void walk(const QString& name, bool enabled, bool isCurrentChoice, const QString& reason,
              const std::function<void()>& trigger, const std::function<void()>& prepare = {}) {
        if (!enabled) {
            EXPECT_FALSE(reason.isEmpty()) << name.toStdString() << " is disabled and says not why";
            disabled << name + QStringLiteral(": ") + reason;
            return;
        }
        if (isCurrentChoice) {
            current << name;
            return;
        }
        if (prepare) {
            prepare();
            settle();
        }
        QElapsedTimer took;
        took.start();
        const QStringList before = fingerprint();
        trigger();
        settle();
        // What a command does after the store or Google answers comes a moment later.
        QStringList after = fingerprint();
        if (after == before) test::spinUntil([&] { return (after = fingerprint()) != before; }, 3s);
        EXPECT_NE(before, after) << name.toStdString() << " is enabled and changed nothing";
        acted << name + QStringLiteral(" (%1 ms) -> ").arg(took.elapsed()) + changes(before, after);
    }
    void walk(const QString& name, QAction* action, const std::function<void()>& trigger,
              const std::function<void()>& prepare = {}) {
        ASSERT_NE(action, nullptr) << name.toStdString();
        // A tooltip of its own (not the title Qt shows without one), else the status tip.
        const QString tip = action->toolTip();
        const bool ownTip = tip != action->iconText() && tip != QString(action->text()).remove(u'&');
        const bool current = (action->isCheckable() && action->isChecked() && action->actionGroup()) ||
                             action->text().startsWith(QStringLiteral("\u2713 "));
        walk(name, action->isEnabled(), current,
             !action->statusTip().isEmpty() ? action->statusTip()
             : ownTip                       ? tip
                                            : QString(),
             trigger, prepare);
    }
    void report() const {
        std::cout << "acted:\n  " << acted.join(QStringLiteral("\n  ")).toStdString() << "\ndisabled:\n  "
                  << disabled.join(QStringLiteral("\n  ")).toStdString() << "\ncurrent choices:\n  "
                  << current.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    }

    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    test::AppComposition app;
    std::shared_ptr<test::ScriptedMaintenanceEngine> engine =
        std::make_shared<test::ScriptedMaintenanceEngine>();
    std::unique_ptr<DataMaintenanceController> maintenance;
    std::unique_ptr<SettingsScene> settings;
    std::unique_ptr<AppDelegate> delegate;
    FocusSessionLog log{defaults, clock};
    std::unique_ptr<PomodoroService> timer;
    std::unique_ptr<ApplicationContext> context;
    std::unique_ptr<MainWindowScene> scene;
    LinkCatcher links;
    QuitProbe quit;
    QObject quitLifetime;
    QVariantMap rest;
    QStringList acted;
    QStringList disabled;
    QStringList current;
};

const QString kCheck = QStringLiteral("\u2713 ");

// The items of a menu and of its submenus, each with the path of titles
// that reaches it; the menu is validated as showing it does.
void collect(QMenu* menu, const QString& path, std::vector<std::pair<QString, QAction*>>& into) {
    Q_EMIT menu->aboutToShow();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || action->property(kMenuHeadingProperty).toBool())
            continue;
        // The current choice of a list (the event's colour) carries a check mark in its title.
        const QString name =
            path + QStringLiteral(" > ") + QString(action->text()).remove(u'&').remove(kCheck);
        if (QMenu* sub = action->menu()) {
            collect(sub, name, into);
            continue;
        }
        into.emplace_back(name, action);
    }
}

TEST_F(MainWindowCommandWalk, EveryMenuBarItemActsOrSaysWhyNot) {
    const auto arrange = arrangements();
    // The items as the menu bar holds them, named by id.
    std::vector<std::pair<QString, QString>> items;  // id, path
    for (QAction* top : window().menuBar()->actions()) {
        if (!top->menu()) continue;
        std::vector<std::pair<QString, QAction*>> found;
        collect(top->menu(), QString(top->text()).remove(u'&'), found);
        for (const auto& [path, action] : found) {
            ASSERT_FALSE(action->objectName().isEmpty()) << path.toStdString() << " has no id";
            // One ellipsis: the typographic one.
            EXPECT_FALSE(action->text().contains(QStringLiteral("..."))) << path.toStdString();
            items.emplace_back(action->objectName(), path);
        }
    }
    ASSERT_GT(items.size(), 40u);
    QSet<QString> ids;
    for (const auto& item : items) ids.insert(item.first);
    for (const auto& [id, step] : arrange)
        EXPECT_TRUE(ids.contains(id)) << "no menu item " << id.toStdString();

    for (const auto& [id, path] : items) {
        if (external().contains(id)) continue;
        toRest();
        if (const auto found = arrange.find(id); found != arrange.end()) found->second();
        settle();
        // The item as the menu offers it after the arrangement (the widgets'
        // submenu is made anew each time it opens).
        QMenu* holder = nullptr;
        for (QAction* top : window().menuBar()->actions())
            if (top->menu()) {
                std::vector<std::pair<QString, QAction*>> found;
                collect(top->menu(), QString(top->text()).remove(u'&'), found);
                for (const auto& [p, a] : found)
                    if (a->objectName() == id) holder = qobject_cast<QMenu*>(a->parent());
            }
        ASSERT_NE(holder, nullptr) << id.toStdString();
        QAction* action = nullptr;
        for (QAction* candidate : holder->actions())
            if (candidate->objectName() == id) action = candidate;
        walk(path, action, [action] { action->trigger(); });
    }
    report();
}

// Ctrl++ and Ctrl+Alt+0 act on the window's text with no menu opened since
// the last change: the keys find their items up to date.
TEST_F(MainWindowCommandWalk, TheTextSizeKeysChangeTheWindowsTextAndDefaultSizeResetsIt) {
    toRest();
    const auto scale = [this] { return window().themeEnvironment().theme().typography.textScale; };
    const auto press = [this](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window(), key, modifiers);
        settle();
    };
    ASSERT_EQ(scale(), AppTextScale::standard);
    press(Qt::Key_Plus, Qt::ControlModifier);
    press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(defaults->string(QStringLiteral("appTextScale")), QStringLiteral("large"));
    EXPECT_EQ(scale(), AppTextScale::large);
    press(Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(defaults->string(QStringLiteral("appTextScale")), QStringLiteral("standard"));
    EXPECT_EQ(scale(), AppTextScale::standard) << "Default Size puts the window's text back";
    press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(scale(), AppTextScale::compact);
    press(Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(scale(), AppTextScale::standard);
}

// The edit items and the selected-event items are enabled only where they
// can act: with nothing selected they say why; with an event selected they
// act on it (Ctrl+C too); in a text field they act on its text.
TEST_F(MainWindowCommandWalk, TheEditItemsAreEnabledOnlyWhereTheyCanAct) {
    const QStringList ids{QStringLiteral("cut"),
                          QStringLiteral("copy"),
                          QStringLiteral("paste"),
                          QStringLiteral("delete"),
                          QStringLiteral("selectAll"),
                          QStringLiteral("openSelectedEvent"),
                          QStringLiteral("deleteSelectedEvent")};
    const auto enabled = [this, &ids] {
        menu().validate(menu().menu(QStringLiteral("edit")));
        menu().validate(menu().menu(QStringLiteral("event")));
        QStringList on;
        for (const QString& id : ids)
            if (menu().action(id)->isEnabled()) on << id;
        return on;
    };
    toRest();
    EXPECT_EQ(enabled(), QStringList{}) << "nothing selected, nothing copied";
    for (const QString& id : ids) EXPECT_FALSE(menu().action(id)->toolTip().isEmpty()) << id.toStdString();

    selectEvent();
    EXPECT_EQ(enabled(),
              (QStringList{QStringLiteral("cut"), QStringLiteral("copy"), QStringLiteral("delete"),
                           QStringLiteral("openSelectedEvent"), QStringLiteral("deleteSelectedEvent")}));
    // Ctrl+C on the grid copies the selected event.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    settle();
    ASSERT_TRUE(window().clipboard()->hasCopiedEvent());
    EXPECT_TRUE(enabled().contains(QStringLiteral("paste")));

    // In the search field: its text.
    toRest();
    menu().action(QStringLiteral("findEvents"))->trigger();
    settle();
    QWidget* field = QApplication::focusWidget();
    ASSERT_TRUE(qobject_cast<QLineEdit*>(field));
    EXPECT_FALSE(enabled().contains(QStringLiteral("selectAll"))) << "an empty field has nothing to select";
    QTest::keyClicks(field, QStringLiteral("Team"));
    EXPECT_TRUE(enabled().contains(QStringLiteral("selectAll")));
    EXPECT_FALSE(enabled().contains(QStringLiteral("copy")));
    menu().action(QStringLiteral("selectAll"))->trigger();
    EXPECT_TRUE(enabled().contains(QStringLiteral("copy")));
    EXPECT_TRUE(enabled().contains(QStringLiteral("cut")));
}

// A button's name for the report: what a reader or a screen reader hears.
QString buttonName(const QAbstractButton& button) {
    for (const QString& name :
         {button.accessibleName(), button.text(), button.toolTip(), button.objectName()})
        if (!name.isEmpty()) return name;
    return QString::fromLatin1(button.metaObject()->className());
}

TEST_F(MainWindowCommandWalk, EveryToolbarAndDateHeaderButtonActsOrSaysWhyNot) {
    toRest();
    QList<QAbstractButton*> buttons;
    for (QAbstractButton* button : window().toolbar()->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&window())) buttons.append(button);
    MainWindowDateHeader* header = window().dateHeader();
    buttons << header->previousButton() << header->todayButton() << header->nextButton();
    ASSERT_GT(buttons.size(), 8);
    for (QAbstractButton* button : buttons) {
        toRest();
        // "Today" acts once another day is shown.
        if (button == header->todayButton())
            model().setSelectedDate(demo::demoAnchor().addingSeconds(20 * 86400));
        settle();
        const QPointer<QAbstractButton> target(button);
        const bool currentChoice =
            button->isCheckable() && button->isChecked() && (button->autoExclusive() || button->group());
        walk(QStringLiteral("toolbar > ") + buttonName(*button), button->isEnabled(), currentChoice,
             button->toolTip(), [target] {
                 if (target) QTest::mouseClick(target, Qt::LeftButton);
             });
    }
    report();
}

// The context menus of the window: where each is asked for, and the view it needs.
struct MenuPlace {
    const char* name;
    // The menu it shows: places that show the same menu share a kind.
    const char* kind;
    CalendarViewMode mode;
    // The widget to ask and the point in it; none when the place is missing.
    std::function<std::pair<QWidget*, QPoint>(MainWindow&)> locate;
};

const GridElement* firstElement(const GridScene& scene, GridElementKind kind, const QRect& within,
                                const std::function<bool(const GridElement&)>& wanted = {}) {
    for (const GridElement& element : scene.elements)
        if (element.kind == kind && within.contains(element.frame.center().toPoint()) &&
            (!wanted || wanted(element)))
            return &element;
    return nullptr;
}

std::vector<MenuPlace> menuPlaces() {
    const auto plainEvent = [](MainWindow& window) {
        return [&window](const GridElement& element) {
            for (const CalendarRenderEvent& event : window.contentHost()->data()->events)
                if (event.id == element.id)
                    return event.attendees.isEmpty() && !event.isRecurring && !event.recurringEventID &&
                           !event.isRecurringException;
            return false;
        };
    };
    return {
        {"week event", "event", CalendarViewMode::week,
         [plainEvent](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             WeekView* week = window.contentHost()->weekView();
             if (!week) return {};
             const QRect shown = week->timedGrid()->visibleRegion().boundingRect();
             // The check-in (an event the clipboard takes), else another plain event.
             const GridElement* tile = firstElement(
                 week->timedGrid()->scene(), GridElementKind::timedTile, shown,
                 [](const GridElement& element) { return element.id.endsWith(u"walk-check-in"); });
             if (!tile)
                 tile = firstElement(week->timedGrid()->scene(), GridElementKind::timedTile, shown,
                                     plainEvent(window));
             if (!tile) return {};
             return {week->timedGrid(), tile->frame.center().toPoint()};
         }},
        {"week all-day event", "all-day event", CalendarViewMode::week,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             WeekView* week = window.contentHost()->weekView();
             if (!week) return {};
             const GridElement* pill = firstElement(week->allDayRow()->scene(), GridElementKind::allDayPill,
                                                    week->allDayRow()->rect());
             if (!pill) return {};
             return {week->allDayRow(), pill->frame.center().toPoint()};
         }},
        {"week empty hour", "empty time", CalendarViewMode::week,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             WeekView* week = window.contentHost()->weekView();
             if (!week) return {};
             const QRect shown = week->timedGrid()->visibleRegion().boundingRect();
             for (int y = shown.top() + 10; y < shown.bottom(); y += 7)
                 for (int x = shown.left() + 80; x < shown.right(); x += 23) {
                     bool free = true;
                     for (const GridElement& element : week->timedGrid()->scene().elements)
                         if (element.isInteractive && element.frame.contains(QPointF(x, y))) free = false;
                     if (free) return {week->timedGrid(), QPoint(x, y)};
                 }
             return {};
         }},
        {"month event", "event", CalendarViewMode::month,
         [plainEvent](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             auto* month = qobject_cast<MonthView*>(window.contentHost()->page());
             if (!month) return {};
             for (MonthWeekRowView* row : month->grid()->rows()) {
                 if (!row->isVisible()) continue;
                 if (const GridElement* element = firstElement(row->scene(), GridElementKind::monthRow,
                                                               row->QWidget::rect(), plainEvent(window)))
                     return {row, element->frame.center().toPoint()};
             }
             return {};
         }},
        {"month day", "empty time", CalendarViewMode::month,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             auto* month = qobject_cast<MonthView*>(window.contentHost()->page());
             if (!month) return {};
             MonthWeekRowView* row = month->grid()->rows().value(month->grid()->topWeek() + 1);
             if (!row) return {};
             return {row, QPoint(int(row->inputs().cellWidth() * 5.5), row->height() - 3)};
         }},
        {"calendar list", "calendar list", CalendarViewMode::week,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             CalendarOutlineView* outline = window.calendarListSidebar()->outline();
             CalendarOutlineModel* model = outline->outlineModel();
             for (int g = 0; g < model->rowCount(); ++g) {
                 const QModelIndex group = model->index(g, 0);
                 for (int r = 0; r < model->rowCount(group); ++r) {
                     const QModelIndex index = model->index(r, 0, group);
                     const CalendarOutlineRow* row = model->row(index);
                     if (row && row->menu) return {outline->viewport(), outline->visualRect(index).center()};
                 }
             }
             return {};
         }},
        {"task list", "task list", CalendarViewMode::week,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             auto* widgets = qobject_cast<RightSidebarWidgetsView*>(
                 window.splitView()->inspectorController()->widgetsView());
             if (!widgets) return {};
             auto* slot = widgets->stack()->slotFor(RightSidebarWidget::tasks);
             auto* tasks = slot ? qobject_cast<TasksWidget*>(slot->content()) : nullptr;
             if (!tasks || tasks->shownRows().isEmpty()) return {};
             TaskRowView* row = tasks->shownRows().first();
             return {row, row->rect().center()};
         }},
        {"sidebar widget", "sidebar widget", CalendarViewMode::week,
         [](MainWindow& window) -> std::pair<QWidget*, QPoint> {
             auto* widgets = qobject_cast<RightSidebarWidgetsView*>(
                 window.splitView()->inspectorController()->widgetsView());
             if (!widgets) return {};
             WidgetSlotView* slot = widgets->stack()->slotFor(RightSidebarWidget::agenda);
             if (!slot) return {};
             return {slot, QPoint(12, 8)};
         }},
    };
}

// The menu the window shows for a request at `at` of `widget`.
QMenu* askForMenu(QWidget* widget, QPoint at) {
    // A widget's slot answers the menu key; the pointer's request goes to its header band.
    const auto reason =
        qobject_cast<WidgetSlotView*>(widget) ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse;
    QContextMenuEvent event(reason, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    QApplication::processEvents();
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) return menu;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) return menu;
    return nullptr;
}

TEST_F(MainWindowCommandWalk, EveryContextMenuItemActsOrSaysWhyNot) {
    // One event menu serves the week and the month, one empty-time menu
    // their hours and days: an item of a menu walked in one place is not
    // walked again in the next.
    QSet<QString> walked;
    for (const MenuPlace& place : menuPlaces()) {
        const auto ask = [&]() -> QMenu* {
            toRest();
            model().setViewMode(place.mode);
            settle();
            // The view shows the store's events once its query has read them.
            std::pair<QWidget*, QPoint> located;
            if (!test::spinUntil([&] { return (located = place.locate(window())).first != nullptr; }))
                return nullptr;
            return askForMenu(located.first, located.second);
        };
        QMenu* first = ask();
        ASSERT_NE(first, nullptr) << place.name << ": no menu";
        std::vector<std::pair<QString, QAction*>> found;
        collect(first, QString::fromLatin1(place.name), found);
        ASSERT_FALSE(found.empty()) << place.name << ": an empty menu";
        QStringList paths;
        for (const auto& item : found) paths << item.first;
        for (const QString& path : paths) {
            const QString command = QString::fromLatin1(place.kind) + path.section(QStringLiteral(" > "), 1);
            if (walked.contains(command)) continue;
            walked.insert(command);
            QMenu* menu = ask();
            ASSERT_NE(menu, nullptr) << path.toStdString();
            std::vector<std::pair<QString, QAction*>> items;
            collect(menu, QString::fromLatin1(place.name), items);
            QAction* action = nullptr;
            for (const auto& [p, a] : items)
                if (p == path) action = a;
            ASSERT_NE(action, nullptr) << path.toStdString() << " is gone when the menu opens again";
            const QPointer<QMenu> shown(menu);
            const QPointer<QAction> target(action);
            // As a click does: the menu closes, then the item runs.
            walk(path, action, [shown, target] {
                if (shown) shown->hide();
                if (target) target->trigger();
            });
        }
    }
    report();
}

}  // namespace
}  // namespace orvu

#include "MainWindowCommandWalkTest.moc"
