#pragma once

#include <QtCore/QRectF>
#include <QtGui/QImage>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"

class QPainter;

namespace orvu {

// The moving highlight over content that the on-device language model is
// producing: the content is shown at 40 % opacity except a soft band one
// content width wide whose fully opaque centre sweeps from half a width left
// of the content to half a width past its right edge every 1.5 seconds, then
// starts again at the left. Inactive, or with Reduce Motion on, the content
// is drawn unchanged and no frames are needed.
//
// The phase comes from the clock alone (seconds since 2001). Pure functions
// and a painter; paint() runs on the thread that owns the paint device.
//
//   IntelligenceShimmer::paint(painter, rect, rendered, clock->now(), isSummarising, reduceMotion);
class IntelligenceShimmer {
public:
    IntelligenceShimmer() = delete;

    static constexpr double kCycleSeconds = 1.5;
    static constexpr double kDimOpacity = 0.4;

    // (t mod 1.5) / 1.5 in [0, 1); 0 for an instant that is not a finite number.
    static double phase(Date now);
    // Whether the shimmer runs (and its host needs frames).
    static bool isRunning(bool isActive, const ReduceMotionSetting& reduceMotion);
    // The mask's opacity at `fraction` of the content's width (0 left edge,
    // 1 right edge) at `phase`: 1 at the band's centre 2 x phase - 0.5,
    // falling linearly to 0.4 half a width away and staying there beyond.
    static double maskOpacity(double phase, double fraction);

    // Draws `content` into `target`, masked while the shimmer runs. Leaves the
    // painter's state as it found it.
    static void paint(QPainter& painter, const QRectF& target, const QImage& content, Date now, bool isActive,
                      const ReduceMotionSetting& reduceMotion);
};

}  // namespace orvu
