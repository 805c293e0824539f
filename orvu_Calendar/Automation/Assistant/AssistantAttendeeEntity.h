#pragma once

#include <QtCore/QUuid>
#include <optional>

#include "orvu_Calendar/Automation/Assistant/AssistantEventValues.h"
#include "orvu_Calendar/Automation/Assistant/AssistantPerson.h"

namespace orvu {

// A guest named in an intent's arguments. Transient: never built from the
// store and never looked up; `status` and `type` are carried but not read
// (a guest added here is stored as not having answered).
struct AssistantAttendeeEntity {
    QUuid id = QUuid::createUuid();
    AssistantPerson person;
    std::optional<AssistantAttendeeStatus> status;
    bool isAttendanceOptional = false;
    std::optional<AssistantAttendeeType> type;
};

}  // namespace orvu
