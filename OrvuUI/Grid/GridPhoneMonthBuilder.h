#pragma once

#include <QtCore/QList>

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridPhoneMonthDay.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// One week of the phone's compact month: per day a round marker with the
// day number and under it an indicator row of coloured event bars and a
// checklist symbol for days with tasks. Meant for a style of the phone
// idiom. Pure; any thread.
class GridPhoneMonthBuilder {
public:
    GridPhoneMonthBuilder() = delete;

    // A scene of (width, cellHeight) with, per day i in equal-width cells:
    // "cell-i" (marker and number, interactive, labelled with the full
    // date), "dots-i" when the indicator row shows anything (faded for a day
    // of another month), and "border-i" along the cell's top and right
    // edges. The marker, a 3-point gap and the 10-point indicator row are
    // centred vertically as one block. Day numbers are read in `calendar`,
    // the accessible dates written in the current locale. No days give no
    // elements.
    static GridScene week(const QList<GridPhoneMonthDay>& days, double width, double cellHeight,
                          double markerSize, const GridStyle& style, const GregorianCalendar& calendar);
};

}  // namespace orvu
