/*
 * Carries out the edits behind a task chip and opens its page. Moves, time removals and deletions
 * run inside State::save; after a success the change is announced and a recorded Google write goes
 * to the sender. move() only works out the due days and passes them to perform(), which writes and
 * then registers itself, directions swapped, as the undo step. Completion is left to
 * TaskChipCompletion, which calls back through hooks. Those undo steps hold the shared State
 * weakly, so they do not keep it alive.
 */
#include "orvu_Calendar/Grids/TaskChipActions.h"

#include <exception>

#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/PendingTaskChanges.h"
#include "OrvuSync/TaskChipCompletion.h"
#include "OrvuSync/TaskScheduleStore.h"
#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"

namespace orvu {

namespace {

const QLoggingCategory& lcTaskChips() {
    return log::category("TaskChips");
}

// Removes every schedule row of the task; true when there was one.
bool removeSchedule(const TaskItem& task, ModelContext& context) {
    try {
        FetchDescriptor descriptor;
        // The row is found by an id built from the task's Google id, list and account, so this
        // needs the stored task and not just a chip.
        descriptor.predicate =
            Predicate::field(QStringLiteral("scheduleID")) ==
            TaskSchedule::makeID(task.googleID(), task.taskListGoogleID(), task.accountEmail());
        const auto rows = context.fetch<TaskSchedule>(descriptor);
        for (const auto& row : rows) context.remove(row);
        return !rows.empty();
    } catch (const std::exception& error) {
        // The error stops here instead of reaching State::save, so a failed read does not roll
        // back the work around it, such as the deletion of the task itself.
        qCWarning(lcTaskChips()) << "A task's local time could not be read:" << error.what();
        return false;
    }
}

}  // namespace

struct TaskChipActions::State {
    Dependencies dependencies;

