#pragma once

#include <QtCore/QString>
#include <array>
#include <optional>
#include <set>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// A day of the week in the repeat control, Monday first whatever the
// calendar's first weekday. The raw value (and id) is the RFC 5545 day code.
enum class EventEditorWeekday { monday, tuesday, wednesday, thursday, friday, saturday, sunday };

// A set of weekdays, iterated Monday to Sunday.
using EventEditorWeekdaySet = std::set<EventEditorWeekday>;

// Codes, labels and lookup of EventEditorWeekday. Pure; safe from any thread.
struct EventEditorWeekdays {
    static constexpr std::array<EventEditorWeekday, 7> allCases = {
        EventEditorWeekday::monday,   EventEditorWeekday::tuesday, EventEditorWeekday::wednesday,
        EventEditorWeekday::thursday, EventEditorWeekday::friday,  EventEditorWeekday::saturday,
        EventEditorWeekday::sunday};

    // "MO", "TU", "WE", "TH", "FR", "SA", "SU".
    static QString rawValue(EventEditorWeekday day);
    static QString id(EventEditorWeekday day) { return rawValue(day); }
    // Exactly one of the seven codes (upper case); else none.
    static std::optional<EventEditorWeekday> fromRawValue(const QString& raw);
    // Position in the Sunday-first weekday symbol lists (Sunday 0, Monday 1 ... Saturday 6).
    static int symbolIndex(EventEditorWeekday day);
    // The current calendar's short ("Mon") and very short ("M") weekday symbols.
    static QString shortLabel(EventEditorWeekday day);
    static QString singleLetter(EventEditorWeekday day);
    // The weekday of `date` in `calendar`.
    static EventEditorWeekday from(Date date, const GregorianCalendar& calendar);
    // Maps the calendar's weekday number (1 Sunday ... 7 Saturday); any other value gives Monday.
    static EventEditorWeekday fromCalendarWeekday(int weekday);
};

}  // namespace orvu
