#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The validated content of an event the create intent is about to add: a
// trimmed title, an end after the start, the location and note texts, one
// RRULE line and the guests to invite. Absent values were not given.
struct AssistantEventDraft {
    QString title;
    Date startDate;
    Date endDate;
    bool isAllDay = false;
    std::optional<QString> location;
    std::optional<QString> note;
    std::optional<QString> recurrenceRule;
    QList<EventAttendee> attendees;
};

}  // namespace orvu
