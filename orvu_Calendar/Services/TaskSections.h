#pragma once

#include <QtCore/QString>
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The day-relative sections of a task list, in screen order: overdue tasks,
// today, tomorrow, two or more days ahead, and tasks without a due date.
enum class TaskGroup : int { catchUp = 0, today = 1, tomorrow = 2, later = 3, noDate = 4 };

inline constexpr std::array<TaskGroup, 5> kAllTaskGroups = {
    TaskGroup::catchUp, TaskGroup::today, TaskGroup::tomorrow, TaskGroup::later, TaskGroup::noDate};

// The group of a raw value; none outside 0 to 4.
std::optional<TaskGroup> taskGroup(int rawValue);

// One section of rows of any type that has `std::optional<Date> due` and
// `bool isCompleted`.
template <typename Row>
struct TaskSection {
    TaskGroup group = TaskGroup::noDate;
    std::vector<Row> rows;
};

// Whole days from the start of today (the day of `now` in `calendar`) to the
// task's due day: the due date's UTC year, month and day taken as that day
// in `calendar` (TaskDueLabel::localDay). Negative for past days, counted by
// calendar days, so a day with a daylight-saving change counts as one; 0
// when the calendar cannot tell.
int taskDayOffset(Date due, Date now, const GregorianCalendar& calendar);

// Day numbers, counted from 1 January 1970 in the Gregorian calendar: of the
// day `date` falls on in `calendar`, and of a due date's UTC day. Their
// difference is taskDayOffset, with one calendar lookup for today however
// many tasks are placed against it.
qint64 localDayNumber(Date date, const GregorianCalendar& calendar);
qint64 dueDayNumber(Date due);

// The section of a task due `dayOffset` days from today (none: noDate).
TaskGroup taskGroup(std::optional<qint64> dayOffset);

// Since when an overdue task has waited: "since today" for a task due today
// or later, "since yesterday", "since " and the abbreviated weekday for 2 to
// 6 days back, "since " and the day and abbreviated month for 7 days or more,
// the date in `locale`, `calendar` and its time zone. Translated ("Tasks").
QString overdueSinceLabel(Date due, Date now, const GregorianCalendar& calendar, const QString& locale);

// The non-empty sections of `rows` in group order. Within a section open
// rows come before completed ones, then the earlier due date (a missing one
// counting as the distant future), then the input order. Pure.
template <typename Row>
std::vector<TaskSection<Row>> taskSections(const std::vector<Row>& rows, Date now,
                                           const GregorianCalendar& calendar) {
    struct Placed {
        const Row* row;
        std::size_t position;
    };
    std::array<std::vector<Placed>, kAllTaskGroups.size()> grouped;
    const qint64 today = localDayNumber(now, calendar);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::optional<Date>& due = rows[i].due;
        const TaskGroup group =
            taskGroup(due ? std::optional<qint64>(dueDayNumber(*due) - today) : std::nullopt);
        grouped[static_cast<std::size_t>(group)].push_back({&rows[i], i});
    }
    std::vector<TaskSection<Row>> sections;
    for (const TaskGroup group : kAllTaskGroups) {
        auto& members = grouped[static_cast<std::size_t>(group)];
        if (members.empty()) continue;
        std::sort(members.begin(), members.end(), [](const Placed& a, const Placed& b) {
            if (a.row->isCompleted != b.row->isCompleted) return !a.row->isCompleted;
            const bool aDated = a.row->due.has_value();
            const bool bDated = b.row->due.has_value();
            if (aDated != bDated) return aDated;
            if (aDated && *a.row->due != *b.row->due) return *a.row->due < *b.row->due;
            return a.position < b.position;
        });
        TaskSection<Row> section;
        section.group = group;
        section.rows.reserve(members.size());
        for (const Placed& member : members) section.rows.push_back(*member.row);
        sections.push_back(std::move(section));
    }
    return sections;
}

}  // namespace orvu
