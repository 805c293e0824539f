/*
 * Turns one row's input into the decisions its drawing needs. The tile state is settled first,
 * because the palette, the muted and heavy flags and so the symbol colours follow from it.
 * Opacity, texts and glyph are then read from the presentation and the clock, and the leading
 * symbol is later picked from the stored result alone.
 */
#include "OrvuUI/Grid/GridEventRowLook.h"

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

QString GridEventRowLook::clockTime(Date date, const GridStyle& style,
                                    const GregorianCalendar& clockCalendar) {
    // Only hour and minute are requested; a part the calendar leaves out counts as 0.
    const DateComponents parts =
        clockCalendar.components(CalendarComponent::Hour | CalendarComponent::Minute, date);
    return TimeFormat::clockTime(parts.hour.value_or(0), parts.minute.value_or(0), style.timeMode());
}

std::optional<GridRowBuilder::PlacedSymbol> GridEventRowLook::leadingSymbol(const GridStyle& style,
                                                                            double checkSize,
                                                                            double glyphSize, double x,
                                                                            double midY) const {
    // A focus task takes this branch even when a glyph is set, so its check always wins over the
    // glyph.
    if (isFocusTask)
        return isCompleted ? GridRowBuilder::symbol(style, QStringLiteral("checkmark.circle.fill"), checkSize,
                                                    palette.accent, x, midY)
                           : GridRowBuilder::symbol(style, QStringLiteral("circle"), checkSize,
                                                    palette.fgSecondary, x, midY);
    if (glyph) return GridRowBuilder::symbol(style, glyph->symbolName(), glyphSize, palette.accent, x, midY);
    return std::nullopt;
}

GridEventRowLook GridEventRowLook::of(const GridMonthRowInput& input, const GridStyle& style,
                                      const GregorianCalendar& calendar) {
    const CalendarEventTilePresentation& p = input.presentation;
    GridEventRowLook look;
    look.state = OrvuTileStateResolver::resolve(p.attendees, false, input.ownAddresses, false);
    // This must come before the palette is chosen, or a read-only event would keep the accepted
    // colours. The changed state also makes the row heavy below.
    if (look.state == TileState::accepted && input.isReadOnly) look.state = TileState::free;
    look.palette = style.palette(input.brand, look.state, GridTileVariant::plain);
    look.isMuted = look.state == TileState::pending || look.state == TileState::declined ||
                   look.state == TileState::cancelled;
    // Muted and heavy are not exclusive: a pending row is both. The dash test needs the palette
    // already filled in.
    look.isHeavy =
        look.state == TileState::pending || look.state == TileState::free || look.palette.strokeIsDashed;
    // Only the cell showing the current day fades. An event ending at 15:00 counts as over from
    // 15:00 exactly, while the same event in another day's cell keeps full opacity.
    const bool isOver = calendar.isDateInSameDay(input.displayedDay, input.now) && p.endDate <= input.now;
    look.opacity = isOver ? input.pastOpacity : 1.0;
    look.title = p.focusTask ? p.focusTask->title : p.displayTitle;
    look.glyph = p.glyph(input.ownAddresses);
    look.badge = p.badge();
    look.isFocusTask = p.focusTask.has_value();
    look.isCompleted = p.focusTask && p.focusTask->isCompleted;
    return look;
}

}  // namespace orvu
