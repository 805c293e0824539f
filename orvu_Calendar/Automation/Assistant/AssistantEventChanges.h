#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Automation/Assistant/AssistantRecurrenceRule.h"

namespace orvu {

class Event;

// The validated changes the update intent applies to a stored event; an
// absent field leaves that part of the event as it is.
struct AssistantEventChanges {
    std::optional<QString> title;  // trimmed, not empty
    std::optional<Date> startDate;
    std::optional<Date> endDate;
    std::optional<bool> isAllDay;
    std::optional<QString> location;  // empty: the location is removed
    std::optional<QString> note;      // empty: the description is removed
    std::optional<AssistantRecurrenceRule> recurrence;
    std::optional<QList<EventAttendee>> attendees;  // empty: every guest removed
    std::optional<QString> calendarRowID;           // Calendar.id to move the event to

    // A start, an end or an all-day flag is given.
    bool touchesTiming() const { return startDate || endDate || isAllDay; }

    // Writes the title, location, note and guests into `event` (times,
    // repeat rule and calendar are left alone), each only when it differs
    // from what the event holds, so that the save writes only those fields.
    void applyFields(Event& event) const;

    // The guests' addresses trimmed and lower-cased.
    static QSet<QString> guestEmailSet(const QList<EventAttendee>& attendees);
};

}  // namespace orvu
