/*
 * Draws the head of a timeline column as one or two stacked elements in scene coordinates, each
 * with its text relative to itself. height() and add() build their fonts through the same two
 * helpers and branch on the same kind, so a caller can place the next part directly below by
 * adding height() to the frame's top.
 */
#include "OrvuWidgets/Views/WidgetTimelineDayHeader.h"

#include <QtCore/QCoreApplication>

#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/TextMeasurer.h"
#include "OrvuWidgets/Views/WidgetDayHeader.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetFonts.h"

namespace orvu {

namespace {

GridFont labelFont(const GridStyle& style) {
    // The spacing goes on before the font is prepared, and the metrics come from the prepared
    // font, so measured and drawn text both include the tracking.
    QFont tracked = WidgetFonts::font(style, 10, GridFontWeight::semibold).qt;
    tracked.setLetterSpacing(QFont::AbsoluteSpacing, WidgetTimelineDayHeader::kTracking);
    const QFont prepared = style.measurer().prepared(tracked);
    return GridFont(prepared, style.measurer().metrics(prepared));
}

GridFont dayNumberFont(const GridStyle& style) {
    return WidgetFonts::font(style, 28, GridFontWeight::light);
}

}  // namespace

double WidgetTimelineDayHeader::height(const WidgetViewContext& context) const {
    const GridStyle& style = *context.style;
    // Must follow the elements add() makes. With line heights of 12 and 34, today is 46 high and
    // tomorrow 12.
    return labelFont(style).lineHeight + (kind == WidgetDayKind::today ? dayNumberFont(style).lineHeight : 0);
}

void WidgetTimelineDayHeader::add(const QRectF& frame, const QString& idPrefix,
                                  const WidgetViewContext& context, WidgetScene& scene) const {
    const GridStyle& style = *context.style;
    const AppThemePalette& palette = context.palette();
    const GridFont label = labelFont(style);
    const bool isToday = kind == WidgetDayKind::today;
    const QString text = WidgetDayHeader::label(kind, date, context.calendar);
    // Today's accent passes through tint(), which knows the rendering mode; the other label takes
    // the palette's secondary colour directly.
    const QColor color = isToday ? WidgetDrawing::tint(WidgetDrawing::todayAccentColor(),
                                                       WidgetDrawing::primary(context), true, context)
                                 : palette.textSecondary;
    GridElement header;
    header.id = idPrefix + QStringLiteral(".header");
    header.kind = GridElementKind::dayHeaderLarge;
    header.frame = QRectF(frame.left(), frame.top(), frame.width(), label.lineHeight);
    header.accessibilityLabel = text;
    header.parts.append(
        GridText::oneLine(text, label, style.color(color), QRectF(0, 0, frame.width(), label.lineHeight)));
    scene.scene.elements.append(std::move(header));
    // Past this point the day is today, the one kind whose height() includes the number's line.
    if (kind != WidgetDayKind::today) return;

    const GridFont number = dayNumberFont(style);
    const DateComponents parts =
        context.calendar.components(CalendarComponent::Day | CalendarComponent::Month, date);
    const int day = parts.day.value_or(1);
    // Months count from 1 and the list from 0, so March (3) reads index 2. QList::value() gives an
    // empty string for an index outside the list.
    const QString month = context.calendar.monthSymbols().value(parts.month.value_or(1) - 1);
    GridElement dayNumber;
    dayNumber.id = idPrefix + QStringLiteral(".dayNumber");
    dayNumber.kind = GridElementKind::dayNumber;
    dayNumber.frame = QRectF(frame.left(), frame.top() + label.lineHeight, frame.width(), number.lineHeight);
    // The drawn number lacks its month, so the label speaks both, as in "14 March".
    dayNumber.accessibilityLabel = QStringLiteral("%1 %2").arg(day).arg(month);
    dayNumber.parts.append(GridText::oneLine(QString::number(day), number, style.color(palette.textPrimary),
                                             QRectF(0, 0, frame.width(), number.lineHeight)));
    scene.scene.elements.append(std::move(dayNumber));
}

}  // namespace orvu
