/*
 * Turns one event and its frame into a tile element and a link over the same area. Colours are
 * chosen first, then the parts are added from back to front: background, bar, title and, if it
 * fits, the time row. The title's real line count sets where the time row begins, so the title has
 * to be measured before the row is tested. Parts use block coordinates, while the element and its
 * link use scene coordinates.
 */
#include "OrvuWidgets/Views/WidgetTimelineEventBlock.h"

#include <QtCore/QCoreApplication>
#include <algorithm>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuCore/EventHelpers/OrvuDeepLink.h"
#include "OrvuCore/WidgetContract/WidgetTimeText.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuWidgets/Views/WidgetDrawing.h"
#include "OrvuWidgets/Views/WidgetFonts.h"

namespace orvu {

namespace {

const QString kVideoSymbol = QStringLiteral("video.fill");

struct BlockColors {
    QColor background;
    QColor title;
    QColor time;
    QColor bar;
};

BlockColors colors(const WidgetEvent& event, const WidgetViewContext& context) {
    // Full colour takes all four colours from the event's tile palette. The accented form ignores
    // the event's own colour, so blocks look alike there: a faint fill of the primary colour,
    // plain text and a tinted bar.
    if (context.isFullColor()) {
        const EventTilePalette tile = EventTileColors::resolve(
            WidgetDrawing::eventColor(event, context.palette()), context.theme().scheme, TileState::accepted);
        return {tile.bg, tile.fg, tile.fgSecondary, tile.accent};
    }
    const QColor primary = WidgetDrawing::primary(context);
    QColor background = primary;
    background.setAlphaF(WidgetTimelineEventBlock::kBackgroundOpacity);
    return {background, primary, context.palette().textSecondary,
            WidgetDrawing::tint(primary, primary, true, context)};
}

}  // namespace

int WidgetTimelineEventBlock::titleLineLimit(double height) {
    return height >= kTwoLineHeight ? 2 : 1;
}

bool WidgetTimelineEventBlock::showsTimeRow(double width, double height, bool hasMeetingLink) {
    // The insets take 6 + 3 = 9 points, so the block must be at least 71 wide, or 81 with a
    // meeting link. This tests the size alone; add() also checks the room below the title.
    const double needed = hasMeetingLink ? kTimeRowWidthWithVideo : kTimeRowWidth;
    return height >= kTimeRowMinimumHeight && width - kLeadingInset - kTrailingInset >= needed;
}

void WidgetTimelineEventBlock::add(const WidgetEvent& event, const QRectF& frame, const QString& id,
                                   const WidgetAppearanceSnapshot& appearance,
                                   const WidgetViewContext& context, WidgetScene& scene) {
    const GridStyle& style = *context.style;
    const TextMeasurer& measurer = style.measurer();
    const BlockColors look = colors(event, context);
    const double width = frame.width();
    const double height = frame.height();
    // A block narrower than its insets would give a negative width, so it stops at 0.
    const double textWidth = std::max(width - kLeadingInset - kTrailingInset, 0.0);
    const bool hasMeetingLink = event.conferenceLink.has_value();
    const QString timeText = WidgetTimeText::text(event, appearance.timeFormatRaw, context.calendar);

    GridElement block;
    block.id = id;
    block.kind = GridElementKind::timedTile;
    block.frame = frame;
    block.isInteractive = true;
    block.accessibilityLabel = event.title + QStringLiteral(", ") + timeText;
    const QRectF local(0, 0, width, height);
    block.parts.append(
        GridShape::filled(GridShape::RoundedRect{kCornerRadius}, local, style.color(look.background)));
    // The bar shares the tile's corner radius on two corners, and its width is capped so it can't
    // stick out of a very narrow block.
    block.parts.append(GridShape::filled(GridShape::Uneven{{kCornerRadius, kCornerRadius, 0, 0}},
                                         QRectF(0, 0, std::min(kBarWidth, width), height),
                                         style.color(look.bar)));

    const GridFont titleFont = WidgetFonts::font(style, 9, GridFontWeight::semibold);
    // The height sets the limit and the text the need: a short title in a tall block takes one
    // line, which lets the time row move up.
    const int titleLines = std::min(titleLineLimit(height), GridTextLayout::naturalLineCount(
                                                                measurer, event.title, titleFont, textWidth));
    block.parts.append(GridText{
        event.title, titleFont, style.color(look.title),
        QRectF(kLeadingInset, kVerticalInset, textWidth, titleLines * titleFont.lineHeight), titleLines});

    const double rowTop = kVerticalInset + titleLines * titleFont.lineHeight;
    const GridFont timeFont = WidgetFonts::font(style, 8, GridFontWeight::regular, true);
    // Both tests are needed. A block 26 high passes the first, but with a title line of 13 and a
    // time line of 10 the row would end at 2 + 13 + 10 = 25, past the limit of 24, and is left
    // out.
    if (showsTimeRow(width, height, hasMeetingLink) &&
        rowTop + timeFont.lineHeight <= height - kVerticalInset) {
        const GridColor timeColor = style.color(look.time);
        double symbolAdvance = 0;
        // The symbol is prepared before the time text because its width reduces the text's room;
        // its x stays 0 until the shown text width is known. If the style has no bitmap for it,
        // the text keeps the full width and the label does not mention a video call.
        std::optional<GridSymbol> video;
        if (hasMeetingLink) {
            const double pointSize = style.symbolSize(7);
            if (const auto bitmap = style.symbol(kVideoSymbol, pointSize, GridFontWeight::semibold)) {
                symbolAdvance = bitmap->size.width() + kTimeRowSpacing;
                video = GridSymbol{kVideoSymbol, pointSize, GridFontWeight::semibold, timeColor,
                                   QPointF(0, rowTop + (timeFont.lineHeight - bitmap->size.height()) / 2)};
            }
        }
        // The symbol follows the text as shown, not the row's far edge. With a text width of 80
        // and a symbol 9 wide, 12 points are set aside and the time gets at most 68.
        const double shownTime = GridTextLayout::shownWidth(measurer, timeText, timeFont,
                                                            std::max(textWidth - symbolAdvance, 0.0));
        block.parts.append(GridText::oneLine(
            timeText, timeFont, timeColor,
            QRectF(kLeadingInset, rowTop, std::max(textWidth - symbolAdvance, 0.0), timeFont.lineHeight)));
        if (video) {
            video->origin.setX(kLeadingInset + shownTime + kTimeRowSpacing);
            block.parts.append(*video);
            block.accessibilityLabel = *block.accessibilityLabel + QStringLiteral(", ") +
                                       QCoreApplication::translate("WidgetTimelineEventBlock", "Video call");
        }
    }
    scene.scene.elements.append(std::move(block));
    // Appended in step with the element, so where blocks overlap the later one also wins the
    // press.
    scene.links.append({frame, OrvuDeepLink::eventURL(context.urlScheme, event.id, event.startDate)});
}

}  // namespace orvu
