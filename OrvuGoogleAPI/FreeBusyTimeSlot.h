#pragma once

#include <QtCore/QUuid>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One busy (or free) interval of the free/busy service. Every slot made gets
// a new random id, merged slots included; nothing checks that `start` is
// before `end`. A plain value.
struct FreeBusyTimeSlot {
    QUuid id;
    Date start;
    Date end;

    FreeBusyTimeSlot(Date start, Date end);
    double durationSeconds() const { return end.secondsSince(start); }
};

}  // namespace orvu
