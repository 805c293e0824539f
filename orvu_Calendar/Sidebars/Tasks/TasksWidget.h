#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUrl>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduleRequest.h"
#include "orvu_Calendar/Grids/TaskChipOpening.h"
#include "orvu_Calendar/Services/TaskSections.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/Sidebars/Kit/SidebarStoreRead.h"
#include "orvu_Calendar/Sidebars/Tasks/TaskRowView.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidgetModel.h"

class QLabel;
class QVBoxLayout;

namespace orvu {

class Clock;
class Event;
class GoogleTasksService;
class PendingTaskChangeSender;
class PomodoroService;
class PopoverRegistry;
class ReduceMotionSetting;
class SidebarOverflowScroll;
class SidebarPageLayout;
class SidebarSectionTitle;
class TaskAddRow;
class TaskChipActions;
class TaskFocusActions;
class UserDefaults;

// The tasks widget of the right sidebar: the listed tasks in day sections
// (Catch up, Today, Tomorrow, Later, and "No date", which starts collapsed
// and keeps the user's choice across reloads), ticks, the row commands, and
// the inline add row. It picks one of three layouts by the height it is
// given: the full list from 260 points, three open tasks above the add row
// from 170 points (scaled with the text size), else one summary line.
//
// The rows are a snapshot (TasksWidgetModel) rebuilt when the widget is
// shown and on "orvu.tasksDidChange", "app.quillet.orvu.calendarDidMutate"
// and "orvu.calendarDayChanged"; row widgets are reused by task id. The
// sidebar hands it the window's context, actions, sync loop and theme
// through setEnvironment(). A reload that cannot read the store keeps the
// rows shown before and says so above them until a read succeeds (the next
// trigger, showing the widget again, or the retry a few seconds later).
// Main thread only.
class TasksWidget : public QWidget, public RightSidebarHostedView {
    Q_OBJECT
public:
    enum class Layout { full, compact, summary };

    static constexpr double kFullHeight = 260;
    static constexpr double kCompactBaseHeight = 170;
    static constexpr int kSectionRowLimit = 20;
    static constexpr int kCompactRowLimit = 3;
    static constexpr const char* kTasksDidChange = "orvu.tasksDidChange";
    static constexpr const char* kCalendarDidMutate = "app.quillet.orvu.calendarDidMutate";
    static constexpr const char* kCalendarDayChanged = "orvu.calendarDayChanged";

    struct Dependencies {
        // The store context until the sidebar's environment brings one.
        std::shared_ptr<ModelContext> modelContext;
        std::shared_ptr<Clock> clock;  // "now" (the demo clock in demo mode)
        std::shared_ptr<UserDefaults> defaults;
        NotificationCenter* notifications = nullptr;  // the default centre when null
        GregorianCalendar calendar = GregorianCalendar::current();
        // The signed-in accounts (focus blocks, the block prompt).
        std::function<QSet<QString>()> connectedAccounts;
        // Sends the rows' recorded Google writes at once (absent: the sync cycle does).
        std::weak_ptr<PendingTaskChangeSender> taskChanges;
        // Hands a task's Google Tasks page to the browser (default:
        // openGoogleTasksPage, https on a Google host only).
        std::function<bool(const QUrl&)> openUrl;
        // The Google Tasks client of an account (default: the environment
        // actions' repository's).
        std::function<std::shared_ptr<GoogleTasksService>(const QString& account)> tasksService;
        // A sync request after a new task (default: the environment's sync manager).
        std::function<QCoro::Task<void>()> requestSync;
        // Shows the focus schedule popover (absent: no Schedule… or Move…).
        FocusSchedulePresenter presentSchedule;
        TaskEditorOpener openTaskEditor;
        PopoverRegistry* popovers = nullptr;
        const ReduceMotionSetting* reduceMotion = nullptr;  // must outlive the widget
        // Demo mode: "Add a task" and Start Now's block store into the demo
        // store and send nothing.
        bool demoMode = false;
        // Start Now and the focus toggle: the timer (absent: Start Now is not
        // offered), the block's session start and the Workspace accounts.
        PomodoroService* pomodoro = nullptr;
        std::function<void(const Event& block, const std::optional<QString>& taskGoogleID,
                           const std::optional<QString>& taskListGoogleID)>
            startFocusBlock;
        std::function<bool(const QString& account)> isWorkspaceAccount;
    };

