#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuCore/EventHelpers/EventTilePalette.h"
#include "OrvuCore/EventHelpers/TileState.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Tiles/TileMetaVariant.h"

namespace orvu {

// The rules every event tile shares: the meta-line variants from fullest to
// barest, which tiles are drawn as a backdrop and with which palette, and the
// minutes-left count of a running focus block with the instants at which it
// changes. Pure functions, safe from any thread.
class EventTileGrammar {
public:
    EventTileGrammar() = delete;

    // The most instants `minuteTicks` returns.
    static constexpr int kMaximumMinuteTicks = 1440;

    // Candidates from fullest to barest: the full line, without "Done",
    // without the label, without the moon, with only the start time, empty.
    // A candidate equal to the one before it is left out, so a tile with
    // nothing beyond its time gets three: range, start, empty.
    static QList<TileMetaVariant> metaVariants(bool done, const QString& range, const QString& start,
                                               bool moon, const std::optional<QString>& label);

    // Out-of-office tiles and free, declined or cancelled ones.
    static bool isBackdrop(TileState state, bool isOutOfOffice);
    // The outline form of `palette`: no fill, a dashed gray border, the title
    // struck through; texts, accent and dimming kept.
    static EventTilePalette backdropPalette(const EventTilePalette& palette);

    // Whole minutes to `end` (a part minute counts as one, at least 1) while
    // start <= now < end; none outside that span.
    static std::optional<int> minutesLeft(Date start, Date end, Date now);
    // `now`, then (when end > now) one instant a minute from the later of
    // now + 60 s and `start`, while before `end`; at most
    // kMaximumMinuteTicks instants in all.
    static QList<Date> minuteTicks(Date start, Date end, Date now);
};

}  // namespace orvu
