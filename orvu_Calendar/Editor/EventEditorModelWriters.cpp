// The writers that copy the working copy into Event records: a new record of
// the selected kind, the stored record of one event or occurrence, a series
// master and its stored occurrences, and the status kinds' own fields. They
// change records of the main context; storing them is the caller's. A stored
// record takes only the details the user changed since the model loaded or
// last stored them (savedFields()): what the store took meanwhile in the
// other fields, and an occurrence's own details, stay.

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/SeriesDayRows.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/GoogleBirthdayEventRules.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Editor/EventEditorConferenceApplier.h"
#include "OrvuUI/Editor/EventEditorDateNormalizer.h"
#include "OrvuUI/Editor/EventEditorRecurrenceDraft.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"

namespace orvu {

namespace {

// Empty text becomes nullopt, so a place, description or rule the user cleared is stored as absent
// and not as an empty string. Nothing is trimmed here: a text of one space is kept as it is.
std::optional<QString> unlessEmpty(const QString& text) {
    if (text.isEmpty()) return std::nullopt;
    return text;
}

bool isOccurrence(const Event& event) {
    return SeriesDayRows::isOccurrence(event);
}

}  // namespace

// ---- Pieces shared by several writers ----

namespace {

// The guest list as setAttendees() stores it, made once for all the
// occurrences of a series: an occurrence that already holds exactly this
// text (and index of guests to answer) would be rewritten to itself.
struct StoredGuests {
    // Both texts stay optional because the event getters they are compared with may also give
    // nothing; the comparison in isStoredIn() is between whole texts, not between parsed guest
    // lists.
    std::optional<QString> json;
    std::optional<QString> pending;

    static StoredGuests of(const QList<EventAttendee>& attendees) {
        StoredGuests guests{Event::attendeesJSONText(attendees),
                            Event::needsActionAttendeeEmailsJSON(attendees)};
        // When there are guests but the call gives no index of those still to answer, the index is
        // the text "[]"; it stays nullopt only when the list itself is empty. The two cases must
        // stay apart here, or isStoredIn() would mistake one for the other.
        if (!guests.pending && !attendees.isEmpty()) guests.pending = QStringLiteral("[]");
        return guests;
    }
    // Without a guest text this answers false, so write() then calls setAttendees() rather than
    // skipping it. Both the list and the index must match: a record with the right guests but
    // another index is written again.
    bool isStoredIn(const Event& event) const {
        return json && event.attendeesJSON() == json && event.needsActionAttendeeEmailsJSON() == pending;
    }
};

// The change test behind the writers. `now` is copied when the object is made, but the values
// written are read from the model at the time of the write, so build it after the dates are
// normalized and use it at once: a model change in between would be written or skipped on an
// outdated comparison.
struct SharedDetails {
    const EventEditorModel& model;
    // The values now and as last loaded or stored.
    EventEditorFields now = model.fields();
    const EventEditorFields& was = model.savedFields();

    // nullopt says that the default reminder applies. A list, even an empty one, is the user's own
    // choice and must not be turned into nullopt.
    std::optional<QList<int>> reminders() const {
        if (model.useDefaultReminder()) return std::nullopt;
        return model.reminderMinutes();
    }

    // Both parts count: going from the default to a list of the same minutes changes what
    // reminders() returns, although the minutes are equal.
    bool remindersChanged() const {
        return now.useDefaultReminder != was.useDefaultReminder || now.reminderMinutes != was.reminderMinutes;
    }
    bool timesChanged() const { return !now.hasSameTimes(was); }
    // The link is compared as well as the option, so replacing one manual link with another counts
    // while the option stays the same.
    bool conferenceChanged() const {
        return now.conferenceOption != was.conferenceOption ||
               now.manualConferenceLink != was.manualConferenceLink;
    }
    // The zones the record keeps follow the zone choices, the all-day flag
    // and whether it repeats (a series has one zone).
    bool zonesChanged() const {
        // The recurrence mode belongs here because it decides how many zones are kept. An event
        // from Paris time to New York time that starts to repeat weekly has untouched zone
        // choices, yet both of its zones must be replaced by the selected one.
        return now.startTimeZoneID != was.startTimeZoneID || now.endTimeZoneID != was.endTimeZoneID ||
               now.sharedTimeZoneID != was.sharedTimeZoneID || now.isAllDay != was.isAllDay ||
               now.recurrenceMode != was.recurrenceMode;
    }

