// The shape each kind gives the dates and the busy and visibility fields,
// the automatic kind titles, the stash of the regular event's values while
// another kind shows, and the reaction to a new kind in the kind picker.

#include "OrvuCore/Store/Calendar.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"

namespace orvu {

using editor::atLeast;

// Replaces a title only if it is blank or still the one applied last. "Focus time" becomes "Out of
// office" when the kind changes, while a typed "Team plan" stays and the remembered automatic
// title is left as it was.
void EventEditorModel::applyAutomaticTitle(const QString& title) {
    const bool stillAutomatic = m_automaticallyAppliedTitle && *m_automaticallyAppliedTitle == m_title;
    if (!m_title.trimmed().isEmpty() && !stillAutomatic) return;
    setTitle(title);
    setAutomaticallyAppliedTitle(title);
}

// A title the user has edited stays; just the memory of the automatic one goes, so a later
// applyAutomaticTitle treats the text as the user's own.
void EventEditorModel::clearAutomaticTitle() {
    if (!m_automaticallyAppliedTitle) return;
    if (m_title == *m_automaticallyAppliedTitle) setTitle(QString());
    setAutomaticallyAppliedTitle(std::nullopt);
}

// `restoringRegularTime` is true when the previous kind was not a regular event, so the current
// dates belong to that kind and are rebuilt from the stash. Coming from a timed regular event,
// neither branch applies and its dates stay. The stash must be taken before this runs.
void EventEditorModel::applyFocusTimeSchedule(bool restoringRegularTime) {
    const bool timedRegular = m_regularEventState && !m_regularEventState->isAllDay;
    if (restoringRegularTime) {
        if (timedRegular) {
            // The stash gives the time of day and the length, the current start gives the day. A
            // stash of 14:00 to 15:30 with the start now on Friday gives Friday 14:00 and an end
            // 5400 seconds later, or later still if the floor is longer.
            const double length = m_regularEventState->endDate.secondsSince(m_regularEventState->startDate);
            setStartDate(dayOfStartAtTimeOf(m_regularEventState->startDate, atHour(9)));
            setEndDate(m_startDate.addingSeconds(atLeast(length, kStatusDurationFloorSeconds)));
        } else {
            // The end is counted from m_startDate, so the start has to be set first: 9:00 to 10:00
            // on the start's day.
            setStartDate(atHour(9));
            setEndDate(m_startDate.addingSeconds(3600));
        }
    } else if (m_isAllDay) {
        if (timedRegular) {
            setStartDate(m_regularEventState->startDate);
            setEndDate(m_regularEventState->endDate);
        } else {
            setStartDate(atHour(9));
            setEndDate(m_startDate.addingSeconds(3600));
        }
    }
    if (!(m_endDate > m_startDate))
        setEndDate(m_startDate.addingSeconds(atLeast(m_previousTimedDuration, kRegularDurationFloorSeconds)));
    // The branches above read m_isAllDay to tell whether the dates need replacing, so it is
    // cleared only after them.
    setIsAllDay(false);
    setPreviousStartDate(m_startDate);
    setPreviousTimedDuration(atLeast(m_endDate.secondsSince(m_startDate), kStatusDurationFloorSeconds));
    setTransparency(QStringLiteral("opaque"));
    setVisibility(m_regularEventState ? m_regularEventState->visibility : QStringLiteral("default"));
    m_recurrenceState->updateAllDay(false);
    m_recurrenceState->updateStartDate(m_startDate);
    m_recurrenceState->updateCalendar(editorCalendar());
    ensureStatusCalendarSelection();
}

// Whole days out of office are kept as a timed range from midnight to midnight in the editor
// calendar, with both the all-day flag and the uses-time flag off.
// normalizeOutOfOfficeDatesForSave relies on the second flag to snap the range again.
void EventEditorModel::applyOutOfOfficeWholeDays() {
    const GregorianCalendar calendar = editorCalendar();
    int days = 1;
    if (m_regularEventState && m_regularEventState->isAllDay) {
        // The end of an all-day range is exclusive, so a stash from 10 May to 13 May counts as 3
        // days. A failed count, or one below 2, leaves the single day; the days are then laid from
        // the current start, not from the stashed one.
        const auto counted =
            calendar.difference(CalendarComponent::Day, calendar.startOfDay(m_regularEventState->startDate),
                                calendar.startOfDay(m_regularEventState->endDate));
        if (counted && *counted >= 2) days = *counted;
    }
    const Date day = calendar.startOfDay(m_startDate);
    setStartDate(day);
    setEndDate(addingDays(calendar, days, day));
    setIsAllDay(false);
    setOutOfOfficeUsesTime(false);
    setPreviousStartDate(day);
    setPreviousTimedDuration(atLeast(m_endDate.secondsSince(m_startDate), kStatusDurationFloorSeconds));
    setTransparency(QStringLiteral("opaque"));
    setVisibility(QStringLiteral("public"));
    m_recurrenceState->updateAllDay(false);
    m_recurrenceState->updateStartDate(day);
    m_recurrenceState->updateCalendar(calendar);
    ensureStatusCalendarSelection();
}

// Covers 9:00 to 17:00 on the start's day, 28800 seconds when no clock change falls between. The
// all-day flag, transparency and visibility are left alone, as applyOutOfOfficeWholeDays sets them
// when the kind is chosen.
void EventEditorModel::applyOutOfOfficeWorkingHours() {
    const Date nine = atHour(9);
    const Date five = atHour(17);
    setStartDate(nine);
    setEndDate(five);
    setPreviousStartDate(nine);
    setPreviousTimedDuration(atLeast(five.secondsSince(nine), kStatusDurationFloorSeconds));
    setOutOfOfficeUsesTime(true);
    m_recurrenceState->updateStartDate(nine);
}

void EventEditorModel::normalizeOutOfOfficeDatesForSave() {
    const GregorianCalendar calendar = editorCalendar();
    if (m_outOfOfficeUsesTime) {
        if (!(m_endDate > m_startDate))
            setEndDate(
                m_startDate.addingSeconds(atLeast(m_previousTimedDuration, kStatusDurationFloorSeconds)));
    } else {
        // Both ends move back to the start of their day, and the range keeps at least one day: a
        // start and end both on 10 May end at the midnight that begins 11 May.
        const Date day = calendar.startOfDay(m_startDate);
        const Date endDay = calendar.startOfDay(m_endDate);
        setStartDate(day);
        setEndDate(endDay > day ? endDay : addingDays(calendar, 1, day));
    }
    setIsAllDay(false);
    setPreviousStartDate(m_startDate);
    setPreviousTimedDuration(atLeast(m_endDate.secondsSince(m_startDate), kStatusDurationFloorSeconds));
    m_recurrenceState->updateAllDay(false);
    m_recurrenceState->updateStartDate(m_startDate);
}

// Birthdays take one day, whatever the earlier length. The system calendar is asked for directly
// because wholeDayCalendar would pick the editor's while m_isAllDay is still false.
void EventEditorModel::applyBirthdaySchedule() {
    const GregorianCalendar calendar = systemCalendar();
    const Date start = calendar.startOfDay(m_startDate);
    setIsAllDay(true);
    setStartDate(start);
    setEndDate(addingDays(calendar, 1, start));
    setPreviousStartDate(start);
    setTransparency(QStringLiteral("transparent"));
    setVisibility(QStringLiteral("private"));
}

// A timed stash lends its time of day and length to the current start's day; an all-day stash, or
// none, gives 9:00 to 17:00. The remembered start and length are refreshed from the result, so
// later fallbacks use these hours.
void EventEditorModel::applyWorkingLocationTimedSchedule() {
    if (m_regularEventState && !m_regularEventState->isAllDay) {
        const double length = m_regularEventState->endDate.secondsSince(m_regularEventState->startDate);
        setStartDate(dayOfStartAtTimeOf(m_regularEventState->startDate, atHour(9)));
        setEndDate(m_startDate.addingSeconds(atLeast(length, kStatusDurationFloorSeconds)));
    } else {
        const Date nine = atHour(9);
        const Date five = atHour(17);
        setStartDate(nine);
        setEndDate(five);
    }
    setIsAllDay(false);
    setPreviousStartDate(m_startDate);
    setPreviousTimedStartDate(m_startDate);
    setPreviousTimedDuration(atLeast(m_endDate.secondsSince(m_startDate), kStatusDurationFloorSeconds));
    m_recurrenceState->updateCalendar(editorCalendar());
    m_recurrenceState->updateStartDate(m_startDate);
    m_recurrenceState->updateAllDay(false);
}

void EventEditorModel::applyWorkingLocationDefaults() {
    // The flag comes before the snapping because snapDatesToAllDay gets its calendar from
    // wholeDayCalendar, which picks the system's only while m_isAllDay is set. The other way
    // round, the midnights could be those of the event's zone.
    setIsAllDay(true);
    snapDatesToAllDay();
    setTransparency(QStringLiteral("transparent"));
    setVisibility(QStringLiteral("public"));
    m_recurrenceState->updateAllDay(true);
    m_recurrenceState->updateStartDate(m_startDate);
    ensureStatusCalendarSelection();
}

// Keeps the selected status calendar as long as it is still a candidate. Otherwise it prefers the
// one matching the selected regular calendar, then the first one shown, then the first of all;
// with no candidates the selection becomes empty.
void EventEditorModel::ensureStatusCalendarSelection() {
    const auto candidates = statusCalendars();
    std::shared_ptr<Calendar> chosen;
    // Matches are collected rather than the first one taken, because two candidates with the same
    // Google ID do not tell which is meant; only a single match decides.
    QList<std::shared_ptr<Calendar>> sameGoogleID;
    for (const auto& calendar : candidates) {
        if (calendar->id() == m_selectedStatusCalendarID) return;
        if (calendar->googleID() == m_selectedCalendarID) sameGoogleID.append(calendar);
    }
    if (sameGoogleID.size() == 1) {
        chosen = sameGoogleID.first();
    } else {
        for (const auto& calendar : candidates)
            if (calendar->showEvents()) {
                chosen = calendar;
                break;
            }
        if (!chosen && !candidates.isEmpty()) chosen = candidates.first();
    }
    setSelectedStatusCalendarID(chosen ? chosen->id() : QString());
}

// An all-day working location is cut to the one day its start falls on, so a range from 10 May to
// 13 May is saved as 10 May to 11 May. A timed one changes its end only when that is not after the
// start.
void EventEditorModel::normalizeWorkingLocationDatesForSave() {
    if (m_isAllDay) {
        snapDatesToAllDay();
        return;
    }
    if (!(m_endDate > m_startDate))
        setEndDate(m_startDate.addingSeconds(atLeast(m_previousTimedDuration, kStatusDurationFloorSeconds)));
    setPreviousStartDate(m_startDate);
    setPreviousTimedDuration(atLeast(m_endDate.secondsSince(m_startDate), kStatusDurationFloorSeconds));
}

// The first stash wins. Going from a regular event to focus time and on to out of office keeps the
// regular event's values, where a second stash would overwrite them with those of focus time.
void EventEditorModel::stashRegularEventState() {
    if (m_regularEventState) return;
    setRegularEventState(
        EventEditorRegularEventState{m_startDate, m_endDate, m_isAllDay, m_transparency, m_visibility});
}

void EventEditorModel::restoreRegularEventState() {
    if (!m_regularEventState) return;
    // Works from a copy, so the values hold while the setters run. The stash is emptied last,
    // which lets the next change of kind store fresh values.
    const EventEditorRegularEventState kept = *m_regularEventState;
    setStartDate(kept.startDate);
    setEndDate(kept.endDate);
    setIsAllDay(kept.isAllDay);
    setTransparency(kept.transparency);
    setVisibility(kept.visibility);
    setPreviousStartDate(kept.startDate);
    setPreviousTimedDuration(
        atLeast(kept.endDate.secondsSince(kept.startDate), kRegularDurationFloorSeconds));
    m_recurrenceState->updateCalendar(editorCalendar());
    m_recurrenceState->updateStartDate(kept.startDate);
    m_recurrenceState->updateAllDay(kept.isAllDay);
    setRegularEventState(std::nullopt);
}

// Each kind but the regular one stashes before its schedule is applied, since the schedules
// overwrite the dates, transparency and visibility and some of them read the stash.
void EventEditorModel::eventTypeDidChange(EventEditorEventType from, EventEditorEventType to) {
    if (to == EventEditorEventType::event)
        refreshSmartInputCanApply(m_title);
    else
        clearSmartInput(false);
    switch (to) {
        case EventEditorEventType::event:
            clearAutomaticTitle();
            restoreRegularEventState();
            return;
        // A task takes no schedule of its own: the dates stay as the previous kind left them.
        case EventEditorEventType::task:
            clearAutomaticTitle();
            stashRegularEventState();
            return;
        case EventEditorEventType::focusTime:
            stashRegularEventState();
            applyAutomaticTitle(editor::translated("Focus time"));
            // From a regular event this passes false and a timed range is kept; from any other
            // kind it passes true and the stashed time of day returns.
            applyFocusTimeSchedule(from != EventEditorEventType::event);
            return;
        case EventEditorEventType::outOfOffice:
            stashRegularEventState();
            applyAutomaticTitle(editor::translated("Out of office"));
            applyOutOfOfficeWholeDays();
            return;
        case EventEditorEventType::workingLocation:
            stashRegularEventState();
            clearAutomaticTitle();
            applyWorkingLocationDefaults();
            return;
        case EventEditorEventType::birthday:
            clearAutomaticTitle();
            stashRegularEventState();
            applyBirthdaySchedule();
            // Without a primary calendar for the account, the selected calendar stays as it is.
            if (const auto primary = primaryCalendarForSelectedAccount())
                setSelectedCalendarID(primary->googleID());
            return;
    }
}

// The two task handles are cancelled and then dropped, so a second call finds nothing there to
// cancel. The smart input service is cancelled but kept.
void EventEditorModel::cancelBackgroundWork() {
    if (m_recurringMasterTask) {
        m_recurringMasterTask->cancel();
        m_recurringMasterTask.reset();
    }
    // A service never made has nothing running (and making it only to stop
    // it would build a date detector as the editor closes).
    if (m_smartInputService) m_smartInputService->cancel();
    if (m_smartInputAttendeeTask) {
        m_smartInputAttendeeTask->cancel();
        m_smartInputAttendeeTask.reset();
    }
    finishGuestWait();
}

}  // namespace orvu
