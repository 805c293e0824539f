/*
 * Places the current-time line in the grid and decides from that offset whether a grid label is
 * covered. Offsets and label positions must share one origin, the top of the day.
 */
#include "OrvuUI/Tiles/NowIndicatorLabelFade.h"

#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

double NowIndicatorLabelFade::nowY(Date at, double hourHeight, const GregorianCalendar& calendar) {
    const auto parts = calendar.components(CalendarComponent::Hour | CalendarComponent::Minute, at);
    // 13:30 gives 810 minutes; at 48 points an hour that is an offset of 648.
    const int minuteOfDay = parts.hour.value_or(0) * 60 + parts.minute.value_or(0);
    return hourHeight * minuteOfDay / 60.0;
}

bool NowIndicatorLabelFade::isHidden(double labelTop, double labelHeight, double nowY) {
    // With the line at 100 the band is 91 to 109: a label starting at 109 stays visible.
    return labelTop < nowY + kLabelHalfHeight && labelTop + labelHeight > nowY - kLabelHalfHeight;
}

double NowIndicatorLabelFade::opacity(std::optional<double> nowY, double labelTop, double labelHeight) {
    if (!nowY) return 1;
    return isHidden(labelTop, labelHeight, *nowY) ? 0 : 1;
}

}  // namespace orvu
