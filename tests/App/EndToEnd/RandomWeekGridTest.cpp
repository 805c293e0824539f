// Random walks through the composed main window over the demo store: view
// switches, paging, today, picked dates, calendars ticked on and off in the
// sidebar, "this event only" saves of a weekly series, focus sessions
// started and ended from the Focus menu, tasks' focus blocks booked, started
// or ticked from the task list, the Inspector Editor switched, the right
// sidebar hidden and shown, its shortcut list unfolded ("?", Help >
// Keyboard Shortcuts, "All shortcuts") and folded again ("Fewer
// shortcuts"), and tasks added with Return in "Add a task", the keys watched
// as the application watches them. After every step the tiles the week grid
// laid out are compared with the store's events of the week in view, and the
// task list with the store's listed tasks, both read afresh; every widget of
// the sidebar's stack draws (none shown with its updates off) and the task
// list's first row shows in the window. A mismatch names the seed and the steps that
// led to it; ORVU_GRID_SEED=n reruns one seed, ./scripts/soak runs many.
#include <gtest/gtest.h>

#include <QtCore/QScopeGuard>
#include <QtCore/QStringList>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <random>
#include <string>
#include <vector>

#include "App/EndToEnd/SidebarDrawing.h"
#include "App/MainWindow/DemoMainWindowSupport.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/SequenceSupport.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridElement.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Grids/WeekAllDayView.h"
#include "orvu_Calendar/Grids/WeekTimedGridView.h"
#include "orvu_Calendar/MainWindow/CalendarColumn.h"
#include "orvu_Calendar/MainWindow/EventConfirmationDialogs.h"
#include "orvu_Calendar/MainWindow/MainSplitView.h"
#include "orvu_Calendar/MainWindow/Menu/AppMainMenu.h"
#include "orvu_Calendar/MainWindow/RightPaneController.h"
#include "orvu_Calendar/MainWindow/ShortcutKeyMonitor.h"
#include "orvu_Calendar/MainWindow/WeekPageModel.h"
#include "orvu_Calendar/Runtime/AppCommandNames.h"
#include "orvu_Calendar/Shared/EventQueryView.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarListSidebar.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineModel.h"
#include "orvu_Calendar/Sidebars/Calendars/CalendarOutlineView.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePopover.h"
#include "orvu_Calendar/Sidebars/FocusSchedule/FocusSchedulePresentation.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskAddRow.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidgetModel.h"
#include "orvu_Calendar/Sidebars/Widgets/KeyboardShortcutsSectionView.h"
#include "orvu_Calendar/Sidebars/Widgets/RightSidebarWidgetsView.h"
#include "orvu_Calendar/ViewData/CalendarEventReader.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"
#include "orvu_Calendar/ViewData/InspectorEditorSetting.h"
#include "orvu_Calendar/ViewData/MainWindowModel.h"
#include "orvu_Calendar/ViewData/QueryWindow.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;
namespace demo = CalendarDemoFixtures;

constexpr int kSteps = 40;
constexpr int kSeedsPerShard = 250;
constexpr int kSampledSeedsPerShard = 2;  // ORVU_SOAK=1 runs them all
constexpr int kShards = 4;
constexpr const char* kSeriesID = "grid-series";

// The tiles of the week page, timed ones by event id and spoken label (its
// title and times), all-day ones by event id: the timed tiles and all-day
// pills it shows, or, read from the store, those it must show (`timed`:
// the timed events that meet the part of the grid scrolled into view) and
// those it may show (`timedInWeek`: every timed event of the shown days).
struct Tiles {
    QSet<QString> timed;
    QSet<QString> timedInWeek;
    QSet<QString> allDay;
};

QString listed(const QSet<QString>& ids) {
    QStringList sorted(ids.begin(), ids.end());
    sorted.sort();
    return sorted.join(QStringLiteral(", "));
}

NotificationCenter& sharedCenter() {
    static NotificationCenter center;
    return center;
}

