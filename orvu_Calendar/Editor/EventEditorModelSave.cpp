// The saving side: which single repository write a save becomes, by the
// kind of the item and whether an occurrence or a whole series is saved.

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/EventSnapshot.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"
#include "orvu_Calendar/Notifications/LocationAccess.h"
#include "orvu_Calendar/Notifications/NotificationService.h"

namespace orvu {

namespace {

bool isOccurrence(const Event& event) {
    return event.recurringEventID().has_value();
}

// A master whose rule was edited but whose recurrence lines were never
// stored: only the series load can write it whole.
bool needsCompleteSeries(const Event& event, const EventEditorRecurrenceDraft& draft) {
    return draft.wasExplicitlyEdited() && !event.recurrenceRule().value_or(QString()).isEmpty() &&
           !event.recurrenceLinesJSON();
}

}  // namespace

void EventEditorModel::finish() {
    if (m_finishesOnSave) setDidFinish(true);
}

void EventEditorModel::refuse(const QString& message) {
    setRecurringMasterErrorMessage(message);
    setShowRecurringMasterError(true);
}

void EventEditorModel::updateSeries(
    const std::shared_ptr<Event>& master, const QString& sendUpdates, const EventSnapshot& previous,
    const std::shared_ptr<Calendar>& destination,
    const QList<std::pair<std::shared_ptr<Event>, EventSnapshot>>& occurrences) {
    // The repository refuses synchronously and then puts the master back
    // itself; the occurrences this save changed go back here, so nothing of
    // the refused edit waits in the context for the next save.
    bool refused = false;
    const NotificationCenter::Token watch = m_repository->notificationCenter().addObserver(
        QString::fromLatin1(CalendarRepository::kEventActionFailed),
        [&refused](const Notification&) { refused = true; });
    m_repository->updateEvent(master, sendUpdates, previous, destination);
    if (!refused) return;
    for (const auto& [occurrence, before] : occurrences) before.apply(*occurrence);
}

void EventEditorModel::save() {
    if (m_event && m_event->requiresGoogleEventTypeMetadataHydration()) return;
    const QString title = editor::trimmedSpacesAndTabs(m_title);
    const bool fromGmail = m_event && m_event->isFromGmail();
    if (title.isEmpty() && !fromGmail && !isWorkingLocation()) return;

    if (!m_event) {
        if (m_selectedEventType == EventEditorEventType::task)
            saveTask(title);
        else
            createNewEvent(title);
        return;
    }
    const std::shared_ptr<Event> event = m_event;

    if (isWorkingLocation()) {
        if (isOccurrence(*event)) {
            setShowConferenceScopeDialog(true);
            return;
        }
        if (event->isRecurring() && event->isAllDay() != m_isAllDay) {
            refuse(editor::translated(
                "Changing All Day for an entire Working Location series isn’t supported yet. "
                "No changes were saved."));
            return;
        }
        if (needsCompleteSeries(*event, *m_recurrenceState)) {
            saveWorkingLocationSeries(event);
            return;
        }
        normalizeWorkingLocationDatesForSave();
        const EventSnapshot previous = EventSnapshot::capture(*event);
        applyWorkingLocationEdits(*event, true);
        m_repository->updateEvent(event, QStringLiteral("none"), previous);
        finish();
        return;
    }
    if (isFocusTime() || isOutOfOffice()) {
        if (isOccurrence(*event)) {
            setShowConferenceScopeDialog(true);
            return;
        }
        const bool focus = isFocusTime();
        if (focus)
            applyFocusTimeSchedule(false);
        else
            normalizeOutOfOfficeDatesForSave();
        const EventSnapshot previous = EventSnapshot::capture(*event);
        applyStatusEdits(
            *event, true,
            focus ? &EventEditorModel::writeFocusTimeFields : &EventEditorModel::writeOutOfOfficeFields);
        m_repository->updateEvent(event, QStringLiteral("none"), previous);
        finish();
        return;
    }
    if (fromGmail) {
        applyGmailEventEdits(*event);
        m_repository->updateEvent(event, QStringLiteral("none"));
        finish();
        return;
    }
    if (isBirthday()) {
        if (isOccurrence(*event)) {
            saveBirthdaySeries(event);
            return;
        }
        applyBirthdayEdits(*event, event->hasReadOnlyBirthdayDate());
        m_repository->updateEvent(event, QStringLiteral("none"));
        finish();
        return;
    }
    if (isOccurrence(*event)) {
        setShowConferenceScopeDialog(true);
        return;
    }
    if (event->isRecurring() && event->isAllDay() != m_isAllDay) {
        refuse(editor::translated(
            "Changing All Day for an entire recurring series isn’t supported yet. No changes "
            "were saved. Keep All Day unchanged and save again."));
        return;
    }
    if (needsCompleteSeries(*event, *m_recurrenceState)) {
        saveCompleteRecurringSeries(event);
        return;
    }
    normalizeDatesForSave();
    const EventSnapshot previous = EventSnapshot::capture(*event);
    if (event->isRecurring()) {
        applySeriesEdits(*event);
        const auto occurrences = propagateSeriesEdits(*event);
        updateSeries(event, sendUpdates(), previous, targetCalendar(), occurrences);
    } else {
        applyRegularEdits(*event);
        m_repository->updateEvent(event, sendUpdates(), previous, targetCalendar());
    }
    refreshTravelAlertAfterSave(event);
    finish();
}

bool EventEditorModel::commit(std::optional<CommitScope> scope) {
    if (!m_event || isSaveDisabled()) return false;
    if (!isOccurrence(*m_event) || isBirthday()) {
        save();
        return true;
    }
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
    if (!scope) return false;
    saveThisOccurrence();
    return true;
}

void EventEditorModel::saveThisOccurrence() {
    if (!m_event) return;
    const std::shared_ptr<Event> event = m_event;
    const EventSnapshot previous = EventSnapshot::capture(*event);
    if (isWorkingLocation()) {
        applyWorkingLocationEdits(*event, false);
        m_repository->updateEvent(event, QStringLiteral("none"), previous);
    } else if (isFocusTime() || isOutOfOffice()) {
        applyStatusEdits(*event, false,
                         isFocusTime() ? &EventEditorModel::writeFocusTimeFields
                                       : &EventEditorModel::writeOutOfOfficeFields);
        m_repository->updateEvent(event, QStringLiteral("none"), previous);
    } else {
        normalizeDatesForSave();
        applyRegularEdits(*event);
        m_repository->updateEvent(event, sendUpdates(), previous, targetCalendar());
        refreshTravelAlertAfterSave(event);
    }
    finish();
}

std::shared_ptr<Event> EventEditorModel::createNewEvent(const QString& title) {
    std::shared_ptr<Event> event = makeNewEvent(title);
    if (!event) return nullptr;
    m_repository->createEvent(event);
    if (m_selectedEventType == EventEditorEventType::event) refreshTravelAlertAfterSave(event);
    finish();
    return event;
}

QCoro::Task<void> EventEditorModel::refreshTravelAlertAfterSave(std::shared_ptr<Event> event) {
    // Everything the wait needs is copied first: the model may be gone when it resumes.
    const std::shared_ptr<NotificationService> notifications = m_environment.notifications;
    if (!event || !notifications || !m_environment.location ||
        m_environment.location->status() != LocationAccess::Status::authorizedAlways)
        co_return;
    // No travel estimator here: any place written out counts as a destination.
    if (event->location().value_or(QString()).trimmed().isEmpty()) co_return;
    std::shared_ptr<ModelContext> context(m_repository, &m_repository->modelContext());
    co_await notifications->refreshTravel(std::move(event), std::move(context));
}

void EventEditorModel::adoptCreatedEvent(std::shared_ptr<Event> event) {
    m_event = std::move(event);
    setInitialAttendeeEmails(editor::normalizedEmails(m_attendees));
    setOriginalConferenceOption(m_conferenceOption);
}

}  // namespace orvu
