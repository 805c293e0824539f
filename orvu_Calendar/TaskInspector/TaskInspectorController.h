#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/ModelObservation.h"
#include "OrvuSync/TaskFocusBlock.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "orvu_Calendar/Inspector/Controller/InspectorDebouncer.h"
#include "orvu_Calendar/Inspector/Controller/InspectorSaveStatus.h"

namespace orvu {

class GregorianCalendar;
class ModelContext;
class PendingTaskChangeSender;
class TaskChipActions;
class TaskItem;
class TaskList;
class UserDefaults;

// The model behind the task inspector: the editable fields of one Google task
// (title, notes, due day, completion, list), committed after a pause of five
// seconds for text and at once for the rest.
//
// A commit writes the task row and its pending task change in one
// transaction (the change holds what the task is to become and what Google
// last confirmed) and hands the change to the repository's sender, which
// sends it at once. The send holds nothing of this controller: closing the
// inspector, or quitting, leaves the change to be delivered by the sender or
// by the next sync cycle, and no poll overwrites the edit meanwhile. The list
// of the stored task changes only once Google moved it; the task then has a
// new id, told by retargeted().
//
// The form starts from the stored task with its unsent write applied (a list
// move that waits included), follows the store in every field it holds no
// unsaved edit of, and a commit records only the fields it changed: an edit
// here never takes back what another writer (the grid, the sheet, a poll)
// changed or still waits to send.
//
// `synced`, `inFlight` and `didFail` follow the pending row: a row waiting or
// being sent is in flight; a row Google refused, or that waits for its next
// attempt, has failed, and retry() sends it now (a list move the failure took
// back in the form included). Each commit is a step ("Edit Task") of the
// window's undo manager, which keeps no other history of this inspector's:
// its undo puts back only the fields the commit changed, and files the redo.
// The steps are this controller's: they leave the window's history with it.
// A cleared title is never committed (`needsTitle`).
//
// Main thread only, over the main context, which must outlive it.
class TaskInspectorController : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kEditTaskActionName = QT_TRANSLATE_NOOP("UndoStepName", "Edit Task");
    static constexpr Clock::Duration kCommitDelay = InspectorDebouncer::kDefaultDelay;

    struct Fields {
        QString title;
        QString notes;            // empty when the task has none
        std::optional<Date> due;  // the due day's local start in the current calendar
        bool isCompleted = false;
        QString listID;  // Google id of the task's list
        bool operator==(const Fields&) const = default;

        // Title and notes trimmed, due as its local day in `calendar`.
        static Fields of(const TaskItem& item, const GregorianCalendar& calendar);
        Fields trimmed() const;
    };

    struct Dependencies {
        ModelContext* context = nullptr;
        std::shared_ptr<Clock> clock;
        NotificationCenter* notificationCenter = nullptr;
        // Sends committed changes at once; without one they wait for the sync cycle.
        std::weak_ptr<PendingTaskChangeSender> sender;
        // Deletes the task and removes its local time (durably, like the grids).
        TaskChipActions* chipActions = nullptr;
        // The standard defaults, for the default block length.
        std::shared_ptr<UserDefaults> defaults;
        // Demo mode: the tasks are made up, so an edit stays in the store.
        bool demoMode = false;
        // The window's undo history, which files each commit as a step
        // (none, or gone: commits are not undoable).
        QPointer<UndoManager> undoManager;
    };

    TaskInspectorController(std::shared_ptr<TaskItem> item, Dependencies dependencies,
                            QObject* parent = nullptr);
    // Commits what is still waiting for its pause.
    ~TaskInspectorController() override;

    const std::shared_ptr<TaskItem>& item() const { return m_item; }
    const Fields& fields() const { return m_fields; }
    const Fields& committed() const { return m_committed; }
    const Fields& synced() const { return m_synced; }
    bool hasCommitted() const { return m_hasCommitted; }
    bool didFail() const { return m_didFail; }
    int inFlight() const { return m_inFlight; }
    bool isDeleted() const { return m_isDeleted; }
    const std::optional<QString>& failedListID() const { return m_failedListID; }
    bool hasPendingCommit() const { return m_debouncer.isPending(); }

    // Not deleted here, still stored and not marked deleted.
    bool isLive() const;
    InspectorSaveStatus saveStatus() const;
    bool isDirty() const;
    bool needsTitle() const;

    // The account's lists by title, and the title of the list the stored task is in.
    std::vector<std::shared_ptr<TaskList>> availableLists() const;
    std::optional<QString> currentListTitle() const;
    std::optional<TaskScheduleStore::Placement> placement() const;
    qint64 durationMinutes() const;
    // The task's focus blocks, as the inspector's focus section last read
    // them (empty until it does); setting other blocks emits focusBlocksChanged.
    const std::vector<TaskFocusBlock>& focusBlocks() const { return m_focusBlocks; }
    void setFocusBlocks(std::vector<TaskFocusBlock> blocks);
    // The block the time rows show in place of a time: none for a task with
    // a time on the calendar or without a due day; else, of the blocks that
    // start on the due day in the current calendar, the first that ends
    // after `now` (the latest when all have ended).
    std::optional<TaskFocusBlock> focusBlock(Date now) const;

    // Text edits: the field changes at once, the commit after the pause.
    void setTitle(const QString& title);
    void setNotes(const QString& notes);
    void scheduleCommit();
    void flush();
    void commit(bool recordsUndo);

    void setCompleted(bool completed);
    // Any instant of the day; none removes the due day.
    void setDue(std::optional<Date> day);
    void moveToList(const QString& listID);
    void setTime(Date start, qint64 minutes);
    void clearTime();
    // Commits what waits for its pause, then undoes the window's newest
    // step; false when there was nothing to undo.
    bool undo();
    void retry();
    void deleteTask();
    // Takes the store's values (with the task's unsent write applied) into
    // every field the form holds no unsaved edit of.
    void refreshFromItem();

Q_SIGNALS:
    void fieldsChanged();
    void statusChanged();
    void scheduleChanged();
    void focusBlocksChanged();
    // The task has a new store id (it moved to another list).
    void retargeted(const QString& taskID);

private:
    // The task as its unsent writes make it, trimmed.
    Fields storedForm() const;
    void cancelPendingCommit();
    bool write(const Fields& from, const Fields& state);
    void followPendingRow();
    void noticeStoreChange();
    void setFieldsQuietly(const Fields& fields);
    void takeBack(const Fields& before, const Fields& after);

    std::shared_ptr<TaskItem> m_item;
    Dependencies m_deps;
    QString m_itemID;
    QString m_accountEmail;
    Fields m_fields;
    Fields m_committed;
    Fields m_synced;
    bool m_hasCommitted = false;
    bool m_didFail = false;
    // The last edit's send could not get through: it is kept and waits for Google.
    bool m_isWaiting = false;
    bool m_isDeleted = false;
    std::vector<TaskFocusBlock> m_focusBlocks;
    int m_inFlight = 0;
    std::optional<QString> m_failedListID;
    InspectorDebouncer m_debouncer;
    ObservationToken m_rowObservation;
    NotificationCenter::Token m_tasksObserver;
    QMetaObject::Connection m_quitConnection;
};

}  // namespace orvu
