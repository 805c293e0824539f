#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuWidgets/Views/WidgetDayKind.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The top of a timeline column: today's upper-case weekday in the today red
// over the day of the month, or "TOMORROW" alone.
struct WidgetTimelineDayHeader {
    static constexpr double kTracking = 0.25;

    WidgetDayKind kind = WidgetDayKind::today;
    Date date;  // the start of the column's day

    // The header's height.
    double height(const WidgetViewContext& context) const;
    // Elements "<idPrefix>.header" (label) and, for today,
    // "<idPrefix>.dayNumber", from `frame`'s top left.
    void add(const QRectF& frame, const QString& idPrefix, const WidgetViewContext& context,
             WidgetScene& scene) const;
};

}  // namespace orvu
