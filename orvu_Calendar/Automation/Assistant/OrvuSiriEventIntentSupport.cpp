#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventIntentSupport.h"

#include "OrvuCore/Store/Calendar.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventError.h"

namespace orvu {

std::shared_ptr<Calendar> OrvuSiriEventIntentSupport::editableCalendar(
    const QString& id, const std::vector<std::shared_ptr<Calendar>>& calendars) {
    for (const auto& calendar : calendars) {
        if (calendar->id() != id) continue;
        if (calendar->canEdit()) return calendar;
        break;
    }
    throw OrvuSiriEventError(OrvuSiriEventError::Case::calendarNotWritable);
}

}  // namespace orvu
