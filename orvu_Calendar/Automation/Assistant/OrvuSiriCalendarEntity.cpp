#include "orvu_Calendar/Automation/Assistant/OrvuSiriCalendarEntity.h"

#include "OrvuCore/Store/Calendar.h"

namespace orvu {

OrvuSiriCalendarEntity OrvuSiriCalendarEntity::from(const Calendar& calendar) {
    return {calendar.id(), calendar.name()};
}

json::Value OrvuSiriCalendarEntity::toJson() const {
    return json::Value{{"id", id.toStdString()}, {"title", title.toStdString()}};
}

}  // namespace orvu
