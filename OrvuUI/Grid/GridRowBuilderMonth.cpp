/*
 * Builds the single GridElement that stands for one event in a month cell, with its parts placed
 * relative to the row's frame. The public monthRow derives one GridEventRowLook and hands it to
 * the all-day or the timed layout. Both start from element() and append parts in painting order.
 * Each narrows the row from its two ends: a leading symbol pushes x right, trailing items take
 * room on the right, and the title gets what is left. The title is measured with the font and
 * colour it is drawn in, so measuring and painting can share a cached layout.
 */
#include <algorithm>
#include <cmath>

#include "OrvuUI/Grid/GridEventRowLook.h"
#include "OrvuUI/Grid/GridMeasuredWidth.h"
#include "OrvuUI/Grid/GridMonthRows.h"
#include "OrvuUI/Grid/GridMonthTime.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextCache.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

namespace {

// Alpha factors of the secondary text colour outside the current month.
constexpr double kOtherMonthTimeAlpha = 0.25;
constexpr double kOtherMonthTitleAlpha = 0.35;

constexpr double kPillInsetX = 2;
constexpr double kPillInsetY = 1;
constexpr double kPillTextInset = 8;
constexpr double kSymbolGap = 4;
constexpr double kAllDayGlyphSize = 9;
constexpr double kAllDayBadgeSize = 8;

// The bar covers x 3 to 6, so a title without a leading symbol starts 4 points past it, at 10.
constexpr double kBarX = 3;
constexpr double kBarY = 2;
constexpr double kBarWidth = 3;
constexpr double kBarRadius = 1;
constexpr double kTrailingInset = 3;
constexpr double kTitleX = 10;
constexpr double kTitleTrailingGap = 8;
constexpr double kTimedBadgeSize = 9;
constexpr double kTimedGlyphSize = 9;
constexpr double kTaskCheckSize = 10.5;

// The title's width in the row: 0 when empty, else its width rounded up to
// a whole point, at most `available`. Measured by laying the title out in
// `color` at `available`, as it is drawn when it is cut (one layout serves
// both): a title that fits there is its whole line, and one that does not
// takes all of `available`.
double titleBoxWidth(const GridStyle& style, const QString& title, const GridFont& font,
                     const GridColor& color, double available) {
    if (title.isEmpty()) return 0;
    const GridTextCache::Lines lines = style.textCache().layout(GridText::oneLine(
        title, font, color, QRectF(0, 0, available, font.lineHeight), GridText::Align::leading));
    // Comparing the laid-out text with the title tells whether it was cut. A width of 41.2 with 60
    // available gives 42; with 41.5 available the min keeps the box at 41.5.
    if (!lines->isEmpty() && lines->first().text == title)
        return std::min(available, std::ceil(lines->first().width));
    return available;
}

// The common base of both row kinds: identity, frame, opacity and accessibility, with the parts
// left for the caller to append.
GridElement element(const GridMonthRowInput& input, const QRectF& frame, const GridEventRowLook& look) {
    GridElement row;
    row.id = input.presentation.id;
    row.kind = GridElementKind::monthRow;
    row.frame = frame;
    // The factors multiply, so a completed event that is also dimmed ends up fainter than either
    // factor alone would make it.
    row.alpha = look.opacity * (look.isCompleted ? GridRowBuilder::kCompletedOpacity : 1.0) *
                look.palette.dimOpacity * gridPopoverDim;
    row.alphaMode = GridAlphaMode::group;
    row.isInteractive = true;
    row.accessibilityLabel = input.accessibilityLabel;
    return row;
}

GridElement allDayRow(const GridMonthRowInput& input, const QRectF& frame, const GridStyle& style,
                      const GridEventRowLook& look) {
    const double w = frame.width();
    const double h = frame.height();
    const QRectF inner(kPillInsetX, kPillInsetY, std::max(w - 2 * kPillInsetX, 0.0), h - 2 * kPillInsetY);
    // Reached at a frame width of 4 or less, where the two insets use up everything. The negated
    // test also catches a NaN width, which std::max(NaN, 0.0) passes through. The element returned
    // keeps its id, kind and frame but has no parts.
    if (!(inner.width() > 0)) {
        GridElement empty;
        empty.id = input.presentation.id;
        empty.kind = GridElementKind::monthRow;
        empty.frame = frame;
        return empty;
    }

    GridElement row = element(input, frame, look);
    const GridTilePalette& palette = look.palette;
    GridShape pill;
    pill.form = GridShape::Capsule{};
    pill.rect = inner;
    pill.fill = palette.bg;
    GridStroke stroke;
    stroke.color = palette.stroke;
    stroke.width = look.isHeavy ? 1 : 0.5;
    if (palette.strokeIsDashed) stroke.dash = {3, 2};
    stroke.inside = true;
    pill.stroke = stroke;
    row.parts.append(pill);

    const GridFont& font = style.font(GridFontRole::pillTitle);
    // In a frame 100 wide the pill runs from 2 to 98 and its content from 10 to 90.
    double x = inner.left() + kPillTextInset;
    const double right = inner.right() - kPillTextInset;
    const double midY = h * 0.5;

    if (look.glyph) {
        // x moves only when a symbol was obtained, so a glyph without one leaves no gap before the
        // title.
        if (auto glyph = GridRowBuilder::symbol(style, look.glyph->symbolName(), kAllDayGlyphSize,
                                                palette.fgSecondary, x, midY)) {
            row.parts.append(glyph->part);
            x += glyph->advance + kSymbolGap;
        }
    }

    // The badge is looked up before the title is measured, because its width comes out of the
    // title's room, but it is drawn after the title since it sits behind the visible text. With 80
    // points left and a badge 8 wide, 12 are reserved and the title may take 68.
    std::optional<GridSymbolBitmap> badgeBitmap;
    QString badgeName;
    const double badgeSize = style.symbolSize(kAllDayBadgeSize);
    if (look.badge) {
        badgeName = tileBadgeRawValue(*look.badge);
        badgeBitmap = style.symbol(badgeName, badgeSize, GridFontWeight::regular);
    }
    const double badgeRoom = badgeBitmap ? badgeBitmap->alignmentRect.width() + kSymbolGap : 0;
    const double available = std::max(right - x - badgeRoom, 0.0);

    const double tw = titleBoxWidth(style, look.title, font, palette.fg, available);
    row.parts.append(GridText::oneLine(look.title, font, palette.fg,
                                       QRectF(x, midY - font.lineHeight * 0.5, tw, font.lineHeight),
                                       GridText::Align::leading, palette.strikethrough));

    if (badgeBitmap) {
        // The badge follows the text as shown, not the title's box: a cut title's box takes all of
        // `available`, while its visible line may end earlier.
        const double shown = GridRowBuilder::shownTitleWidth(style.measurer(), look.title, font, available);
        row.parts.append(
            GridSymbol{badgeName, badgeSize, GridFontWeight::regular, palette.fgSecondary,
                       QPointF(x + shown + kSymbolGap, midY - badgeBitmap->size.height() * 0.5)});
    }
    return row;
}

// Lays the row out with two cursors: `trailing` moves left past the time and then the badge, x
// moves right past the leading symbol, and the title fills the space between. The time must come
// before the badge, as the badge is placed against the time's left edge.
GridElement timedRow(const GridMonthRowInput& input, const QRectF& frame, const GridStyle& style,
                     const GregorianCalendar& calendar, const GregorianCalendar& clockCalendar,
                     const GridEventRowLook& look) {
    const CalendarEventTilePresentation& p = input.presentation;
    const GridTilePalette& palette = look.palette;
    const GridColors& colors = style.colors();
    const double w = frame.width();
    const double h = frame.height();
    const double midY = h * 0.5;
    GridElement row = element(input, frame, look);

    GridShape bar;
    bar.form = GridShape::RoundedRect{kBarRadius};
    bar.rect = QRectF(kBarX, kBarY, kBarWidth, h - 2 * kBarY);
    bar.fill = palette.accent;
    row.parts.append(bar);

    // This fixed column is reserved only when there is no time to show; otherwise the measured
    // text replaces it below. In a row 120 wide, a time 30 wide puts `trailing` at 120 - 3 - 30 =
    // 87.
    double trailing = w - kTrailingInset - style.metrics().monthTimeColumn;
    if (const auto time = GridMonthTime::date(p.startDate, p.endDate, false, input.displayedDay, calendar)) {
        const GridFont& font = style.font(GridFontRole::monthTime);
        const QString text = GridEventRowLook::clockTime(*time, style, clockCalendar);
        const double tw = GridMeasuredWidth::layoutWidth(style, text, font);
        // Muted wins over the month: a muted event takes its palette's colour even outside the
        // current month. The title colour below is chosen in the same order.
        const GridColor color = look.isMuted           ? palette.fgSecondary
                                : input.isCurrentMonth ? colors.textSecondary
                                                       : colors.textSecondary.opacity(kOtherMonthTimeAlpha);
        trailing = w - kTrailingInset - tw;
        // The box is up to two points wider than the measured text (27.4 gives 29), which leaves
        // slack so that rounding does not cut the time.
        row.parts.append(GridText::oneLine(
            text, font, color,
            QRectF(trailing, midY - font.lineHeight * 0.5, std::ceil(tw) + 1, font.lineHeight)));
    }

    if (look.badge) {
        const QString name = tileBadgeRawValue(*look.badge);
        const double pointSize = style.symbolSize(kTimedBadgeSize);
        if (const auto bitmap = style.symbol(name, pointSize, GridFontWeight::regular)) {
            // The gap is taken only once a bitmap exists. Continuing from 87, the gap leaves 83
            // and a badge 9 wide is drawn from 74, which becomes the new `trailing`.
            trailing -= kSymbolGap;
            const double aw = bitmap->alignmentRect.width();
            row.parts.append(GridSymbol{name, pointSize, GridFontWeight::regular, colors.textSecondary,
                                        QPointF(trailing - aw, midY - bitmap->size.height() * 0.5)});
            trailing -= aw;
        }
    }

    double x = kTitleX;
    const auto leading = look.leadingSymbol(style, kTaskCheckSize, kTimedGlyphSize, kTitleX, midY);
    if (leading) {
        row.parts.append(leading->part);
        x += leading->advance + kSymbolGap;
    }

    const GridFont& font = style.font(GridFontRole::monthTitle);
    const GridColor titleColor = look.isMuted           ? palette.fg
                                 : input.isCurrentMonth ? colors.textPrimary
                                                        : colors.textSecondary.opacity(kOtherMonthTitleAlpha);
    // With `trailing` at 74 and no leading symbol the title gets 74 - 8 - 10 = 56. In a narrow row
    // the difference can be negative, and the clamp keeps the layout width at 0.
    const double available = std::max(trailing - kTitleTrailingGap - x, 0.0);
    const double tw = titleBoxWidth(style, look.title, font, titleColor, available);
    row.parts.append(GridText::oneLine(look.title, font, titleColor,
                                       QRectF(x, midY - font.lineHeight * 0.5, tw, font.lineHeight),
                                       GridText::Align::leading, palette.strikethrough));
    return row;
}

}  // namespace

