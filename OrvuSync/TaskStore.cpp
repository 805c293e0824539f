#include "OrvuSync/TaskStore.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <memory>

#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/RollingBack.h"

namespace orvu {

namespace {

using P = Predicate;

std::shared_ptr<TaskItem> newTaskItem(const QString& googleID, const TaskListFetchResult& result) {
    return std::make_shared<TaskItem>(googleID, result.listGoogleID, result.accountEmail, QString(),
                                      std::nullopt, QString::fromLatin1(TaskItem::kStatusNeedsAction),
                                      std::nullopt, std::nullopt, false, false, std::nullopt, std::nullopt,
                                      std::nullopt, std::nullopt);
}

void removeTaskWithSchedules(ModelContext& context, const std::shared_ptr<TaskItem>& item) {
    TaskStore::deleteTaskSchedules(context, item->googleID(), item->taskListGoogleID(), item->accountEmail());
    context.remove(item);
}

// Google ids are unique within an account, and a task moved to another list
// keeps its id but leaves no trace in the list it left, so an incremental
// listing of that list never reports it. A task of `arrivedIDs` that the
// store holds under another list of the account has moved into the result's
// list: that row goes, and its schedule rows follow the task. A row with a
// write still on its way to Google stays; the write's send settles it.
void adoptTasksMovedIn(ModelContext& context, const TaskListFetchResult& result,
                       const QList<Value>& arrivedIDs) {
    if (arrivedIDs.isEmpty()) return;
    const auto elsewhere = context.fetch<TaskItem>(FetchDescriptor{
        P::field("accountEmail") == result.accountEmail && P::field("googleID").in(arrivedIDs) &&
        P::field("taskListGoogleID") != result.listGoogleID});
    for (const auto& item : elsewhere) {
        const PendingTaskChanges::Key key{item->accountEmail(), item->taskListGoogleID(), item->googleID()};
        if (PendingTaskChanges::pendingRow(context, key)) continue;
        const QString movedScheduleID =
            TaskSchedule::makeID(item->googleID(), result.listGoogleID, result.accountEmail);
        for (const auto& schedule : context.fetch<TaskSchedule>(FetchDescriptor{
                 P::field("scheduleID") ==
                 TaskSchedule::makeID(item->googleID(), item->taskListGoogleID(), item->accountEmail())})) {
            schedule->setTaskListGoogleID(result.listGoogleID);
            schedule->setScheduleID(movedScheduleID);
        }
        context.remove(item);
    }
}

}  // namespace

void applyGoogleTask(const GoogleTask& task, TaskItem& item) {
    item.setTitle(task.title.value_or(QString()));
    item.setNotes(task.notes);
    item.setStatus(task.status.value_or(QString::fromLatin1(TaskItem::kStatusNeedsAction)));
    item.setDue(GoogleTasksService::date(task.due));
    item.setCompletedAt(GoogleTasksService::date(task.completed));
    item.setIsHidden(task.hidden.value_or(false));
    item.setIsDeleted(task.deleted.value_or(false));
    item.setParentGoogleID(task.parent);
    item.setPosition(task.position);
    item.setWebViewLink(task.webViewLink);
    item.setUpdatedAt(GoogleTasksService::date(task.updated));
}

std::vector<TaskHighWaterMark> TaskStore::taskHighWaterMarks(ModelContext& context,
                                                             const QString& accountEmail) {
    std::vector<TaskHighWaterMark> marks;
    try {
        const auto checkpoints =
            context.fetch<TaskSyncCheckpoint>(FetchDescriptor{P::field("accountEmail") == accountEmail});
        marks.reserve(checkpoints.size());
        for (const auto& checkpoint : checkpoints)
            marks.push_back({checkpoint->taskListGoogleID(), checkpoint->highWaterMark()});
    } catch (const std::exception&) {
        marks.clear();
    }
    return marks;
}

void TaskStore::applyTaskListFetchResults(ModelContext& context,
                                          const std::vector<TaskListFetchResult>& results, Date now) {
    if (results.empty()) return;
    rollingBackOnFailure(context, [&] {
        context.setAutosaveEnabled(false);
        // The rows read are the rows written over: no other writer commits
        // in between (a task write of the main context, for one).
        context.writeTransaction([&] {
            for (const TaskListFetchResult& result : results) {
                upsertTaskList(context, result);
                applyTasks(context, result);
                advanceTaskSyncCheckpoint(context, result, now);
            }
            context.save();
        });
    });
}

void TaskStore::upsertTaskList(ModelContext& context, const TaskListFetchResult& result) {
    rollingBackOnFailure(context, [&] {
        const QString id = TaskList::makeID(result.listGoogleID, result.accountEmail);
        const auto found = context.fetch<TaskList>(FetchDescriptor{P::field("id") == id});
        if (!found.empty()) {
            found.front()->setTitle(result.listTitle);
            found.front()->setUpdatedAt(result.listUpdated);
            return;
        }
        context.insert(std::make_shared<TaskList>(result.listGoogleID, result.accountEmail, result.listTitle,
                                                  result.listUpdated, true));
    });
}

void TaskStore::applyTasks(ModelContext& context, const TaskListFetchResult& result) {
    rollingBackOnFailure(context, [&] {
        const auto stored =
            context.fetch<TaskItem>(FetchDescriptor{P::field("accountEmail") == result.accountEmail &&
                                                    P::field("taskListGoogleID") == result.listGoogleID});
        QHash<QString, std::shared_ptr<TaskItem>> byGoogleID;
        for (const auto& item : stored)
            if (!byGoogleID.contains(item->googleID())) byGoogleID.insert(item->googleID(), item);

        // A task with a write still on its way to Google keeps what that
        // write changes: Google's answer predates it.
        const QHash<QString, PendingTaskChanges::Write> pending =
            PendingTaskChanges::pendingWrites(context, result.accountEmail, result.listGoogleID);

        QSet<QString> seen;
        QList<Value> arrivedIDs;
        for (const GoogleTask& task : result.tasks) {
            seen.insert(task.id);
            const auto write = pending.constFind(task.id);
            const bool isPending = write != pending.constEnd();
            if (isPending && write->isDelete) continue;
            const auto indexed = byGoogleID.constFind(task.id);
            if (task.deleted.value_or(false)) {
                if (indexed == byGoogleID.constEnd() || isPending) continue;
                removeTaskWithSchedules(context, *indexed);
                byGoogleID.erase(indexed);
                continue;
            }
            std::shared_ptr<TaskItem> item;
            if (indexed != byGoogleID.constEnd()) {
                item = *indexed;
            } else {
                // Indexed too, so that a task Google lists twice stays one row.
                item = newTaskItem(task.id, result);
                context.insert(item);
                byGoogleID.insert(task.id, item);
                arrivedIDs.append(task.id);
            }
            const QString status = item->status();
            const std::optional<Date> completedAt = item->completedAt();
            applyGoogleTask(task, *item);
            if (!isPending) continue;
            // An edit keeps what it changes from what Google confirmed;
            // the rest is Google's.
            const auto& confirmed = write->confirmed;
            if (write->status && (!confirmed || *write->status != confirmed->status)) {
                item->setStatus(*write->status);
                item->setCompletedAt(*write->status == status ? completedAt : std::nullopt);
            }
            if (write->due && (!confirmed || *write->due != confirmed->due)) item->setDue(*write->due);
            if (write->newTitle && (!confirmed || *write->newTitle != confirmed->title))
                item->setTitle(*write->newTitle);
            if (write->notes && (!confirmed || *write->notes != confirmed->notes))
                item->setNotes(write->notes->isEmpty() ? std::nullopt
                                                       : std::optional<QString>(*write->notes));
        }

        adoptTasksMovedIn(context, result, arrivedIDs);

        if (!result.isFullRefresh || !result.isComplete) return;
        for (auto it = byGoogleID.cbegin(); it != byGoogleID.cend(); ++it)
            if (!seen.contains(it.key()) && !pending.contains(it.key()))
                removeTaskWithSchedules(context, it.value());
    });
}

void TaskStore::advanceTaskSyncCheckpoint(ModelContext& context, const TaskListFetchResult& result,
                                          Date now) {
    rollingBackOnFailure(context, [&] {
        const QString id = TaskSyncCheckpoint::makeID(result.listGoogleID, result.accountEmail);
        const auto found = context.fetch<TaskSyncCheckpoint>(FetchDescriptor{P::field("id") == id});
        std::shared_ptr<TaskSyncCheckpoint> checkpoint;
        if (!found.empty()) {
            checkpoint = found.front();
        } else {
            checkpoint = std::make_shared<TaskSyncCheckpoint>(result.listGoogleID, result.accountEmail,
                                                              std::nullopt, std::nullopt);
            context.insert(checkpoint);
        }

        std::optional<Date> newest;
        for (const GoogleTask& task : result.tasks) {
            const std::optional<Date> updated = GoogleTasksService::date(task.updated);
            if (updated && (!newest || *updated > *newest)) newest = updated;
        }
        if (result.isComplete && newest &&
            *newest > checkpoint->highWaterMark().value_or(Date::distantPast()))
            checkpoint->setHighWaterMark(newest);
        checkpoint->setLastSuccessfulSyncAt(now);
    });
}

void TaskStore::deleteTaskSchedules(ModelContext& context, const QString& taskGoogleID,
                                    const QString& taskListGoogleID, const QString& accountEmail) {
    std::vector<std::shared_ptr<TaskSchedule>> schedules;
    try {
        schedules = context.fetch<TaskSchedule>(FetchDescriptor{
            P::field("scheduleID") == TaskSchedule::makeID(taskGoogleID, taskListGoogleID, accountEmail)});
    } catch (const std::exception&) {
        return;
    }
    for (const auto& schedule : schedules) context.remove(schedule);
}

void TaskStore::removeTaskData(ModelContext& context, const QString& accountEmail) {
    rollingBackOnFailure(context, [&] {
        const Predicate ofAccount = P::field("accountEmail") == accountEmail;
        context.writeTransaction([&] {
            context.removeAll<TaskItem>(ofAccount);
            context.removeAll<TaskList>(ofAccount);
            context.removeAll<TaskSyncCheckpoint>(ofAccount);
            context.removeAll<TaskSchedule>(ofAccount);
            // Writes of the account's tasks that never reached Google go with them.
            context.removeAll<PendingSyncMutation>(ofAccount && PendingTaskChanges::isTaskRow());
            context.save();
        });
    });
}

}  // namespace orvu
