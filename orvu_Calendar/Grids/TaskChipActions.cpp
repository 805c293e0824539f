#include "orvu_Calendar/Grids/TaskChipActions.h"

#include <QCoro/QCoroTask>
#include <exception>
#include <map>

#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Undo/UndoManager.h"
#include "OrvuGoogleAPI/GoogleTasksService.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/TaskChipCompletion.h"
#include "OrvuSync/TaskScheduleStore.h"

namespace orvu {

namespace {

const QLoggingCategory& lcTaskChips() {
    return log::category("TaskChips");
}

using DueChange = GoogleTasksService::FieldChange<Date>;

// Saves the task changes made so far; a failure leaves them pending in the
// context for its next save.
void saveLogging(ModelContext& context, const char* what) {
    try {
        context.save();
    } catch (const std::exception& error) {
        qCWarning(lcTaskChips()).noquote() << QStringLiteral("A task change (%1) could not be saved: %2")
                                                  .arg(QLatin1String(what), QString::fromUtf8(error.what()));
    }
}

// Each Google write of a task waits for the task's previous write to end, so
// that a move and its quick undo reach Google in the order they were made.
QCoro::Task<void> sendPatch(std::shared_ptr<GoogleTasksService> service, QString listID, QString taskID,
                            std::optional<QString> status, DueChange due,
                            std::shared_ptr<OneShotCompletion> previous,
                            std::shared_ptr<OneShotCompletion> done) {
    if (previous) {
        OneShotCompletion::Awaiter previousWrite{previous};
        co_await previousWrite;
    }
    try {
        QCoro::Task<GoogleTask> call = service->patchTask(
            listID, taskID, std::nullopt, GoogleTasksService::FieldChange<QString>::unchanged(), status, due);
        co_await std::move(call);
    } catch (const std::exception& error) {
        qCInfo(lcTaskChips()) << "Google did not take a task change:" << error.what();
    } catch (...) {
        qCInfo(lcTaskChips()) << "Google did not take a task change";
    }
    done->finish();
}

QCoro::Task<void> sendDelete(std::shared_ptr<GoogleTasksService> service, QString listID, QString taskID,
                             std::shared_ptr<OneShotCompletion> previous,
                             std::shared_ptr<OneShotCompletion> done) {
    if (previous) {
        OneShotCompletion::Awaiter previousWrite{previous};
        co_await previousWrite;
    }
    try {
        QCoro::Task<void> call = service->deleteTask(listID, taskID);
        co_await std::move(call);
    } catch (const std::exception& error) {
        qCInfo(lcTaskChips()) << "Google did not take a task deletion:" << error.what();
    } catch (...) {
        qCInfo(lcTaskChips()) << "Google did not take a task deletion";
    }
    done->finish();
}

// Removes every schedule row of the task; true when there was one.
bool removeSchedule(const TaskItem& task, ModelContext& context) {
    try {
        FetchDescriptor descriptor;
        descriptor.predicate =
            Predicate::field(QStringLiteral("scheduleID")) ==
            TaskSchedule::makeID(task.googleID(), task.taskListGoogleID(), task.accountEmail());
        const auto rows = context.fetch<TaskSchedule>(descriptor);
        for (const auto& row : rows) context.remove(row);
        return !rows.empty();
    } catch (const std::exception& error) {
        qCWarning(lcTaskChips()) << "A task's local time could not be read:" << error.what();
        return false;
    }
}

}  // namespace

struct TaskChipActions::State {
    Dependencies dependencies;
    // The newest Google write of each task, by task id, while it runs.
    std::map<QString, std::weak_ptr<OneShotCompletion>> lastWrites;

    // Queues the task's next Google write: returns the write it must wait
    // for (null when none runs) and records `done` as the newest.
    std::shared_ptr<OneShotCompletion> queueWrite(const QString& taskID,
                                                  const std::shared_ptr<OneShotCompletion>& done) {
        std::erase_if(lastWrites, [](const auto& entry) { return entry.second.expired(); });
        std::shared_ptr<OneShotCompletion> previous;
        if (const auto found = lastWrites.find(taskID); found != lastWrites.end())
            previous = found->second.lock();
        lastWrites[taskID] = done;
        return previous;
    }

