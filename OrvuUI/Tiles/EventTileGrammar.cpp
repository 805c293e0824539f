/*
 * Computes what tiles share before they are drawn: the shrinking list of meta lines, the backdrop
 * test and its palette, and the countdown of a running block. Each function works from its
 * arguments alone, and the current time is passed in, so the same input gives the same result.
 */
#include "OrvuUI/Tiles/EventTileGrammar.h"

#include <cmath>
#include <limits>

namespace orvu {

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

QList<TileMetaVariant> EventTileGrammar::metaVariants(bool done, const QString& range, const QString& start,
                                                      bool moon, const std::optional<QString>& label) {
    const TileMetaVariant candidates[] = {
        {done, range, moon, label},          {false, range, moon, label},
        {false, range, moon, std::nullopt},  {false, range, false, std::nullopt},
        {false, start, false, std::nullopt}, {false, QString(), false, std::nullopt},
    };
    // Comparing with the last kept entry is enough, because each candidate only drops or shortens
    // something from the one before. Not done, without moon or label, the first four are equal and
    // collapse into one.
    QList<TileMetaVariant> variants;
    for (const TileMetaVariant& candidate : candidates) {
        if (variants.isEmpty() || !(variants.last() == candidate)) variants.append(candidate);
    }
    return variants;
}

bool EventTileGrammar::isBackdrop(TileState state, bool isOutOfOffice) {
    return isOutOfOffice || state == TileState::free || state == TileState::declined ||
           state == TileState::cancelled;
}

EventTilePalette EventTileGrammar::backdropPalette(const EventTilePalette& palette) {
    // Starts from a full copy, so whatever is not overwritten below carries over from the tile's
    // own palette.
    EventTilePalette backdrop = palette;
    backdrop.bg = QColor(Qt::transparent);
    QColor systemGray(142, 142, 147);
    systemGray.setAlphaF(0.7f);
    backdrop.stroke = systemGray;
    backdrop.strikethrough = true;
    backdrop.strokeIsDashed = true;
    return backdrop;
}

std::optional<int> EventTileGrammar::minutesLeft(Date start, Date end, Date now) {
    if (!(start <= now && now < end)) return std::nullopt;
    // Rounds up: 61 seconds left read as 2 minutes, 60 as 1.
    const double minutes = std::ceil(end.secondsSince(now) / kSecondsPerMinute);
    // A span too long for an int (or not finite) reads as the largest count.
    if (!(minutes < static_cast<double>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    return std::max(1, static_cast<int>(minutes));
}

// With now 10:00, start 10:30 and end 10:32 the result is 10:00, 10:30, 10:31: the wait before the
// start gets no ticks, and the end itself is left out.
QList<Date> EventTileGrammar::minuteTicks(Date start, Date end, Date now) {
    QList<Date> ticks{now};
    if (!(end > now)) return ticks;
    Date cursor = now.addingSeconds(kSecondsPerMinute);
    if (start > cursor) cursor = start;
    // The size already counts `now`; the cap keeps a distant end from growing the list without
    // bound.
    while (cursor < end && ticks.size() < kMaximumMinuteTicks) {
        ticks.append(cursor);
        cursor = cursor.addingSeconds(kSecondsPerMinute);
    }
    return ticks;
}

}  // namespace orvu
