#pragma once

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/Date.h"

#include <QtCore/QString>

#include <optional>

namespace orvu {

// Which tasks are listed and on which day, and how long a task block lasts.
// The views bind the keys; the rules take the values.
class TaskDisplayPreferences {
public:
    enum class CompletedVisibility { hidden, recentlyCompleted, always };

    static constexpr const char* showsInCalendarKey = "tasksShowInCalendar";
    static constexpr const char* showsUndatedKey = "tasksShowUndated";
    static constexpr const char* rollsOverOverdueKey = "tasksRollOverOverdue";
    static constexpr const char* completedVisibilityKey = "tasksCompletedVisibility";
    static constexpr const char* defaultListKey = "defaultTaskListID";
    static constexpr const char* defaultBlockMinutesKey = "tasksDefaultBlockMinutes";
    static constexpr qint64 defaultBlockMinutes = 30;
    static constexpr double recentWindow = 604800;  // seconds

    static QString rawValue(CompletedVisibility visibility);
    static std::optional<CompletedVisibility> completedVisibility(const QString& rawValue);
    // Absent or unrecognised reads as recentlyCompleted.
    static CompletedVisibility completedVisibility(const UserDefaults& defaults);

    static bool includes(bool isCompleted, std::optional<Date> completedAt, std::optional<Date> dueDay,
                         CompletedVisibility visibility, Date now);
    // Open overdue tasks move to today when roll-over is on.
    static Date displayDay(Date dueDay, bool isCompleted, bool rollsOverOverdue, Date today);
    // Values below 1 (absent included) give 30.
    static qint64 blockMinutes(const UserDefaults& defaults);
};

}  // namespace orvu
