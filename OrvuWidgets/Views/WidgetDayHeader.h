#pragma once

#include <QtCore/QPointF>
#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuWidgets/Views/WidgetAgendaFonts.h"
#include "OrvuWidgets/Views/WidgetDayKind.h"
#include "OrvuWidgets/Views/WidgetScene.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The header over a day's list: the day's label at the top left ("TOMORROW",
// or today's upper-cased weekday in the today red, which the accented form
// tints) and the day of the month at the top right, raised a little above
// the label's top. The compact form (medium widget) is smaller.
struct WidgetDayHeader {
    static constexpr double kSpacing = 8;
    static constexpr double kMinimumGap = 4;

    // "TOMORROW" for tomorrow, else the weekday title of `date`.
    static QString label(WidgetDayKind kind, Date date, const GregorianCalendar& calendar);
    // Adds the header's elements ("agenda.header.label", "agenda.header.day")
    // at `origin`, `width` wide; returns the height it takes.
    static double place(WidgetScene& scene, WidgetDayKind kind, Date date, bool compact, QPointF origin,
                        double width, const WidgetAgendaFonts& fonts, const WidgetViewContext& context);
};

}  // namespace orvu
