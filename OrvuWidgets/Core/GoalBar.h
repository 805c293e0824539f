#pragma once

#include <QtCore/QString>

namespace orvu {

// The daily-goal bar of the focus widget as values: how much of the track
// the fill covers and what the bar says to assistive technology. A plain
// value.
struct GoalBar {
    // Even an empty goal shows this much of the fill.
    static constexpr double kMinimumFill = 0.001;

    double progress = 0;  // the fraction of the goal reached

    // `progress` clamped to [kMinimumFill, 1]; a value that is not a number
    // gives kMinimumFill.
    double fillFraction() const;
    // The progress in whole percent, halves away from zero, then "%"
    // ("100%" for a full bar).
    QString accessibleValue() const;
};

}  // namespace orvu