    explicit TasksWidget(Dependencies dependencies, QWidget* parent = nullptr);
    ~TasksWidget() override;

    void setEnvironment(const RightSidebarEnvironment& environment) override;
    // The compact layout's threshold at the theme's text size.
    double rowsMinimumHeight() const override;
    const AppTheme& theme() const { return m_environment.theme; }

    // The layout for an available height at a text size. Pure.
    static Layout layoutFor(double height, const AppTypography& typography);
    // The one-line summary of the open tasks due today and overdue in
    // `sections`: "2 due today · 4 to catch up", "2 due today" or "4 to catch
    // up"; "Nothing due" when neither has an open task, whatever is open for
    // later days or undated.
    static QString summaryText(const std::vector<TaskSection<TasksWidgetModel::TaskRow>>& sections);
    // The notice shown while the last reload could not read the store.
    static QString readFailedText();

    void reload();
    Layout layout() const { return m_layout; }
    const TasksWidgetModel& model() const { return m_model; }
    TaskAddRow* addRow() const { return m_addRow; }
    bool showsNoDate() const { return m_showsNoDate; }
    // The row views of the list shown now, in screen order.
    QList<TaskRowView*> shownRows() const;
    TaskRowView* shownRow(const QString& taskID) const;
    QLabel* summaryLabel() const { return m_summary; }
    // Shown while the last reload could not read the store.
    QLabel* readNotice() const { return m_readNotice; }
    const SidebarStoreRead& reads() const { return m_reads; }
    TaskChipActions* taskActions() const { return m_taskActions.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Picks the layout for the height and text size; a new one is rebuilt
    // at once unless the caller rebuilds anyway.
    void applyLayout(bool rebuildWhenChanged = true);
    void rebuildFull(const std::vector<TaskSection<TasksWidgetModel::TaskRow>>& sections);
    void rebuildCompact(const std::vector<TaskSection<TasksWidgetModel::TaskRow>>& sections);
    void rebuildShown();
    TaskRowView* rowView(QHash<QString, QPointer<TaskRowView>>& pool, QSet<QString>& used,
                         const TasksWidgetModel::TaskRow& row, TaskGroup group);
    void dropUnused(QHash<QString, QPointer<TaskRowView>>& pool, const QSet<QString>& used);
    std::shared_ptr<TaskRowView::Actions> makeActions();
    TaskRowView::Look look() const;
    QWidget* sectionHeader(TaskGroup group, int openCount, QWidget* parent) const;
    QLabel* moreLabel(int count, QWidget* parent) const;
    void restyle();
    void showReadState();

    Dependencies m_dependencies;
    RightSidebarEnvironment m_environment;
    TasksWidgetModel m_model;
    SidebarStoreRead m_reads;
    std::shared_ptr<TaskChipActions> m_taskActions;
    std::shared_ptr<TaskFocusActions> m_focusActions;
    bool m_canStartNow = false;
    std::shared_ptr<const TaskRowView::Actions> m_rowActions;
    Layout m_layout = Layout::full;
    bool m_showsNoDate = false;
    std::vector<NotificationCenter::Token> m_observers;

    SidebarSectionTitle* m_header = nullptr;
    QWidget* m_body = nullptr;
    SidebarPageLayout* m_pages = nullptr;
    SidebarOverflowScroll* m_scroll = nullptr;
    QWidget* m_sections = nullptr;
    QVBoxLayout* m_sectionsLayout = nullptr;
    QWidget* m_compact = nullptr;
    QVBoxLayout* m_compactLayout = nullptr;
    TaskAddRow* m_addRow = nullptr;
    QLabel* m_summary = nullptr;
    QLabel* m_readNotice = nullptr;
    QHash<QString, QPointer<TaskRowView>> m_fullRows;
    QHash<QString, QPointer<TaskRowView>> m_compactRows;
    QList<QPointer<TaskRowView>> m_shownOrder;
};

}  // namespace orvu
