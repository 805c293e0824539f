#pragma once

#include <QtCore/QList>
#include <QtCore/QSizeF>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// Where a tile dragged across the timed grid lands: the week day under the
// drop, the new start and end, and how far it moved (columns and minutes).
// A plain value: any thread.
struct GridDragTarget {
    Date day;
    Date startDate;
    Date endDate;
    int dayShift = 0;     // columns moved
    int minuteDelta = 0;  // minutes moved within the day, a multiple of 15

    bool hasChange() const { return dayShift != 0 || minuteDelta != 0; }

    // Moves the event by `translation` (points): whole columns to the
    // nearest column within `weekDays` (clamped to the first and last), and
    // minutes to the nearest 15. The date moves by the calendar days between
    // the source and target columns' days, so a week that skips days moves
    // the event by the real number of days. With `keepsWithinDay` the event
    // neither starts before its start day nor ends after that day's end (one
    // that already ends later cannot move later). The duration is kept to
    // the second. nullopt for a translation that is not finite, a column
    // width or hour height not above 0, a source day not among `weekDays`,
    // or dates the calendar cannot form.
    static std::optional<GridDragTarget> resolve(Date eventStart, Date eventEnd, Date sourceDay,
                                                 const QList<Date>& weekDays, QSizeF translation,
                                                 double columnWidth, double hourHeight, bool keepsWithinDay,
                                                 const GregorianCalendar& calendar);

    bool operator==(const GridDragTarget&) const = default;
};

}  // namespace orvu
