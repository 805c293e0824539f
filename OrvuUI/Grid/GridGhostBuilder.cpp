/*
 * Turns times, geometry and text for unsaved events and focus blocks into single drawable
 * elements. Every builder forms a rectangle in points, has the style snap it, and places shapes,
 * symbols and texts relative to the snapped frame's own corner. The event blocks get their
 * vertical extent from dates through the context's clock and hour height, while the focus tiles
 * are handed y and height by the caller. Parts are appended background first, and low elements go
 * without their label, time or meta line. No state is kept between calls.
 */
#include "OrvuUI/Grid/GridGhostBuilder.h"

#include <algorithm>

#include "OrvuUI/Grid/EventTileBuilder.h"
#include "OrvuUI/Grid/EventTileText.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kMinimumPreviewMinutes = 15;
constexpr double kColumnInset = 2;
constexpr double kPreviewMinimumHeight = 2;
constexpr double kPreviewRadius = 4;
constexpr double kPreviewFillOpacity = 0.3;
constexpr double kPreviewLabelMinimumHeight = 24;
constexpr double kDraftRadius = 5;
constexpr double kDraftMinimumHeight = 15;
constexpr double kDraftFillOpacity = 0.85;
constexpr double kDraftTwoLinesAbove = 30;
constexpr double kDraftTimeFrom = 50;
constexpr double kDraftTimeOpacity = 0.7;
constexpr double kFocusRadius = 5;
constexpr double kFocusDraftRadius = 6;
constexpr double kFocusDraftMetaAbove = 30;
constexpr double kFocusDraftCentredUpTo = 15;
constexpr double kAccentBarWidth = 3;

// The standard placement in a column starting at x 0.
double columnElementWidth(double columnWidth) {
    // The floor keeps the width positive: a column 3 points wide would otherwise give 3 - 4 = -1.
    return std::max(columnWidth - 2 * kColumnInset, 1.0);
}

// Leaves fill and stroke at their defaults; the caller sets whichever the part needs.
GridShape shape(GridShape::Form form, const QRectF& rect) {
    GridShape made;
    made.form = form;
    made.rect = rect;
    return made;
}

// Common start of all four builders: the parts list is still empty, and the accessibility label
// stays unset unless one is passed, which focusWindowTile alone does.
GridElement element(const QString& id, GridElementKind kind, const QRectF& frame, double alpha,
                    bool isInteractive, std::optional<QString> accessibilityLabel = std::nullopt) {
    GridElement made;
    made.id = id;
    made.kind = kind;
    made.frame = frame;
    made.alpha = alpha;
    made.alphaMode = GridAlphaMode::perPart;
    made.isInteractive = isInteractive;
    made.accessibilityLabel = std::move(accessibilityLabel);
    return made;
}

}  // namespace

GridElement GridGhostBuilder::previewTile(const QString& id, const QColor& color, Date start, Date end,
                                          const QString& label, std::optional<Span> span, double columnWidth,
                                          const GridTimedContext& context, const GridStyle& style) {
    const double startMinutes = context.clock.minutes(start);
    // A start before the day gives negative minutes and is drawn from the top of the column.
    const double m0 = startMinutes >= 0 ? startMinutes : 0;
    // The order of the limits matters: the end is cut to the day, raised to the quarter hour, then
    // capped at 1440. From 600 to 605 becomes 600 to 615, also when the end lies before the start.
    // A start at 1435 is raised to 1450 and capped to 1440, so the day's end wins and five minutes
    // remain.
    const double m1 =
        std::min(std::max(context.clock.minutes(std::min(end, context.dayEnd)), m0 + kMinimumPreviewMinutes),
                 kMinutesPerDay);
    const double y = m0 / 60 * context.hourHeight;
    // The floor also covers a start at or past minute 1440, where m1 - m0 is zero or negative.
    const double height = std::max((m1 - m0) / 60 * context.hourHeight, kPreviewMinimumHeight);
    // A span is used exactly as given, without the column inset.
    const double x = span ? span->x : kColumnInset;
    const double width = span ? span->width : columnElementWidth(columnWidth);
    // Parts are sized from the snapped frame, not from the requested width and height, so the
    // outline meets the frame's edges after rounding.
    const QRectF frame = style.snap(QRectF(x, y, width, height));
    const double w = frame.width();
    const double h = frame.height();

    GridElement made = element(id, GridElementKind::ghostTile, frame, 1, false);
    GridShape outline = shape(GridShape::RoundedRect{kPreviewRadius}, QRectF(0, 0, w, h));
    outline.fill = style.color(color).opacity(kPreviewFillOpacity);
    outline.stroke = GridStroke{style.color(color), 1, {}, 0, false};
    made.parts.append(outline);
    // Tests the height before snapping, so rounding cannot make the label come and go at the
    // threshold.
    if (height >= kPreviewLabelMinimumHeight) {
        const GridFont& font = style.font(GridFontRole::ghostLabel);
        // Six points stay free on both sides; the floor gives an empty rectangle instead of a
        // negative width in tiles narrower than 12 points.
        made.parts.append(GridText{label, font, style.colors().textPrimary,
                                   QRectF(6, 4, std::max(w - 12, 0.0), font.lineHeight), 1,
                                   GridText::Align::leading, false});
    }
    return made;
}

