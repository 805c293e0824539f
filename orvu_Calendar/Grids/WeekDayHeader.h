#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// The week page's day-header strip: a chip per shown day over its column,
// and the time-zone gutter's head (TimeZoneGutterHeader) over the gutter
// that the chips' scene leaves blank. A click on a chip makes its day the
// selected day and the selected slot's day, without an hour, and clears the
// selected event.
namespace WeekDayHeader {

// What the chips' scene is built from. "Now" is read when the scene is
// built (and again when the calendar day changes), so it is no input.
struct Inputs {
    QList<Date> days;
    Date selectedDate;
    double gutterWidth = 0;

    bool operator==(const Inputs&) const = default;
};

// The day index a chip's element id names: "chip-" followed by a decimal
// integer (an optional sign, then digits only) that lies in [0, dayCount).
// None for any other id, for a number outside the days or too large to read.
std::optional<qsizetype> chipIndex(const QString& elementID, qsizetype dayCount);

}  // namespace WeekDayHeader

}  // namespace orvu
