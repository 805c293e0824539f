#pragma once

#include <QtCore/QHashFunctions>
#include <algorithm>
#include <cstdint>

namespace orvu {

// Horizontal extent of a laid-out item in points.
struct TimedEventSpan {
    double x = 0.0;
    double width = 0.0;

    bool operator==(const TimedEventSpan&) const = default;
};

namespace timed_event_layout_detail {
inline constexpr double kStackIndent = 8.0;
}

// One timed item placed in a day column: left edge and width as fractions of
// the usable column width, the stacking depth of its overlap group, its
// drawing order, and its column within that group.
template <typename Item>
struct TimedEventLayoutItem {
    Item item;
    double leading = 0.0;
    double width = 1.0;
    std::int64_t depth = 0;
    std::int64_t zOrder = 0;
    std::int64_t column = 0;
    std::int64_t columnCount = 1;

    bool operator==(const TimedEventLayoutItem&) const = default;

    // A copy moved into slice `column` of its group's span cut into `sliceCount`
    // equal slices. A slice count below 1 divides by 1 (the whole span) but is
    // stored as given.
    TimedEventLayoutItem resliced(std::int64_t newColumn, std::int64_t sliceCount) const {
        const double spanStart = leading - static_cast<double>(column) * width;
        const double spanWidth = static_cast<double>(columnCount) * width;
        const double divisor = sliceCount < 1 ? 1.0 : static_cast<double>(sliceCount);
        TimedEventLayoutItem copy = *this;
        copy.width = spanWidth / divisor;
        copy.leading = spanStart + static_cast<double>(newColumn) * copy.width;
        copy.column = newColumn;
        copy.columnCount = sliceCount;
        return copy;
    }

    // Points inside a container: the usable width is the container less both
    // insets (at least 1); each stacking level indents by 8 points; the width
    // loses the gap and the indent and never drops below `minimumWidth`.
    TimedEventSpan span(double containerWidth, double inset, double gap, double minimumWidth) const {
        const double usable = std::max(containerWidth - 2.0 * inset, 1.0);
        const double indent = static_cast<double>(depth) * timed_event_layout_detail::kStackIndent;
        double pointWidth = width * usable - gap - indent;
        if (pointWidth < minimumWidth) pointWidth = minimumWidth;
        return {leading * usable + inset + indent, pointWidth};
    }
};

template <typename Item>
size_t qHash(const TimedEventLayoutItem<Item>& value, size_t seed = 0) {
    // Adding 0.0 folds negative zero into positive zero.
    return qHashMulti(seed, value.item, value.leading + 0.0, value.width + 0.0, value.depth, value.zOrder,
                      value.column, value.columnCount);
}

}  // namespace orvu
