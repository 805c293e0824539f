#include "orvu_Calendar/Automation/Assistant/AssistantCalendarEntity.h"

#include "OrvuCore/Store/Calendar.h"

namespace orvu {

AssistantCalendarEntity AssistantCalendarEntity::from(const Calendar& calendar) {
    return {calendar.id(), calendar.name()};
}

json::Value AssistantCalendarEntity::toJson() const {
    return json::Value{{"id", id.toStdString()}, {"title", title.toStdString()}};
}

}  // namespace orvu
