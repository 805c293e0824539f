#include "OrvuCore/Focus/FocusSeconds.h"

#include <cmath>
#include <limits>

namespace orvu {

qint64 FocusSeconds::whole(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 0;
    const double rounded = std::round(seconds);
    // 2^63 is the first double past the range.
    if (rounded >= 9223372036854775808.0) return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(rounded);
}

}  // namespace orvu
