// The people field: guests added from a typed address, a contact or a room,
// the suggestions shown while the user types, and the location's map preview.

#include <QCoro/QCoroTask>
#include <QtCore/QTextBoundaryFinder>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"
#include "orvu_Calendar/Contacts/Directory/DirectoryRoomCache.h"
#include "orvu_Calendar/Editor/EventEditorModel.h"
#include "orvu_Calendar/Editor/EventEditorModelText.h"

namespace orvu {

namespace {

constexpr qsizetype kRoomSuggestionLimit = 8;

// Only the stored address is lower-cased here, so the caller must pass `lowerCasedEmail` already
// in lower case; a mixed-case argument would match nobody and let a duplicate in.
bool hasGuest(const QList<EventAttendee>& attendees, const QString& lowerCasedEmail) {
    for (const EventAttendee& attendee : attendees)
        if (attendee.email().toLower() == lowerCasedEmail) return true;
    return false;
}

// User-perceived characters (a flag or an accented letter counts once).
qsizetype characterCount(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    // The finder starts at position 0 and each step lands on the end of one character, so "ab"
    // gives 2, an "e" followed by a combining accent gives 1, and empty text gives 0.
    qsizetype count = 0;
    while (finder.toNextBoundary() != -1) ++count;
    return count;
}

// An attendee whose isSelf is unset counts as someone else. Rooms do not count, so an event with
// just the user and a room has no other guests.
bool hasOtherGuests(const QList<EventAttendee>& attendees) {
    for (const EventAttendee& attendee : attendees)
        if (!attendee.isSelf.value_or(false) && !attendee.isRoom()) return true;
    return false;
}

}  // namespace

// Compares the editor's fields with the stored event. An event not stored yet, or one without
// other guests, gives false before anything is compared.
bool EventEditorModel::changesWhatGuestsSee() const {
    if (!m_event || !hasOtherGuests(m_attendees)) return false;
    const Event& stored = *m_event;
    // The status kinds, birthdays and events from Gmail are saved without mail.
    if (isFocusTime() || isOutOfOffice() || isWorkingLocation() || isBirthday() || stored.isFromGmail())
        return false;
    // An event without a conference link of its own is compared by the link found in its
    // description or location, and by an empty string when neither holds one.
    const std::optional<QString> storedLink =
        stored.conferenceLink()
            ? stored.conferenceLink()
            : ConferenceLinkResolver::extract({stored.eventDescription(), stored.location()});
    // A missing stored location or description counts as empty text, so a field left blank is no
    // change. Just the title is trimmed before the comparison; an added space in the notes or
    // location does count.
    return editor::trimmedSpacesAndTabs(m_title) != stored.title() || m_isAllDay != stored.isAllDay() ||
           m_startDate != stored.startDate() || m_endDate != stored.endDate() ||
           m_location != stored.location().value_or(QString()) ||
           m_notes != stored.eventDescription().value_or(QString()) ||
           m_conferenceOption != m_originalConferenceOption ||
           m_manualConferenceLink != storedLink.value_or(QString());
}

// An answer already given, or an override, settles the question. A guest list that differs from
// the initial one also gives false, whatever else was edited.
bool EventEditorModel::needsGuestNotificationAnswer() const {
    if (m_sendUpdatesOverride || m_guestNotificationAnswer) return false;
    if (editor::normalizedEmails(m_attendees) != m_initialAttendeeEmails) return false;
    return changesWhatGuestsSee();
}

// Input that is empty, has no @ or is already a guest returns before the clearing at the end, so
// the typed text and the suggestions stay on screen. An accepted address is stored in lower case.
void EventEditorModel::addTypedGuest() {
    const QString email = editor::trimmedSpacesAndTabs(m_attendeeEmail).toLower();
    if (email.isEmpty() || !email.contains(u'@')) return;
    if (hasGuest(m_attendees, email)) return;
    QList<EventAttendee> attendees = m_attendees;
    attendees.append(EventAttendee(email, {}, {}, {}, {}, {}, {}, {}));
    setAttendees(std::move(attendees));
    setAttendeeEmail(QString());
    setContactSuggestions({});
}

void EventEditorModel::addGuest(const ContactsService::ContactSuggestion& suggestion) {
    const QString email = suggestion.email.toLower();
    if (hasGuest(m_attendees, email)) return;
    QList<EventAttendee> attendees = m_attendees;
    // The attendee keeps the address as the suggestion spells it, while the duplicate check and
    // the key in the contact sources use the lower-case form. Look up a source with the
    // lower-cased address.
    attendees.append(
        EventAttendee(suggestion.email, {},
                      suggestion.name.isEmpty() ? std::nullopt : std::optional<QString>(suggestion.name), {},
                      {}, {}, {}, {}));
    setAttendees(std::move(attendees));
    auto sources = m_contactSources;
    sources[email].insert(suggestion.source);
    setContactSources(sources);
    setAttendeeEmail(QString());
    setContactSuggestions({});
}

void EventEditorModel::addRoom(const std::shared_ptr<DirectoryRoom>& room) {
    if (!room || hasGuest(m_attendees, room->email().toLower())) return;
    QList<EventAttendee> attendees = m_attendees;
    attendees.append(EventAttendee(room->email(), {}, room->name(), {}, {}, {}, true, {}));
    setAttendees(std::move(attendees));
    // A location the user has filled in is never replaced; the building's address goes in just
    // when the field is blank. The room joins the attendees first because updateMapPreview reads
    // that list.
    if (m_location.trimmed().isEmpty() && m_environment.rooms) {
        if (const auto address = m_environment.rooms->address(room->accountEmail(), room->buildingID())) {
            setLocation(*address);
            updateMapPreview(*address);
        }
    }
    setAttendeeEmail(QString());
    setContactSuggestions({});
    setRoomSuggestions({});
}

// The building's address from the cache wins over the room's own summary. With neither, the result
// is nullopt rather than an empty string.
std::optional<QString> EventEditorModel::roomLocationText(const DirectoryRoom& room,
                                                          const DirectoryRoomCache& cache) {
    if (auto address = cache.address(room.accountEmail(), room.buildingID())) return address;
    const QString summary = room.locationSummary();
    if (summary.isEmpty()) return std::nullopt;
    return summary;
}

void EventEditorModel::refreshRoomDirectory() {
    if (!m_environment.rooms || !m_environment.roomDirectoryContext) return;
    // The target calendar's account comes first, then the provider's first account. value(0)
    // yields an empty string when there are no accounts, where indexing would be out of range.
    QString account;
    if (const auto calendar = targetCalendar()) account = calendar->accountEmail();
    if (account.isEmpty() && m_repository && m_repository->accountProvider())
        account = m_repository->accountProvider()->accounts().value(0);
    // The cache keeps its state and the context alive until the fetch ends.
    m_environment.rooms->refreshIfNeeded(account, m_environment.roomDirectoryContext);
}

// `query` has to be the field's text exactly as it stands: runContactSearch drops its result when
// m_attendeeEmail differs from it, so a trimmed copy could lose every contact found.
void EventEditorModel::updateGuestSuggestions(const QString& query, const QString& roomAccount,
                                              ModelContext& context) {
    if (characterCount(query) < 2) {
        setContactSuggestions({});
        setRoomSuggestions({});
        return;
    }
    QSet<QString> excluded;
    for (const EventAttendee& attendee : m_attendees) excluded.insert(attendee.email().toLower());

    // Rooms already invited are dropped after the limited search, so the list can be shorter than
    // the limit: eight rooms found with two invited leaves six.
    QList<std::shared_ptr<DirectoryRoom>> rooms;
    if (m_environment.rooms)
        for (const auto& room :
             m_environment.rooms->searchRooms(query, roomAccount, context, kRoomSuggestionLimit))
            if (!excluded.contains(room->email().toLower())) rooms.append(room);
    // Rooms appear at once, while the contact suggestions on screen stay until the search started
    // below comes back.
    setRoomSuggestions(rooms);

    std::optional<QString> account;
    if (const auto calendar = targetCalendar()) account = calendar->accountEmail();
    if (m_environment.contacts)
        runContactSearch(QPointer<EventEditorModel>(this), m_environment.contacts, query, account, excluded);
}

// The arguments are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's locals would dangle. The QPointer turns null if the editor is
// destroyed during the wait.
QCoro::Task<void> EventEditorModel::runContactSearch(QPointer<EventEditorModel> model,
                                                     std::shared_ptr<ContactsService> contacts, QString query,
                                                     std::optional<QString> account, QSet<QString> excluded) {
    const QList<ContactsService::ContactSuggestion> found = co_await contacts->suggestions(query, account);
    // `excluded` was gathered before the wait, but a guest added meanwhile empties
    // m_attendeeEmail, so the outdated result ends here instead of offering that guest again.
    if (!model || model->m_attendeeEmail != query) co_return;
    QList<ContactsService::ContactSuggestion> kept;
    for (const auto& suggestion : found)
        if (!excluded.contains(suggestion.email.toLower())) kept.append(suggestion);
    model->setContactSuggestions(kept);
}

// The number goes up even when no look-up follows. If request 1 is running and the location is
// cleared, the clearing becomes request 2, and the late answer to 1 no longer matches and changes
// nothing.
void EventEditorModel::updateMapPreview(const QString& location) {
    const quint64 request = ++m_geocodeRequest;
    if (!EventAttendee::rooms(location, m_attendees).isEmpty() || location.trimmed().isEmpty() ||
        !m_environment.geocode) {
        setMapCoordinate(std::nullopt);
        setIsGeocodingLocation(false);
        return;
    }
    setIsGeocodingLocation(true);
    resolveMapCoordinate(QPointer<EventEditorModel>(this), m_environment.geocode, location, request);
}

QCoro::Task<void> EventEditorModel::resolveMapCoordinate(QPointer<EventEditorModel> model, Geocoder geocode,
                                                         QString location, quint64 request) {
    std::optional<EventEditorMapCoordinate> coordinate;
    try {
        coordinate = co_await geocode(location);
    } catch (const std::exception&) {
        coordinate = std::nullopt;  // a failed look-up shows no map
    }
    // Only the newest request speaks, and only for the text it looked up.
    if (!model || model->m_geocodeRequest != request) co_return;
    // Text that changed without a new request leaves the coordinate as it was, but the busy flag
    // is still cleared, since no later request would do it.
    if (model->m_location == location) model->setMapCoordinate(coordinate);
    model->setIsGeocodingLocation(false);
}

}  // namespace orvu