// One walk: a demo window of its own, its store and its steps so far.
class Walk {
public:
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(demo::demoAnchor());
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    // One centre for every walk: a store write of a walk that ends while it
    // is under way (a calendar hidden in its last steps) still announces its
    // change when it lands, and must find a centre there.
    NotificationCenter& center = sharedCenter();
    AppDelegate delegate{clock, center};
    EventClipboard clipboard;
    std::shared_ptr<ModelContainer> container = demo::makeContainer(*clock);
    std::shared_ptr<ModelContext> context{container->makeContext()};
    FocusSessionLog log{defaults, clock};
    std::unique_ptr<PomodoroService> timer;
    std::unique_ptr<FocusBlockCoordinator> blocks;
    std::unique_ptr<MainWindow> window;
    GregorianCalendar calendar = demo::demoCalendar();
    std::vector<std::string> steps;
    // The window's keys, as the application watches them, and the edits of
    // the selected event they asked for.
    ShortcutKeyMonitor keys{center};
    int edits = 0;
    NotificationCenter::Token editsToken =
        center.addObserver(AppCommandNames::editSelectedEvent, [this](const Notification&) { ++edits; });
    int addedTasks = 0;

    Walk() {
        storeSeries();
        // The demo run's settings: the right sidebar shows the agenda, the
        // tasks and the focus timer.
        for (auto it = DemoMode::presentationSettings().cbegin();
             it != DemoMode::presentationSettings().cend(); ++it)
            defaults->set(it.key(), it.value());
        PomodoroService::Environment timerEnvironment;
        timerEnvironment.clock = clock;
        timerEnvironment.defaults = defaults;
        timerEnvironment.center = &center;
        timer = std::make_unique<PomodoroService>(timerEnvironment, log);
        timer->setModelContext(context.get());
        // The focus blocks run in the timer as the application runs them.
        FocusBlockCoordinator::Environment blocksEnvironment;
        blocksEnvironment.clock = clock;
        blocksEnvironment.defaults = defaults;
        blocksEnvironment.center = &center;
        blocksEnvironment.calendar = [] { return demo::demoCalendar(); };
        blocksEnvironment.focusLog = &log;
        blocks = std::make_unique<FocusBlockCoordinator>(std::move(blocksEnvironment), *timer);
        MainWindow::Environment environment =
            test::demoWindowEnvironment(clock, defaults, center, delegate, clipboard);
        environment.pomodoro = timer.get();
        environment.focusLog = &log;
        environment.focusBlocks = blocks.get();
        window = std::make_unique<MainWindow>(std::move(environment));
        MainWindow::Store store;
        store.container = container;
        store.mainContext = context;
        store.makeRepository = [this] {
            return test::offlineRepository(context, container, clock, defaults, center);
        };
        window->attachStore(std::move(store));
        window->resize(1440, 864);
        window->show();
        QApplication::setActiveWindow(window.get());
        window->showCalendar();
        QApplication::processEvents();
        FocusBlockCoordinator::Configuration configuration;
        configuration.context = context.get();
        configuration.repository = model().repository();
        configuration.connectedAccounts = [] {
            return QSet<QString>{demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
        };
        configuration.schedulesNotifications = false;
        blocks->configure(std::move(configuration));
        qApp->installEventFilter(&keys);
    }

    ~Walk() {
        qApp->removeEventFilter(&keys);
        window.reset();
        blocks.reset();
        timer->setModelContext(nullptr);
        timer.reset();
        QApplication::setActiveWindow(nullptr);
    }

    MainWindowModel& model() const { return window->model(); }

    // A weekly series stored as its occurrences, eight weeks each side of
    // the demo week, in the first calendar of the demo store.
    void storeSeries() {
        const auto calendars = context->fetch<Calendar>();
        ASSERT_FALSE(calendars.empty());
        const QString calendarID = calendars.front()->googleID();
        const Date first =
            *calendar.adding(CalendarComponent::Day, -56, calendar.startOfDay(demo::demoAnchor()));
        for (int week = 0; week < 17; ++week) {
            const Date day = *calendar.adding(CalendarComponent::Day, 7 * week, first);
            Event::Init init;
            init.googleEventID = QStringLiteral("%1_%2").arg(QLatin1String(kSeriesID)).arg(week);
            init.id = Event::compoundID(calendarID, *init.googleEventID);
            init.calendarID = calendarID;
            init.title = QStringLiteral("Series check-in");
            init.startDate = *calendar.adding(CalendarComponent::Hour, 11, day);
            init.endDate = *calendar.adding(CalendarComponent::Hour, 12, day);
            init.timeZone = calendar.timeZone().identifier();
            init.eventType = QStringLiteral("default");
            init.syncState = SyncState::synced;
            init.recurringEventID = QString::fromLatin1(kSeriesID);
            context->insert(std::make_shared<Event>(init));
        }
        context->save();
    }

    // What the store holds for the week of the selected date, as the week
    // page lays it out: each shown day's timed items, those among them that
    // meet the hours scrolled into view, and its all-day events.
    Tiles expected(WeekView& week) const {
        CalendarEventReader::Request request = window->calendarColumn()->query()->makeRequest();
        request.window = QueryWindow::fetchWindow(QueryWindow::Shape::week(), model().selectedDate(),
                                                  QueryWindow::WeekSettings::read(*defaults), calendar);
        const auto reading = container->makeContext();
        const CalendarEventReader::Result result = CalendarEventReader::read(
            *reading, request, CalendarQueryLoader::kPageSize, CancellationToken::create());
        const double hour = week.host().effectiveHourHeight();
        const double top = week.timelineScrollArea()->verticalScrollBar()->value();
        const double bottom = top + week.timelineScrollArea()->viewport()->height();
        Tiles tiles;
        for (const Date day : WeekPageModel::weekDays(model().selectedDate(), week.settings(), calendar)) {
            const Date start = calendar.startOfDay(day);
            const auto found = result.data.days.find(start);
            if (found == result.data.days.end()) continue;
            const DayClock clock(start, calendar);
            for (const auto& item : found->second.columns) {
                const QString tile = item.item.id + u'|' + found->second.labels.value(item.item.id);
                tiles.timedInWeek.insert(tile);
                const double from = hour * clock.clampedMinutes(item.item.startDate) / 60;
                const double to = hour * clock.clampedMinutes(item.item.endDate) / 60;
                if (from < bottom && to > top) tiles.timed.insert(tile);
            }
            for (const CalendarRenderEvent& event : found->second.allDay) tiles.allDay.insert(event.id);
        }
        return tiles;
    }

    static Tiles shown(WeekView& week) {
        QSet<QString> chips;
        for (const auto& [day, list] : week.taskChipsByDay())
            for (const TaskChip& chip : list) chips.insert(chip.id);
        Tiles tiles;
        for (const GridElement& element : week.timedGrid()->scene().elements)
            if ((element.kind == GridElementKind::timedTile || element.kind == GridElementKind::focusTile ||
                 element.kind == GridElementKind::taskBlock) &&
                !chips.contains(element.id))
                tiles.timed.insert(element.id + u'|' + element.accessibilityLabel.value_or(QString()));
        for (const GridElement& element : week.allDayRow()->scene().elements)
            if (element.kind == GridElementKind::allDayPill && !chips.contains(element.id))
                tiles.allDay.insert(element.id);
        return tiles;
    }

    // The week page shows what the store holds for its week: every timed
    // event in view, and no tile of an event the week does not hold (tiles
    // just outside the view are drawn ahead of a scroll). The all-day
    // row may fold pills into "+n": it shows only stored events, and some
    // whenever the store has any.
    static bool agree(const Tiles& want, const Tiles& got) {
        const auto within = [](const QSet<QString>& part, const QSet<QString>& whole) {
            return std::all_of(part.begin(), part.end(),
                               [&](const QString& id) { return whole.contains(id); });
        };
        return within(want.timed, got.timed) && within(got.timed, want.timedInWeek) &&
               want.allDay.isEmpty() == got.allDay.isEmpty() && within(got.allDay, want.allDay);
    }

    // The right sidebar's widgets while they show (none while the sidebar
    // shows the search or the inspector, or is hidden).
    RightSidebarWidgetsView* widgetsView() const {
        if (!model().showRightSidebar()) return nullptr;
        auto* widgets =
            qobject_cast<RightSidebarWidgetsView*>(window->splitView()->inspectorController()->widgetsView());
        return widgets && widgets->isVisible() ? widgets : nullptr;
    }

    // The right sidebar's task list while it shows (none while the sidebar
    // or the widgets are off screen, or the shortcut list covers them).
    TasksWidget* taskList() const {
        RightSidebarWidgetsView* widgets = widgetsView();
        if (!widgets) return nullptr;
        WidgetSlotView* slot = widgets->stack()->slotFor(RightSidebarWidget::tasks);
        auto* tasks = slot ? qobject_cast<TasksWidget*>(slot->content()) : nullptr;
        return tasks && tasks->isVisible() ? tasks : nullptr;
    }

    // The tasks the list must hold: the store's, read afresh as the list reads them.
    std::vector<TasksWidgetModel::TaskRow> storedTasks() const {
        TasksWidgetModel fresh(
            {clock, defaults, calendar, [] {
                 return QSet<QString>{demo::workEmail(), demo::personalEmail(), demo::familyEmail()};
             }});
        fresh.setContext(std::shared_ptr<ModelContext>(container->makeContext()));
        fresh.reload();
        return fresh.rows();
    }
    static QStringList ids(const std::vector<TasksWidgetModel::TaskRow>& rows) {
        QStringList ids;
        for (const auto& row : rows) ids << row.id;
        return ids;
    }
    // The list holds the store's tasks, and shows rows whenever a task has a
    // day (only "No date" starts folded) and its layout lists rows, the
    // first of them where the window shows it.
    bool tasksAgree(const TasksWidget& tasks) const {
        const std::vector<TasksWidgetModel::TaskRow> want = storedTasks();
        if (ids(tasks.model().rows()) != ids(want)) return false;
        const bool dated = std::any_of(want.begin(), want.end(), [](const auto& row) { return row.due; });
        if (tasks.layout() == TasksWidget::Layout::summary || !dated) return true;
        const QList<TaskRowView*> rows = tasks.shownRows();
        return !rows.isEmpty() && rows.front()->isVisible() && !rows.front()->visibleRegion().isEmpty();
    }

    // After a step: in week mode, the page settles on the store's week, and
    // a shown task list on the store's tasks.
    bool check(unsigned seed) {
        if (!checkTasks(seed)) return false;
        WeekView* week = window->contentHost()->weekView();
        if (!week) return true;
        const auto settled = [&] {
            WeekView* page = window->contentHost()->weekView();
            return page && page->selectedDate() == model().selectedDate() &&
                   agree(expected(*page), shown(*page));
        };
        if (test::spinUntil(settled, 10s)) return true;
        week = window->contentHost()->weekView();
        const Tiles want = expected(*week);
        const Tiles got = shown(*week);
        ADD_FAILURE() << "seed " << seed << ": the week of " << model().selectedDate().iso8601().toStdString()
                      << " (page at " << week->selectedDate().iso8601().toStdString() << ") after " << trail()
                      << "\n  in view, not shown: " << listed(want.timed - got.timed).toStdString()
                      << "\n  shown, not in the week: " << listed(got.timed - want.timedInWeek).toStdString()
                      << "\n  " << queryState() << "\n  all-day stored: " << listed(want.allDay).toStdString()
                      << "\n  all-day shown: " << listed(got.allDay).toStdString();
        return false;
    }

    std::string trail() const {
        std::string trail;
        for (const std::string& step : steps) trail += step + " ";
        return trail;
    }

    // Once the shortcut list has faded in or out, every widget of the stack
    // draws, and a shown task list agrees with the store.
    bool checkTasks(unsigned seed) {
        const bool settled = test::spinUntil(
            [&] {
                const RightSidebarWidgetsView* widgets = widgetsView();
                return !widgets || !widgets->isTransitioning();
            },
            10s);
        if (RightSidebarWidgetsView* widgets = widgetsView(); widgets && settled) {
            const QStringList undrawn = test::undrawnWidgets(*widgets->stack());
            if (!undrawn.isEmpty()) {
                ADD_FAILURE() << "seed " << seed << ": the sidebar's widgets after " << trail()
                              << "\n  shown but not drawn: " << undrawn.join(u", ").toStdString();
                return false;
            }
        }
        if (test::spinUntil(
                [&] {
                    const TasksWidget* tasks = taskList();
                    return !tasks || tasksAgree(*tasks);
                },
                10s))
            return true;
        const TasksWidget* tasks = taskList();
        ADD_FAILURE() << "seed " << seed << ": the task list after " << trail()
                      << "\n  stored: " << ids(storedTasks()).join(u',').toStdString()
                      << "\n  listed: " << ids(tasks->model().rows()).join(u',').toStdString()
                      << "\n  rows shown: " << tasks->shownRows().size() << ", layout "
                      << int(tasks->layout());
        return false;
    }

    // What the window's event query is doing, for a mismatch's report.
    std::string queryState() const {
        const EventQueryView* query = window->calendarColumn()->query();
        const CalendarQueryLoader* loader = query->loader();
        std::string state =
            "query at " + query->date().iso8601().toStdString() +
            (query->hasDeferredFetch() ? ", deferred" : "") +
            (QGuiApplication::applicationState() == Qt::ApplicationActive ? "" : ", inactive");
        if (!loader) return state + ", no loader";
        const auto running = [](const CalendarQueryLoader::WorkHandle& work) {
            return work && !work->finished;
        };
        state += running(loader->foregroundWork()) ? ", reading" : ", not reading";
        state += running(loader->prefetchWork()) ? ", reading ahead" : "";
        if (loader->result())
            state += ", result " + loader->result()->window.lower.iso8601().toStdString() + " to " +
                     loader->result()->window.upper.iso8601().toStdString();
        if (loader->request())
            state += ", request " + loader->request()->window.lower.iso8601().toStdString();
        state += ", " + std::to_string(loader->cached().size()) + " cached";
        return state;
    }

    // --- Steps -----------------------------------------------------------

    void key(const char* name, const QString& command) {
        steps.emplace_back(name);
        center.post(command);
    }

    void goToDate(int days) {
        const Date date = *calendar.adding(CalendarComponent::Day, days, demo::demoAnchor());
        steps.push_back("goto(" + std::to_string(days) + ")");
        model().setSelectedDate(date);
    }

    void toggleCalendar(int pick) {
        const std::vector<const CalendarOutlineRow*> rows = calendarRows();
        if (rows.empty()) return;
        const CalendarOutlineRow* row = rows[std::size_t(pick) % rows.size()];
        steps.push_back("toggle(" + row->title.toStdString() + (row->isOn ? " off)" : " on)"));
        row->toggle();
    }

    void toggleCalendar(const QString& title) {
        for (const CalendarOutlineRow* row : calendarRows())
            if (row->title == title) {
                steps.push_back("toggle(" + title.toStdString() + (row->isOn ? " off)" : " on)"));
                row->toggle();
                return;
            }
        ADD_FAILURE() << "no calendar " << title.toStdString() << " in the sidebar";
    }

    std::vector<const CalendarOutlineRow*> calendarRows() const {
        CalendarOutlineModel* outline = window->calendarListSidebar()->outline()->outlineModel();
        std::vector<const CalendarOutlineRow*> rows;
        for (int g = 0; g < outline->rowCount(); ++g) {
            const QModelIndex group = outline->index(g, 0);
            for (int r = 0; r < outline->rowCount(group); ++r)
                if (const CalendarOutlineRow* row = outline->row(outline->index(r, 0, group));
                    row && row->calendarID && row->toggle)
                    rows.push_back(row);
        }
        return rows;
    }

    // Renames or moves one occurrence of the series, for this event only,
    // through the editor's model on the window's repository.
    void saveThisEventOnly(int pick, int minutes) {
        const auto occurrences = context->fetch<Event>(
            {.predicate = Predicate::field("recurringEventID") == QString::fromLatin1(kSeriesID)});
        if (occurrences.empty() || !model().repository()) return;
        const std::shared_ptr<Event> event = occurrences[std::size_t(pick) % occurrences.size()];
        steps.push_back("thisEventOnly(" + event->googleEventID().toStdString() + " " +
                        std::to_string(minutes) + "min)");
        QList<std::shared_ptr<Calendar>> calendars;
        for (const auto& each : model().allCalendars()) calendars.append(each);
        EventEditorModel editor(event, event->startDate(), std::nullopt, false, EventEditorEventType::event,
                                QString(), calendars, model().repository(),
                                EventEditorModel::Environment{clock, defaults, {}, &center, {}});
        editor.load();
        editor.setTitle(QStringLiteral("Series check-in (moved)"));
        editor.setStartDate(*calendar.adding(CalendarComponent::Minute, minutes, event->startDate()));
        editor.setEndDate(*calendar.adding(CalendarComponent::Minute, minutes, event->endDate()));
        EXPECT_TRUE(editor.commit(EventEditorModel::CommitScope::thisEvent)) << steps.back();
    }

    // Drags an occurrence of the series shown in the week by `minutes` and
    // answers the window's question "This event only" (or closes it).
    void dragThisEventOnly(int pick, int minutes, bool answers, bool refocuses = true) {
        WeekView* week = window->contentHost()->weekView();
        if (!week) return;
        std::vector<CalendarRenderEvent> shown;
        if (week->renderData())
            for (const CalendarRenderEvent& event : week->renderData()->events)
                if (event.id.contains(QLatin1String(kSeriesID))) shown.push_back(event);
        if (shown.empty() || !week->timedGrid()->actions().moveEvent) return;
        const CalendarRenderEvent& event = shown[std::size_t(pick) % shown.size()];
        steps.push_back("drag(" + event.id.section(u'-', -1).toStdString() + " " + std::to_string(minutes) +
                        "min" + (answers ? ", this event only)" : ", closed)"));
        GridDragTarget target;
        target.day = calendar.startOfDay(event.startDate);
        target.startDate = *calendar.adding(CalendarComponent::Minute, minutes, event.startDate);
        target.endDate = *calendar.adding(CalendarComponent::Minute, minutes, event.endDate);
        target.minuteDelta = minutes;
        week->timedGrid()->actions().moveEvent(event.id, target);
        QMessageBox* dialog = window->confirmationDialogs()->openDialog();
        if (!dialog) return;
        QAbstractButton* answer = nullptr;
        for (QAbstractButton* button : dialog->buttons())
            if (answers && button->text() == QStringLiteral("This event only")) answer = button;
        if (answer)
            answer->click();
        else
            dialog->reject();
        // The window manager gives the window back its focus.
        if (refocuses) activate();
    }

    void activate() {
        window->activateWindow();
        QApplication::processEvents();
    }

    // Scrolls the week's timeline to a share of its range.
    void scroll(int percent) {
        WeekView* week = window->contentHost()->weekView();
        if (!week) return;
        steps.push_back("scroll(" + std::to_string(percent) + "%)");
        QScrollBar* bar = week->timelineScrollArea()->verticalScrollBar();
        bar->setValue(bar->minimum() + (bar->maximum() - bar->minimum()) * percent / 100);
    }

    // The Focus menu's first item (Start Focus, Pause, Resume) or End Session.
    void focusMenu(bool end) {
        QAction* item =
            window->mainMenu()->action(end ? QStringLiteral("endSession") : QStringLiteral("startFocus"));
        window->mainMenu()->validate(window->mainMenu()->menu(QStringLiteral("focus")));
        steps.push_back("focus(" + item->text().toStdString() + (item->isEnabled() ? ")" : ", disabled)"));
        if (item->isEnabled()) item->trigger();
    }

    // A task row's menu item of that title, as the row offers it now.
    void taskRowCommand(int pick, const QString& title) {
        TasksWidget* tasks = taskList();
        if (!tasks || tasks->shownRows().isEmpty()) return;
        TaskRowView* row = tasks->shownRows()[pick % tasks->shownRows().size()];
        for (const MenuEntry& entry : row->menuEntries()) {
            if (entry.title != title || !entry.trigger) continue;
            steps.push_back("task(" + row->row().title.toStdString() + ": " + title.toStdString() + ")");
            entry.trigger();
            QApplication::processEvents();
            // Schedule… opens its popover: book the block it offers.
            if (FocusSchedulePopover* popover = window->focusSchedule()->popover()) {
                if (popover->confirmButton()->isEnabled())
                    QTest::mouseClick(popover->confirmButton(), Qt::LeftButton);
                else
                    popover->close();
            }
            return;
        }
    }

    // "?" on the calendar, or Help > Keyboard Shortcuts: the list folds or unfolds where it shows, else shows
    // unfolded.
    void showShortcuts(bool fromMenu) {
        if (fromMenu) {
            steps.emplace_back("help(Keyboard Shortcuts)");
            window->mainMenu()->action(QStringLiteral("keyboardShortcuts"))->trigger();
            return;
        }
        window->contentHost()->page()->setFocus();
        if (!QApplication::focusWidget()) return;
        steps.emplace_back("?");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Question, Qt::ShiftModifier);
    }

