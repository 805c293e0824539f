/*
 * Turns one event or task block of a day column into a grid element. tile() first asks decide()
 * for the size step, state, colours and text insets, then frame() for the rectangle, snaps it, and
 * appends the parts in coordinates relative to the tile's own corner. decide() and frame() both
 * read times through minutesOf() and naturalHeight(), so the chosen layout and the drawn size
 * start from the same span.
 */
#include "OrvuUI/Grid/EventTileBuilder.h"

// GCC 12 at -O2 takes the inactive alternatives of a part appended to a part
// list for uninitialised reads (a known false positive with std::variant).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <algorithm>

#include "OrvuUI/Blocks/TimedEventTileRules.h"
#include "OrvuUI/Grid/EventTileText.h"
#include "OrvuUI/Grid/GridStyle.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

constexpr double kMinutesPerDay = 1440;
constexpr double kMinimumMinutes = 15;
constexpr double kBottomGap = 2;
constexpr double kMinimumHeight = 15;
constexpr double kCornerRadius = 6;
constexpr double kAccentBarWidth = 3;
constexpr double kBadgeBaseSize = 9;
constexpr double kBadgeTrailing = 3;
constexpr double kBadgeTop = 2.25;
constexpr double kHatchingOpacity = 0.28;
constexpr double kBackdropShadowOpacity = 0.12;

// Start and end on the column's wall clock, in minutes after its midnight:
// the start at least 0, the end at most a full day (an end that is not a
// number counts as a full day).
struct Minutes {
    double start = 0;
    double end = 0;
};

// An event from 22:00 the day before until 01:30 starts at -120, held to 0, and ends at 90. An
// event that ended before the day keeps a negative end, which naturalHeight() absorbs.
Minutes minutesOf(const CalendarEventTilePresentation& p, const GridTimedContext& context) {
    const double s = context.clock.minutes(p.startDate);
    const double e = context.clock.minutes(std::min(p.endDate, context.dayEnd));
    return {s >= 0 ? s : 0, e < kMinutesPerDay ? e : kMinutesPerDay};
}

// The quarter-hour floor applies before scaling, so a 10-minute event is 15 points tall at 60
// points per hour and 30 at 120.
double naturalHeight(const Minutes& m, double hourHeight) {
    return std::max(m.end - m.start, kMinimumMinutes) / 60 * hourHeight;
}

GridShape roundedRect(const QRectF& rect) {
    GridShape shape;
    shape.form = GridShape::RoundedRect{kCornerRadius};
    shape.rect = rect;
    return shape;
}

}  // namespace

// Members initialise in declaration order, which this list relies on: ownAddresses reads the
// stored accountEmails, clock the stored calendar, and the day bounds the finished clock. The
// this-> matters, because the parameters of the same name have already been moved from.
GridTimedContext::GridTimedContext(Date day, double hourHeight, QStringList accountEmails, Date now,
                                   GregorianCalendar calendar)
    : day(day),
      hourHeight(hourHeight),
      accountEmails(std::move(accountEmails)),
      ownAddresses(OrvuTileStateResolver::ownAddresses(this->accountEmails)),
      now(now),
      calendar(std::move(calendar)),
      clock(day, this->calendar),
      dayStart(clock.dayStart()),
      dayEnd(clock.nextDayStart()) {}

// The address set is taken as given and not compared with accountEmails, so the caller must pass a
// set that belongs to these accounts.
GridTimedContext::GridTimedContext(Date day, double hourHeight, QStringList accountEmails,
                                   QSet<QString> ownAddresses, Date now, GregorianCalendar calendar)
    : day(day),
      hourHeight(hourHeight),
      accountEmails(std::move(accountEmails)),
      ownAddresses(std::move(ownAddresses)),
      now(now),
      calendar(std::move(calendar)),
      clock(day, this->calendar),
      dayStart(clock.dayStart()),
      dayEnd(clock.nextDayStart()) {}

