#pragma once

#include <qcoro/qcorotask.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Automation/Assistant/AssistantAttendeeEntity.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventDraft.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventEntity.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventIntentSupport.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventLocation.h"
#include "orvu_Calendar/Automation/Assistant/AssistantRecurrenceRule.h"

namespace orvu {

// The assistant's "Create Event in orvu": validates and converts the
// caller's values into a draft, asks for confirmation before guests are
// invited, then stores one new event through CalendarRepository::createEvent
// and answers with its entity, after waiting up to 10 s for Google's
// identifier (the temporary "orvu-temp-" one when Google is slower).
//
// Runs on the main thread with a ready store (the front end waits for it).
// Every failure is an AssistantEventError or AssistantConfirmationRequired
// (store errors pass through) and happens before anything is stored, except
// `notSaved`, which says the repository refused the event.
//
//   AssistantCreateEventIntent::Request request;
//   request.title = "Review";
//   request.startDate = *Date::fromIso8601("2027-04-01T10:00:00+02:00");
//   const auto entity = co_await AssistantCreateEventIntent::perform(request, false, environment);
class AssistantCreateEventIntent {
public:
    static constexpr const char* kTitle = "Create Event in Orvu";
    static constexpr const char* kConfirmationDialog =
        QT_TRANSLATE_NOOP("OrvuAutomation", "Create this event and invite its guests?");

    struct Request {
        QString title;
        Date startDate;
        std::optional<Date> endDate;
        std::optional<AssistantEventLocation> location;
        std::optional<QString> calendarID;  // Calendar.id; absent: the default writable calendar
        bool isAllDay = false;
        std::optional<AssistantRecurrenceRule> recurrence;
        QList<AssistantAttendeeEntity> attendees;
        std::optional<QString> note;
    };

    // Steps that need no store: title, dates in `calendar`, location, repeat
    // rule, guests. A timed event without an end lasts an hour; an all-day
    // one covers whole days, its end exclusive.
    static AssistantEventDraft draft(const Request& request, const GregorianCalendar& calendar);

    // The translated dialog to confirm guests with.
    static QString confirmationDialog();

    // The whole intent. Without `confirmed`, a draft with guests throws
    // AssistantConfirmationRequired before the store is looked at.
    static QCoro::Task<AssistantEventEntity> perform(Request request, bool confirmed,
                                                     AssistantEventIntentEnvironment environment);

    // The store part: chooses the calendar, builds and hands the event to the
    // repository; `notSaved` when the repository refused it. The returned
    // event is the stored record.
    struct Saved {
        std::shared_ptr<Event> event;
        std::shared_ptr<Calendar> calendar;
    };
    static Saved saveDraft(const AssistantEventDraft& draft, const std::optional<QString>& calendarID,
                           const AssistantEventIntentEnvironment& environment);
};

}  // namespace orvu
