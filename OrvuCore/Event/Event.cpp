#include "OrvuCore/Event/Event.h"

#include <QtCore/QUuid>

#include "OrvuCore/Event/EventTimeZoneOverrides.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/StoreKeys.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/Predicate.h"

namespace orvu {
namespace {

// A saved deletion takes the event's zone overrides with it, unless a record
// holds the same id once the save is done (a new event stored under it in the
// same save, or a temporary event that took its Google twin's id): the
// overrides are theirs then.
// Most events have no overrides: those cost one preference look-up, no read
// of the store.
void removeZoneOverridesOfDeletedEvent(const PersistentModel& record, ModelContext& context) {
    const auto defaults = UserDefaults::standard();
    if (!defaults) return;
    const QString eventID = record.value(Event::kId).toText();
    if (!defaults->object(EventTimeZoneOverrides::key(eventID)).isValid()) return;
    if (context.fetchCount<Event>(Predicate::field(QStringLiteral("id")) == eventID) > 0) return;
    EventTimeZoneOverrides::remove(eventID, *defaults);
}

bool isBase32HexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'v');
}

std::optional<QString> trimmedNonEmpty(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

QString syncStateRawValue(SyncState state) {
    switch (state) {
        case SyncState::synced:
            return QStringLiteral("synced");
        case SyncState::pending:
            return QStringLiteral("pending");
        case SyncState::failed:
            return QStringLiteral("failed");
    }
    return QStringLiteral("pending");
}

std::optional<SyncState> syncStateFromRawValue(const QString& rawValue) {
    for (SyncState state : {SyncState::synced, SyncState::pending, SyncState::failed})
        if (syncStateRawValue(state) == rawValue) return state;
    return std::nullopt;
}

const EntitySchema& Event::entitySchema() {
    // Every field of the list has a getter named after it and a setter that
    // takes what the getter gives (private ones included: this is a member).
#define ORVU_EVENT_FIELD_ACCESSORS(member, Name, fieldType, presence, snapshot) \
    static_assert(                                                              \
        requires(Event & event) { event.set##Name(event.member()); },           \
        "Each stored field needs its getter " #member "() and its setter set" #Name "()");
    ORVU_EVENT_STORED_FIELDS(ORVU_EVENT_FIELD_ACCESSORS)
#undef ORVU_EVENT_FIELD_ACCESSORS
    static const EntitySchema schema = [] {
        EntitySchema s;
        s.name = QStringLiteral("Event");
#define ORVU_EVENT_FIELD_SPEC(member, Name, fieldType, presence, snapshot) \
    {.name = #member,                                                      \
     .type = FieldType::fieldType,                                         \
     .optional = EventFieldPresence::presence == EventFieldPresence::optional},
        s.fields = {
            ORVU_EVENT_STORED_FIELDS(ORVU_EVENT_FIELD_SPEC)
            {.name = "calendar", .type = FieldType::ToOne, .optional = true, .relatedEntity = "Calendar"},
        };
#undef ORVU_EVENT_FIELD_SPEC
        s.fields[kId].unique = true;
        s.fields[kGoogleEventID].defaultValue = QString();
        s.fields[kRequestConference].defaultValue = false;
        // Per-calendar reads and the time-range reads of the grids and agenda
        // (events still running at an instant: a range of endDate whose
        // startDate test the index answers without reading rows);
        // the occurrences of a series within a calendar (the merge's re-keying
        // of moved occurrences) and its master; the series masters of a
        // calendar, by rule or by recurrence lines (a week read expands the
        // series Google has not expanded yet); the travel blocks made for an event. A lookup
        // by `id` uses the unique key's own index. A read by calendar alone uses
        // any of the indexes that begin with calendarID (one of calendarID
        // alone would only add to the cost of every write). The copies of one
        // Google event on the other calendars (the event card's "Also on")
        // are found by googleEventID alone.
        s.compoundIndexes = {
            {QStringLiteral("startDate")},
            {QStringLiteral("endDate"), QStringLiteral("startDate")},
            {QStringLiteral("calendarID"), QStringLiteral("startDate")},
            {QStringLiteral("calendarID"), QStringLiteral("endDate")},
            {QStringLiteral("calendarID"), QStringLiteral("recurringEventID")},
            {QStringLiteral("calendarID"), QStringLiteral("recurrenceRule")},
            {QStringLiteral("calendarID"), QStringLiteral("recurrenceLinesJSON")},
            {QStringLiteral("calendarID"), QStringLiteral("googleEventID")},
            {QStringLiteral("travelSourceEventID")},
            {QStringLiteral("googleEventID")},
        };
        s.makeRecord = &makeRestoredRecord<Event>;
        s.afterDeleteIn = &removeZoneOverridesOfDeletedEvent;
        return s;
    }();
    return schema;
}

Event::Event(Restoring) : PersistentModel(entitySchema()) {}

Event::Event(const Init& init) : PersistentModel(entitySchema()) {
    setId(init.id);
    setGoogleEventID(init.googleEventID.value_or(init.id));
    setCalendarID(init.calendarID);
    setTitle(init.title);
    setStartDate(init.startDate);
    setEndDate(init.endDate);
    setIsAllDay(init.isAllDay);
    setTimeZone(init.timeZone);
    setLocation(init.location);
    setValue(kEventDescription, init.eventDescription);
    setColorID(init.colorID);
    setRecurrenceRule(init.recurrenceRule);
    setRecurringEventID(init.recurringEventID);
    setEventType(init.eventType);
    setBirthdayContact(init.birthdayContact);
    setBirthdayType(init.birthdayType);
    setBirthdayCustomTypeName(init.birthdayCustomTypeName);
    setFocusTimeAutoDeclineMode(init.focusTimeAutoDeclineMode);
    setFocusTimeChatStatus(init.focusTimeChatStatus);
    setFocusTimeDeclineMessage(init.focusTimeDeclineMessage);
    setOutOfOfficeAutoDeclineMode(init.outOfOfficeAutoDeclineMode);
    setOutOfOfficeDeclineMessage(init.outOfOfficeDeclineMessage);
    setGoogleStatusPropertiesHydrated(init.googleStatusPropertiesHydrated);
    setWorkingLocationType(init.workingLocationType);
    setWorkingLocationCustomLabel(init.workingLocationCustomLabel);
    setWorkingLocationOfficeBuildingID(init.workingLocationOfficeBuildingID);
    setWorkingLocationOfficeFloorID(init.workingLocationOfficeFloorID);
    setWorkingLocationOfficeFloorSectionID(init.workingLocationOfficeFloorSectionID);
    setWorkingLocationOfficeDeskID(init.workingLocationOfficeDeskID);
    setWorkingLocationOfficeLabel(init.workingLocationOfficeLabel);
    setSourceTitle(init.sourceTitle);
    setSourceURL(init.sourceURL);
    setSyncState(init.syncState);
    setLastModified(init.lastModified);
    setEtag(init.etag);
    applyTimeZoneOverrides(init.startTimeZone, init.endTimeZone);
}

QString Event::compoundID(const QString& calendarID, const QString& googleEventID) {
    return StoreKeys::compound(calendarID, googleEventID);
}

QString Event::makeTemporaryGoogleID() {
    return QLatin1String(kTemporaryIDPrefix) + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

bool Event::isTemporaryGoogleID(const QString& googleEventID) {
    return googleEventID.startsWith(QLatin1String(kTemporaryIDPrefix));
}

std::optional<QString> Event::durableGoogleInsertID(const QString& googleEventID) {
    if (!isTemporaryGoogleID(googleEventID)) return std::nullopt;
    QString rest = googleEventID.mid(qsizetype(qstrlen(kTemporaryIDPrefix))).toLower();
    rest.remove(QLatin1Char('-'));
    if (rest.isEmpty()) return std::nullopt;
    for (QChar c : rest)
        if (!isBase32HexDigit(c)) return std::nullopt;
    const QString candidate = QStringLiteral("orvu") + rest;
    if (candidate.size() <= 4 || candidate.size() >= 1025) return std::nullopt;
    return candidate;
}

bool Event::isFree(const std::optional<QString>& transparency) {
    return transparency && *transparency == QLatin1String("transparent");
}

SyncState Event::syncState() const {
    return syncStateFromRawValue(text(kSyncState)).value_or(SyncState::pending);
}

void Event::setSyncState(SyncState state) {
    setValue(kSyncState, syncStateRawValue(state));
}

std::shared_ptr<Calendar> Event::calendar() const {
    return relatedRecord<Calendar>(kCalendar);
}

void Event::setCalendar(const std::shared_ptr<Calendar>& calendar) {
    setRelatedRecord(kCalendar, calendar);
}

void Event::setEventDescription(const std::optional<QString>& description) {
    if (eventDescription() == description) return;
    setValue(kEventDescription, description);
    invalidateEventDescriptionSummary();
}

void Event::invalidateEventDescriptionSummary() {
    setEventDescriptionSummary(std::nullopt);
    setEventDescriptionSummarySourceHash(std::nullopt);
}

void Event::cacheEventDescriptionSummary(const std::optional<QString>& summary) {
    const std::optional<QString> hash = EventDescriptionSummary::sourceHash(eventDescription());
    const std::optional<QString> trimmed = trimmedNonEmpty(summary);
    if (!hash || !trimmed) {
        invalidateEventDescriptionSummary();
        return;
    }
    setEventDescriptionSummary(*trimmed);
    setEventDescriptionSummarySourceHash(*hash);
}

bool Event::hasFreshEventDescriptionSummary() const {
    const std::optional<QString> hash = EventDescriptionSummary::sourceHash(eventDescription());
    if (!hash || !trimmedNonEmpty(eventDescriptionSummary())) return false;
    return eventDescriptionSummarySourceHash() == hash;
}

void Event::applyTimeZoneOverrides(std::optional<QString> start, std::optional<QString> end) {
    const std::optional<QString> shared = timeZone();
    if (start && shared && *start == *shared) start.reset();
    if (end && shared && *end == *shared) end.reset();
    const auto defaults = UserDefaults::standard();
    if (!defaults) return;
    if (!start && !end)
        EventTimeZoneOverrides::remove(id(), *defaults);
    else
        EventTimeZoneOverrides::set(start, end, id(), *defaults);
}

}  // namespace orvu
