/*
 * Splits the width right of the gutter evenly over the days; columns() takes its step from
 * columnWidth(), so the two agree.
 */
#include "OrvuUI/Grid/GridTimedInputs.h"

#include <algorithm>

namespace orvu {

double GridTimedInputs::columnWidth() const {
    if (days.isEmpty()) return 0;
    // Width 760, gutter 60 and 7 days give 100.
    return std::max((width - gutterWidth) / static_cast<double>(days.size()), 1.0);
}

QList<QRectF> GridTimedInputs::columns() const {
    const double w = columnWidth();
    QList<QRectF> frames;
    frames.reserve(days.size());
    for (qsizetype i = 0; i < days.size(); ++i)
        frames.append(QRectF(gutterWidth + w * static_cast<double>(i), 0, w, height()));
    return frames;
}

}  // namespace orvu
