/*
 * Builds a sidebar panel listing tasks and keeps it in step with a task model, the theme and the
 * height it is given. A notification, a show event or the read helper's callback leads to
 * reload(), which refreshes the model and then regroups its rows into day sections for the layout
 * in use. resizeEvent() goes through applyLayout(), which picks that layout and rebuilds when it
 * changes. Row widgets live in two pools keyed by row id, one per list layout, and a rebuild moves
 * them into fresh containers rather than making them anew. User commands on a row run through one
 * shared actions object that looks up the widget's current context at the moment of the click.
 */
#include "orvu_Calendar/Sidebars/Tasks/TasksWidget.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLocale>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>
#include <cmath>

#include "OrvuCore/EventHelpers/AppNotificationNames.h"
#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Grids/TaskBlockPrompts.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipPopover.h"
#include "orvu_Calendar/Grids/TaskTimePicker.h"
#include "orvu_Calendar/Popovers/PopoverPlacement.h"
#include "orvu_Calendar/Shared/SidebarTints.h"
#include "orvu_Calendar/Shared/ThemedPalette.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarDisclosure.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarOverflowScroll.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarPageLayout.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarSectionTitle.h"
#include "orvu_Calendar/Sidebars/Kit/WidgetEmptyState.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskAddRow.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskFocusActions.h"
#include "orvu_Calendar/ViewData/EventActionHandler.h"

namespace orvu {

namespace {

// The translation context is "Tasks", the same one that summaryText() uses for its plural phrases,
// so the strings of this widget are looked up together.
QString tasksText(const char* text) {
    return QCoreApplication::translate("Tasks", text);
}

// The switch has no default, so a compiler that checks enum coverage can point at a group added
// later. A value outside the enum falls through to an empty title.
QString sectionTitle(TaskGroup group) {
    switch (group) {
        case TaskGroup::catchUp:
            return tasksText("Catch up");
        case TaskGroup::today:
            return tasksText("Today");
        case TaskGroup::tomorrow:
            return tasksText("Tomorrow");
        case TaskGroup::later:
            return tasksText("Later");
        case TaskGroup::noDate:
            return tasksText("No date");
    }
    return {};
}

// Counts the rows not yet ticked: three rows of which one is completed give 2.
int openCount(const std::vector<TasksWidgetModel::TaskRow>& rows) {
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const auto& row) { return !row.isCompleted; }));
}

// Looks up the group's section and counts its open rows. A group with no section gives 0, so
// callers need not check which sections exist.
int openCount(const std::vector<TaskSection<TasksWidgetModel::TaskRow>>& sections, TaskGroup group) {
    for (const auto& section : sections)
        if (section.group == group) return openCount(section.rows);
    return 0;
}

// Works on a copy of the label's own palette and replaces WindowText alone, so the other colour
// roles stay as they were.
void setTextColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

// Takes every item out of `layout`; the row views stay alive (their pool
// decides), the rest is hidden at once, so that nothing of it draws until
// it is freed, and freed later.
void detachAll(QVBoxLayout* layout) {
    // takeAt(0) returns null once the layout is empty, which ends the loop. Each taken item now
    // belongs to this function.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // This spares row views that sit directly in the layout, as in the compact list. In
            // the full list the rows sit one level down, inside a holder that is itself scheduled
            // for deletion here, so rebuildFull() has to move the reused rows out before control
            // returns to the event loop.
            if (!qobject_cast<TaskRowView*>(widget)) {
                widget->hide();
                widget->deleteLater();
            }
        }
        // A layout item does not own its widget, so deleting it frees the bookkeeping and leaves a
        // spared row view alive.
        delete item;
    }
}

}  // namespace

