#pragma once

#include <QtCore/QPointF>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <array>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"

class QPainter;

namespace orvu {

// The small round, multicoloured mark beside content that the on-device
// language model writes. A filled circle of 0.9 x `size` points, painted with
// a conic gradient of six colours and centred in a square of 1.15 x `size`
// (its layout size). While the model works, and Reduce Motion is off, the
// colours make one clockwise turn every 2.4 seconds and the circle is drawn
// at 80 % opacity; otherwise the gradient stands unrotated at full opacity.
//
// The turn takes its phase from the clock alone (seconds since 2001), so
// every badge on screen turns in step. The host redraws it on every frame
// while needsFrames() is true and stops its frame timer otherwise. Painting
// runs on the thread that owns the paint device; colours() is thread-safe.
//
//   IntelligenceBadge badge(summariser.isWorking(), 14.0);
//   badge.paint(painter, origin, clock->now(), reduceMotion);
class IntelligenceBadge {
public:
    static constexpr double kTurnSeconds = 2.4;
    static constexpr double kLayoutScale = 1.15;
    static constexpr double kMarkScale = 0.9;
    static constexpr double kWorkingOpacity = 0.8;

    // Orange, pink, violet, blue, teal and orange again, in sRGB, opaque.
    static const std::array<QColor, 6>& colors();

    // The clockwise angle of a working badge at `now`, in degrees in [0, 360);
    // 0 for an instant that is not a finite number.
    static double turnDegrees(Date now);

    IntelligenceBadge(bool isWorking, double size) : m_isWorking(isWorking), m_size(size) {}

    bool isWorking() const { return m_isWorking; }
    double size() const { return m_size; }

    // Working, with Reduce Motion off.
    bool isAnimating(const ReduceMotionSetting& reduceMotion) const;
    bool needsFrames(const ReduceMotionSetting& reduceMotion) const { return isAnimating(reduceMotion); }
    // turnDegrees(now) while animating, else 0.
    double rotationDegrees(Date now, const ReduceMotionSetting& reduceMotion) const;
    double markOpacity(const ReduceMotionSetting& reduceMotion) const;

    // The side of the square the badge takes (1.15 x size).
    double layoutSide() const { return kLayoutScale * m_size; }
    // The circle inside the square whose top left corner is `origin`.
    QRectF markRect(QPointF origin = QPointF()) const;

    QString accessibilityLabel() const;

    // Draws the badge into the square whose top left corner is `origin`.
    // Leaves the painter's state as it found it.
    void paint(QPainter& painter, QPointF origin, Date now, const ReduceMotionSetting& reduceMotion) const;

private:
    bool m_isWorking = false;
    double m_size = 0;
};

}  // namespace orvu
