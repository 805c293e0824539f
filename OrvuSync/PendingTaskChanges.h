#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {

class Clock;
class GoogleTasksService;
class ModelContext;
class NotificationCenter;
class PendingChangeQueueClaims;
class PendingSyncMutation;

// The Google Tasks writes waiting for Google, kept in the pending-change table
// beside the event changes: one row per task (account, list, task), with the
// operation "taskPatch" (status and/or due date) or "taskDelete". The row's
// `calendarID` holds the task list's Google id, `eventID` the task's Google
// id; its payload is a JSON object of the fields to send ("status", "due" as
// the stored UTC-midnight instant or null to clear it) and the task's "title"
// for the notices.
//
// Recording again replaces an unsent write: a patch joins the fields of the
// row's earlier patch (the newer value wins), a delete replaces a patch, and
// a patch after a delete leaves the delete. Each recording gives the row a new
// version, so the answer to a send of an older version does not remove it.
// Nothing here saves: the caller saves the row with the local change it
// belongs to. On the thread of the given context.
class PendingTaskChanges {
public:
    PendingTaskChanges() = delete;

    static constexpr const char* kPatch = "taskPatch";
    static constexpr const char* kDelete = "taskDelete";

    struct Key {
        QString accountEmail;
        QString listGoogleID;
        QString taskGoogleID;
    };

    // What a row asks of Google. `due`: absent leaves it, an absent date clears it.
    struct Write {
        bool isDelete = false;
        QString title;
        std::optional<QString> status;
        std::optional<std::optional<Date>> due;

        static Write of(const PendingSyncMutation& row);
    };

    static bool isTaskOperation(const QString& operation);
    // Matches the pending-change rows that are task writes.
    static Predicate isTaskRow();

    // Records a status and/or due-date change of the task (at least one given).
    static std::shared_ptr<PendingSyncMutation> recordPatch(ModelContext& context, const Key& key,
                                                            const QString& title,
                                                            std::optional<QString> status,
                                                            std::optional<std::optional<Date>> due,
                                                            const Clock& clock);
    // Records the task's deletion on Google.
    static std::shared_ptr<PendingSyncMutation> recordDelete(ModelContext& context, const Key& key,
                                                             const QString& title, const Clock& clock);

    // The unsent writes of one list, by task Google id.
    static QHash<QString, Write> pendingWrites(ModelContext& context, const QString& accountEmail,
                                               const QString& listGoogleID);
};

// Sends the pending task writes to Google over one context (the main one),
// sharing the claims of every other sender of the store's pending changes,
// so a row is never sent twice at once and one task's writes go out in the
// order they were recorded.
//
// A send claims the row, calls Google and removes the row once Google took
// the write, or refused it for good (400, or 404/410: the task is gone, which
// is what a deletion wanted). Any other failure puts the row back in the queue
// with one more attempt (the queue's back-off decides when a replay tries it
// again); its kFailureNoticeAttempt-th failure posts one
// "app.quillet.orvu.eventActionFailed". When the row was recorded again while
// Google answered, the send goes on with the newest write.
//
// Main thread only. The sender may be destroyed while a send waits for
// Google: the send then ends without touching the context; the row stays and
// the next replay sends it. The context must outlive the sender.
class PendingTaskChangeSender {
public:
    using TasksServiceFactory =
        std::function<std::shared_ptr<GoogleTasksService>(const QString& accountEmail)>;

    static constexpr const char* kActionFailedNotification = "app.quillet.orvu.eventActionFailed";

    struct Dependencies {
        ModelContext* context = nullptr;
        std::shared_ptr<PendingChangeQueueClaims> claims;
        TasksServiceFactory tasksService;
        std::shared_ptr<Clock> clock;
        NotificationCenter* notificationCenter = nullptr;
    };

    explicit PendingTaskChangeSender(Dependencies dependencies);
    ~PendingTaskChangeSender();
    PendingTaskChangeSender(const PendingTaskChangeSender&) = delete;
    PendingTaskChangeSender& operator=(const PendingTaskChangeSender&) = delete;

    // Sends the row now, whatever its back-off; a row another sender holds
    // is left to that sender. Never throws.
    QCoro::Task<void> send(QString rowID);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
