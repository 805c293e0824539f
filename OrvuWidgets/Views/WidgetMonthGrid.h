#pragma once

#include <QtCore/QPointF>
#include <QtCore/QString>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuWidgets/Views/WidgetAgendaFonts.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The month calendar of the month widget: a row of very short weekday
// symbols, then six weeks from the calendar's first weekday, each led by its
// week number ("month.week.<row>"). A day ("month.day.<yyyy-MM-dd>") shows
// its number (bold and white on a red circle today; days of the
// neighbouring months at 35 %) over up to three dots, one per event starting
// that day, in the events' order.
struct WidgetMonthGrid {
    static constexpr double kWeekNumberWidth = 20;
    static constexpr double kRowSpacing = 2;
    static constexpr double kDayBox = 18;
    static constexpr double kDotSize = 3;
    static constexpr double kDotSpacing = 1.5;
    static constexpr int kMaximumDots = 3;

    // The id of a day's cell.
    static QString dayID(Date day, const GregorianCalendar& calendar);
    // Adds the grid at `origin`, `width` wide, for the month of `now`, its
    // weeks beginning on `firstWeekday` (1 Sunday ... 7 Saturday); returns
    // its height.
    static double place(WidgetScene& scene, Date now, int firstWeekday,
                        const std::vector<WidgetEvent>& events, QPointF origin, double width,
                        const WidgetAgendaFonts& fonts, const WidgetViewContext& context);
};

}  // namespace orvu
