#pragma once

#include <QtCore/QHash>
#include <QtCore/QString>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuUI/Editor/EventEditorRecurrenceEndType.h"
#include "OrvuUI/Editor/EventEditorRecurrenceMode.h"
#include "OrvuUI/Editor/EventEditorWeekday.h"

namespace orvu {

// Translation between the editor's simple repeat control (a mode, custom
// weekdays and an end) and one RFC 5545 recurrence line, with or without its
// "RRULE:" prefix. A rule that holds more than the control can show is
// "advanced": the editor leaves its text alone and changes only its end.
// Ends are rewritten through RRuleHelpers, so every other part of a rule
// keeps its text and order.
//
// Stateless and pure; safe from any thread. Nothing fails: text that cannot
// be read gives the empty or `custom` reading the functions state.
//
//   EventEditorWeekdaySet days;
//   QString rule = EventEditorRecurrenceRules::rule(EventEditorRecurrenceMode::weekly, start, days,
//   calendar);
//   // "RRULE:FREQ=WEEKLY;BYDAY=MO" for a Monday start
class EventEditorRecurrenceRules {
public:
    EventEditorRecurrenceRules() = delete;

    // The day code of `date`'s weekday in `calendar` ("MO").
    static QString weekdayCode(Date date, const GregorianCalendar& calendar);
    // The rule a mode writes: empty for `never`, FREQ only for daily, monthly
    // and yearly, FREQ=WEEKLY on the start's weekday for weekly, and the custom
    // weekly rule for custom. For custom, an empty `customDays` is first
    // replaced by the start's weekday (the caller's set changes).
    static QString rule(EventEditorRecurrenceMode mode, Date startDate, EventEditorWeekdaySet& customDays,
                        const GregorianCalendar& calendar);
    // "RRULE:FREQ=WEEKLY;BYDAY=" and the codes Monday to Sunday joined by ",";
    // empty for an empty set.
    static QString customWeeklyRule(const EventEditorWeekdaySet& days);
    // The rule with its end rewritten: never drops UNTIL and COUNT; afterCount
    // writes COUNT (a count below 1 is written as 1, the least that repeats);
    // onDate writes UNTIL as the end date's day for an all-day series, else as
    // 23:59:59 of that day in `calendar` (the next existing time when a
    // daylight-saving change skips it). An empty rule stays empty.
    static QString applyingEnd(const QString& rule, EventEditorRecurrenceEndType endType, Date endDate,
                               qint64 endCount, bool isAllDay, const GregorianCalendar& calendar);
    // The mode that shows the rule; advanced rules read as `custom`.
    static EventEditorRecurrenceMode mode(const QString& rule, Date startDate,
                                          const GregorianCalendar& calendar);
    // Whether the rule holds anything the simple control cannot show (an
    // interval other than 1, positional or unknown days, BYMONTHDAY, BYMONTH,
    // BYSETPOS and the like, a FREQ not in upper case). Empty text: false.
    static bool isAdvanced(const QString& rule);
    // The rule's parts: upper-cased key to value as written (A=B=C gives A to
    // "B=C"); a later duplicate key wins; pieces without both parts are ignored.
    static QHash<QString, QString> components(const QString& rule);
    // The weekdays the first BYDAY part names by exact code; other items are skipped.
    static EventEditorWeekdaySet days(const QString& rule);
};

}  // namespace orvu
