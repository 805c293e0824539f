/*
 * Rounds seconds to whole minutes first and only then splits off the hours, so a minute gained by
 * rounding can still carry.
 */
#include "OrvuUI/Charts/FocusDurationFormat.h"

#include <vector>

#include "OrvuFoundation/Time/DurationUnitsFormat.h"

namespace orvu {

namespace {

// seconds / 60 rounded half to even, for seconds >= 0.
qint64 roundedMinutes(qint64 seconds) {
    const qint64 whole = seconds / 60;
    const qint64 rest = seconds % 60;
    if (rest > 30 || (rest == 30 && whole % 2 != 0)) return whole + 1;
    return whole;
}

}  // namespace

QString FocusDurationFormat::shortText(qint64 seconds, const QString& locale) {
    using Unit = DurationUnitsFormat::Unit;
    // Clamping first keeps roundedMinutes() in its range. For 3,570 seconds it sees 59 minutes and
    // 30 seconds left; 59 is odd, so the total is 60, printed as one hour with no minute part.
    const qint64 totalMinutes = roundedMinutes(seconds < 1 ? 0 : seconds);
    const qint64 hours = totalMinutes / 60;
    const qint64 minutes = totalMinutes % 60;

    std::vector<DurationUnitsFormat::Part> parts;
    if (hours > 0) parts.push_back({Unit::Hour, hours});
    if (minutes > 0) parts.push_back({Unit::Minute, minutes});
    if (parts.empty()) parts.push_back({Unit::Minute, 0});
    return DurationUnitsFormat::format(parts, DurationUnitsFormat::Width::Narrow, locale);
}

}  // namespace orvu
