#include "OrvuUI/Grid/GridDragTarget.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Grid/GridGeometry.h"

namespace orvu {

std::optional<GridDragTarget> GridDragTarget::resolve(Date eventStart, Date eventEnd, Date sourceDay,
                                                      const QList<Date>& weekDays, QSizeF translation,
                                                      double columnWidth, double hourHeight,
                                                      bool keepsWithinDay,
                                                      const GregorianCalendar& calendar) {
    if (!std::isfinite(translation.width()) || !std::isfinite(translation.height()) || !(columnWidth > 0) ||
        !(hourHeight > 0))
        return std::nullopt;

    const auto source = std::find_if(weekDays.cbegin(), weekDays.cend(),
                                     [&](Date day) { return calendar.isDateInSameDay(day, sourceDay); });
    if (source == weekDays.cend()) return std::nullopt;
    const int sourceIndex = static_cast<int>(source - weekDays.cbegin());
    const int lastIndex = static_cast<int>(weekDays.size() - 1);

    const int shift = GridGeometry::nearestClamped(translation.width() / columnWidth, -lastIndex, lastIndex);
    const int targetIndex = std::clamp(sourceIndex + shift, 0, lastIndex);
    const Date targetDay = weekDays.at(targetIndex);
    const int dayDifference = calendar
                                  .difference(CalendarComponent::Day, calendar.startOfDay(sourceDay),
                                              calendar.startOfDay(targetDay))
                                  .value_or(0);

    int minuteDelta = GridGeometry::nearestSnappedMinutes(translation.height(), hourHeight);

    if (keepsWithinDay) {
        const Date dayStart = calendar.startOfDay(eventStart);
        if (const auto nextDay = calendar.adding(CalendarComponent::Day, 1, dayStart)) {
            const int lowest = GridGeometry::nearestMinutes(dayStart.secondsSince(eventStart));
            const int highest = std::max(0, GridGeometry::nearestMinutes(nextDay->secondsSince(eventEnd)));
            minuteDelta = std::min(highest, std::max(minuteDelta, lowest));
        }
    }

    const auto moved = calendar.adding(CalendarComponent::Minute, minuteDelta, eventStart);
    if (!moved) return std::nullopt;
    const auto newStart = calendar.adding(CalendarComponent::Day, dayDifference, *moved);
    if (!newStart) return std::nullopt;

    return GridDragTarget{targetDay, *newStart, newStart->addingSeconds(eventEnd.secondsSince(eventStart)),
                          targetIndex - sourceIndex, minuteDelta};
}

}  // namespace orvu
