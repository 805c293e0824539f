#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <optional>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Automation/Assistant/AssistantTaskListEntity.h"

namespace orvu {

class TaskItem;
class TaskList;

// One Google task as the assistant names it; `id` is TaskItem::makeID of the
// task's Google id, its list's Google id and the account. The due date is a
// calendar day only: Google keeps no time for it. Tags, links, recurrence,
// flag, creation date and location trigger are never filled.
struct AssistantTaskEntity {
    struct Day {
        int year = 0;
        int month = 0;
        int day = 0;
        bool operator==(const Day&) const = default;
    };

    QString id;
    QString title;
    std::optional<QString> note;  // the notes as stored; empty notes give an empty text
    QStringList tags;
    QList<QUrl> urls;
    std::optional<Day> dueDate;
    bool isCompleted = false;
    std::optional<bool> isFlagged;
    std::optional<Date> creationDate;
    std::optional<Date> completionDate;
    AssistantTaskListEntity list;

    // `list` must hold the task (same Google list id and account). The due
    // day is the UTC date of the stored due instant, read as that date in
    // `calendar` (3 March stays 3 March west and east of UTC).
    static AssistantTaskEntity from(const TaskItem& task, const TaskList& list,
                                    const GregorianCalendar& calendar);

    // {"completionDate", "dueDate" ("yyyy-MM-dd"), "id", "isCompleted",
    // "list", "note", "title"}; absent values left out.
    json::Value toJson() const;
};

}  // namespace orvu
