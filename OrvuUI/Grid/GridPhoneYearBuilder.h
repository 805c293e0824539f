#pragma once

#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Grid/GridPhoneYearInputs.h"
#include "OrvuUI/Grid/GridScene.h"

namespace orvu {

class GridStyle;

// The phone's year page: twelve mini months, each a title over a grid of
// seven day columns and six week rows, today's number white in a red
// circle. Meant for a style of the phone idiom. Pure; any thread.
//
//   const int columns = GridPhoneYearBuilder::columns(width, *style);
//   GridScene page = GridPhoneYearBuilder::year(inputs, width, *style, columns, calendar);
class GridPhoneYearBuilder {
public:
    GridPhoneYearBuilder() = delete;

    // Inset at the left of the page (the same again is kept at the right).
    static constexpr double kPageInset = 16;
    // Between mini months across and down, and below the last row.
    static constexpr double kGap = 14;

    // The side of a mini month: its height, and the width a column would
    // ideally have.
    static double monthSize(const GridStyle& style);
    // 3, 4 or 6 mini months across: whichever column width is closest to
    // the ideal by ratio, ties keeping fewer columns. 3 for a width that is
    // not above 0.
    static int columns(double width, const GridStyle& style);
    // The page height for 12 / `columns` rows. A column count below 1
    // counts as 1, here and in year().
    static double height(const GridStyle& style, int columns);
    // Elements "month-1" ... "month-12" in month order, placed by month
    // number (a month the calendar cannot form is left out, the others keep
    // their places). Days and today are read in `calendar`; names are
    // written in the current locale, in the calendar's time zone.
    static GridScene year(const GridPhoneYearInputs& inputs, double width, const GridStyle& style,
                          int columns, const GregorianCalendar& calendar);
};

}  // namespace orvu
