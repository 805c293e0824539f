/*
 * Turns the current minute into one y position and builds all parts of a single element around it.
 * The line comes first, in up to three pieces plus an upright bar when a shown day is today, then
 * the capsule and last its text. The time is measured before the capsule is placed, because its
 * width sets the capsule's.
 */
#include "OrvuUI/Grid/NowLine.h"

#include <algorithm>
#include <optional>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

QList<GridElement> NowLine::elements(const Inputs& inputs, const GridStyle& style,
                                     const GregorianCalendar& calendar) {
    const GridColors& colors = style.colors();
    const GridFont& pillFont = style.font(GridFontRole::nowPill);
    const int minutes = DayClock::wholeMinutesIntoDay(inputs.now, calendar);
    const int hour = minutes / 60;
    const int minute = minutes % 60;
    const double y = minutes / 60.0 * inputs.hourHeight;

    GridElement element;
    element.id = QStringLiteral("now");
    element.kind = GridElementKind::nowLine;
    element.frame = QRectF(0, 0, inputs.width, 24 * inputs.hourHeight);

    std::optional<QRectF> today;
    // The two lists may differ in length; stopping at the shorter one keeps both lookups below in
    // range.
    const qsizetype framed = std::min(inputs.days.size(), inputs.columns.size());
    for (qsizetype i = 0; i < framed; ++i) {
        if (calendar.isDateInSameDay(inputs.days[i], inputs.now)) {
            today = inputs.columns[i];
            break;
        }
    }
    if (today) {
        const QRectF& column = *today;
        // The pieces meet at the column's edges, and one without width is left out: a column
        // starting at x 0 has no left piece, one reaching the grid's right edge no right piece.
        // Each is centred on y, so at y 630 the thin ones cover 629.5 to 630.5 and the thick one
        // 629 to 631.
        if (column.left() > 0)
            element.parts.append(
                GridShape::filled(GridShape::Rect{}, QRectF(0, y - 0.5, column.left(), 1), colors.red));
        if (column.width() > 0)
            element.parts.append(GridShape::filled(
                GridShape::Rect{}, QRectF(column.left(), y - 1, column.width(), 2), colors.red));
        if (inputs.width - column.right() > 0)
            element.parts.append(GridShape::filled(
                GridShape::Rect{}, QRectF(column.right(), y - 0.5, inputs.width - column.right(), 1),
                colors.red));
        element.parts.append(
            GridShape::filled(GridShape::Rect{}, QRectF(column.left() - 0.75, y - 5, 2, 10), colors.red));
    } else if (inputs.width > 0) {
        element.parts.append(
            GridShape::filled(GridShape::Rect{}, QRectF(0, y - 0.5, inputs.width, 1), colors.red));
    }

    const QString time = TimeFormat::clockTime(hour, minute, style.timeMode());
    const double timeWidth = GridTextLayout::layoutWidth(style.measurer(), time, pillFont);
    // Starts where HourGutter puts the local hour, past the zone strips, so zone labels are not
    // covered. The 8 extra points of width are the text's 4-point inset on both sides. With a line
    // height of 14 the pill is 16 tall and centred on y.
    const QRectF pill(inputs.zoneCount * style.metrics().zoneGutterWidth, y - 8, timeWidth + 8,
                      pillFont.lineHeight + 2);
    GridShape capsule;
    capsule.form = GridShape::Capsule{};
    capsule.rect = pill;
    capsule.fill = colors.red;
    element.parts.append(capsule);
    element.parts.append(GridText{time, pillFont, colors.white,
                                  QRectF(pill.left() + 4, pill.top() + 1, timeWidth + 1, pillFont.lineHeight),
                                  1, GridText::Align::leading, false});
    return {element};
}

}  // namespace orvu
