#include "OrvuWidgets/Core/GoalBar.h"

#include <algorithm>
#include <cmath>

namespace orvu {
namespace {

// Keeps the percent text within what an int holds, whatever was stored.
constexpr double kPercentLimit = 1'000'000;

}  // namespace

double GoalBar::fillFraction() const {
    if (std::isnan(progress)) return kMinimumFill;
    return std::clamp(progress, kMinimumFill, 1.0);
}

QString GoalBar::accessibleValue() const {
    const double percent =
        std::isnan(progress) ? 0 : std::clamp(progress * 100, -kPercentLimit, kPercentLimit);
    return QString::number(static_cast<int>(std::round(percent))) + QLatin1Char('%');
}

}  // namespace orvu
