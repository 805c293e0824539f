/*
 * Decides where the events, tasks and ghost of one day column sit beside each other. The layout
 * step reduces all three to slots, runs TimedEventLayout once over them and hands the placements
 * back to the inputs by identifier. The capping step then works on the placed events alone, so
 * hidden events have still influenced the columns of the rest. Positions stay relative until the
 * last step turns a placement into points for a given width. No state is kept between calls.
 */
#include "OrvuUI/Grid/GridDayLayout.h"

#include <QtCore/QHash>
#include <algorithm>
#include <vector>

#include "OrvuCore/EventHelpers/TimedEventLayout.h"
#include "OrvuUI/Geometry/DayClock.h"
#include "OrvuUI/Tiles/OrvuTileStateResolver.h"

namespace orvu {

namespace {

struct Slot {
    QString id;
    Date start;
    Date end;
    bool isBackground = false;
    bool isBackdrop = false;
    bool isUnanswered = false;
};

bool isBackdropState(TileState state) {
    return state == TileState::free || state == TileState::declined || state == TileState::cancelled;
}

// Walks the inputs rather than the placements, so inputs sharing a key each get an entry with the
// same layout. An item without a placement is dropped. Equal drawing orders keep the input order.
template <typename Item, typename KeyOf>
QList<GridDayLayout::Placed<Item>> placedOf(const QList<Item>& items, KeyOf key,
                                            const QHash<QString, TimedEventLayoutItem<QString>>& byID) {
    QList<GridDayLayout::Placed<Item>> result;
    result.reserve(items.size());
    for (const Item& item : items) {
        const auto found = byID.constFind(key(item));
        if (found != byID.constEnd()) result.append({item, *found});
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const auto& a, const auto& b) { return a.layout.zOrder < b.layout.zOrder; });
    return result;
}

}  // namespace

GridDayLayout::Result GridDayLayout::layout(const QList<GridEventInput>& events,
                                            const QList<GridTaskInput>& tasks,
                                            const std::optional<GridGhostInput>& ghost, Date day,
                                            const QSet<QString>& ownAddresses,
                                            const GregorianCalendar& calendar) {
    const DayClock clock(day, calendar);
    const Date dayEnd = clock.nextDayStart();
    // Slots overlap as their tiles do: by where the column's wall clock puts
    // them, so the two passes of an autumn day's repeated hour, drawn in one
    // row, go side by side. On any other day this is the instant itself.
    const auto onClock = [&](Date date) { return clock.dayStart().addingSeconds(clock.minutes(date) * 60); };

    std::vector<Slot> slots;
    slots.reserve(static_cast<std::size_t>(events.size() + tasks.size() + 1));
    for (const GridEventInput& event : events) {
        const CalendarEventTilePresentation& p = event.presentation;
        // Two questions are asked of the same attendees. The first honours the free flag and
        // decides whether the event is a backdrop; the second passes false for it, so that being
        // marked free has no say in whether the invitation is unanswered.
        const TileState shown = OrvuTileStateResolver::resolve(p.attendees, false, ownAddresses, p.isFree);
        const TileState answered = OrvuTileStateResolver::resolve(p.attendees, false, ownAddresses, false);
        slots.push_back(Slot{p.id, onClock(p.startDate), onClock(p.endDate), p.isRoutine,
                             p.isOutOfOffice || isBackdropState(shown), answered == TileState::pending});
    }
    for (const GridTaskInput& task : tasks)
        slots.push_back(Slot{task.selectionID(), onClock(task.start), onClock(task.end)});
    if (ghost) {
        // The minimum is applied after the clipping and wins over it. A ghost from 23:50 to 00:30
        // is clipped to 24:00, then extended to 00:05; one from 10:00 to 10:05 ends at 10:15.
        const Date clipped = std::min(ghost->end, dayEnd);
        const Date end = std::max(ghost->start.addingSeconds(kGhostMinimumSeconds), clipped);
        slots.push_back(Slot{ghostID, onClock(ghost->start), onClock(end)});
    }

    // The accessors are matched by position: start, end, background, backdrop, unanswered. The
    // last three have the same shape, so swapping them would change the layers without a compile
    // error.
    const auto placements = TimedEventLayout::layout(
        slots, [](const Slot& s) { return s.start; }, [](const Slot& s) { return s.end; },
        [](const Slot& s) { return s.isBackground; }, [](const Slot& s) { return s.isBackdrop; },
        [](const Slot& s) { return s.isUnanswered; });

    QHash<QString, TimedEventLayoutItem<QString>> byID;
    byID.reserve(static_cast<qsizetype>(placements.size()));
    for (const auto& placement : placements) {
        // QHash::insert replaces an existing value, so this test is what keeps the first placement
        // of a repeated identifier.
        if (byID.contains(placement.item.id)) continue;
        byID.insert(placement.item.id,
                    TimedEventLayoutItem<QString>{placement.item.id, placement.leading, placement.width,
                                                  placement.depth, placement.zOrder, placement.column,
                                                  placement.columnCount});
    }

    Result result;
    result.events = placedOf(
        events, [](const GridEventInput& e) { return e.presentation.id; }, byID);
    result.tasks = placedOf(
        tasks, [](const GridTaskInput& t) { return t.selectionID(); }, byID);
    const auto ghostPlacement = byID.constFind(ghostID);
    if (ghostPlacement != byID.constEnd()) result.ghost = *ghostPlacement;
    return result;
}

QList<GridDayLayout::Placed<GridEventInput>> GridDayLayout::visible(
    const QList<Placed<GridEventInput>>& placed, const std::optional<QString>& focusedID, int limit) {
    const std::int64_t cap = std::max(limit, 1);
    const Placed<GridEventInput>* focused = nullptr;
    if (focusedID) {
        // Only a focused event the cap would hide is looked for. One already in a visible column
        // leaves `focused` null, and no column is given up for it. The pointer refers into
        // `placed`, which stays unchanged throughout.
        for (const auto& entry : placed) {
            if (entry.item.presentation.id == *focusedID && entry.layout.column >= cap) {
                focused = &entry;
                break;
            }
        }
    }
    // With a limit of 3 and a group of 5 columns, columns 0 to 2 are shown. If the focused event
    // is in column 4, the threshold drops to 2: columns 0 and 1 stay, and the focused event takes
    // slot 2 of 3.
    const std::int64_t threshold = focused ? cap - 1 : cap;

    QList<Placed<GridEventInput>> result;
    result.reserve(placed.size());
    for (const auto& entry : placed) {
        if (entry.layout.columnCount <= cap) {
            result.append(entry);
        } else if (focused && entry.item.presentation.id == focused->item.presentation.id) {
            result.append({entry.item, entry.layout.resliced(cap - 1, cap)});
        } else if (entry.layout.column < threshold) {
            result.append({entry.item, entry.layout.resliced(entry.layout.column, cap)});
        }
    }
    return result;
}

// The x offset counts from the container's left edge, so callers add the column's own x.
std::pair<double, double> GridDayLayout::span(const TimedEventLayoutItem<QString>& item,
                                              double containerWidth, const GridMetrics& metrics) {
    const TimedEventSpan s =
        item.span(containerWidth, metrics.tileInset, metrics.tileGap, metrics.tileMinimumWidth);
    return {s.x, s.width};
}

}  // namespace orvu