// The initialisers after the first read m_dependencies, not the parameter, which has been moved
// from by then. That relies on m_dependencies being declared before m_model and m_reads in the
// class, since members are initialised in declaration order.
TasksWidget::TasksWidget(Dependencies dependencies, QWidget* parent)
    : QWidget(parent),
      m_dependencies(std::move(dependencies)),
      m_model({m_dependencies.clock, m_dependencies.defaults, m_dependencies.calendar,
               m_dependencies.connectedAccounts}),
      m_reads("TasksWidget", m_dependencies.clock, [this] {
          // A hidden widget skips the callback's reload because showEvent() reloads anyway.
          if (isVisible()) reload();
      }) {
    setObjectName(QStringLiteral("tasksWidget"));
    // Stored in the environment as well as in the model, so that setEnvironment() compares against
    // the context really in use and does not take the same one for a change.
    m_environment.modelContext = m_dependencies.modelContext;
    m_model.setContext(m_dependencies.modelContext);
    NotificationCenter* center = m_dependencies.notifications;
    m_taskActions = std::make_shared<TaskChipActions>(TaskChipActions::Dependencies{
        .clock = m_dependencies.clock,
        .notificationCenter = center,
        .defaults = m_dependencies.defaults,
        .taskChanges = m_dependencies.taskChanges,
        .postBlockPrompt =
            [center, accounts = m_dependencies.connectedAccounts](
                TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
                const std::optional<QString>& excludingEventID, ModelContext& context, Date now) {
                // The two enums are separate types, so the kind is mapped by hand: completed stays
                // completed, and any other kind is posted as deleted. The accounts are asked for
                // when the prompt is posted, with an empty set when no callback was given.
                TaskBlockPrompts::post(kind == TaskChipActions::BlockPromptKind::completed
                                           ? TaskBlockPrompts::Kind::completed
                                           : TaskBlockPrompts::Kind::deleted,
                                       chip.googleID, chip.listGoogleID, chip.title, excludingEventID,
                                       context, now, accounts ? accounts() : QSet<QString>(),
                                       center ? *center : NotificationCenter::defaultCenter());
            },
        .openUrl = m_dependencies.openUrl ? m_dependencies.openUrl
                                          : std::function<bool(const QUrl&)>(openGoogleTasksPage),
        .demoMode = m_dependencies.demoMode});
    m_focusActions = std::make_shared<TaskFocusActions>(
        TaskFocusActions::Dependencies{.clock = m_dependencies.clock,
                                       .pomodoro = m_dependencies.pomodoro,
                                       .startBlock = m_dependencies.startFocusBlock,
                                       .connectedAccounts = m_dependencies.connectedAccounts,
                                       .isWorkspaceAccount = m_dependencies.isWorkspaceAccount,
                                       .route = WriteRoute(m_dependencies.demoMode),
                                       .center = m_dependencies.notifications});
    // Has to be set before the first row is built, because rowView() hands this object to each new
    // TaskRowView and applyLayout() at the end of the constructor may already rebuild.
    m_rowActions = makeActions();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The slot decides the height; the layout is chosen from it, never the
    // other way round.
    column->setSizeConstraint(QLayout::SetNoConstraint);
    m_header = new SidebarSectionTitle(tasksText("Tasks"), m_environment.theme, this);
    column->addWidget(m_header);
    m_readNotice = new QLabel(readFailedText(), this);
    m_readNotice->setObjectName(QStringLiteral("tasksReadNotice"));
    m_readNotice->setTextFormat(Qt::PlainText);
    m_readNotice->setWordWrap(true);
    m_readNotice->hide();
    column->addWidget(m_readNotice);

    // The full list and the compact one share the body; the height picks one.
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("tasksBody"));
    m_pages = new SidebarPageLayout(m_body);
    // Holds the contents of the full list. rebuildFull() empties and refills its layout, while
    // this widget and the scroll area around it stay for the life of the panel.
    m_sections = new QWidget();
    m_sections->setObjectName(QStringLiteral("taskSections"));
    m_sectionsLayout = new QVBoxLayout(m_sections);
    m_sectionsLayout->setContentsMargins(0, 0, 2, 0);
    m_sectionsLayout->setSpacing(2);
    const ReduceMotionSetting& reduceMotion =
        m_dependencies.reduceMotion ? *m_dependencies.reduceMotion : ReduceMotionSetting::desktop();
    m_scroll = new SidebarOverflowScroll(m_sections, m_environment.theme, m_environment.theme.palette.canvas,
                                         reduceMotion, m_body);
    // "More below" and the fade tell of hidden rows; the wheel scrolls.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pages->addPage(m_scroll);
    m_compact = new QWidget(m_body);
    m_compact->setObjectName(QStringLiteral("taskCompactList"));
    m_compactLayout = new QVBoxLayout(m_compact);
    m_compactLayout->setContentsMargins(0, 0, 0, 0);
    m_compactLayout->setSpacing(2);
    m_pages->addPage(m_compact);
    column->addWidget(m_body, 1);

    TaskAddRow::Dependencies addDependencies{.clock = m_dependencies.clock,
                                             .defaults = m_dependencies.defaults,
                                             .notifications = center,
                                             .calendar = m_dependencies.calendar,
                                             .tasksService = m_dependencies.tasksService,
                                             .requestSync = m_dependencies.requestSync,
                                             .showTaskTimeExplainerOnce =
                                                 [actions = std::weak_ptr<TaskChipActions>(m_taskActions)] {
                                                     // The add row is a child widget, and QWidget's
                                                     // destructor deletes children after this class's
                                                     // members are gone. Holding the actions weakly lets
                                                     // the callback do nothing in that window, and keeps
                                                     // the add row from prolonging their life.
                                                     if (const auto held = actions.lock())
                                                         held->showTaskTimeExplainerOnce();
                                                 },
                                             .demoMode = m_dependencies.demoMode};
    m_addRow = new TaskAddRow(std::move(addDependencies), m_environment.theme, this);
    m_addRow->setContext(m_dependencies.modelContext);
    column->addWidget(m_addRow);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("tasksSummary"));
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setMinimumHeight(30);
    column->addWidget(m_summary);
    column->addStretch(0);

    NotificationCenter& observed = center ? *center : NotificationCenter::defaultCenter();
    // All three names lead to the same full reload. The observers test visibility first, so
    // changes that arrive while the panel is hidden cost nothing and are picked up by the reload
    // in showEvent(). The tokens are kept in m_observers for as long as the widget lives.
    for (const char* name : {kTasksDidChange, kCalendarDidMutate, kCalendarDayChanged})
        m_observers.push_back(observed.addObserver(QString::fromLatin1(name),
                                                   [self = QPointer<TasksWidget>(this)](const Notification&) {
                                                       if (self && self->isVisible()) self->reload();
                                                   }));
    // Start Now is offered while the timer stands idle.
    if (PomodoroService* pomodoro = m_dependencies.pomodoro) {
        // Read once by hand, because the signal below reports later changes and not the state at
        // construction.
        m_canStartNow = pomodoro->clock().isIdle();
        connect(pomodoro, &PomodoroService::clockChanged, this, [this, pomodoro] {
            const bool canStart = pomodoro->clock().isIdle();
            // The clock can change without becoming idle or leaving idle. Going from one non-idle
            // state to another gives false both before and after, so the rows are left alone.
            if (canStart == m_canStartNow) return;
            m_canStartNow = canStart;
            // Both pools are updated, including the one whose layout is not on screen, so its
            // reused rows do not come back with an outdated Start Now.
            for (auto* pool : {&m_fullRows, &m_compactRows})
                for (const auto& row : *pool)
                    if (row) row->setLook(look());
        });
    }
    // Styling comes before the layout choice. m_layout starts as full, so applyLayout() rebuilds
    // here when the initial height calls for another layout; otherwise the first rows come with
    // the first showEvent().
    restyle();
    applyLayout();
}

