/*
 * Builds the phone's strip of timed day columns and, during a drag, one tile to draw over it. The
 * strip's inputs are first turned into the timed grid's inputs; the timed builder then makes each
 * day's column, and the column rules and now line follow. Each column's tile inputs are kept by
 * event id with the column's context, and the live tile is rebuilt from such a pair, so a drag
 * needs no new columns.
 */
#include "OrvuUI/Grid/GridPhoneColumns.h"

#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTimedBuilder.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

constexpr double kLiftRadius = 6;
constexpr double kLiftShadowOpacity = 0.28;
constexpr double kLiftShadowRadius = 10;
constexpr double kLiftShadowOffset = 5;
constexpr double kHandleOpacity = 0.4;
constexpr double kHandleWidth = 28;
constexpr double kHandleHeight = 4;
constexpr double kTopHandleY = 4;
constexpr double kBottomHandleRise = 8;
constexpr double kSlotOpacity = 0.18;

// The bleed takes the gutter's place, the selected event doubles as the focused one, and the timed
// grid's own now indicator stays off because nowLine() adds the strip's.
GridTimedInputs timedInputs(const GridPhoneColumnsInputs& inputs) {
    GridTimedInputs timed;
    timed.days = inputs.days;
    timed.width = inputs.width();
    timed.gutterWidth = inputs.leadingBleed;
    timed.hourHeight = inputs.hourHeight;
    timed.now = inputs.now;
    timed.accountEmails = inputs.accountEmails;
    timed.selectedDate = inputs.now;
    timed.selectedEventID = inputs.selectedEventID;
    timed.focusedEventID = inputs.selectedEventID;
    timed.showsNowIndicator = false;
    timed.focusElapsedWash = inputs.focusElapsedWash;
    return timed;
}

// Thin across the days before and after today, thick across today, and a
// tick at today's left edge; none when no day is today.
std::optional<GridElement> nowLine(const GridPhoneColumnsInputs& inputs, const GridStyle& style,
                                   const GregorianCalendar& calendar) {
    qsizetype today = -1;
    for (qsizetype i = 0; i < inputs.days.size() && today < 0; ++i)
        if (calendar.isDateInSameDay(inputs.days[i].day, inputs.now)) today = i;
    if (today < 0) return std::nullopt;

    // Whole minutes keep the line still within a minute: 09:30 is 570 minutes, so at an hour
    // height of 48 it lies at 456.
    const double y = DayClock::wholeMinutesIntoDay(inputs.now, calendar) / 60.0 * inputs.hourHeight;
    const double bleed = inputs.leadingBleed;
    // Day 2 with columns 120 wide and a bleed of 8 runs from 248 to 368; the thin line before it
    // then covers 8 to 248.
    const double left = static_cast<double>(today) * inputs.columnWidth + bleed;
    const double right = left + inputs.columnWidth;
    const double width = inputs.width();
    const GridColor& red = style.colors().red;

    GridElement line;
    line.id = QStringLiteral("now");
    line.kind = GridElementKind::nowLine;
    // The frame starts at the strip's origin, so the parts, which are relative to it, can use
    // strip coordinates unchanged.
    line.frame = QRectF(0, 0, width, inputs.height());
    if (left - bleed > 0)
        line.parts.append(
            GridShape::filled(GridShape::Rect{}, style.snap(QRectF(bleed, y - 0.5, left - bleed, 1)), red));
    if (inputs.columnWidth > 0)
        line.parts.append(GridShape::filled(GridShape::Rect{},
                                            style.snap(QRectF(left, y - 1, inputs.columnWidth, 2)), red));
    if (width - right > 0)
        line.parts.append(
            GridShape::filled(GridShape::Rect{}, style.snap(QRectF(right, y - 0.5, width - right, 1)), red));
    line.parts.append(
        GridShape::filled(GridShape::Rect{}, style.snap(QRectF(left - 1.5, y - 5.5, 3, 11)), red));
    return line;
}

}  // namespace

