#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

class Clock;
class PendingTaskChangeSender;
class ModelContext;
class NotificationCenter;
class TaskItem;
class UndoManager;
class UserDefaults;

// What the grids, pills, menus and popovers do to the task behind a chip:
// complete or reopen it, place or move it at a local time (with undo),
// remove that time, delete it, open it in Google Tasks.
//
// Every change that Google must hear of (a completion or reopening, a new due
// day, a deletion) is recorded as a pending task write in the store's queue
// of pending changes, in the same save as the local change; then
// "orvu.tasksDidChange" is posted and the write is handed to the sender,
// which sends it at once when one is given. A write that does not reach
// Google stays queued and the sync cycle sends it again, so the next poll
// never undoes it. A save that fails is rolled back and reported with
// "app.quillet.orvu.eventActionFailed": nothing is announced or sent. Google
// keeps only a task's due day; the local start and length live in the task's
// schedule row on this machine alone.
//
// Main thread only, with the main context. The object may be dropped while
// its Google writes run, and undo steps it registered outlive it harmlessly
// (they do nothing once it is gone); the context handed to move() must
// outlive the undo steps registered with it, or its owner must drop them
// with UndoManager::removeAllActions(undoTarget()).
class TaskChipActions {
public:
    static constexpr const char* kTasksDidChangeNotification = "orvu.tasksDidChange";
    static constexpr const char* kShowTaskTimeExplainerNotification = "orvu.showTaskTimeExplainer";
    static constexpr const char* kExplainerShownKey = "tasks.localTimeExplainerShown";
    static constexpr const char* kActionFailedNotification = "app.quillet.orvu.eventActionFailed";

    // A task's time on the grid: the local start to give it (absent: no
    // time), its length (used only with a start), and the local day that
    // becomes its due day (absent: the due date is left alone).
    struct GridTime {
        std::optional<Date> start;
        qint64 minutes = 0;
        std::optional<Date> day;
        bool operator==(const GridTime&) const = default;
    };

    enum class BlockPromptKind { completed, deleted };

    struct Dependencies {
        std::shared_ptr<Clock> clock;
        NotificationCenter* notificationCenter = nullptr;
        // Where the explainer flag is kept (the standard defaults).
        std::shared_ptr<UserDefaults> defaults;
        // Sends the recorded task writes at once (over the same store);
        // without it they wait for the sync cycle.
        std::weak_ptr<PendingTaskChangeSender> taskChanges;
        // The follow-up prompt about the task's focus blocks after it was
        // completed or deleted, leaving out `excludingEventID`.
        std::function<void(BlockPromptKind kind, const TaskChip& chip,
                           const std::optional<QString>& excludingEventID, ModelContext& context, Date now)>
            postBlockPrompt;
        // Hands a web page to the user's browser.
        std::function<bool(const QUrl& url)> openUrl;
        // Demo mode: the tasks are made up, and none is in Google Tasks: every
        // change (completion, reopening, a new due day, deletion) is saved and
        // announced, never queued or sent (`WriteRoute` decides).
        bool demoMode = false;
    };

    explicit TaskChipActions(Dependencies dependencies);
    ~TaskChipActions();
    TaskChipActions(const TaskChipActions&) = delete;
    TaskChipActions& operator=(const TaskChipActions&) = delete;

    // The stored task with this id; null when there is none or the read fails.
    static std::shared_ptr<TaskItem> fetchTaskItem(const QString& id, ModelContext& context);

    // The due date Google keeps for a local day: that day's year, month and
    // day in `calendar`, at 00:00:00 UTC. Absent when they form no date.
    static std::optional<Date> googleTasksDueDate(Date localDay, const GregorianCalendar& calendar);

    // Completes the task when the chip shows it open, reopens it when the
    // chip shows it completed, whatever the store holds; sends the new
    // status to Google. Only a completion posts the block prompt.
    void toggleTaskChipCompletion(const TaskChip& chip, ModelContext& context,
                                  const std::optional<QString>& excludingEventID = std::nullopt);

    // Applies `to`: with a day, the task's due date becomes that day
    // (stored and sent to Google); with a start, the task's schedule becomes
    // that start and length, else its schedule row goes. With both, and for
    // a start on another day than `from`'s, the due day is the start's own
    // day, so the task shows where it was dropped. With an undo
    // manager, registers the way back as the step "Move Task": `from`'s
    // start and length, and the exact due date the task had before (absent
    // when it had none), so undo and redo alternate without limit. The step
    // is registered even when the task is not stored, but not when the
    // store refused the new due day (then nothing changed).
    void move(const TaskChip& chip, const GridTime& to, const GridTime& from, ModelContext& context,
              UndoManager* undoManager, const GregorianCalendar& calendar);

    // Deletes the task's local time; its due date and Google stay as they are.
    void removeTaskChipTime(const TaskChip& chip, ModelContext& context);

    // Deletes the task and its local time from the store and on Google,
    // without confirmation or undo. A task no longer stored is still
    // announced, prompted about and deleted on Google.
    void deleteTaskChip(const TaskChip& chip, ModelContext& context);

    // Opens the task's Google Tasks page; false (nothing opened) while
    // openInGoogleTasksRefusal(chip, context) gives a reason.
    bool openTaskChipInGoogleTasks(const TaskChip& chip, ModelContext& context);
    // Why no task opens in Google Tasks here (demo mode), for the commands
    // that offer it to show themselves disabled with; none when they can act.
    std::optional<QString> openInGoogleTasksRefusal() const;
    // Why this task does not open there: the reason above, or a task not
    // stored, without a link, or whose link is not an https URL; none when it opens.
    std::optional<QString> openInGoogleTasksRefusal(const TaskChip& chip, ModelContext& context) const;

    // Posts "orvu.showTaskTimeExplainer" the first time a task gets a local
    // time for these defaults, and never again.
    void showTaskTimeExplainerOnce();

    // The target under which move() registers its undo steps.
    const void* undoTarget() const;

private:
    struct State;
    // A due date to write: the stored value, or absent to clear it.
    using DueWrite = std::optional<std::optional<Date>>;

    static void perform(std::weak_ptr<State> weakState, TaskChip chip, GridTime forward, DueWrite forwardDue,
                        GridTime back, DueWrite backDue, ModelContext* context, UndoManager* undoManager,
                        GregorianCalendar calendar);

    std::shared_ptr<State> m_state;
};

}  // namespace orvu