TasksWidget::~TasksWidget() = default;

// The tallest layout is tested first and both bounds are inclusive. With the compact threshold at
// 170, a height of 260 gives full, 259 and 170 give compact, and 169 gives summary. If the text
// size pushed the scaled threshold above 260, no height would give compact, since full is already
// taken from 260 on.
TasksWidget::Layout TasksWidget::layoutFor(double height, const AppTypography& typography) {
    if (height >= kFullHeight) return Layout::full;
    if (height >= typography.scaledBaseSize(kCompactBaseHeight)) return Layout::compact;
    return Layout::summary;
}

QString TasksWidget::summaryText(const std::vector<TaskSection<TasksWidgetModel::TaskRow>>& sections) {
    const int dueToday = openCount(sections, TaskGroup::today);
    const int toCatchUp = openCount(sections, TaskGroup::catchUp);
    // translate() replaces %n with the count and picks the plural form. The phrase is built even
    // for a count of 0, but the tests below then leave it out.
    const QString due = QCoreApplication::translate("Tasks", "%n due today", nullptr, dueToday);
    const QString behind = QCoreApplication::translate("Tasks", "%n to catch up", nullptr, toCatchUp);
    // Passing both phrases to a single arg() call fills %1 and %2 in one pass, so text inside the
    // first phrase is never taken for a placeholder. The markers also let a translation reorder
    // the two parts.
    if (dueToday > 0 && toCatchUp > 0) return tasksText("%1 · %2").arg(due, behind);
    if (dueToday > 0) return due;
    if (toCatchUp > 0) return behind;
    return tasksText("Nothing due");
}

// Uses the same expression as layoutFor(), whose comparison is inclusive, so a slot of exactly
// this height already shows rows and not the summary line. The two must be changed together.
double TasksWidget::rowsMinimumHeight() const {
    return m_environment.theme.typography.scaledBaseSize(kCompactBaseHeight);
}

QString TasksWidget::readFailedText() {
    return tasksText("Your tasks could not be read just now. Orvu will try again.");
}

