/*
 * Turns one-line grid items into elements made of shapes, symbols and texts. Each element builder
 * first snaps the caller's frame, then places its parts in coordinates that start at 0, 0 of the
 * snapped frame. The event and task pills keep a left position and a remaining width: a leading
 * symbol moves the first and shrinks the second, a trailing badge or time only shrinks the second,
 * and the title gets what is left. In the pills the fill is the first part and the stroke a
 * separate last one.
 */
#include "OrvuUI/Grid/GridRowBuilder.h"

#include <algorithm>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Text/Localization.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Blocks/AllDayEventPill.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Grid/GridTextLayout.h"
#include "OrvuUI/Grid/TextMeasurer.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

constexpr double kNarrowInset = 4;
constexpr double kWideInset = 8;
constexpr double kGlyphBaseSize = 9.5;
constexpr double kBadgeBaseSize = 9;
constexpr double kCheckBaseSize = 10.5;
constexpr double kSymbolGap = 4;
constexpr double kTrailingInset = 8;
constexpr double kFitSpare = 2;
// The centred title splits this evenly, 2 points above its line and 2 below.
constexpr double kPillPadding = 4;
constexpr double kThinOutline = 0.5;
constexpr double kThickOutline = 1;
constexpr double kDraftFillOpacity = 0.3;
constexpr double kDraftTextInset = 8;

const QString kEllipsis = QStringLiteral("\u2026");

GridShape capsule(const QRectF& rect) {
    GridShape shape;
    shape.form = GridShape::Capsule{};
    shape.rect = rect;
    return shape;
}

// The first character of a title: one code point, never half a surrogate pair.
QString firstCharacter(const QString& title) {
    if (title.size() >= 2 && title.at(0).isHighSurrogate() && title.at(1).isLowSurrogate())
        return title.left(2);
    return title.left(1);
}

GridShape::Uneven unevenCorners(const TileCornerRadii& radii) {
    // The list runs counterclockwise from the top left, so both bottom corners come before the top
    // right one.
    return GridShape::Uneven{{radii.topLeft, radii.bottomLeft, radii.bottomRight, radii.topRight}};
}

}  // namespace

double GridRowBuilder::pillHeight(const GridStyle& style) {
    return style.font(GridFontRole::pillTitle).lineHeight + kPillPadding;
}

double GridRowBuilder::innerInset(double width) {
    return width < kNarrowWidth ? kNarrowInset : kWideInset;
}

bool GridRowBuilder::titleFits(const TextMeasurer& measurer, const QString& title, const GridFont& font,
                               double width) {
    // The width can be below 0 here: a pill 20 wide has 12 left inside its insets, and a glyph
    // advancing 10 plus the gap of 4 brings that to -2.
    if (title.isEmpty()) return width >= 0;
    if (GridTextLayout::width(measurer, title, font) <= width) return true;
    // Only the shortened form needs spare room: a whole title measuring 20 fits a width of 20, but
    // a first character with its ellipsis measuring 20 needs 22.
    return GridTextLayout::width(measurer, firstCharacter(title) + kEllipsis, font) + kFitSpare <= width;
}

std::optional<GridRowBuilder::PlacedSymbol> GridRowBuilder::symbol(const GridStyle& style,
                                                                   const QString& name, double baseSize,
                                                                   const GridColor& color, double x,
                                                                   double midY) {
    const double pointSize = style.symbolSize(baseSize);
    const auto bitmap = style.symbol(name, pointSize, GridFontWeight::regular);
    // Without a bitmap the pills add no part and keep their position and width, so the title moves
    // into the symbol's place.
    if (!bitmap) return std::nullopt;
    return PlacedSymbol{GridSymbol{name, pointSize, GridFontWeight::regular, color,
                                   QPointF(x, midY - bitmap->size.height() * 0.5)},
                        bitmap->alignmentRect.width()};
}

