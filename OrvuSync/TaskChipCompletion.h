#pragma once

#include <QtCore/QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuSync/TaskCalendarQuery.h"

namespace orvu {

class Clock;
class ModelContext;
class NotificationCenter;
class TaskItem;

// Completing or reopening the task behind a chip, the one path every chip,
// list row and focus block uses. The chip's own `isCompleted` (what the user
// saw) decides the direction: a completed chip reopens its task ("needsAction",
// no completion time), any other completes it ("completed", completed now).
// The stored task is changed and saved in the given context together with
// what `recordStatus` records, the change is announced with
// "orvu.tasksDidChange" and then handed to `sendStatus`, which writes it to
// Google. A task that is not in the store changes nothing. A failed save rolls
// the context back and goes to `saveFailed`: nothing is announced or sent.
//
// Runs on the thread of the context; keeps no state between calls.
class TaskChipCompletion {
public:
    static constexpr const char* kTasksDidChangeNotification = "orvu.tasksDidChange";

    struct Hooks {
        // After a completion (never a reopening): the follow-up prompt about
        // the task's focus blocks, leaving out `excludingEventID`.
        std::function<void(const TaskCalendarChip& chip, const std::optional<QString>& excludingEventID,
                           Date now)>
            postCompletedPrompt;
        // Records the write of the new status for Google in `context`, to
        // be saved with the change itself; may throw, which fails the save.
        std::function<void(const TaskCalendarChip& chip, const QString& status, ModelContext& context)>
            recordStatus;
        // After the save: writes the task's new status ("completed" or
        // "needsAction") to Google.
        std::function<void(const TaskCalendarChip& chip, const QString& status)> sendStatus;
        // The save failed: nothing was kept, announced, prompted or sent.
        std::function<void(const TaskCalendarChip& chip, const std::exception& error)> saveFailed;
    };

    TaskChipCompletion(std::shared_ptr<Clock> clock, NotificationCenter& center, Hooks hooks = {});

    // The task whose store id is `id`; null when there is none or the read fails.
    static std::shared_ptr<TaskItem> fetchTaskItem(const QString& id, ModelContext& context);

    // The chip of a stored task, placed by its schedule in `calendar`.
    static TaskCalendarChip makeChip(const TaskItem& task, ModelContext& context,
                                     const GregorianCalendar& calendar);

    // True when the change was saved.
    bool toggleTaskChipCompletion(const TaskCalendarChip& chip, ModelContext& context,
                                  const std::optional<QString>& excludingEventID = std::nullopt);

private:
    std::shared_ptr<Clock> m_clock;
    NotificationCenter& m_center;
    Hooks m_hooks;
};

}  // namespace orvu
