#pragma once

#include <QtCore/QSize>
#include <QtWidgets/QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/Grids/TaskChipOpening.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace orvu {

class Clock;
class ModelContext;
class NotificationCenter;
class PendingTaskChangeSender;
class TaskChipActions;
class TaskItem;

// The modal sheet in which the user edits one Google task: its title,
// completion, due day (a date only: Google keeps no time of day) and notes;
// it names the task's list and offers Delete, Cancel and Save.
//
// The fields show the task as its unsent writes make it. Save writes only
// the fields the user changed into the store at once, with their pending
// task change (so a list move or a due day from the grid that waits to be
// sent stays), closes the sheet, and hands the change to the repository's
// sender; when Google does not take it, "app.quillet.orvu.eventActionFailed"
// names the task and the sync cycle sends it again, so no view or poll
// loses it.
// Delete closes the sheet at once and deletes the task the way the grids do
// (store first, then Google, durably). A task that is missing leaves the
// fields empty; Save and Delete then do nothing and the sheet stays open.
//
// Window-modal over its parent; main thread only, over the main context.
class TaskEditorSheet : public QDialog {
    Q_OBJECT

public:
    struct Dependencies {
        ModelContext* context = nullptr;
        std::shared_ptr<Clock> clock;
        NotificationCenter* notificationCenter = nullptr;
        std::weak_ptr<PendingTaskChangeSender> sender;
        AppTheme theme;
        // Asks about the task's upcoming focus blocks once a save marked it
        // done or the sheet deleted it; none asks nothing.
        std::function<void(TaskChipActions::BlockPromptKind kind, const TaskChip& chip,
                           const std::optional<QString>& excludingEventID, ModelContext& context, Date now)>
            postBlockPrompt;
        // Demo mode: the tasks are made up, so a save stays in the store.
        bool demoMode = false;
    };

    TaskEditorSheet(QString taskID, Dependencies dependencies, QWidget* parent = nullptr);
    ~TaskEditorSheet() override;

    // 420 by 460 at the standard text scale, following the text size.
    static QSize sheetSize(AppTextScale scale);

    // Opens the sheet for a task id over `parent` (the grids' and rows' way
    // to the editor); the sheet deletes itself when closed.
    static TaskEditorOpener opener(std::function<Dependencies()> dependencies, QWidget* parent);

    QLineEdit* titleField() const { return m_title; }
    QToolButton* completionButton() const { return m_completion; }
    QCheckBox* dueSwitch() const { return m_hasDue; }
    QDateEdit* dueField() const { return m_due; }
    QPlainTextEdit* notesField() const { return m_notes; }
    QLabel* listValue() const { return m_list; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* deleteButton() const { return m_delete; }

private:
    std::shared_ptr<TaskItem> fetchTask() const;
    void load();
    void save();
    void deleteTask();
    void refreshSave();
    void refreshCompletion();

    QString m_taskID;
    Dependencies m_deps;
    std::unique_ptr<TaskChipActions> m_chipActions;
    // What the fields were loaded from: the task with its unsent write applied.
    std::optional<PendingTaskChanges::TaskState> m_loaded;
    bool m_isCompleted = false;
    bool m_isSaving = false;
    QToolButton* m_completion;
    QLineEdit* m_title;
    QCheckBox* m_hasDue;
    QDateEdit* m_due;
    QLabel* m_dueHint;
    QPlainTextEdit* m_notes;
    QWidget* m_listRow;
    QLabel* m_list;
    QPushButton* m_delete;
    QPushButton* m_cancel;
    QPushButton* m_save;
};

}  // namespace orvu
