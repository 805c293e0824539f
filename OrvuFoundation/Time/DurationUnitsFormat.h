#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>
#include <vector>

namespace orvu {

// Writes a duration given as whole counts of time units in a locale's unit
// words, joined the way that locale lists units ("1h 30m" narrow, "1 hr,
// 30 min" short, "1 hour, 30 minutes" wide in en_US). Counts are written as
// given: no rounding, no carrying, zero counts included.
//
// Stateless; format() may be called from many threads at once (each locale's
// formatter is built once and used under a lock).
//
//   DurationUnitsFormat::format({{Unit::Hour, 1}, {Unit::Minute, 30}}, Width::Narrow);
class DurationUnitsFormat {
public:
    DurationUnitsFormat() = delete;

    enum class Unit { Hour, Minute, Second, Day };
    enum class Width { Wide, Short, Narrow };
    struct Part {
        Unit unit;
        qint64 count;
    };

    // The parts in the given order. An empty locale means
    // currentLocaleIdentifier(); no parts give an empty text.
    static QString format(const std::vector<Part>& parts, Width width, const QString& locale = QString());
    // Whole minutes as an hour part and a minute part, a zero count left out
    // (90 gives 1 h and 30 min, 60 gives 1 h alone, 0 gives no parts).
    static std::vector<Part> hoursAndMinutes(qint64 minutes);
};

}  // namespace orvu
