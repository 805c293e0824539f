/*
 * Converts weekdays between the enum, RRULE day codes, display symbols and a calendar's weekday
 * number. The enum starts on Monday while symbol lists and calendar numbers start on Sunday, so
 * symbolIndex and fromCalendarWeekday bridge the two orders.
 */
#include "OrvuUI/Editor/EventEditorWeekday.h"

namespace orvu {

QString EventEditorWeekdays::rawValue(EventEditorWeekday day) {
    switch (day) {
        case EventEditorWeekday::monday:
            return QStringLiteral("MO");
        case EventEditorWeekday::tuesday:
            return QStringLiteral("TU");
        case EventEditorWeekday::wednesday:
            return QStringLiteral("WE");
        case EventEditorWeekday::thursday:
            return QStringLiteral("TH");
        case EventEditorWeekday::friday:
            return QStringLiteral("FR");
        case EventEditorWeekday::saturday:
            return QStringLiteral("SA");
        case EventEditorWeekday::sunday:
            return QStringLiteral("SU");
    }
    return {};
}

std::optional<EventEditorWeekday> EventEditorWeekdays::fromRawValue(const QString& raw) {
    for (EventEditorWeekday day : allCases) {
        // Codes are compared exactly: "mo" or "1MO" gives no day, which lets the rule reader tell
        // such items from plain weekdays.
        if (rawValue(day) == raw) return day;
    }
    return std::nullopt;
}

int EventEditorWeekdays::symbolIndex(EventEditorWeekday day) {
    // Relies on the enum order: Monday 0 becomes 1, Saturday 5 becomes 6, and Sunday 6 wraps to 0
    // instead of becoming 7.
    return day == EventEditorWeekday::sunday ? 0 : static_cast<int>(day) + 1;
}

QString EventEditorWeekdays::shortLabel(EventEditorWeekday day) {
    const QStringList symbols =
        GregorianCalendar::current().weekdaySymbols(GregorianCalendar::SymbolWidth::Short);
    // value gives an empty string for an index outside the list, where at requires a valid one.
    return symbols.value(symbolIndex(day));
}

QString EventEditorWeekdays::singleLetter(EventEditorWeekday day) {
    const QStringList symbols =
        GregorianCalendar::current().weekdaySymbols(GregorianCalendar::SymbolWidth::VeryShort);
    return symbols.value(symbolIndex(day));
}

EventEditorWeekday EventEditorWeekdays::from(Date date, const GregorianCalendar& calendar) {
    // One instant can fall on different weekdays in two time zones, so the caller's calendar
    // decides.
    return fromCalendarWeekday(calendar.component(CalendarComponent::Weekday, date));
}

EventEditorWeekday EventEditorWeekdays::fromCalendarWeekday(int weekday) {
    switch (weekday) {
        case 1:
            return EventEditorWeekday::sunday;
        case 2:
            return EventEditorWeekday::monday;
        case 3:
            return EventEditorWeekday::tuesday;
        case 4:
            return EventEditorWeekday::wednesday;
        case 5:
            return EventEditorWeekday::thursday;
        case 6:
            return EventEditorWeekday::friday;
        case 7:
            return EventEditorWeekday::saturday;
        default:
            return EventEditorWeekday::monday;
    }
}

}  // namespace orvu
