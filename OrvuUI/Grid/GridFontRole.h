#pragma once

#include <array>

#include "OrvuUI/Grid/GridFontDesign.h"
#include "OrvuUI/Grid/GridFontWeight.h"
#include "OrvuUI/Grid/GridIdiom.h"

namespace orvu {

// The text roles of the grid scenes, each with a weight, a base size and a
// design per idiom.
enum class GridFontRole {
    tileTitle,
    tileTitleNarrow,
    tileTitleFocus,
    tileMeta,
    tileMetaMedium,
    ghostLabel,
    draftTitle,
    draftTime,
    pillTitle,
    monthTitle,
    monthTime,
    monthMore,
    allDayMore,
    hourLabel,
    zoneLabel,
    gutterWeek,
    rowLabel,
    locationChip,
    chipWeekday,
    chipWeekdayStrong,
    chipNumber,
    chipNumberStrong,
    nowPill,
    phoneTaskTitle,
    agendaTitle,
    agendaTime,
    agendaTimeEnd,
    agendaAllDay,
    monthDayNumber,
    monthDayNumberStrong,
    monthWeekNumber,
    monthWeekday,
    headerBig,
    headerYear,
    headerWeekday,
    miniMonthName,
    miniDayNumber,
};

struct GridFontRoles {
    struct Spec {
        GridFontWeight weight = GridFontWeight::regular;
        double size = 0;
        GridFontDesign design = GridFontDesign::system;
    };

    static constexpr std::size_t kCount = 37;
    static const std::array<GridFontRole, kCount>& allCases();
    static Spec spec(GridFontRole role, GridIdiom idiom);
    // Whether the role wants digits of equal width on the idiom.
    static bool usesEqualWidthDigits(GridFontRole role, GridIdiom idiom);
};

}  // namespace orvu