// Takes over a new environment in a fixed order: note what differs, store it, pass it to the
// parts, then rebuild at most once. Values given in the dependencies win, so the task service and
// the sync request are taken from the environment when the constructor received none.
void TasksWidget::setEnvironment(const RightSidebarEnvironment& environment) {
    if (environment == m_environment) return;
    // Both differences have to be worked out before m_environment is overwritten below. Contexts
    // are compared by identity, not by content.
    const bool contextChanged = environment.modelContext.get() != m_environment.modelContext.get();
    const bool themeChanged = !(environment.theme == m_environment.theme);
    m_environment = environment;
    if (contextChanged) {
        m_model.setContext(environment.modelContext);
        m_addRow->setContext(environment.modelContext);
    }
    if (!m_dependencies.tasksService) {
        // The guarded pointer turns null when the handler is destroyed, and the add row then
        // receives a null service instead of calling into a dead object. The repository is looked
        // up per call, so a later one is used without setting this again.
        QPointer<EventActionHandler> actions(environment.actions);
        m_addRow->setTasksService([actions](const QString& account) -> std::shared_ptr<GoogleTasksService> {
            if (!actions || !actions->repository()) return nullptr;
            return actions->repository()->tasksService(account);
        });
    }
    if (!m_dependencies.requestSync) {
        if (environment.syncManager) {
            QPointer<SyncManager> sync(environment.syncManager);
            m_addRow->setRequestSync([sync]() -> QCoro::Task<void> {
                if (sync) return sync->requestSync();
                // If the sync manager has gone, the caller still gets a task it can await. This
                // one finishes at once and does nothing.
                return []() -> QCoro::Task<void> { co_return; }();
            });
        } else {
            // Clears the request so that the add row does not keep a callback bound to the manager
            // of an earlier environment.
            m_addRow->setRequestSync({});
        }
    }
    if (themeChanged) {
        // restyle() reaches the widgets that persist. Section titles, "more" labels and the
        // disclosure take their colours when they are made, so a theme change also needs the
        // rebuild at the end of this method. applyLayout(false) leaves that rebuild to it, which
        // avoids doing the work twice.
        restyle();
        // The thresholds follow the text size: the same height may pick another layout now.
        applyLayout(false);
    }
    // A reload ends in rebuildShown(), so it covers a theme change as well. When the context
    // changes while the widget is hidden, the read waits for showEvent(), and a theme change alone
    // rebuilds from the rows already loaded.
    if (contextChanged && isVisible())
        reload();
    else if (themeChanged)
        rebuildShown();
}

// Applies the theme to the long-lived parts and to the pooled rows of both lists. It does not
// touch section headers or "more" labels, which are replaced in a rebuild. Null pool entries
// belong to views already destroyed and are skipped.
void TasksWidget::restyle() {
    const AppTheme& theme = m_environment.theme;
    setPalette(themedPalette(palette(), theme, theme.palette.canvas));
    m_header->setTheme(theme);
    m_scroll->setTheme(theme, theme.palette.canvas);
    m_addRow->setTheme(theme);
    m_summary->setFont(theme.typography.font(13, QFont::Medium));
    setTextColor(m_summary, theme.palette.textPrimary);
    m_readNotice->setFont(theme.typography.font(12, QFont::Normal));
    setTextColor(m_readNotice, theme.palette.textSecondary);
    for (auto* pool : {&m_fullRows, &m_compactRows})
        for (const auto& row : *pool)
            if (row) row->setLook(look());
}

TaskRowView::Look TasksWidget::look() const {
    TaskRowView::Look look;
    look.theme = m_environment.theme;
    look.calendar = m_dependencies.calendar;
    // A calendar without a locale of its own falls back to the application's default QLocale, so
    // the rows always get a locale name.
    look.locale =
        m_dependencies.calendar.locale().isEmpty() ? QLocale().name() : m_dependencies.calendar.locale();
    // Read from the defaults each time a look is built. Existing rows keep their old value until
    // setLook() runs again through restyle() or a change of the timer's idle state.
    look.timeMode = m_dependencies.defaults ? TimeDisplayModes::current(*m_dependencies.defaults)
                                            : TimeDisplayMode::system;
    look.canStartNow = m_canStartNow;
    return look;
}

