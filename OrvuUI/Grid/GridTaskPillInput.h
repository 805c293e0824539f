#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// One task pill to build. `title` is the task's title as stored (possibly
// empty); `start` is the time the task is placed at, absent for a task
// without a time. Equality is memberwise. A plain value: any thread.
struct GridTaskPillInput {
    QString id;
    QString title;
    bool isCompleted = false;
    QColor tint;  // the brand of the palette
    std::optional<Date> start;
    std::optional<QString> accessibilityLabel;  // absent: the stored title

    bool operator==(const GridTaskPillInput&) const = default;
};

}  // namespace orvu
