#pragma once

#include <QtCore/QPointF>
#include <optional>

namespace orvu {

// Counts clicks for grids that take the raw press and release: a press (or
// a release) within the desktop's double-click interval and distance of the
// previous press (release) counts one more, up to 3; otherwise it counts 1.
// Presses and releases are counted apart, so a slow first release and a
// quick second one give the release a higher count than its press.
// Timestamps are the input events' milliseconds.
//
//   const int clicks = counter.press(event->position(), event->timestamp());
//
// Main thread only.
class GridClickCounter {
public:
    static constexpr int kMaximumCount = 3;

    // The desktop's interval (QStyleHints::mouseDoubleClickInterval) and
    // distance (QStyleHints::mouseDoubleClickDistance).
    GridClickCounter();
    GridClickCounter(int intervalMilliseconds, double distance);

    int press(QPointF point, quint64 timestamp) { return count(m_press, point, timestamp); }
    int release(QPointF point, quint64 timestamp) { return count(m_release, point, timestamp); }

private:
    struct Last {
        QPointF point;
        quint64 timestamp = 0;
        int count = 0;
    };
    int count(std::optional<Last>& last, QPointF point, quint64 timestamp) const;

    int m_interval;
    double m_distance;
    std::optional<Last> m_press;
    std::optional<Last> m_release;
};

}  // namespace orvu
