#include "OrvuUI/Tiles/TileSizeStep.h"

#include <algorithm>
#include <cmath>

namespace orvu {

namespace {

constexpr int kMaximumTitleLines = 3;

// Title lines of a tall tile: (height - 6 - 14 x scale) / (15 x scale) rounded
// toward zero, within 1 ... 3. The quotient is clamped while still a double,
// so no value reaches the integer conversion out of range.
int tallTitleLines(double height, double scale) {
    const double lines = std::trunc((height - 6 - 14 * scale) / (15 * scale));
    if (!std::isfinite(lines)) return lines > 0 ? kMaximumTitleLines : 1;
    return static_cast<int>(std::clamp(lines, 1.0, static_cast<double>(kMaximumTitleLines)));
}

}  // namespace

TileSizeStep TileSizeStep::resolve(double height, double width, double scale, bool isRoutine) {
    if (width < narrowWidth) return {Kind::narrow, 1};
    if (isRoutine) return {Kind::oneLine, 1};
    if (!std::isfinite(height) || !std::isfinite(scale) || scale <= 0) return {Kind::tiny, 1};
    if (height <= tinyMaximum * scale) return {Kind::tiny, 1};
    if (height <= oneLineMaximum * scale) return {Kind::oneLine, 1};
    if (height < tallMinimum * scale) return {Kind::titleAndMeta, 1};
    return {Kind::tall, tallTitleLines(height, scale)};
}

}  // namespace orvu
