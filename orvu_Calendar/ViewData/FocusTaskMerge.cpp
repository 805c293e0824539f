/*
 * Loads the focus blocks of a time range and the tasks behind them, and joins the two into maps
 * keyed by event id and by task id. load() reads the display preference, the blocks, the lists and
 * then the tasks, and hands the results to the constructor, which joins them without touching the
 * store. Read errors are caught and logged at each stage, so the load goes on with what it has.
 * items() answers from the finished map alone.
 */
#include "orvu_Calendar/ViewData/FocusTaskMerge.h"

#include <exception>
#include <optional>
#include <utility>

#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkStore.h"

namespace orvu {

namespace {
const QLoggingCategory& lcTaskChips() {
    return log::category("TaskChips");
}
}  // namespace

QString FocusTaskMerge::Item::displayTitle() const {
    return title.isEmpty() ? localized("TaskChip", QStringLiteral("(No title)")) : title;
}

// Built on the first call and shared by later ones; load() returns a copy of it.
const FocusTaskMerge& FocusTaskMerge::empty() {
    static const FocusTaskMerge merge;
    return merge;
}

FocusTaskMerge::FocusTaskMerge(const std::vector<TaskFocusBlock>& blocks,
                               const std::vector<std::shared_ptr<TaskItem>>& tasks,
                               GregorianCalendar calendar)
    : calendar(std::move(calendar)) {
    QHash<QString, std::shared_ptr<TaskItem>> tasksByID;
    for (const auto& task : tasks)
        if (!tasksByID.contains(task->id())) tasksByID.insert(task->id(), task);
    // Blocks come in start order, many on one day: the span of the day last
    // looked up answers for the instants inside it without the calendar.
    std::optional<std::pair<Date, Date>> lastDay;  // [start of a day, start of the next)
    // Reads the member through `this->`, because the parameter of the same name has already been
    // moved from. A day's span is kept only if the next day's start lies after this one; otherwise
    // the cache is dropped and the next call asks the calendar again.
    const auto startOfDay = [&](Date instant) {
        if (lastDay && !(instant < lastDay->first) && instant < lastDay->second) return lastDay->first;
        const Date start = this->calendar.startOfDay(instant);
        const auto next = this->calendar.adding(CalendarComponent::Day, 1, start);
        if (next && start < this->calendar.startOfDay(*next))
            lastDay = std::pair(start, this->calendar.startOfDay(*next));
        else
            lastDay.reset();
        return start;
    };
    for (const TaskFocusBlock& block : blocks) {
        const QString taskID =
            TaskItem::makeID(block.taskGoogleID, block.taskListGoogleID, block.accountEmail);
        const auto found = tasksByID.constFind(taskID);
        if (found == tasksByID.constEnd()) continue;
        const TaskItem& task = **found;
        itemsByEventID.insert_or_assign(
            block.eventID, Item{block.eventID, task.id(), task.googleID(), task.taskListGoogleID(),
                                task.accountEmail(), task.title(), task.isCompleted()});
        // The end is exclusive, so the last instant is one second before it: a block from 22:00 to
        // 00:00 touches only its first day. A block of zero length would end before it starts, so
        // it is clamped to its start and still marks that day.
        const Date lastInstant =
            block.end.addingSeconds(-1) < block.start ? block.start : block.end.addingSeconds(-1);
        const Date firstDay = startOfDay(block.start);
        const Date finalDay = startOfDay(lastInstant);
        // Blocks of one task share this set, so their days add up. A block from Monday 22:00 to
        // Wednesday 01:00 adds Monday, Tuesday and Wednesday.
        std::set<Date>& days = blockDays[task.id()];
        // Past the final day the walk stops without another addition.
        for (std::optional<Date> day = firstDay; day && *day <= finalDay;
             day = *day < finalDay ? this->calendar.adding(CalendarComponent::Day, 1, *day) : std::nullopt)
            days.insert(*day);
    }
}

FocusTaskMerge FocusTaskMerge::load(Date start, Date end, ModelContext& context,
                                    const QSet<QString>& connectedAccounts, const GregorianCalendar& calendar,
                                    const UserDefaults& defaults) {
    // An unset preference counts as shown; only a stored false stops here, before any store read.
    const std::optional<bool> shown =
        defaults.boolean(QString::fromLatin1(TaskDisplayPreferences::showsInCalendarKey));
    if (shown.has_value() && !*shown) return empty();
    std::vector<TaskFocusBlock> blocks;
    try {
        blocks = FocusLinkStore::taskFocusBlocks(std::nullopt, std::nullopt, FocusLinkStore::Range{start, end},
                                                 connectedAccounts, context);
    } catch (const std::exception& error) {
        // The grid then draws the blocks as the events they are.
        qCWarning(lcTaskChips()) << "The focus blocks of tasks could not be read:" << error.what();
    }
    // Also reached when the read above failed, since `blocks` is then still empty.
    if (blocks.empty()) return empty();

    // A task can have several blocks; `seen` keeps its id from entering the query more than once.
    QList<Value> taskGoogleIDs;
    QSet<QString> seen;
    for (const TaskFocusBlock& block : blocks)
        if (!seen.contains(block.taskGoogleID)) {
            seen.insert(block.taskGoogleID);
            taskGoogleIDs.append(block.taskGoogleID);
        }

    QSet<QString> hiddenLists;
    try {
        for (const auto& list : context.fetch<TaskList>(FetchDescriptor{}))
            if (!list->showsTasks()) hiddenLists.insert(list->googleID());
    } catch (const std::exception& error) {
        qCWarning(lcTaskChips()) << "Task lists could not be read:" << error.what();
    }

    std::vector<std::shared_ptr<TaskItem>> tasks;
    try {
        FetchDescriptor descriptor;
        // Matches on the Google id alone, so tasks of other accounts or lists may come back too;
        // the constructor drops them by comparing full ids.
        descriptor.predicate = Predicate::field(QStringLiteral("isDeleted")) == false &&
                               Predicate::field(QStringLiteral("isHidden")) == false &&
                               Predicate::field(QStringLiteral("googleID")).in(taskGoogleIDs);
        for (auto& task : context.fetch<TaskItem>(descriptor))
            if (!hiddenLists.contains(task->taskListGoogleID())) tasks.push_back(std::move(task));
    } catch (const std::exception& error) {
        qCWarning(lcTaskChips()) << "The tasks of focus blocks could not be read:" << error.what();
        // Discards tasks collected before the error, so a partial result is never joined.
        tasks.clear();
    }
    return FocusTaskMerge(blocks, tasks, calendar);
}

std::map<QString, FocusTaskMerge::Item> FocusTaskMerge::items(const QList<QString>& eventIDs) const {
    // Keyed by event id, so repeated ids collapse and the order of `eventIDs` is lost.
    std::map<QString, Item> found;
    if (itemsByEventID.empty()) return found;
    for (const QString& eventID : eventIDs) {
        const auto item = itemsByEventID.find(eventID);
        if (item != itemsByEventID.end()) found.insert_or_assign(eventID, item->second);
    }
    return found;
}

}  // namespace orvu
