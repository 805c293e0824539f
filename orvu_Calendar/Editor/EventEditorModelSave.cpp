// The saving side: which single repository write a save becomes, by the
// kind of the item and whether an occurrence or a whole series is saved.

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"
#include "orvu_Calendar/Notifications/LocationAccess.h"
#include "orvu_Calendar/Notifications/NotificationService.h"
#include "orvu_Calendar/Notifications/TravelLocationAccess.h"

namespace orvu {

namespace {

// Turns the working copy into a repository write. commit() sends single items and birthdays to
// save(), and other occurrences to a series save or to saveThisOccurrence(), depending on the
// scope. Where a snapshot accompanies an update, it is captured before the edits alter the stored
// event in place, so the repository receives the earlier state. storeUpdate() renews the saved
// fields only on success, and finish() follows only an accepted update or a creation.
bool isOccurrence(const Event& event) {
    return SeriesDayRows::isOccurrence(event);
}

// A master whose rule was edited but whose recurrence lines were never
// stored: only the series load can write it whole.
bool needsCompleteSeries(const Event& event, const EventEditorRecurrenceDraft& draft) {
    // An absent rule counts as empty here, so adding a repeat to an item that had none does not
    // take the complete-series route.
    return draft.wasExplicitlyEdited() && !event.recurrenceRule().value_or(QString()).isEmpty() &&
           !event.recurrenceLinesJSON();
}

}  // namespace

// The model reports itself finished only if it was set up to end with a save; otherwise it stays
// in use after the write.
void EventEditorModel::finish() {
    if (m_finishesOnSave) setDidFinish(true);
}

void EventEditorModel::refuse(const QString& message) {
    // The text is set before the flag, so whatever reacts to the flag already finds the right
    // message.
    setRecurringMasterErrorMessage(message);
    setShowRecurringMasterError(true);
}

bool EventEditorModel::storeUpdate(const std::shared_ptr<Event>& event, const QString& sendUpdates,
                                   const EventSnapshot* previous,
                                   const std::shared_ptr<Calendar>& destination) {
    // A null snapshot becomes an empty optional; otherwise the snapshot is copied, so the caller's
    // local one need not outlive the call.
    const bool stored = m_repository->updateEvent(
        event, sendUpdates, previous ? std::optional<EventSnapshot>(*previous) : std::nullopt, destination);
    // After a refusal the old saved fields stay, so the edits still differ from them and are not
    // taken for saved.
    if (stored) m_savedFields = fields();
    return stored;
}

bool EventEditorModel::updateSeries(const std::shared_ptr<Event>& master, const QString& sendUpdates,
                                    const EventSnapshot& previous,
                                    const std::shared_ptr<Calendar>& destination,
                                    const std::function<void()>& restoreOccurrences) {
    // The repository puts the master back itself when it refuses; the
    // occurrences this save changed go back here, so nothing of the refused
    // edit waits in the context for the next save.
    if (storeUpdate(master, sendUpdates, &previous, destination)) return true;
    // The restorer may be empty when there is nothing to put back; calling an empty std::function
    // would throw.
    if (restoreOccurrences) restoreOccurrences();
    return false;
}

// False means that nothing was stored by this call, which includes the cases where a scope dialog
// or an error message was raised instead. True from the task and complete-series branches means
// that the work was handed over; their outcome is not examined here.
bool EventEditorModel::save() {
    if (m_event && m_event->requiresGoogleEventTypeMetadataHydration()) return false;
    const QString title = editor::trimmedSpacesAndTabs(m_title);
    const bool fromGmail = m_event && m_event->isFromGmail();
    // A title of only spaces and tabs trims to nothing and stops the save. Gmail events and
    // working locations may go without one.
    if (title.isEmpty() && !fromGmail && !isWorkingLocation()) return false;

    if (!m_event) {
        if (m_selectedEventType == EventEditorEventType::task) {
            saveTask(title);
            return true;
        }
        return createNewEvent(title) != nullptr;
    }
    const std::shared_ptr<Event> event = m_event;

    if (isWorkingLocation()) {
        // One occurrence cannot be written until the user has chosen between it and the series.
        // The dialog asks, and commit() carries the answer.
        if (isOccurrence(*event)) {
            setShowConferenceScopeDialog(true);
            return false;
        }
        // This test precedes the edits, so a refusal leaves the stored event as it was. For
        // example, a timed series with All Day now switched on stops here, while a single item may
        // change freely.
        if (event->isRecurring() && event->isAllDay() != m_isAllDay) {
            refuse(editor::translated(
                "Changing All Day for an entire Working Location series isn’t supported yet. "
                "No changes were saved."));
            return false;
        }
        if (needsCompleteSeries(*event, *m_recurrenceState)) {
            saveWorkingLocationSeries(event);
            return true;
        }
        // The order matters: the dates are normalized first, the snapshot then keeps the event's
        // old state, and only afterwards are the edits written into it.
        normalizeWorkingLocationDatesForSave();
        const EventSnapshot previous = EventSnapshot::capture(*event);
        applyWorkingLocationEdits(*event, true);
        if (!storeUpdate(event, QStringLiteral("none"), &previous)) return false;
        finish();
        return true;
    }
    if (isFocusTime() || isOutOfOffice()) {
        if (isOccurrence(*event)) {
            setShowConferenceScopeDialog(true);
            return false;
        }
        const bool focus = isFocusTime();
        if (focus)
            applyFocusTimeSchedule(false);
        else
            normalizeOutOfOfficeDatesForSave();
        const EventSnapshot previous = EventSnapshot::capture(*event);
        // Focus time and out of office share this path and differ in the member function that
        // writes their own fields.
        applyStatusEdits(
            *event, true,
            focus ? &EventEditorModel::writeFocusTimeFields : &EventEditorModel::writeOutOfOfficeFields);
        if (!storeUpdate(event, QStringLiteral("none"), &previous)) return false;
        finish();
        return true;
    }
    // Gmail events are handled before the occurrence test below, so save() writes them directly,
    // without a scope question, a snapshot or guest updates.
    if (fromGmail) {
        applyGmailEventEdits(*event);
        if (!storeUpdate(event, QStringLiteral("none"))) return false;
        finish();
        return true;
    }
    if (isBirthday()) {
        // An occurrence of a birthday saves the whole series without asking, which is why commit()
        // sends birthdays here whatever the scope.
        if (isOccurrence(*event)) {
            saveBirthdaySeries(event);
            return true;
        }
        applyBirthdayEdits(*event, event->hasReadOnlyBirthdayDate());
        if (!storeUpdate(event, QStringLiteral("none"))) return false;
        finish();
        return true;
    }
    if (isOccurrence(*event)) {
        setShowConferenceScopeDialog(true);
        return false;
    }
    if (event->isRecurring() && event->isAllDay() != m_isAllDay) {
        refuse(editor::translated(
            "Changing All Day for an entire recurring series isn’t supported yet. No changes "
            "were saved. Keep All Day unchanged and save again."));
        return false;
    }
    // This must be decided before any edits are applied, because the complete-series save takes
    // over the untouched event.
    if (needsCompleteSeries(*event, *m_recurrenceState)) {
        saveCompleteRecurringSeries(event);
        return true;
    }
    normalizeDatesForSave();
    const EventSnapshot previous = EventSnapshot::capture(*event);
    bool stored = false;
    if (event->isRecurring()) {
        applySeriesEdits(*event, event.get());
        // The master is edited first and its occurrences next. The function returned here undoes
        // the occurrence changes, and updateSeries() calls it only if the repository refuses the
        // master.
        const auto restoreOccurrences = propagateSeriesEdits(*event);
        stored = updateSeries(event, sendUpdates(), previous, targetCalendar(), restoreOccurrences);
    } else {
        applyRegularEdits(*event);
        stored = storeUpdate(event, sendUpdates(), &previous, targetCalendar());
    }
    // A refused write ends here, so no travel alert is refreshed and the editor does not finish.
    if (!stored) return false;
    refreshTravelAlertAfterSave(event);
    finish();
    return true;
}

// The scope matters only for occurrences that are not birthdays. For a focus time occurrence,
// allEvents leads to saveFocusTimeSeries(), and any other given scope writes just that occurrence.
bool EventEditorModel::commit(std::optional<CommitScope> scope) {
    if (!m_event || isSaveDisabled()) return false;
    if (!isOccurrence(*m_event) || isBirthday()) return save();
    if (scope == CommitScope::allEvents) {
        if (isWorkingLocation())
            saveWorkingLocationSeries(m_event);
        else if (isFocusTime())
            saveFocusTimeSeries(m_event);
        else if (isOutOfOffice())
            saveOutOfOfficeSeries(m_event);
        else
            saveRecurringSeries(m_event);
        return true;
    }
    // Without a chosen scope an occurrence is not written at all, so nothing is changed by
    // assumption.
    if (!scope) return false;
    return saveThisOccurrence();
}

bool EventEditorModel::saveThisOccurrence() {
    if (!m_event) return false;
    const std::shared_ptr<Event> event = m_event;
    // One snapshot serves all the branches below, since each of them alters the event in place.
    const EventSnapshot previous = EventSnapshot::capture(*event);
    if (isWorkingLocation()) {
        applyWorkingLocationEdits(*event, false);
        if (!storeUpdate(event, QStringLiteral("none"), &previous)) return false;
    } else if (isFocusTime() || isOutOfOffice()) {
        applyStatusEdits(*event, false,
                         isFocusTime() ? &EventEditorModel::writeFocusTimeFields
                                       : &EventEditorModel::writeOutOfOfficeFields);
        if (!storeUpdate(event, QStringLiteral("none"), &previous)) return false;
    } else {
        normalizeDatesForSave();
        applyRegularEdits(*event);
        if (!storeUpdate(event, sendUpdates(), &previous, targetCalendar())) return false;
        refreshTravelAlertAfterSave(event);
    }
    finish();
    return true;
}

std::shared_ptr<Event> EventEditorModel::createNewEvent(const QString& title) {
    std::shared_ptr<Event> event = makeNewEvent(title);
    // No event could be made from the working copy, so nothing reaches the repository and save()
    // reports false.
    if (!event) return nullptr;
    m_repository->createEvent(event);
    // Only regular events have their travel alert refreshed; the status kinds and birthdays skip
    // it.
    if (m_selectedEventType == EventEditorEventType::event) refreshTravelAlertAfterSave(event);
    finish();
    return event;
}

QCoro::Task<void> EventEditorModel::refreshTravelAlertAfterSave(std::shared_ptr<Event> event) {
    // Everything the wait needs is copied first: the model may be gone when it resumes.
    const std::shared_ptr<NotificationService> notifications = m_environment.notifications;
    // Travel alerts need a notification service and location access granted at all times; lacking
    // either, the task ends without waiting.
    if (!event || !notifications || !m_environment.location ||
        m_environment.location->status() != LocationAccess::Status::authorizedAlways)
        co_return;
    // This pointer refers to the context but shares ownership of the repository, so the repository
    // that holds the context stays alive through the wait.
    std::shared_ptr<ModelContext> context(m_repository, &m_repository->modelContext());
    // With the application's travel-time service, only a place that resolves counts.
    if (m_environment.travelTime) {
        co_await TravelLocationAccess::refreshTravelOfWrittenEvent(m_environment.travelTime, notifications,
                                                                   m_environment.defaults, std::move(event),
                                                                   std::move(context));
        co_return;
    }
    // No travel estimator here: any place written out counts as a destination.
    if (event->location().value_or(QString()).trimmed().isEmpty()) co_return;
    co_await notifications->refreshTravel(std::move(event), std::move(context));
}

// Makes a model that began with a new item continue as the editor of the stored event: with
// m_event set, the next save() updates it instead of creating a second one. Guests, conference
// option and saved fields become the new starting point for comparison.
void EventEditorModel::adoptCreatedEvent(std::shared_ptr<Event> event) {
    m_event = std::move(event);
    setInitialAttendeeEmails(editor::normalizedEmails(m_attendees));
    setOriginalConferenceOption(m_conferenceOption);
    m_savedFields = fields();
}

}  // namespace orvu