GridElement GridGhostBuilder::draftBlock(const QString& title, const QColor& color, Date start, Date end,
                                         double columnWidth, const GridTimedContext& context,
                                         const GridStyle& style) {
    // Both ends are raised to 0 but have no upper limit. A block from -60 to 30 keeps its 30
    // minutes after the day's start.
    const double ms = std::max(context.clock.minutes(start), 0.0);
    const double me = std::max(context.clock.minutes(end), 0.0);
    const double y = ms / 60 * context.hourHeight;
    // Height before the gap below is taken off. The frame is one point shorter, so a following
    // block does not touch: an hour at 48 points gives h0 48 and a frame of about 47. The fixed
    // thresholds further down compare h0, whereas the checks that text fits compare the snapped h.
    const double h0 = std::max((me - ms) / 60 * context.hourHeight, kDraftMinimumHeight);
    const QRectF frame = style.snap(QRectF(kColumnInset, y, columnElementWidth(columnWidth), h0 - 1));
    const double w = frame.width();
    const double h = frame.height();
    // Seven points on the left clear the accent bar, four remain on the right.
    const double textWidth = std::max(w - 11, 0.0);
    const GridFont& titleFont = style.font(GridFontRole::draftTitle);
    const GridFont& timeFont = style.font(GridFontRole::draftTime);
    // A second title line and the time line only where they end inside the
    // block at the font's real line height (large text scales need more room).
    const int lines = h0 > kDraftTwoLinesAbove && 3 + 2 * titleFont.lineHeight <= h ? 2 : 1;

    // The id is fixed, so two draft blocks in one scene would share it.
    GridElement made = element(QStringLiteral("draft-block"), GridElementKind::ghostTile, frame, 1, true);
    GridShape body = shape(GridShape::RoundedRect{kDraftRadius}, QRectF(0, 0, w, h));
    body.fill = style.color(color).opacity(kDraftFillOpacity);
    made.parts.append(body);
    // Appended after the body and at full opacity, so the accent stands out from the 85 percent
    // fill. Two of its corners repeat the body's radius to follow the rounded edge.
    GridShape bar =
        shape(GridShape::Uneven{{kDraftRadius, kDraftRadius, 0, 0}}, QRectF(0, 0, kAccentBarWidth, h));
    bar.fill = style.color(color);
    made.parts.append(bar);
    made.parts.append(GridText{title, titleFont, style.colors().white,
                               QRectF(7, 3, textWidth, lines * titleFont.lineHeight), lines,
                               GridText::Align::leading, false});
    // The time line follows the lines the title really takes, not the lines allowed. With a title
    // line height of 14, a one-line title puts the time at 3 + 14 + 1 = 18, a two-line title at
    // 32. A time line height of 12 then needs a block of 30 or 44 points.
    const int taken =
        std::min(GridTextLayout::naturalLineCount(style.measurer(), title, titleFont, textWidth), lines);
    if (h0 >= kDraftTimeFrom && 3 + taken * titleFont.lineHeight + 1 + timeFont.lineHeight <= h) {
        made.parts.append(
            GridText{EventTileText::rangeText(start, end, style.timeMode()), timeFont,
                     style.colors().white.opacity(kDraftTimeOpacity),
                     QRectF(7, 3 + taken * titleFont.lineHeight + 1, textWidth, timeFont.lineHeight), 1,
                     GridText::Align::leading, false});
    }
    return made;
}

