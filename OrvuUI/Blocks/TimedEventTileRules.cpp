/*
 * Decides how a timed event tile looks, without drawing it. resolve() works in order of
 * dependency: size step, brand colour and state come first, then the palette made from them, then
 * the glyph colour, outline and opacity that read that palette. The smaller rules take their input
 * as arguments and keep no state here, so they can also be called on their own, as the all-day
 * pill does with outlineStyle().
 */
#include "OrvuUI/Blocks/TimedEventTileRules.h"

#include <cmath>

#include "OrvuCore/EventHelpers/EventTileColors.h"
#include "OrvuCore/Store/GoogleEventColor.h"
#include "OrvuUI/Theme/ColorValues.h"
#include "OrvuUI/Tiles/EventTileGrammar.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

constexpr double kTravelFillOpacity = 0.42;
constexpr double kTravelLineOpacity = 0.7;
constexpr double kRoutineFillOpacity = 0.4;
constexpr double kRoutineStrokeOpacity = 0.35;
constexpr double kRoutineAccentOpacity = 0.5;

using theme::scaledOpacity;

}  // namespace

double TimedEventTileRules::frameWidth(double tileWidth) {
    // Infinity falls back to the minimum too, instead of passing as a very wide tile.
    if (!std::isfinite(tileWidth) || tileWidth < kMinimumFrameWidth) return kMinimumFrameWidth;
    return tileWidth;
}

double TimedEventTileRules::stepWidth(double frameWidth, bool isPreviewing) {
    // A preview is only ever raised to the narrow width, never reduced; the negated test gives NaN
    // that width as well.
    if (isPreviewing && !(frameWidth >= TileSizeStep::narrowWidth)) return TileSizeStep::narrowWidth;
    return frameWidth;
}

QColor TimedEventTileRules::brandColor(const CalendarEventTilePresentation& presentation,
                                       const QColor& calendarColor) {
    // The first colour found wins: the focus task's, then the event's own, then the calendar's. An
    // ID that is unknown or stands for the calendar's colour falls through to the last.
    if (presentation.focusTask && presentation.focusTask->color) return *presentation.focusTask->color;
    if (presentation.colorID) {
        const auto eventColor = GoogleEventColor::fromRawValue(*presentation.colorID);
        if (eventColor && eventColor->value() != GoogleEventColor::calendar) return eventColor->color();
    }
    return calendarColor;
}

TimedTileVariant TimedEventTileRules::variant(const CalendarEventTilePresentation& presentation) {
    // Travel is tested first, so a travel block that is also routine is drawn as travel.
    if (presentation.isTravelBlock) return TimedTileVariant::travel;
    if (presentation.isRoutine) return TimedTileVariant::routine;
    return TimedTileVariant::plain;
}

EventTilePalette TimedEventTileRules::adjustedPalette(const EventTilePalette& base, TimedTileVariant variant,
                                                      TileState state) {
    EventTilePalette palette = base;
    switch (variant) {
        // Travel and routine return before the declined and cancelled test below. A declined
        // travel block therefore keeps its travel colours, without strikethrough or dashes, and
        // does not take the backdrop palette.
        case TimedTileVariant::travel:
            palette.bg = scaledOpacity(base.bg, kTravelFillOpacity);
            palette.stroke = scaledOpacity(base.stroke, kTravelLineOpacity);
            palette.accent = scaledOpacity(base.accent, kTravelLineOpacity);
            palette.strikethrough = false;
            palette.strokeIsDashed = false;
            return palette;
        case TimedTileVariant::routine:
            palette.bg = scaledOpacity(base.bg, kRoutineFillOpacity);
            palette.fg = base.fgSecondary;
            palette.stroke = scaledOpacity(base.stroke, kRoutineStrokeOpacity);
            palette.accent = scaledOpacity(base.accent, kRoutineAccentOpacity);
            palette.strikethrough = false;
            palette.strokeIsDashed = false;
            return palette;
        case TimedTileVariant::plain:
            break;
    }
    if (state == TileState::declined || state == TileState::cancelled)
        return EventTileGrammar::backdropPalette(base);
    return palette;
}

