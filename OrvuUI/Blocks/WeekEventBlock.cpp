/*
 * Turns one timed event into a drawn tile in two stages: layout() settles the sizes, texts and
 * look, and paint() draws them from back to front. layout() measures the span of the event's own
 * times, gets the look from TimedEventTileRules, and lets the size step in that look pick the one
 * kind of content the tile holds. paint() and liveMetaTicks() each call layout() again with the
 * environment they are given, so no result is kept between calls. What layout() measures and what
 * paint() draws must agree on fonts and spacing, so both use the helpers and constants at the top.
 */
#include "OrvuUI/Blocks/WeekEventBlock.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <QtGui/QPainterPath>
#include <algorithm>
#include <cmath>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuUI/Blocks/TilePainting.h"
#include "OrvuUI/Geometry/HatchedStripes.h"
#include "OrvuUI/Geometry/TimedEventTileGeometry.h"
#include "OrvuUI/Tiles/EventTileAccentBar.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"
#include "OrvuUI/Tiles/TileMetaLine.h"
#include "OrvuUI/Tiles/TileTitleWithStart.h"

namespace orvu {

namespace {

using Content = WeekEventBlock::Content;
using Kind = TileSizeStep::Kind;

// Serves both the stacked words, where the count in stackedWords() and the line step in paint()
// must use the same value, and the gap between title and meta line.
constexpr double kStackSpacing = 1;
constexpr double kTitleRowSpacing = 4;
// Measured from the top edge as well as from the right edge of the tile.
constexpr double kBadgeInset = 3;
constexpr double kStackedWordsRoom = 6;  // above and below the stacked words
constexpr double kShadowOpacity = 0.12;
constexpr double kShadowRadius = 1.5;
constexpr double kShadowOffsetX = -0.5;

// layout() counts the words that fit by this font's line height and paint() draws them with it
// through Fonts, so a size changed for one of them alone would make the count wrong.
QFont narrowWordsFont(const AppTypography& typography) {
    return typography.paintFont(11, QFont::Medium);
}

// The fonts of a tile, each from the theme's typography.
struct Fonts {
    QFont title, glyph, narrowWords, time, previewTime, meta, moon, badge;

