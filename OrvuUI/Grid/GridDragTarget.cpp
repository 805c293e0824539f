/*
 * Converts a drag distance into a new day and time for an event. The horizontal part picks a
 * column and from it a number of calendar days, the vertical part a number of minutes; both are
 * then added to the start on the wall clock, and the end follows from the duration.
 */
#include "OrvuUI/Grid/GridDragTarget.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridGeometry.h"

namespace orvu {

std::optional<GridDragTarget> GridDragTarget::resolve(Date eventStart, Date eventEnd, Date sourceDay,
                                                      const QList<Date>& weekDays, QSizeF translation,
                                                      double columnWidth, double hourHeight,
                                                      bool keepsWithinDay,
                                                      const GregorianCalendar& calendar) {
    // Written as !(x > 0) so that NaN is rejected too.
    if (!std::isfinite(translation.width()) || !std::isfinite(translation.height()) || !(columnWidth > 0) ||
        !(hourHeight > 0))
        return std::nullopt;

    const auto source = std::find_if(weekDays.cbegin(), weekDays.cend(),
                                     [&](Date day) { return calendar.isDateInSameDay(day, sourceDay); });
    if (source == weekDays.cend()) return std::nullopt;
    const int sourceIndex = static_cast<int>(source - weekDays.cbegin());
    const int lastIndex = static_cast<int>(weekDays.size() - 1);

    // With seven columns of 100 points, a drag of 330 from column 5 gives a shift of 3; column 8
    // is clamped to 6, so the reported shift is 1.
    const int shift = GridGeometry::nearestClamped(translation.width() / columnWidth, -lastIndex, lastIndex);
    const int targetIndex = std::clamp(sourceIndex + shift, 0, lastIndex);
    const Date targetDay = weekDays.at(targetIndex);
    // Columns and days can differ: from a Friday column to a Monday column beside it is one column
    // but three days.
    const int dayDifference = calendar
                                  .difference(CalendarComponent::Day, calendar.startOfDay(sourceDay),
                                              calendar.startOfDay(targetDay))
                                  .value_or(0);

    int minuteDelta = GridGeometry::nearestSnappedMinutes(translation.height(), hourHeight);

    // Minutes are moved on the wall clock of the event's start day, so the
    // tile lands on the row it is dropped on whatever the clock does between.
    const DayClock clock(eventStart, calendar);
    const double startMinutes = clock.minutes(eventStart);
    if (keepsWithinDay && clock.nextDayStart() != clock.dayStart()) {
        // An event from 23:00 to 23:30 can move at most 30 minutes later and 1380 earlier.
        const int lowest = GridGeometry::nearestMinutes(-startMinutes * 60);
        const int highest = std::max(
            0, GridGeometry::nearestMinutes((DayClock::kMinutesPerDay - clock.minutes(eventEnd)) * 60));
        minuteDelta = std::min(highest, std::max(minuteDelta, lowest));
    }

    // The sum itself is not used; this only checks that the calendar can form the target day.
    if (dayDifference != 0 && !calendar.adding(CalendarComponent::Day, dayDifference, clock.dayStart()))
        return std::nullopt;
    // An unmoved event keeps its exact instant, because the trip through wall-clock minutes cannot
    // tell the two passes of a repeated hour apart. Otherwise 9:00 moved by 30 minutes and one day
    // is 540 + 30 + 1440 = 2010.
    const Date newStart =
        minuteDelta == 0 && dayDifference == 0
            ? eventStart
            : clock.date(startMinutes + minuteDelta + dayDifference * DayClock::kMinutesPerDay);

    return GridDragTarget{targetDay, newStart, newStart.addingSeconds(eventEnd.secondsSince(eventStart)),
                          targetIndex - sourceIndex, minuteDelta};
}

}  // namespace orvu
