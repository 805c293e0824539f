/*
 * Finds the calendar an intent wants to write to, with one error for both a missing and a
 * read-only calendar.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantEventIntentSupport.h"

#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"

namespace orvu {

std::shared_ptr<Calendar> AssistantEventIntentSupport::editableCalendar(
    const QString& id, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    for (const auto& calendar : calendars) {
        if (calendar->id() != id) continue;
        if (calendar->canEdit()) return calendar;
        // A read-only match ends the search and falls to the throw below.
        break;
    }
    throw AssistantEventError(AssistantEventError::Case::calendarNotWritable);
}

}  // namespace orvu
