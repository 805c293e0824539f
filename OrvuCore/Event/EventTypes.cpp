/*
 * Classifies events by their Google event type and copies the type-specific details of a Google
 * event into the stored one. hydrateGoogleEventTypeMetadata overwrites every field it covers, so
 * details missing from the incoming event are cleared locally. It also records whether the status
 * details were delivered, and requiresGoogleEventTypeMetadataHydration uses that record to tell
 * whether the event still needs such a copy. Rows without a type are treated as not yet hydrated.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

bool hasType(const std::optional<QString>& eventType, const char* type) {
    return eventType && *eventType == QLatin1String(type);
}

// Only the haystack is lowercased, so the needle must be given in lower case.
bool containsIgnoringCase(const QString& haystack, const char* needle) {
    return text::lowercased(haystack).contains(QLatin1String(needle));
}

// Reads one optional text out of an optional group. An absent group gives nullopt, so the setter
// that receives it clears the stored value.
template <typename Group, typename Member>
std::optional<QString> member(const std::optional<Group>& group, Member Group::*field) {
    return group ? (*group).*field : std::nullopt;
}

}  // namespace

// A known type settles the question: an event of type "default" titled "Birthday party" is not a
// birthday. Without a type, the calendar id is tried first, then the English or Polish word in the
// title.
bool Event::isBirthday() const {
    if (const auto type = eventType()) return *type == QLatin1String("birthday");
    if (calendarID().contains(QLatin1String(kContactsBirthdaysMarker))) return true;
    const QString name = title();
    return containsIgnoringCase(name, "birthday") || containsIgnoringCase(name, "urodziny");
}

bool Event::isFromGmail() const {
    return hasType(eventType(), "fromGmail");
}
bool Event::isFocusTime() const {
    return hasType(eventType(), "focusTime");
}
bool Event::isOutOfOffice() const {
    return hasType(eventType(), "outOfOffice");
}
bool Event::isWorkingLocation() const {
    return hasType(eventType(), "workingLocation");
}

void Event::hydrateGoogleEventTypeMetadata(const GoogleEvent& google) {
    setEventType(google.eventType);
    setCreatorEmail(member(google.creator, &GoogleEventPerson::email));
    setCreatorDisplayName(member(google.creator, &GoogleEventPerson::displayName));
    setBirthdayContact(member(google.birthdayProperties, &GoogleBirthdayProperties::contact));
    setBirthdayType(member(google.birthdayProperties, &GoogleBirthdayProperties::type));
    setBirthdayCustomTypeName(member(google.birthdayProperties, &GoogleBirthdayProperties::customTypeName));
    setFocusTimeAutoDeclineMode(
        member(google.focusTimeProperties, &GoogleFocusTimeProperties::autoDeclineMode));
    setFocusTimeChatStatus(member(google.focusTimeProperties, &GoogleFocusTimeProperties::chatStatus));
    setFocusTimeDeclineMessage(
        member(google.focusTimeProperties, &GoogleFocusTimeProperties::declineMessage));
    setOutOfOfficeAutoDeclineMode(
        member(google.outOfOfficeProperties, &GoogleOutOfOfficeProperties::autoDeclineMode));
    setOutOfOfficeDeclineMessage(
        member(google.outOfOfficeProperties, &GoogleOutOfOfficeProperties::declineMessage));

    // Three states: absent for types that have no status details, true when Google sent the
    // matching group, false when the type calls for one but it was missing. A group that arrived
    // with all its members empty still counts as true.
    std::optional<bool> statusHydrated;
    if (hasType(google.eventType, "focusTime"))
        statusHydrated = google.focusTimeProperties.has_value();
    else if (hasType(google.eventType, "outOfOffice"))
        statusHydrated = google.outOfOfficeProperties.has_value();
    setGoogleStatusPropertiesHydrated(statusHydrated);

    const auto& place = google.workingLocationProperties;
    // The nested groups are unwrapped one level at a time, so a missing outer group simply makes
    // the inner one absent.
    const auto custom = place ? place->customLocation : std::nullopt;
    const auto office = place ? place->officeLocation : std::nullopt;
    setWorkingLocationType(member(place, &GoogleWorkingLocationProperties::type));
    setWorkingLocationCustomLabel(member(custom, &GoogleWorkingLocationCustomLocation::label));
    setWorkingLocationOfficeBuildingID(member(office, &GoogleWorkingLocationOfficeLocation::buildingId));
    setWorkingLocationOfficeFloorID(member(office, &GoogleWorkingLocationOfficeLocation::floorId));
    setWorkingLocationOfficeFloorSectionID(
        member(office, &GoogleWorkingLocationOfficeLocation::floorSectionId));
    setWorkingLocationOfficeDeskID(member(office, &GoogleWorkingLocationOfficeLocation::deskId));
    setWorkingLocationOfficeLabel(member(office, &GoogleWorkingLocationOfficeLocation::label));
    setSourceTitle(member(google.source, &GoogleEventSource::title));
    setSourceURL(member(google.source, &GoogleEventSource::url));
}

// Asks whether the stored details are too thin for the event's type. Types other than the three
// handled below need nothing beyond the type itself.
bool Event::requiresGoogleEventTypeMetadataHydration() const {
    const auto type = eventType();
    if (!type) return true;
    if (*type == QLatin1String("focusTime")) {
        // A true flag ends the check even if all the detail fields are empty, since Google may
        // have sent an empty group. With a false or absent flag, one filled field is enough: a
        // stored chat status alone means no hydration is needed.
        if (googleStatusPropertiesHydrated().value_or(false)) return false;
        return !focusTimeAutoDeclineMode() && !focusTimeChatStatus() && !focusTimeDeclineMessage();
    }
    if (*type == QLatin1String("outOfOffice")) {
        if (googleStatusPropertiesHydrated().value_or(false)) return false;
        return !outOfOfficeAutoDeclineMode() && !outOfOfficeDeclineMessage();
    }
    if (*type == QLatin1String("workingLocation")) {
        const auto place = workingLocationType();
        // A type made up only of white space counts as missing.
        return !place || text::trimmed(*place).isEmpty();
    }
    return false;
}

}  // namespace orvu
