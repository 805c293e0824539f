#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>
#include <vector>

#include "OrvuCore/GoogleWire/GoogleTask.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

class ModelContext;
class TaskItem;

// One fetched Google Tasks list of one account, as the poll hands it to the
// store: a plain value that crosses from the main thread to the sync worker.
struct TaskListFetchResult {
    QString listGoogleID;
    QString listTitle;                // empty when Google sent none
    std::optional<Date> listUpdated;  // absent when missing or unreadable
    QString accountEmail;
    QList<GoogleTask> tasks;     // in Google's order
    bool isFullRefresh = false;  // fetched without a lower bound
    // False when the listing stopped at the client's page cap: the tasks are
    // then only part of what Google holds, so nothing is inferred from a task
    // being absent and the list's high-water mark does not move.
    bool isComplete = true;
};

// The incremental-sync bound of one list: the newest Google modification
// time applied so far, absent until a task with a readable time was seen.
struct TaskHighWaterMark {
    QString taskListGoogleID;
    std::optional<Date> highWaterMark;
};

// Copies a Google task onto a stored item: title ("" when absent), notes,
// status ("needsAction" when absent), due, completion time, hidden and
// deleted flags (false when absent), parent, position, web link and
// modification time. Every field is written, so a value Google omits clears
// the stored one. Never touches the item's key, Google id, list or account.
// Runs on the thread of the item's context.
void applyGoogleTask(const GoogleTask& task, TaskItem& item);

// The store-side operations of the Google Tasks poll: task lists, tasks,
// their schedule rows and per-list sync checkpoints, in the context given
// (the sync worker's), on that context's thread. Google ids and accounts
// reach the store only as bound predicate values.
//
// Failure: a fetch or save error is thrown unchanged, after the context has
// been rolled back, so nothing the operation did (nor anything else unsaved
// in the context) is written later by another save.
class TaskStore {
public:
    TaskStore() = delete;

    // The account's lists with their high-water marks, in store order (a list
    // may appear twice; the caller keeps the first). A failed fetch gives
    // none, so every list is then fetched whole.
    static std::vector<TaskHighWaterMark> taskHighWaterMarks(ModelContext& context,
                                                             const QString& accountEmail);

    // Upserts the list row, applies the tasks and advances the checkpoint of
    // each result in order, then saves once, all in one write transaction of
    // the store. Nothing when there is no result.
    static void applyTaskListFetchResults(ModelContext& context,
                                          const std::vector<TaskListFetchResult>& results, Date now);

    // The steps of the apply above, for one result; none of them saves.
    // The list row: title and modification time updated, or a new row that
    // shows its tasks.
    static void upsertTaskList(ModelContext& context, const TaskListFetchResult& result);
    // Inserts or overwrites every returned task; a task returned deleted is
    // removed with its schedule rows. A task new to the list that the account
    // holds in another list moved here on Google: the other row goes (unless
    // a write of it is pending) and its schedule rows move with the task. A
    // complete full refresh also removes the stored tasks of the list that
    // Google did not return, with their schedule rows.
    static void applyTasks(ModelContext& context, const TaskListFetchResult& result);
    // Creates the list's checkpoint when missing, moves its mark forward to the
    // newest readable "updated" of the result (never back, and not at all for
    // an incomplete listing) and stamps the success time with `now`.
    static void advanceTaskSyncCheckpoint(ModelContext& context, const TaskListFetchResult& result, Date now);

    // Marks the schedule rows of one task deleted (not saved). A failed fetch
    // deletes nothing and reports nothing.
    static void deleteTaskSchedules(ModelContext& context, const QString& taskGoogleID,
                                    const QString& taskListGoogleID, const QString& accountEmail);

    // Deletes every task, task list, task checkpoint and schedule row of the
    // account, in that order, and saves, in one write transaction.
    static void removeTaskData(ModelContext& context, const QString& accountEmail);
};

}  // namespace orvu
