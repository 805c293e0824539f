#pragma once

#include <QtCore/QRectF>
#include <QtCore/QString>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetAppearanceSnapshot.h"
#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgets/Views/WidgetDayKind.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// One day of the large agenda timeline, top down 6 points apart: the day
// header, the all-day strip when the day has an all-day event, and the hour
// grid filling the rest of the height. Element ids begin with
// "timeline.today" or "timeline.tomorrow".
struct WidgetTimelineDayColumn {
    static constexpr double kSpacing = 6;

    WidgetDayKind kind = WidgetDayKind::today;
    Date date;           // the start of the day shown
    Date referenceDate;  // the entry's date: now
    int startHour = 0;
    int visibleHours = 0;
    bool showsCurrentTime = false;

    QString idPrefix() const;
    void add(const std::vector<WidgetEvent>& events, const WidgetAppearanceSnapshot& appearance,
             const QRectF& frame, const WidgetViewContext& context, WidgetScene& scene) const;
};

}  // namespace orvu
