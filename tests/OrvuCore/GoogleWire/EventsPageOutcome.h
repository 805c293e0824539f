/*
 * Turns a decoded page into a string by appending to one shared buffer through a family of put
 * overloads. describePage starts on the page's members, the optional and list templates hand on to
 * the overload for what they hold, and macro-made overloads walk the fields of a record.
 * pageOutcome runs a decoder given as a callable and turns a json::DecodeError into text too, so
 * success and failure both compare as plain strings. The last two functions feed the same kind of
 * input to two different decoders.
 */
#pragma once

// The outcome of decoding a Google events page, as one text: every field of
// every record, or the error's path and reason. Two ways of decoding agree on
// a page when their outcomes are equal. Shared by the tests and the fuzzers;
// free of any test framework.

#include <QtCore/QByteArray>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <string>

#include "OrvuCore/GoogleWire/GoogleEventsResponse.h"

namespace orvu::test {

namespace outcome {

// The quotes keep an empty text visible: an empty title gives title="" while a missing one gives
// title=absent.
inline void put(std::string& out, const char* name, const QString& value) {
    out += name;
    out += "=\"";
    out += value.toStdString();
    out += "\" ";
}
inline void put(std::string& out, const char* name, qint64 value) {
    out += name;
    out += '=' + std::to_string(value) + ' ';
}
// A bare C string given as value would land here, since pointer to bool is a built-in conversion
// and beats QString's constructor. Text has to arrive as a QString.
inline void put(std::string& out, const char* name, bool value) {
    out += name;
    out += value ? "=true " : "=false ";
}
// Elements are written under an empty name, so a and b under recurrence give recurrence=[="a" ="b"
// ].
inline void put(std::string& out, const char* name, const QStringList& values) {
    out += name;
    out += "=[";
    for (const QString& value : values) put(out, "", value);
    out += "] ";
}
inline void put(std::string& out, const char* name, const QMap<QString, QString>& values) {
    out += name;
    out += "={";
    // QMap iterates in ascending key order, so equal maps give equal text whatever order their
    // entries were added in. The temporary from toUtf8 lives until the call ends, which keeps the
    // key pointer valid.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        put(out, it.key().toUtf8().constData(), it.value());
    out += "} ";
}

// Declared first, defined last: their calls must see every overload below.
template <typename T>
void put(std::string& out, const char* name, const std::optional<T>& value);
// The record overloads made below call both templates for their optional and list fields, so the
// declarations must come before them.
template <typename Record>
void put(std::string& out, const char* name, const QList<Record>& records);

// Records as their fields inside braces.
// clang-format off
#define ORVU_OUTCOME_FIELD(field) put(out, #field, record.field);
// The variadic part is a run of F(...) without commas, each becoming one put statement on the
// parameter, which must therefore be called record. A source with title Mail and no url gives
// source={title="Mail" url=absent }.
#define ORVU_OUTCOME_RECORD(Type, ...)                                        \
    inline void put(std::string& out, const char* name, const Type& record) { \
        out += name;                                                          \
        out += "={";                                                          \
        __VA_ARGS__                                                           \
        out += "} ";                                                          \
    }
#define F ORVU_OUTCOME_FIELD

// The lists use the C++ member names, such as selfValue. A member left out of its list cannot make
// two outcomes differ, so a new one has to be added here as well.
ORVU_OUTCOME_RECORD(GoogleBirthdayProperties, F(contact) F(type) F(customTypeName))
ORVU_OUTCOME_RECORD(GoogleFocusTimeProperties, F(autoDeclineMode) F(chatStatus) F(declineMessage))
ORVU_OUTCOME_RECORD(GoogleOutOfOfficeProperties, F(autoDeclineMode) F(declineMessage))
ORVU_OUTCOME_RECORD(GoogleWorkingLocationCustomLocation, F(label))
ORVU_OUTCOME_RECORD(GoogleWorkingLocationOfficeLocation,
                    F(buildingId) F(floorId) F(floorSectionId) F(deskId) F(label))
ORVU_OUTCOME_RECORD(GoogleWorkingLocationProperties, F(type) F(customLocation) F(officeLocation))
ORVU_OUTCOME_RECORD(GoogleEventSource, F(title) F(url))
ORVU_OUTCOME_RECORD(GoogleEventDateTime, F(date) F(dateTime) F(timeZone))
ORVU_OUTCOME_RECORD(GoogleEntryPoint, F(entryPointType) F(uri))
ORVU_OUTCOME_RECORD(GoogleConferenceSolution, F(name) F(iconUri))
ORVU_OUTCOME_RECORD(GoogleConferenceData, F(entryPoints) F(conferenceSolution))
ORVU_OUTCOME_RECORD(GoogleAttendee, F(id) F(email) F(displayName) F(responseStatus) F(organizer)
                                    F(selfValue) F(optional) F(resource))
ORVU_OUTCOME_RECORD(GoogleReminderOverride, F(method) F(minutes))
ORVU_OUTCOME_RECORD(GoogleReminders, F(useDefault) F(overrides))
ORVU_OUTCOME_RECORD(GoogleEventPerson, F(email) F(displayName) F(selfValue))
ORVU_OUTCOME_RECORD(GoogleExtendedProperties, F(privateProperties))
ORVU_OUTCOME_RECORD(GoogleEvent,
    F(id) F(status) F(eventType) F(birthdayProperties) F(focusTimeProperties) F(outOfOfficeProperties)
    F(workingLocationProperties) F(source) F(summary) F(description) F(location) F(colorId) F(start)
    F(end) F(recurrence) F(recurringEventId) F(updated) F(etag) F(conferenceData) F(hangoutLink)
    F(attendees) F(reminders) F(organizer) F(creator) F(transparency) F(visibility)
    F(originalStartTime) F(guestsCanInviteOthers) F(guestsCanModify) F(guestsCanSeeOtherGuests)
    F(extendedProperties))

#undef F
#undef ORVU_OUTCOME_RECORD
#undef ORVU_OUTCOME_FIELD
// clang-format on

template <typename T>
void put(std::string& out, const char* name, const std::optional<T>& value) {
    // A present value is written exactly as its bare type would be. The unquoted word absent
    // cannot be confused with a text that reads absent, because that one gets quotes.
    if (value)
        put(out, name, *value);
    else
        (out += name) += "=absent ";
}

// Argument-dependent lookup searches the namespace of the record, not this one, so the inner put
// finds only overloads declared above this definition.
template <typename Record>
void put(std::string& out, const char* name, const QList<Record>& records) {
    out += name;
    out += "=[";
    for (const Record& record : records) put(out, "", record);
    out += "] ";
}

}  // namespace outcome

inline std::string describePage(const GoogleEventsResponse& page) {
    std::string out;
    outcome::put(out, "items", page.items);
    outcome::put(out, "nextPageToken", page.nextPageToken);
    outcome::put(out, "nextSyncToken", page.nextSyncToken);
    return out;
}

// "error <path>: <reason>" when the decoder throws json::DecodeError, else
// every field of the page.
template <typename Decode>
std::string pageOutcome(Decode decode) {
    // Decoding happens inside the try because the callable is invoked here. Exceptions other than
    // json::DecodeError pass through to the caller.
    try {
        return describePage(decode());
    } catch (const json::DecodeError& error) {
        // A described page starts with items=, so an error text can never equal the text of a
        // decoded page.
        return "error " + error.path().toStdString() + ": " + error.reason().toStdString();
    }
}

// The page decoded from its text as a stream, and as a parsed document.
inline std::string streamedPageOutcome(const QByteArray& utf8) {
    // The lambda delays the decode until pageOutcome has entered its try block.
    return pageOutcome([&] { return decodeEventsPage(utf8); });
}
inline std::string documentPageOutcome(const QByteArray& utf8) {
    return pageOutcome([&] { return wire::decodeDocument<GoogleEventsResponse>(utf8); });
}

}  // namespace orvu::test
