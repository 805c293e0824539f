/*
 * Builds the previews that lie over a day column's tiles. Each block below handles one kind of
 * preview and appends to the same list, so the order of the blocks is the drawing order and moving
 * one changes what covers what. GridGhostBuilder shapes all of them but the new-event slot, which
 * is assembled here. The ghost depends on GridColumnTiles::build having run first, as its
 * placement and tile width come from there.
 */
#include "OrvuUI/Grid/GridDraftBuilder.h"

#include <algorithm>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Grid/GridDayLayout.h"
#include "OrvuUI/Grid/GridGeometry.h"
#include "OrvuUI/Grid/GridGhostBuilder.h"
#include "OrvuUI/Grid/GridStyle.h"

namespace orvu {

namespace {

constexpr double kInset = 2;
constexpr double kSlotRadius = 4;
constexpr double kSlotFillOpacity = 0.25;
constexpr double kSlotStrokeWidth = 1.5;
constexpr double kFocusDraftGap = 1;
constexpr double kFocusDraftMinimumHeight = 2;

const QString kRangeSeparator = QStringLiteral(" \u2013 ");
const QString kFocusDraftSeparator = QStringLiteral("\u2013");

QColor focusDraftColor() {
    return QColor::fromRgbF(0.2f, 0.66f, 0.33f, 1.0f);
}

QString clockLabel(Date start, Date end, const QString& separator, const GridStyle& style) {
    return TimeFormat::clockTime(start, style.timeMode()) + separator +
           TimeFormat::clockTime(end, style.timeMode());
}

// The GridGhostBuilder calls here receive a width but no column position, so their elements are
// shifted to the column afterwards. Moving the frame is enough, because the parts are relative to
// its origin.
GridElement movedRight(GridElement element, double dx) {
    element.frame.translate(dx, 0);
    return element;
}

}  // namespace

QList<GridElement> GridDraftBuilder::elements(const GridTimedDay& day, qsizetype index, const QRectF& frame,
                                              const GridTimedInputs& inputs, const GridTimedContext& context,
                                              double tileAreaWidth,
                                              const std::optional<TimedEventLayoutItem<QString>>& ghostLayout,
                                              const GridStyle& style, const GregorianCalendar& calendar) {
    const double hourHeight = inputs.hourHeight;
    const QString column = QString::number(index);
    QList<GridElement> result;

    if (!day.focusDrafts.isEmpty()) {
        const QString title = localized("OrvuUI", QStringLiteral("Focus"));
        for (qsizetype n = 0; n < day.focusDrafts.size(); ++n) {
            const GridTimedDay::Range& draft = day.focusDrafts[n];
            // At 48 points per hour a draft from 9:00 to 9:30 runs from 432 to 456. One point is
            // taken off as a gap to whatever follows, leaving 23; a draft of no length gets the
            // minimum of 2 instead of -1.
            const double y0 = context.clock.minutes(draft.lowerBound) / 60 * hourHeight;
            const double y1 = context.clock.minutes(draft.upperBound) / 60 * hourHeight;
            result.append(movedRight(
                GridGhostBuilder::focusDraftTile(
                    QStringLiteral("focus-draft-") + column + u'-' + QString::number(n), title,
                    clockLabel(draft.lowerBound, draft.upperBound, kFocusDraftSeparator, style),
                    focusDraftColor(), y0, std::max(y1 - y0 - kFocusDraftGap, kFocusDraftMinimumHeight),
                    frame.width(), style),
                frame.x()));
        }
    }

    if (inputs.dragCreate && inputs.dragCreate->day == day.day) {
        const auto& drag = *inputs.dragCreate;
        // A drag may run upwards, so the ends are ordered first: from 300 to 240 gives lo 240 and
        // hi 300. The limits then keep a pointer beyond the column's top or bottom from reaching
        // into a neighbouring day.
        const double lo = std::max(std::min(drag.startY, drag.currentY), 0.0);
        const double hi = std::min(std::max(drag.startY, drag.currentY), 24 * hourHeight);
        const Date start = GridGeometry::dateForY(lo, day.day, hourHeight, calendar);
        const Date end = GridGeometry::dateForY(hi, day.day, hourHeight, calendar);
        // No Span is passed, since this range took no part in the day's layout, unlike the ghost
        // further down.
        result.append(movedRight(
            GridGhostBuilder::previewTile(QStringLiteral("drag-create"), style.inputs().theme.palette.accent,
                                          start, end, clockLabel(start, end, kRangeSeparator, style),
                                          std::nullopt, frame.width(), context, style),
            frame.x()));
    }

    if (inputs.newEventSlot && inputs.newEventSlot->day == day.day) {
        // This rectangle already contains the column's x, so the slot is not passed through
        // movedRight. The inset applies on both sides: a 120-point column gives 116 before
        // snapping.
        const QRectF rect = style.snap(
            QRectF(frame.x() + kInset, inputs.newEventSlot->y, frame.width() - 2 * kInset, hourHeight));
        GridElement slot;
        slot.id = QStringLiteral("new-event-slot-") + column;
        slot.kind = GridElementKind::dropHighlight;
        slot.frame = rect;
        const GridColor accent = style.colors().accent;
        GridShape shape;
        shape.form = GridShape::RoundedRect{kSlotRadius};
        // Uses the snapped size, so that the outline matches the frame exactly; the origin is 0, 0
        // because parts are relative to the frame.
        shape.rect = QRectF(0, 0, rect.width(), rect.height());
        shape.fill = accent.opacity(kSlotFillOpacity);
        shape.stroke = GridStroke{accent, kSlotStrokeWidth, {}, 0, false};
        slot.parts.append(shape);
        result.append(std::move(slot));
    }

    if (day.ghost && ghostLayout) {
        // Measured against the same width as the tiles, so the ghost falls into the column the
        // layout kept free for it. Its label shows the ghost's own times, even where the layout
        // clipped the end.
        const auto [x, width] = GridDayLayout::span(*ghostLayout, tileAreaWidth, style.metrics());
        const GridGhostInput& ghost = *day.ghost;
        result.append(movedRight(
            GridGhostBuilder::previewTile(GridDayLayout::ghostID, ghost.color, ghost.start, ghost.end,
                                          clockLabel(ghost.start, ghost.end, kRangeSeparator, style),
                                          GridGhostBuilder::Span{x, width}, frame.width(), context, style),
            frame.x()));
    }

    // Appended last, so the block being placed covers every other preview.
    if (inputs.draftBlock && inputs.draftBlock->day == day.day) {
        const auto& block = *inputs.draftBlock;
        result.append(movedRight(GridGhostBuilder::draftBlock(block.title, block.color, block.start,
                                                              block.end, frame.width(), context, style),
                                 frame.x()));
    }
    return result;
}

}  // namespace orvu
