/*
 * Lays out one row of working places above the day columns. The width right of the time column is
 * split evenly, and the elements go into one scene in a fixed sequence: label, each day's tint and
 * location, column rules, bottom rule. Element frames are in scene coordinates, while the parts
 * inside count from their own element's top left corner. Each day is handled on its own: the flag
 * in its record decides between chip and bare line, with no comparison to the neighbouring day.
 */
#include "OrvuUI/Grid/GridLocationBuilder.h"

#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuUI/Grid/WeekendTint.h"

namespace orvu {

namespace {

constexpr double kLabelTrailing = 6;
constexpr double kChipLeft = 2;
// Counted from the column's left edge, not the chip's: with the chip starting at 2, text at 8 has
// 6 points of padding, the same as kTextTrailing leaves on the right.
constexpr double kTextStart = 8;
constexpr double kIconBaseSize = 10;
constexpr double kIconGap = 3;
constexpr double kTextTrailing = 6;
constexpr double kLineHeight = 2;
constexpr double kBottomRuleHeight = 1;

// Wraps a single part as an opaque element that takes no interaction; the label, the tints and the
// rules are made here.
GridElement plainElement(const QString& id, GridElementKind kind, const QRectF& frame, GridPart part) {
    GridElement element;
    element.id = id;
    element.kind = kind;
    element.frame = frame;
    element.alpha = 1;
    element.alphaMode = GridAlphaMode::perPart;
    element.isInteractive = false;
    element.parts.append(std::move(part));
    return element;
}

}  // namespace

GridScene GridLocationBuilder::build(const QList<GridLocationDay>& days, double width, double timeColumnWidth,
                                     const GridStyle& style, const GregorianCalendar& calendar) {
    const GridMetrics& metrics = style.metrics();
    const GridColors& colors = style.colors();
    const double rowHeight = metrics.locationRowHeight;
    const double chipHeight = metrics.locationChipHeight;
    // An empty list would divide by zero, and a time column wider than the row gives a negative
    // share; both end as a column width of 0. With a width of 752, a time column of 52 and 7 days,
    // `c` is 100.
    const double quotient = days.isEmpty() ? 0 : (width - timeColumnWidth) / static_cast<double>(days.size());
    const double c = quotient > 0 ? quotient : 0;
    const double hairline = 1 / style.scale();
    const double chipTop = (rowHeight - chipHeight) * 0.5;
    const double chipMid = chipTop + chipHeight * 0.5;
    const GridFont& labelFont = style.font(GridFontRole::rowLabel);
    const GridFont& chipFont = style.font(GridFontRole::locationChip);

    GridScene scene;
    scene.size = QSizeF(width, rowHeight);
    scene.elements.append(plainElement(
        QStringLiteral("location-label"), GridElementKind::rowLabel, QRectF(0, 0, timeColumnWidth, rowHeight),
        GridText{localized("OrvuUI", QStringLiteral("location")), labelFont, colors.textSecondary,
                 QRectF(0, (rowHeight - labelFont.lineHeight) * 0.5, timeColumnWidth - kLabelTrailing,
                        labelFont.lineHeight),
                 1, GridText::Align::trailing, false}));

    for (qsizetype i = 0; i < days.size(); ++i) {
        const GridLocationDay& day = days[i];
        const QString index = QString::number(i);
        const double x = timeColumnWidth + static_cast<double>(i) * c;

        // Comes before the title test, so a weekend column is tinted even when its day has no
        // location.
        if (WeekendTint::covers(day.day, calendar))
            scene.elements.append(plainElement(
                QStringLiteral("tint-") + index, GridElementKind::tint, QRectF(x, 0, c, rowHeight),
                GridShape::filled(GridShape::Rect{}, QRectF(0, 0, c, rowHeight), colors.weekendTint)));
        if (!day.title) continue;

        const GridTilePalette palette = style.palette(day.color, TileState::accepted, GridTileVariant::plain);
        GridElement element;
        element.id = day.id.value_or(QStringLiteral("location-") + index);
        element.kind = GridElementKind::workingLocation;
        element.frame = QRectF(x, 0, c, rowHeight);
        element.alpha = kElementOpacity;
        element.alphaMode = GridAlphaMode::group;
        element.isInteractive = true;
        element.accessibilityLabel =
            localized("MonthGrid", QStringLiteral("Working location, %1")).arg(*day.title);

        // A continuing day keeps 0, so its line starts at the column edge, where the line of the
        // previous column ended.
        double lineStart = 0;
        if (!day.continuesPreviousDay) {
            double textStart = kTextStart;
            std::optional<GridSymbol> icon;
            if (day.icon) {
                const double pointSize = style.symbolSize(kIconBaseSize);
                // When the style has no bitmap for the name, `icon` stays empty and the text stays
                // at 8, so no gap is left for a missing symbol.
                if (const auto bitmap = style.symbol(*day.icon, pointSize, GridFontWeight::regular)) {
                    icon = GridSymbol{*day.icon, pointSize, GridFontWeight::regular, palette.fg,
                                      QPointF(kTextStart, chipMid - bitmap->size.height() * 0.5)};
                    textStart = kTextStart + bitmap->alignmentRect.width() + kIconGap;
                }
            }
            // With a column of 100 and no icon, `room` is 86. A title 50 wide gives a chip of 62
            // and a line from 64 to 100; a title 200 wide is held to 86, the chip ends at 100 and
            // the line has no width.
            const double textWidth = GridTextLayout::layoutWidth(style.measurer(), *day.title, chipFont);
            const double room = std::max(c - textStart - kTextTrailing, 0.0);
            const double shown = textWidth <= room ? textWidth : room;
            const double chipWidth = textStart - kChipLeft + shown + kTextTrailing;

            GridShape chip;
            chip.form = GridShape::Capsule{};
            chip.rect = QRectF(kChipLeft, chipTop, chipWidth, chipHeight);
            chip.fill = palette.bg;
            element.parts.append(chip);
            if (icon) element.parts.append(*icon);
            // The text box is one point wider than `shown`, but `chipWidth` does not count that
            // point, so it comes out of the trailing padding.
            element.parts.append(
                GridText{*day.title, chipFont, palette.fg,
                         QRectF(textStart, chipTop + (chipHeight - chipFont.lineHeight) * 0.5, shown + 1,
                                chipFont.lineHeight),
                         1, GridText::Align::leading, false});
            lineStart = chipWidth + kChipLeft;
        }
        // In a column too narrow for the chip's padding, `lineStart` passes `c`; the clamp keeps
        // the width from going negative.
        element.parts.append(GridShape::filled(
            GridShape::Rect{},
            QRectF(lineStart, (rowHeight - kLineHeight) * 0.5, std::max(c - lineStart, 0.0), kLineHeight),
            style.color(day.color).opacity(kLineOpacity)));
        scene.elements.append(element);
    }

    // A separate loop, so that the rules follow every tint and location in the list.
    for (qsizetype j = 0; j < days.size(); ++j)
        scene.elements.append(plainElement(
            QStringLiteral("rule-") + QString::number(j), GridElementKind::columnRule,
            QRectF(timeColumnWidth + static_cast<double>(j) * c, 0, hairline, rowHeight),
            GridShape::filled(GridShape::Rect{}, QRectF(0, 0, hairline, rowHeight), colors.border)));
    scene.elements.append(plainElement(
        QStringLiteral("bottom-rule"), GridElementKind::columnRule,
        QRectF(0, rowHeight - kBottomRuleHeight, width, kBottomRuleHeight),
        GridShape::filled(GridShape::Rect{}, QRectF(0, 0, width, kBottomRuleHeight), colors.border)));
    return scene;
}

}  // namespace orvu
