/*
 * Chooses how strongly a tile is faded once its event has ended. The fade applies only while the
 * displayed day is the current one; on other days opacity() returns 1, whatever pastOpacity is.
 */
#include "OrvuUI/Tiles/EventTemporalAppearance.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

double EventTemporalAppearance::pastDayOpacity(ColorScheme scheme) {
    return scheme == ColorScheme::dark ? kDarkPastDayOpacity : kLightPastDayOpacity;
}

double EventTemporalAppearance::monthPastOpacity(bool dimsPastEvents) {
    return dimsPastEvents ? kMonthPastOpacity : 1;
}

bool EventTemporalAppearance::isLive(Date displayedDay, Date now, const GregorianCalendar& calendar) {
    return calendar.isDateInSameDay(displayedDay, now);
}

double EventTemporalAppearance::opacity(Date endDate, Date displayedDay, Date now,
                                        const GregorianCalendar& calendar, double pastOpacity) {
    // The end is inclusive: on today's page an event ending at 10:00 is already dimmed at exactly
    // 10:00.
    return isLive(displayedDay, now, calendar) && endDate <= now ? pastOpacity : 1;
}

double EventTemporalAppearance::opacity(const Event& event, Date displayedDay, Date now,
                                        const GregorianCalendar& calendar, double pastOpacity) {
    return opacity(event.endDate(), displayedDay, now, calendar, pastOpacity);
}

}  // namespace orvu
