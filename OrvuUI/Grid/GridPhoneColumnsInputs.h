#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuUI/Grid/GridTimedDay.h"

namespace orvu {

// The phone's sideways-scrolling strip of timed day columns: the days left
// to right, each `columnWidth` wide after an empty `leadingBleed` strip, a
// day 24 x `hourHeight` tall. The selected event is also the one kept
// visible when a column caps its overlap columns. A plain value: any thread.
struct GridPhoneColumnsInputs {
    QList<GridTimedDay> days;
    double columnWidth = 0;
    double hourHeight = 0;
    Date now;  // today, past days, the now line
    QStringList accountEmails;
    bool showsNow = false;
    double leadingBleed = 0;
    std::optional<QString> selectedEventID;
    bool focusElapsedWash = false;  // wash each day up to `now`

    // 24 x `hourHeight`.
    double height() const { return 24 * hourHeight; }
    // The days' columns and the bleed.
    double width() const;
    // The frame of column `index`, also for an index past the last day.
    QRectF column(qsizetype index) const;

    // Memberwise; a NaN measure is never equal.
    bool operator==(const GridPhoneColumnsInputs&) const = default;
};

}  // namespace orvu