GridTileInput GridTileInput::task(const GridTaskInput& task, double x, double width, bool isSelected,
                                  double opacity, double resizeHeightDelta) {
    CalendarEventTilePresentation presentation(task.selectionID(), task.title, task.title, std::nullopt,
                                               task.start, task.end, false, false, false, std::nullopt,
                                               std::nullopt, false, {}, false, false);
    // decide() reads the title and the completed flag from here, for task blocks as for focus
    // events.
    presentation.focusTask =
        CalendarEventTilePresentation::FocusTask{task.title, task.isCompleted, task.tint};
    // The values are matched to the fields by position, up to accessibilityLabel; the lone false
    // is isStacked. A field inserted earlier in GridTileInput would shift them.
    GridTileInput input{std::move(presentation), task.tint, x, width, false, isSelected, opacity, task.title};
    input.resizeHeightDelta = resizeHeightDelta;
    input.isTaskBlock = true;
    return input;
}

QRectF GridTileBuilder::frame(const GridTileInput& input, const GridTimedContext& context) {
    const Minutes m = minutesOf(input.presentation, context);
    const double y = m.start / 60 * context.hourHeight;
    // The gap and the drag count after the quarter-hour floor, and the point minimum comes last.
    // At 60 points per hour, 15 minutes give 15 - 2 = 13, raised to 15, and an hour dragged by 20
    // gives 78.
    const double height =
        std::max(naturalHeight(m, context.hourHeight) - kBottomGap + input.resizeHeightDelta, kMinimumHeight);
    return QRectF(input.x, y, std::max(input.width, 1.0), height);
}

GridTileBuilder::Decisions GridTileBuilder::decide(const GridTileInput& input,
                                                   const GridTimedContext& context, const GridStyle& style) {
    const CalendarEventTilePresentation& p = input.presentation;
    Decisions d;
    // Leaves out resizeHeightDelta, so dragging the bottom edge does not by itself change the
    // height the size step is chosen from.
    d.naturalHeight = naturalHeight(minutesOf(p, context), context.hourHeight);
    d.shownStart = input.previewStart.value_or(p.startDate);
    d.shownEnd = input.previewEnd.value_or(p.endDate);
    // Needs both times; a single preview time changes the shown text but does not count as
    // previewing.
    d.isPreviewing = input.previewStart && input.previewEnd;
    d.width = TimedEventTileRules::frameWidth(input.width);
    d.step = TileSizeStep::resolve(d.naturalHeight, TimedEventTileRules::stepWidth(d.width, d.isPreviewing),
                                   style.inputs().sizeScale, p.isRoutine);
    d.brand = TimedEventTileRules::brandColor(p, input.calendarColor);

    // A task block has no answer to show, so its state follows from the selection alone.
    if (input.isTaskBlock) {
        d.state = input.isSelected ? TileState::selected : TileState::free;
        d.baseState = TileState::free;
    } else {
        d.state = p.tileState(input.isSelected, context.ownAddresses, true);
        // Resolved as if unselected, so selecting a tile leaves its meta suffix unchanged.
        d.baseState = p.tileState(false, context.ownAddresses, true);
    }
    d.variant = TimedEventTileRules::variant(p);
    d.palette = style.palette(d.brand, d.state, d.variant);
    d.glyph = p.glyph(context.ownAddresses);
    // Must precede the trailing reserve below, which depends on whether a badge is present.
    if (d.step.showsBadge()) d.badge = p.badge();
    d.title = p.focusTask ? p.focusTask->title : p.displayTitle;

    const bool completedTaskGlyph = d.glyph && d.glyph->kind() == TileGlyph::Kind::task && d.glyph->isDone();
    d.glyphColor = completedTaskGlyph && !input.isSelected ? d.palette.accent : d.palette.fgSecondary;
    if (input.isTaskBlock) {
        d.hasAccentBar = input.isSelected;
    } else {
        d.hasAccentBar = TimedEventTileRules::showsAccentBar(d.state, p.isOutOfOffice);
    }
    d.isCompleted = p.focusTask && p.focusTask->isCompleted;

    d.leadingInset = TimedEventTileRules::leadingTextInset(d.step);
    d.trailingReserve = TimedEventTileRules::trailingTextInset(d.step, d.badge.has_value());
    // With insets of 7 and 4, a width of 100 leaves 89 for text, and a width of 8 leaves 0 instead
    // of -3.
    d.availableTextWidth = std::max(d.width - d.leadingInset - d.trailingReserve, 0.0);
    return d;
}