EventTileStrokeStyle TimedEventTileRules::outlineStyle(TileState state, bool strokeIsDashed) {
    // Outline-only states use the metrics' outline style whether dashed or not. Other states use
    // it only when dashed, and otherwise get a default style of strokeWidth.
    if (isOutlineOnly(state)) return EventTileMetrics::outlineStrokeStyle(strokeIsDashed);
    if (strokeIsDashed) return EventTileMetrics::outlineStrokeStyle(true);
    EventTileStrokeStyle solid;
    solid.lineWidth = EventTileMetrics::strokeWidth;
    return solid;
}

bool TimedEventTileRules::showsAccentBar(TileState state, bool isOutOfOffice) {
    if (isOutOfOffice) return false;
    return state == TileState::accepted || state == TileState::tentative || state == TileState::selected;
}

bool TimedEventTileRules::showsHatching(TileState state, bool isOutOfOffice) {
    // Together with showsAccentBar(), this gives no tile both marks, and a selected out-of-office
    // tile neither.
    return isOutOfOffice && state != TileState::selected;
}

double TimedEventTileRules::leadingTextInset(const TileSizeStep& step) {
    return step.kind == TileSizeStep::Kind::narrow ? 5 : EventTileMetrics::horizontalPadding;
}

double TimedEventTileRules::trailingTextInset(const TileSizeStep& step, bool hasBadge) {
    // The narrow step ignores the badge and keeps 2; wider steps leave 20 for a badge, or 4
    // without one.
    if (step.kind == TileSizeStep::Kind::narrow) return 2;
    return hasBadge ? 20 : 4;
}

TimedEventTileLook TimedEventTileRules::resolve(const Input& input) {
    const CalendarEventTilePresentation& presentation = input.presentation;
    TimedEventTileLook look;
    // The step is needed first because it decides further down whether a badge is shown.
    look.step = TileSizeStep::resolve(input.contentHeight, stepWidth(input.frameWidth, input.isPreviewing),
                                      input.sizeScale, presentation.isRoutine);
    look.brand = brandColor(presentation, input.calendarColor);
    look.state = presentation.tileState(input.isSelected, input.loweredAccounts, true);
    // The same question with selection forced off, so the look also carries the state that lies
    // beneath a selection.
    look.restingState = presentation.tileState(false, input.loweredAccounts, true);
    look.palette = adjustedPalette(EventTileColors::resolve(look.brand, input.scheme, look.state),
                                   variant(presentation), look.state);

    look.glyph = presentation.glyph(input.loweredAccounts);
    const bool doneTask = look.glyph && look.glyph->kind() == TileGlyph::Kind::task && look.glyph->isDone();
    // A finished task's glyph takes the accent colour only while the tile is unselected; once
    // selected it uses the secondary colour like other glyphs.
    look.glyphColor = doneTask && !input.isSelected ? look.palette.accent : look.palette.fgSecondary;
    // On a step that shows no badge this stays empty even if the event has one.
    if (look.step.showsBadge()) look.badge = presentation.badge();
    look.title = presentation.focusTask ? presentation.focusTask->title : presentation.displayTitle;

    look.showsAccentBar = showsAccentBar(look.state, presentation.isOutOfOffice);
    look.showsHatching = showsHatching(look.state, presentation.isOutOfOffice);
    // The dash flag comes from the adjusted palette, so travel and routine tiles pass false here
    // even if their resolved colours asked for dashes.
    look.outline = outlineStyle(look.state, look.palette.strokeIsDashed);
    look.isCompleted = presentation.focusTask && presentation.focusTask->isCompleted;
    // Routine adds no factor here because adjustedPalette() has already weakened its colours; only
    // a completed focus task fades the whole tile further.
    look.opacity = look.palette.dimOpacity * (look.isCompleted ? kCompletedOpacity : 1.0);
    return look;
}

}  // namespace orvu
