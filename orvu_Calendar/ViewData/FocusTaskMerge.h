#pragma once

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/TaskFocusBlock.h"
#include "orvu_Calendar/ViewData/TaskChip.h"

namespace orvu {

class ModelContext;
class TaskItem;
class UserDefaults;

// The focus blocks of a visible range joined with their stored tasks: what a
// block's tile names and whether its task is done, and on which days a task
// already shows through one of its blocks (so its own chip is not drawn
// there). A plain value, a snapshot of the store at load time; equal when
// all three fields are.
struct FocusTaskMerge {
    // One focus block's task.
    struct Item {
        QString eventID;
        QString taskID;  // the task's TaskItem id
        QString googleID;
        QString listGoogleID;
        QString accountEmail;
        QString title;  // as stored, possibly empty
        bool isCompleted = false;

        // `title`, or the localized "(No title)" for the empty string only.
        QString displayTitle() const;
        bool operator==(const Item&) const = default;
    };

    // One item per block, by the block's event id.
    std::map<QString, Item> itemsByEventID;
    // By task id: the start (in `calendar`) of every day a block of the task touches.
    std::map<QString, std::set<Date>> blockDays;
    GregorianCalendar calendar;

    bool operator==(const FocusTaskMerge&) const = default;

    // No items and no days, in the current calendar.
    static const FocusTaskMerge& empty();

    FocusTaskMerge() = default;
    // Joins `blocks` (applied in order; a later block of the same event wins)
    // with `tasks` (the first of equal ids wins) by the task's full local id,
    // so a task of another account or list with the same Google id never
    // attaches. A block whose task is not among `tasks` contributes nothing.
    FocusTaskMerge(const std::vector<TaskFocusBlock>& blocks,
                   const std::vector<std::shared_ptr<TaskItem>>& tasks, GregorianCalendar calendar);

    // The merge of the focus blocks overlapping [start, end) of the connected
    // accounts, with their tasks that are neither deleted nor hidden nor in a
    // list that hides its tasks. empty() when "tasksShowInCalendar" is set to
    // false or no block lies in the range. Never throws: a failed read of the
    // lists hides none, a failed read of the tasks attaches none.
    static FocusTaskMerge load(Date start, Date end, ModelContext& context,
                               const QSet<QString>& connectedAccounts, const GregorianCalendar& calendar,
                               const UserDefaults& defaults);

    // The items of those of `eventIDs` that are focus blocks of a known task.
    std::map<QString, Item> items(const QList<QString>& eventIDs) const;

    // `chipsByDay` with each task's chips removed from the days on which the
    // task has a focus block; every day keeps its key, even when emptied.
    template <typename Chips>
    std::map<Date, Chips> removingBlockedChips(std::map<Date, Chips> chipsByDay) const {
        if (blockDays.empty()) return chipsByDay;
        for (auto& [day, chips] : chipsByDay) {
            const Date dayStart = calendar.startOfDay(day);
            chips.removeIf([&](const auto& chip) {
                const auto found = blockDays.find(chip.id);
                return found != blockDays.end() && found->second.contains(dayStart);
            });
        }
        return chipsByDay;
    }
};

}  // namespace orvu