    // The shortcut list's last row clicked: "All shortcuts" or "Fewer shortcuts".
    void clickShortcutsToggle() {
        RightSidebarWidgetsView* widgets = widgetsView();
        if (!widgets) return;
        steps.emplace_back(widgets->isExpanded() ? "click(Fewer shortcuts)" : "click(All shortcuts)");
        QTest::mouseClick(widgets->shortcuts()->toggleButton(), Qt::LeftButton);
    }

    // A task typed into "Add a task" and added with Return, which is the
    // field's alone: it edits no selected event.
    void addTaskWithReturn() {
        TasksWidget* tasks = taskList();
        if (!tasks || tasks->layout() == TasksWidget::Layout::summary) return;
        QLineEdit* field = tasks->addRow()->field();
        field->setFocus();
        if (QApplication::focusWidget() != field) return;
        const QString title = QStringLiteral("Walk task %1").arg(++addedTasks);
        steps.push_back("addTask(" + title.toStdString() + ", Return)");
        QTest::keyClicks(field, title);
        const int before = edits;
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(edits, before) << "Return in Add a task also edited the selected event, after " << trail();
    }

    void switchInspectorEditor() {
        const QString key = QString::fromLatin1(InspectorEditorSetting::kKey);
        const bool on = !defaults->boolValue(key);
        steps.push_back(on ? "inspectorEditor(on)" : "inspectorEditor(off)");
        window->mainMenu()->action(QStringLiteral("inspectorEditor"))->trigger();
    }

