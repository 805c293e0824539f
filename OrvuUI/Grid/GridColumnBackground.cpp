/*
 * Lists the background elements of one timed day column: weekend and selected-day tints, then the
 * hour lines, then the slot highlight, out-of-office tint and elapsed wash. The hour grid is the
 * one element always present; the others each depend on the day, the inputs or the idiom. Ids join
 * a fixed prefix with the column index, so they stay distinct as long as each column is given its
 * own index.
 */
#include "OrvuUI/Grid/GridColumnBackground.h"

#include <algorithm>

#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/WeekendTint.h"

namespace orvu {

namespace {

constexpr double kPhoneWeekendOpacity = 0.025;
constexpr double kSelectedDayOpacity = 0.03;
constexpr double kPhoneHourLineOpacity = 0.08;
constexpr double kSelectedHourOpacity = 0.08;
constexpr double kOutOfOfficeDarkOpacity = 0.2;
constexpr double kOutOfOfficeLightOpacity = 0.12;
constexpr double kElapsedOpacity = 0.6;

// Translucency comes from the fill colour; the element's alpha settings keep their defaults.
GridElement tint(const QString& prefix, qsizetype index, const QRectF& frame, GridShape::Form form,
                 const GridColor& fill) {
    GridElement element;
    element.id = prefix + QString::number(index);
    element.kind = GridElementKind::tint;
    element.frame = frame;
    GridShape shape;
    shape.form = form;
    shape.rect = QRectF(0, 0, frame.width(), frame.height());
    shape.fill = fill;
    element.parts.append(shape);
    return element;
}

}  // namespace

QList<GridElement> GridColumnBackground::elements(const GridTimedDay& day, qsizetype index, bool isToday,
                                                  const QRectF& frame, const GridTimedInputs& inputs,
                                                  const GridStyle& style, const GregorianCalendar& calendar) {
    const GridColors& colors = style.colors();
    const GridMetrics& metrics = style.metrics();
    const bool phone = style.inputs().idiom == GridIdiom::phone;
    const double hourHeight = inputs.hourHeight;
    // The slot, out-of-office and elapsed rectangles below measure y from 0, while the hour lines
    // are relative to the frame. They line up when the frame's top is 0.
    const double dayHeight = 24 * hourHeight;
    QList<GridElement> result;

    if (WeekendTint::covers(day.day, calendar))
        result.append(tint(QStringLiteral("tint-weekend-"), index, frame, GridShape::Rect{},
                           phone ? colors.label.opacity(kPhoneWeekendOpacity) : colors.weekendTint));

    // Marks the selected day only where there are other columns to tell it from, and leaves
    // today's column out even when it is selected.
    if (inputs.days.size() >= 2 && !phone && !isToday &&
        calendar.isDateInSameDay(day.day, inputs.selectedDate))
        result.append(tint(QStringLiteral("tint-selected-"), index, frame, GridShape::Rect{},
                           colors.accent.opacity(kSelectedDayOpacity)));

    GridElement grid;
    grid.id = QStringLiteral("grid-") + QString::number(index);
    grid.kind = GridElementKind::hourGrid;
    grid.frame = frame;
    GridLines lines;
    // 24 lines of two end points each. The points are read in pairs, so both ends of a line must
    // be appended together.
    lines.segments.reserve(48);
    // The last line is at hour 23; the bottom edge of the day gets none.
    for (int hour = 0; hour < 24; ++hour) {
        lines.segments.append(QPointF(0, hour * hourHeight));
        lines.segments.append(QPointF(frame.width(), hour * hourHeight));
    }
    lines.color = phone ? colors.label.opacity(kPhoneHourLineOpacity) : colors.separator;
    lines.width = metrics.hourLineWidth;
    grid.parts.append(std::move(lines));
    result.append(std::move(grid));

    if (inputs.selectedSlot && calendar.isDateInSameDay(inputs.selectedSlot->day, day.day)) {
        // Starts 1 point below the hour's line and ends on the next one, leaving the upper line
        // uncovered. With 48 points an hour, hour 9 covers 433 to 480.
        const double y = inputs.selectedSlot->hour * hourHeight + 1;
        result.append(tint(QStringLiteral("slot-"), index,
                           QRectF(frame.x() + 1, y, std::max(frame.width() - 2, 0.0), hourHeight - 1),
                           GridShape::RoundedRect{metrics.slotHighlightRadius},
                           colors.accent.opacity(kSelectedHourOpacity)));
    }

    if (day.outOfOfficeTint) {
        const bool dark = style.inputs().theme.scheme == ColorScheme::dark;
        result.append(tint(QStringLiteral("tint-ooo-"), index,
                           // Never a negative width that would spill into the left neighbour.
                           QRectF(frame.x() + 2, 0, std::max(frame.width() - 4, 0.0), dayHeight),
                           GridShape::Rect{},
                           style.color(*day.outOfOfficeTint)
                               .opacity(dark ? kOutOfOfficeDarkOpacity : kOutOfOfficeLightOpacity)));
    }

    if (inputs.focusElapsedWash) {
        // Minutes into this column's day, scaled to points: 90 minutes at 48 points an hour give
        // 72. Zero or negative values add no wash, and values beyond the day are cut to its full
        // height.
        const double elapsed = DayClock(day.day, calendar).minutes(inputs.now) / 60 * hourHeight;
        // A NaN fails the comparison and washes nothing.
        const double washed = elapsed > 0 ? std::min(elapsed, dayHeight) : 0;
        if (washed > 0)
            result.append(tint(QStringLiteral("focus-elapsed-"), index,
                               QRectF(frame.x(), 0, frame.width(), washed), GridShape::Rect{},
                               colors.canvas.opacity(kElapsedOpacity)));
    }
    return result;
}

}  // namespace orvu