GridElement GridRowBuilder::allDayPill(const GridPillInput& input, const QRectF& frame,
                                       const GridStyle& style) {
    const CalendarEventTilePresentation& p = input.presentation;
    const QRectF snapped = style.snap(frame);
    const double w = snapped.width();
    const double h = snapped.height();
    const double midY = h * 0.5;
    const QRectF whole(0, 0, w, h);

    TileState state =
        OrvuTileStateResolver::resolve(p.attendees, input.isSelected, input.ownAddresses, false);
    // Runs before the palette is made and before the outline width is chosen, since both read the
    // state. Only accepted changes; a pending event stays pending even when it is read-only.
    if (state == TileState::accepted && input.isReadOnly) state = TileState::free;
    const GridTilePalette palette = style.palette(input.color, state, GridTileVariant::plain);

    const GridShape::Form form =
        unevenCorners(AllDayEventPill::cornerRadii(p, input.day, GregorianCalendar::current()));
    const GridFont& font = style.font(GridFontRole::pillTitle);
    const std::optional<TileGlyph> glyph = p.glyph(input.ownAddresses);
    const std::optional<TileBadge> badge = p.badge();

    GridElement element;
    element.id = p.id;
    element.kind = GridElementKind::allDayPill;
    element.frame = snapped;
    // The factors multiply: a routine whose palette has a dim opacity of 1 gets 0.55 x 1 x 0.92 =
    // 0.506.
    element.alpha = (p.isRoutine ? kRoutineOpacity : 1.0) * palette.dimOpacity * gridPopoverDim;
    element.alphaMode = GridAlphaMode::group;
    element.isInteractive = true;
    element.accessibilityLabel =
        input.accessibilityLabel.value_or(p.displayTitle + QStringLiteral(", all day"));

    GridShape background;
    background.form = form;
    background.rect = whole;
    background.fill = palette.bg;
    element.parts.append(background);

    const double inset = innerInset(w);
    const bool isNarrow = w < kNarrowWidth;
    double x = inset;
    // A pill 100 wide starts at x 8 with 84 available. A glyph advancing 10 makes that 22 and 70,
    // and a badge 9 wide leaves 53, so the title ends at 75 and the badge starts at 83.
    double available = w - 2 * inset;

    if (glyph) {
        if (const auto placed =
                symbol(style, glyph->symbolName(), kGlyphBaseSize, palette.fgSecondary, x, midY)) {
            element.parts.append(placed->part);
            x += placed->advance + kSymbolGap;
            available -= placed->advance + kSymbolGap;
        }
    }

    std::optional<PlacedSymbol> badgeSymbol;
    bool showsTitle = true;
    if (isNarrow) {
        // In a narrow pill the glyph wins over a title that would not fit even when shortened.
        // Without a glyph the title stays in any case, so the pill is not left blank.
        if (glyph && !titleFits(style.measurer(), p.displayTitle, font, available)) showsTitle = false;
    } else if (badge) {
        const QString name = tileBadgeRawValue(*badge);
        const double pointSize = style.symbolSize(kBadgeBaseSize);
        // symbol() wants a left edge, but the badge is set from the right, and its left edge is
        // known only once the bitmap's width is.
        if (const auto bitmap = style.symbol(name, pointSize, GridFontWeight::regular)) {
            const double alignment = bitmap->alignmentRect.width();
            badgeSymbol = PlacedSymbol{
                GridSymbol{name, pointSize, GridFontWeight::regular, palette.fgSecondary,
                           QPointF(w - kTrailingInset - alignment, midY - bitmap->size.height() * 0.5)},
                alignment};
            available -= alignment + kTrailingInset;
        }
    }

    // A remaining width below 0 becomes 0, as a rectangle of negative width would reach left of x.
    if (showsTitle)
        element.parts.append(GridText::oneLine(
            p.displayTitle, font, palette.fg,
            QRectF(x, midY - font.lineHeight * 0.5, std::max(available, 0.0), font.lineHeight),
            GridText::Align::leading, palette.strikethrough));
    if (badgeSymbol) element.parts.append(badgeSymbol->part);

    // An accepted read-only event has become free by now, so it takes the thicker outline too.
    const bool thick = state == TileState::pending || state == TileState::free || palette.strokeIsDashed;
    GridShape outline;
    outline.form = form;
    outline.rect = whole;
    outline.stroke = GridStroke{palette.stroke, thick ? kThickOutline : kThinOutline,
                                palette.strokeIsDashed ? QList<double>{3, 2} : QList<double>{}};
    element.parts.append(outline);
    return element;
}