// Builds the one set of commands that all row views share. The closures hold a guarded pointer to
// the widget and read the context, environment and helpers when invoked, so a new environment
// needs no new actions object. Most do nothing when the widget or the context is missing. Commands
// whose dependency is absent stay empty functions, so whoever calls them has to test first.
std::shared_ptr<TaskRowView::Actions> TasksWidget::makeActions() {
    auto actions = std::make_shared<TaskRowView::Actions>();
    QPointer<TasksWidget> self(this);
    actions->toggle = [self](const TasksWidgetModel::TaskRow& row) {
        if (self && self->m_model.context())
            self->m_taskActions->toggleTaskChipCompletion(row.chip, *self->m_model.context());
    };
    if (m_dependencies.presentSchedule) actions->schedule = m_dependencies.presentSchedule;
    // Resolves the repository at each use, because setEnvironment() may replace the action
    // handler. The result may be null and is passed on as such.
    const auto repository = [self]() -> std::shared_ptr<CalendarRepository> {
        return self && self->m_environment.actions ? self->m_environment.actions->repository() : nullptr;
    };
    // Decided once, at construction: without a timer startNow stays unset for the life of the
    // widget. toggleFocusBlock below needs no timer and is set in either case.
    if (m_dependencies.pomodoro) {
        actions->startNow = [self, repository](const TasksWidgetModel::TaskRow& row) {
            if (self && self->m_model.context())
                self->m_focusActions->startNow(row, *self->m_model.context(), repository());
        };
    }
    actions->toggleFocusBlock = [self, repository](const TasksWidgetModel::TaskRow& row) {
        if (self && self->m_model.context())
            self->m_focusActions->toggleFocusBlock(row, *self->m_model.context(), repository());
    };
    actions->openBlock = [self](const FocusScheduleRequest::Existing& block) {
        if (!self) return;
        NotificationCenter& center = self->m_dependencies.notifications ? *self->m_dependencies.notifications
                                                                        : NotificationCenter::defaultCenter();
        // Opening the block is left to whoever observes this notification. The event id and start
        // date identify what to open, and the last entry sets the flag for keeping the view mode.
        center.post(AppNotificationNames::openEventInApp,
                    {{AppNotificationNames::eventIDKey, block.eventID},
                     {AppNotificationNames::dateKey, QVariant::fromValue(block.start)},
                     {AppNotificationNames::keepsViewModeKey, true}});
    };
    actions->edit = [self](const TasksWidgetModel::TaskRow& row) {
        // inspectTask() returns a callable that may be empty, so it is tested before the second
        // pair of parentheses invokes it. The flag true asks for editing, matching the edit
        // parameter that rowView() passes through.
        if (self && self->m_environment.actions && self->m_environment.actions->inspectTask())
            self->m_environment.actions->inspectTask()(row.chip.id, true);
    };
    actions->setTime = [self](const TasksWidgetModel::TaskRow& row, QWidget* anchor) {
        if (!self || !self->m_model.context()) return;
        TaskTimePicker::present(
            row.chip,
            {self->m_model.context().get(), self->m_dependencies.clock, self->m_dependencies.defaults,
             self->m_dependencies.notifications, self->m_taskActions.get(), self->m_dependencies.calendar,
             self->m_environment.theme},
            anchor, self->m_dependencies.popovers);
    };
    actions->openInGoogleTasks = [self](const TasksWidgetModel::TaskRow& row) {
        if (self && self->m_model.context())
            self->m_taskActions->openTaskChipInGoogleTasks(row.chip, *self->m_model.context());
    };
    actions->openInGoogleTasksRefusal =
        [self](const TasksWidgetModel::TaskRow& row) -> std::optional<QString> {
        if (!self) return std::nullopt;
        // Without a context the overload that needs no task answers instead, so a reason can still
        // be given. nullopt is returned here just for a widget that has been destroyed.
        return self->m_model.context()
                   ? self->m_taskActions->openInGoogleTasksRefusal(row.chip, *self->m_model.context())
                   : self->m_taskActions->openInGoogleTasksRefusal();
    };
    actions->deleteTask = [self](const TasksWidgetModel::TaskRow& row) {
        if (self && self->m_model.context())
            self->m_taskActions->deleteTaskChip(row.chip, *self->m_model.context());
    };
    return actions;
}

// The read runs inside attempt(), which records whether it failed. The rebuild follows in both
// cases, because the notice and the summary text depend on that outcome even when the rows have
// not changed.
void TasksWidget::reload() {
    m_reads.attempt("Tasks", [this] { m_model.reload(); });
    rebuildShown();
}

// In the summary layout the notice stays hidden, since rebuildShown() puts the same message into
// the summary line itself.
void TasksWidget::showReadState() {
    m_readNotice->setVisible(m_reads.failed() && m_layout != Layout::summary);
}

