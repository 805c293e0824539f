/*
 * Keeps a form for one stored task in step with the store. Three copies of the fields drive it:
 * m_fields is what the user typed, m_committed what was last written, and m_synced the base that
 * each write is given for comparison. Typed text waits in a debouncer while other edits commit at
 * once, but both go through commit(), which writes the store, hands the change to the sender and
 * files an undo. The outcome of a send is not awaited here; followPendingRow() reads it from the
 * task's pending row, and refreshFromItem() brings in newer store values without touching unsaved
 * edits.
 */
#include "orvu_Calendar/TaskInspector/TaskInspectorController.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <algorithm>
#include <exception>

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/PendingChangeQueue.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Grids/TaskChipActions.h"
#include "orvu_Calendar/TaskInspector/TaskEditCommit.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

namespace {

using P = Predicate;
using TaskState = PendingTaskChanges::TaskState;

const QLoggingCategory& lcTaskInspector() {
    return log::category("TaskInspector");
}

// Built anew on each call, so a changed time zone counts from the next use on.
GregorianCalendar currentCalendar() {
    return GregorianCalendar(TimeZone::current());
}

QString statusText(bool isCompleted) {
    return QString::fromLatin1(isCompleted ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction);
}

// The stored form of a local due day: 00:00 UTC of its year, month and day.
std::optional<Date> storedDue(const std::optional<Date>& localDay) {
    if (!localDay) return std::nullopt;
    // In a zone two hours ahead of UTC, local 5 March begins at 22:00 UTC on 4 March; the stored
    // due is 00:00 UTC on 5 March, so the day survives.
    return TaskChipActions::googleTasksDueDate(*localDay, currentCalendar());
}

// The values are matched by position, so their order must follow TaskState's.
TaskState stateOf(const TaskInspectorController::Fields& fields) {
    return {fields.title, fields.notes, statusText(fields.isCompleted), storedDue(fields.due), fields.listID};
}

// The way back from stateOf(): the UTC due becomes a local day again, and a status other than
// completed reads as open.
TaskInspectorController::Fields fieldsOf(const TaskState& state) {
    TaskInspectorController::Fields fields;
    fields.title = state.title;
    fields.notes = state.notes;
    if (state.due) fields.due = TaskDueLabel::localDay(*state.due, currentCalendar());
    fields.isCompleted = state.status == QLatin1String(TaskItem::kStatusCompleted);
    fields.listID = state.listID;
    return fields;
}

PendingTaskChanges::Key keyOf(const TaskItem& item) {
    return {item.accountEmail(), item.taskListGoogleID(), item.googleID()};
}

}  // namespace

// Reads the task alone, without its unsent writes; storedForm() is the variant that includes them.
// Missing notes become an empty string, so they compare equal to an empty notes field.
TaskInspectorController::Fields TaskInspectorController::Fields::of(const TaskItem& item,
                                                                    const GregorianCalendar& calendar) {
    Fields fields;
    fields.title = item.title().trimmed();
    fields.notes = item.notes().value_or(QString()).trimmed();
    if (const auto due = item.due()) fields.due = TaskDueLabel::localDay(*due, calendar);
    fields.isCompleted = item.isCompleted();
    fields.listID = item.taskListGoogleID();
    return fields;
}

// Trims a copy for comparing and writing. m_fields keeps the raw text, so a space typed at the end
// of a word is not taken away while the user goes on typing.
TaskInspectorController::Fields TaskInspectorController::Fields::trimmed() const {
    Fields result = *this;
    result.title = title.trimmed();
    result.notes = notes.trimmed();
    return result;
}

