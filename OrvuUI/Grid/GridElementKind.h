#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>

namespace orvu {

// What an element is; each kind's raw value is its own name. Hosts keep sets
// of kinds for hit testing and accessibility.
enum class GridElementKind {
    timedTile,
    focusTile,
    taskBlock,
    ghostTile,
    focusDraftTile,
    hourLabel,
    hourGrid,
    tint,
    columnRule,
    nowLine,
    dropHighlight,
    dayChip,
    dayHeaderLarge,
    monthWeekday,
    allDayPill,
    taskPill,
    draftPill,
    moreLabel,
    workingLocation,
    rowLabel,
    monthRow,
    dayNumber,
    cellBackground,
};

struct GridElementKinds {
    static constexpr std::array<GridElementKind, 23> allCases = {
        GridElementKind::timedTile,       GridElementKind::focusTile,      GridElementKind::taskBlock,
        GridElementKind::ghostTile,       GridElementKind::focusDraftTile, GridElementKind::hourLabel,
        GridElementKind::hourGrid,        GridElementKind::tint,           GridElementKind::columnRule,
        GridElementKind::nowLine,         GridElementKind::dropHighlight,  GridElementKind::dayChip,
        GridElementKind::dayHeaderLarge,  GridElementKind::monthWeekday,   GridElementKind::allDayPill,
        GridElementKind::taskPill,        GridElementKind::draftPill,      GridElementKind::moreLabel,
        GridElementKind::workingLocation, GridElementKind::rowLabel,       GridElementKind::monthRow,
        GridElementKind::dayNumber,       GridElementKind::cellBackground,
    };

    static QString rawValue(GridElementKind kind);
    // Exact, case-sensitive match of a raw value; anything else is nullopt.
    static std::optional<GridElementKind> fromRawValue(const QString& raw);
};

}  // namespace orvu
