/*
 * Places a day's label and its day number on one line, for the compact and the regular header
 * alike. The number is measured first and keeps its full width at the right edge, and the label
 * gets what is left. Both are appended to the scene, and the returned height lets the caller place
 * what follows.
 */
#include "OrvuWidgets/Views/WidgetDayHeader.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetSceneParts.h"

namespace orvu {

QString WidgetDayHeader::label(WidgetDayKind kind, Date date, const GregorianCalendar& calendar) {
    if (kind == WidgetDayKind::tomorrow) return QCoreApplication::translate("WidgetDayHeader", "TOMORROW");
    return WidgetDrawing::weekdayTitle(date, calendar);
}

double WidgetDayHeader::place(WidgetScene& scene, WidgetDayKind kind, Date date, bool compact, QPointF origin,
                              double width, const WidgetAgendaFonts& fonts,
                              const WidgetViewContext& context) {
    const GridFont& labelFont = compact ? fonts.compactHeaderLabel : fonts.headerLabel;
    const GridFont& numberFont = compact ? fonts.compactDayNumber : fonts.dayNumber;
    const double raise = compact ? 3 : 4;
    const AppThemePalette& palette = context.palette();

    const QString number = QString::number(context.calendar.component(CalendarComponent::Day, date));
    const double numberWidth = WidgetSceneParts::width(number, numberFont, context);
    // A number 30 wide in a header of 332 leaves 332 - 30 - 8 - 4 = 290 for the label; a header
    // too narrow for both gives it zero.
    const double labelWidth = std::max(0.0, width - numberWidth - kSpacing - kMinimumGap);

    const QString text = label(kind, date, context.calendar);
    // Only today's label takes part in the accent tint; tomorrow's keeps the secondary text colour
    // in both forms.
    const QColor labelColor = kind == WidgetDayKind::today
                                  ? WidgetDrawing::tint(WidgetDrawing::todayAccentColor(),
                                                        WidgetDrawing::primary(context), true, context)
                                  : palette.textSecondary;
    scene.scene.elements.append(WidgetSceneParts::textElement(
        QStringLiteral("agenda.header.label"), GridElementKind::dayHeaderLarge,
        QRectF(origin, QSizeF(labelWidth, labelFont.lineHeight)), text, labelFont, labelColor, context));

    GridElement day = WidgetSceneParts::textElement(
        QStringLiteral("agenda.header.day"), GridElementKind::dayNumber,
        QRectF(QPointF(origin.x() + width - numberWidth, origin.y() - raise),
               QSizeF(numberWidth, numberFont.lineHeight)),
        number, numberFont, palette.textPrimary, context, 1, GridText::Align::trailing);
    // A bare number says little when read aloud, so the spoken label is the day with its month
    // name, in the calendar's locale and time zone.
    day.accessibilityLabel = DateFormat::fromTemplate(QStringLiteral("dMMMM"), context.calendar.locale(),
                                                      context.calendar.timeZone())
                                 .format(date);
    scene.scene.elements.append(std::move(day));
    // The raise is not subtracted: a regular number 34 high ends 30 below `origin`, yet 34 is
    // returned.
    return std::max(labelFont.lineHeight, numberFont.lineHeight);
}

}  // namespace orvu
