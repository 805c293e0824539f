/*
 * Commits a task edit in three steps: read the states, write, send. An editor starts from
 * wantedState(), and write() compares its result with the edited copy, sets the changed fields and
 * records the pending change in the same save. The row id it returns goes to send().
 * confirmedState() may fall back on the task's stored fields, so it has to be read before write()
 * alters them.
 */
#include "orvu_Calendar/TaskInspector/TaskEditCommit.h"

#include <QCoro/QCoroTask>
#include <QtCore/QPointer>

#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"

namespace orvu {

namespace {

// Waits for the send and tells of a failure. Takes everything by value: it
// outlives whoever started it.
QCoro::Task<void> reportingFailure(QCoro::Task<PendingTaskChangeSender::Outcome> send, QString title,
                                   NotificationCenter* center) {
    const PendingTaskChangeSender::Outcome outcome = co_await std::move(send);
    // Other outcomes end silently here; without a centre the send has still been awaited to its
    // end.
    if (outcome != PendingTaskChangeSender::Outcome::waiting || !center) co_return;
    const QString named = title.isEmpty() ? localized("TaskEditor", QStringLiteral("A task change"))
                                          : QStringLiteral("\u201C%1\u201D").arg(title);
    center->post(
        QString::fromLatin1(PendingTaskChangeSender::kActionFailedNotification),
        {{QStringLiteral("title"), title},
         {QStringLiteral("message"),
          localized("TaskEditor", QStringLiteral("%1 could not be sent to Google. Orvu keeps trying."))
              .arg(named)}});
}

}  // namespace

TaskEditCommit::TaskState TaskEditCommit::storedState(const TaskItem& item) {
    // Absent notes read as an empty string, so none and empty compare as equal; write() turns
    // empty back into absent.
    return {item.title(), item.notes().value_or(QString()), item.status(), item.due(),
            item.taskListGoogleID()};
}

TaskEditCommit::TaskState TaskEditCommit::wantedState(ModelContext& context, const TaskItem& item) {
    const TaskState stored = storedState(item);
    try {
        const auto row = PendingTaskChanges::pendingRow(
            context, {item.accountEmail(), item.taskListGoogleID(), item.googleID()});
        // A pending row of another operation is not applied, and the stored fields stand.
        if (row && row->operation() == QLatin1String(PendingTaskChanges::kPatch))
            return PendingTaskChanges::Write::of(*row).appliedTo(stored);
    } catch (const std::exception&) {
    }
    return stored;
}

TaskEditCommit::TaskState TaskEditCommit::confirmedState(ModelContext& context, const TaskItem& item) {
    try {
        const auto row = PendingTaskChanges::pendingRow(
            context, {item.accountEmail(), item.taskListGoogleID(), item.googleID()});
        if (row) {
            // Unlike wantedState(), this accepts a row of whatever operation, as long as it
            // carries a confirmed state.
            const PendingTaskChanges::Write write = PendingTaskChanges::Write::of(*row);
            if (write.confirmed) return *write.confirmed;
        }
    } catch (const std::exception&) {
    }
    return storedState(item);
}

QString TaskEditCommit::write(ModelContext& context, TaskItem& item, const TaskState& from,
                              const TaskState& wanted, const TaskState& confirmed, const Clock& clock,
                              const WriteRoute& route) {
    try {
        // The comparison is with `from`, not with the item, so a field the edit left alone keeps
        // whatever the item holds by now.
        if (wanted.title != from.title) item.setTitle(wanted.title);
        if (wanted.notes != from.notes)
            item.setNotes(wanted.notes.isEmpty() ? std::nullopt : std::optional<QString>(wanted.notes));
        if (wanted.due != from.due) item.setDue(wanted.due);
        if (wanted.status != from.status) {
            const bool completes = wanted.status == QLatin1String(TaskItem::kStatusCompleted);
            // The item's own state is checked as well: one already completed keeps its earlier
            // completion time.
            if (completes && !item.isCompleted()) {
                item.setStatus(wanted.status);
                item.setCompletedAt(clock.now());
            } else if (!completes && item.isCompleted()) {
                item.setStatus(wanted.status);
                item.setCompletedAt(std::nullopt);
            }
        }
        const auto row = route.queue([&] {
            return PendingTaskChanges::recordEdit(
                context, {item.accountEmail(), item.taskListGoogleID(), item.googleID()}, from, wanted,
                confirmed, clock);
        });
        context.save();
        return row ? row->id() : QString();
    } catch (...) {
        // Covers the setters, the queueing and the save alike, so no half-applied edit lingers in
        // the context for a later save to pick up.
        context.rollback();
        throw;
    }
}

void TaskEditCommit::send(const std::weak_ptr<PendingTaskChangeSender>& sender, const QString& rowID,
                          const QString& title, NotificationCenter* reportTo) {
    if (rowID.isEmpty()) return;
    const auto held = sender.lock();
    if (!held) return;
    // A QCoro task starts at once and keeps running when its handle is dropped, so ignoring the
    // result does not cancel the wait.
    reportingFailure(held->send(rowID), title, reportTo);
}

}  // namespace orvu
