#pragma once

#include <QtCore/QList>
#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridElement.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

// Maps between positions in a timed day column and times of day, finds the
// column and the scene element under the pointer and tells whether the
// pointer is on a tile's resize strip.
//
// y is in points from the top of the day column, x from the grid's left
// edge; `hourHeight` is one hour in points. A column is 24 hours of the
// day's wall clock (DayClock): a y names the wall time of its row, and a
// wall time the day skips is its next existing time. Positions that are not finite and an hour height that is
// not above 0 never reach an integer conversion: they give 0, the start of
// the day or nullopt as each operation says. Pure; any thread.
class GridGeometry {
public:
    GridGeometry() = delete;

    static constexpr int snapMinutes = 15;

    enum class ResizeEdge { top, bottom };

    // A half-open range [start, end).
    struct DateRange {
        Date start;
        Date end;
        bool operator==(const DateRange&) const = default;
    };

    // Wall-clock minutes after midnight, floored to 15, within 0 ... 1440.
    static int minutesForY(double y, double hourHeight);
    // The wall time minutesForY on `day`; 1440 minutes give the next day's
    // start. The start of the day when the calendar cannot form the time.
    static Date dateForY(double y, Date day, double hourHeight, const GregorianCalendar& calendar);
    // The wall-clock hours of `date` after `day`'s midnight times the hour
    // height; earlier dates give negative values, nothing is clamped.
    static double yFor(Date date, Date day, double hourHeight, const GregorianCalendar& calendar);
    // The start of an item dropped at y: floored to 15 minutes, 23:45 at the
    // latest.
    static Date dropStart(double y, double hourHeight, Date day, const GregorianCalendar& calendar);
    // The hour under y, 0 ... 23.
    static int hourForY(double y, double hourHeight);
    // The range of a new event drawn by dragging from startY to currentY
    // (either direction), both ends floored to 15 minutes and kept within
    // the day. nullopt when it covers less than one 15-minute step or
    // either y is not finite.
    static std::optional<DateRange> dragCreateRange(double startY, double currentY, Date day,
                                                    double hourHeight, const GregorianCalendar& calendar);
    // The column under x among left-to-right column rectangles: the first
    // left of the grid, the last right of it, nullopt in a gap or without
    // columns.
    static std::optional<int> columnIndexForX(double x, const QList<QRectF>& columns);
    // The topmost interactive element whose frame holds the point, edges
    // included.
    static std::optional<GridElement> hit(const GridScene& scene, QPointF point);
    // The resize strip of `tile` under the point; the top strip wins where
    // the two overlap.
    static std::optional<ResizeEdge> resizeEdge(QPointF point, const QRectF& tile, double strip);

    // `value` rounded to the nearest integer (halves away from zero) and
    // clamped to [lowest, highest]; NaN gives `fallback`.
    static int nearestClamped(double value, int lowest, int highest, int fallback = 0);
    // Seconds as whole minutes, to the nearest (halves away from zero),
    // within +-kMaximumMinutes.
    static int nearestMinutes(double seconds);
    // A vertical translation as minutes, to the nearest 15-minute step,
    // within +-kMaximumMinutes; 0 when the measures are unusable.
    static int nearestSnappedMinutes(double translation, double hourHeight);

    // Far beyond any day or drag, yet sums and differences of two such
    // values still fit an int.
    static constexpr int kMaximumMinutes = 1 << 28;
};

}  // namespace orvu