GridElement GridTileBuilder::tile(const GridTileInput& input, const GridTimedContext& context,
                                  const GridStyle& style) {
    const CalendarEventTilePresentation& p = input.presentation;
    const Decisions d = decide(input, context, style);
    const QRectF unsnapped = frame(input, context);
    const QRectF frameRect = style.snap(unsnapped);
    const double w = frameRect.width();
    const double h = frameRect.height();
    const QRectF whole(0, 0, w, h);

    GridElement element;
    element.id = p.id;
    // isTaskBlock is tested first because a task block also carries a focusTask.
    element.kind = input.isTaskBlock ? GridElementKind::taskBlock
                   : p.focusTask     ? GridElementKind::focusTile
                                     : GridElementKind::timedTile;
    element.frame = frameRect;
    // The factors multiply: a completed tile at opacity 0.5 with a palette dimming of 1 ends at
    // 0.275.
    element.alpha = d.palette.dimOpacity * input.opacity * (d.isCompleted ? kCompletedOpacity : 1.0);
    element.alphaMode = GridAlphaMode::perPart;
    element.isInteractive = true;
    element.accessibilityLabel = input.accessibilityLabel;
    // Room for the most parts a tile has: backdrop, body, glyph, title,
    // start time or six meta pieces, badge, hatching, accent bar, outline.
    element.parts.reserve(14);

    if (input.isStacked) {
        GridShape backdrop = roundedRect(whole);
        backdrop.fill = style.colors().canvas;
        backdrop.shadow =
            GridShadow{style.colors().black.opacity(kBackdropShadowOpacity), 1.5, QSizeF(-0.5, 0)};
        element.parts.append(backdrop);
    }

    GridShape body = roundedRect(whole);
    body.fill = d.palette.bg;
    element.parts.append(body);
    // Text is fitted to the smaller of the raw and snapped heights, so rounding up cannot admit an
    // extra row and rounding down cannot push one out of the tile.
    element.parts.append(EventTileText::parts(input, context, style, d, std::min(unsnapped.height(), h)));

    if (d.badge) {
        const QString name = tileBadgeRawValue(*d.badge);
        const double pointSize = style.symbolSize(kBadgeBaseSize);
        // Without a bitmap the badge is left out, though the text keeps the room decide() reserved
        // for it.
        if (const auto bitmap = style.symbol(name, pointSize, GridFontWeight::regular)) {
            element.parts.append(
                GridSymbol{name, pointSize, GridFontWeight::regular, d.palette.fgSecondary,
                           QPointF(w - kBadgeTrailing - bitmap->alignmentRect.width(), kBadgeTop)});
        }
    }

    // The stripes take the brand colour, not a palette colour, and carry the corner radius
    // themselves.
    if (TimedEventTileRules::showsHatching(d.state, p.isOutOfOffice))
        element.parts.append(
            GridStripes{whole, kCornerRadius, style.color(d.brand).opacity(kHatchingOpacity)});

    if (d.hasAccentBar) {
        GridShape bar;
        bar.form = GridShape::Uneven{{kCornerRadius, kCornerRadius, 0, 0}};
        bar.rect = QRectF(0, 0, kAccentBarWidth, h);
        bar.fill = d.palette.accent;
        element.parts.append(bar);
    }

    // Appended last, after the hatching and the accent bar. The stroke is marked as inside, so its
    // width does not add to the tile's frame.
    GridShape outline = roundedRect(whole);
    GridStroke stroke;
    const EventTileStrokeStyle outlineStyle =
        TimedEventTileRules::outlineStyle(d.state, d.palette.strokeIsDashed);
    stroke.color = d.palette.stroke;
    stroke.width = outlineStyle.lineWidth;
    stroke.dash = outlineStyle.dashPattern;
    stroke.dashPhase = outlineStyle.dashPhase;
    stroke.inside = true;
    outline.stroke = stroke;
    element.parts.append(outline);
    return element;
}

}  // namespace orvu