// Members are initialised in declaration order, so m_deps has to be declared before m_debouncer,
// which reads the clock from it after the parameter was moved from. The item must not be null.
TaskInspectorController::TaskInspectorController(std::shared_ptr<TaskItem> item, Dependencies dependencies,
                                                 QObject* parent)
    : QObject(parent),
      m_item(std::move(item)),
      m_deps(std::move(dependencies)),
      m_debouncer(m_deps.clock, kCommitDelay) {
    m_itemID = m_item->id();
    m_accountEmail = m_item->accountEmail();
    // All three copies start equal, so the form opens with nothing to commit; followPendingRow()
    // then corrects m_synced and the status if an earlier edit still waits.
    m_fields = storedForm();
    m_committed = m_fields;
    m_synced = m_fields;
    followPendingRow();
    ModelContext& context = *m_deps.context;
    // Without the observation the controller still works, but the status then moves only when one
    // of its own calls to followPendingRow() runs.
    try {
        m_rowObservation = context.observe<PendingSyncMutation>(
            [self = QPointer<TaskInspectorController>(this)](const EntityChange&) {
                if (self) self->followPendingRow();
            });
    } catch (const std::exception& error) {
        qCWarning(lcTaskInspector()) << "Pending task changes cannot be observed:" << error.what();
    }
    if (m_deps.notificationCenter)
        m_tasksObserver = m_deps.notificationCenter->addObserver(
            QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification),
            [self = QPointer<TaskInspectorController>(this)](const Notification&) {
                if (self) self->noticeStoreChange();
            });
    // Quitting commits what waits for its pause, on disk before the loop ends.
    if (QCoreApplication* application = QCoreApplication::instance())
        m_quitConnection = connect(application, &QCoreApplication::aboutToQuit, this, [this] { flush(); });
}

TaskInspectorController::~TaskInspectorController() {
    // The flush comes first because its commit can file an undo that captures this; removing the
    // actions afterwards leaves none that would call a destroyed controller.
    if (m_debouncer.isPending()) flush();
    if (m_deps.undoManager) m_deps.undoManager->removeAllActions(this);
}

bool TaskInspectorController::isLive() const {
    return !m_isDeleted && m_item->modelContext() && !m_item->isDeleted();
}

bool TaskInspectorController::isDirty() const {
    // m_committed is kept trimmed, so typing "Buy milk " over a committed "Buy milk" is no edit.
    return m_fields.trimmed() != m_committed;
}

// Only clearing a title that was there counts. A task stored without one can still have its notes
// or due day edited.
bool TaskInspectorController::needsTitle() const {
    return m_fields.title.trimmed().isEmpty() && !m_committed.title.isEmpty();
}

// The first match wins. A missing title ranks highest because commit() writes nothing until there
// is one, and a refused edit outranks one that waits or is being sent.
InspectorSaveStatus TaskInspectorController::saveStatus() const {
    if (isLive() && needsTitle()) return InspectorSaveStatus::needsTitle;
    if (m_didFail) return InspectorSaveStatus::failed;
    if (m_isWaiting) return InspectorSaveStatus::waiting;
    if (m_inFlight > 0) return InspectorSaveStatus::saving;
    if (m_hasCommitted) return InspectorSaveStatus::saved;
    return InspectorSaveStatus::idle;
}

std::vector<std::shared_ptr<TaskList>> TaskInspectorController::availableLists() const {
    std::vector<std::shared_ptr<TaskList>> lists;
    try {
        lists = m_deps.context->fetch<TaskList>(FetchDescriptor{P::field("accountEmail") == m_accountEmail});
    } catch (const std::exception&) {
        return {};
    }
    // Titles sort by the user's locale; lists with equal titles keep the order the fetch gave
    // them.
    std::stable_sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) {
        return QString::localeAwareCompare(a->title(), b->title()) < 0;
    });
    return lists;
}