GridPhoneColumns GridPhoneBuilder::columns(const GridPhoneColumnsInputs& inputs, const GridStyle& style,
                                           const GregorianCalendar& calendar) {
    const GridTimedInputs timed = timedInputs(inputs);
    const QSet<QString> ownAddresses = OrvuTileStateResolver::ownAddresses(inputs.accountEmails);

    GridPhoneColumns result;
    result.scene.size = QSizeF(inputs.width(), inputs.height());
    for (qsizetype i = 0; i < timed.days.size(); ++i) {
        GridColumnScene column =
            GridTimedBuilder::column(timed.days[i], i, timed, ownAddresses, style, calendar);
        result.scene.elements.append(std::move(column.elements));
        // Assigning over an earlier entry is what leaves an event of several days with its last
        // column; the context is copied, not moved, as all tiles of the column need it.
        for (auto& [id, input] : column.tiles)
            result.tiles.insert_or_assign(id, GridPhoneColumns::Tile{std::move(input), column.context});
    }
    result.scene.elements.append(GridTimedBuilder::columnRules(timed, timed.columns(), style));
    if (inputs.showsNow)
        if (std::optional<GridElement> line = nowLine(inputs, style, calendar))
            result.scene.elements.append(std::move(*line));
    return result;
}

QList<GridElement> GridPhoneBuilder::liveTile(const GridPhoneColumns::Tile& tile, double dx, double dy,
                                              double heightDelta, Date start, Date end, bool isMove,
                                              bool showsTopHandle, bool isLifted, const GridStyle& style) {
    // Built unmoved just for its id and frame, which tell where the strip shows the tile whatever
    // the drag changes.
    const GridElement shown = GridTileBuilder::tile(tile.input, tile.context, style);

    GridTileInput moved = tile.input;
    // The sideways move goes into the input before the build, while `dy` shifts the finished
    // frame; the parts are relative to that frame and follow it.
    moved.x += dx;
    moved.resizeHeightDelta = heightDelta;
    moved.previewStart = start;
    moved.previewEnd = end;
    GridElement live = GridTileBuilder::tile(moved, tile.context, style);
    live.id = shown.id;
    live.frame.translate(0, dy);
    if (!isLifted) return {live};

    const GridColors& colors = style.colors();
    // Measured after the rebuild, so the backing and the handles fit the resized tile.
    const double w = live.frame.width();
    const double h = live.frame.height();
    GridShape backing =
        GridShape::filled(GridShape::RoundedRect{kLiftRadius}, QRectF(0, 0, w, h), colors.canvas);
    backing.shadow =
        GridShadow{colors.black.opacity(kLiftShadowOpacity), kLiftShadowRadius, QSizeF(0, kLiftShadowOffset)};
    // Put before the tile's own parts, so that it and its shadow lie beneath them.
    live.parts.prepend(backing);
    const GridColor handle = colors.label.opacity(kHandleOpacity);
    const double handleX = (w - kHandleWidth) * 0.5;
    if (showsTopHandle)
        live.parts.append(GridShape::filled(
            GridShape::Capsule{}, QRectF(handleX, kTopHandleY, kHandleWidth, kHandleHeight), handle));
    // In a tile 60 tall this handle spans 52 to 56, leaving the same 4 below it as the top handle
    // has above it.
    live.parts.append(GridShape::filled(
        GridShape::Capsule{}, QRectF(handleX, h - kBottomHandleRise, kHandleWidth, kHandleHeight), handle));
    if (!isMove) return {live};

    GridElement slot;
    slot.id = shown.id + QStringLiteral("#slot");
    slot.kind = GridElementKind::ghostTile;
    // The frame of the unmoved tile, so the slot stays behind during the move; it comes first in
    // the returned list to lie under the live tile.
    slot.frame = shown.frame;
    slot.parts.append(GridShape::filled(GridShape::RoundedRect{kLiftRadius},
                                        QRectF(0, 0, shown.frame.width(), shown.frame.height()),
                                        style.color(tile.input.calendarColor).opacity(kSlotOpacity)));
    return {slot, live};
}

}  // namespace orvu
