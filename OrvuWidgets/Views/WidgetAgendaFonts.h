#pragma once

#include "OrvuUI/Grid/GridFont.h"

namespace orvu {

class GridStyle;

// The fonts of the agenda and month views, made once per scene through
// WidgetFonts so that every candidate layout measures with the same ones.
// Header labels carry their letter tracking (0.25 pt).
struct WidgetAgendaFonts {
    GridFont headerLabel;         // 11 semibold, tracked
    GridFont compactHeaderLabel;  // 10 semibold, tracked
    GridFont dayNumber;           // 28 light
    GridFont compactDayNumber;    // 24 light
    GridFont rowTitle;            // 12 medium
    GridFont rowTime;             // 10 monospaced
    GridFont message;             // 12 medium: empty and unavailable texts
    GridFont more;                // 10
    GridFont pill;                // 9 semibold
    GridFont featuredTitle;       // 14 semibold
    GridFont monthTitle;          // 11 semibold, tracked
    GridFont gridSymbol;          // 9 medium
    GridFont weekNumber;          // 9
    GridFont gridDay;             // 10
    GridFont gridToday;           // 10 bold
    GridFont monthEmpty;          // 11
    GridFont rowAllDay;           // 10

    static WidgetAgendaFonts make(const GridStyle& style);
};

}  // namespace orvu