// Regroups the model's present rows without reading the store, so it is cheap enough for theme and
// layout changes. Just the list of the current layout is rebuilt; the other keeps its old contents
// until applyLayout() switches to it and calls this again.
void TasksWidget::rebuildShown() {
    const auto sections = taskSections(m_model.rows(), m_model.now(), m_dependencies.calendar);
    switch (m_layout) {
        case Layout::full:
            rebuildFull(sections);
            break;
        case Layout::compact:
            rebuildCompact(sections);
            break;
        case Layout::summary:
            break;
    }
    m_summary->setText(m_reads.failed() ? readFailedText() : summaryText(sections));
    showReadState();
}

// Returns the view for a row, reusing the pooled one with the same id and bringing it up to date.
// The id is marked as used so that dropUnused() spares it. Ids have to be unique within one list:
// a second row with the same id would get the same widget and pull it from its first place.
TaskRowView* TasksWidget::rowView(QHash<QString, QPointer<TaskRowView>>& pool, QSet<QString>& used,
                                  const TasksWidgetModel::TaskRow& row, TaskGroup group) {
    used.insert(row.id);
    // value() gives a null pointer both for an unknown id and for a view already destroyed, and in
    // either case a new view is made below.
    if (QPointer<TaskRowView> existing = pool.value(row.id)) {
        existing->setRow(row, group, m_model.now());
        // The opening helper carries its own copy of the chip. Without this update a reused row
        // would show new text but open its popover with the old task data.
        if (auto* opening = existing->findChild<TaskChipOpening*>()) opening->setChip(row.chip);
        return existing;
    }
    // Created without a parent. The caller adds it to a layout at once, and the layout gives it
    // its parent widget.
    auto* view = new TaskRowView(row, group, m_model.now(), look(), m_rowActions);
    QPointer<TasksWidget> self(this);
    // The result is not stored, because the helper is attached to the view and is found again
    // through findChild() when the row is reused.
    new TaskChipOpening(
        view, row.chip,
        TaskChipOpening::Dependencies{
            .clock = m_dependencies.clock,
            .defaults = m_dependencies.defaults,
            .notificationCenter = m_dependencies.notifications,
            .inspectTask =
                [self](const QString& taskID, bool edit) {
                    if (self && self->m_environment.actions && self->m_environment.actions->inspectTask())
                        self->m_environment.actions->inspectTask()(taskID, edit);
                },
            .showDetails = [self](const TaskChip& chip, QWidget* anchor) -> PopoverHost* {
                if (!self || !self->m_model.context()) return nullptr;
                auto* rowView = qobject_cast<TaskRowView*>(anchor);
                TaskChipPopover::Inputs inputs{chip, {}, {}, {}};
                if (rowView) {
                    // The row is read from the view at click time, so the time picker gets the
                    // task as last set by setRow() and not as it was when the popover opened. If
                    // the view has gone by then, nothing happens.
                    QPointer<TaskRowView> target(rowView);
                    inputs.onSetTime = [self, target] {
                        if (self && target && self->m_rowActions->setTime)
                            self->m_rowActions->setTime(target->row(), target);
                    };
                }
                if (self->m_environment.actions && self->m_environment.actions->inspectTask())
                    inputs.onEdit = [self, id = chip.id] {
                        if (self && self->m_environment.actions)
                            self->m_environment.actions->inspectTask()(id, true);
                    };
                return TaskChipPopover::present(
                    std::move(inputs),
                    {self->m_model.context().get(), self->m_taskActions.get(), self->m_dependencies.calendar,
                     self->m_dependencies.defaults ? TimeDisplayModes::current(*self->m_dependencies.defaults)
                                                   : TimeDisplayMode::system,
                     self->m_environment.theme},
                    anchor, PopoverEdge::leading, self->m_dependencies.popovers);
            },
            .openEditor = m_dependencies.openTaskEditor,
            .onSelect = {},
            .handlesPressAt = {},
            .opensEditorOnDoubleClick = true});
    // Also replaces an entry whose view was destroyed, so the pool holds at most one view per id.
    pool.insert(row.id, view);
    return view;
}

// Removes views that the latest rebuild did not ask for, along with entries whose view no longer
// exists. It has to run after all rows have been requested, or views still needed would be
// dropped. Deletion is deferred, so a rebuild started by a row's own command does not destroy that
// row while its code is still running.
void TasksWidget::dropUnused(QHash<QString, QPointer<TaskRowView>>& pool, const QSet<QString>& used) {
    for (auto it = pool.begin(); it != pool.end();) {
        if (!used.contains(it.key()) || !it.value()) {
            if (it.value()) {
                it.value()->hide();
                it.value()->deleteLater();
            }
            // erase() returns the next valid iterator, which is why the loop header does not
            // advance and the other branch does so itself.
            it = pool.erase(it);
        } else {
            ++it;
        }
    }
}