    explicit Fonts(const AppTypography& typography)
        : title(typography.paintFont(12, QFont::Medium)),
          glyph(typography.paintFont(11.5, QFont::Normal)),
          narrowWords(narrowWordsFont(typography)),
          time(typography.paintFont(10, QFont::Normal)),
          previewTime(typography.paintFont(10, QFont::Medium)),
          meta(typography.paintFont(10, QFont::Normal)),
          moon(typography.paintFont(9, QFont::Normal)),
          badge(typography.paintFont(9, QFont::Normal)) {}
};

QString clockText(Date date, TimeDisplayMode mode, const GregorianCalendar& calendar) {
    return TimeFormat::clockTime(calendar.component(CalendarComponent::Hour, date),
                                 calendar.component(CalendarComponent::Minute, date), mode);
}

// The first words of `title` that fit `tileHeight`, one per line of
// `lineHeight`, 1 point apart between 3-point margins (at least one); the
// last shown word ends in "…" when words are left over.
QStringList stackedWords(const QString& title, double tileHeight, double lineHeight) {
    // Splits on runs of white space, so doubled, leading or trailing spaces give no empty words
    // and a blank title gives an empty list.
    QStringList words;
    QString word;
    for (const QChar character : title) {
        if (!character.isSpace()) {
            word += character;
        } else if (!word.isEmpty()) {
            words.append(word);
            word.clear();
        }
    }
    if (!word.isEmpty()) words.append(word);
    // n lines need n line heights and n - 1 gaps, so one extra gap is added to the room before
    // dividing by line height plus gap. A 60-point tile with 14-point lines gives (60 - 6 + 1) /
    // 15 = 3.67, so three words: they take 44 of the 54 points, and a fourth would need 59. The
    // upper bound is kept at 1 or more so that an empty list still gives a valid range.
    const qsizetype shown = tile_painting::wholeCount(
        (tileHeight - kStackedWordsRoom + kStackSpacing) / (lineHeight + kStackSpacing), 1,
        std::max<qsizetype>(words.size(), 1));
    if (shown < words.size()) {
        words = words.mid(0, shown);
        words.last() += QChar(0x2026);
    }
    return words;
}

}  // namespace

WeekEventBlock::Layout WeekEventBlock::layout(const Environment& environment) const {
    Layout out;
    // Built from the event's stored times, not the preview times: a tile being moved keeps its
    // height and size step while its texts show the new times.
    const TimedEventTileGeometry geometry(presentation.startDate, presentation.endDate, day, hourHeight,
                                          environment.calendar);
    // An hour height so large that the span overflows draws the smallest tile,
    // as one that is not a number does.
    out.contentHeight = std::isfinite(geometry.contentHeight) ? geometry.contentHeight : 0.0;
    // The dragged end changes the drawn height only. The look below is resolved from
    // contentHeight, so the size step stays put during a resize, while the number of stacked words
    // follows the drawn height.
    const double tileHeight =
        tile_painting::clampedExtent(TimedEventTileGeometry(0, out.contentHeight).height(resizeHeightDelta));
    const double frameWidth = tile_painting::clampedExtent(TimedEventTileRules::frameWidth(tileWidth));
    out.frame = QSizeF(frameWidth, tileHeight);
    // Both preview times are needed to count as a move. With one of them set, the texts below
    // still show that time, but the tile keeps its ordinary content.
    out.isPreviewing = previewStartDate.has_value() && previewEndDate.has_value();

    // A prepared set saves reading the aliases again for each tile; accountEmails is used only
    // without one.
    const QSet<QString> ownAddresses = environment.ownAddresses
                                           ? *environment.ownAddresses
                                           : OrvuTileStateResolver::ownAddresses(accountEmails);
    // Input holds references to the presentation and the address set, so both must outlive this
    // call; ownAddresses is a named local for the whole function.
    out.look = TimedEventTileRules::resolve({.presentation = presentation,
                                             .calendarColor = calColor,
                                             .scheme = colorScheme,
                                             .isSelected = isSelected,
                                             .loweredAccounts = ownAddresses,
                                             .contentHeight = out.contentHeight,
                                             .frameWidth = frameWidth,
                                             .sizeScale = environment.sizeScale,
                                             .isPreviewing = out.isPreviewing});

    // Each end falls back on its own, so a lone preview end is shown beside the stored start.
    const Date displayStart = previewStartDate.value_or(presentation.startDate);
    const Date displayEnd = previewEndDate.value_or(presentation.endDate);
    out.startText = clockText(displayStart, timeMode, environment.calendar);
    out.endText = clockText(displayEnd, timeMode, environment.calendar);
    out.rangeText = out.startText + QStringLiteral(" \u2013 ") + out.endText;
    out.metaNow = nowOverride.value_or(environment.now);

    const Kind kind = out.look.step.kind;
    out.leadingInset = TimedEventTileRules::leadingTextInset(out.look.step);
    out.trailingInset = TimedEventTileRules::trailingTextInset(out.look.step, out.look.badge.has_value());
    // A tiny tile has no top margin because paint() centres its row instead.
    out.topInset = kind == Kind::tiny ? 0 : 3;
    out.centresVertically = kind == Kind::tiny;

    switch (kind) {
        case Kind::narrow:
            // Below the minimum text width the content stays at its default, none, and the tile
            // shows just its background and decorations.
            if (frameWidth >= kMinimumTextWidth) {
                out.content = Content::stackedWords;
                out.words =
                    stackedWords(out.look.title, tileHeight,
                                 QFontMetricsF(narrowWordsFont(environment.theme.typography)).height());
            }
            break;
        case Kind::tiny:
        case Kind::oneLine:
            // There is no room for both title and times here, so during a move the times replace
            // the title. The line carries no completed mark, moon or suffix.
            if (out.isPreviewing) {
                out.content = Content::previewTime;
                out.metaVariants =
                    EventTileGrammar::metaVariants(false, out.rangeText, out.startText, false, std::nullopt);
            } else {
                out.content = kind == Kind::tiny ? Content::titleRow : Content::titleWithStart;
            }
            break;
        case Kind::titleAndMeta:
        case Kind::tall: {
            out.content = Content::titleAndMeta;
            const bool done = presentation.focusTask && presentation.focusTask->isCompleted;
            // The suffix is chosen from the resting state, so selecting a tile does not change its
            // meta line.
            const auto suffix = presentation.metaSuffix(out.look.restingState, out.metaNow);
            const bool moon = suffix && suffix->kind() == TileMetaSuffix::Kind::focus;
            const std::optional<QString> label = suffix ? std::optional(suffix->label()) : std::nullopt;
            out.metaVariants =
                EventTileGrammar::metaVariants(done, out.rangeText, out.startText, moon, label);
            break;
        }
    }
    // A blank title in a narrow tile yields no words, which is the same as having no content.
    if (out.content == Content::stackedWords && out.words.isEmpty()) out.content = Content::none;
    return out;
}

// The cheap tests come first, since the content kind needs a whole layout. A preview end alone
// does not stop the ticks: they then run to the previewed end, so the minutes left follow a
// resize.
QList<Date> WeekEventBlock::liveMetaTicks(const Environment& environment) const {
    if (!presentation.focusTask || presentation.focusTask->isCompleted) return {};
    if (previewStartDate || nowOverride) return {};
    if (layout(environment).content != Content::titleAndMeta) return {};
    return EventTileGrammar::minuteTicks(presentation.startDate,
                                         previewEndDate.value_or(presentation.endDate), environment.now);
}

// Drawing order matters: shadow, canvas, background, content, badge, hatching, accent bar,
// outline. Each later step lies over the earlier ones.
void WeekEventBlock::paint(QPainter& painter, const QPointF& origin, const Environment& environment) const {
    if (!std::isfinite(origin.x()) || !std::isfinite(origin.y())) return;
    const Layout out = layout(environment);
    const TimedEventTileLook& look = out.look;
    const EventTilePalette& palette = look.palette;
    const Fonts fonts(environment.theme.typography);
    const QRectF frame(QPointF(0, 0), out.frame);
    const QPainterPath shape = tile_painting::roundedShape(frame, TimedEventTileRules::kCornerRadius);

    painter.save();
    painter.translate(origin);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Multiplied into the opacity the host has set, not put in its place: a completed tile at 0.55
    // under a host fade of 0.5 is drawn at 0.275.
    painter.setOpacity(painter.opacity() * look.opacity);

    // An overlapping tile first lays down the canvas colour, because travel and routine
    // backgrounds are translucent and would otherwise let the shadow and the tile beneath show
    // through the text area.
    if (isStacked) {
        tile_painting::paintSoftShadow(painter, frame.translated(kShadowOffsetX, 0),
                                       TimedEventTileRules::kCornerRadius, kShadowRadius, kShadowOpacity);
        painter.fillPath(shape, environment.theme.palette.canvas);
    }
    painter.fillPath(shape, palette.bg);

    // Content.
    painter.save();
    painter.setClipRect(frame);
    const double left = out.leadingInset;
    // The insets can exceed a very narrow tile: a 1-point frame less 5 and 2 would give -6, so the
    // text width stops at 0.
    const double width = std::max(0.0, frame.width() - out.leadingInset - out.trailingInset);
    // Without a symbol painter the title row is given no glyph name at all, so it is not asked to
    // place a glyph that nothing can draw.
    std::optional<QString> glyphName;
    if (look.glyph && environment.symbols) glyphName = look.glyph->symbolName();
    const tile_painting::TitleRow titleRow{look.title,  glyphName,  look.glyphColor,      fonts.title,
                                           fonts.glyph, palette.fg, palette.strikethrough};
    const auto moonPainter = [&](QPainter& p, const QRectF& square) {
        if (environment.symbols)
            environment.symbols(p, QStringLiteral("moon.fill"), square, palette.fgSecondary);
    };
    // A centred row taller than its tile gets a negative top and overhangs equally at both edges,
    // where the clip cuts it: a 15-point row in a 12-point tile starts at -1.5.
    const auto rowTop = [&](double rowHeight) {
        return out.centresVertically ? (frame.height() - rowHeight) / 2 : out.topInset;
    };
    switch (out.content) {
        case Content::none:
            break;
        case Content::stackedWords: {
            QFont font = fonts.narrowWords;
            font.setStrikeOut(palette.strikethrough);
            const double lineHeight = QFontMetricsF(font).height();
            // A tile too short for one line raises it to end at the tile's bottom.
            double y = std::min(out.topInset, frame.height() - lineHeight);
            painter.setFont(font);
            painter.setPen(palette.fg);
            // A word wider than the tile is shortened here by width; this is separate from the "…"
            // that stackedWords() adds for words left out.
            for (const QString& word : out.words) {
                painter.drawText(QRectF(left, y, width, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                 QFontMetricsF(font).elidedText(word, Qt::ElideRight, width));
                y += lineHeight + kStackSpacing;
            }
            break;
        }
        case Content::titleRow: {
            const double height = titleRow.height(1, width);
            titleRow.paint(painter, QRectF(left, rowTop(height), width, height), 1, environment.symbols);
            break;
        }
        case Content::titleWithStart: {
            const double height = titleRow.height(1, width);
            const TileTitleWithStart line(out.startText, fonts.time, palette.fgSecondary);
            // The title and the start time share one row, so the row is divided first and the
            // title is painted into the part left to it.
            const auto placed = line.layout(QRectF(left, rowTop(height), width, height));
            titleRow.paint(painter, placed.title, 1, environment.symbols);
            line.paintStart(painter, placed);
            break;
        }
        case Content::previewTime: {
            const double height = QFontMetricsF(fonts.previewTime).height();
            // Uses the main text colour, unlike the meta line below, because these times are the
            // tile's only text.
            TileMetaLine(out.metaVariants, fonts.previewTime, fonts.moon)
                .paint(painter, QRectF(left, rowTop(height), width, height), palette.fg, moonPainter);
            break;
        }
        case Content::titleAndMeta: {
            // The title lines that end inside the tile (at least one), then the
            // meta line where it still does.
            int lines = look.step.titleLines;
            // With 15-point lines in a 40-point tile, three lines end at 3 + 45 = 48 and are cut
            // to two, ending at 33. A 12-point meta line would then run from 34 to 46, past the
            // bottom, and is left out.
            double titleHeight = titleRow.height(lines, width);
            while (lines > 1 && out.topInset + titleHeight > frame.height())
                titleHeight = titleRow.height(--lines, width);
            titleRow.paint(painter, QRectF(left, out.topInset, width, titleHeight), lines,
                           environment.symbols);
            const double metaTop = out.topInset + titleHeight + kStackSpacing;
            const double metaHeight = QFontMetricsF(fonts.meta).height();
            if (metaTop + metaHeight <= frame.height())
                TileMetaLine(out.metaVariants, fonts.meta, fonts.moon)
                    .paint(painter, QRectF(left, metaTop, width, metaHeight), palette.fgSecondary,
                           moonPainter);
            break;
        }
    }
    painter.restore();

    if (look.badge && environment.symbols) {
        // Qt reports a pixel size of -1 for a font set in points, so this relies on a badge font
        // sized in pixels. At 9 pixels in a 100-point tile the badge spans 88 to 97, clear of the
        // text, which ends at 80.
        const double side = fonts.badge.pixelSize();
        environment.symbols(painter, tileBadgeRawValue(*look.badge),
                            QRectF(frame.right() - kBadgeInset - side, kBadgeInset, side, side),
                            palette.fgSecondary);
    }
    if (look.showsHatching) {
        // Clipped to the rounded shape so the stripes do not show outside the corners; the restore
        // lifts the clip before the accent bar and outline.
        painter.save();
        painter.setClipPath(shape);
        HatchedStripes{look.brand}.paint(painter, frame.size());
        painter.restore();
    }
    if (look.showsAccentBar) EventTileAccentBar(palette.accent).paint(painter, frame);
    // Last, so that no fill or stripe covers the outline.
    tile_painting::strokeInside(painter, frame, TimedEventTileRules::kCornerRadius, look.outline,
                                palette.stroke);
    painter.restore();
}

}  // namespace orvu
