#pragma once

#include <QtCore/QString>

#include "OrvuFoundation/Json/Json.h"

namespace orvu {

class TaskList;

// One Google task list of one account as the assistant names it. `id` is
// TaskList::makeID of the Google id and the account, so it outlives launches
// and syncs. `type` is always "standard".
struct AssistantTaskListEntity {
    QString id;
    QString name;
    QString accountEmail;
    QString googleID;

    static QString typeRawValue() { return QStringLiteral("standard"); }

    static AssistantTaskListEntity from(const TaskList& list);
    // For a list named by its Google id and account (a task just created).
    static AssistantTaskListEntity fromValues(const QString& name, const QString& accountEmail,
                                              const QString& googleID);
    // {"accountEmail", "googleID", "id", "name", "type"}.
    json::Value toJson() const;

    bool operator==(const AssistantTaskListEntity&) const = default;
};

}  // namespace orvu
