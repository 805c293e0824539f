/*
 * Builds the tasks widget's snapshot of rows from the store. reload() works as a pipeline: it
 * turns the preferences into a predicate, fetches dated and then undated tasks under one shared
 * limit, filters them by completion, and attaches schedules, focus links and focus blocks through
 * hash lookups instead of a query per row. The ids and placements found on the way decide what
 * later reads ask for. Results gather in locals, and the rows and their time are stored together
 * at the end.
 */
#include "orvu_Calendar/Sidebars/Tasks/TasksWidgetModel.h"

#include <QtCore/QCollator>
#include <QtCore/QHash>
#include <algorithm>

#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/TaskDueLabel.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkStore.h"
#include "OrvuSync/TaskScheduleStore.h"

namespace orvu {

namespace {

using P = Predicate;

// The line break keeps the two ids apart: "ab" with "c" and "a" with "bc" give different keys.
// Focus blocks are both filed and looked up under it.
QString taskKey(const QString& taskGoogleID, const QString& listGoogleID) {
    return taskGoogleID + QLatin1Char('\n') + listGoogleID;
}

}  // namespace

TasksWidgetModel::TasksWidgetModel(Dependencies dependencies) : m_dependencies(std::move(dependencies)) {}

// Counts from the start of the hour, which drops the seconds too: 10:29:59 has minute 29, so 10:00
// plus 1800 seconds gives 10:30, while 23:45 gives 23:00 plus 3600, midnight. If the calendar
// returns no hour interval, the seconds are added to `date` itself.
Date TasksWidgetModel::nextHalfHour(Date date, const GregorianCalendar& calendar) {
    const int minute = calendar.component(CalendarComponent::Minute, date);
    const auto hour = calendar.dateInterval(CalendarComponent::Hour, date);
    const Date start = hour ? hour->start : date;
    return start.addingSeconds(minute < 30 ? 1800 : 3600);
}

void TasksWidgetModel::reload() {
    const Date now = m_dependencies.clock ? m_dependencies.clock->now() : m_now;
    const GregorianCalendar& calendar = m_dependencies.calendar;
    std::vector<TaskRow> dated;
    std::vector<TaskRow> undated;
    if (m_context) {
        ModelContext& context = *m_context;
        const UserDefaults* defaults = m_dependencies.defaults.get();

        QList<Value> hiddenLists;
        for (const auto& list : context.fetch<TaskList>())
            if (!list->showsTasks()) hiddenLists.append(list->googleID());
        const auto visibility = defaults ? TaskDisplayPreferences::completedVisibility(*defaults)
                                         : TaskDisplayPreferences::CompletedVisibility::recentlyCompleted;
        const bool showsUndated =
            !defaults ||
            defaults->boolean(QString::fromLatin1(TaskDisplayPreferences::showsUndatedKey)).value_or(true);

        Predicate live =
            P::field(QStringLiteral("isDeleted")) == false && P::field(QStringLiteral("isHidden")) == false;
        if (!hiddenLists.isEmpty())
            live = live && !P::field(QStringLiteral("taskListGoogleID")).in(hiddenLists);
        // Completed tasks are left out by the query here, so they don't use up the limit. The
        // other settings are applied by includes() after the fetch, so the final list can be
        // shorter than the limit although more tasks exist.
        if (visibility == TaskDisplayPreferences::CompletedVisibility::hidden)
            live =
                live && P::field(QStringLiteral("status")) != QString::fromLatin1(TaskItem::kStatusCompleted);
        const SortDescriptor byTitle =
            SortDescriptor::forward(QStringLiteral("title"), SortDescriptor::Comparison::LocalizedStandard);

        // One limit over "dated first by due and title, then undated by
        // title": the dated read, then the undated read for what is left.
        FetchDescriptor datedRead;
        datedRead.predicate = live && P::field(QStringLiteral("due")).isNotNull();
        datedRead.sortBy = {SortDescriptor::forward(QStringLiteral("due")), byTitle};
        datedRead.fetchLimit = kTaskLimit;
        std::vector<std::shared_ptr<TaskItem>> tasks = context.fetch<TaskItem>(datedRead);
        // With 180 dated tasks, 20 undated ones may follow; with 200, nothing is left and the
        // second read is skipped.
        const qint64 left = kTaskLimit - static_cast<qint64>(tasks.size());
        if (showsUndated && left > 0) {
            FetchDescriptor undatedRead;
            undatedRead.predicate = live && P::field(QStringLiteral("due")).isNull();
            undatedRead.sortBy = {byTitle};
            undatedRead.fetchLimit = left;
            for (auto& task : context.fetch<TaskItem>(undatedRead)) tasks.push_back(std::move(task));
        }

        // A due date stored as 00:00 UTC is still the evening before in zones west of UTC, so
        // localDay gets a UTC calendar beside the user's. The resulting day serves both the
        // visibility check and the placement.
        const GregorianCalendar utc(TimeZone::utc(), calendar.locale());
        struct Listed {
            std::shared_ptr<TaskItem> task;
            std::optional<Date> dueDay;
        };
        std::vector<Listed> listed;
        listed.reserve(tasks.size());
        for (auto& task : tasks) {
            const std::optional<Date> due = task->due();
            const std::optional<Date> dueDay =
                due ? std::optional<Date>(TaskDueLabel::localDay(*due, calendar, utc)) : std::nullopt;
            if (!TaskDisplayPreferences::includes(task->isCompleted(), task->completedAt(), dueDay,
                                                  visibility, now))
                continue;
            listed.push_back({std::move(task), dueDay});
        }

        // The schedule rows of the listed tasks, the most recently updated
        // one of each task first.
        QHash<QString, std::shared_ptr<TaskSchedule>> schedules;
        if (!listed.empty()) {
            QList<Value> scheduleIDs;
            for (const Listed& item : listed)
                scheduleIDs.append(TaskSchedule::makeID(item.task->googleID(), item.task->taskListGoogleID(),
                                                        item.task->accountEmail()));
            // Keeps the lookup's remaining settings, such as its order, but replaces its predicate
            // with one for all listed tasks and clears its limit, because a single read now
            // returns rows for many ids.
            FetchDescriptor scheduleRead = TaskSchedule::lookupDescriptor(QString());
            scheduleRead.predicate = P::field(QStringLiteral("scheduleID")).in(scheduleIDs);
            scheduleRead.fetchLimit.reset();
            // Several rows can share a scheduleID. The first one wins; inserting again would
            // replace it with a row updated earlier.
            for (auto& schedule : context.fetch<TaskSchedule>(scheduleRead))
                if (!schedules.contains(schedule->scheduleID()))
                    schedules.insert(schedule->scheduleID(), schedule);
        }

        // Holds task ids without their lists, so it is a coarse first test. An id that also occurs
        // in another list passes here, but the block lookup by taskKey compares both ids.
        QSet<QString> linkedTasks;
        {
            FetchDescriptor linkRead;
            linkRead.predicate = P::field(QStringLiteral("taskGoogleID")).isNotNull();
            linkRead.propertiesToFetch = {QStringLiteral("taskGoogleID")};
            for (const auto& link : context.fetch<FocusLink>(linkRead))
                if (const auto id = link->taskGoogleID()) linkedTasks.insert(*id);
        }

        std::vector<TaskRow> rows;
        rows.reserve(listed.size());
        // The earliest instant any row's focus blocks are asked for: now for
        // next blocks, the start of a placed day for that day's blocks.
        std::optional<Date> focusFrom;
        for (const Listed& item : listed) {
            const TaskItem& task = *item.task;
            TaskRow row;
            row.id = task.id();
            row.googleID = task.googleID();
            row.listGoogleID = task.taskListGoogleID();
            row.accountEmail = task.accountEmail();
            row.title = task.title();
            row.due = task.due();
            row.isCompleted = task.isCompleted();
            row.chip.id = row.id;
            row.chip.googleID = row.googleID;
            row.chip.listGoogleID = row.listGoogleID;
            row.chip.accountEmail = row.accountEmail;
            row.chip.title = row.title;
            row.chip.isCompleted = row.isCompleted;
            const auto schedule =
                schedules.value(TaskSchedule::makeID(row.googleID, row.listGoogleID, row.accountEmail));
            // Placement is worked out from the due day, so an undated task gets none even when it
            // has a schedule row.
            if (schedule && item.dueDay)
                row.chip.placement = TaskScheduleStore::placement(*item.dueDay, *schedule, calendar);
            if (linkedTasks.contains(row.googleID)) {
                // Can lower the shared start but not raise it: with now at Wednesday 14:00, an
                // open linked task gives that time, and another one placed on Monday moves it back
                // to Monday 00:00. If no row sets it, the block read is skipped.
                if (!row.isCompleted) focusFrom = std::min(focusFrom.value_or(now), now);
                if (row.chip.placement) {
                    const Date day = calendar.startOfDay(row.chip.placement->start);
                    focusFrom = std::min(focusFrom.value_or(day), day);
                }
            }
            rows.push_back(std::move(row));
        }

        // The focus blocks of every linked task in one read, by task.
        if (focusFrom) {
            const QSet<QString> accounts =
                m_dependencies.connectedAccounts ? m_dependencies.connectedAccounts() : QSet<QString>();
            QHash<QString, std::vector<TaskFocusBlock>> blocksByTask;
            for (TaskFocusBlock& block : FocusLinkStore::taskFocusBlocks(
                     std::nullopt, std::nullopt, FocusLinkStore::Range{*focusFrom, Date::distantFuture()},
                     accounts, context))
                blocksByTask[taskKey(block.taskGoogleID, block.taskListGoogleID)].push_back(std::move(block));
            for (TaskRow& row : rows) {
                const auto found = blocksByTask.constFind(taskKey(row.googleID, row.listGoogleID));
                if (found == blocksByTask.constEnd()) continue;
                if (!row.isCompleted) {
                    // A running block counts: at 14:00, one from 13:30 to 14:30 is taken. The loop
                    // stops at the first match, so the order in which the blocks were returned
                    // decides which is next.
                    for (const TaskFocusBlock& block : *found) {
                        if (block.end > now) {
                            row.nextBlock =
                                FocusScheduleRequest::Existing{block.eventID, block.start, block.end};
                            break;
                        }
                    }
                }
                if (row.chip.placement) {
                    const Date day = calendar.startOfDay(row.chip.placement->start);
                    // Added through the calendar because a day with a clock change isn't 24 hours
                    // long. If that fails, the end equals the start and just the blocks running
                    // across that midnight match.
                    const Date dayEnd = calendar.adding(CalendarComponent::Day, 1, day).value_or(day);
                    // Overlap with a half-open day: a block from 23:30 to 00:30 counts for both
                    // days, one that ends at 00:00 doesn't count for the day starting then.
                    for (const TaskFocusBlock& block : *found)
                        if (block.start < dayEnd && block.end > day)
                            row.focusDayBlockIDs.append(block.eventID);
                }
            }
        }

        for (TaskRow& row : rows) (row.due ? dated : undated).push_back(std::move(row));
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // Reorders the undated rows already fetched; which ones came under the limit was settled
        // by the query's own title order. Being stable, it keeps "Plan" and "plan", which compare
        // equal, in fetched order.
        std::stable_sort(undated.begin(), undated.end(), [&collator](const TaskRow& a, const TaskRow& b) {
            return collator.compare(a.title, b.title) < 0;
        });
    }
    // No member changes before this point, so any read added to this method has to stay above it.
    // Without a context this still runs, clearing the rows and storing the time.
    m_rows = std::move(dated);
    m_rows.insert(m_rows.end(), std::make_move_iterator(undated.begin()),
                  std::make_move_iterator(undated.end()));
    m_now = now;
}

}  // namespace orvu
