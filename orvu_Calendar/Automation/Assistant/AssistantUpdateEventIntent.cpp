/*
 * Checks a requested event edit completely, then writes it either to the addressed event or to the
 * master of its series. changes() turns the request into a change set without touching the store,
 * perform() adds the guest confirmation, and applyChanges() does the lookup, the checks and the
 * writing. The new times are worked out once, by newTimes(), before any field is set. Both writing
 * paths take an EventSnapshot before their first setter, because updateEvent() needs the earlier
 * state beside the edited event.
 */
#include "orvu_Calendar/Automation/Assistant/AssistantUpdateEventIntent.h"

#include <QtCore/QCoreApplication>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuUI/Editor/EventEditorDateNormalizer.h"
#include "orvu_Calendar/Automation/Assistant/AssistantAllDayDates.h"
#include "orvu_Calendar/Automation/Assistant/AssistantConfirmationRequired.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventError.h"
#include "orvu_Calendar/Automation/Assistant/AssistantEventInputs.h"
#include "orvu_Calendar/Automation/Scripting/OrvuScripting.h"

namespace orvu {

namespace {

using Case = AssistantEventError::Case;

// Marked noreturn so that code after a failed check can rely on the condition without an else
// branch.
[[noreturn]] void fail(Case errorCase) {
    throw AssistantEventError(errorCase);
}

// The times the addressed event should have afterwards; for an all-day event the end is exclusive,
// as newTimes() builds it.
struct NewTimes {
    Date start;
    Date end;
    bool isAllDay = false;
};

// Fills what the request leaves out from the event. With a new start only, the old length is kept:
// an event from 10:00 to 11:00 given the start 14:00 ends at 15:00. With a new end only, the start
// stays. Throws endBeforeStart for a timed event without a positive length.
NewTimes newTimes(const AssistantEventChanges& changes, const Event& event,
                  const GregorianCalendar& calendar) {
    // Without a timing change the stored times are returned as they are, so an edit of the title
    // alone can neither normalize them nor fail on them.
    if (!changes.touchesTiming()) return {event.startDate(), event.endDate(), event.isAllDay()};
    NewTimes times;
    times.start = changes.startDate.value_or(event.startDate());
    if (changes.endDate)
        times.end = *changes.endDate;
    else if (changes.startDate)
        times.end = times.start.addingSeconds(event.endDate().secondsSince(event.startDate()));
    else
        times.end = event.endDate();
    times.isAllDay = changes.isAllDay.value_or(event.isAllDay());
    // The all-day flag is settled first because it decides how the times are read: whole days
    // here, instants in the other branch.
    if (times.isAllDay) {
        const auto dates = EventEditorDateNormalizer::normalizedAllDayDates(
            calendar.startOfDay(times.start), AssistantAllDayDates::exclusiveEnd(times.end, calendar),
            calendar);
        times.start = dates.start;
        times.end = dates.end;
    } else if (!(times.end > times.start)) {
        // Equal times are refused too: 10:00 to 10:00 has no length and fails here.
        fail(Case::endBeforeStart);
    }
    return times;
}

// Writes the new times and zones, each field only when it changes.
void applyTiming(Event& event, const NewTimes& times, const GregorianCalendar& calendar) {
    if (event.startDate() != times.start) event.setStartDate(times.start);
    if (event.endDate() != times.end) event.setEndDate(times.end);
    if (event.isAllDay() != times.isAllDay) event.setIsAllDay(times.isAllDay);
    // An all-day event names days rather than instants, so zones left from a timed event are
    // removed and the zone filling below is skipped.
    if (times.isAllDay) {
        if (event.timeZone()) event.setTimeZone(std::nullopt);
        if (event.startTimeZone()) event.setStartTimeZone(std::nullopt);
        if (event.endTimeZone()) event.setEndTimeZone(std::nullopt);
        return;
    }
    // Only missing zones are filled, from the event's own zone or else the user's. An event with
    // just a start zone keeps it and gets the calendar's zone as its general and end zone.
    const QString zone = event.timeZone().value_or(calendar.timeZone().identifier());
    if (!event.timeZone()) event.setTimeZone(zone);
    if (!event.startTimeZone()) event.setStartTimeZone(zone);
    if (!event.endTimeZone()) event.setEndTimeZone(zone);
}

}  // namespace

AssistantEventChanges AssistantUpdateEventIntent::changes(const Request& request) {
    AssistantEventChanges changes;
    if (request.title) changes.title = AssistantEventInputs::validatedEventTitle(*request.title);
    if (request.location) changes.location = request.location->eventLocationText();
    // An empty list still sets changes.attendees, which is how "remove every guest" stays distinct
    // from "leave the guests alone".
    if (request.attendees) {
        QList<EventAttendee> guests;
        for (const auto& attendee : *request.attendees)
            guests << AssistantEventInputs::eventAttendee(attendee.person, attendee.isAttendanceOptional);
        changes.attendees = guests;
    }
    changes.startDate = request.startDate;
    changes.endDate = request.endDate;
    changes.isAllDay = request.isAllDay;
    changes.recurrence = request.recurrence;
    changes.note = request.note;
    changes.calendarRowID = request.calendarID;
    return changes;
}

// Looks the text up at call time, in the same translation context in which the header marks it.
QString AssistantUpdateEventIntent::confirmationDialog() {
    return QCoreApplication::translate("OrvuAutomation", kConfirmationDialog);
}

QCoro::Task<AssistantEventEntity> AssistantUpdateEventIntent::perform(
    Request request, bool confirmed, AssistantEventIntentEnvironment environment) {
    AssistantEventChanges validated = changes(request);
    // Tests that a list is present, not that it has entries, since removing all guests needs the
    // confirmation as well.
    if (validated.attendees && !confirmed) throw AssistantConfirmationRequired(confirmationDialog());
    co_return co_await applyChanges(std::move(validated), request.eventID, request.span,
                                    std::move(environment));
}

// Does not ask for confirmation itself: a caller that skips perform() must have done so before.
// The arguments are taken by value because the coroutine may suspend while it still uses them.
QCoro::Task<AssistantEventEntity> AssistantUpdateEventIntent::applyChanges(
    AssistantEventChanges changes, QString eventID, std::optional<OrvuEventSpan> span,
    AssistantEventIntentEnvironment environment) {
    if (!environment.repository) fail(Case::appNotReady);
    ModelContext& context = environment.repository->modelContext();
    const GregorianCalendar& calendar = environment.calendar;
    std::shared_ptr<Event> event;
    try {
        event = OrvuScripting::findEvent(eventID, context);
    } catch (const OrvuScripting::Failure&) {
        // This call has to leave by an exception, since event is still null here and is
        // dereferenced right below.
        AssistantEventError::rethrowTranslated(std::current_exception());
    }
    const auto calendars = context.fetch<Calendar>();
    const auto ownCalendar = OrvuScripting::eventCalendar(*event, calendars);

    if (event->isFromGmail()) fail(Case::eventReadOnly);
    // An event whose calendar is not stored has neither account nor role; canEditDetails() then
    // decides with both absent.
    const std::optional<QString> accountEmail =
        ownCalendar ? std::optional<QString>(ownCalendar->accountEmail()) : std::nullopt;
    const std::optional<QString> accessRole =
        ownCalendar ? std::optional<QString>(ownCalendar->accessRole()) : std::nullopt;
    if (!event->canEditDetails(accountEmail, accessRole)) fail(Case::eventReadOnly);
    if (changes.touchesTiming() && event->hasReadOnlyBirthdayDate()) fail(Case::eventReadOnly);
    if (!event->canMoveBetweenCalendars()) fail(Case::unsupportedEventType);
    // An occurrence that was changed on its own counts as recurring too. For a single event the
    // span has no effect; for a recurring one a missing span means this occurrence only.
    const bool recurring = event->isRecurring() || event->isRecurringException();
    if (recurring && span == OrvuEventSpan::future) fail(Case::unsupportedSpan);
    std::shared_ptr<Calendar> target;
    bool moved = false;
    if (changes.calendarRowID) {
        target = AssistantEventIntentSupport::editableCalendar(*changes.calendarRowID, calendars);
        // Naming the calendar the event is already on is not a move, so such a request also passes
        // the series check below.
        moved = target->googleID() != event->calendarID();
    }
    if (recurring && moved) fail(Case::calendarOnSeries);
    const bool wholeSeries = recurring && span == OrvuEventSpan::all;
    // One occurrence cannot carry a repeat rule. A single event can, which turns it into a series.
    if (recurring && !wholeSeries && changes.recurrence) fail(Case::repeatOnOccurrence);
    const NewTimes times = newTimes(changes, *event, calendar);
    std::optional<QString> ruleLine;
    // The rule is built from the new start and all-day flag, not the stored ones, so that it fits
    // the event as it will be.
    if (changes.recurrence)
        ruleLine = AssistantEventInputs::recurrenceRuleLine(*changes.recurrence, times.start, times.isAllDay,
                                                            calendar);
    // A guest list that cannot be read back would lose guests on Google.
    if (changes.attendees && event->attendeesDecodeFailed()) fail(Case::notSaved);

    QString notification = QStringLiteral("none");
    // Must run before applyFields(), which would overwrite the guests compared here. Because sets
    // are compared, the same addresses in another order stay at "none".
    if (changes.attendees && AssistantEventChanges::guestEmailSet(*changes.attendees) !=
                                 AssistantEventChanges::guestEmailSet(event->attendees()))
        notification = QStringLiteral("all");

    if (!wholeSeries) {
        const EventSnapshot before = EventSnapshot::capture(*event);
        changes.applyFields(*event);
        if (changes.touchesTiming()) applyTiming(*event, times, calendar);
        // A rule for one occurrence was refused above, so only a single event gets one here.
        if (!recurring && ruleLine) event->replaceRecurrenceRule(ruleLine);
        if (!environment.repository->updateEvent(event, notification, before, moved ? target : nullptr))
            fail(Case::notSaved);
        co_return AssistantEventEntity::from(*event, (moved ? target : ownCalendar).get());
    }

    // The repository may be destroyed while the master loads. The QPointer turns null in that
    // case, which the test after the wait catches.
    const QPointer<CalendarRepository> repository = environment.repository;
    const auto master = co_await repository->loadSeriesMaster(event);
    if (!repository) fail(Case::appNotReady);
    if (!master) fail(Case::seriesUnavailable);
    // Last refusal before the series is touched: the all-day flag wanted for the occurrence must
    // match the master's.
    if (times.isAllDay != master->isAllDay()) fail(Case::allDayOnSeries);
    const EventSnapshot before = EventSnapshot::capture(*master);
    changes.applyFields(*master);
    if (changes.touchesTiming()) {
        // The requested times belong to the addressed occurrence and cannot be copied to the
        // master: with a series from 3 March and its occurrence on 17 March moved to 14:00, the
        // series would then begin on 17 March. The master's dates are therefore derived from its
        // own dates and the new ones together.
        const auto dates = EventEditorDateNormalizer::recurringSeriesDates(
            master->startDate(), master->endDate(), times.start, times.end, master->isAllDay(), event.get(),
            calendar);
        if (master->startDate() != dates.start) master->setStartDate(dates.start);
        if (master->endDate() != dates.end) master->setEndDate(dates.end);
    }
    if (ruleLine) master->replaceRecurrenceRule(ruleLine);
    // The answer is built from the addressed event, so when that is a separate record it needs the
    // new fields as well.
    if (!master->isSameRecord(*event)) changes.applyFields(*event);
    // No target calendar is passed, because moving a recurring event was refused earlier.
    if (!repository->updateEvent(master, notification, before)) fail(Case::notSaved);
    co_return AssistantEventEntity::from(*event, ownCalendar.get());
}

}  // namespace orvu
