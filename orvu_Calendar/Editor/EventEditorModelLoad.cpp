// Filling the working copy: from a stored event, or from the proposal of a
// new item and the user's preferences; the default calendar; the late
// refresh of an occurrence's repeat rule from its series master.

#include <QCoro/QCoroTask>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/DefaultEventDuration.h"
#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"

namespace orvu {

namespace {

// Fills the editor's working copy in one of two ways. For a new item, load() takes the proposed
// kind and dates, lets applyDefaultCalendar() choose a calendar, and starts the repeat draft from
// an empty rule. For a stored event it copies the fields across, puts defaults where values are
// absent, and takes the snapshot of saved fields last. When a series rule is not at hand, a
// coroutine loads the master and fills the repeat draft later, provided the model still exists and
// the draft has not been edited meanwhile.
constexpr const char* kDefaultCalendarKey = "defaultCalendarID";

// An absent or unknown type ends as a regular event, since an empty optional equals none of the
// four names.
EventEditorEventType kindOfStoredType(const std::optional<QString>& type) {
    if (type == QLatin1String("birthday")) return EventEditorEventType::birthday;
    if (type == QLatin1String("focusTime")) return EventEditorEventType::focusTime;
    if (type == QLatin1String("outOfOffice")) return EventEditorEventType::outOfOffice;
    if (type == QLatin1String("workingLocation")) return EventEditorEventType::workingLocation;
    return EventEditorEventType::event;
}

// The task block preset nearest to a proposal's length; a tie keeps the
// shorter preset. None for a length that is not a finite number.
std::optional<qint64> nearestTaskPreset(double lengthSeconds) {
    if (!std::isfinite(lengthSeconds)) return std::nullopt;
    // Whole minutes are compared, and the dropped seconds can decide the result: 3160 seconds is
    // 52 minutes, 7 from 45 and 8 from 60, so 45 wins, whereas 52.67 would have been nearer to 60.
    const double minutes = std::trunc(lengthSeconds / 60);
    constexpr qint64 kPresets[] = {15, 30, 45, 60, 120};
    qint64 best = kPresets[0];
    double bestDistance = std::abs(minutes - static_cast<double>(best));
    for (qint64 preset : kPresets) {
        const double distance = std::abs(minutes - static_cast<double>(preset));
        // The strict comparison is what keeps the shorter preset on a tie: 90 minutes lies 30 from
        // both 60 and 120, and 60 was reached first. This relies on the presets being in ascending
        // order.
        if (distance < bestDistance) {
            best = preset;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

QString EventEditorModel::validTimeZoneID(const std::optional<QString>& identifier) {
    // An absent identifier, or one the time zone lookup does not know, is replaced by the system's
    // current zone.
    if (identifier && TimeZone::named(*identifier)) return *identifier;
    return TimeZone::current().identifier();
}

// Only m_event decides which path runs. The new-item path returns early and leaves m_savedFields
// untouched.
void EventEditorModel::load() {
    if (!m_event) {
        setSelectedEventType(m_initialEventType);
        setStartDate(m_defaultDate);
        setPreviousStartDate(m_defaultDate);
        setIsAllDay(m_defaultIsAllDay);
        const QString zone = TimeZone::current().identifier();
        setSelectedTimeZoneID(zone);
        setSelectedStartTimeZoneID(zone);
        setSelectedEndTimeZoneID(zone);
        if (m_defaultIsAllDay) {
            const GregorianCalendar calendar = systemCalendar();
            // An all-day item begins at midnight, so a proposal for 14:30 is moved back to the
            // start of that day, replacing the start set above.
            const Date start = calendar.startOfDay(m_defaultDate);
            setStartDate(start);
            setPreviousStartDate(start);
            // Without a proposed end, the item ends at the next day's start. Adding a calendar day
            // rather than 86400 seconds keeps this right on days when the clocks change. If the
            // calendar cannot add the day, the end equals the start.
            setEndDate(m_defaultEndDate ? *m_defaultEndDate
                                        : calendar.adding(CalendarComponent::Day, 1, start).value_or(start));
        } else {
            setEndDate(m_defaultEndDate ? *m_defaultEndDate
                                        : m_defaultDate.addingSeconds(DefaultEventDurations::timeInterval(
                                              DefaultEventDurations::current(*m_environment.defaults))));
            // This reads the start and end back from the model, so both must be set first. The
            // floor keeps a very short or reversed proposal from leaving a tiny or negative
            // duration.
            setPreviousTimedDuration(
                editor::atLeast(m_endDate.secondsSince(m_startDate), kRegularDurationFloorSeconds));
            // The task fields are prepared too, but only when an explicit end lies after the
            // start. A proposal from 10:00 to 10:50 gives a due day, a time of 10:00 and a 45
            // minute block, 50 being 5 from 45 and 10 from 60.
            if (m_defaultEndDate && *m_defaultEndDate > m_defaultDate) {
                if (const auto preset = nearestTaskPreset(m_defaultEndDate->secondsSince(m_defaultDate))) {
                    setTaskDue(systemCalendar().startOfDay(m_defaultDate));
                    setTaskTime(m_defaultDate);
                    setTaskMinutes(*preset);
                }
            }
        }
        applyDefaultCalendar();
        // The empty rule means no repeat. The draft takes m_startDate, not m_defaultDate, so an
        // all-day item is anchored at its midnight.
        m_recurrenceState->load(QString(), m_startDate, m_isAllDay, editorCalendar());
        if (m_initialEventType == EventEditorEventType::workingLocation) applyWorkingLocationDefaults();
        // A new focus-time or out-of-office item opened as such never passes
        // the kind switch, so it takes the kind's shape here as a working
        // location does: its set times (focus time) or whole days (out of
        // office), and its status calendar, without which the calendar
        // picker would be empty and the item could not be saved.
        if (m_initialEventType == EventEditorEventType::focusTime) applyFocusTimeSchedule(false);
        if (m_initialEventType == EventEditorEventType::outOfOffice) applyOutOfOfficeWholeDays();
        // The Meet preference applies to regular events only; the other kinds keep their
        // conference option.
        if (m_selectedEventType == EventEditorEventType::event &&
            m_environment.defaults->boolValue(
                QString::fromLatin1(GoogleAlignedPreference::addMeetToNewEvents)))
            setConferenceOption(EventEditorConferenceOption::googleMeet);
        return;
    }

    const Event& event = *m_event;
    setSelectedEventType(kindOfStoredType(event.eventType()));
    // The old location must be read before setLocation() replaces it; the end of this method
    // compares the two to decide whether the map preview is stale.
    const QString locationBefore = m_location;
    setTitle(event.title());
    setIsAllDay(event.isAllDay());
    setStartDate(event.startDate());
    setEndDate(event.endDate());
    setPreviousStartDate(event.startDate());
    setPreviousTimedDuration(
        editor::atLeast(event.endDate().secondsSince(event.startDate()), kRegularDurationFloorSeconds));
    // The three zones are most often one: each identifier is looked up once.
    std::optional<std::optional<QString>> checked;
    QString valid;
    const auto validZone = [&](const std::optional<QString>& identifier) {
        // The outer optional is empty until the first lookup, and the inner one is empty when the
        // event names no zone. Keeping them apart lets an absent identifier be remembered as
        // already checked.
        if (!checked || *checked != identifier) {
            valid = validTimeZoneID(identifier);
            checked = identifier;
        }
        return valid;
    };
    setSelectedTimeZoneID(validZone(event.timeZone() ? event.timeZone() : event.startTimeZone()));
    setSelectedStartTimeZoneID(validZone(event.effectiveStartTimeZone()));
    setSelectedEndTimeZoneID(validZone(event.effectiveEndTimeZone()));
    setSelectedCalendarID(event.calendarID());
    setLocation(event.location().value_or(QString()));
    setNotes(event.eventDescription().value_or(QString()));
    setAttendees(storedGuests());
    // These addresses are derived from m_attendees, so the guests must be set first. They record
    // who was invited before any editing.
    setInitialAttendeeEmails(editor::normalizedEmails(m_attendees));
    setTransparency(event.transparency().value_or(QStringLiteral("opaque")));
    setVisibility(event.visibility().value_or(QStringLiteral("default")));
    setFocusTimeAutoDeclineMode(
        event.focusTimeAutoDeclineMode().value_or(QString::fromLatin1(editor::kDeclineOnlyNew)));
    setFocusTimeDeclineMessage(
        event.focusTimeDeclineMessage().value_or(editor::translated("Declined because I need to focus")));
    setFocusTimeDoNotDisturb(event.focusTimeChatStatus() == QLatin1String("doNotDisturb"));
    setOutOfOfficeAutoDeclineMode(
        event.outOfOfficeAutoDeclineMode().value_or(QString::fromLatin1(editor::kDeclineAll)));
    setOutOfOfficeDeclineMessage(event.outOfOfficeDeclineMessage().value_or(
        editor::translated("Declined because I am out of office")));
    if (event.eventType() == QLatin1String("outOfOffice")) {
        // The time switch is worked out from the stored dates: it is off when they span whole days
        // and on otherwise.
        setOutOfOfficeUsesTime(!spansWholeDays(event.startDate(), event.endDate()));
        // Out-of-office items without a stored visibility count as public, which overrides the
        // "default" set above. A stored value is kept.
        if (!event.visibility()) setVisibility(QStringLiteral("public"));
    }
    // An absent or unrecognised working location type is shown as the home office.
    setWorkingLocationType(
        EventEditorWorkingLocationTypes::fromRawValue(event.workingLocationType().value_or(QString()))
            .value_or(EventEditorWorkingLocationType::homeOffice));
    setWorkingLocationCustomLabel(event.workingLocationCustomLabel().value_or(QString()));
    setWorkingLocationOfficeLabel(event.workingLocationOfficeLabel().value_or(QString()));
    setWorkingLocationOfficeBuildingID(event.workingLocationOfficeBuildingID());
    setWorkingLocationOfficeFloorID(event.workingLocationOfficeFloorID());
    setWorkingLocationOfficeFloorSectionID(event.workingLocationOfficeFloorSectionID());
    setWorkingLocationOfficeDeskID(event.workingLocationOfficeDeskID());
    if (const auto calendar = event.calendar()) {
        setSelectedStatusCalendarID(calendar->id());
    } else {
        // Without a linked calendar, the status calendar is sought by its Google identifier. Only
        // a single match is taken; with none or several the selection stays as it was, rather than
        // guessing between calendars that share an identifier.
        QList<std::shared_ptr<Calendar>> matching;
        for (const auto& candidate : statusCalendars())
            if (candidate->googleID() == event.calendarID()) matching.append(candidate);
        if (matching.size() == 1) setSelectedStatusCalendarID(matching.first()->id());
    }
    setGuestsCanInviteOthers(event.guestsCanInviteOthers());
    setGuestsCanModify(event.guestsCanModify());
    setGuestsCanSeeOtherGuests(event.guestsCanSeeOtherGuests());
    // The event's own link wins. The description and location are searched only when it has none,
    // and if that finds nothing the manual link is left alone.
    if (const auto link = event.conferenceLink()) {
        setManualConferenceLink(*link);
    } else if (const auto found =
                   ConferenceLinkResolver::extract({event.eventDescription(), event.location()})) {
        setManualConferenceLink(*found);
    }
    const EventEditorConferenceOption option =
        EventEditorConferenceOptions::resolve(event, &ConferenceLinkResolver::extract);
    setConferenceOption(option);
    // Both options start equal, so a later difference between them shows that the conference
    // choice was changed.
    setOriginalConferenceOption(option);
    // Absent minutes leave the default reminder setting alone, while a list that is present, even
    // an empty one, turns it off. The values are widened for normalized() and narrowed again for
    // the model.
    if (const auto minutes = event.reminderMinutes()) {
        QList<qint64> wide(minutes->begin(), minutes->end());
        QList<int> normalized;
        for (qint64 value : ReminderPreferences::normalized(wide)) normalized.append(static_cast<int>(value));
        setUseDefaultReminder(false);
        setReminderMinutes(normalized);
    }
    QString rule = event.recurrenceRule().value_or(QString());
    // Only an absent rule sends the search to the stored master; a rule stored as an empty string
    // is taken as it is.
    if (!event.recurrenceRule()) {
        if (const auto master = m_repository->storedSeriesMaster(event))
            rule = master->recurrenceRule().value_or(QString());
    }
    m_recurrenceState->load(rule, m_startDate, m_isAllDay, editorCalendar());
    setShowPermissions(!m_attendees.isEmpty());
    // The rule is still empty although the event names a series, so the master is requested in the
    // background and the draft stays without a repeat until it arrives.
    if (rule.isEmpty() && event.recurringEventID() && !event.recurringEventID()->isEmpty())
        reloadRecurrenceFromSeriesMaster(m_event);
    const QString location = event.location().value_or(QString());
    // The preview is refreshed only when the place differs from the one held before or no
    // coordinate is known yet, so reloading an unchanged event does not repeat the work.
    if (!location.isEmpty() && (location != locationBefore || !m_mapCoordinate)) updateMapPreview(location);
    // The snapshot comes after the setters above, so the values just loaded do not themselves
    // count as edits.
    m_savedFields = fields();
}

// A selection already made is never replaced. A stored event is handled only if it is one of the
// three status kinds, and gets its status calendar by the same single-match rule as in load().
void EventEditorModel::applyDefaultCalendar() {
    if (m_event) {
        if (!m_selectedStatusCalendarID.isEmpty()) return;
        if (!m_event->isFocusTime() && !m_event->isOutOfOffice() && !m_event->isWorkingLocation()) return;
        QList<std::shared_ptr<Calendar>> matching;
        for (const auto& candidate : statusCalendars())
            if (candidate->googleID() == m_event->calendarID()) matching.append(candidate);
        if (matching.size() == 1) setSelectedStatusCalendarID(matching.first()->id());
        return;
    }
    if (!m_selectedCalendarID.isEmpty()) return;
    const QString preferred =
        m_environment.defaults->string(QString::fromLatin1(kDefaultCalendarKey)).value_or(QString());
    const auto editable = editableCalendars();
    for (const auto& calendar : editable)
        if (calendar->googleID() == preferred) {
            if (calendar->showEvents()) {
                setSelectedCalendarID(calendar->googleID());
                return;
            }
            // The preferred calendar exists but is hidden, so the search moves on to the first
            // editable calendar that is shown. With A hidden, B preferred but hidden and C shown,
            // C is chosen.
            break;
        }
    for (const auto& calendar : editable)
        if (calendar->showEvents()) {
            setSelectedCalendarID(calendar->googleID());
            return;
        }
    // No editable calendar is shown, so the first hidden one is used; with no editable calendar at
    // all the selection stays empty.
    setSelectedCalendarID(editable.isEmpty() ? QString() : editable.first()->googleID());
}

// The coroutine gets a guarded pointer and its own shared references, so closing the editor during
// the wait neither leaves it a dangling model nor frees the event or repository.
void EventEditorModel::reloadRecurrenceFromSeriesMaster(std::shared_ptr<Event> event) {
    runRecurrenceReload(QPointer<EventEditorModel>(this), std::move(event), m_repository);
}

QCoro::Task<void> EventEditorModel::runRecurrenceReload(QPointer<EventEditorModel> model,
                                                        std::shared_ptr<Event> event,
                                                        std::shared_ptr<CalendarRepository> repository) {
    std::shared_ptr<Event> master = co_await repository->loadSeriesMaster(event);
    // The model may have been destroyed during the wait, so it must be tested before any member is
    // read.
    if (!model || !master) co_return;
    const QString rule = master->recurrenceRule().value_or(QString());
    // An empty rule would add nothing, and a repeat the user edited during the wait must not be
    // overwritten by the stored one.
    if (rule.isEmpty() || model->m_recurrenceState->wasExplicitlyEdited()) co_return;
    // The start and all-day state are read now, not before the wait, so changes made in the
    // meantime are respected.
    model->m_recurrenceState->load(rule, model->m_startDate, model->m_isAllDay, model->editorCalendar());
}

}  // namespace orvu