    // Title, place, description, guests, reminders, busy state and visibility
    // (and the guest permissions when there are guests), each when changed:
    // what a regular event, a series master and the occurrences of a series
    // take alike.
    void write(Event& event, const StoredGuests* guests = nullptr) const {
        if (now.title != was.title) event.setTitle(editor::trimmedSpacesAndTabs(model.title()));
        if (now.location != was.location) event.setLocation(unlessEmpty(model.location()));
        if (now.notes != was.notes) event.setEventDescription(unlessEmpty(model.notes()));
        // With `guests` given, an occurrence that already holds this list is left alone. A single
        // record or a master passes no guests and is written whenever the list changed.
        if (!now.hasSameGuests(was) && (!guests || !guests->isStoredIn(event)))
            event.setAttendees(model.attendees());
        if (remindersChanged()) event.setReminderMinutes(reminders());
        if (now.transparency != was.transparency) event.setTransparency(model.transparency());
        if (now.visibility != was.visibility) event.setVisibility(model.visibility());
        // The permissions are compared only while guests remain. Once the last guest is removed,
        // the record keeps the permissions it had, even if the user changed them too.
        if (!model.attendees().isEmpty()) {
            if (now.guestsCanInviteOthers != was.guestsCanInviteOthers)
                event.setGuestsCanInviteOthers(model.guestsCanInviteOthers());
            if (now.guestsCanModify != was.guestsCanModify) event.setGuestsCanModify(model.guestsCanModify());
            if (now.guestsCanSeeOtherGuests != was.guestsCanSeeOtherGuests)
                event.setGuestsCanSeeOtherGuests(model.guestsCanSeeOtherGuests());
        }
    }

    // The fields of a stored occurrence that write() with `guests` and a
    // series save's new zone and times change, by what was edited: what a
    // series save reads of each occurrence and puts back when it is refused.
    // Kept in step with write() and propagateSeriesEdits().
    std::vector<int> occurrenceFields() const {
        // For an edit of the title and the start time this gives kTitle, kStartDate and kEndDate.
        // A field that write() or propagateSeriesEdits() changes but that is absent here would be
        // neither loaded for the save nor put back after a refusal, so a new field has to be added
        // in both places.
        std::vector<int> fields;
        if (now.title != was.title) fields.push_back(Event::kTitle);
        if (now.location != was.location) fields.push_back(Event::kLocation);
        // The summary and the hash of its source go with the description, so an undo puts back all
        // three together and the summary never ends up beside another text.
        if (now.notes != was.notes)
            fields.insert(fields.end(), {Event::kEventDescription, Event::kEventDescriptionSummary,
                                         Event::kEventDescriptionSummarySourceHash});
        if (!now.hasSameGuests(was))
            fields.insert(fields.end(), {Event::kAttendeesJSON, Event::kNeedsActionAttendeeEmailsJSON});
        if (remindersChanged()) fields.push_back(Event::kReminderMinutesJSON);
        if (now.transparency != was.transparency) fields.push_back(Event::kTransparency);
        if (now.visibility != was.visibility) fields.push_back(Event::kVisibility);
        // The same condition as in write(): without guests no permission is written, so none has
        // to be read or restored.
        if (!model.attendees().isEmpty()) {
            if (now.guestsCanInviteOthers != was.guestsCanInviteOthers)
                fields.push_back(Event::kGuestsCanInviteOthers);
            if (now.guestsCanModify != was.guestsCanModify) fields.push_back(Event::kGuestsCanModify);
            if (now.guestsCanSeeOtherGuests != was.guestsCanSeeOtherGuests)
                fields.push_back(Event::kGuestsCanSeeOtherGuests);
        }
        // Listed for all-day occurrences too, although propagateSeriesEdits() gives them no zone.
        // Restoring then sets the value they already have.
        if (zonesChanged()) fields.push_back(Event::kTimeZone);
        // Start and end go together even when only one was edited, because both are computed and
        // set again.
        if (timesChanged()) fields.insert(fields.end(), {Event::kStartDate, Event::kEndDate});
        return fields;
    }