GridElement GridRowBuilder::taskPill(const GridTaskPillInput& input, const QRectF& frame,
                                     const GridStyle& style, const std::optional<QString>& id) {
    const QRectF snapped = style.snap(frame);
    const double w = snapped.width();
    const double h = snapped.height();
    const double midY = h * 0.5;
    const QRectF whole(0, 0, w, h);
    // Tasks take the accepted palette whether done or not; completion shows in the opacity and the
    // check symbol instead.
    const GridTilePalette palette = style.palette(input.tint, TileState::accepted, GridTileVariant::plain);
    const GridFont& font = style.font(GridFontRole::pillTitle);

    GridElement element;
    element.id = id.value_or(QStringLiteral("task:") + input.id);
    element.kind = GridElementKind::taskPill;
    element.frame = snapped;
    element.alpha = input.isCompleted ? kCompletedOpacity : 1.0;
    element.alphaMode = GridAlphaMode::group;
    element.isInteractive = true;
    element.accessibilityLabel = input.accessibilityLabel.value_or(input.title);

    GridShape background = capsule(whole);
    background.fill = palette.bg;
    element.parts.append(background);

    const bool isNarrow = w < kNarrowWidth;
    double x = innerInset(w);
    // Must be worked out while x is still the plain inset, because the check symbol moves x next.
    double available = w - 2 * x;

    const QString checkName =
        input.isCompleted ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
    const GridColor checkColor = input.isCompleted ? palette.accent : palette.fgSecondary;
    if (const auto placed = symbol(style, checkName, kCheckBaseSize, checkColor, x, midY)) {
        element.parts.append(placed->part);
        x += placed->advance + kSymbolGap;
        available -= placed->advance + kSymbolGap;
    }

    std::optional<GridText> time;
    if (input.start && !isNarrow) {
        const GridFont& timeFont = style.font(GridFontRole::monthTime);
        const QString text = TimeFormat::clockTime(*input.start, style.timeMode());
        const double tw = GridTextLayout::layoutWidth(style.measurer(), text, timeFont);
        // In a pill 120 wide, a time 30 wide starts at 82 and the title gives up 38, which leaves
        // a gap of 8 between them. The box is one point wider than the measured text and takes
        // that point from the trailing inset.
        time = GridText::oneLine(
            text, timeFont, palette.fgSecondary,
            QRectF(w - kTrailingInset - tw, midY - timeFont.lineHeight * 0.5, tw + 1, timeFont.lineHeight));
        available -= tw + kTrailingInset;
    }

    const QString title =
        input.title.isEmpty() ? localized("OrvuUI", QStringLiteral("(No title)")) : input.title;
    // A narrow pill drops a title that does not fit, whether or not the check symbol was found. A
    // wide pill keeps it in whatever width is left.
    if (!isNarrow || titleFits(style.measurer(), title, font, available))
        element.parts.append(GridText::oneLine(
            title, font, palette.fg,
            QRectF(x, midY - font.lineHeight * 0.5, std::max(available, 0.0), font.lineHeight)));
    if (time) element.parts.append(*time);

    GridShape outline = capsule(whole);
    outline.stroke = GridStroke{palette.stroke, kThinOutline};
    element.parts.append(outline);
    return element;
}

GridElement GridRowBuilder::draftPill(const QColor& color, const QRectF& frame, const GridStyle& style) {
    const QRectF snapped = style.snap(frame);
    const double w = snapped.width();
    const double h = snapped.height();
    const QRectF whole(0, 0, w, h);
    const GridFont& font = style.font(GridFontRole::pillTitle);

    GridElement element;
    element.id = QStringLiteral("draft-pill");
    element.kind = GridElementKind::draftPill;
    element.frame = snapped;
    element.alpha = 1;
    element.alphaMode = GridAlphaMode::perPart;
    element.isInteractive = false;

    GridShape fill = capsule(whole);
    // The opacity sits in the fill colour alone, so the label and the outline keep full strength;
    // lowering the element's alpha would fade them as well.
    fill.fill = style.color(color).opacity(kDraftFillOpacity);
    element.parts.append(fill);
    element.parts.append(GridText::oneLine(localized("OrvuUI", QStringLiteral("New Event")), font,
                                           style.colors().textPrimary,
                                           QRectF(kDraftTextInset, h * 0.5 - font.lineHeight * 0.5,
                                                  std::max(w - 2 * kDraftTextInset, 0.0), font.lineHeight)));
    GridShape outline = capsule(whole);
    outline.stroke = GridStroke{style.color(color), kThinOutline};
    element.parts.append(outline);
    return element;
}

GridElement GridRowBuilder::moreLabel(int count, GridFontRole role, double leading, const QRectF& frame,
                                      const GridStyle& style) {
    const QRectF snapped = style.snap(frame);
    const double w = snapped.width();
    const double h = snapped.height();
    const GridFont& font = style.font(role);
    // Plain digits without the locale's grouping, so 1200 reads "+1200 more". A count of 0 is not
    // caught and would read "+0 more", so the caller decides whether a label is needed at all.
    const QString number = QString::number(count);

    GridElement element;
    element.id = QStringLiteral("more");
    element.kind = GridElementKind::moreLabel;
    element.frame = snapped;
    element.alpha = 1;
    element.alphaMode = GridAlphaMode::perPart;
    element.isInteractive = true;
    element.accessibilityLabel = number + QStringLiteral(" more");
    element.parts.append(GridText::oneLine(
        QStringLiteral("+") + number + QStringLiteral(" more"), font, style.colors().textSecondary,
        QRectF(leading, (h - font.lineHeight) * 0.5, std::max(w - leading, 0.0), font.lineHeight)));
    return element;
}

}  // namespace orvu
