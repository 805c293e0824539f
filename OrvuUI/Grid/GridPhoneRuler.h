#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// The two scenes that frame the phone's strip of timed day columns: the
// hour ruler at the left (hour labels, an optional second zone under each,
// the current time in a red pill on a short red line) and the strip of day
// chips above the columns. Meant for a style of the phone idiom. Pure; any
// thread.
//
//   GridScene ruler = GridPhoneBuilder::ruler({44, 60, now, true, {}}, *style, calendar);
namespace GridPhoneBuilder {

struct RulerInputs {
    double width = 0;
    double hourHeight = 0;  // the same as the columns'
    Date now;
    // Draw the now line and pill and keep hour labels clear of the pill.
    bool showsNow = false;
    // A second zone's label per hour of the day (entry h for hour h), used
    // only when there are exactly 24 entries; an absent entry shows nothing.
    QList<std::optional<QString>> zoneLabels;

    bool operator==(const RulerInputs&) const = default;
};

// Elements "hour-0" ... "hour-23" (an hour whose label band meets the
// 18-point band around the now pill is left out), "rule" along the right
// edge, then "now" when shown. The scene is `width` by 24 hours. The pill's
// position reads `now` in `calendar`; its text reads it in the user's
// current calendar.
GridScene ruler(const RulerInputs& inputs, const GridStyle& style, const GregorianCalendar& calendar);

// Per date, left to right, a chip "day-i" (abbreviated weekday over the day
// number, red for today, faded when before today) followed by its rule
// "rule-i" along the column's right edge. The scene is `columnWidth` x the
// number of dates by `height`. Days are read in `calendar`; names and the
// chips' accessible dates are written in the current locale.
GridScene weekDays(const QList<Date>& dates, double columnWidth, double height, Date now,
                   const GridStyle& style, const GregorianCalendar& calendar);

}  // namespace GridPhoneBuilder

}  // namespace orvu