QWidget* TasksWidget::sectionHeader(TaskGroup group, int open, QWidget* parent) const {
    const AppTheme& theme = m_environment.theme;
    auto* header = new QWidget(parent);
    header->setObjectName(QStringLiteral("taskSectionHeader"));
    auto* line = new QHBoxLayout(header);
    line->setContentsMargins(0, 8, 0, 1);
    auto* title = new QLabel(sectionTitle(group), header);
    title->setTextFormat(Qt::PlainText);
    title->setFont(theme.typography.font(12, QFont::DemiBold));
    setTextColor(title, theme.palette.textSecondary);
    line->addWidget(title);
    // Of the groups that get this header, Catch up alone shows a number, and not when all its rows
    // are ticked. Five open tasks for today therefore give just "Today".
    if (group == TaskGroup::catchUp && open > 0) {
        auto* count = new QLabel(QString::number(open), header);
        count->setObjectName(QStringLiteral("taskSectionCount"));
        count->setFont(theme.typography.font(11, QFont::Normal));
        setTextColor(count, SidebarTints::tertiaryText(theme));
        line->addWidget(count);
    }
    line->addStretch(1);
    header->setAccessibleName(sectionTitle(group));
    return header;
}

QLabel* TasksWidget::moreLabel(int count, QWidget* parent) const {
    auto* more = new QLabel(tasksText("%1 more").arg(count), parent);
    more->setObjectName(QStringLiteral("taskMoreCount"));
    more->setTextFormat(Qt::PlainText);
    more->setFont(m_environment.theme.typography.font(11, QFont::Normal));
    more->setContentsMargins(19, 0, 0, 0);
    setTextColor(more, SidebarTints::tertiaryText(m_environment.theme));
    return more;
}

// Lays out all sections in fresh holders. The old holders are scheduled for deletion first but
// still contain the pooled rows; adding a reused row to its new layout moves it to a new parent
// before the event loop frees the old one. Running the event loop between these steps would
// destroy the rows with their holders.
void TasksWidget::rebuildFull(const std::vector<TaskSection<TasksWidgetModel::TaskRow>>& sections) {
    detachAll(m_sectionsLayout);
    m_shownOrder.clear();
    QSet<QString> used;
    // After a failed read an empty list does not mean that nothing is due, so the empty state is
    // held back and the notice speaks instead.
    if (sections.empty() && !m_reads.failed()) {
        m_sectionsLayout->addWidget(new WidgetEmptyState(QStringLiteral("checkmark.circle"),
                                                         tasksText("Nothing due"), m_environment.theme));
    }
    for (const auto& section : sections) {
        auto* rowsHolder = new QWidget();
        auto* rowsLayout = new QVBoxLayout(rowsHolder);
        rowsLayout->setContentsMargins(0, 0, 0, 0);
        rowsLayout->setSpacing(2);
        // The limit counts ticked rows as well as open ones. A section of 23 rows shows 20 and
        // then "3 more"; one of exactly 20 gets no such label.
        const int shown = std::min<int>(static_cast<int>(section.rows.size()), kSectionRowLimit);
        for (int i = 0; i < shown; ++i) {
            TaskRowView* view =
                rowView(m_fullRows, used, section.rows[static_cast<std::size_t>(i)], section.group);
            rowsLayout->addWidget(view);
            // Changing a widget's parent hides it in Qt, so a reused row has to be shown again
            // explicitly.
            view->show();
            m_shownOrder.append(view);
        }
        const int hidden = static_cast<int>(section.rows.size()) - shown;
        if (hidden > 0) rowsLayout->addWidget(moreLabel(hidden, rowsHolder));
        if (section.group == TaskGroup::noDate) {
            const int open = openCount(section.rows);
            // The open count is part of the title, so it can be read while the section is
            // collapsed: four open tasks give "No date  4", and none gives the bare title.
            const QString title =
                open > 0 ? sectionTitle(section.group) + QStringLiteral("  ") + QString::number(open)
                         : sectionTitle(section.group);
            auto* disclosure = new SidebarDisclosure(title, 0, rowsHolder, m_environment.theme);
            disclosure->setObjectName(QStringLiteral("taskNoDateSection"));
            disclosure->setContentsMargins(0, 6, 0, 0);
            // The disclosure is new in each rebuild, so its state comes from m_showsNoDate. It is
            // set before the signal is connected, so restoring it does not count as a choice by
            // the user.
            disclosure->setExpanded(m_showsNoDate);
            connect(disclosure, &SidebarDisclosure::expandedChanged, this,
                    [this](bool expanded) { m_showsNoDate = expanded; });
            m_sectionsLayout->addWidget(disclosure);
        } else {
            m_sectionsLayout->addWidget(sectionHeader(section.group, openCount(section.rows), m_sections));
            m_sectionsLayout->addWidget(rowsHolder);
        }
    }
    // Takes up the spare height, so that a short list stays at the top.
    m_sectionsLayout->addStretch(1);
    dropUnused(m_fullRows, used);
}

