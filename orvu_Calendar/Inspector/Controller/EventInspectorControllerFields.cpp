// The edits of the form that move several fields together, check before
// they are allowed, or normalise.

#include <QtCore/QUrl>
#include <cmath>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Inspector/Controller/EventInspectorController.h"

namespace orvu {

namespace {

// A NaN or infinite date would spread into every sum made from it, so setStartDate() turns one
// away before it touches the model.
bool isFinite(Date date) {
    return std::isfinite(date.secondsSinceReferenceDate());
}

// An HTML tag, end tag, comment or declaration: "<" and a letter, "/" or
// "!", later closed by ">".
bool containsMarkup(const QString& text) {
    // Without a ">" this is -1 and the loop never runs. The bound also keeps the character after
    // "<" in front of the last ">": in "<b>" close is 2 and "b" at 1 counts, while in "<>" close
    // is 1 and nothing is looked at.
    const qsizetype close = text.lastIndexOf(QLatin1Char('>'));
    for (qsizetype i = 0; i + 1 < close; ++i) {
        if (text[i] != QLatin1Char('<')) continue;
        const QChar next = text[i + 1];
        // Only an ASCII letter can start a tag name in HTML, so "a < b > c" and "<3 >" stay plain
        // text.
        const bool asciiLetter = (next >= QLatin1Char('A') && next <= QLatin1Char('Z')) ||
                                 (next >= QLatin1Char('a') && next <= QLatin1Char('z'));
        if (asciiLetter || next == QLatin1Char('/') || next == QLatin1Char('!')) return true;
    }
    return false;
}

}  // namespace

// ---- Field operations ----

void EventInspectorController::setEventType(EventEditorEventType type) {
    // Only a draft can change its type. This method does not save; the new type goes out with the
    // next commit.
    if (!m_isDraft || type == m_model->selectedEventType()) return;
    const bool status = type == EventEditorEventType::focusTime ||
                        type == EventEditorEventType::outOfOffice ||
                        type == EventEditorEventType::workingLocation;
    // Status events need a calendar that takes them. With none, the old type stays selected and
    // the caller gets no sign of it.
    if (status && m_model->statusCalendars().isEmpty()) return;
    const EventEditorEventType old = m_model->selectedEventType();
    m_model->setSelectedEventType(type);
    m_model->eventTypeDidChange(old, type);
}

void EventInspectorController::chooseWorkingLocationType(EventEditorWorkingLocationType type) {
    if (!canEdit()) return;
    // Raised even when the chosen type is the one already selected, so that accepting the preset
    // counts as a choice too.
    assign(m_hasChosenLocation, true, Property::hasChosenLocation);
    m_model->setWorkingLocationType(type);
    commitNow();
}

void EventInspectorController::locationDidChange(const QString& location) {
    // Places a non-blank text on the map preview and clears it for a blank one.
    m_model->updateMapPreview(location);
}

void EventInspectorController::setAllDay(bool isAllDay) {
    EventEditorModel& m = *m_model;
    const bool old = m.isAllDay();
    // Turning a working location back to timed takes its hours from the model's own schedule and
    // skips the general steps below.
    if (old && !isAllDay && m.isWorkingLocation()) {
        m.applyWorkingLocationTimedSchedule();
        return;
    }
    m.setIsAllDay(isAllDay);
    m.allDayDidChange(old, isAllDay);
    // Snapping comes after allDayDidChange(), so it works on whatever dates that call leaves
    // behind.
    if (isAllDay && m.isWorkingLocation()) m.snapDatesToAllDay();
    m.recurrenceState().updateAllDay(isAllDay);
}

// Moves the start and takes the end along, by rules that differ per kind of event. The branches go
// from the special kinds to the regular event, and each returns on its own. Nothing is saved here.
void EventInspectorController::setStartDate(Date date) {
    if (!isFinite(date)) return;
    EventEditorModel& m = *m_model;
    EventEditorRecurrenceDraft& r = m.recurrenceState();
    // Measured before any setter runs, from the previous start to the present end. With 10:00 and
    // 11:30 it is 5400 seconds, so a timed focus block moved to 14:00 ends at 15:30, unless the
    // floor is longer.
    double length = m.endDate().secondsSince(m.previousStartDate());
    // std::max() returns a NaN given as its first argument, so the floors below would not catch
    // it. Zero lets the floor decide.
    if (!std::isfinite(length)) length = 0;
    if (m.isBirthday()) {
        m.setStartDate(date);
        // A birthday covers one whole day: the start goes back to midnight in the editor's
        // calendar and the end is the next midnight. With a read-only birthday date only the start
        // is set.
        if (!m.event() || !m.event()->hasReadOnlyBirthdayDate()) {
            const GregorianCalendar calendar = m.editorCalendar();
            const Date start = calendar.startOfDay(m.startDate());
            m.setStartDate(start);
            // A calendar day rather than 86400 seconds: when clocks go forward the day has 23
            // hours, and a fixed length would end at 01:00. The fixed length is only the fallback.
            m.setEndDate(
                calendar.adding(CalendarComponent::Day, 1, start).value_or(start.addingSeconds(86400)));
            m.setPreviousStartDate(start);
        }
        return;
    }
    if (m.isOutOfOffice() && !m.outOfOfficeUsesTime()) {
        m.moveAllDayStart(date);
        return;
    }
    if (m.isWorkingLocation() && m.isAllDay()) {
        m.setStartDate(date);
        m.snapDatesToAllDay();
        // Snapping may have moved the start, so the recurrence draft gets the model's date and not
        // the argument.
        r.updateStartDate(m.startDate());
        return;
    }
    if (m.isFocusTime() || m.isOutOfOffice() || m.isWorkingLocation()) {
        // Reached only by status events with clock times. A length under the floor, as when the
        // end lies before the start, is raised to it.
        const double kept = std::max(length, EventEditorModel::kStatusDurationFloorSeconds);
        m.setStartDate(date);
        m.setEndDate(date.addingSeconds(kept));
        m.setPreviousStartDate(date);
        m.setPreviousTimedDuration(kept);
        r.updateStartDate(date);
        return;
    }
    // An all-day range keeps its count of days, a timed one its length.
    const std::optional<Date> end = m.endKeepingLength(date);
    // The new end was worked out while the model still held the old start. Without a value the end
    // stays where it is.
    m.setStartDate(date);
    if (end) m.setEndDate(*end);
    if (!m.isAllDay())
        m.setPreviousTimedDuration(std::max(length, EventEditorModel::kRegularDurationFloorSeconds));
    // The next move measures its length from here, so this must follow each change of the start.
    m.setPreviousStartDate(date);
    r.updateStartDate(date);
}

void EventInspectorController::setRecurrenceMode(EventEditorRecurrenceMode mode) {
    EventEditorModel& m = *m_model;
    EventEditorRecurrenceDraft& r = m.recurrenceState();
    const EventEditorRecurrenceMode old = r.mode();
    r.setMode(mode);
    // Only the step from "never" to a repeating mode aligns the zones; going from one repeating
    // mode to another leaves them alone.
    if (old != EventEditorRecurrenceMode::never || mode == EventEditorRecurrenceMode::never) return;
    if (m.isFocusTime() || m.isOutOfOffice() || m.isWorkingLocation()) return;
    // A series repeats in one zone: the start's, the end keeping its clock time.
    const QString zone = m.selectedStartTimeZoneID();
    // Needs the old end zone, so it runs before that zone is replaced. An end at 18:00 in Paris
    // with a start in New York becomes 18:00 in New York.
    m.setEndDate(Event::datePreservingWallClock(m.endDate(), m.selectedEndTimeZoneID(), zone));
    m.setSelectedEndTimeZoneID(zone);
    m.setSelectedTimeZoneID(zone);
    // Read after the zones are set, so that the draft counts its days in the new one.
    r.updateCalendar(m.editorCalendar());
}

namespace {

// The gate shared by the four zone setters. All-day events, events from Gmail and read-only
// birthdays keep their zones; a setter that is refused changes and saves nothing.
bool mayChangeZones(const EventInspectorController& controller) {
    const Event& event = *controller.event();
    return controller.canEdit() && !event.isFromGmail() && !event.hasReadOnlyBirthdayDate() &&
           !controller.model().isAllDay();
}

}  // namespace

void EventInspectorController::setStartTimeZone(const QString& identifier) {
    EventEditorModel& m = *m_model;
    if (!mayChangeZones(*this) || identifier == m.selectedStartTimeZoneID()) return;
    const QString old = m.selectedStartTimeZoneID();
    m.setSelectedStartTimeZoneID(identifier);
    // The model already holds the new zone, so the old one is passed along. The recurrence draft
    // then takes the moved start.
    m.moveStartDate(old, identifier);
    m.recurrenceState().updateStartDate(m.startDate());
    commitNow();
}

void EventInspectorController::setEndTimeZone(const QString& identifier) {
    EventEditorModel& m = *m_model;
    if (!mayChangeZones(*this) || identifier == m.selectedEndTimeZoneID()) return;
    const QString old = m.selectedEndTimeZoneID();
    m.setSelectedEndTimeZoneID(identifier);
    // The clock time stays and the instant moves: 18:00 in Berlin becomes 18:00 in London, one
    // hour later.
    m.setEndDate(Event::datePreservingWallClock(m.endDate(), old, identifier));
    commitNow();
}

void EventInspectorController::setBothTimeZones(const QString& identifier) {
    EventEditorModel& m = *m_model;
    if (!mayChangeZones(*this)) return;
    // Each side moves only if its zone differs, and both changes go out in one save instead of
    // two.
    if (m.selectedStartTimeZoneID() == identifier && m.selectedEndTimeZoneID() == identifier) return;
    if (m.selectedStartTimeZoneID() != identifier) {
        const QString old = m.selectedStartTimeZoneID();
        m.setSelectedStartTimeZoneID(identifier);
        m.moveStartDate(old, identifier);
    }
    if (m.selectedEndTimeZoneID() != identifier) {
        const QString old = m.selectedEndTimeZoneID();
        m.setSelectedEndTimeZoneID(identifier);
        m.setEndDate(Event::datePreservingWallClock(m.endDate(), old, identifier));
    }
    m.recurrenceState().updateStartDate(m.startDate());
    commitNow();
}

void EventInspectorController::setSharedTimeZone(const QString& identifier) {
    EventEditorModel& m = *m_model;
    if (!mayChangeZones(*this) || identifier == m.selectedTimeZoneID()) return;
    // Sets only the common zone; start and end are not converted here. The recurrence draft needs
    // the calendar that results.
    m.setSelectedTimeZoneID(identifier);
    m.recurrenceState().updateCalendar(m.editorCalendar());
    commitNow();
}

void EventInspectorController::setConferenceOption(EventEditorConferenceOption option) {
    if (!canEdit() || option == m_model->conferenceOption()) return;
    // A link typed for the earlier option must not carry over to the new one. Choosing the same
    // option again returns above and keeps the link.
    m_model->setManualConferenceLink(QString());
    m_model->setConferenceOption(option);
    commitNow();
}

bool EventInspectorController::applyManualConferenceLink(const QString& link,
                                                         EventEditorConferenceOption option) {
    // Only these options take a typed link. False means that nothing was changed or saved; the
    // same option with another link is still applied.
    const bool typedLink = option == EventEditorConferenceOption::zoom ||
                           option == EventEditorConferenceOption::teams ||
                           option == EventEditorConferenceOption::custom;
    if (!typedLink || !canEdit()) return false;
    const std::optional<QString> normalized = normalizedLink(link);
    if (!normalized) return false;
    m_model->setConferenceOption(option);
    m_model->setManualConferenceLink(*normalized);
    commitNow();
    return true;
}

std::optional<QString> EventInspectorController::normalizedLink(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // Trimming removed the outer spaces, so one found here splits the text, which then cannot be a
    // single link.
    for (const QChar c : trimmed)
        if (c.isSpace()) return std::nullopt;
    const QString candidate =
        trimmed.contains(QLatin1String("://")) ? trimmed : QStringLiteral("https://") + trimmed;
    // Strict mode rejects malformed text where the default mode would repair it.
    const QUrl url(candidate, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) return std::nullopt;
    if (url.host().isEmpty() || !url.host().contains(QLatin1Char('.'))) return std::nullopt;
    return candidate;
}

void EventInspectorController::addReminder(qint64 minutes) {
    if (!canEdit()) return;
    // Checked on the 64-bit value, before the cast to int below could change it.
    if (minutes < 0 || minutes > ReminderPreferences::kMaximumMinutesBeforeEvent) return;
    // The limits on duplicates and count apply to a custom list only, not while the default
    // reminder is in use.
    if (!m_model->useDefaultReminder()) {
        const QList<int>& list = m_model->reminderMinutes();
        if (list.contains(static_cast<int>(minutes)) ||
            list.size() >= ReminderPreferences::kMaximumReminderCount)
            return;
    }
    m_model->addReminder(minutes);
    commitNow();
}

void EventInspectorController::removeReminder(qint64 minutes) {
    QList<int> kept;
    // Drops each entry of this value, and saves even if none matched.
    for (int value : m_model->reminderMinutes())
        if (value != minutes) kept.append(value);
    m_model->setReminderMinutes(kept);
    commitNow();
}

void EventInspectorController::addTypedGuest() {
    const qsizetype before = m_model->attendees().size();
    m_model->addTypedGuest();
    // The model reports no result, so a changed count is the sign that a guest was added. Text
    // that adds nobody causes no save.
    if (m_model->attendees().size() != before) commitNow();
}

void EventInspectorController::removeGuest(const QString& email) {
    QList<EventAttendee> kept;
    for (const EventAttendee& attendee : m_model->attendees())
        if (attendee.email() != email) kept.append(attendee);
    m_model->setAttendees(kept);
    commitNow();
}

void EventInspectorController::moveToCalendar(const std::shared_ptr<Calendar>& calendar) {
    if (!calendar || !canEdit()) return;
    const EventEditorModel& m = *m_model;
    // A saved status event or birthday stays in its calendar; only as a draft can it still change.
    if (!m_isDraft && (m.isBirthday() || m.isFocusTime() || m.isOutOfOffice() || m.isWorkingLocation()))
        return;
    if (calendar->googleID() == m.selectedCalendarID()) return;
    m_model->setSelectedCalendarID(calendar->googleID());
    commitNow();
}

QString EventInspectorController::plainNotes(const QString& description) {
    // Text without tags is returned untouched. Marked-up text falls back to the raw description if
    // no plain text can be made.
    if (!containsMarkup(description)) return description;
    return EventDescriptionSummary::displayPlainText(description).value_or(description);
}

}  // namespace orvu
