#pragma once

#include <QtCore/QRectF>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The row above a timeline grid that names a day's all-day events: an
// "ALL-DAY" label in the hour gutter and, per day, a chip with a dot in the
// first event's colour, its title and "+N" for the others. The label's box
// is the gutter's width, or the label's own where that is wider.
struct WidgetAllDayStrip {
    static constexpr double kGutterWidth = 28;
    static constexpr double kSpacing = 10;
    static constexpr double kChipHeight = 18;
    static constexpr double kChipInset = 5;
    static constexpr double kChipRadius = 4;
    static constexpr double kChipSpacing = 4;
    static constexpr double kDotSize = 5;
    static constexpr double kBackgroundOpacity = 0.12;

    // The all-day events of the day holding `day`, by start.
    static std::vector<WidgetEvent> allDayEvents(Date day, const std::vector<WidgetEvent>& events,
                                                 const GregorianCalendar& calendar);
    // The strip's height: the chip's, or the label's when that is taller.
    static double height(const WidgetViewContext& context);
    // The label and one chip per date in `dates` (ids "<idPrefix>.allDay"
    // and "<idPrefix>.allDay.<index>"), across `frame`'s width from its top.
    // A date without all-day events leaves its place empty.
    static void add(const std::vector<Date>& dates, const std::vector<WidgetEvent>& events,
                    const QRectF& frame, const QString& idPrefix, const WidgetViewContext& context,
                    WidgetScene& scene);
};

}  // namespace orvu
