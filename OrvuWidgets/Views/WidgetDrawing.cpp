/*
 * Holds the colour and label rules that the views share, so that an element follows the
 * full-colour or accented form in one place. The functions keep no state beyond one constant
 * colour; the palette and the form come from the context passed in.
 */
#include "OrvuWidgets/Views/WidgetDrawing.h"

#include <QtCore/QLocale>

#include "OrvuCore/WidgetContract/WidgetColor.h"

namespace orvu {

QColor WidgetDrawing::todayAccentColor() {
    static const QColor red = QColor::fromRgbF(1.0f, 0.22f, 0.24f, 1.0f);
    return red;
}

QString WidgetDrawing::weekdayTitle(Date date, const GregorianCalendar& calendar) {
    const int weekday = calendar.components(CalendarComponent::Weekday, date).weekday.value_or(1);
    const QStringList names = calendar.weekdaySymbols(GregorianCalendar::SymbolWidth::Full);
    // Weekdays count from 1 and the list from 0, so weekday 2 reads index 1; an index outside the
    // list gives an empty name.
    const QString name = names.value(weekday - 1);
    const QString locale = calendar.locale();
    return (locale.isEmpty() ? QLocale() : QLocale(locale)).toUpper(name);
}

QColor WidgetDrawing::eventColor(const WidgetEvent& event, const AppThemePalette& palette) {
    return widgetColor(event.calendarColorHex).value_or(palette.accent);
}

QColor WidgetDrawing::tint(const QColor& fullColor, const QColor& otherwise, bool accentable,
                           const WidgetViewContext& context) {
    if (context.isFullColor()) return fullColor;
    if (!accentable) return otherwise;
    QColor accent = context.palette().accent;
    // If `otherwise` has opacity 0.12, the accent is drawn at 0.12 too.
    accent.setAlphaF(otherwise.alphaF());
    return accent;
}

QColor WidgetDrawing::withOpacity(QColor color, double factor) {
    color.setAlphaF(color.alphaF() * factor);
    return color;
}

QColor WidgetDrawing::primary(const WidgetViewContext& context) {
    return context.palette().textPrimary;
}

}  // namespace orvu
