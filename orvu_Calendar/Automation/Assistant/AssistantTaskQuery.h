#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Automation/Assistant/AssistantTaskEntity.h"

namespace orvu {

class ModelContext;

// Finds stored tasks for the assistant by identifier. Read-only; on the
// thread of `context`, after the caller waited for the store; store errors
// pass through.
struct AssistantTaskQuery {
    AssistantTaskQuery() = delete;

    // What a task identifier names.
    struct TaskKey {
        QString googleID;
        QString taskListGoogleID;
        QString accountEmail;
        bool operator==(const TaskKey&) const = default;
    };

    // The tasks whose `id` is one of `ids`, in store order: deleted tasks and
    // tasks whose list (same Google list id and account) is not stored are
    // left out; hidden and completed ones stay.
    static QList<AssistantTaskEntity> entities(const QStringList& ids, ModelContext& context,
                                               const GregorianCalendar& calendar);

    // The parts of an identifier in exactly the form TaskItem::makeID writes
    // ("tasks.item." and three strict Base64 texts of UTF-8); none for any
    // other text.
    static std::optional<TaskKey> decodeTaskID(const QString& id);
};

}  // namespace orvu
