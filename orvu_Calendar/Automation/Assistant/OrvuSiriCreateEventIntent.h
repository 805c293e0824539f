#pragma once

#include <qcoro/qcorotask.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriAttendeeEntity.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventDraft.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventEntity.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventIntentSupport.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventLocation.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriRecurrenceRule.h"

namespace orvu {

// The assistant's "Create Event in orvu": validates and converts the
// caller's values into a draft, asks for confirmation before guests are
// invited, then stores one new event through CalendarRepository::createEvent
// and answers with its entity, after waiting up to 10 s for Google's
// identifier (the temporary "orvu-temp-" one when Google is slower).
//
// Runs on the main thread with a ready store (the front end waits for it).
// Every failure is an OrvuSiriEventError or OrvuSiriConfirmationRequired
// (store errors pass through) and happens before anything is stored, except
// `notSaved`, which says the repository refused the event.
//
//   OrvuSiriCreateEventIntent::Request request;
//   request.title = "Review";
//   request.startDate = *Date::fromIso8601("2027-04-01T10:00:00+02:00");
//   const auto entity = co_await OrvuSiriCreateEventIntent::perform(request, false, environment);
class OrvuSiriCreateEventIntent {
public:
    static constexpr const char* kTitle = "Create Event in Orvu";
    static constexpr const char* kConfirmationDialog = "Create this event and invite its guests?";

    struct Request {
        QString title;
        Date startDate;
        std::optional<Date> endDate;
        std::optional<OrvuSiriEventLocation> location;
        std::optional<QString> calendarID;  // Calendar.id; absent: the default writable calendar
        bool isAllDay = false;
        std::optional<OrvuSiriRecurrenceRule> recurrence;
        QList<OrvuSiriAttendeeEntity> attendees;
        std::optional<QString> note;
    };

    // Steps that need no store: title, dates in `calendar`, location, repeat
    // rule, guests. A timed event without an end lasts an hour; an all-day
    // one covers whole days, its end exclusive.
    static OrvuSiriEventDraft draft(const Request& request, const GregorianCalendar& calendar);

    // The translated dialog to confirm guests with.
    static QString confirmationDialog();

    // The whole intent. Without `confirmed`, a draft with guests throws
    // OrvuSiriConfirmationRequired before the store is looked at.
    static QCoro::Task<OrvuSiriEventEntity> perform(Request request, bool confirmed,
                                                    OrvuSiriEventIntentEnvironment environment);

    // The store part: chooses the calendar, builds and hands the event to the
    // repository; `notSaved` when the repository refused it. The returned
    // event is the stored record.
    struct Saved {
        std::shared_ptr<Event> event;
        std::shared_ptr<Calendar> calendar;
    };
    static Saved saveDraft(const OrvuSiriEventDraft& draft, const std::optional<QString>& calendarID,
                           const OrvuSiriEventIntentEnvironment& environment);
};

}  // namespace orvu