GridElement GridGhostBuilder::focusWindowTile(const QString& id, const QString& label,
                                              const QString& accessibilityLabel, const QColor& color,
                                              bool isSelected, double y, double height, double columnWidth,
                                              const GridStyle& style) {
    // The minimum height is applied before snapping and keeps a window of zero or negative height
    // visible.
    const QRectF frame = style.snap(
        QRectF(kColumnInset, y, columnElementWidth(columnWidth), std::max(height, kPreviewMinimumHeight)));
    const double w = frame.width();
    const double h = frame.height();
    const QRectF whole(0, 0, w, h);
    const GridColor solid = style.color(color);

    GridElement made = element(id, GridElementKind::focusDraftTile, frame, 1, true, accessibilityLabel);
    // The stripes go in before the body, whose faint 7 percent fill then covers them evenly.
    if (!isSelected) made.parts.append(GridStripes{whole, kFocusRadius, solid.opacity(0.16)});
    GridShape body = shape(GridShape::RoundedRect{kFocusRadius}, whole);
    body.fill = solid.opacity(isSelected ? 0.26 : 0.07);
    body.stroke = isSelected ? GridStroke{solid, 1.5} : GridStroke{solid.opacity(0.75), 1, {4, 3}};
    made.parts.append(body);

    // The filled circle spans 4 to 20 vertically, so a lower tile has no room for it and shows its
    // state through fill and stroke alone.
    if (h >= 20) {
        if (isSelected) {
            GridShape circle = shape(GridShape::Circle{}, QRectF(5, 4, 16, 16));
            circle.fill = solid;
            made.parts.append(circle);
            const QString check = QStringLiteral("checkmark");
            const double pointSize = style.symbolSize(9);
            if (const auto bitmap = style.symbol(check, pointSize, GridFontWeight::bold)) {
                // Centres the bitmap on (13, 12), the middle of the circle: a 9 by 8 bitmap starts
                // at (8.5, 8).
                made.parts.append(
                    GridSymbol{check, pointSize, GridFontWeight::bold, style.colors().white,
                               QPointF(13 - bitmap->size.width() / 2, 12 - bitmap->size.height() / 2)});
            }
        } else {
            // Half a point further in and one point smaller than the filled circle, so both share
            // the centre (13, 12) and selecting the window does not shift the mark.
            GridShape circle = shape(GridShape::Circle{}, QRectF(5.5, 4.5, 15, 15));
            circle.stroke = GridStroke{solid, 1.5};
            made.parts.append(circle);
        }
    }

    const GridFont& font = style.font(GridFontRole::ghostLabel);
    // Needs at least two points above and below the line. The rectangle spans the whole tile, so
    // the label is centred on the tile and not on the space beside the circle.
    if (h >= 4 + font.lineHeight) {
        made.parts.append(GridText{
            label, font, isSelected ? style.colors().label : style.colors().label.opacity(0.6),
            QRectF(0, (h - font.lineHeight) / 2, w, font.lineHeight), 1, GridText::Align::center, false});
    }
    return made;
}

GridElement GridGhostBuilder::focusDraftTile(const QString& id, const QString& title, const QString& meta,
                                             const QColor& color, double y, double height, double columnWidth,
                                             const GridStyle& style) {
    const GridTilePalette palette = style.palette(color, TileState::accepted, GridTileVariant::plain);
    const QRectF frame = style.snap(QRectF(kColumnInset, y, columnElementWidth(columnWidth), height));
    const double w = frame.width();
    const double h = frame.height();
    const QRectF whole(0, 0, w, h);
    const GridFont& titleFont = style.font(GridFontRole::tileTitleFocus);
    const GridFont& metaFont = style.font(GridFontRole::tileMeta);
    const double lt = titleFont.lineHeight;
    // Low tiles centre the title, taller ones pin it 3 points down. If the line is taller than the
    // tile, top turns negative and the overflow is shared: h 12 and lt 14 give -1.
    const double top = height <= kFocusDraftCentredUpTo ? (h - lt) / 2 : 3;

    GridElement made = element(id, GridElementKind::focusDraftTile, frame, palette.dimOpacity, false);
    GridShape body = shape(GridShape::RoundedRect{kFocusDraftRadius}, whole);
    body.fill = palette.bg;
    made.parts.append(body);

    double titleX = 7;
    const QString moon = QStringLiteral("moon.fill");
    const double moonSize = style.symbolSize(9);
    // The bitmap is looked up for its measurements; the part itself stores name, size and weight.
    // Without a bitmap the title moves left to 7. With an alignment width of 9 it starts at 7 + 9
    // + 4 = 20.
    if (const auto bitmap = style.symbol(moon, moonSize, GridFontWeight::regular)) {
        made.parts.append(GridSymbol{moon, moonSize, GridFontWeight::regular, palette.fg,
                                     QPointF(7, top + (lt - bitmap->size.height()) / 2)});
        titleX = 7 + bitmap->alignmentRect.width() + 4;
    }
    made.parts.append(GridText{title, titleFont, palette.fg,
                               QRectF(titleX, top, std::max(w - 4 - titleX, 0.0), lt), 1,
                               GridText::Align::leading, false});
    // Above 30 points the title is never centred, so top is 3 here. With line heights of 14 and 12
    // the meta line ends at 3 + 14 + 1 + 12 = 30, which must lie within h.
    if (height > kFocusDraftMetaAbove && !meta.isEmpty() && top + lt + 1 + metaFont.lineHeight <= h) {
        made.parts.append(GridText{meta, metaFont, palette.fgSecondary,
                                   QRectF(7, top + lt + 1, std::max(w - 11, 0.0), metaFont.lineHeight), 1,
                                   GridText::Align::leading, false});
    }
    GridShape bar = shape(GridShape::Uneven{{kFocusDraftRadius, kFocusDraftRadius, 0, 0}},
                          QRectF(0, 0, kAccentBarWidth, h));
    bar.fill = palette.accent;
    made.parts.append(bar);
    // Kept apart from the body and appended last, so the dashes run over both the fill and the
    // accent bar.
    GridShape outline = shape(GridShape::RoundedRect{kFocusDraftRadius}, whole);
    outline.stroke = GridStroke{palette.stroke, 1, {3, 2}};
    made.parts.append(outline);
    return made;
}

}  // namespace orvu
