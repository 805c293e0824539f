/*
 * Holds the state of one event while it is created or edited, and answers what the editor and the
 * save need to know about it. Setters store a value and announce it through the changed signal,
 * and fields() copies the editable values into one snapshot. The kind of event decides which
 * calendars fit, whether a title is needed and when saving is off. Two selections are kept by
 * different keys: the target calendar by its Google ID, the calendar of a status event by the
 * calendar's own ID.
 */
#include "orvu_Calendar/Editor/EventEditorModel.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/EventReminders.h"
#include "OrvuCore/Preferences/TaskDisplayPreferences.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"
#include "orvu_Calendar/QuickAdd/DateDetector/DateDetector.h"
#include "orvu_Calendar/QuickAdd/QuickAddPatterns.h"

namespace orvu {

using editor::translated;

EventEditorModel::EventEditorModel(std::shared_ptr<Event> event, Date defaultDate,
                                   std::optional<Date> defaultEndDate, bool defaultIsAllDay,
                                   EventEditorEventType initialEventType, QString initialTitle,
                                   QList<std::shared_ptr<Calendar>> calendars,
                                   std::shared_ptr<CalendarRepository> repository, Environment environment,
                                   QObject* parent)
    : QObject(parent),
      m_event(std::move(event)),
      m_defaultDate(defaultDate),
      m_defaultEndDate(defaultEndDate),
      m_defaultIsAllDay(defaultIsAllDay),
      m_initialEventType(initialEventType),
      m_initialTitle(std::move(initialTitle)),
      m_repository(std::move(repository)),
      m_calendars(std::move(calendars)),
      m_environment(std::move(environment)) {
    // One reading of the clock serves every date below, so start, end and previous start begin
    // exactly equal. The environment's clock and defaults are dereferenced in this constructor, so
    // both must be set.
    const Date now = m_environment.clock->now();
    m_taskDue = now;
    m_startDate = now;
    m_endDate = now;
    m_previousStartDate = now;
    m_selectedStartTimeZoneID = TimeZone::current().identifier();
    m_selectedEndTimeZoneID = TimeZone::current().identifier();
    m_selectedTimeZoneID = TimeZone::current().identifier();
    m_taskMinutes = TaskDisplayPreferences::blockMinutes(*m_environment.defaults);
    m_focusTimeDeclineMessage = translated("Declined because I need to focus");
    m_outOfOfficeDeclineMessage = translated("Declined because I am out of office");
    m_recurringMasterErrorMessage =
        translated("Orvu couldn’t load the recurring series. No changes were saved.");
    // fields() and usesSingleTimeZone() use the draft without a null test, so it has to exist
    // before anything can call them. setRecurrenceState() keeps this true by refusing null.
    m_recurrenceState = std::make_shared<EventEditorRecurrenceDraft>(*m_environment.clock, systemCalendar());

    // The initial title is for new events only; with a stored event the title starts out empty
    // here.
    setTitle(m_event ? QString() : m_initialTitle);
    setSelectedEventType(m_initialEventType);
    setShowPermissions(m_event && !storedGuests().isEmpty());
    // The title reads typed sentences with quick add's patterns: a worker
    // compiles them now, if nothing has yet, so the first key does not wait.
    QuickAddPatterns::warmUpShared();
}

// Parses the guests again only when their stored JSON text has changed since the last call. The
// result refers to the model's own cache, whose content a later call may replace, so a caller that
// keeps the list should copy it. Without an event it refers to a static empty list, which outlives
// the call.
const QList<EventAttendee>& EventEditorModel::storedGuests() {
    static const QList<EventAttendee> none;
    if (!m_event) return none;
    std::optional<QString> text = m_event->attendeesJSON();
    if (text != m_storedGuestsText) {
        m_storedGuests = m_event->attendees();
        m_storedGuestsText = std::move(text);
    }
    return m_storedGuests;
}

// The running tasks are cancelled and the host is cleared while the model's members still exist.
// Each of the three pointers can be null, hence the tests.
EventEditorModel::~EventEditorModel() {
    if (m_recurringMasterTask) m_recurringMasterTask->cancel();
    if (m_smartInputAttendeeTask) m_smartInputAttendeeTask->cancel();
    if (m_smartInputFacts) m_smartInputFacts->setHost(nullptr);
    finishGuestWait();
}

// There is no test for an equal list: setting the same guests again still emits the signal. A
// listener that sets the guests from its handler without a check of its own would therefore loop.
void EventEditorModel::setAttendees(QList<EventAttendee> value) {
    m_attendees = std::move(value);
    Q_EMIT changed(Field::attendees);
}

// Emits for an equal value too, as setAttendees() does. An empty optional clears the coordinate.
void EventEditorModel::setMapCoordinate(std::optional<EventEditorMapCoordinate> value) {
    m_mapCoordinate = value;
    Q_EMIT changed(Field::mapCoordinate);
}

void EventEditorModel::setRecurrenceState(std::shared_ptr<EventEditorRecurrenceDraft> draft) {
    // Compares the pointers, not the contents, so another draft with equal values is still taken
    // over and announced. The draft is shared with the caller, not copied.
    if (!draft || draft == m_recurrenceState) return;
    m_recurrenceState = std::move(draft);
    Q_EMIT changed(Field::recurrenceState);
}

// The recurrence values come from the shared draft, the others from members. The result is a copy,
// so later edits do not reach it. The map coordinate and the status calendar are not in it, so a
// change to them does not show when two snapshots are compared. A field left out here would keep
// its default in every snapshot, and its edits would go unnoticed.
EventEditorFields EventEditorModel::fields() const {
    const EventEditorRecurrenceDraft& r = *m_recurrenceState;
    EventEditorFields f;
    f.title = m_title;
    f.isAllDay = m_isAllDay;
    f.startDate = m_startDate;
    f.endDate = m_endDate;
    f.location = m_location;
    f.notes = m_notes;
    f.calendarID = m_selectedCalendarID;
    f.attendees = m_attendees;
    f.conferenceOption = m_conferenceOption;
    f.manualConferenceLink = m_manualConferenceLink;
    f.useDefaultReminder = m_useDefaultReminder;
    f.reminderMinutes = m_reminderMinutes;
    f.transparency = m_transparency;
    f.visibility = m_visibility;
    f.recurrenceMode = r.mode();
    f.recurrenceCustomDays = r.customDays();
    f.recurrenceEndType = r.endType();
    f.recurrenceEndDate = r.endDate();
    f.recurrenceEndCount = r.endCount();
    f.startTimeZoneID = m_selectedStartTimeZoneID;
    f.endTimeZoneID = m_selectedEndTimeZoneID;
    f.sharedTimeZoneID = m_selectedTimeZoneID;
    f.guestsCanModify = m_guestsCanModify;
    f.guestsCanInviteOthers = m_guestsCanInviteOthers;
    f.guestsCanSeeOtherGuests = m_guestsCanSeeOtherGuests;
    f.focusTimeAutoDeclineMode = m_focusTimeAutoDeclineMode;
    f.focusTimeDeclineMessage = m_focusTimeDeclineMessage;
    f.focusTimeDoNotDisturb = m_focusTimeDoNotDisturb;
    f.outOfOfficeAutoDeclineMode = m_outOfOfficeAutoDeclineMode;
    f.outOfOfficeDeclineMessage = m_outOfOfficeDeclineMessage;
    f.outOfOfficeUsesTime = m_outOfOfficeUsesTime;
    f.workingLocationType = m_workingLocationType;
    f.workingLocationCustomLabel = m_workingLocationCustomLabel;
    f.workingLocationOfficeLabel = m_workingLocationOfficeLabel;
    return f;
}

// ---- Kind flags ----

namespace {

// Matches the whole text including case, so "focustime" is not "focusTime".
bool storedTypeIs(const Event& event, const char* type) {
    return event.eventType() == QString::fromLatin1(type);
}

}  // namespace

// As in the three tests below, a stored event's own type decides and the selected type counts only
// for a new one. Changing the selected type while editing a stored event does not change these
// answers.
bool EventEditorModel::isBirthday() const {
    return m_event ? storedTypeIs(*m_event, "birthday")
                   : m_selectedEventType == EventEditorEventType::birthday;
}

bool EventEditorModel::isFocusTime() const {
    return m_event ? storedTypeIs(*m_event, "focusTime")
                   : m_selectedEventType == EventEditorEventType::focusTime;
}

bool EventEditorModel::isOutOfOffice() const {
    return m_event ? storedTypeIs(*m_event, "outOfOffice")
                   : m_selectedEventType == EventEditorEventType::outOfOffice;
}

bool EventEditorModel::isWorkingLocation() const {
    return m_event ? storedTypeIs(*m_event, "workingLocation")
                   : m_selectedEventType == EventEditorEventType::workingLocation;
}

// ---- Calendars ----

void EventEditorModel::setCalendars(QList<std::shared_ptr<Calendar>> calendars) {
    const auto ids = [](const QList<std::shared_ptr<Calendar>>& list) {
        QStringList result;
        for (const auto& calendar : list) result.append(calendar ? calendar->id() : QString());
        return result;
    };
    // The IDs are compared before the move, which would leave the incoming list without its
    // content. A changed order counts as a change. A list with the same IDs in the same order is
    // stored without a signal.
    const bool changedIDs = ids(m_calendars) != ids(calendars);
    m_calendars = std::move(calendars);
    if (changedIDs) Q_EMIT changed(Field::calendars);
}

void EventEditorModel::calendarsDidChange() {
    applyDefaultCalendar();
    // A status calendar that was already chosen is kept, and kinds other than the three status
    // kinds do not need one.
    if (!m_selectedStatusCalendarID.isEmpty() || !(isFocusTime() || isOutOfOffice() || isWorkingLocation()))
        return;
    const auto candidates = statusCalendars();
    // With a single candidate there is nothing to choose. With none or several the choice stays
    // empty, and isSaveDisabled() holds back a new status event until one is selected.
    if (candidates.size() == 1) setSelectedStatusCalendarID(candidates.first()->id());
}

QList<std::shared_ptr<Calendar>> EventEditorModel::editableCalendars() const {
    QList<std::shared_ptr<Calendar>> editable;
    for (const auto& calendar : m_calendars)
        if (calendar->canEdit()) editable.append(calendar);
    return editable;
}

// Keeps the editable primary calendars whose account has a workspace domain. An account mapped to
// "example.com" qualifies; one that is absent from the map or has a blank domain does not. Without
// the domain callback the map is empty and so is the result. The list is worked out anew on each
// call.
QList<std::shared_ptr<Calendar>> EventEditorModel::statusCalendars() const {
    const QMap<QString, QString> domains =
        m_environment.workspaceDomains ? m_environment.workspaceDomains() : QMap<QString, QString>{};
    QList<std::shared_ptr<Calendar>> result;
    for (const auto& calendar : m_calendars) {
        if (!calendar->isPrimary() || !calendar->canEdit()) continue;
        if (calendar->accountEmail().trimmed().isEmpty()) continue;
        const auto domain = domains.constFind(calendar->accountEmail());
        if (domain == domains.constEnd() || domain->trimmed().isEmpty()) continue;
        result.append(calendar);
    }
    return result;
}

// First finds the account of the selected calendar, then that account's editable primary calendar.
// If a secondary calendar of account B is selected and A and B both have a primary, the result is
// B's. If the selection matches no calendar, or its account has no editable primary, the first
// editable primary of the list is returned, or null if there is none.
std::shared_ptr<Calendar> EventEditorModel::primaryCalendarForSelectedAccount() const {
    std::optional<QString> account;
    for (const auto& calendar : m_calendars)
        if (calendar->googleID() == m_selectedCalendarID) {
            account = calendar->accountEmail();
            break;
        }
    std::shared_ptr<Calendar> firstPrimary;
    for (const auto& calendar : m_calendars) {
        if (!calendar->isPrimary() || !calendar->canEdit()) continue;
        if (account && calendar->accountEmail() == *account) return calendar;
        if (!firstPrimary) firstPrimary = calendar;
    }
    return firstPrimary;
}

// Returns null while the selection matches no calendar, so callers have to allow for that.
std::shared_ptr<Calendar> EventEditorModel::targetCalendar() const {
    for (const auto& calendar : m_calendars)
        if (calendar->googleID() == m_selectedCalendarID) return calendar;
    return nullptr;
}

// ---- Rules ----

bool EventEditorModel::usesSingleTimeZone() const {
    return m_recurrenceState->mode() != EventEditorRecurrenceMode::never || isFocusTime() ||
           isOutOfOffice() || isWorkingLocation();
}

// Focus time is the fallback, so an event of an ordinary kind gets that title too; the kind has to
// be checked before calling.
QString EventEditorModel::defaultStatusTitle() const {
    if (isWorkingLocation()) return translated("Working Location");
    if (isOutOfOffice()) return translated("Out of Office");
    return translated("Focus Time");
}

QString EventEditorModel::workingLocationTitle() const {
    switch (m_workingLocationType) {
        case EventEditorWorkingLocationType::homeOffice:
            return translated("Home");
        case EventEditorWorkingLocationType::officeLocation: {
            // Trimming comes before the test, so a name of only spaces gives "Office", and " Annex
            // " gives "Annex".
            const QString label = m_workingLocationOfficeLabel.trimmed();
            return label.isEmpty() ? translated("Office") : label;
        }
        case EventEditorWorkingLocationType::customLocation: {
            const QString label = m_workingLocationCustomLabel.trimmed();
            return label.isEmpty() ? translated("Other location") : label;
        }
    }
    return translated("Home");
}

bool EventEditorModel::isStatusSelectionValid() const {
    bool found = false;
    for (const auto& calendar : statusCalendars())
        if (calendar->id() == m_selectedStatusCalendarID) found = true;
    if (!found) return false;
    // Only a custom location needs a name of its own; an office without one falls back to a
    // general title in workingLocationTitle().
    if (m_workingLocationType == EventEditorWorkingLocationType::customLocation)
        return !m_workingLocationCustomLabel.trimmed().isEmpty();
    return true;
}

bool EventEditorModel::isSaveDisabled() const {
    const bool fromGmail = m_event && m_event->isFromGmail();
    // A title of only spaces and tabs counts as missing. Events from Gmail and working locations
    // may go without one.
    if (!fromGmail && !isWorkingLocation() && editor::trimmedSpacesAndTabs(m_title).isEmpty()) return true;
    // A new status event needs a selected calendar that is still among the candidates. A stored
    // focus time or out-of-office event skips this test.
    if (!m_event && (isFocusTime() || isOutOfOffice() || isWorkingLocation())) {
        bool found = false;
        for (const auto& calendar : statusCalendars())
            if (calendar->id() == m_selectedStatusCalendarID) found = true;
        if (!found) return true;
    }
    // This settles the answer for a working location, new or stored; the two tests below are not
    // reached for it.
    if (isWorkingLocation()) return !isStatusSelectionValid();
    if (m_event && m_event->requiresGoogleEventTypeMetadataHydration()) return true;
    return m_isResolvingRecurringMaster;
}

// Gives an empty optional for a blank name, so a caller can tell "no name" without trimming the
// text itself.
std::optional<QString> EventEditorModel::trimmedOfficeLabel() const {
    const QString label = m_workingLocationOfficeLabel.trimmed();
    if (label.isEmpty()) return std::nullopt;
    return label;
}

// The first rule that applies wins: an explicit override, then a changed guest list, then the
// user's answer. If the event began with one guest and now has two, the result is "all" whatever
// the answer was. With the same guests and no answer it is "none".
QString EventEditorModel::sendUpdates() const {
    if (m_sendUpdatesOverride) return *m_sendUpdatesOverride;
    if (editor::normalizedEmails(m_attendees) != m_initialAttendeeEmails) return QStringLiteral("all");
    // The answer was given for the change being saved (the save writes the
    // edits into the event before it asks for this value).
    return m_guestNotificationAnswer.value_or(false) ? QStringLiteral("all") : QStringLiteral("none");
}

// Any mode other than kDeclineNone counts as on, including one that setFocusTimeDeclinesMeetings()
// does not set itself.
bool EventEditorModel::focusTimeAutoDeclineEnabled() const {
    return m_focusTimeAutoDeclineMode != QLatin1String(editor::kDeclineNone);
}

bool EventEditorModel::outOfOfficeAutoDeclineEnabled() const {
    return m_outOfOfficeAutoDeclineMode != QLatin1String(editor::kDeclineNone);
}

// Switching on chooses the mode for new invitations only, while out of office below chooses the
// one for all. An earlier mode is not remembered: kDeclineAll switched off and on again comes back
// as kDeclineOnlyNew.
void EventEditorModel::setFocusTimeDeclinesMeetings(bool declines) {
    setFocusTimeAutoDeclineMode(
        QString::fromLatin1(declines ? editor::kDeclineOnlyNew : editor::kDeclineNone));
}

void EventEditorModel::setOutOfOfficeDeclinesMeetings(bool declines) {
    setOutOfOfficeAutoDeclineMode(QString::fromLatin1(declines ? editor::kDeclineAll : editor::kDeclineNone));
}

// Keeps the clock reading and moves the instant: 9:00 in New York becomes 9:00 in London, usually
// five hours earlier. The end date is not touched here.
void EventEditorModel::moveStartDate(const QString& fromTimeZone, const QString& toTimeZone) {
    setStartDate(Event::datePreservingWallClock(m_startDate, fromTimeZone, toTimeZone));
    // Reads the start that was just written, so it has to come second. The zone change then leaves
    // no difference between the previous and the current start.
    setPreviousStartDate(m_startDate);
}

void EventEditorModel::addReminder(qint64 minutes) {
    QList<qint64> list;
    // While the defaults apply, the stored list is not what the user sees, so the calendar's
    // default minutes are the starting point. With a default of 10, adding 30 passes both on as an
    // explicit list.
    if (m_useDefaultReminder) {
        list = EventReminders::calendarDefaultMinutes(
            targetCalendar().get(), ReminderPreferences::defaultTimedAlertMinutes(*m_environment.defaults));
    } else {
        for (int value : m_reminderMinutes) list.append(value);
    }
    list.append(minutes);
    QList<int> normalized;
    for (qint64 value : ReminderPreferences::normalized(list)) normalized.append(static_cast<int>(value));
    // The list is stored before the default flag is cleared, so the new reminders are already in
    // place once the flag says that the list counts.
    setReminderMinutes(normalized);
    setUseDefaultReminder(false);
}

}  // namespace orvu
