#pragma once

#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridGeometry.h"

namespace orvu {

// The new start and end of an event whose top or bottom edge is dragged
// in the timed grid. A plain value: any thread.
struct GridResizeTarget {
    // The shortest duration a resize leaves.
    static constexpr int minimumMinutes = 15;

    Date startDate;
    Date endDate;
    int minuteDelta = 0;  // minutes the dragged edge moved

    bool hasChange() const { return minuteDelta != 0; }

    // Moves the edge by `translationHeight` points, to the nearest 15
    // minutes. The event never gets shorter than 15 minutes (one already
    // shorter cannot shrink), never starts before its start day and never
    // ends after that day's end (one that already ends later cannot grow at
    // the bottom). nullopt for a translation that is not finite, an hour
    // height not above 0, or dates the calendar cannot form.
    static std::optional<GridResizeTarget> resolve(GridGeometry::ResizeEdge edge, Date eventStart,
                                                   Date eventEnd, double translationHeight, double hourHeight,
                                                   const GregorianCalendar& calendar);

    bool operator==(const GridResizeTarget&) const = default;
};

}  // namespace orvu
