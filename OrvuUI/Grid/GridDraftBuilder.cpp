#include "OrvuUI/Grid/GridDraftBuilder.h"

#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuUI/Grid/GridDayLayout.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kMinimumMinutes = 15;
constexpr double kMinimumHeight = 2;
constexpr double kLabelMinimumHeight = 24;
constexpr double kOutlineRadius = 4;
constexpr double kOutlineFillOpacity = 0.3;
constexpr double kSlotFillOpacity = 0.25;
constexpr double kSlotStrokeWidth = 1.5;
constexpr double kInset = 2;

const QString kRangeSeparator = QStringLiteral(" \u2013 ");

// Minutes after the start of the day of a position, floored to a quarter
// hour and kept within the day; 0 for a position or hour height that is not
// usable.
double minutesForY(double y, double hourHeight) {
    if (!std::isfinite(y) || !(hourHeight > 0)) return 0;
    const double minutes = y / hourHeight * 60;
    if (!(minutes >= 0)) return 0;
    return std::floor(std::min(minutes, kMinutesPerDay) / kMinimumMinutes) * kMinimumMinutes;
}

Date dateForY(double y, Date day, double hourHeight, const GregorianCalendar& calendar) {
    const Date start = calendar.startOfDay(day);
    return calendar.adding(CalendarComponent::Minute, static_cast<int>(minutesForY(y, hourHeight)), start)
        .value_or(start);
}

// Where a range S to E lies in the day: y and height before snapping.
struct RangeGeometry {
    double y = 0;
    double height = 0;
};

RangeGeometry rangeGeometry(Date start, Date end, Date day, double hourHeight,
                            const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(day);
    const Date dayEnd = calendar.adding(CalendarComponent::Day, 1, dayStart).value_or(dayStart);
    const double m0 = std::max(start.secondsSince(dayStart) / 60, 0.0);
    const double m1 = std::max(std::min(dayEnd, end).secondsSince(dayStart) / 60, m0 + kMinimumMinutes);
    return {m0 / 60 * hourHeight,
            std::max((std::min(m1, kMinutesPerDay) - m0) / 60 * hourHeight, kMinimumHeight)};
}

QString clockLabel(Date start, Date end, const QString& separator, const GridStyle& style) {
    return TimeFormat::clockTime(start, style.timeMode()) + separator +
           TimeFormat::clockTime(end, style.timeMode());
}

// The outline shared by the drag range and the ghost, with its label once
// the range is tall enough before snapping.
GridElement rangeOutline(const QString& id, const QRectF& frame, double unsnappedHeight, const QColor& base,
                         const QString& label, const GridStyle& style) {
    GridElement element;
    element.id = id;
    element.kind = GridElementKind::ghostTile;
    element.frame = frame;
    const GridColor color = style.color(base);
    GridShape shape;
    shape.form = GridShape::RoundedRect{kOutlineRadius};
    shape.rect = QRectF(0, 0, frame.width(), frame.height());
    shape.fill = color.opacity(kOutlineFillOpacity);
    shape.stroke = GridStroke{color, 1, {}, 0, false};
    element.parts.append(shape);
    if (unsnappedHeight >= kLabelMinimumHeight) {
        const GridFont& font = style.font(GridFontRole::ghostLabel);
        element.parts.append(GridText{label, font, style.colors().textPrimary,
                                      QRectF(6, 4, std::max(frame.width() - 12, 0.0), font.lineHeight), 1,
                                      GridText::Align::leading, false});
    }
    return element;
}

}  // namespace

QList<GridElement> GridDraftBuilder::elements(const GridTimedDay& day, qsizetype index, const QRectF& frame,
                                              const GridTimedInputs& inputs, const GridTimedContext& context,
                                              double tileAreaWidth,
                                              const std::optional<TimedEventLayoutItem<QString>>& ghostLayout,
                                              const GridStyle& style, const GregorianCalendar& calendar) {
    Q_UNUSED(context);
    const double hourHeight = inputs.hourHeight;
    QList<GridElement> result;

    if (inputs.dragCreate && inputs.dragCreate->day == day.day) {
        const auto& drag = *inputs.dragCreate;
        const double lo = std::max(std::min(drag.startY, drag.currentY), 0.0);
        const double hi = std::min(std::max(drag.startY, drag.currentY), 24 * hourHeight);
        const Date start = dateForY(lo, day.day, hourHeight, calendar);
        const Date end = dateForY(hi, day.day, hourHeight, calendar);
        const RangeGeometry range = rangeGeometry(start, end, day.day, hourHeight, calendar);
        const QRectF rect =
            style.snap(QRectF(kInset, range.y, std::max(frame.width() - 2 * kInset, 1.0), range.height));
        result.append(rangeOutline(QStringLiteral("drag-create"), rect.translated(frame.x(), 0), range.height,
                                   style.inputs().theme.palette.accent,
                                   clockLabel(start, end, kRangeSeparator, style), style));
    }

    if (inputs.newEventSlot && inputs.newEventSlot->day == day.day) {
        const QRectF rect = style.snap(
            QRectF(frame.x() + kInset, inputs.newEventSlot->y, frame.width() - 2 * kInset, hourHeight));
        GridElement slot;
        slot.id = QStringLiteral("new-event-slot-") + QString::number(index);
        slot.kind = GridElementKind::dropHighlight;
        slot.frame = rect;
        const GridColor accent = style.colors().accent;
        GridShape shape;
        shape.form = GridShape::RoundedRect{kOutlineRadius};
        shape.rect = QRectF(0, 0, rect.width(), rect.height());
        shape.fill = accent.opacity(kSlotFillOpacity);
        shape.stroke = GridStroke{accent, kSlotStrokeWidth, {}, 0, false};
        slot.parts.append(shape);
        result.append(std::move(slot));
    }

    if (day.ghost && ghostLayout) {
        const auto [x, width] = GridDayLayout::span(*ghostLayout, tileAreaWidth, style.metrics());
        const RangeGeometry range =
            rangeGeometry(day.ghost->start, day.ghost->end, day.day, hourHeight, calendar);
        const QRectF rect = style.snap(QRectF(x, range.y, width, range.height));
        result.append(rangeOutline(
            QStringLiteral("draft-ghost"), rect.translated(frame.x(), 0), range.height, day.ghost->color,
            clockLabel(day.ghost->start, day.ghost->end, kRangeSeparator, style), style));
    }
    return result;
}

}  // namespace orvu
