#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "OrvuCore/EventHelpers/TimedEventLayoutItem.h"
#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Places the timed items of one day column side by side or stacked.
//
// Items fall into three drawing layers (backdrop, background, foreground), each
// laid out on its own. Inside a layer, overlapping items whose starts lie less
// than `sideBySideStartWindow` apart share an overlap group and split its width
// into columns; a later-starting overlapping item opens a nested group that
// stacks on a running item and divides that item's extent. Unanswered items
// always sit beside what they overlap. Pure; callable from any thread.
//
//   auto placed = TimedEventLayout::layout(events,
//       [](const Tile& t) { return t.start; }, [](const Tile& t) { return t.end; },
//       [](const Tile& t) { return t.isBackground; }, [](const Tile&) { return false; },
//       [](const Tile& t) { return t.needsReply; });
class TimedEventLayout {
public:
    TimedEventLayout() = delete;

    // Horizontal indent per level of stacking depth, in points.
    static constexpr double stackIndent = timed_event_layout_detail::kStackIndent;
    // Overlapping items starting less than this many seconds apart sit side by side.
    static constexpr double sideBySideStartWindow = 1800.0;

    // What the layout needs of one item.
    struct Entry {
        Date start;
        Date end;
        bool isBackground = false;
        bool isBackdrop = false;
        bool isUnanswered = false;
    };

    // The placement of entry `index` (an index into the entries given).
    struct Placement {
        std::size_t index = 0;
        double leading = 0.0;
        double width = 1.0;
        std::int64_t depth = 0;
        std::int64_t column = 0;
        std::int64_t columnCount = 1;
    };

    // One placement per entry, in drawing order: backdrop items (by start),
    // then background items, then foreground items.
    static std::vector<Placement> place(const std::vector<Entry>& entries);

    // One layout item per input item, in drawing order; `zOrder` equals the
    // position in the result. Start and end are used as given: no minimum
    // duration and no check that an end follows its start.
    template <typename Item, typename StartOf, typename EndOf, typename IsBackground, typename IsBackdrop,
              typename IsUnanswered>
    static std::vector<TimedEventLayoutItem<Item>> layout(const std::vector<Item>& items, StartOf start,
                                                          EndOf end, IsBackground isBackground,
                                                          IsBackdrop isBackdrop, IsUnanswered isUnanswered) {
        std::vector<Entry> entries;
        entries.reserve(items.size());
        for (const Item& item : items) {
            const bool backdrop = isBackdrop(item);
            const bool background = !backdrop && isBackground(item);
            const bool unanswered = !backdrop && isUnanswered(item);
            entries.push_back(Entry{start(item), end(item), background, backdrop, unanswered});
        }
        const auto placements = place(entries);
        std::vector<TimedEventLayoutItem<Item>> result;
        result.reserve(placements.size());
        std::int64_t zOrder = 0;
        for (const Placement& p : placements) {
            result.push_back(TimedEventLayoutItem<Item>{items[p.index], p.leading, p.width, p.depth, zOrder++,
                                                        p.column, p.columnCount});
        }
        return result;
    }
};

}  // namespace orvu
