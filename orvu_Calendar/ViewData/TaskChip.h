#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/TaskCalendarQuery.h"
#include "OrvuSync/TaskScheduleStore.h"

namespace orvu {

class ModelContext;
class TaskItem;
class UserDefaults;

// A Google task as the grids, pills, menus and popovers show it: a snapshot
// taken when the chip was built, rebuilt by its view after every
// "orvu.tasksDidChange". The operations on a chip (TaskChipActions) read the
// task again from the store by `id` and take from the chip only its
// identifiers, title and completion state.
//
// Equal when `id`, `title`, `isCompleted` and `placement` are; the Google
// identifiers and the account take no part.
struct TaskChip {
    // The length of a chip without a placement when the defaults hold none.
    static constexpr qint64 kShortestCarriedLengthMinutes = 5;

    QString id;  // the stored TaskItem's id
    QString googleID;
    QString listGoogleID;
    QString accountEmail;
    QString title;  // as stored, possibly empty
    bool isCompleted = false;
    std::optional<TaskScheduleStore::Placement> placement;  // absent without a local time

    bool operator==(const TaskChip& other) const {
        return id == other.id && title == other.title && isCompleted == other.isCompleted &&
               placement == other.placement;
    }

    // `title`, or the localized "(No title)" for the empty string only; a
    // title of blanks is shown as it is.
    QString displayTitle() const;

    // The length a move or a new time carries over: the placement's length
    // in whole minutes, at least kShortestCarriedLengthMinutes; without a
    // placement, the default block length of `defaults`.
    qint64 currentLengthMinutes(const UserDefaults& defaults) const;

    // The chip of a stored task, placed by its schedule row in `calendar`.
    static TaskChip make(const TaskItem& task, ModelContext& context, const GregorianCalendar& calendar);
    // The same seven fields, unchanged.
    static TaskChip from(const TaskCalendarChip& chip);
    TaskCalendarChip calendarChip() const;
};

// A text of the task chip views, translated ("TaskChip" context).
QString taskChipText(const char* english);

// One length a task's time can be given: its minutes and its English text.
struct TaskLengthChoice {
    int minutes;
    const char* text;
};
// The lengths every control that sets a task's time offers, in menu order:
// "15 min", "30 min", "45 min", "1 hour", "2 hours".
extern const std::array<TaskLengthChoice, 5> kTaskLengthChoices;
// The translated text of a length: its choice's text, else "<n> min".
QString taskLengthText(qint64 minutes);

}  // namespace orvu