    void randomStep(std::mt19937& random) {
        switch (std::uniform_int_distribution<int>(0, 26)(random)) {
            case 23:
                return showShortcuts(std::uniform_int_distribution<int>(0, 1)(random) == 1);
            case 24:
            case 25:
                return clickShortcutsToggle();
            case 26:
                return addTaskWithReturn();
            case 16:
                return focusMenu(false);
            case 17:
                return focusMenu(true);
            case 18:
                return taskRowCommand(std::uniform_int_distribution<int>(0, 99)(random),
                                      QStringLiteral("Schedule\u2026"));
            case 19:
                return taskRowCommand(std::uniform_int_distribution<int>(0, 99)(random),
                                      std::uniform_int_distribution<int>(0, 1)(random)
                                          ? QStringLiteral("Start Now")
                                          : QStringLiteral("Mark Done"));
            case 20:
                return switchInspectorEditor();
            case 21:
                return key("Ctrl+Alt+I", AppCommandNames::toggleRightSidebar);
            case 22:
                return taskRowCommand(std::uniform_int_distribution<int>(0, 99)(random),
                                      QStringLiteral("Edit"));
            case 0:
                return key("1", AppCommandNames::switchToDay);
            case 1:
            case 2:
                return key("2", AppCommandNames::switchToWeek);
            case 3:
                return key("3", AppCommandNames::switchToMonth);
            case 4:
                return key("J", AppCommandNames::navigateNext);
            case 5:
                return key("K", AppCommandNames::navigatePrevious);
            case 6:
                return key("Right", AppCommandNames::navigateNextDay);
            case 7:
                return key("Left", AppCommandNames::navigatePreviousDay);
            case 8:
                return key("T", AppNotificationNames::navigateToday);
            case 9:
                return goToDate(std::uniform_int_distribution<int>(-60, 60)(random));
            case 14:
            case 15:
                return dragThisEventOnly(std::uniform_int_distribution<int>(0, 99)(random),
                                         std::uniform_int_distribution<int>(-4, 4)(random) * 15,
                                         std::uniform_int_distribution<int>(0, 3)(random) > 0);
            case 13:
                return scroll(std::uniform_int_distribution<int>(0, 100)(random));
            case 10:
                return toggleCalendar(std::uniform_int_distribution<int>(0, 99)(random));
            default:
                return saveThisEventOnly(std::uniform_int_distribution<int>(0, 99)(random),
                                         std::uniform_int_distribution<int>(-3, 3)(random) * 30);
        }
    }
};

class RandomWeekGridTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { TimeZone::setCurrentForTesting(demo::demoCalendar().timeZone()); }
    void TearDown() override { TimeZone::setCurrentForTesting(std::nullopt); }
};

// One seed's walk; the soak log gets the number of steps it took.
void runSeed(unsigned seed) {
    std::mt19937 random(seed);
    Walk walk;
    int taken = 0;
    const auto noteSteps = qScopeGuard(
        [&] { test::noteSoakSeed("ORVU_GRID_SEED", seed, ("steps=" + std::to_string(taken)).c_str()); });
    if (!walk.check(seed)) return;
    for (int step = 0; step < kSteps; ++step) {
        walk.randomStep(random);
        ++taken;
        // Some steps follow at once, while the reads of the last are under
        // way; others after one pass of the event loop, or after the slides
        // and delays ran out.
        const int pause = std::uniform_int_distribution<int>(0, 4)(random);
        if (pause == 0 && step + 1 < kSteps) continue;
        if (pause == 1) {
            QApplication::processEvents();
            walk.steps.emplace_back("events");
            if (step + 1 < kSteps) continue;
        }
        if (pause >= 2) {
            const int ms = pause == 2 ? 100 : pause == 3 ? 450 : 2000;
            walk.clock->advance(std::chrono::milliseconds(ms));
            walk.steps.push_back("wait(" + std::to_string(ms) + "ms)");
        }
        if (!walk.check(seed)) return;
    }
}

