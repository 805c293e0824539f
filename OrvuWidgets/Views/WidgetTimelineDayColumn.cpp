/*
 * Stacks one day's parts by moving `y` down past each one and giving the hour grid what is left.
 * All parts get the same id prefix, which keeps the ids of two columns apart.
 */
#include "OrvuWidgets/Views/WidgetTimelineDayColumn.h"

#include <algorithm>

#include "OrvuWidgets/Views/WidgetAllDayStrip.h"
#include "OrvuWidgets/Views/WidgetTimelineDayHeader.h"
#include "OrvuWidgets/Views/WidgetTimelineGrid.h"

namespace orvu {

QString WidgetTimelineDayColumn::idPrefix() const {
    return kind == WidgetDayKind::today ? QStringLiteral("timeline.today")
                                        : QStringLiteral("timeline.tomorrow");
}

void WidgetTimelineDayColumn::add(const std::vector<WidgetEvent>& events,
                                  const WidgetAppearanceSnapshot& appearance, const QRectF& frame,
                                  const WidgetViewContext& context, WidgetScene& scene) const {
    const QString prefix = idPrefix();
    const WidgetTimelineDayHeader header{kind, date};
    header.add(frame, prefix, context, scene);
    // Relies on height() matching what header.add() just drew for the same context.
    double y = frame.top() + header.height(context) + kSpacing;

    if (!WidgetAllDayStrip::allDayEvents(date, events, context.calendar).empty()) {
        // The rectangle has no height of its own; the strip's height() supplies the step below.
        WidgetAllDayStrip::add({date}, events, QRectF(frame.left(), y, frame.width(), 0), prefix, context,
                               scene);
        y += WidgetAllDayStrip::height(context) + kSpacing;
    }

    const WidgetTimelineGrid grid{{date}, referenceDate, startHour, visibleHours, showsCurrentTime};
    // When header and strip use up the frame this height is 0, and the grid then adds nothing.
    grid.add(events, appearance, QRectF(frame.left(), y, frame.width(), std::max(frame.bottom() - y, 0.0)),
             prefix, context, scene);
}

}  // namespace orvu