    // A rule the user did not touch stays exactly as stored. An edited draft with an empty rule
    // passes nullopt, which is how a series stops repeating.
    void writeRecurrenceWhenEdited(Event& event) const {
        const EventEditorRecurrenceDraft& draft = model.recurrenceState();
        if (!draft.wasExplicitlyEdited()) return;
        event.replaceRecurrenceRule(unlessEmpty(draft.rule()));
    }
};

}  // namespace

void EventEditorModel::applyConference(Event& event) const {
    EventEditorConferenceApplier::apply(m_conferenceOption, m_originalConferenceOption,
                                        m_manualConferenceLink, event);
}

// ---- A new record ----

std::shared_ptr<Event> EventEditorModel::makeNewEvent(const QString& title) {
    // The normalizers called below may change m_startDate and m_endDate of the model itself, so
    // they must run before `init` copies the dates and before SharedDetails is made.
    const bool focus = isFocusTime();
    const bool outOfOffice = isOutOfOffice();
    const bool workingLocation = isWorkingLocation();
    const bool birthday = isBirthday();
    if (focus)
        applyFocusTimeSchedule(false);
    else if (outOfOffice)
        normalizeOutOfOfficeDatesForSave();
    else if (workingLocation)
        normalizeWorkingLocationDatesForSave();
    else if (birthday)
        applyBirthdaySchedule();
    else
        normalizeDatesForSave();

    // Focus time, out of office and working location need one of the status calendars. If the
    // selected ID matches none, the result is null and the caller has to check for it; by then the
    // model's dates have already been normalized.
    std::shared_ptr<Calendar> statusCalendar;
    if (focus || outOfOffice || workingLocation) {
        for (const auto& calendar : statusCalendars())
            if (calendar->id() == m_selectedStatusCalendarID) {
                statusCalendar = calendar;
                break;
            }
        if (!statusCalendar) return nullptr;
    }

    // One temporary identifier serves as both the record's ID and its Google event ID, and the
    // pending state marks the record as still to be synced.
    const QString identifier = Event::makeTemporaryGoogleID();
    Event::Init init;
    init.id = identifier;
    init.googleEventID = identifier;
    init.title = title;
    init.startDate = m_startDate;
    init.endDate = m_endDate;
    init.syncState = SyncState::pending;
    init.lastModified = m_environment.clock->now();
    // A repeating event has one zone. With Paris as start and New York as end zone, a single event
    // keeps both, while a weekly one takes m_selectedTimeZoneID for start and end.
    const bool singleZone = m_recurrenceState->mode() != EventEditorRecurrenceMode::never;
    if (focus || outOfOffice) {
        init.calendarID = statusCalendar->googleID();
        init.isAllDay = false;
        init.timeZone = m_selectedTimeZoneID;
        init.eventType = QString::fromLatin1(focus ? "focusTime" : "outOfOffice");
    } else if (workingLocation) {
        init.calendarID = statusCalendar->googleID();
        // The title argument is replaced: a working location is named after the chosen place.
        init.title = workingLocationTitle();
        init.isAllDay = m_isAllDay;
        // All-day records get no zone in any branch, since their days are not tied to one.
        if (!m_isAllDay) init.timeZone = m_selectedTimeZoneID;
        init.eventType = QStringLiteral("workingLocation");
        init.workingLocationType = EventEditorWorkingLocationTypes::rawValue(m_workingLocationType);
        // Only the label of the chosen type is copied, so text left in the other input does not
        // reach the record.
        if (m_workingLocationType == EventEditorWorkingLocationType::customLocation)
            init.workingLocationCustomLabel = m_workingLocationCustomLabel.trimmed();
        if (m_workingLocationType == EventEditorWorkingLocationType::officeLocation)
            init.workingLocationOfficeLabel = trimmedOfficeLabel();
    } else if (birthday) {
        const auto primary = primaryCalendarForSelectedAccount();
        // Birthdays go to the account's primary calendar, whatever calendar is selected; the
        // selection is used only if no primary calendar is found.
        init.calendarID = primary ? primary->googleID() : m_selectedCalendarID;
        init.isAllDay = true;
        init.eventType = QStringLiteral("birthday");
        init.birthdayType = QStringLiteral("birthday");
    } else {
        init.calendarID = m_selectedCalendarID;
        init.isAllDay = m_isAllDay;
        if (!m_isAllDay) {
            const QString start = singleZone ? m_selectedTimeZoneID : m_selectedStartTimeZoneID;
            const QString end = singleZone ? m_selectedTimeZoneID : m_selectedEndTimeZoneID;
            init.timeZone = start;
            init.startTimeZone = start;
            init.endTimeZone = end;
        }
        init.location = unlessEmpty(m_location);
        init.eventDescription = unlessEmpty(m_notes);
    }
    auto event = std::make_shared<Event>(init);
    if (statusCalendar) event->setCalendar(statusCalendar);

    const SharedDetails details{*this};
    if (focus || outOfOffice) {
        // This sets title and dates a second time, now with the title trimmed and the end held to
        // the shortest length, so new and stored status events follow the same rules.
        applyStatusEdits(
            *event, true,
            focus ? &EventEditorModel::writeFocusTimeFields : &EventEditorModel::writeOutOfOfficeFields);
    } else if (workingLocation) {
        details.writeRecurrenceWhenEdited(*event);
        // Fixed values, the same as in writeWorkingLocationFields(); the model's own busy state
        // and visibility are not used for this kind.
        event->setTransparency(QStringLiteral("transparent"));
        event->setVisibility(QStringLiteral("public"));
    } else if (birthday) {
        // The rule is made from the start date, not from the recurrence draft, so a birthday
        // repeats whatever the draft says.
        event->setRecurrenceLines(
            QStringList{GoogleBirthdayEventRules::recurrenceRule(m_startDate, systemCalendar())});
        event->setReminderMinutes(details.reminders());
        event->setTransparency(QStringLiteral("transparent"));
        event->setVisibility(QStringLiteral("private"));
    } else {
        // A new record takes these values without a comparison. SharedDetails::write() would skip
        // whatever still equals the loaded values, and the new record would then lack them.
        event->setAttendees(m_attendees);
        applyConference(*event);
        event->setReminderMinutes(details.reminders());
        details.writeRecurrenceWhenEdited(*event);
        event->setTransparency(m_transparency);
        event->setVisibility(m_visibility);
        if (!m_attendees.isEmpty()) {
            event->setGuestsCanInviteOthers(m_guestsCanInviteOthers);
            event->setGuestsCanModify(m_guestsCanModify);
            event->setGuestsCanSeeOtherGuests(m_guestsCanSeeOtherGuests);
        }
    }
    return event;
}

// ---- Stored records ----

void EventEditorModel::applyWorkingLocationEdits(Event& event, bool includingRecurrence) {
    // Must come first, as it may move the dates and the lines below copy them.
    normalizeWorkingLocationDatesForSave();
    event.setStartDate(m_startDate);
    event.setEndDate(m_endDate);
    event.setIsAllDay(m_isAllDay);
    writeWorkingLocationFields(event, includingRecurrence);
}

// Shared by focus time and out of office, new or stored: title, dates and the timed flag are set
// here, then `writer` adds the fields of its own kind. These are written whether or not they
// changed.
void EventEditorModel::applyStatusEdits(Event& event, bool includingRecurrence,
                                        void (EventEditorModel::*writer)(Event&, bool) const) {
    event.setTitle(editor::trimmedSpacesAndTabs(m_title));
    event.setStartDate(m_startDate);
    // An end earlier than the start plus the floor is moved to exactly that point, which also
    // covers an end at or before the start. Only the record is corrected; m_endDate stays as it
    // is.
    const Date shortest = m_startDate.addingSeconds(kStatusDurationFloorSeconds);
    event.setEndDate(m_endDate > shortest ? m_endDate : shortest);
    event.setIsAllDay(false);
    (this->*writer)(event, includingRecurrence);
}

// Only guests, reminders, busy state and visibility are taken for such an event, each when
// changed. Edits of title, place, description or times do not reach the record here.
void EventEditorModel::applyGmailEventEdits(Event& event) const {
    const SharedDetails details{*this};
    if (!details.now.hasSameGuests(details.was)) event.setAttendees(m_attendees);
    if (details.remindersChanged()) event.setReminderMinutes(details.reminders());
    if (details.now.transparency != details.was.transparency) event.setTransparency(m_transparency);
    if (details.now.visibility != details.was.visibility) event.setVisibility(m_visibility);
}

// With keepingStoredDate the day comes from the record, otherwise from the editor. A stored start
// of 14 March 09:00 becomes 14 March 00:00 with its end at 15 March 00:00, counted as a calendar
// day, so a day with a clock change still ends at midnight.
void EventEditorModel::applyBirthdayEdits(Event& event, bool keepingStoredDate) const {
    const GregorianCalendar calendar = systemCalendar();
    const Date start = calendar.startOfDay(keepingStoredDate ? event.startDate() : m_startDate);
    event.setStartDate(start);
    event.setEndDate(addingDays(calendar, 1, start));
    event.setTitle(editor::trimmedSpacesAndTabs(m_title));
    event.setIsAllDay(true);
    event.setTimeZone(std::nullopt);
    // Made from the same `start` that was just stored, so the yearly rule and the record's day
    // cannot disagree.
    event.setRecurrenceLines(QStringList{GoogleBirthdayEventRules::recurrenceRule(start, calendar)});
    event.setReminderMinutes(SharedDetails{*this}.reminders());
    event.setTransparency(QStringLiteral("transparent"));
    event.setVisibility(QStringLiteral("private"));
}

void EventEditorModel::applyRegularEdits(Event& event) const {
    const SharedDetails details{*this};
    if (details.timesChanged()) {
        event.setIsAllDay(m_isAllDay);
        event.setStartDate(m_startDate);
        event.setEndDate(m_endDate);
    }
    // An occurrence belongs to a series and therefore counts as having one zone, even if the
    // editor's recurrence mode says never.
    const bool singleZone =
        isOccurrence(event) || m_recurrenceState->mode() != EventEditorRecurrenceMode::never;
    // All-day days are counted in the system calendar, which a kept zone
    // would override: new all-day times drop it.
    if (details.zonesChanged() || (m_isAllDay && details.timesChanged())) {
        if (m_isAllDay) {
            // All three zones are cleared together; a start or end zone left behind would still
            // tie the all-day event to a zone.
            event.setTimeZone(std::nullopt);
            event.setStartTimeZone(std::nullopt);
            event.setEndTimeZone(std::nullopt);
        } else {
            const QString start = singleZone ? m_selectedTimeZoneID : m_selectedStartTimeZoneID;
            event.setTimeZone(start);
            event.setStartTimeZone(start);
            event.setEndTimeZone(singleZone ? m_selectedTimeZoneID : m_selectedEndTimeZoneID);
        }
    }
    details.write(event);
    if (details.conferenceChanged()) applyConference(event);
    // An occurrence is given no rule here; the rule of a series is written to its master by
    // applySeriesEdits().
    if (!isOccurrence(event)) details.writeRecurrenceWhenEdited(event);
}

void EventEditorModel::applySeriesEdits(Event& master, const Event* editedOccurrence) const {
    const SharedDetails details{*this};
    details.write(master);
    if (details.conferenceChanged()) applyConference(master);
    // The test uses the master's own all-day flag, which this method does not change. An all-day
    // master therefore gets no zone.
    if (!master.isAllDay() && details.zonesChanged()) master.setTimeZone(m_selectedTimeZoneID);
    if (details.timesChanged()) {
        // The edited dates may be those of a later occurrence, so they are not copied to the
        // master. The normalizer works out new ones from the master's dates, the edited dates and
        // the edited occurrence.
        const auto dates = EventEditorDateNormalizer::recurringSeriesDates(
            master.startDate(), master.endDate(), m_startDate, m_endDate, master.isAllDay(), editedOccurrence,
            editorCalendar());
        master.setStartDate(dates.start);
        master.setEndDate(dates.end);
    }
    details.writeRecurrenceWhenEdited(master);
}

// Writes the edit into the stored occurrences and returns the step that undoes it. When nothing an
// occurrence takes was edited, the returned function is empty, and calling an empty std::function
// throws, so the caller must test it first.
std::function<void()> EventEditorModel::propagateSeriesEdits(const Event& master) const {
    const SharedDetails details{*this};
    const std::vector<int> written = details.occurrenceFields();
    // An edit of the master alone (its rule, its conference) reads no occurrence.
    if (written.empty()) return {};
    // The occurrences come with the fields this save reads and writes, so
    // the rest of their rows is never read.
    const EntitySchema& schema = Event::entitySchema();
    // The all-day flag is loaded although it is not written: the zone and date steps below depend
    // on it.
    std::vector<QString> reading{schema.fields[Event::kIsAllDay].name};
    for (const int field : written) reading.push_back(schema.fields[static_cast<size_t>(field)].name);

    // Holds the occurrence by shared pointer, so the record lives at least as long as the undo
    // step.
    struct Replaced {
        std::shared_ptr<Event> occurrence;
        std::vector<Value> values;  // of the fields `written`, in order
    };
    std::vector<Replaced> replaced;
    const StoredGuests guests = StoredGuests::of(m_attendees);
    const GregorianCalendar calendar = editorCalendar();
    for (const auto& occurrence : m_repository->seriesEvents(master, reading)) {
        // The series may include the master itself. It is recognised by address and skipped, since
        // applySeriesEdits() is what writes it.
        if (occurrence.get() == &master) continue;
        Replaced before{occurrence, {}};
        before.values.reserve(written.size());
        // The old values must be taken before write() runs, or the undo would put back the edited
        // ones.
        for (const int field : written) before.values.push_back(occurrence->value(field));
        replaced.push_back(std::move(before));
        details.write(*occurrence, &guests);
        if (!occurrence->isAllDay() && details.zonesChanged()) occurrence->setTimeZone(m_selectedTimeZoneID);
        if (!details.timesChanged()) continue;
        // Each occurrence's own dates go in, with no edited occurrence named. Copying m_startDate
        // instead would put the whole series on one day.
        const auto dates = EventEditorDateNormalizer::recurringSeriesDates(
            occurrence->startDate(), occurrence->endDate(), m_startDate, m_endDate, occurrence->isAllDay(),
            nullptr, calendar);
        occurrence->setStartDate(dates.start);
        occurrence->setEndDate(dates.end);
    }
    // Value i belongs to field written[i], so the order of `written` must not change. The step
    // captures only the records and these values, not the model, so it can still run after the
    // editor is gone. It changes the records but saves nothing.
    return [replaced = std::move(replaced), written] {
        for (const Replaced& before : replaced)
            for (size_t i = 0; i < written.size(); ++i)
                before.occurrence->setValue(written[i], before.values[i]);
    };
}

// ---- Status kinds' own fields ----

void EventEditorModel::writeWorkingLocationFields(Event& event, bool includingRecurrence) const {
    event.setTitle(workingLocationTitle());
    event.setTimeZone(m_isAllDay ? std::nullopt : std::optional<QString>(m_selectedTimeZoneID));
    event.setWorkingLocationType(EventEditorWorkingLocationTypes::rawValue(m_workingLocationType));
    // The fields of the types not chosen are cleared. Going from an office to a custom place
    // stores the trimmed label and sets building, floor, section, desk and office label to
    // nullopt, so no trace of the office stays.
    event.setWorkingLocationCustomLabel(m_workingLocationType ==
                                                EventEditorWorkingLocationType::customLocation
                                            ? std::optional<QString>(m_workingLocationCustomLabel.trimmed())
                                            : std::nullopt);
    const bool office = m_workingLocationType == EventEditorWorkingLocationType::officeLocation;
    event.setWorkingLocationOfficeBuildingID(office ? m_workingLocationOfficeBuildingID : std::nullopt);
    event.setWorkingLocationOfficeFloorID(office ? m_workingLocationOfficeFloorID : std::nullopt);
    event.setWorkingLocationOfficeFloorSectionID(office ? m_workingLocationOfficeFloorSectionID
                                                        : std::nullopt);
    event.setWorkingLocationOfficeDeskID(office ? m_workingLocationOfficeDeskID : std::nullopt);
    event.setWorkingLocationOfficeLabel(office ? trimmedOfficeLabel() : std::nullopt);
    event.setTransparency(QStringLiteral("transparent"));
    event.setVisibility(QStringLiteral("public"));
    if (includingRecurrence) SharedDetails{*this}.writeRecurrenceWhenEdited(event);
}

void EventEditorModel::writeFocusTimeFields(Event& event, bool includingRecurrence) const {
    event.setTimeZone(m_selectedTimeZoneID);
    event.setFocusTimeAutoDeclineMode(m_focusTimeAutoDeclineMode);
    event.setFocusTimeChatStatus(QString::fromLatin1(m_focusTimeDoNotDisturb ? "doNotDisturb" : "available"));
    // In the mode that declines nothing, the message is dropped from the record even if text is
    // still in the editor. In the other modes it is trimmed, and a blank message is stored as
    // empty text, not as nullopt.
    event.setFocusTimeDeclineMessage(m_focusTimeAutoDeclineMode == QLatin1String(editor::kDeclineNone)
                                         ? std::nullopt
                                         : std::optional<QString>(m_focusTimeDeclineMessage.trimmed()));
    // Written on each call, without remindersChanged(), as are the other fields of this kind; only
    // the rule depends on having been edited.
    event.setReminderMinutes(SharedDetails{*this}.reminders());
    event.setTransparency(QStringLiteral("opaque"));
    event.setVisibility(m_visibility);
    if (includingRecurrence) SharedDetails{*this}.writeRecurrenceWhenEdited(event);
}

// Follows writeFocusTimeFields() with its own mode and message and no chat status. The event
// always counts as busy, but the visibility is the user's choice.
void EventEditorModel::writeOutOfOfficeFields(Event& event, bool includingRecurrence) const {
    event.setTimeZone(m_selectedTimeZoneID);
    event.setOutOfOfficeAutoDeclineMode(m_outOfOfficeAutoDeclineMode);
    event.setOutOfOfficeDeclineMessage(m_outOfOfficeAutoDeclineMode == QLatin1String(editor::kDeclineNone)
                                           ? std::nullopt
                                           : std::optional<QString>(m_outOfOfficeDeclineMessage.trimmed()));
    event.setReminderMinutes(SharedDetails{*this}.reminders());
    event.setTransparency(QStringLiteral("opaque"));
    event.setVisibility(m_visibility);
    // When the caller passes false, the stored rule stays even if the draft was edited.
    if (includingRecurrence) SharedDetails{*this}.writeRecurrenceWhenEdited(event);
}

}  // namespace orvu
