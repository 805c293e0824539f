#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Shared/RightSidebarEnvironment.h"
#include "orvu_Calendar/ViewData/RightSidebarState.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace orvu {

class Clock;
class TaskTimeRows;
class InspectorDeleteFooter;
class InspectorHeader;
class InspectorSection;
class ModelContext;
class PendingTaskChangeSender;
class TaskChipActions;
class TaskInspectorController;
class UserDefaults;

// The inspector of one Google task in the right sidebar: a header with the
// save status (and Retry after a failed send), the title with its
// completion button, the due day with the task's local time, an empty slot
// for the task's focus blocks, its list, its notes and "Delete Task…".
//
// Every edit goes through a TaskInspectorController made once for the task:
// text is committed five seconds after the last key, when its field loses
// focus, on Return in the title, when the inspector closes and when the
// application quits; the rest at once. Each commit is a step of the
// window's undo manager (`undoManager`); while the view lives it is that
// manager's holder, so Undo commits typing that waits for its pause first
// and takes it back as the newest step.
// Escape and the header's close button call `onClose`, as does a task that
// is not (or no longer) stored. A task moved to another list is inspected
// under its new id through `onRetarget`.
//
// Main thread only, over the main context.
class TaskInspectorView : public QWidget, public RightSidebarHostedView {
    Q_OBJECT

public:
    struct Dependencies {
        ModelContext* context = nullptr;
        std::shared_ptr<Clock> clock;
        NotificationCenter* notificationCenter = nullptr;
        std::weak_ptr<PendingTaskChangeSender> sender;
        std::shared_ptr<UserDefaults> defaults;
        AppTheme theme = AppTheme::fallback();
        std::function<void()> onClose;
        // The window's undo history (none, or gone: edits are not undoable).
        QPointer<UndoManager> undoManager;
        std::function<void(const QString& taskID)> onRetarget;
        // Asks about the task's upcoming focus blocks once it was marked done
        // here or deleted with "Delete Task…"; none asks nothing.
        std::function<void(TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
                           const std::optional<QString>& excludingEventID, ModelContext& context, Date now)>
            postBlockPrompt;
        // Demo mode: the tasks are made up, so edits stay in the store and a
        // task keeps its list.
        bool demoMode = false;
    };

    TaskInspectorView(const InspectedTask& task, Dependencies dependencies, QWidget* parent = nullptr);
    ~TaskInspectorView() override;

    // The same task inspected again: a new focus token puts the keyboard focus into the title.
    void setInspected(const InspectedTask& task);
    // Its store and theme come with its dependencies.
    void setEnvironment(const RightSidebarEnvironment&) override {}

    // Null when the task was not found.
    TaskInspectorController* controller() const { return m_controller.get(); }
    InspectorHeader* header() const { return m_header; }
    QLineEdit* titleField() const { return m_title; }
    QToolButton* completionButton() const { return m_completion; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QWidget* dueControl() const { return m_dueRow; }
    TaskTimeRows* timeRows() const { return m_timeRows; }
    QWidget* listControl() const { return m_listControl; }
    QWidget* focusSlot() const { return m_focusSlot; }
    InspectorDeleteFooter* deleteFooter() const { return m_delete; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    void refreshFields();
    void refreshStatus();
    void rebuildDue();
    void rebuildList();
    void confirmDelete();
    void close();
    bool isEditable() const;

    Dependencies m_deps;
    InspectedTask m_task;
    std::unique_ptr<TaskChipActions> m_chipActions;
    std::unique_ptr<TaskInspectorController> m_controller;
    bool m_closed = false;
    QScrollArea* m_scroll = nullptr;
    InspectorHeader* m_header = nullptr;
    QToolButton* m_completion = nullptr;
    QLineEdit* m_title = nullptr;
    InspectorSection* m_dueSection = nullptr;
    QWidget* m_dueHolder = nullptr;
    QWidget* m_dueRow = nullptr;
    TaskTimeRows* m_timeRows = nullptr;
    QWidget* m_focusSlot = nullptr;
    InspectorSection* m_listSection = nullptr;
    QWidget* m_listRow = nullptr;
    QWidget* m_listControl = nullptr;
    InspectorSection* m_notesSection = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    InspectorDeleteFooter* m_delete = nullptr;
    QMetaObject::Connection m_focusConnection;
};

// The task inspector maker of the window's right pane, and its update for a
// task inspected again. `dependencies` is read each time one is made; its
// callbacks are the window's.
std::function<QWidget*(const InspectedTask& task, QWidget* parent)> makeTaskInspector(
    std::function<TaskInspectorView::Dependencies()> dependencies);
void updateTaskInspector(QWidget* inspector, const InspectedTask& task);

}  // namespace orvu