// Fills the small list with the first open rows in section order, whatever their group, and
// without headers. It uses its own pool, because a widget can sit in just one layout and the same
// task may also have a view in the full list.
void TasksWidget::rebuildCompact(const std::vector<TaskSection<TasksWidgetModel::TaskRow>>& sections) {
    detachAll(m_compactLayout);
    m_shownOrder.clear();
    QSet<QString> used;
    int open = 0;
    for (const auto& section : sections) open += openCount(section.rows);
    if (open == 0 && !m_reads.failed()) {
        auto* nothing = new QLabel(tasksText("Nothing due"), m_compact);
        nothing->setTextFormat(Qt::PlainText);
        nothing->setFont(m_environment.theme.typography.font(12, QFont::Normal));
        nothing->setContentsMargins(0, 2, 0, 2);
        setTextColor(nothing, m_environment.theme.palette.textSecondary);
        m_compactLayout->addWidget(nothing);
    }
    int shown = 0;
    for (const auto& section : sections) {
        for (const auto& row : section.rows) {
            // Ticked rows are passed over and do not use up the limit. Once three rows are placed,
            // the remaining ones are skipped.
            if (row.isCompleted || shown == kCompactRowLimit) continue;
            TaskRowView* view = rowView(m_compactRows, used, row, section.group);
            m_compactLayout->addWidget(view);
            view->show();
            m_shownOrder.append(view);
            ++shown;
        }
    }
    // All rows shown here are open, so the difference is exact: seven open tasks give three rows
    // and "4 more", and three give no label.
    if (open > kCompactRowLimit) m_compactLayout->addWidget(moreLabel(open - kCompactRowLimit, m_compact));
    m_compactLayout->addStretch(1);
    dropUnused(m_compactRows, used);
}

QList<TaskRowView*> TasksWidget::shownRows() const {
    QList<TaskRowView*> rows;
    // m_shownOrder still holds the rows of the last list when the summary takes over, so the
    // layout has to be checked first.
    if (m_layout == Layout::summary) return rows;
    // The order holds guarded pointers, so views destroyed since the last rebuild are left out.
    for (const auto& row : m_shownOrder)
        if (row) rows.append(row);
    return rows;
}

// Finds rows that have a view in the current list. A task beyond the row limit gives null, and so
// does any task in the summary layout.
TaskRowView* TasksWidget::shownRow(const QString& taskID) const {
    for (TaskRowView* row : shownRows())
        if (row->row().id == taskID) return row;
    return nullptr;
}

// m_layout is assigned before showReadState() and rebuildShown() run, because both read it.
// Visibility is set on every call, while the costlier rebuild happens just when a threshold was
// crossed.
void TasksWidget::applyLayout(bool rebuildWhenChanged) {
    const Layout layout = layoutFor(height(), m_environment.theme.typography);
    const bool changed = layout != m_layout;
    m_layout = layout;
    m_header->setVisible(layout != Layout::summary);
    m_body->setVisible(layout != Layout::summary);
    // The cast gives both branches of the conditional the common type QWidget*. In the summary
    // layout the page chosen does not matter, since the body is hidden.
    m_pages->setCurrentPage(layout == Layout::compact ? m_compact : static_cast<QWidget*>(m_scroll));
    m_addRow->setVisible(layout != Layout::summary);
    m_addRow->setShowsOptions(layout == Layout::full);
    m_summary->setVisible(layout == Layout::summary);
    showReadState();
    if (changed && rebuildWhenChanged) rebuildShown();
}

void TasksWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Makes up for notifications that were ignored while the widget was hidden.
    reload();
}

void TasksWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Runs for each step of a drag, but as long as the height stays within one layout's range no
    // rows are rebuilt.
    applyLayout();
}

void TasksWidget::keyPressEvent(QKeyEvent* event) {
    // Escape clears the add row and is accepted, so it does not travel on to the parent. In the
    // summary layout the add row is hidden, and the key takes the normal path.
    if (event->key() == Qt::Key_Escape && m_layout != Layout::summary) {
        m_addRow->reset();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace orvu
