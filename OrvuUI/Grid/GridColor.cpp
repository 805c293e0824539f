/*
 * Derives fainter colours by scaling alpha: 0.5 times 0.2 gives 0.1.
 */
#include "OrvuUI/Grid/GridColor.h"

#include <algorithm>
#include <cmath>

namespace orvu {

GridColor GridColor::opacity(double factor) const {
    // A NaN or infinite factor also changes nothing.
    if (!qt.isValid() || !std::isfinite(factor)) return *this;
    QColor copy = qt;
    copy.setAlphaF(static_cast<float>(std::clamp(qt.alphaF() * factor, 0.0, 1.0)));
    return GridColor(copy);
}

}  // namespace orvu
