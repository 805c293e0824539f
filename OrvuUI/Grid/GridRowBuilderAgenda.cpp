/*
 * Builds the agenda list's row: times or an all-day label at the left, then a coloured bar, an
 * optional leading symbol, the title and an optional badge at the right. GridEventRowLook settles
 * the palette, title and symbols first. The layout then moves a left and a right limit towards
 * each other as symbols take their room, and the title fills the space between them, centred on
 * the row's middle like the rest of the content.
 */
#include <algorithm>

#include "OrvuFoundation/Text/Localization.h"
#include "OrvuUI/Grid/GridEventRowLook.h"
#include "OrvuUI/Grid/GridMonthRows.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"

namespace orvu {

namespace {

constexpr double kMinimumHeight = 56;
constexpr double kTitlePadding = 20;
constexpr int kTitleLines = 2;
constexpr double kEdgeInset = 16;
constexpr double kTimeGap = 1;
constexpr double kBarOffset = 26;
constexpr double kBarWidth = 4;
constexpr double kBarHeight = 36;
constexpr double kBarRadius = 1.5;
// Equals the bar's offset plus its width, so the content is measured from the bar's right edge;
// change the three together.
constexpr double kContentOffset = 30;
constexpr double kSymbolSize = 14;
constexpr double kBadgeGap = 10;
constexpr double kLeadingGap = 10;
constexpr double kGlyphGap = 6;
constexpr double kSeparatorHeight = 0.5;
constexpr double kSeparatorAlpha = 0.18;

}  // namespace

// Leaves room for two title lines even when a title needs one, so the height depends on the style
// alone. A line height of 17 gives 54, raised to 56; one of 20 gives 60.
double GridRowBuilder::agendaRowHeight(const GridStyle& style) {
    return std::max(2 * style.font(GridFontRole::agendaTitle).lineHeight + kTitlePadding, kMinimumHeight);
}

// The row's look is read in the caller's calendar, but the clock times use the system's current
// one.
GridElement GridRowBuilder::agendaRow(const MonthRowInput& input, const QRectF& frame, double timeColumn,
                                      const GridStyle& style, const GregorianCalendar& calendar) {
    return agendaRow(input, frame, timeColumn, style, calendar, GregorianCalendar::current());
}

GridElement GridRowBuilder::agendaRow(const MonthRowInput& input, const QRectF& frame, double timeColumn,
                                      const GridStyle& style, const GregorianCalendar& calendar,
                                      const GregorianCalendar& clockCalendar) {
    const CalendarEventTilePresentation& p = input.presentation;
    const GridEventRowLook look = GridEventRowLook::of(input, style, calendar);
    const GridTilePalette& palette = look.palette;
    const GridColors& colors = style.colors();
    const double w = frame.width();
    const double h = frame.height();
    const double midY = h * 0.5;

    GridElement row;
    row.id = p.id;
    row.kind = GridElementKind::monthRow;
    // The frame is used as it comes, with no snapping to device pixels here.
    row.frame = frame;
    // A completed routine, with the other factors at 1, comes to 0.55 x 0.55 = 0.3025.
    row.alpha = look.opacity * (p.isRoutine ? GridRowBuilder::kRoutineOpacity : 1.0) * palette.dimOpacity *
                (look.isCompleted ? GridRowBuilder::kCompletedOpacity : 1.0);
    row.alphaMode = GridAlphaMode::group;
    row.isInteractive = true;
    row.accessibilityLabel = input.accessibilityLabel;

    if (input.isAllDay) {
        const GridFont& font = style.font(GridFontRole::agendaAllDay);
        row.parts.append(
            GridText::oneLine(localized("OrvuUI", QStringLiteral("All day")), font, colors.textSecondary,
                              QRectF(kEdgeInset, midY - font.lineHeight * 0.5, timeColumn, font.lineHeight)));
    } else {
        const GridFont& startFont = style.font(GridFontRole::agendaTime);
        const GridFont& endFont = style.font(GridFontRole::agendaTimeEnd);
        // Centres both time lines as one block: line heights of 16 and 14 make 31 with the gap, so
        // in a row 56 high the start sits at 12.5 and the end at 29.5.
        const double top = midY - (startFont.lineHeight + kTimeGap + endFont.lineHeight) * 0.5;
        row.parts.append(GridText::oneLine(GridEventRowLook::clockTime(p.startDate, style, clockCalendar),
                                           startFont, colors.textPrimary,
                                           QRectF(kEdgeInset, top, timeColumn, startFont.lineHeight)));
        row.parts.append(GridText::oneLine(
            GridEventRowLook::clockTime(p.endDate, style, clockCalendar), endFont, colors.textSecondary,
            QRectF(kEdgeInset, top + startFont.lineHeight + kTimeGap, timeColumn, endFont.lineHeight)));
    }

    GridShape bar;
    bar.form = GridShape::RoundedRect{kBarRadius};
    bar.rect = QRectF(timeColumn + kBarOffset, midY - kBarHeight * 0.5, kBarWidth, kBarHeight);
    bar.fill = palette.accent;
    row.parts.append(bar);

    double x = timeColumn + kContentOffset;
    // In a row 390 wide the limit starts at 374; a badge 14 wide stands at 360 and pulls the limit
    // in to 350.
    double right = w - kEdgeInset;
    if (look.badge) {
        const QString name = tileBadgeRawValue(*look.badge);
        const double pointSize = style.symbolSize(kSymbolSize);
        if (const auto bitmap = style.symbol(name, pointSize, GridFontWeight::regular)) {
            const double aw = bitmap->alignmentRect.width();
            row.parts.append(GridSymbol{name, pointSize, GridFontWeight::regular, palette.fgSecondary,
                                        QPointF(right - aw, midY - bitmap->size.height() * 0.5)});
            right -= aw + kBadgeGap;
        }
    }
    x += kLeadingGap;

    const auto leading = look.leadingSymbol(style, kSymbolSize, kSymbolSize, x, midY);
    if (leading) {
        row.parts.append(leading->part);
        x += leading->advance + kGlyphGap;
    }

    const GridFont& font = style.font(GridFontRole::agendaTitle);
    const double available = std::max(right - x, 0.0);
    // The count sizes and centres the title's box: with a line height of 20 and the middle at 28,
    // one line starts at 18 and two start at 8. Longer titles count as two.
    const int lineCount = std::min(
        GridTextLayout::naturalLineCount(style.measurer(), look.title, font, available), kTitleLines);
    const QString title = look.title.isEmpty() ? localized("OrvuUI", QStringLiteral("Untitled")) : look.title;
    row.parts.append(
        GridText{title, font, look.isMuted ? palette.fg : colors.textPrimary,
                 QRectF(x, midY - lineCount * font.lineHeight * 0.5, available, lineCount * font.lineHeight),
                 kTitleLines, GridText::Align::leading, palette.strikethrough || look.isCompleted});

    GridShape separator;
    // Lies inside the row's own frame: in a row 56 high it covers 55.5 to 56.
    separator.rect =
        QRectF(kEdgeInset, h - kSeparatorHeight, std::max(w - 2 * kEdgeInset, 0.0), kSeparatorHeight);
    separator.fill = colors.border.opacity(kSeparatorAlpha);
    row.parts.append(separator);
    return row;
}

}  // namespace orvu
