/*
 * Works out the strip's total width and each column's frame, both with the leading bleed added
 * once.
 */
#include "OrvuUI/Grid/GridPhoneColumnsInputs.h"

namespace orvu {

double GridPhoneColumnsInputs::width() const {
    return static_cast<double>(days.size()) * columnWidth + leadingBleed;
}

QRectF GridPhoneColumnsInputs::column(qsizetype index) const {
    return QRectF(static_cast<double>(index) * columnWidth + leadingBleed, 0, columnWidth, height());
}

}  // namespace orvu
