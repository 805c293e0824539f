#include "OrvuSync/TaskChipCompletion.h"

#include <exception>

#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {

namespace {
const QLoggingCategory& lcTasks() {
    return log::category("Sync");
}
}  // namespace

TaskChipCompletion::TaskChipCompletion(std::shared_ptr<Clock> clock, NotificationCenter& center, Hooks hooks)
    : m_clock(std::move(clock)), m_center(center), m_hooks(std::move(hooks)) {}

std::shared_ptr<TaskItem> TaskChipCompletion::fetchTaskItem(const QString& id, ModelContext& context) {
    try {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field(QStringLiteral("id")) == id;
        descriptor.fetchLimit = 1;
        const auto rows = context.fetch<TaskItem>(descriptor);
        if (!rows.empty()) return rows.front();
    } catch (const std::exception& error) {
        qCWarning(lcTasks()) << "A task could not be read:" << error.what();
    }
    return nullptr;
}

TaskCalendarChip TaskChipCompletion::makeChip(const TaskItem& task, ModelContext& context,
                                              const GregorianCalendar& calendar) {
    const auto schedule = TaskScheduleStore::schedule(task, context);
    return TaskCalendarChip{task.id(),
                            task.googleID(),
                            task.taskListGoogleID(),
                            task.accountEmail(),
                            task.title(),
                            task.isCompleted(),
                            TaskScheduleStore::placement(task, schedule.get(), calendar)};
}

bool TaskChipCompletion::toggleTaskChipCompletion(const TaskCalendarChip& chip, ModelContext& context,
                                                  const std::optional<QString>& excludingEventID) {
    const std::shared_ptr<TaskItem> task = fetchTaskItem(chip.id, context);
    if (!task) return false;
    const Date now = m_clock->now();
    const bool completing = !chip.isCompleted;
    const QString status =
        QString::fromLatin1(completing ? TaskItem::kStatusCompleted : TaskItem::kStatusNeedsAction);
    try {
        task->setStatus(status);
        task->setCompletedAt(completing ? std::optional<Date>(now) : std::nullopt);
        if (m_hooks.recordStatus) m_hooks.recordStatus(chip, status, context);
        context.save();
    } catch (const std::exception& error) {
        // Nothing of the change may reach the store (or Google) by a later save.
        context.rollback();
        qCWarning(lcTasks()) << "A task's completion could not be saved:" << error.what();
        if (m_hooks.saveFailed) m_hooks.saveFailed(chip, error);
        return false;
    }
    m_center.post(QString::fromLatin1(kTasksDidChangeNotification));
    if (completing && m_hooks.postCompletedPrompt) m_hooks.postCompletedPrompt(chip, excludingEventID, now);
    if (m_hooks.sendStatus) m_hooks.sendStatus(chip, status);
    return true;
}

}  // namespace orvu
