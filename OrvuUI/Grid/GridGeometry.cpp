/*
 * Converts between points in a day column and times, and tests which column, element or tile edge
 * lies under a point. Vertical positions first become minutes, are bounded and floored to the snap
 * step, and only then become dates through the day's clock. Bounds are applied while values are
 * still floating point, because converting an out-of-range double to an integer is undefined.
 * Creating by drag builds on the same conversion as a single position, so both snap alike.
 */
#include "OrvuUI/Grid/GridGeometry.h"

#include <algorithm>
#include <cmath>

#include "OrvuUI/Geometry/DayClock.h"

namespace orvu {

namespace {

constexpr int kMinutesPerDay = 1440;
// 1440 - 15 = 1425 minutes, which is 23:45.
constexpr int kLatestDropMinute = kMinutesPerDay - GridGeometry::snapMinutes;

// Minutes of y within a day that is `hourHeight` points an hour, or nullopt
// when the measures are unusable.
std::optional<double> rawMinutes(double y, double hourHeight) {
    // Written as a negated comparison so that a NaN hour height is refused too.
    if (!std::isfinite(y) || !(hourHeight > 0)) return std::nullopt;
    const double minutes = y / hourHeight * 60;
    if (std::isnan(minutes)) return std::nullopt;
    return minutes;
}

// A non-negative minute count no larger than a day, floored to the snap.
int flooredToSnap(double minutes) {
    // A tiny hour height can make the minutes infinite; clamping first brings them to 1440. In
    // range, 100 minutes are 6 whole steps, so 90.
    const double bounded = std::clamp(minutes, 0.0, double(kMinutesPerDay));
    const int steps = static_cast<int>(std::floor(bounded / GridGeometry::snapMinutes));
    return steps * GridGeometry::snapMinutes;
}

}  // namespace

int GridGeometry::nearestClamped(double value, int lowest, int highest, int fallback) {
    if (std::isnan(value)) return fallback;
    // The limits are compared before the cast, so infinities and huge values never reach it.
    const double rounded = std::round(value);
    if (rounded <= lowest) return lowest;
    if (rounded >= highest) return highest;
    return static_cast<int>(rounded);
}

int GridGeometry::nearestMinutes(double seconds) {
    return nearestClamped(seconds / 60, -kMaximumMinutes, kMaximumMinutes);
}

int GridGeometry::nearestSnappedMinutes(double translation, double hourHeight) {
    if (!std::isfinite(translation) || !(hourHeight > 0)) return 0;
    // Limiting the steps rather than the minutes keeps the multiplication by 15 within the
    // maximum.
    constexpr int maximumSteps = kMaximumMinutes / snapMinutes;
    // At 60 points an hour, a move of 40 points is 2.67 steps, which rounds to 3 and gives 45
    // minutes.
    return nearestClamped(translation / hourHeight * 60 / snapMinutes, -maximumSteps, maximumSteps) *
           snapMinutes;
}

int GridGeometry::minutesForY(double y, double hourHeight) {
    const auto minutes = rawMinutes(y, hourHeight);
    if (!minutes || *minutes < 0) return 0;
    return flooredToSnap(*minutes);
}

Date GridGeometry::dateForY(double y, Date day, double hourHeight, const GregorianCalendar& calendar) {
    return DayClock(day, calendar).date(minutesForY(y, hourHeight));
}

double GridGeometry::yFor(Date date, Date day, double hourHeight, const GregorianCalendar& calendar) {
    return DayClock(day, calendar).minutes(date) / 60 * hourHeight;
}

Date GridGeometry::dropStart(double y, double hourHeight, Date day, const GregorianCalendar& calendar) {
    const DayClock clock(day, calendar);
    const auto minutes = rawMinutes(y, hourHeight);
    if (!minutes) return clock.dayStart();
    // 23:50 is 1430 minutes and becomes 1425; a y above the column is negative and is clamped to
    // 0.
    const int start = *minutes < kLatestDropMinute ? flooredToSnap(*minutes) : kLatestDropMinute;
    return clock.date(start);
}

int GridGeometry::hourForY(double y, double hourHeight) {
    if (!std::isfinite(y) || !(hourHeight > 0)) return 0;
    const double hours = y / hourHeight;
    if (!(hours > 0)) return 0;
    // The last hour also takes in positions at or below the column's end, and the cast after it
    // sees only values under 23.
    if (hours >= 23) return 23;
    return static_cast<int>(hours);
}

std::optional<GridGeometry::DateRange> GridGeometry::dragCreateRange(double startY, double currentY, Date day,
                                                                     double hourHeight,
                                                                     const GregorianCalendar& calendar) {
    if (!std::isfinite(startY) || !std::isfinite(currentY)) return std::nullopt;
    // Sorting the two ends lets an upward drag work like a downward one.
    const double top = std::max(std::min(startY, currentY), 0.0);
    const double bottom = std::min(std::max(startY, currentY), 24 * hourHeight);
    const Date start = dateForY(top, day, hourHeight, calendar);
    const Date end = dateForY(bottom, day, hourHeight, calendar);
    // The length is taken after snapping: at 60 points an hour, 16 to 29 collapses to nothing,
    // while 14 to 16 spans 0:00 to 0:15 and is kept.
    if (end.secondsSince(start) < snapMinutes * 60) return std::nullopt;
    return DateRange{start, end};
}

std::optional<int> GridGeometry::columnIndexForX(double x, const QList<QRectF>& columns) {
    if (columns.isEmpty()) return std::nullopt;
    if (x < columns.first().normalized().left()) return 0;
    if (x >= columns.last().normalized().right()) return static_cast<int>(columns.size() - 1);
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QRectF column = columns.at(i).normalized();
        // The right edge is excluded, so an edge shared by two columns belongs to the right-hand
        // one.
        if (column.left() <= x && x < column.right()) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<GridElement> GridGeometry::hit(const GridScene& scene, QPointF point) {
    // Walks backwards because later elements lie on top; on a shared edge the later one therefore
    // wins.
    for (auto it = scene.elements.crbegin(); it != scene.elements.crend(); ++it) {
        if (!it->isInteractive) continue;
        const QRectF frame = it->frame.normalized();
        if (frame.left() <= point.x() && point.x() <= frame.right() && frame.top() <= point.y() &&
            point.y() <= frame.bottom())
            return *it;
    }
    return std::nullopt;
}

std::optional<GridGeometry::ResizeEdge> GridGeometry::resizeEdge(QPointF point, const QRectF& tile,
                                                                 double strip) {
    const QRectF rect = tile.normalized();
    if (point.x() < rect.left() || point.x() > rect.right()) return std::nullopt;
    // For a tile from 0 to 20 with a strip of 6, the top strip is 0 up to but not including 6, and
    // the bottom one starts just past 14.
    if (point.y() >= rect.top() && point.y() < rect.top() + strip) return ResizeEdge::top;
    if (point.y() > rect.bottom()) return std::nullopt;
    if (point.y() > rect.bottom() - strip) return ResizeEdge::bottom;
    return std::nullopt;
}

}  // namespace orvu