    void announceChange() const {
        if (dependencies.notificationCenter)
            dependencies.notificationCenter->post(QString::fromLatin1(kTasksDidChangeNotification));
    }
    std::shared_ptr<GoogleTasksService> service(const QString& accountEmail) const {
        return dependencies.tasksService ? dependencies.tasksService(accountEmail) : nullptr;
    }
    void showExplainerOnce() const {
        UserDefaults* defaults = dependencies.defaults.get();
        if (!defaults) return;
        const QString key = QString::fromLatin1(kExplainerShownKey);
        if (defaults->boolValue(key)) return;
        defaults->set(key, true);
        if (dependencies.notificationCenter)
            dependencies.notificationCenter->post(QString::fromLatin1(kShowTaskTimeExplainerNotification));
    }
    void patch(const TaskChip& chip, std::optional<QString> status, DueChange due) {
        auto client = service(chip.accountEmail);
        if (!client) return;
        auto done = std::make_shared<OneShotCompletion>();
        sendPatch(std::move(client), chip.listGoogleID, chip.googleID, std::move(status), due,
                  queueWrite(chip.id, done), done);
    }
    void remove(const TaskChip& chip) {
        auto client = service(chip.accountEmail);
        if (!client) return;
        auto done = std::make_shared<OneShotCompletion>();
        sendDelete(std::move(client), chip.listGoogleID, chip.googleID, queueWrite(chip.id, done), done);
    }
};

TaskChipActions::TaskChipActions(Dependencies dependencies)
    : m_state(std::make_shared<State>(State{std::move(dependencies)})) {}

TaskChipActions::~TaskChipActions() = default;

const void* TaskChipActions::undoTarget() const {
    return m_state.get();
}

std::shared_ptr<TaskItem> TaskChipActions::fetchTaskItem(const QString& id, ModelContext& context) {
    return TaskChipCompletion::fetchTaskItem(id, context);
}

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
            .sendStatus =
                [state](const TaskCalendarChip& shown, const QString& status) {
                    state->patch(TaskChip::from(shown), status, DueChange::unchanged());
                },
        });
    completion.toggleTaskChipCompletion(chip.calendarChip(), context, excludingEventID);
}

void TaskChipActions::move(const TaskChip& chip, const GridTime& to, const GridTime& from,
                           ModelContext& context, UndoManager* undoManager,
                           const GregorianCalendar& calendar) {
    DueWrite forwardDue;
    if (to.day) {
        if (const auto due = googleTasksDueDate(*to.day, calendar)) forwardDue = DueWrite(*due);
    }
    DueWrite backDue;
    if (from.day) {
        if (const auto due = googleTasksDueDate(*from.day, calendar)) backDue = DueWrite(*due);
    }
    perform(m_state, chip, to, forwardDue, from, backDue, &context, undoManager, calendar);
}

void TaskChipActions::perform(std::weak_ptr<State> weakState, TaskChip chip, GridTime forward,
                              DueWrite forwardDue, GridTime back, DueWrite backDue, ModelContext* context,
                              UndoManager* undoManager, GregorianCalendar calendar) {
    const void* target = nullptr;
    if (const std::shared_ptr<State> state = weakState.lock()) {
        target = state.get();
        if (forwardDue) {
            if (const auto task = fetchTaskItem(chip.id, *context)) {
                // The way back restores exactly the due date the task had,
                // which the day of its old placement need not name.
                backDue = DueWrite(task->due());
                task->setDue(*forwardDue);
                saveLogging(*context, "due date");
                state->announceChange();
                state->patch(chip, std::nullopt,
                             *forwardDue ? DueChange::to(TaskDueLabel::localDay(**forwardDue, calendar))
                                         : DueChange::clear());
            }
        }
        if (const auto task = fetchTaskItem(chip.id, *context)) {
            if (!forward.start) {
                if (removeSchedule(*task, *context)) saveLogging(*context, "local time removal");
                state->announceChange();
            } else {
                TaskScheduleStore::setSchedule(*task, *forward.start, forward.minutes, *context,
                                               state->dependencies.clock->now());
                state->announceChange();
                state->showExplainerOnce();
            }
        }
    }
    if (!undoManager) return;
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
    if (removeSchedule(*task, context)) saveLogging(context, "local time removal");
    m_state->announceChange();
}

void TaskChipActions::deleteTaskChip(const TaskChip& chip, ModelContext& context) {
    if (const auto task = fetchTaskItem(chip.id, context)) {
        if (removeSchedule(*task, context)) saveLogging(context, "local time removal");
        context.remove(task);
        saveLogging(context, "deletion");
    }
    m_state->announceChange();
    if (m_state->dependencies.postBlockPrompt)
        m_state->dependencies.postBlockPrompt(BlockPromptKind::deleted, chip, std::nullopt, context,
                                              m_state->dependencies.clock->now());
    m_state->remove(chip);
}

bool TaskChipActions::openTaskChipInGoogleTasks(const TaskChip& chip, ModelContext& context) {
    const auto task = fetchTaskItem(chip.id, context);
    if (!task || !task->webViewLink()) return false;
    const QUrl url(*task->webViewLink(), QUrl::StrictMode);
    // The link comes from Google's data: only a web page is handed to the
    // desktop, never a local file or another program's scheme.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) return false;
    return m_state->dependencies.openUrl && m_state->dependencies.openUrl(url);
}

void TaskChipActions::showTaskTimeExplainerOnce() {
    m_state->showExplainerOnce();
}

}  // namespace orvu
