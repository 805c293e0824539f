/*
 * Sorts entry indices into layers and turns each layer into column placements. Within a layer the
 * work takes two passes: a sweep in start order gives each item an overlap group and a column,
 * then a second pass turns these into fractions of the day width. The passes must stay separate,
 * because a group's column count is final only when the sweep has ended. Each placement carries
 * the index of its entry, since the output order differs from the input order.
 */
#include "OrvuCore/EventHelpers/TimedEventLayout.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace orvu {

namespace {

// An overlap group whose members share the width equally. Each element of columnEnds is the end of
// the item placed last in that column, so its size is the group's column count.
struct Group {
    std::optional<std::size_t> parent;  // sorted position of the item this group stacks on
    std::int64_t depth = 0;
    std::vector<Date> columnEnds;
};

// Lays out one layer; `members` are indices into `entries` in input order.
// Appends the placements in the layer's sorted order.
void placeLayer(const std::vector<TimedEventLayout::Entry>& entries, const std::vector<std::size_t>& members,
                std::vector<TimedEventLayout::Placement>& out) {
    const std::size_t n = members.size();
    if (n == 0) return;

    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Earlier starts come first, and of equal starts the longer item, so it takes the lower
    // column. Full ties keep input order, which keeps the result repeatable.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const auto& ea = entries[members[a]];
        const auto& eb = entries[members[b]];
        if (ea.start != eb.start) return ea.start < eb.start;
        return ea.end > eb.end;
    });

    std::vector<std::size_t> groupOf(n);
    std::vector<std::int64_t> columnOf(n);
    std::vector<Group> groups;
    std::vector<std::size_t> running;  // sorted positions, in the order they were added

    for (std::size_t i = 0; i < n; ++i) {
        const auto& entry = entries[members[order[i]]];
        const Date s = entry.start;
        // An end equal to the new start counts as over: 9:00–10:00 and 10:00–11:00 do not overlap.
        std::erase_if(running, [&](std::size_t r) { return entries[members[order[r]]].end <= s; });

        std::optional<std::size_t> joined;
        // The newest running item that qualifies decides the group, so groups can chain. With long
        // items starting at 9:00, 9:20 and 9:40, the third is 2400 seconds after the first but
        // only 1200 after the second, and still joins them.
        for (auto it = running.rbegin(); it != running.rend(); ++it) {
            const auto& candidate = entries[members[order[*it]]];
            if (entry.isUnanswered || candidate.isUnanswered ||
                s.secondsSince(candidate.start) < TimedEventLayout::sideBySideStartWindow) {
                joined = groupOf[*it];
                break;
            }
        }

        if (!joined) {
            Group group;
            // Stacks on the deepest running item, the latest in sorted order on equal depth. With
            // nothing running, the group keeps the full width at depth 0.
            if (!running.empty()) {
                std::size_t parent = running.front();
                for (const std::size_t r : running) {
                    const auto depth = groups[groupOf[r]].depth;
                    const auto best = groups[groupOf[parent]].depth;
                    if (depth > best || (depth == best && r > parent)) parent = r;
                }
                group.parent = parent;
                group.depth = groups[groupOf[parent]].depth + 1;
            }
            groups.push_back(std::move(group));
            joined = groups.size() - 1;
        }

        auto& columns = groups[*joined].columnEnds;
        // Reuses the leftmost column that is free by now. If 9:00–10:00 and 9:00–9:15 hold columns
        // 0 and 1, an item at 9:20 takes column 1 and the count stays 2.
        const auto freeColumn =
            std::find_if(columns.begin(), columns.end(), [&](Date end) { return end <= s; });
        std::int64_t column;
        if (freeColumn != columns.end()) {
            *freeColumn = entry.end;
            column = freeColumn - columns.begin();
        } else {
            columns.push_back(entry.end);
            column = static_cast<std::int64_t>(columns.size()) - 1;
        }
        groupOf[i] = *joined;
        columnOf[i] = column;
        running.push_back(i);
    }

    const std::size_t firstOut = out.size();
    // A parent was already running when its group opened, so it sorts earlier and its placement
    // exists by now. Adding firstOut skips the layers already in the output. Example: inside a
    // parent with leading 0.5 and width 0.5, a group of two columns gets width 0.25 and leadings
    // 0.5 and 0.75.
    for (std::size_t i = 0; i < n; ++i) {
        const Group& group = groups[groupOf[i]];
        double parentLeading = 0.0;
        double parentWidth = 1.0;
        if (group.parent) {
            const auto& parent = out[firstOut + *group.parent];
            parentLeading = parent.leading;
            parentWidth = parent.width;
        }
        // Every group holds at least the column its first member opened.
        const auto columnCount = static_cast<std::int64_t>(group.columnEnds.size());
        const double width = parentWidth / static_cast<double>(columnCount);
        out.push_back({members[order[i]], parentLeading + static_cast<double>(columnOf[i]) * width, width,
                       group.depth, columnOf[i], columnCount});
    }
}

}  // namespace

std::vector<TimedEventLayout::Placement> TimedEventLayout::place(const std::vector<Entry>& entries) {
    std::vector<std::size_t> backdrop;
    std::vector<std::size_t> background;
    std::vector<std::size_t> foreground;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].isBackdrop)
            backdrop.push_back(i);
        else if (entries[i].isBackground)
            background.push_back(i);
        else
            foreground.push_back(i);
    }

    std::vector<Placement> out;
    out.reserve(entries.size());
    // Backdrops skip the column logic: each takes the full width, even where they overlap.
    std::stable_sort(backdrop.begin(), backdrop.end(),
                     [&](std::size_t a, std::size_t b) { return entries[a].start < entries[b].start; });
    for (const std::size_t index : backdrop) out.push_back({index, 0.0, 1.0, 0, 0, 1});
    placeLayer(entries, background, out);
    placeLayer(entries, foreground, out);
    return out;
}

}  // namespace orvu
