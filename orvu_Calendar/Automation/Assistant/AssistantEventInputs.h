#pragma once

#include <QtCore/QString>

#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Automation/Assistant/AssistantPerson.h"
#include "orvu_Calendar/Automation/Assistant/AssistantRecurrenceRule.h"

namespace orvu {

// The conversions of an assistant event's title, repeat rule and guests into
// their stored forms. Pure; each returns the stored form or throws
// AssistantEventError, before anything is stored.
struct AssistantEventInputs {
    AssistantEventInputs() = delete;

    // The highest interval and occurrence count a rule may name.
    static constexpr qint64 kMaxRecurrenceNumber = 1000;

    // The text trimmed of white space and line breaks; `emptyTitle` when
    // nothing is left. Inner white space stays.
    static QString validatedEventTitle(const QString& title);

    // One "RRULE:" line: FREQ (daily, weekly, monthly or yearly), INTERVAL
    // above 1, BYDAY for weekly rules (the named days Monday first, else the
    // start's weekday in `calendar`), then COUNT or UNTIL (a timed series
    // ends at 23:59:59 of the end's day in `calendar`, written in UTC; an
    // all-day one on the end's date). Anything else (by-lists, n-th
    // weekdays, weekdays on other frequencies, minutely or hourly rules, an
    // interval or count outside 1 to 1,000) is `unsupportedRecurrence`.
    static QString recurrenceRuleLine(const AssistantRecurrenceRule& rule, Date startDate, bool isAllDay,
                                      const GregorianCalendar& calendar);

    // A guest not yet answered: the first e-mail handle's trimmed value (main
    // handle first), the person's name unless it is empty or equals the
    // address, `optional` only when attendance is optional. Throws
    // `attendeeNeedsEmail` (with the name, else "this guest") when the first
    // e-mail handle is missing or not a usable single address: it needs an
    // at sign and may hold no control character, comma or angle bracket (an
    // address list or a "Name <address>" text would reach Google as one
    // guest).
    static EventAttendee eventAttendee(const AssistantPerson& person, bool isAttendanceOptional);
};

}  // namespace orvu
