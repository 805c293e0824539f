/*
 * Builds each metrics set once, on first use, and returns a shared reference; initialisation of
 * function-local statics is thread-safe.
 */
#include "OrvuUI/Grid/GridMetrics.h"

namespace orvu {

const GridMetrics& GridMetrics::desktop() {
    static const GridMetrics metrics;
    return metrics;
}

const GridMetrics& GridMetrics::phone() {
    static const GridMetrics metrics = [] {
        GridMetrics phone;
        phone.tileMinimumWidth = 42;
        phone.createGutter = 0;
        phone.allDayPillSpacing = 4;
        return phone;
    }();
    return metrics;
}

}  // namespace orvu
