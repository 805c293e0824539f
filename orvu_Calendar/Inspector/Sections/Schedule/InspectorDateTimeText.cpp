/*
 * Turns a start and an end into day, clock-time and length texts, formatting each end in its own
 * zone and joining two parts with an en dash or an arrow.
 */
#include "orvu_Calendar/Inspector/Sections/Schedule/InspectorDateTimeText.h"

#include <cmath>
#include <vector>

#include "OrvuCore/Preferences/TimeFormat.h"
#include "OrvuFoundation/Time/DateFormat.h"
#include "OrvuFoundation/Time/DurationUnitsFormat.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

namespace {

const QString kDaySeparator = QStringLiteral(" \u2013 ");
const QString kTimeSeparator = QStringLiteral(" \u2192 ");

DateFormat dayFormat(const TimeZone& zone) {
    return DateFormat::fromTemplate(QStringLiteral("EEEEdMMMM"), QString(), zone);
}

}  // namespace

QString InspectorDateTimeText::dates(Date start, Date end, bool showsAsAllDay, const TimeZone& startZone,
                                     const TimeZone& endZone) {
    const GregorianCalendar calendar(startZone);
    const QString startText = dayFormat(startZone).format(start);
    if (showsAsAllDay) {
        // The exclusive end is moved back one calendar day in the start zone: midnight on March 5
        // becomes March 4. If the calendar returns no date, the end itself is used.
        const Date lastDay = calendar.adding(CalendarComponent::Day, -1, end).value_or(end);
        // An all-day end equal to the start puts the last day before the start; the start day then
        // stands alone instead of a backward range.
        if (calendar.isDateInSameDay(lastDay, start) || lastDay < start) return startText;
        return startText + kDaySeparator + dayFormat(endZone).format(lastDay);
    }
    const QString endText = dayFormat(endZone).format(end);
    // The formatted texts are compared, so each end counts as the day its own zone shows.
    return endText == startText ? startText : startText + kDaySeparator + endText;
}

QString InspectorDateTimeText::timeRange(Date start, Date end, const TimeZone& startZone,
                                         const TimeZone& endZone, TimeDisplayMode mode) {
    const auto clock = [mode](Date date, const TimeZone& zone) {
        // The locale's own form follows the locale's hour cycle; a chosen
        // cycle takes the grids' form.
        if (mode == TimeDisplayMode::system)
            return DateFormat::fromTemplate(QStringLiteral("jm"), QString(), zone).format(date);
        return TimeFormat::clockTime(date, zone, mode);
    };
    return clock(start, startZone) + kTimeSeparator + clock(end, endZone);
}

QString InspectorDateTimeText::duration(Date start, Date end) {
    const double seconds = end.secondsSince(start);
    // Whole minutes only; a negative or non-finite span reads as zero.
    const qint64 minutes = std::isfinite(seconds) && seconds > 0 ? static_cast<qint64>(seconds / 60) : 0;
    using Unit = DurationUnitsFormat::Unit;
    std::vector<DurationUnitsFormat::Part> parts;
    // For 1590 minutes, 1590 / 1440 gives 1 day, the remaining 150 give 2 hours, and 1590 % 60
    // gives 30 minutes.
    if (minutes / 1440 > 0) parts.push_back({Unit::Day, minutes / 1440});
    if (minutes % 1440 / 60 > 0) parts.push_back({Unit::Hour, minutes % 1440 / 60});
    // Zero minutes are kept when no other part was added, so the formatter gets at least one part.
    if (minutes % 60 > 0 || parts.empty()) parts.push_back({Unit::Minute, minutes % 60});
    return DurationUnitsFormat::format(parts, DurationUnitsFormat::Width::Narrow);
}

}  // namespace orvu
