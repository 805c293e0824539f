/*
 * Builds the assistant's picture of a task list, from a stored list or from its bare values, and
 * writes it as JSON.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantTaskListEntity.h"

#include "OrvuCore/Store/TaskList.h"

namespace orvu {

AssistantTaskListEntity AssistantTaskListEntity::from(const TaskList& list) {
    // The fields are filled by position (id, name, account, Google id). All are of one type, so a
    // swapped pair or a reordered struct would still compile.
    return {list.id(), list.title(), list.accountEmail(), list.googleID()};
}

AssistantTaskListEntity AssistantTaskListEntity::fromValues(const QString& name, const QString& accountEmail,
                                                            const QString& googleID) {
    return {TaskList::makeID(googleID, accountEmail), name, accountEmail, googleID};
}

json::Value AssistantTaskListEntity::toJson() const {
    return json::Value{{"accountEmail", accountEmail.toStdString()},
                       {"googleID", googleID.toStdString()},
                       {"id", id.toStdString()},
                       {"name", name.toStdString()},
                       {"type", typeRawValue().toStdString()}};
}

}  // namespace orvu
