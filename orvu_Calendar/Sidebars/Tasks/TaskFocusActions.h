#pragma once

#include <QtCore/QSet>
#include <QtCore/QString>
#include <functional>
#include <memory>
#include <optional>

#include "orvu_Calendar/AppServices/Demo/DemoLocalWrites.h"
#include "orvu_Calendar/Sidebars/Tasks/TasksWidgetModel.h"

namespace orvu {

class CalendarRepository;
class Clock;
class Event;
class ModelContext;
class NotificationCenter;
class PomodoroService;

// The two focus commands of a task row: Start Now, which focuses on the task
// at once (booking the free time up to the next busy event as a focus block
// when ten minutes or more are free, else only running a timer of that
// length), and the focus toggle of a placed task, which books a block over
// its time or removes its blocks of that day. Blocks are written through the
// block service with the row's task linked, private, declining only new
// conflicting invitations; no message is shown, and Google's answer is the
// repository's queue's. GUI thread, over the row's context.
class TaskFocusActions {
public:
    struct Dependencies {
        std::shared_ptr<Clock> clock;  // "now" (the demo clock in demo mode)
        // The timer: its mode gives the session's length; a reset runs a
        // session without a block.
        PomodoroService* pomodoro = nullptr;
        // Runs the session of a booked block for the task.
        std::function<void(const Event& block, const std::optional<QString>& taskGoogleID,
                           const std::optional<QString>& taskListGoogleID)>
            startBlock;
        // The user's accounts, whose declined events do not count as busy.
        std::function<QSet<QString>()> connectedAccounts;
        // Whether an account has a Workspace domain (focus-time events).
        std::function<bool(const QString& account)> isWorkspaceAccount;
        // How the blocks are written. In demo mode a block stays in the
        // store (announced on `center`, the default centre when null) and
        // Start Now runs a plain timer of the block's minutes.
        WriteRoute route{false};
        NotificationCenter* center = nullptr;
    };

    explicit TaskFocusActions(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

    // Without a way to write the block (no repository signed in), or without
    // a calendar of the task's account that takes a block, only the timer runs.
    void startNow(const TasksWidgetModel::TaskRow& row, ModelContext& context,
                  const std::shared_ptr<CalendarRepository>& repository) const;
    // Removes the row's blocks of its day that have not ended when it has
    // some on that day, else books its placement (at least ten minutes) on
    // the first calendar that takes it.
    void toggleFocusBlock(const TasksWidgetModel::TaskRow& row, ModelContext& context,
                          const std::shared_ptr<CalendarRepository>& repository) const;

private:
    Dependencies m_dependencies;
};

}  // namespace orvu