    void announceChange() const {
        if (dependencies.notificationCenter)
            dependencies.notificationCenter->post(QString::fromLatin1(kTasksDidChangeNotification));
    }
    void showExplainerOnce() const {
        UserDefaults* defaults = dependencies.defaults.get();
        if (!defaults) return;
        const QString key = QString::fromLatin1(kExplainerShownKey);
        if (defaults->boolValue(key)) return;
        // The flag is set before the post, so a receiver that leads back here finds it set and no
        // second explainer is posted. Without defaults the method has already returned, as there
        // is nowhere to remember the showing.
        defaults->set(key, true);
        if (dependencies.notificationCenter)
            dependencies.notificationCenter->post(QString::fromLatin1(kShowTaskTimeExplainerNotification));
    }
    void reportSaveFailure(const TaskChip& chip, const char* what, const std::exception& error) const {
        // The step name in `what` goes to the log alone; the user's message names the task by its
        // display title, so an untitled task still reads sensibly.
        qCWarning(lcTaskChips()).noquote() << QStringLiteral("A task change (%1) could not be saved: %2")
                                                  .arg(QLatin1String(what), QString::fromUtf8(error.what()));
        if (!dependencies.notificationCenter) return;
        const QString title = chip.displayTitle();
        dependencies.notificationCenter->post(
            QString::fromLatin1(kActionFailedNotification),
            {{QStringLiteral("title"), title},
             {QStringLiteral("message"),
              localized("TaskChip", QStringLiteral("\u201C%1\u201D could not be saved, so nothing was sent "
                                                   "to Google."))
                  .arg(title)}});
    }
    // Makes `change` and saves it; a failure rolls the context back (so no
    // later save writes any of it) and is reported.
    bool save(ModelContext& context, const TaskChip& chip, const char* what,
              const std::function<void()>& change) const {
        try {
            // The change runs inside the try as well, so an exception while the pending write is
            // being recorded also undoes the local edit made just before it.
            change();
            context.save();
            return true;
        } catch (const std::exception& error) {
            // Rolling back comes before reporting, so whoever receives the failure notice no
            // longer finds the refused edit in the context.
            context.rollback();
            reportSaveFailure(chip, what, error);
            return false;
        }
    }
    // Where this run's task writes go: queued for Google, or in demo mode
    // kept in the store alone.
    WriteRoute route() const { return WriteRoute(dependencies.demoMode); }
    // All three parts come from the chip, so a key can be built even when the task is no longer
    // stored. The order is account, list, task.
    static PendingTaskChanges::Key keyOf(const TaskChip& chip) {
        return {chip.accountEmail, chip.listGoogleID, chip.googleID};
    }
    // Hands a saved write to the sender, which nobody awaits: a write that
    // fails stays queued for the sync cycle.
    void send(const std::shared_ptr<PendingSyncMutation>& row) const {
        // Either side may be missing: the sender is held weakly and can be gone, and the row is
        // null when nothing was recorded. In both cases nothing is sent from here.
        const auto sender = dependencies.taskChanges.lock();
        if (sender && row) sender->send(row->id());
    }
};

TaskChipActions::TaskChipActions(Dependencies dependencies)
    : m_state(std::make_shared<State>(State{std::move(dependencies)})) {}

TaskChipActions::~TaskChipActions() = default;

// m_state is set only in the constructor, so this address stays the same for the object's whole
// life and matches the target perform() registers under.
const void* TaskChipActions::undoTarget() const {
    return m_state.get();
}

std::shared_ptr<TaskItem> TaskChipActions::fetchTaskItem(const QString& id, ModelContext& context) {
    return TaskChipCompletion::fetchTaskItem(id, context);
}

// Carries the calendar day over, not the instant. At UTC+2, local midnight on the 9th is 22:00 UTC
// on the 8th; reading year, month and day in the local calendar and rebuilding them in UTC gives
// 00:00 UTC on the 9th. Converting the instant directly would name the wrong day.
std::optional<Date> TaskChipActions::googleTasksDueDate(Date localDay, const GregorianCalendar& calendar) {
    const DateComponents day = calendar.components(
        CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, localDay);
    DateComponents midnight;
    midnight.year = day.year;
    midnight.month = day.month;
    midnight.day = day.day;
    midnight.hour = 0;
    midnight.minute = 0;
    midnight.second = 0;
    return GregorianCalendar(TimeZone::utc()).date(midnight);
}

void TaskChipActions::toggleTaskChipCompletion(const TaskChip& chip, ModelContext& context,
                                               const std::optional<QString>& excludingEventID) {
    const std::shared_ptr<State> state = m_state;
    // Filled by recordStatus and read by sendStatus, so the status must be recorded before it is
    // sent. The hooks hold this variable by reference, so they must not run after this method
    // returns. A clock and a notification center must be set, since both are dereferenced here.
    std::shared_ptr<PendingSyncMutation> recorded;
    TaskChipCompletion completion(
        state->dependencies.clock, *state->dependencies.notificationCenter,
        TaskChipCompletion::Hooks{
            .postCompletedPrompt =
                [state, &context](const TaskCalendarChip& shown, const std::optional<QString>& excluded,
                                  Date now) {
                    if (state->dependencies.postBlockPrompt)
                        state->dependencies.postBlockPrompt(BlockPromptKind::completed, TaskChip::from(shown),
                                                            excluded, context, now);
                },
            .recordStatus =
                [state, &recorded](const TaskCalendarChip& shown, const QString& status, ModelContext& into) {
                    // This patch carries a status and no due date; the one in perform() carries a
                    // due date and no status, so neither touches the other's field.
                    recorded = state->route().queue([&] {
                        return PendingTaskChanges::recordPatch(into, State::keyOf(TaskChip::from(shown)),
                                                               shown.title, status, std::nullopt,
                                                               *state->dependencies.clock);
                    });
                },
            .sendStatus = [state, &recorded](const TaskCalendarChip&,
                                             const QString&) { state->send(recorded); },
            .saveFailed =
                [state](const TaskCalendarChip& shown, const std::exception& error) {
                    state->reportSaveFailure(TaskChip::from(shown), "completion", error);
                },
        });
    completion.toggleTaskChipCompletion(chip.calendarChip(), context, excludingEventID);
}

void TaskChipActions::move(const TaskChip& chip, const GridTime& to, const GridTime& from,
                           ModelContext& context, UndoManager* undoManager,
                           const GregorianCalendar& calendar) {
    // A placement reads its day from the due date, so a start that lands on
    // another day than the task's (past midnight in its own column, or past
    // the midnight of the column it was dropped on) takes the due date there.
    std::optional<Date> day = to.day;
    // Dropping at 00:30 on Tuesday in Monday's column gives Tuesday as the due day. Dragging from
    // Monday 23:30 to Tuesday 00:15 without a day does the same through the comparison with
    // `from`. A move within one day and without a day leaves `day` absent, so no due date is
    // written.
    if (to.start && (to.day || (from.start && !calendar.isDateInSameDay(*to.start, *from.start))))
        day = calendar.startOfDay(*to.start);
    // DueWrite has two layers: an absent outer value leaves the due date alone, while a present
    // one holding no date clears it. Here it is either absent or a real date.
    DueWrite forwardDue;
    if (day) {
        if (const auto due = googleTasksDueDate(*day, calendar)) forwardDue = DueWrite(*due);
    }
    // Only a first estimate from the old placement: when perform() writes a new due date, it
    // replaces this with the one the task really had.
    DueWrite backDue;
    if (from.day) {
        if (const auto due = googleTasksDueDate(*from.day, calendar)) backDue = DueWrite(*due);
    }
    perform(m_state, chip, to, forwardDue, from, backDue, &context, undoManager, calendar);
}

// Serves the move, its undo and its redo alike. It is static and takes copies of the chip, times
// and calendar, so a registered step does not depend on the TaskChipActions object; `context` and
// `undoManager` stay plain pointers and must still be valid when a step runs.
void TaskChipActions::perform(std::weak_ptr<State> weakState, TaskChip chip, GridTime forward,
                              DueWrite forwardDue, GridTime back, DueWrite backDue, ModelContext* context,
                              UndoManager* undoManager, GregorianCalendar calendar) {
    const void* target = nullptr;
    if (const std::shared_ptr<State> state = weakState.lock()) {
        target = state.get();
        // The due date is saved first and on its own. If that save is refused, the return below
        // leaves the local time as it was and registers no undo step.
        if (forwardDue) {
            if (const auto task = fetchTaskItem(chip.id, *context)) {
                // The way back restores exactly the due date the task had,
                // which the day of its old placement need not name.
                const DueWrite previousDue(task->due());
                std::shared_ptr<PendingSyncMutation> recorded;
                // A move whose new day the store refused changes nothing at all.
                if (!state->save(*context, chip, "due date", [&] {
                        task->setDue(*forwardDue);
                        recorded = state->route().queue([&] {
                            return PendingTaskChanges::recordPatch(*context, State::keyOf(chip), chip.title,
                                                                   std::nullopt, *forwardDue,
                                                                   *state->dependencies.clock);
                        });
                    }))
                    return;
                // Replaced only once the save has succeeded. For a task without a due date the
                // outer layer is still present, so undo clears the date again instead of leaving
                // the new one in place.
                backDue = previousDue;
                state->announceChange();
                state->send(recorded);
            }
        }
        // Looked up again because the block above runs only when there is a due date to write,
        // while the local time is handled either way.
        if (const auto task = fetchTaskItem(chip.id, *context)) {
            // A missing start means the task has no local time, so undoing the first placement of
            // an untimed task ends here and removes its row.
            if (!forward.start) {
                if (state->save(*context, chip, "local time removal",
                                [&] { removeSchedule(*task, *context); }))
                    state->announceChange();
            } else {
                if (state->save(*context, chip, "local time", [&] {
                        TaskScheduleStore::setSchedule(*task, *forward.start, forward.minutes, *context,
                                                       state->dependencies.clock->now());
                    })) {
                    state->announceChange();
                    state->showExplainerOnce();
                }
            }
        }
    }
    if (!undoManager) return;
    // The closure passes back and forward in swapped places. After a move from 09:00 to 14:00 the
    // step applies 09:00 and registers 14:00 as its own way back, which becomes the redo.
    // `backDue` must have its final value by now, since it is copied.
    undoManager->registerUndo(
        localized("TaskChip", QStringLiteral("Move Task")),
        [weakState, chip, back, backDue, forward, forwardDue, context, undoManager, calendar] {
            perform(weakState, chip, back, backDue, forward, forwardDue, context, undoManager, calendar);
        },
        target);
    undoManager->setActionName(localized("TaskChip", QStringLiteral("Move Task")));
}

void TaskChipActions::removeTaskChipTime(const TaskChip& chip, ModelContext& context) {
    const auto task = fetchTaskItem(chip.id, context);
    if (!task) return;
    // The result of removeSchedule is not looked at, so a task that had no local time is still
    // saved and announced.
    if (m_state->save(context, chip, "local time removal", [&] { removeSchedule(*task, context); }))
        m_state->announceChange();
}

void TaskChipActions::deleteTaskChip(const TaskChip& chip, ModelContext& context) {
    const auto task = fetchTaskItem(chip.id, context);
    std::shared_ptr<PendingSyncMutation> recorded;
    // A task no longer stored here is still deleted on Google, by its ids.
    const bool saved = m_state->save(context, chip, "deletion", [&] {
        // The schedule row goes first, as its id is read from the task about to be removed. Both
        // removals and the Google deletion share one save, so a failure leaves all of them undone.
        if (task) {
            removeSchedule(*task, context);
            context.remove(task);
        }
        recorded = m_state->route().queue([&] {
            return PendingTaskChanges::recordDelete(context, State::keyOf(chip), chip.title,
                                                    *m_state->dependencies.clock);
        });
    });
    if (!saved) return;
    // Everything from here on needs the deletion to be stored: a refused save returned above, so
    // nobody is told of, asked about or sent a deletion that did not happen.
    m_state->announceChange();
    if (m_state->dependencies.postBlockPrompt)
        m_state->dependencies.postBlockPrompt(BlockPromptKind::deleted, chip, std::nullopt, context,
                                              m_state->dependencies.clock->now());
    m_state->send(recorded);
}

std::optional<QString> TaskChipActions::openInGoogleTasksRefusal() const {
    if (!m_state->dependencies.demoMode) return std::nullopt;
    return taskChipText("Demo mode shows made-up tasks: they can’t be opened in Google Tasks.");
}

namespace {

// The task's page at Google as its link gives it; none for a task not
// stored or without a link. The link comes from Google's data: only a web
// page is handed to the desktop, never a local file or another program's scheme.
std::optional<QUrl> taskPage(const TaskChip& chip, ModelContext& context) {
    const auto task = TaskChipActions::fetchTaskItem(chip.id, context);
    if (!task || !task->webViewLink()) return std::nullopt;
    QUrl url(*task->webViewLink(), QUrl::StrictMode);
    // Plain http is refused too, as is an https link without a host. Strict parsing makes a
    // malformed link invalid instead of repairing it.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return std::nullopt;
    return url;
}

}  // namespace

std::optional<QString> TaskChipActions::openInGoogleTasksRefusal(const TaskChip& chip,
                                                                 ModelContext& context) const {
    // The general reason comes first, so in demo mode the store is not read and the user is not
    // told that the task merely lacks a page.
    if (auto refusal = openInGoogleTasksRefusal()) return refusal;
    if (!taskPage(chip, context))
        return taskChipText("Google hasn’t given this task a page in Google Tasks yet.");
    return std::nullopt;
}

bool TaskChipActions::openTaskChipInGoogleTasks(const TaskChip& chip, ModelContext& context) {
    // Checked again here, so a caller that did not ask for the refusal beforehand still opens
    // nothing in demo mode.
    if (openInGoogleTasksRefusal()) return false;
    const std::optional<QUrl> url = taskPage(chip, context);
    if (!url) return false;
    // Without an openUrl hook the answer is false; otherwise it is whatever the hook returns.
    return m_state->dependencies.openUrl && m_state->dependencies.openUrl(*url);
}

// Uses the same stored flag as move(), so whichever comes first takes the one showing.
void TaskChipActions::showTaskTimeExplainerOnce() {
    m_state->showExplainerOnce();
}

}  // namespace orvu
