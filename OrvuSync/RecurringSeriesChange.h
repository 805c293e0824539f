#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// What a change of this and the following occurrences of a series applies:
// new times for the edited occurrence (the following ones move by the same
// offsets), or a new colour (absent: the calendar's colour).
struct RecurringSeriesChange {
    enum class Kind { time, color };

    Kind kind = Kind::color;
    Date newStart;
    Date newEnd;
    std::optional<QString> colorID;

    static RecurringSeriesChange time(Date newStart, Date newEnd) {
        return {Kind::time, newStart, newEnd, std::nullopt};
    }
    static RecurringSeriesChange color(std::optional<QString> colorID) {
        return {Kind::color, Date(), Date(), std::move(colorID)};
    }
    bool isTime() const { return kind == Kind::time; }
};

}  // namespace orvu