// The list is taken from the stored task, not from m_fields, so picking another list in the form
// does not by itself change the answer.
std::optional<QString> TaskInspectorController::currentListTitle() const {
    if (!m_item->modelContext()) return std::nullopt;
    try {
        const auto lists = m_deps.context->fetch<TaskList>(
            FetchDescriptor{P::field("googleID") == m_item->taskListGoogleID() &&
                            P::field("accountEmail") == m_accountEmail});
        if (lists.empty()) return std::nullopt;
        return lists.front()->title();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<TaskScheduleStore::Placement> TaskInspectorController::placement() const {
    if (!m_item->modelContext()) return std::nullopt;
    const auto schedule = TaskScheduleStore::schedule(*m_item, *m_deps.context);
    return TaskScheduleStore::placement(*m_item, schedule.get(), currentCalendar());
}

void TaskInspectorController::setFocusBlocks(std::vector<TaskFocusBlock> blocks) {
    if (blocks == m_focusBlocks) return;
    m_focusBlocks = std::move(blocks);
    Q_EMIT focusBlocksChanged();
}

std::optional<TaskFocusBlock> TaskInspectorController::focusBlock(Date now) const {
    // A task with a time of its own shows no focus block, nor does one without a due day. The due
    // day is the form's, so it can be ahead of the store.
    if (placement() || !m_fields.due) return std::nullopt;
    const GregorianCalendar calendar = currentCalendar();
    // Both sides are cut to the start of their local day, so a block at 14:30 on 5 March matches a
    // due day of 5 March.
    const Date dueDay = calendar.startOfDay(*m_fields.due);
    std::vector<TaskFocusBlock> onDueDay;
    for (const TaskFocusBlock& block : m_focusBlocks)
        if (calendar.startOfDay(block.start) == dueDay) onDueDay.push_back(block);
    return FocusLinkStore::nextFocusBlock(onDueDay, now);
}

// Whole minutes, cut down: 09:00 to 09:45 gives 45, while 90 seconds gives 1 and is raised to 5.
// The floor covers only placed tasks; others take the preferred length, or 30 when there are no
// defaults.
qint64 TaskInspectorController::durationMinutes() const {
    const auto placed = placement();
    if (!placed) return m_deps.defaults ? TaskDisplayPreferences::blockMinutes(*m_deps.defaults) : 30;
    const auto minutes = static_cast<qint64>(placed->end.secondsSince(placed->start) / 60.0);
    return std::max<qint64>(minutes, 5);
}

void TaskInspectorController::setTitle(const QString& title) {
    if (m_fields.title == title) return;
    m_fields.title = title;
    Q_EMIT fieldsChanged();
    // Emptying or refilling the title can switch needsTitle(), which is why this setter announces
    // the status and setNotes() does not.
    Q_EMIT statusChanged();
    scheduleCommit();
}

void TaskInspectorController::setNotes(const QString& notes) {
    if (m_fields.notes == notes) return;
    m_fields.notes = notes;
    Q_EMIT fieldsChanged();
    scheduleCommit();
}

void TaskInspectorController::cancelPendingCommit() {
    m_debouncer.cancel();
}

void TaskInspectorController::scheduleCommit() {
    if (!isLive()) return;
    m_debouncer.schedule([self = QPointer<TaskInspectorController>(this)] {
        if (self) self->flush();
    });
}

void TaskInspectorController::flush() {
    // Cancelled first so that the waiting pause cannot commit a second time. With nothing changed
    // commit() returns early, so this can be called at any moment.
    cancelPendingCommit();
    commit(true);
}

// Includes the task's unsent write; otherwise an edit still waiting to be sent would look like an
// old value coming back from the store.
TaskInspectorController::Fields TaskInspectorController::storedForm() const {
    return fieldsOf(TaskEditCommit::wantedState(*m_deps.context, *m_item)).trimmed();
}

// Returns false only when the store refused the edit, in which case nothing is announced or sent.
// True means the store holds it, not that Google took it. After a success the views are told
// before the send starts.
bool TaskInspectorController::write(const Fields& from, const Fields& state) {
    QString rowID;
    try {
        rowID = TaskEditCommit::write(*m_deps.context, *m_item, stateOf(from), stateOf(state),
                                      stateOf(m_synced), *m_deps.clock, WriteRoute(m_deps.demoMode));
    } catch (const std::exception& error) {
        qCWarning(lcTaskInspector()) << "A task edit could not be saved:" << error.what();
        if (m_deps.notificationCenter) {
            const QString title = state.title;
            m_deps.notificationCenter->post(
                QString::fromLatin1(TaskChipActions::kActionFailedNotification),
                {{QStringLiteral("title"), title},
                 {QStringLiteral("message"),
                  localized(
                      "TaskInspector",
                      QStringLiteral("\u201C%1\u201D could not be saved, so nothing was sent to Google."))
                      .arg(title)}});
        }
        return false;
    }
    if (m_deps.notificationCenter)
        m_deps.notificationCenter->post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    // The send belongs to the sender (the repository's), so it runs to its
    // end whatever becomes of this controller; its failures show in the
    // header, not as notices.
    TaskEditCommit::send(m_deps.sender, rowID, state.title, nullptr);
    return true;
}

void TaskInspectorController::commit(bool recordsUndo) {
    if (!isLive()) return;
    if (!isDirty()) return;
    // An empty title holds back the whole commit, including a due day changed meanwhile. The edits
    // stay in m_fields and go out with the first commit after a title is typed.
    if (needsTitle()) {
        Q_EMIT statusChanged();
        return;
    }
    const Fields next = m_fields.trimmed();
    // Serves as the undo's target and as the way back if the write fails. m_committed has to
    // change before write(), since the pending row and the notification it touches can lead back
    // into handlers here that compare against m_committed.
    const Fields previous = m_committed;
    // Written first: the store holds the edit before Google is asked.
    m_committed = next;
    m_hasCommitted = true;
    // Set rather than counted up: followPendingRow() later settles it to 0 or 1 from the task's
    // row.
    m_inFlight = 1;
    if (!write(previous, next)) {
        // Only m_committed goes back. m_fields keeps what the user typed, so the form stays dirty
        // and a later commit tries again.
        m_committed = previous;
        followPendingRow();
        Q_EMIT statusChanged();
        return;
    }
    if (recordsUndo && m_deps.undoManager)
        m_deps.undoManager->registerUndo(
            QString::fromLatin1(kEditTaskActionName), [this, previous, next] { takeBack(previous, next); },
            this);
    followPendingRow();
    Q_EMIT statusChanged();
}

void TaskInspectorController::setCompleted(bool completed) {
    if (!isLive() || completed == m_fields.isCompleted) return;
    m_fields.isCompleted = completed;
    // The commit below takes the whole form, so title or notes still waiting for their pause are
    // written with it and share its undo step.
    cancelPendingCommit();
    Q_EMIT fieldsChanged();
    commit(true);
}

void TaskInspectorController::setDue(std::optional<Date> day) {
    if (!isLive()) return;
    // Cut to the start of the local day so that equal days compare equal; picking the same day
    // again then ends in commit() without a write.
    m_fields.due = day ? std::optional<Date>(currentCalendar().startOfDay(*day)) : std::nullopt;
    cancelPendingCommit();
    Q_EMIT fieldsChanged();
    commit(true);
}

void TaskInspectorController::moveToList(const QString& listID) {
    if (!isLive() || listID == m_fields.listID) return;
    // A new choice replaces an earlier move that did not go through, so retry() no longer returns
    // to that one.
    m_failedListID.reset();
    m_fields.listID = listID;
    cancelPendingCommit();
    Q_EMIT fieldsChanged();
    commit(true);
}

void TaskInspectorController::setTime(Date start, qint64 minutes) {
    if (!isLive()) return;
    try {
        // The time is written straight to the schedule store, apart from the form's fields: it
        // passes through no commit and files no undo here. Without a clock the start stands in for
        // the current time.
        TaskScheduleStore::setSchedule(*m_item, start, minutes, *m_deps.context,
                                       m_deps.clock ? m_deps.clock->now() : start);
    } catch (const std::exception& error) {
        // The store dropped the refused time; the user is told, nothing is announced.
        qCWarning(lcTaskInspector()) << "A task's local time could not be saved:" << error.what();
        if (m_deps.notificationCenter) {
            const QString title = m_committed.title;
            m_deps.notificationCenter->post(
                QString::fromLatin1(TaskChipActions::kActionFailedNotification),
                {{QStringLiteral("title"), title},
                 {QStringLiteral("message"),
                  localized("TaskInspector", QStringLiteral("The time of \u201C%1\u201D could not be saved."))
                      .arg(title)}});
        }
        return;
    }
    if (m_deps.notificationCenter)
        m_deps.notificationCenter->post(QString::fromLatin1(TaskChipActions::kTasksDidChangeNotification));
    if (m_deps.chipActions) m_deps.chipActions->showTaskTimeExplainerOnce();
    Q_EMIT scheduleChanged();
}

void TaskInspectorController::clearTime() {
    if (!isLive()) return;
    if (m_deps.chipActions)
        m_deps.chipActions->removeTaskChipTime(TaskChip::make(*m_item, *m_deps.context, currentCalendar()),
                                               *m_deps.context);
    Q_EMIT scheduleChanged();
}

bool TaskInspectorController::undo() {
    // Text still waiting for its pause is committed first and becomes the newest undo step.
    // Otherwise the undo would reverse an older edit and the typed text would be written
    // afterwards.
    flush();
    return m_deps.undoManager && m_deps.undoManager->undo();
}

void TaskInspectorController::takeBack(const Fields& before, const Fields& after) {
    if (!isLive()) return;
    cancelPendingCommit();
    // Only what that commit changed goes back: a field the store changed
    // since (a poll, the grid) keeps its newer value.
    const auto restore = [&]<typename T>(T Fields::*member) {
        // If the commit changed the title from A to B, the title returns to A even if it was
        // edited again since; a due day that the commit left alone is not touched.
        if (before.*member != after.*member) m_fields.*member = before.*member;
    };
    restore(&Fields::title);
    restore(&Fields::notes);
    restore(&Fields::due);
    restore(&Fields::isCompleted);
    restore(&Fields::listID);
    Q_EMIT fieldsChanged();
    // Filed while the window's undo (or redo) runs: the commit is its inverse.
    commit(true);
}

void TaskInspectorController::retry() {
    if (!isLive()) return;
    m_didFail = false;
    m_isWaiting = false;
    // The list goes into both copies, so the form is not dirty, while m_synced still names the
    // list the row is filed under. That difference lets the write below ask for the move again.
    // Other typed edits stay out, since m_committed is written.
    if (m_failedListID) {
        m_fields.listID = *m_failedListID;
        m_committed.listID = *m_failedListID;
        m_failedListID.reset();
        Q_EMIT fieldsChanged();
    }
    m_inFlight = 1;
    Q_EMIT statusChanged();
    // Recording the committed state again changes nothing and puts the
    // pending change back in the queue.
    if (!write(m_committed, m_committed)) {
        followPendingRow();
        Q_EMIT statusChanged();
    }
}

void TaskInspectorController::deleteTask() {
    cancelPendingCommit();
    if (!isLive()) return;
    // The chip is made while the task is still there. The flag is set before the deletion, so
    // store changes it sets off find isLive() false and neither refresh nor commit the form.
    const TaskChip chip = TaskChip::make(*m_item, *m_deps.context, currentCalendar());
    m_isDeleted = true;
    if (m_deps.chipActions) m_deps.chipActions->deleteTaskChip(chip, *m_deps.context);
    Q_EMIT fieldsChanged();
    Q_EMIT statusChanged();
}

void TaskInspectorController::refreshFromItem() {
    if (!isLive()) return;
    // Each field the form holds no unsaved edit of follows the store, also
    // while a send waits or after one failed: a commit then writes only what
    // the user changed, never an older value of the rest.
    const Fields stored = storedForm();
    const Fields typed = m_fields.trimmed();
    bool changed = false;
    const auto follow = [&]<typename T>(T Fields::*member) {
        // With A committed and B in the store, an untouched field turns to B in both copies. A
        // field where the user typed C is left alone, and its later commit still goes from A to C.
        // A stored value equal to the committed one leaves the raw text, such as a trailing space,
        // as it is.
        if (typed.*member != m_committed.*member || stored.*member == m_committed.*member) return;
        m_fields.*member = stored.*member;
        m_committed.*member = stored.*member;
        changed = true;
    };
    follow(&Fields::title);
    follow(&Fields::notes);
    follow(&Fields::due);
    follow(&Fields::isCompleted);
    // A move taken back after a failure stays taken back until retry().
    if (!m_failedListID) follow(&Fields::listID);
    if (!changed) return;
    // When no change is pending, m_synced has to move along with the new m_committed.
    followPendingRow();
    Q_EMIT fieldsChanged();
}

void TaskInspectorController::noticeStoreChange() {
    if (m_item->modelContext() && m_item->id() != m_itemID) {
        // Google moved the task to another list: it is stored under a new id.
        m_itemID = m_item->id();
        m_failedListID.reset();
        // All three copies take the new list together; if m_fields or m_committed kept the old
        // one, the next commit would see a move nobody asked for.
        m_committed.listID = m_item->taskListGoogleID();
        m_fields.listID = m_committed.listID;
        m_synced.listID = m_committed.listID;
        // The row is looked up by account, list and task id, so this has to read the task's new
        // list before listeners hear of the new id.
        followPendingRow();
        Q_EMIT fieldsChanged();
        Q_EMIT retargeted(m_itemID);
    }
    refreshFromItem();
}

void TaskInspectorController::followPendingRow() {
    if (m_isDeleted || !m_item->modelContext() || m_item->isDeleted()) return;
    std::shared_ptr<PendingSyncMutation> row;
    try {
        row = PendingTaskChanges::pendingRow(*m_deps.context, keyOf(*m_item));
    } catch (const std::exception& error) {
        qCWarning(lcTaskInspector()) << "A task's pending change could not be read:" << error.what();
        // A failed read keeps the last known status rather than claiming that nothing is pending.
        return;
    }
    const bool wasFailed = m_didFail;
    const bool wasWaiting = m_isWaiting;
    const int wasInFlight = m_inFlight;
    m_isWaiting = false;
    // No row means nothing is left to send, so the committed state becomes the base. A row for
    // another operation also clears the status but leaves m_synced as it was.
    if (!row || row->operation() != QLatin1String(PendingTaskChanges::kPatch)) {
        m_inFlight = 0;
        m_didFail = false;
        if (!row) {
            m_synced = m_committed;
            m_synced.listID = m_item->taskListGoogleID();
        }
    } else {
        const PendingTaskChanges::Write write = PendingTaskChanges::Write::of(*row);
        if (write.confirmed) m_synced = fieldsOf(*write.confirmed);
        m_synced.listID = row->calendarID();
        // Refused by Google, the edit is not sent again on its own; one whose
        // send could not get through is kept in the queue and waits for Google.
        const bool refused = row->state() == QLatin1String(PendingTaskChanges::kFailed);
        // The retry count tells a fresh change from a stuck one: queued with 0 retries shows as
        // saving, queued with 2 as waiting, and a failed row as failed.
        const bool waiting =
            row->state() == QLatin1String(PendingChangeQueue::kQueued) && row->retryCount() > 0;
        const bool failed = refused || waiting;
        m_didFail = refused;
        m_isWaiting = waiting;
        m_inFlight = failed ? 0 : 1;
        // A move that did not go through is taken back in the form; retry()
        // tries it again.
        if (failed && write.listID && *write.listID != row->calendarID() &&
            m_committed.listID == *write.listID) {
            // Say a move from list A to B is stuck: B is remembered for retry() and both copies
            // return to A, so the form is not dirty on that field. The check on m_committed makes
            // this happen once, as later calls find A there.
            m_failedListID = *write.listID;
            m_committed.listID = row->calendarID();
            m_fields.listID = row->calendarID();
            Q_EMIT fieldsChanged();
        }
    }
    // The observer calls this for changes to pending rows without checking which task they belong
    // to, so the signal goes out only when this task's status really differs.
    if (wasFailed != m_didFail || wasWaiting != m_isWaiting || wasInFlight != m_inFlight)
        Q_EMIT statusChanged();
}

}  // namespace orvu
