/*
 * Answers which weight, base size and design a text role has, from a constant table holding a
 * desktop and a phone entry for each role. The role's enumerator value is the row number, so the
 * enum, the table and the role count must change together and in the same order; the comment after
 * each row only helps the reader check this. Digit width is decided apart from the table, by a
 * switch over the roles. There is no mutable state, so calls need no order.
 */
#include "OrvuUI/Grid/GridFontRole.h"

#include <utility>

namespace orvu {

namespace {

using Spec = GridFontRoles::Spec;

// Desktop and phone entries, in role order.
const std::array<std::pair<Spec, Spec>, GridFontRoles::kCount> kSpecs = {{
    {{GridFontWeight::medium, 12, GridFontDesign::system},
     {GridFontWeight::medium, 12, GridFontDesign::system}},  // tileTitle
    {{GridFontWeight::medium, 11, GridFontDesign::system},
     {GridFontWeight::medium, 11, GridFontDesign::system}},  // tileTitleNarrow
    {{GridFontWeight::semibold, 12, GridFontDesign::system},
     {GridFontWeight::semibold, 12, GridFontDesign::system}},  // tileTitleFocus
    {{GridFontWeight::regular, 10, GridFontDesign::system},
     {GridFontWeight::regular, 10, GridFontDesign::system}},  // tileMeta
    {{GridFontWeight::medium, 10, GridFontDesign::system},
     {GridFontWeight::medium, 10, GridFontDesign::system}},  // tileMetaMedium
    {{GridFontWeight::medium, 11, GridFontDesign::system},
     {GridFontWeight::medium, 11, GridFontDesign::system}},  // ghostLabel
    {{GridFontWeight::medium, 12, GridFontDesign::system},
     {GridFontWeight::medium, 12, GridFontDesign::system}},  // draftTitle
    {{GridFontWeight::regular, 11, GridFontDesign::system},
     {GridFontWeight::regular, 11, GridFontDesign::system}},  // draftTime
    {{GridFontWeight::medium, 11, GridFontDesign::system},
     {GridFontWeight::medium, 11, GridFontDesign::system}},  // pillTitle
    {{GridFontWeight::regular, 11, GridFontDesign::system},
     {GridFontWeight::regular, 11, GridFontDesign::system}},  // monthTitle
    {{GridFontWeight::regular, 10, GridFontDesign::system},
     {GridFontWeight::regular, 10, GridFontDesign::system}},  // monthTime
    {{GridFontWeight::medium, 10, GridFontDesign::system},
     {GridFontWeight::medium, 10, GridFontDesign::system}},  // monthMore
    {{GridFontWeight::regular, 9, GridFontDesign::system},
     {GridFontWeight::semibold, 10, GridFontDesign::system}},  // allDayMore
    {{GridFontWeight::regular, 11, GridFontDesign::system},
     {GridFontWeight::medium, 10, GridFontDesign::rounded}},  // hourLabel
    {{GridFontWeight::regular, 10, GridFontDesign::system},
     {GridFontWeight::medium, 8, GridFontDesign::rounded}},  // zoneLabel
    {{GridFontWeight::medium, 10, GridFontDesign::system},
     {GridFontWeight::medium, 10, GridFontDesign::system}},  // gutterWeek
    {{GridFontWeight::regular, 11, GridFontDesign::system},
     {GridFontWeight::medium, 10, GridFontDesign::system}},  // rowLabel
    {{GridFontWeight::medium, 10, GridFontDesign::system},
     {GridFontWeight::medium, 10, GridFontDesign::system}},  // locationChip
    {{GridFontWeight::medium, 13, GridFontDesign::system},
     {GridFontWeight::medium, 12, GridFontDesign::system}},  // chipWeekday
    {{GridFontWeight::semibold, 13, GridFontDesign::system},
     {GridFontWeight::semibold, 13, GridFontDesign::system}},  // chipWeekdayStrong
    {{GridFontWeight::medium, 13, GridFontDesign::system},
     {GridFontWeight::semibold, 18, GridFontDesign::system}},  // chipNumber
    {{GridFontWeight::bold, 13, GridFontDesign::system},
     {GridFontWeight::bold, 13, GridFontDesign::system}},  // chipNumberStrong
    {{GridFontWeight::bold, 10, GridFontDesign::system},
     {GridFontWeight::bold, 10, GridFontDesign::system}},  // nowPill
    {{GridFontWeight::semibold, 11, GridFontDesign::system},
     {GridFontWeight::semibold, 11, GridFontDesign::system}},  // phoneTaskTitle
    {{GridFontWeight::regular, 16, GridFontDesign::system},
     {GridFontWeight::regular, 16, GridFontDesign::system}},  // agendaTitle
    {{GridFontWeight::semibold, 12, GridFontDesign::rounded},
     {GridFontWeight::semibold, 12, GridFontDesign::rounded}},  // agendaTime
    {{GridFontWeight::medium, 12, GridFontDesign::rounded},
     {GridFontWeight::medium, 12, GridFontDesign::rounded}},  // agendaTimeEnd
    {{GridFontWeight::semibold, 12, GridFontDesign::system},
     {GridFontWeight::semibold, 12, GridFontDesign::system}},  // agendaAllDay
    {{GridFontWeight::regular, 15, GridFontDesign::system},
     {GridFontWeight::semibold, 16, GridFontDesign::system}},  // monthDayNumber
    {{GridFontWeight::bold, 15, GridFontDesign::system},
     {GridFontWeight::bold, 16, GridFontDesign::system}},  // monthDayNumberStrong
    {{GridFontWeight::regular, 11, GridFontDesign::system},
     {GridFontWeight::regular, 11, GridFontDesign::system}},  // monthWeekNumber
    {{GridFontWeight::medium, 16, GridFontDesign::system},
     {GridFontWeight::medium, 12, GridFontDesign::system}},  // monthWeekday
    {{GridFontWeight::bold, 26, GridFontDesign::system},
     {GridFontWeight::bold, 26, GridFontDesign::system}},  // headerBig
    {{GridFontWeight::light, 26, GridFontDesign::system},
     {GridFontWeight::light, 26, GridFontDesign::system}},  // headerYear
    {{GridFontWeight::regular, 13, GridFontDesign::system},
     {GridFontWeight::regular, 13, GridFontDesign::system}},  // headerWeekday
    {{GridFontWeight::semibold, 15, GridFontDesign::system},
     {GridFontWeight::semibold, 15, GridFontDesign::system}},  // miniMonthName
    {{GridFontWeight::medium, 10, GridFontDesign::system},
     {GridFontWeight::medium, 10, GridFontDesign::system}},  // miniDayNumber
}};

}  // namespace

// Lists the roles in enum order, ready for a caller that wants to walk through them all. The array
// is built on the first call and the same one is handed out afterwards.
const std::array<GridFontRole, GridFontRoles::kCount>& GridFontRoles::allCases() {
    // A function-local static is initialised once even when several threads make the first call
    // together, so no lock is needed here.
    static const std::array<GridFontRole, kCount> roles = [] {
        std::array<GridFontRole, kCount> all{};
        // Casting the index works because the enumerators have no explicit values and therefore
        // run from 0 to 36. Giving one a value of its own, or leaving the count behind after
        // adding a role, would break both this list and the table lookup.
        for (std::size_t i = 0; i < kCount; ++i) all[i] = static_cast<GridFontRole>(i);
        return all;
    }();
    // The reference stays valid until the program ends its statics, so callers may hold on to it
    // without copying.
    return roles;
}

// Gives the spec by value, so a caller may adjust its copy without touching the table.
GridFontRoles::Spec GridFontRoles::spec(GridFontRole role, GridIdiom idiom) {
    // The index is not range-checked, so the role must be a declared enumerator. For hourLabel it
    // is 13, whose row holds regular 11 in the system design and medium 10 in the rounded one. A
    // table with too few rows would still compile, and the roles at its end would get default
    // specs of size 0.
    const auto& entry = kSpecs[static_cast<std::size_t>(role)];
    // Phone is the special case; every other idiom reads the desktop half of the pair. Many rows
    // repeat the same spec in both halves, so a change meant for both idioms has to be made twice.
    return idiom == GridIdiom::phone ? entry.second : entry.first;
}

// Desktop has no such roles, so the idiom is settled before the role is looked at: hourLabel gives
// true on the phone and false elsewhere.
bool GridFontRoles::usesEqualWidthDigits(GridFontRole role, GridIdiom idiom) {
    if (idiom != GridIdiom::phone) return false;
    // Membership is per role and does not follow from a similar name: monthDayNumberStrong is
    // listed beside monthDayNumber, while chipNumberStrong is not listed beside chipNumber.
    switch (role) {
        case GridFontRole::hourLabel:
        case GridFontRole::zoneLabel:
        case GridFontRole::nowPill:
        case GridFontRole::chipNumber:
        case GridFontRole::monthDayNumber:
        case GridFontRole::monthDayNumberStrong:
        case GridFontRole::agendaTime:
        case GridFontRole::agendaTimeEnd:
        case GridFontRole::miniDayNumber:
            return true;
        // A role added to the enum lands here until it is listed above.
        default:
            return false;
    }
}

}  // namespace orvu
