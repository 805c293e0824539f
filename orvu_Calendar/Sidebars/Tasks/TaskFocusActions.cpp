/*
 * Turns the two focus commands of a task row into calendar blocks and timer sessions. Both
 * commands end in one booking helper, which picks a calendar of the row's account and creates the
 * block with fixed settings. Starting at once first reads the planning data to find how long the
 * time ahead is free, then either hands the booked block to the session callback or resets the
 * plain timer. The toggle needs no such search: it takes its range from the task's placement, or
 * removes the blocks the row already lists. Nothing is kept between calls except the dependencies.
 */
#include "orvu_Calendar/Sidebars/Tasks/TaskFocusActions.h"

#include <QtCore/QDateTime>
#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "orvu_Calendar/Focus/FocusBlockService.h"
#include "orvu_Calendar/Focus/Planning/FocusBlockLengths.h"
#include "orvu_Calendar/Focus/Planning/FocusCalendars.h"
#include "orvu_Calendar/Focus/Planning/FocusScheduling.h"
#include "orvu_Calendar/Focus/Planning/FocusStartNow.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"

namespace orvu {

namespace {

const QLoggingCategory& category() {
    return log::category("TaskFocusActions");
}

// Every block a task row books: the task's title, private,
// declining only new conflicting invitations, without a message.
FocusBlockSettings rowBlockSettings() {
    FocusBlockSettings settings;
    settings.isPrivate = true;
    settings.declineMode = FocusTimeAutoDeclineMode::declineOnlyNewConflictingInvitations;
    settings.declineMessage = std::nullopt;
    return settings;
}

FocusBlockTask rowTask(const TasksWidgetModel::TaskRow& row) {
    return {row.googleID, row.listGoogleID, row.title};
}

// Books `range` under the row's title on the first calendar of the row's account that can be
// written. Returns nothing when there is no such calendar, and otherwise whatever the service
// answers, so a caller has to be ready for an empty result. With `linked` false the block carries
// the title but no task.
std::optional<FocusBlockService::Block> bookBlock(const TasksWidgetModel::TaskRow& row,
                                                  const FocusTimeRange& range,
                                                  const std::vector<std::shared_ptr<Calendar>>& calendars,
                                                  ModelContext& context, CalendarRepository* repository,
                                                  const TaskFocusActions::Dependencies& dependencies,
                                                  bool linked = true) {
    const auto writable = FocusScheduling::writableCalendars(row.accountEmail, calendars);
    if (writable.empty()) return std::nullopt;
    FocusBlockService::Environment environment;
    environment.clock = dependencies.clock;
    environment.isWorkspace = dependencies.isWorkspaceAccount;
    // The service lives for this call alone and borrows the repository, the context and the centre
    // as raw pointers. The repository may be null here; it is passed on unchecked.
    FocusBlockService service({dependencies.route, repository, &context, dependencies.center},
                              std::move(environment));
    const auto task = linked ? std::optional<FocusBlockTask>(rowTask(row)) : std::nullopt;
    return service.createBlock({range.lower, range.upper, row.title}, task, writable.front(),
                               rowBlockSettings());
}

}  // namespace

// Three outcomes are possible: a live block whose session `startBlock` runs, an unlinked demo
// block beside a plain timer, or the plain timer alone. The last two meet at the reset at the end.
// Without a timer or a clock the command does nothing at all.
void TaskFocusActions::startNow(const TasksWidgetModel::TaskRow& row, ModelContext& context,
                                const std::shared_ptr<CalendarRepository>& repository) const {
    PomodoroService* pomodoro = m_dependencies.pomodoro;
    if (!pomodoro || !m_dependencies.clock) return;
    // Read once and used for the planning data, the busy search and the plan, so that the three
    // agree on the same moment.
    const Date now = m_dependencies.clock->now();
    const QSet<QString> accounts =
        m_dependencies.connectedAccounts ? m_dependencies.connectedAccounts() : QSet<QString>();
    const auto planning = FocusScheduling::planningData(context, now, std::nullopt,
                                                        QStringList(accounts.begin(), accounts.end()));
    // The busy search feeds the plan: `next` limits how far the time from `now` is free, and the
    // timer's mode supplies the preferred length. The plan always has session minutes, but a range
    // only when a block is to be booked.
    const auto next = FocusScheduling::nextBusyStart(now, FocusScheduling::candidates(planning.events),
                                                     planning.visibleCalendarIDs);
    const auto plan =
        FocusScheduling::startNowPlan(now, FocusScheduling::preferredMinutes(pomodoro->mode()), next);
    if (plan.range && m_dependencies.route.isDemo()) {
        // In demo mode the plain timer runs: the block holds the task's time
        // and title but is not the task's, so the task's row stays as it was.
        bookBlock(row, *plan.range, planning.calendars, context, repository.get(), m_dependencies, false);
    } else if (plan.range && m_dependencies.startBlock) {
        // A failed booking is not an error here: control falls through to the reset below, and the
        // task still gets a session of the planned minutes.
        if (const auto block =
                bookBlock(row, *plan.range, planning.calendars, context, repository.get(), m_dependencies)) {
            // Both IDs stay empty when the block came back without a link, so the session then
            // starts without naming a task.
            const std::optional<QString> taskID = block->link ? block->link->taskGoogleID() : std::nullopt;
            const std::optional<QString> listID =
                block->link ? std::optional<QString>(block->link->taskListGoogleID()) : std::nullopt;
            // Returning here matters: `startBlock` has taken over the session, and the reset below
            // would put a plain one in its place.
            m_dependencies.startBlock(*block->event, taskID, listID);
            return;
        }
    }
    // Reached in demo mode, without a range, without a `startBlock` callback, and when no block
    // could be booked.
    pomodoro->reset(plan.sessionMinutes);
}

// The row's own list of block IDs decides the direction: with one or more IDs the call removes,
// with none it books. A row that has neither blocks nor a placement is left alone.
void TaskFocusActions::toggleFocusBlock(const TasksWidgetModel::TaskRow& row, ModelContext& context,
                                        const std::shared_ptr<CalendarRepository>& repository) const {
    // Switching off removes every block of the placement's day, those already
    // over too: the toggle is on while any of them lies on that day.
    if (!row.focusDayBlockIDs.isEmpty()) {
        // A copy: the removal reloads the rows, `row` among them.
        const QStringList blockIDs = row.focusDayBlockIDs;
        // Without a repository nothing is removed, and the return below still keeps the call from
        // booking a further block over the existing ones.
        if (repository) FocusScheduling::removeBlocks(blockIDs, context, *repository);
        return;
    }
    if (!row.chip.placement) return;
    // Calendars are all that booking needs here, since the placement fixes the time and no search
    // for busy events takes place. A failed read is logged and ends the command before anything is
    // written.
    std::vector<std::shared_ptr<Calendar>> calendars;
    try {
        calendars = context.fetch<Calendar>();
    } catch (const std::exception& error) {
        qCWarning(category()) << "The calendars could not be read for a focus block:" << error.what();
        return;
    }
    // The result is dropped on purpose of the flow: whether or not a block came about, no session
    // starts and the timer is not touched.
    bookBlock(row, FocusScheduling::blockRange(*row.chip.placement), calendars, context, repository.get(),
              m_dependencies);
}

}  // namespace orvu
