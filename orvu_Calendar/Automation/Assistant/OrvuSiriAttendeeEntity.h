#pragma once

#include <QtCore/QUuid>
#include <optional>

#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventValues.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriPerson.h"

namespace orvu {

// A guest named in an intent's arguments. Transient: never built from the
// store and never looked up; `status` and `type` are carried but not read
// (a guest added here is stored as not having answered).
struct OrvuSiriAttendeeEntity {
    QUuid id = QUuid::createUuid();
    OrvuSiriPerson person;
    std::optional<OrvuSiriAttendeeStatus> status;
    bool isAttendanceOptional = false;
    std::optional<OrvuSiriAttendeeType> type;
};

}  // namespace orvu