// The week paged while the application is not the active one (here: the
// confirmation closed and nothing took the focus back) shows the week it
// read ahead for it, not the days of the new week over the data of the old
// one, and reads the store once the application is active again.
TEST_F(RandomWeekGridTest, AWeekPagedWhileTheApplicationIsInactiveShowsWhatWasReadAheadForIt) {
    Walk walk;
    ASSERT_TRUE(walk.check(0));
    walk.dragThisEventOnly(0, 30, true, false);
    ASSERT_TRUE(walk.check(0));
    ASSERT_TRUE(
        test::spinUntil([&] { return !walk.window->calendarColumn()->query()->loader()->prefetchWork(); }));
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationInactive);
    walk.key("K", AppCommandNames::navigatePrevious);
    EXPECT_TRUE(walk.window->calendarColumn()->query()->hasDeferredFetch());
    EXPECT_TRUE(walk.check(0));
    walk.activate();
    walk.key("J", AppCommandNames::navigateNext);
    EXPECT_TRUE(walk.check(0));
}

// A drag answered at once after a calendar was hidden (its preview and the
// preview put back when the question is closed) does not drop the read that
// follows the change: the hidden calendar's events leave the week.
TEST_F(RandomWeekGridTest, APreviewWhileTheWeekIsReadAfterAChangeLeavesTheReadsResultOnScreen) {
    Walk walk;
    ASSERT_TRUE(walk.check(0));
    bool dragged = false;
    const auto token = walk.center.addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
                                               [&](const Notification&) {
                                                   if (dragged) return;
                                                   dragged = true;
                                                   walk.dragThisEventOnly(0, 30, false);
                                               });
    walk.toggleCalendar(QStringLiteral("Family"));
    ASSERT_TRUE(test::spinUntil([&] { return dragged; }));
    EXPECT_TRUE(walk.check(0));
}

TEST_P(RandomWeekGridTest, AfterEveryStepTheWeekGridShowsTheStoredEventsOfItsWeek) {
    test::runSeedShard(GetParam(), kSeedsPerShard, kSampledSeedsPerShard, "ORVU_GRID_SEED", runSeed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWeekGridTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace orvu
