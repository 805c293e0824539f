/*
 * Converts kinds to their text names and back through one table indexed by the enumerator's value.
 */
#include "OrvuUI/Grid/GridElementKind.h"

namespace orvu {

namespace {

// The order must follow the enum's declaration, since position is the only link: tint has value 7
// and so reads the eighth string.
constexpr std::array<const char*, 23> kRawValues = {
    "timedTile",       "focusTile",    "taskBlock",  "ghostTile", "focusDraftTile", "hourLabel",
    "hourGrid",        "tint",         "columnRule", "nowLine",   "dropHighlight",  "dayChip",
    "dayHeaderLarge",  "monthWeekday", "allDayPill", "taskPill",  "draftPill",      "moreLabel",
    "workingLocation", "rowLabel",     "monthRow",   "dayNumber", "cellBackground",
};

}  // namespace

QString GridElementKinds::rawValue(GridElementKind kind) {
    return QString::fromLatin1(kRawValues[static_cast<std::size_t>(kind)]);
}

// Scans the kinds in order; an unknown name falls through.
std::optional<GridElementKind> GridElementKinds::fromRawValue(const QString& raw) {
    for (const GridElementKind kind : allCases)
        if (raw == QLatin1String(kRawValues[static_cast<std::size_t>(kind)])) return kind;
    return std::nullopt;
}

}  // namespace orvu