// Measures the whole title first and asks for the width of the cut line only when the title does
// not fit in `within`. The result is rounded up to half a point: 41.2 becomes 41.5.
double GridRowBuilder::shownTitleWidth(const TextMeasurer& measurer, const QString& title,
                                       const GridFont& font, double within) {
    double shown = GridTextLayout::width(measurer, title, font);
    if (shown > within) shown = GridTextLayout::shownWidth(measurer, title, font, within);
    return std::ceil(shown * 2) / 2;
}

GridElement GridRowBuilder::monthRow(const MonthRowInput& input, const QRectF& frame, const GridStyle& style,
                                     const GregorianCalendar& calendar) {
    return monthRow(input, frame, style, calendar, GregorianCalendar::current());
}

// `calendar` decides the look and which time belongs to the displayed day, while `clockCalendar`
// is used only to write that time as text. The all-day layout needs neither, as it shows no time.
GridElement GridRowBuilder::monthRow(const MonthRowInput& input, const QRectF& frame, const GridStyle& style,
                                     const GregorianCalendar& calendar,
                                     const GregorianCalendar& clockCalendar) {
    const GridEventRowLook look = GridEventRowLook::of(input, style, calendar);
    return input.isAllDay ? allDayRow(input, frame, style, look)
                          : timedRow(input, frame, style, calendar, clockCalendar, look);
}

}  // namespace orvu
