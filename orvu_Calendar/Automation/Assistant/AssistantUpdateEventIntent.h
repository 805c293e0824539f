#pragma once

#include <qcoro/qcorotask.h>

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "OrvuFoundation/Time/Date.h"
#include "orvu_Calendar/Automation/Assistant/AssistantAttendeeEntity.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventChanges.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventEntity.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventIntentSupport.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventLocation.h"
#include "orvu_Calendar/Automation/Assistant/AssistantRecurrenceRule.h"
#include "orvu_Calendar/Automation/Assistant/OrvuEventSpan.h"

namespace orvu {

// The assistant's "Update Event in orvu": changes the title, times, all-day
// flag, place, note, guests, repeat rule or calendar of one event, one
// occurrence, or (span all) its whole series.
//
// Every check runs before the first change, so a refused update leaves the
// event and its series as they were; an accepted one is one call of
// CalendarRepository::updateEvent with the event's earlier state, which saves
// and sends only the fields that changed (one PATCH). Guests are notified
// ("all") only when the set of their addresses changed. A new start without
// an end keeps the event's length. Runs on the main thread with a ready
// store. Failures: AssistantEventError (in the order the checks run),
// AssistantConfirmationRequired, store errors unchanged.
class AssistantUpdateEventIntent {
public:
    static constexpr const char* kTitle = "Update Event in Orvu";
    static constexpr const char* kConfirmationDialog =
        QT_TRANSLATE_NOOP("OrvuAutomation", "Update this event and notify its guests?");

    struct Request {
        QString eventID;
        std::optional<QString> title;
        std::optional<QList<AssistantAttendeeEntity>> attendees;  // empty: remove every guest
        std::optional<Date> startDate;
        std::optional<Date> endDate;
        std::optional<bool> isAllDay;
        std::optional<QString> calendarID;  // Calendar.id to move the event to
        std::optional<AssistantRecurrenceRule> recurrence;
        std::optional<QString> note;  // empty: remove the description
        std::optional<AssistantEventLocation> location;
        std::optional<OrvuEventSpan> span;
    };

    // The validated change set (no store needed).
    static AssistantEventChanges changes(const Request& request);
    static QString confirmationDialog();

    // The whole intent; a request with guests (an empty list included)
    // throws AssistantConfirmationRequired without `confirmed`, before the
    // event is looked up. Answers with the addressed event's entity.
    static QCoro::Task<AssistantEventEntity> perform(Request request, bool confirmed,
                                                     AssistantEventIntentEnvironment environment);
    static QCoro::Task<AssistantEventEntity> applyChanges(AssistantEventChanges changes, QString eventID,
                                                          std::optional<OrvuEventSpan> span,
                                                          AssistantEventIntentEnvironment environment);
};

}  // namespace orvu
