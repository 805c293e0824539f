#pragma once

#include <optional>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuWidgets/Core/AgendaEntry.h"
#include "OrvuWidgets/Views/WidgetDayKind.h"

namespace orvu {

// The day an agenda list shows for an entry, judged at the entry's date:
// today while anything of it remains; tomorrow when today is done, tomorrow
// has events and the widget looks at both days; today again otherwise.
struct WidgetAgendaDay {
    WidgetDayKind kind = WidgetDayKind::today;
    Date date;                        // the entry's date, or the start of tomorrow
    std::vector<WidgetEvent> events;  // the list shown, by start

    static WidgetAgendaDay shown(const AgendaEntry& entry, const GregorianCalendar& calendar);
    // The events of the day of `now` that are all-day or end after `now`,
    // by start (an event in progress stays; one that has ended is gone).
    static std::vector<WidgetEvent> todayRemaining(const std::vector<WidgetEvent>& events, Date now,
                                                   const GregorianCalendar& calendar);
    // The first shown event that is all-day or ends after `now`.
    std::optional<WidgetEvent> featured(Date now) const;
};

}  // namespace orvu
