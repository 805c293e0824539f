#include "orvu_Calendar/Automation/Assistant/OrvuSiriCreateEventIntent.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Editor/EventEditorDateNormalizer.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriAllDayDates.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriConfirmationRequired.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventError.h"
#include "orvu_Calendar/Automation/Assistant/OrvuSiriEventInputs.h"

namespace orvu {

OrvuSiriEventDraft OrvuSiriCreateEventIntent::draft(const Request& request,
                                                    const GregorianCalendar& calendar) {
    OrvuSiriEventDraft draft;
    draft.title = OrvuSiriEventInputs::validatedEventTitle(request.title);
    draft.isAllDay = request.isAllDay;
    if (request.isAllDay) {
        const Date start = calendar.startOfDay(request.startDate);
        if (!request.endDate) {
            draft.startDate = start;
            draft.endDate = OrvuSiriAllDayDates::nextDayStart(start, calendar);
        } else {
            const auto dates = EventEditorDateNormalizer::normalizedAllDayDates(
                start, OrvuSiriAllDayDates::exclusiveEnd(*request.endDate, calendar), calendar);
            draft.startDate = dates.start;
            draft.endDate = dates.end;
        }
    } else {
        draft.startDate = request.startDate;
        draft.endDate = request.endDate.value_or(
            calendar.adding(CalendarComponent::Hour, 1, request.startDate).value_or(request.startDate));
        if (!(draft.endDate > draft.startDate))
            throw OrvuSiriEventError(OrvuSiriEventError::Case::endBeforeStart);
    }
    if (request.location) draft.location = request.location->eventLocationText();
    draft.note = request.note;
    if (request.recurrence)
        draft.recurrenceRule = OrvuSiriEventInputs::recurrenceRuleLine(*request.recurrence, draft.startDate,
                                                                       draft.isAllDay, calendar);
    for (const auto& attendee : request.attendees)
        draft.attendees << OrvuSiriEventInputs::eventAttendee(attendee.person, attendee.isAttendanceOptional);
    return draft;
}

QString OrvuSiriCreateEventIntent::confirmationDialog() {
    return QCoreApplication::translate("OrvuAutomation", kConfirmationDialog);
}

QCoro::Task<OrvuSiriEventEntity> OrvuSiriCreateEventIntent::perform(
    Request request, bool confirmed, OrvuSiriEventIntentEnvironment environment) {
    const OrvuSiriEventDraft validated = draft(request, environment.calendar);
    if (!environment.scripting) throw OrvuSiriEventError(OrvuSiriEventError::Case::appNotReady);
    if (!validated.attendees.isEmpty() && !confirmed)
        throw OrvuSiriConfirmationRequired(confirmationDialog());
    const Saved saved = saveDraft(validated, request.calendarID, environment);
    co_await environment.scripting->waitForGoogleIdentifier(
        saved.event, std::chrono::duration_cast<Clock::Duration>(OrvuScripting::kGoogleIdentifierWait));
    co_return OrvuSiriEventEntity::from(*saved.event, saved.calendar.get());
}

OrvuSiriCreateEventIntent::Saved OrvuSiriCreateEventIntent::saveDraft(
    const OrvuSiriEventDraft& draft, const std::optional<QString>& calendarID,
    const OrvuSiriEventIntentEnvironment& environment) {
    if (!environment.repository || !environment.scripting)
        throw OrvuSiriEventError(OrvuSiriEventError::Case::appNotReady);
    CalendarRepository& repository = *environment.repository;
    const auto calendars = repository.modelContext().fetch<Calendar>();
    std::shared_ptr<Calendar> calendar;
    if (calendarID) calendar = OrvuSiriEventIntentSupport::editableCalendar(*calendarID, calendars);
    try {
        if (!calendar) calendar = environment.scripting->writableCalendar(std::nullopt, calendars);
        // An event no connected account can send would stay queued for good.
        environment.scripting->requireSendingAccount(*calendar);
    } catch (const OrvuScripting::Failure&) {
        OrvuSiriEventError::rethrowTranslated(std::current_exception());
    }
    Event::Init init;
    init.id = Event::makeTemporaryGoogleID();
    init.googleEventID = init.id;
    init.calendarID = calendar->googleID();
    init.title = draft.title;
    init.startDate = draft.startDate;
    init.endDate = draft.endDate;
    init.isAllDay = draft.isAllDay;
    if (!draft.isAllDay) {
        const QString zone = environment.calendar.timeZone().identifier();
        init.timeZone = zone;
        init.startTimeZone = zone;
        init.endTimeZone = zone;
    }
    init.location = draft.location;
    init.eventDescription = draft.note;
    init.syncState = SyncState::pending;
    init.lastModified = environment.clock->now();
    auto event = std::make_shared<Event>(init);
    if (!draft.attendees.isEmpty()) event->setAttendees(draft.attendees);
    if (draft.recurrenceRule) event->replaceRecurrenceRule(draft.recurrenceRule);
    event->setCalendar(calendar);
    // Guests were confirmed: Google mails them their invitation.
    repository.createEvent(
        event, std::nullopt,
        draft.attendees.isEmpty() ? std::nullopt : std::optional<QString>(QStringLiteral("all")));
    if (!event->modelContext()) throw OrvuSiriEventError(OrvuSiriEventError::Case::notSaved);
    return {event, calendar};
}

}  // namespace orvu
