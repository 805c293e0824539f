#pragma once

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <optional>
#include <utility>

#include "OrvuCore/EventHelpers/TimedEventLayoutItem.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridInputs.h"
#include "OrvuUI/Grid/GridMetrics.h"

namespace orvu {

// Places one day column's events, task blocks and ghost side by side.
//
// Events, tasks ("task:" + id) and the ghost ("draft-ghost") share one
// identifier space within one run. Routine events lie in the background
// layer; out-of-office events and those drawn free, declined or cancelled
// are backdrops spanning the full width; unanswered invitations sit beside
// what they overlap. Nothing is clipped to the day except the ghost's end.
// Pure: the caller computes the user's own addresses (lower-case accounts
// and aliases) once per build and passes the set. Any thread.
class GridDayLayout {
public:
    GridDayLayout() = delete;

    static inline const QString ghostID = QStringLiteral("draft-ghost");
    // A ghost's slot is never shorter than this.
    static constexpr double kGhostMinimumSeconds = 900;

    template <typename Item>
    struct Placed {
        Item item;
        TimedEventLayoutItem<QString> layout;
        bool operator==(const Placed&) const = default;
    };

    struct Result {
        QList<Placed<GridEventInput>> events;  // by drawing order
        QList<Placed<GridTaskInput>> tasks;    // by drawing order
        std::optional<TimedEventLayoutItem<QString>> ghost;
        bool operator==(const Result&) const = default;
    };

    // One placement per input. A ghost runs from its start to the later of
    // start + 15 minutes and the earlier of its end and the day's end. When
    // two slots share an identifier, every input with it gets the placement
    // drawn first.
    static Result layout(const QList<GridEventInput>& events, const QList<GridTaskInput>& tasks,
                         const std::optional<GridGhostInput>& ghost, Date day,
                         const QSet<QString>& ownAddresses, const GregorianCalendar& calendar);

    // At most `limit` (raised to 1) side-by-side columns. Entries of groups
    // within the limit stay unchanged; in wider groups columns from `limit`
    // on are hidden and the rest resliced into `limit` columns. When
    // `focusedID` names an entry the cap would hide, it is shown in the last
    // column and every wider group then hides from column `limit` - 1 on.
    static QList<Placed<GridEventInput>> visible(const QList<Placed<GridEventInput>>& placed,
                                                 const std::optional<QString>& focusedID, int limit);

    // The placement's x offset and width in points within a column of
    // `containerWidth`: insets on both sides, 8 points of indent per depth
    // level, the gap after, never narrower than the metrics' minimum.
    static std::pair<double, double> span(const TimedEventLayoutItem<QString>& item, double containerWidth,
                                          const GridMetrics& metrics);
};

}  // namespace orvu
