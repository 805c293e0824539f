/*
 * Lower-cases the identifier before matching, as the suffix constant is itself lower-case.
 */
#include "OrvuCore/Store/GoogleCalendarSyncPolicy.h"

namespace orvu {

bool GoogleCalendarSyncPolicy::isHolidayCalendar(const QString& googleCalendarID) {
    return googleCalendarID.toLower().endsWith(QLatin1String(kHolidaySuffix));
}

}  // namespace orvu
