#include "orvu_Calendar/Grids/GridClickCounter.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QStyleHints>
#include <algorithm>
#include <cmath>

namespace orvu {

GridClickCounter::GridClickCounter()
    : GridClickCounter(QGuiApplication::styleHints()->mouseDoubleClickInterval(),
                       QGuiApplication::styleHints()->mouseDoubleClickDistance()) {}

GridClickCounter::GridClickCounter(int intervalMilliseconds, double distance)
    : m_interval(std::max(intervalMilliseconds, 0)), m_distance(std::max(distance, 0.0)) {}

int GridClickCounter::count(std::optional<Last>& last, QPointF point, quint64 timestamp) const {
    int result = 1;
    if (last && timestamp >= last->timestamp && timestamp - last->timestamp <= quint64(m_interval)) {
        const QPointF d = point - last->point;
        if (std::hypot(d.x(), d.y()) <= m_distance) result = std::min(last->count + 1, kMaximumCount);
    }
    last = Last{point, timestamp, result};
    return result;
}

}  // namespace orvu
