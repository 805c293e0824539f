/*
 * Turns one all-day event into a single-line pill. look() settles state, palette, corners,
 * outline, symbols and opacity without a painter, and paint() then draws from that result: fill,
 * symbols, title, and the outline last. height() and paint() both take their fonts from fonts(),
 * so they follow the same text scale. Nothing is kept between calls; each works from the pill's
 * fields and the environment passed in.
 */
#include "OrvuUI/Blocks/AllDayEventPill.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QPainter>
#include <algorithm>
#include <cmath>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuUI/Blocks/TimedEventTileRules.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

const AllDayEventPill::Continuation AllDayEventPill::Continuation::none{};

AllDayEventPill::Continuation AllDayEventPill::continuation(Date start, Date end, Date day,
                                                            const GregorianCalendar& calendar) {
    const Date dayStart = calendar.startOfDay(day);
    const Date nextDayStart = calendar.adding(CalendarComponent::Day, 1, dayStart).value_or(dayStart);
    // Both tests are strict. In the cell of the 10th, an event from the 9th at 00:00 to the 11th
    // at 00:00 continues before but not after, because its end equals nextDayStart.
    return {start<dayStart, end> nextDayStart};
}

TileCornerRadii AllDayEventPill::cornerRadii(const CalendarEventTilePresentation& presentation,
                                             std::optional<Date> day, const GregorianCalendar& calendar) {
    if (presentation.isOutOfOffice) return {kOutOfOfficeRadius, kOutOfOfficeRadius, 0, 0};
    if (!day) return TileCornerRadii::uniform(kCornerRadius);
    const Continuation continues = continuation(presentation.startDate, presentation.endDate, *day, calendar);
    const double leading = continues.before ? 0 : kCornerRadius;
    const double trailing = continues.after ? 0 : kCornerRadius;
    // The order is top left, top right, bottom right, bottom left, so the leading radius fills the
    // first and last places: a pill that continues only after the day gets {9, 0, 0, 9}.
    return {leading, trailing, trailing, leading};
}

AllDayEventPill::Fonts AllDayEventPill::fonts(const AppTypography& typography) {
    return {typography.paintFont(9.5, QFont::Normal), typography.paintFont(11, QFont::Medium),
            typography.paintFont(9, QFont::Normal)};
}

AllDayEventPill::Look AllDayEventPill::look(const Environment& environment) const {
    // A prepared set replaces accountEmails altogether, so it must already cover this pill's
    // accounts.
    const QSet<QString> ownAddresses = environment.ownAddresses
                                           ? *environment.ownAddresses
                                           : OrvuTileStateResolver::ownAddresses(accountEmails);
    Look out;
    out.state = presentation.tileState(isSelected, ownAddresses, false);
    // Only an accepted event becomes free here; a selected, tentative or declined one keeps its
    // state. The change must come before the palette and outline, which both depend on out.state.
    if (out.state == TileState::accepted && isReadOnly) out.state = TileState::free;
    out.palette = EventTileColors::resolve(color, environment.theme.scheme, out.state);
    // The palette is swapped before outline and opacity are worked out, since they read
    // strokeIsDashed and dimOpacity from it.
    if (out.state == TileState::declined || out.state == TileState::cancelled)
        out.palette = EventTileGrammar::backdropPalette(out.palette);
    out.radii = cornerRadii(presentation, day, environment.calendar);
    out.outline = TimedEventTileRules::outlineStyle(out.state, out.palette.strokeIsDashed);
    out.glyph = presentation.glyph(ownAddresses);
    out.badge = presentation.badge();
    // The two factors multiply: a dimOpacity of 0.5 on a routine event gives 0.5 * 0.55 = 0.275.
    out.opacity = out.palette.dimOpacity * (presentation.isRoutine ? kRoutineOpacity : 1.0);
    return out;
}

double AllDayEventPill::height(const Environment& environment) const {
    const Fonts pillFonts = fonts(environment.theme.typography);
    // Symbols count by pixel size because paint() draws them in squares of that side, while the
    // title counts by its line height. With a title line of 14 and symbols of 10 and 9, the pill
    // is 14 + 2 * 2 = 18 high.
    const double tallest =
        std::max({QFontMetricsF(pillFonts.title).height(), static_cast<double>(pillFonts.glyph.pixelSize()),
                  static_cast<double>(pillFonts.badge.pixelSize())});
    return tallest + 2 * kVerticalPadding;
}

void AllDayEventPill::paint(QPainter& painter, const QRectF& rect, const Environment& environment) const {
    // Only the position is tested, because clampedExtent() below already turns a bad width or
    // height into a finite one.
    if (!std::isfinite(rect.left()) || !std::isfinite(rect.top())) return;
    const Look pillLook = look(environment);
    const EventTilePalette& palette = pillLook.palette;
    const Fonts pillFonts = fonts(environment.theme.typography);
    const QRectF frame(rect.left(), rect.top(), tile_painting::clampedExtent(rect.width()),
                       tile_painting::clampedExtent(rect.height()));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    // Multiplying keeps a fade that the container has already set on the painter.
    painter.setOpacity(painter.opacity() * pillLook.opacity);
    painter.fillPath(tile_painting::roundedShape(frame, pillLook.radii), palette.bg);

    // This inner save confines the clip to the symbols and title; its restore lifts the clip
    // before the outline is stroked.
    painter.save();
    painter.setClipRect(frame);
    const QRectF content =
        frame.adjusted(kHorizontalPadding, kVerticalPadding, -kHorizontalPadding, -kVerticalPadding);
    const double middle = content.center().y();
    // The two edges close in on the title as symbols take their space. With content from 8 to 92,
    // a glyph of 10 moves left to 22 and a badge of 9 moves right to 79.
    double left = content.left();
    double right = content.right();
    if (pillLook.glyph && environment.symbols) {
        const double side = pillFonts.glyph.pixelSize();
        environment.symbols(painter, pillLook.glyph->symbolName(),
                            QRectF(left, middle - side / 2, side, side), palette.fgSecondary);
        left += side + kSpacing;
    }
    if (pillLook.badge && environment.symbols) {
        const double side = pillFonts.badge.pixelSize();
        environment.symbols(painter, tileBadgeRawValue(*pillLook.badge),
                            QRectF(right - side, middle - side / 2, side, side), palette.fgSecondary);
        right -= side + kSpacing;
    }
    QFont titleFont = pillFonts.title;
    titleFont.setStrikeOut(palette.strikethrough);
    const QFontMetricsF metrics(titleFont);
    // In a pill too narrow for its symbols, right falls below left; the title then gets no width
    // instead of a negative one.
    const double titleWidth = std::max(0.0, right - left);
    painter.setFont(titleFont);
    painter.setPen(palette.fg);
    // first() is valid even for an empty title, because wrappedLines() returns at least one line.
    painter.drawText(
        QRectF(left, middle - metrics.height() / 2, titleWidth, metrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
        tile_painting::wrappedLines(presentation.displayTitle, titleFont, titleWidth, 1).first());
    painter.restore();

    tile_painting::strokeInside(painter, frame, pillLook.radii, pillLook.outline, palette.stroke);
    painter.restore();
}

}  // namespace orvu
