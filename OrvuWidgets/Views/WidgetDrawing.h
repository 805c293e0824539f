#pragma once

#include <QtCore/QString>
#include <QtGui/QColor>

#include "OrvuCore/WidgetContract/WidgetEvent.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Theme/AppThemePalette.h"
#include "OrvuWidgets/Views/WidgetViewContext.h"

namespace orvu {

// The colours and labels every widget view shares.
struct WidgetDrawing {
    // The red that marks today (day labels, the now line, the month title,
    // the today circle): sRGB 1, 0.22, 0.24.
    static QColor todayAccentColor();
    // The wide weekday name of `date` in `calendar`'s zone and locale,
    // upper-cased by that locale's rules ("MONDAY").
    static QString weekdayTitle(Date date, const GregorianCalendar& calendar);
    // An event's calendar colour (widgetColor of its hex text), else the
    // palette's accent.
    static QColor eventColor(const WidgetEvent& event, const AppThemePalette& palette);
    // The colour an element is drawn in: `fullColor` when the widget is in
    // full colour; otherwise the accent tint for an accentable element and
    // `otherwise` for the rest, each keeping `otherwise`'s opacity.
    static QColor tint(const QColor& fullColor, const QColor& otherwise, bool accentable,
                       const WidgetViewContext& context);
    // `color` with its opacity multiplied by `factor`.
    static QColor withOpacity(QColor color, double factor);
    // The foreground the accented form draws in where full colour has its
    // own ("primary"): the palette's primary text colour.
    static QColor primary(const WidgetViewContext& context);
};

}  // namespace orvu
