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
struct GoogleTask;

// The Google Tasks writes waiting for Google, kept in the pending-change table
// beside the event changes: one row per task (account, list, task), with the
// operation "taskPatch" or "taskDelete". The row's `calendarID` holds the
// task list's Google id (the list Google holds the task in), `eventID` the
// task's Google id; its payload is a JSON object of what the task is to
// become on Google: "status", "due" (the stored UTC-midnight instant, or null
// to clear it), "newTitle", "notes" ("" clears them), "list" (the list to
// move it to), and "confirmed", the task as Google last confirmed it, against
// which an edit sends only what differs. "title" names the task in notices.
// Rows written before edits carried titles, notes and lists read as a patch
// of their status and due date alone.
//
// Recording again replaces an unsent write: a patch joins the fields of the
// row's earlier patch (the newer value wins), a delete replaces a patch, and
// a patch after a delete leaves the delete. Each recording gives the row a new
// version, so the answer to a send of an older version does not remove it,
// and puts a row that had failed back in the queue. Nothing here saves: the
// caller saves the row with the local change it belongs to. On the thread of
// the given context.
class PendingTaskChanges {
public:
    PendingTaskChanges() = delete;

    static constexpr const char* kPatch = "taskPatch";
    static constexpr const char* kDelete = "taskDelete";
    // The state of a row Google refused for a reason other than a passing
    // one: kept (the store keeps the edit, and polls leave it alone), never
    // replayed on its own; a send on request, or recording the task again,
    // tries it once more.
    static constexpr const char* kFailed = "failed";

    struct Key {
        QString accountEmail;
        QString listGoogleID;
        QString taskGoogleID;
    };

    // A task's fields as Google holds them (or as an edit wants them): the
    // title, the notes ("" for none), the status text, the due day as the
    // stored UTC-midnight instant, and the list.
    struct TaskState {
        QString title;
        QString notes;
        QString status;
        std::optional<Date> due;
        QString listID;
        bool operator==(const TaskState&) const = default;
    };

    // What a row asks of Google. Each field: absent leaves it alone. `due`:
    // an absent date clears it; `notes`: "" clears them; `listID`: the list
    // to move the task to. With `confirmed`, a field equal to it is not sent.
    struct Write {
        bool isDelete = false;
        QString title;
        std::optional<QString> status;
        std::optional<std::optional<Date>> due;
        std::optional<QString> newTitle;
        std::optional<QString> notes;
        std::optional<QString> listID;
        std::optional<TaskState> confirmed;

        static Write of(const PendingSyncMutation& row);
        // The row's write as Google would then hold the task, from `state`.
        TaskState appliedTo(TaskState state) const;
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
    // Records an edit of the task from `from` (what the editor started
    // from) to `wanted`: only the fields that differ between the two, each
    // joining the row's earlier write (the newer value wins), so an edit
    // never takes back what another write of the task still waits to send
    // (a list move, a due day from the grid). `wanted.title` names the task
    // in notices. `confirmed` is what Google last confirmed of it, unless
    // the task has an unsent row already: its record of that (an earlier
    // edit's, or what a partly sent one left) stays, and a row recorded
    // without one (a completion from a chip) goes on sending every field it
    // holds. An edit that changes nothing puts the row back in the queue.
    static std::shared_ptr<PendingSyncMutation> recordEdit(ModelContext& context, const Key& key,
                                                           const TaskState& from, const TaskState& wanted,
                                                           const TaskState& confirmed, const Clock& clock);
    // Records the task's deletion on Google.
    static std::shared_ptr<PendingSyncMutation> recordDelete(ModelContext& context, const Key& key,
                                                             const QString& title, const Clock& clock);

    // The unsent writes of one list, by task Google id.
    static QHash<QString, Write> pendingWrites(ModelContext& context, const QString& accountEmail,
                                               const QString& listGoogleID);
    // The task's pending row, or null.
    static std::shared_ptr<PendingSyncMutation> pendingRow(ModelContext& context, const Key& key);

    // After Google moved the task `from` into `toListID`, where it is now
    // `moved`: the stored task takes the new list, Google id and the id
    // derived from them, and Google's fields; its schedule row follows it;
    // any other task or schedule row already under the new identifiers goes;
    // the task's pending rows follow it too. Not saved. Returns the task's
    // new store id, or nullopt when the task is not stored.
    static std::optional<QString> adoptMovedTask(ModelContext& context, const Key& from,
                                                 const GoogleTask& moved, const QString& toListID);
};

// Sends the pending task writes to Google over one context (the main one),
// sharing the claims of every other sender of the store's pending changes,
// so a row is never sent twice at once and one task's writes go out in the
// order they were recorded.
//
// A send claims the row and calls Google: a patch of the fields that differ
// from what Google confirmed (to the list the task is in), then, when the
// list changed, the move, after which the stored task, its schedule and the
// row are re-keyed to the new list and "orvu.tasksDidChange" is posted. A
// patch that went through is remembered in the row as confirmed, so a move
// that failed is tried again alone. The row goes once Google took all of it,
// or answered 404/410 (the task is gone: a deletion wanted that, and an edit
// must not bring it back). A passing failure (the network, 408, 429, 403
// rate limits, 5xx) puts the row back in the queue with one more attempt
// (the queue's back-off decides when a replay tries it again); its
// kFailureNoticeAttempt-th failure posts one
// "app.quillet.orvu.eventActionFailed". An authentication failure puts it
// back without counting an attempt: it waits for the account to be
// reconnected. Any other refusal marks it kFailed and posts the notice at
// once. When the row was recorded again while Google answered, the send goes
// on with the newest write.
//
// Main thread only. The sender may be destroyed while a send waits for
// Google: the send then ends without touching the context; the row stays and
// the next replay sends it. The context must outlive the sender.
class PendingTaskChangeSender {
public:
    using TasksServiceFactory =
        std::function<std::shared_ptr<GoogleTasksService>(const QString& accountEmail)>;

    static constexpr const char* kActionFailedNotification = "app.quillet.orvu.eventActionFailed";
    static constexpr const char* kTasksDidChangeNotification = "orvu.tasksDidChange";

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

    // How a send left its row.
    enum class Outcome {
        delivered,    // the row is gone: Google took it, or the task is gone
        waiting,      // back in the queue for a replay (a passing failure, the account)
        unreachable,  // back in the queue: Google could not be reached (no network,
                      // a timeout, a broken connection); a replay sends it once it can
        refused,      // marked failed; the notice was posted
        elsewhere,    // another sender holds it, or this sender was dropped
    };

    // Sends the row now, whatever its back-off or failed state; a row another
    // sender holds is left to that sender. Never throws.
    QCoro::Task<Outcome> send(QString rowID);

    struct State;

private:
    std::shared_ptr<State> m_state;
};

}  // namespace orvu
