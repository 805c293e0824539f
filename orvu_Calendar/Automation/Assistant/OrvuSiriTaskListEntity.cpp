#include "orvu_Calendar/Automation/Assistant/OrvuSiriTaskListEntity.h"

#include "OrvuCore/Store/TaskList.h"

namespace orvu {

OrvuSiriTaskListEntity OrvuSiriTaskListEntity::from(const TaskList& list) {
    return {list.id(), list.title(), list.accountEmail(), list.googleID()};
}

OrvuSiriTaskListEntity OrvuSiriTaskListEntity::fromValues(const QString& name, const QString& accountEmail,
                                                          const QString& googleID) {
    return {TaskList::makeID(googleID, accountEmail), name, accountEmail, googleID};
}

json::Value OrvuSiriTaskListEntity::toJson() const {
    return json::Value{{"accountEmail", accountEmail.toStdString()},
                       {"googleID", googleID.toStdString()},
                       {"id", id.toStdString()},
                       {"name", name.toStdString()},
                       {"type", typeRawValue().toStdString()}};
}

}  // namespace orvu
