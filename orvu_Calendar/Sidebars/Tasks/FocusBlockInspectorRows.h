#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuPersistence/ModelObservation.h"
#include "OrvuSync/TaskFocusBlock.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Inspector/Form/InspectorSections.h"

class QToolButton;
class QPushButton;

namespace orvu {

class CalendarRepository;
class Clock;
class EventActionHandler;
class InspectorSection;
class ModelContext;
class TaskInspectorView;
class UserDefaults;

// The task a focus block serves, for the event inspector's "Task" row: the
// block's focus link must name both the task and its list, and the task must
// be stored and not marked deleted. load() reads it again (the row follows
// "orvu.tasksDidChange"), so a task deleted elsewhere leaves no row and a
// renamed one shows its new title. Main thread, main context.
class FocusBlockTaskRowModel {
public:
    struct Task {
        QString id;  // the stored TaskItem's id
        QString title;
        bool operator==(const Task&) const = default;
    };

    static std::optional<Task> load(const QString& eventID, ModelContext& context);
};

// The focus of one task in its inspector: a "Focus" toggle while the task is
// placed on the calendar (on while a block of it lies on the placement's
// day), and the tile of its running or next block with "Open Block" and
// "Remove Block".
//
// Turning Focus on books the placement (at least ten minutes) on the first
// writable calendar of the task's account, as the tasks widget's toggle
// does; turning it off removes every block of that day, those already over
// too, so the toggle reads off afterwards. Writes go
// through the repository, telling no guests; without one nothing is
// written. "Open Block" posts "orvu.openEventInApp". "Now" is the clock's
// (the demo clock in demo mode). Main thread, main context.
class TaskFocusSectionModel : public QObject {
    Q_OBJECT
public:
    struct TaskRef {
        QString googleID;
        QString listGoogleID;
        QString accountEmail;
        QString title;
    };

    struct Dependencies {
        ModelContext* context = nullptr;
        std::shared_ptr<Clock> clock;
        NotificationCenter* center = nullptr;    // default centre when null
        std::shared_ptr<UserDefaults> defaults;  // "timeFormat", the list colours
        std::function<QSet<QString>()> connectedAccounts;
        std::function<std::shared_ptr<CalendarRepository>()> repository;
        std::function<bool(const QString& account)> isWorkspaceAccount;
    };

    explicit TaskFocusSectionModel(Dependencies dependencies, QObject* parent = nullptr);

    // The inspected task, its placement and whether it may be changed; reads
    // its blocks again.
    void setTask(const TaskRef& task, const std::optional<TaskScheduleStore::Placement>& placement,
                 bool canEdit);
    // Reads the task's blocks (any time, by start) and tells when they changed.
    void reload();

    const std::vector<TaskFocusBlock>& blocks() const { return m_blocks; }
    const std::optional<TaskScheduleStore::Placement>& placement() const { return m_placement; }
    bool canEdit() const { return m_canEdit; }
    Date now() const;
    // The blocks starting on the placement's day; none without a placement.
    std::vector<TaskFocusBlock> sameDayBlocks() const;
    // The block under way or the next one; none when every block is over.
    std::optional<TaskFocusBlock> nextBlock() const;
    bool isFocusOn() const { return !sameDayBlocks().empty(); }
    // Whether the section shows at all: a placement or a next block.
    bool isShown() const { return m_placement.has_value() || nextBlock().has_value(); }
    QString toggleHelp() const;
    // "Today · 9:00–10:30 · Private".
    QString blockMeta(const TaskFocusBlock& block) const;
    // The tile's colour: the task list's, else the system blue.
    QColor tileColor() const;

    void setFocus(bool on);
    void removeBlock(const TaskFocusBlock& block);
    void openBlock(const TaskFocusBlock& block) const;

Q_SIGNALS:
    void changed();

private:
    Dependencies m_deps;
    TaskRef m_task;
    std::optional<TaskScheduleStore::Placement> m_placement;
    bool m_canEdit = false;
    std::vector<TaskFocusBlock> m_blocks;
};

// The event inspector's "Task" row of a focus block serving a task: the
// task's title (or "(No title)") and a chevron; a click inspects the task.
// Hidden while there is no such task.
class FocusBlockTaskRow : public QWidget {
    Q_OBJECT
public:
    FocusBlockTaskRow(const QString& eventID, ModelContext* context, EventActionHandler* actions,
                      NotificationCenter* center, const AppTheme& theme, QWidget* parent = nullptr);

    void setEventID(const QString& eventID);
    void load();
    const std::optional<FocusBlockTaskRowModel::Task>& task() const { return m_task; }
    QPushButton* button() const { return m_button; }

private:
    QString m_eventID;
    ModelContext* m_context;
    QPointer<EventActionHandler> m_actions;
    AppTheme m_theme;
    std::optional<FocusBlockTaskRowModel::Task> m_task;
    QPushButton* m_button = nullptr;
    NotificationCenter::Token m_tasksObserver;
};

// The task inspector's focus section over its model; rebuilt on each change.
// Object names: "taskFocusToggle", "taskFocusTile", "taskFocusOpen",
// "taskFocusRemove".
class TaskFocusSection : public QWidget {
    Q_OBJECT
public:
    TaskFocusSection(TaskFocusSectionModel* model, const AppTheme& theme, QWidget* parent = nullptr);

    TaskFocusSectionModel* model() const { return m_model; }
    QToolButton* toggle() const { return m_toggle; }
    QPushButton* tile() const { return m_tile; }
    QToolButton* openButton() const { return m_open; }
    QToolButton* removeButton() const { return m_remove; }

private:
    void rebuild();

    TaskFocusSectionModel* m_model;
    AppTheme m_theme;
    InspectorSection* m_section = nullptr;
    QToolButton* m_toggle = nullptr;
    QPushButton* m_tile = nullptr;
    QToolButton* m_open = nullptr;
    QToolButton* m_remove = nullptr;
};

// Fills the inspector's focus slot with a TaskFocusSection that follows the
// inspected task: its placement and editability, its blocks as the store
// changes, and "orvu.tasksDidChange". Nothing for an inspector of no task.
TaskFocusSection* installTaskFocusSection(TaskInspectorView& inspector,
                                          TaskFocusSectionModel::Dependencies dependencies,
                                          const AppTheme& theme);

// The event inspector's maker of the focus block's "Task" row, posting and
// observing on `center`.
InspectorSectionMaker focusBlockTaskRowMaker(NotificationCenter* center);

}  // namespace orvu
