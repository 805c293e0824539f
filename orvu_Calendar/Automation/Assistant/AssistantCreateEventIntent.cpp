#include "orvu_Calendar/Automation/Assistant/AssistantCreateEventIntent.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Editor/EventEditorDateNormalizer.h"
#include "orvu_Calendar/Automation/Assistant/AssistantAllDayDates.h"
#include "orvu_Calendar/Automation/Assistant/AssistantConfirmationRequired.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventInputs.h"

namespace orvu {

AssistantEventDraft AssistantCreateEventIntent::draft(const Request& request,
                                                      const GregorianCalendar& calendar) {
    AssistantEventDraft draft;
    draft.title = AssistantEventInputs::validatedEventTitle(request.title);
    draft.isAllDay = request.isAllDay;
    if (request.isAllDay) {
        const Date start = calendar.startOfDay(request.startDate);
        if (!request.endDate) {
            draft.startDate = start;
            draft.endDate = AssistantAllDayDates::nextDayStart(start, calendar);
        } else {
            const auto dates = EventEditorDateNormalizer::normalizedAllDayDates(
                start, AssistantAllDayDates::exclusiveEnd(*request.endDate, calendar), calendar);
            draft.startDate = dates.start;
            draft.endDate = dates.end;
        }
    } else {
        draft.startDate = request.startDate;
        draft.endDate = request.endDate.value_or(
            calendar.adding(CalendarComponent::Hour, 1, request.startDate).value_or(request.startDate));
        if (!(draft.endDate > draft.startDate))
            throw AssistantEventError(AssistantEventError::Case::endBeforeStart);
    }
    if (request.location) draft.location = request.location->eventLocationText();
    draft.note = request.note;
    if (request.recurrence)
        draft.recurrenceRule = AssistantEventInputs::recurrenceRuleLine(*request.recurrence, draft.startDate,
                                                                        draft.isAllDay, calendar);
    for (const auto& attendee : request.attendees)
        draft.attendees << AssistantEventInputs::eventAttendee(attendee.person,
                                                               attendee.isAttendanceOptional);
    return draft;
}

QString AssistantCreateEventIntent::confirmationDialog() {
    return QCoreApplication::translate("OrvuAutomation", kConfirmationDialog);
}

QCoro::Task<AssistantEventEntity> AssistantCreateEventIntent::perform(
    Request request, bool confirmed, AssistantEventIntentEnvironment environment) {
    const AssistantEventDraft validated = draft(request, environment.calendar);
    if (!environment.scripting) throw AssistantEventError(AssistantEventError::Case::appNotReady);
    if (!validated.attendees.isEmpty() && !confirmed)
        throw AssistantConfirmationRequired(confirmationDialog());
    const Saved saved = saveDraft(validated, request.calendarID, environment);
    co_await environment.scripting->waitForGoogleIdentifier(
        saved.event, std::chrono::duration_cast<Clock::Duration>(OrvuScripting::kGoogleIdentifierWait));
    co_return AssistantEventEntity::from(*saved.event, saved.calendar.get());
}

AssistantCreateEventIntent::Saved AssistantCreateEventIntent::saveDraft(
    const AssistantEventDraft& draft, const std::optional<QString>& calendarID,
    const AssistantEventIntentEnvironment& environment) {
    if (!environment.repository || !environment.scripting)
        throw AssistantEventError(AssistantEventError::Case::appNotReady);
    CalendarRepository& repository = *environment.repository;
    const auto calendars = repository.modelContext().fetch<Calendar>();
    std::shared_ptr<Calendar> calendar;
    if (calendarID) calendar = AssistantEventIntentSupport::editableCalendar(*calendarID, calendars);
    try {
        if (!calendar) calendar = environment.scripting->writableCalendar(std::nullopt, calendars);
        // An event no connected account can send would stay queued for good.
        environment.scripting->requireSendingAccount(*calendar);
    } catch (const OrvuScripting::Failure&) {
        AssistantEventError::rethrowTranslated(std::current_exception());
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
    if (!event->modelContext()) throw AssistantEventError(AssistantEventError::Case::notSaved);
    return {event, calendar};
}

}  // namespace orvu
