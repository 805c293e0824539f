/*
 * Divides the width beside the time column evenly among the days: 750 points with a 50 point time
 * column and 7 days give 100 each.
 */
#include "OrvuUI/Grid/GridAllDayInputs.h"

namespace orvu {

double GridAllDayInputs::columnWidth() const {
    if (days.isEmpty()) return 0;
    const double width = (this->width - timeColumnWidth) / static_cast<double>(days.size());
    // NaN fails this comparison and also gives 0.
    return width > 0 ? width : 0;
}

QList<QRectF> GridAllDayInputs::columns() const {
    const double c = columnWidth();
    QList<QRectF> rects;
    rects.reserve(days.size());
    for (qsizetype i = 0; i < days.size(); ++i)
        rects.append(QRectF(timeColumnWidth + static_cast<double>(i) * c, 0, c, 0));
    return rects;
}

}  // namespace orvu
