#pragma once

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu::test {

// An instant from ISO 8601 text the test knows to be valid.
inline Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// An exported event of the primary calendar, titled and identified by `id`.
inline WidgetEvent widgetEvent(const char* id, const char* start, const char* end) {
    WidgetEvent event;
    event.id = QString::fromLatin1(id);
    event.title = QString::fromLatin1(id);
    event.startDate = at(start);
    event.endDate = at(end);
    event.calendarID = QStringLiteral("primary");
    event.calendarColorHex = QStringLiteral("#1A73E8");
    return event;
}

}  // namespace orvu::test
