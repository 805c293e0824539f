#pragma once

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// The vertical place of a timed event's tile in one day column: `y` points
// from the top of the day to the top of the tile, and `contentHeight` points
// of the tile's span, never less than a quarter hour.
//
// Minutes are read on the day's wall clock (DayClock), so on a day whose
// clock changes a tile stays beside its hour labels, and the column ends at
// 24:00 on a day of 23 or 25 hours alike. An event that does not touch the day
// still gets a quarter-hour span, at the top of the day (ended before it) or
// at its start minutes (starts after it). An hour height that is not a finite
// number draws nothing but the smallest tile: `y` and `contentHeight` are 0.
// A plain value; callable from any thread.
//
//   TimedEventTileGeometry tile(event.startDate(), event.endDate(), day, 60.0, calendar);
//   painter.drawRect(QRectF(0, tile.y, width, tile.height(dragDelta)));
struct TimedEventTileGeometry {
    // The smallest drawn tile, in points, whatever the hour height.
    static constexpr double kMinimumDrawnHeight = 15.0;
    // The shortest span a tile covers, in minutes.
    static constexpr double kMinimumSpanMinutes = 15.0;

    double y = 0.0;
    double contentHeight = 0.0;

    TimedEventTileGeometry() = default;
    TimedEventTileGeometry(double y, double contentHeight) : y(y), contentHeight(contentHeight) {}
    // The tile of the event [start, end) in the column of the day that holds
    // `day`, at `hourHeight` points per hour, in `calendar`.
    TimedEventTileGeometry(Date start, Date end, Date day, double hourHeight,
                           const GregorianCalendar& calendar);

    // The drawn height while the tile's end is dragged by `resizeDelta` points
    // (negative upwards): two points shorter than the span, never below
    // kMinimumDrawnHeight. A delta that is not a finite number counts as 0.
    double height(double resizeDelta = 0.0) const;

    bool operator==(const TimedEventTileGeometry&) const = default;
};

}  // namespace orvu
