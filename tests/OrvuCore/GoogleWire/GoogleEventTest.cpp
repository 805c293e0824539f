/*
 * Checks how an event and the records nested in it decode from JSON, the values an event derives
 * from its fields, and how two of the records encode again. Decoding is strict about types, with
 * one exception: an attendee that does not decode is dropped and the others stay. Tables run
 * through expectFieldRules cover presence and types, while failurePath and decodeOutcome turn
 * failures into comparable text. decodeOutcome also lets one test demand that decoding from text
 * and decoding from a parsed document agree in success and in failure.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/GoogleWire/SkipsUndecodableAttendees.h"
#include "WireFieldRules.h"

namespace orvu {
namespace {

using test::FieldRule;
using test::Presence;
using test::WireKind;

// Lets the tests write documents as literals while calling the decode functions that take a parsed
// value.
json::Value jsonText(const char* text) {
    return json::Value::parse(text);
}

TEST(WireGoogleEvent, DecodesEveryFieldOfARealisticEvent) {
    // The document mixes fields the checks below read with others they do not, such as kind,
    // htmlLink and the shared properties, which must not disturb the decode.
    const GoogleEvent event = GoogleEvent::decode(jsonText(R"({
        "kind": "calendar#event", "id": "evt1", "status": "confirmed", "eventType": "default",
        "htmlLink": "https://www.google.com/calendar/event?eid=abc",
        "summary": "Design review", "description": "<b>Agenda</b>", "location": "Room 4", "colorId": "5",
        "source": {"title": "Mail", "url": "https://mail.example.com/1"},
        "start": {"dateTime": "2026-02-03T10:00:00+01:00", "timeZone": "Europe/Berlin"},
        "end": {"dateTime": "2026-02-03T11:00:00+01:00", "timeZone": "Europe/Berlin"},
        "recurrence": ["RRULE:FREQ=WEEKLY;BYDAY=TU", "EXDATE:20260210T090000Z"],
        "recurringEventId": "series1", "updated": "2026-01-30T08:00:00.123Z", "etag": "\"3391\"",
        "conferenceData": {"entryPoints": [{"entryPointType": "video", "uri": "https://meet.google.com/abc"},
                                           {"entryPointType": "phone", "uri": "tel:+1-555"}],
                           "conferenceSolution": {"key": {"type": "hangoutsMeet"}, "name": "Google Meet",
                                                  "iconUri": "https://icons.example/meet.png"}},
        "hangoutLink": "https://meet.google.com/abc",
        "attendees": [{"email": "ann@example.com", "responseStatus": "accepted", "self": true},
                      {"id": "p2", "email": "room@example.com", "resource": true, "optional": false}],
        "reminders": {"useDefault": false, "overrides": [{"method": "popup", "minutes": 10}]},
        "organizer": {"email": "bob@example.com", "displayName": "Bob", "self": false},
        "creator": {"email": "bob@example.com"},
        "transparency": "transparent", "visibility": "private",
        "originalStartTime": {"dateTime": "2026-02-03T09:00:00+01:00"},
        "guestsCanInviteOthers": false, "guestsCanModify": true, "guestsCanSeeOtherGuests": true,
        "extendedProperties": {"private": {"orvuKind": "focus"}, "shared": {"x": "y"}}
    })"));

    EXPECT_EQ(event.id, "evt1");
    EXPECT_EQ(event.status, "confirmed");
    EXPECT_EQ(event.summary, "Design review");
    EXPECT_EQ(event.description, "<b>Agenda</b>");
    EXPECT_EQ(event.location, "Room 4");
    EXPECT_EQ(event.colorId, "5");
    // The extra parentheses are needed because the preprocessor would otherwise split the braced
    // value at its comma and see too many macro arguments.
    EXPECT_EQ(event.source, (GoogleEventSource{"Mail", "https://mail.example.com/1"}));
    // The members are given in the order date, dateTime, timeZone. A timed event leaves date
    // absent, and the time keeps its offset as text.
    EXPECT_EQ(event.start, (GoogleEventDateTime{std::nullopt, "2026-02-03T10:00:00+01:00", "Europe/Berlin"}));
    // Recurrence lines stay unparsed and in the order sent, rule and exception date alike.
    EXPECT_EQ(event.recurrence, QStringList({"RRULE:FREQ=WEEKLY;BYDAY=TU", "EXDATE:20260210T090000Z"}));
    EXPECT_EQ(event.recurringEventId, "series1");
    EXPECT_EQ(event.updated, "2026-01-30T08:00:00.123Z");
    // The quotation marks are part of the etag, so the decoder must undo the JSON escapes and
    // nothing more.
    EXPECT_EQ(event.etag, "\"3391\"");
    // Both levels are optional and are dereferenced below, so the test stops here if either is
    // missing.
    ASSERT_TRUE(event.conferenceData && event.conferenceData->entryPoints);
    EXPECT_EQ(event.conferenceData->entryPoints->size(), 2);
    EXPECT_EQ(event.conferenceData->entryPoints->at(0).uri, "https://meet.google.com/abc");
    EXPECT_EQ(event.conferenceData->conferenceSolution->name, "Google Meet");
    EXPECT_EQ(event.hangoutLink, "https://meet.google.com/abc");
    ASSERT_TRUE(event.attendees);
    ASSERT_EQ(event.attendees->size(), 2);
    // The member selfValue is filled from the JSON key self.
    EXPECT_EQ(event.attendees->at(0).selfValue, true);
    EXPECT_EQ(event.attendees->at(1).id, "p2");
    // Comparing with false requires the flag to be present, since an absent optional is not equal
    // to false.
    EXPECT_EQ(event.attendees->at(1).optional, false);
    ASSERT_TRUE(event.reminders && event.reminders->overrides);
    EXPECT_EQ(event.reminders->overrides->at(0).minutes, 10);
    EXPECT_EQ(event.organizer->displayName, "Bob");
    EXPECT_EQ(event.organizer->selfValue, false);
    EXPECT_EQ(event.creator->email, "bob@example.com");
    EXPECT_EQ(event.transparency, "transparent");
    EXPECT_EQ(event.visibility, "private");
    EXPECT_EQ(event.originalStartTime->dateTime, "2026-02-03T09:00:00+01:00");
    EXPECT_EQ(event.guestsCanInviteOthers, false);
    EXPECT_EQ(event.guestsCanModify, true);
    // The kind is looked up among the private properties, where this document has it.
    EXPECT_EQ(event.orvuKind(), "focus");
    // A summary with no outer blanks comes back unchanged as the title.
    EXPECT_EQ(event.resolvedTitle(), "Design review");
}

TEST(WireGoogleEvent, EventWithOnlyAnIdHasEveryOtherFieldAbsent) {
    // The id is the only member an event needs.
    const GoogleEvent event = GoogleEvent::decode(jsonText(R"({"id": "only"})"));
    EXPECT_EQ(event.id, "only");
    // Tests presence alone, so a field that was filled with an empty text or list would fail here
    // too.
    EXPECT_FALSE(event.status || event.eventType || event.summary || event.start || event.end ||
                 event.attendees || event.reminders || event.extendedProperties || event.recurrence);
    // Neither a summary nor an event type is there to supply a title, so the last fallback
    // applies.
    EXPECT_EQ(event.resolvedTitle(), "(No title)");
    EXPECT_FALSE(event.orvuKind());
}

TEST(WireGoogleEvent, FieldsFollowTheMissingNullAndWrongTypeRules) {
    // Holds the one required member, so rows about optional fields start from a document that
    // decodes.
    const json::Value base = {{"id", "e1"}};
    // One row for each event field that ORVU_OUTCOME_RECORD lists. A new field needs a row here
    // for its handling of missing, null and wrongly typed values to be covered.
    const std::vector<FieldRule<GoogleEvent>> rules = {
        {"id", WireKind::Text, Presence::Required, nullptr},
        {"status", WireKind::Text, Presence::Optional, [](const GoogleEvent& e) { return bool(e.status); }},
        {"eventType", WireKind::Text, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.eventType); }},
        {"birthdayProperties", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.birthdayProperties); }},
        {"focusTimeProperties", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.focusTimeProperties); }},
        {"outOfOfficeProperties", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.outOfOfficeProperties); }},
        {"workingLocationProperties", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.workingLocationProperties); }},
        {"source", WireKind::Object, Presence::Optional, [](const GoogleEvent& e) { return bool(e.source); }},
        {"summary", WireKind::Text, Presence::Optional, [](const GoogleEvent& e) { return bool(e.summary); }},
        {"description", WireKind::Text, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.description); }},
        {"location", WireKind::Text, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.location); }},
        {"colorId", WireKind::Text, Presence::Optional, [](const GoogleEvent& e) { return bool(e.colorId); }},
        {"start", WireKind::Object, Presence::Optional, [](const GoogleEvent& e) { return bool(e.start); }},
        {"end", WireKind::Object, Presence::Optional, [](const GoogleEvent& e) { return bool(e.end); }},
        {"recurrence", WireKind::TextList, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.recurrence); }},
        {"recurringEventId", WireKind::Text, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.recurringEventId); }},
        {"updated", WireKind::Text, Presence::Optional, [](const GoogleEvent& e) { return bool(e.updated); }},
        {"etag", WireKind::Text, Presence::Optional, [](const GoogleEvent& e) { return bool(e.etag); }},
        {"conferenceData", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.conferenceData); }},
        {"hangoutLink", WireKind::Text, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.hangoutLink); }},
        {"attendees", WireKind::List, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.attendees); }},
        {"reminders", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.reminders); }},
        {"organizer", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.organizer); }},
        {"creator", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.creator); }},
        {"transparency", WireKind::Text, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.transparency); }},
        {"visibility", WireKind::Text, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.visibility); }},
        {"originalStartTime", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.originalStartTime); }},
        {"guestsCanInviteOthers", WireKind::Flag, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.guestsCanInviteOthers); }},
        {"guestsCanModify", WireKind::Flag, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.guestsCanModify); }},
        {"guestsCanSeeOtherGuests", WireKind::Flag, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.guestsCanSeeOtherGuests); }},
        {"extendedProperties", WireKind::Object, Presence::Optional,
         [](const GoogleEvent& e) { return bool(e.extendedProperties); }},
    };
    // The record type is deduced from the vector. The other calls name it explicitly because a
    // braced list gives the compiler nothing to deduce from.
    test::expectFieldRules(base, rules);
}

// The event's own table only treats nested records as objects, so their members are covered
// separately here. Attendees and the records tied to an event type have tests of their own further
// down.
TEST(WireGoogleEvent, NestedRecordsFollowTheSameRules) {
    test::expectFieldRules<GoogleEventDateTime>(
        json::Value::object(), {{"date", WireKind::Text, Presence::Optional,
                                 [](const GoogleEventDateTime& d) { return bool(d.date); }},
                                {"dateTime", WireKind::Text, Presence::Optional,
                                 [](const GoogleEventDateTime& d) { return bool(d.dateTime); }},
                                {"timeZone", WireKind::Text, Presence::Optional,
                                 [](const GoogleEventDateTime& d) { return bool(d.timeZone); }}});
    // The row uses the JSON key self, while the predicate reads the member selfValue.
    test::expectFieldRules<GoogleEventPerson>(
        json::Value::object(), {{"email", WireKind::Text, Presence::Optional,
                                 [](const GoogleEventPerson& p) { return bool(p.email); }},
                                {"displayName", WireKind::Text, Presence::Optional,
                                 [](const GoogleEventPerson& p) { return bool(p.displayName); }},
                                {"self", WireKind::Flag, Presence::Optional,
                                 [](const GoogleEventPerson& p) { return bool(p.selfValue); }}});
    test::expectFieldRules<GoogleEventSource>(json::Value::object(),
                                              {{"title", WireKind::Text, Presence::Optional,
                                                [](const GoogleEventSource& s) { return bool(s.title); }},
                                               {"url", WireKind::Text, Presence::Optional,
                                                [](const GoogleEventSource& s) { return bool(s.url); }}});
    // Only the private map has a field. Its key differs from the member name because private is a
    // C++ keyword.
    test::expectFieldRules<GoogleExtendedProperties>(
        json::Value::object(),
        {{"private", WireKind::TextMap, Presence::Optional,
          [](const GoogleExtendedProperties& p) { return bool(p.privateProperties); }}});
    test::expectFieldRules<GoogleReminders>(json::Value::object(),
                                            {{"useDefault", WireKind::Flag, Presence::Optional,
                                              [](const GoogleReminders& r) { return bool(r.useDefault); }},
                                             {"overrides", WireKind::List, Presence::Optional,
                                              [](const GoogleReminders& r) { return bool(r.overrides); }}});
    // Both members are required, so an override without a method or without minutes cannot be
    // represented. That is why the base document needs both.
    test::expectFieldRules<GoogleReminderOverride>(
        json::Value{{"method", "popup"}, {"minutes", 30}},
        {{"method", WireKind::Text, Presence::Required, nullptr},
         {"minutes", WireKind::Integer, Presence::Required, nullptr}});
    test::expectFieldRules<GoogleConferenceData>(
        json::Value::object(), {{"entryPoints", WireKind::List, Presence::Optional,
                                 [](const GoogleConferenceData& c) { return bool(c.entryPoints); }},
                                {"conferenceSolution", WireKind::Object, Presence::Optional,
                                 [](const GoogleConferenceData& c) { return bool(c.conferenceSolution); }}});
    test::expectFieldRules<GoogleEntryPoint>(
        json::Value::object(),
        {{"entryPointType", WireKind::Text, Presence::Optional,
          [](const GoogleEntryPoint& p) { return bool(p.entryPointType); }},
         {"uri", WireKind::Text, Presence::Optional, [](const GoogleEntryPoint& p) { return bool(p.uri); }}});
    test::expectFieldRules<GoogleConferenceSolution>(
        json::Value::object(), {{"name", WireKind::Text, Presence::Optional,
                                 [](const GoogleConferenceSolution& s) { return bool(s.name); }},
                                {"iconUri", WireKind::Text, Presence::Optional,
                                 [](const GoogleConferenceSolution& s) { return bool(s.iconUri); }}});
}

TEST(WireGoogleEvent, FailuresInsideNestedRecordsFailTheEventAtTheirPath) {
    struct Case {
        const char* json;
        const char* path;
    };
    // The path names the innermost field at fault: list positions stand in brackets, and keys of
    // records and maps follow a dot, as in extendedProperties.private.orvuKind. A null id counts
    // as missing and fails. Minutes must be whole, so 10.5 is refused. An attendees member that is
    // not a list fails the event, although a bad entry within a list would merely be dropped.
    const Case cases[] = {
        {R"({"id": null})", "id"},
        {R"({"summary": "no id"})", "id"},
        {R"({"id": "e", "reminders": {"useDefault": true, "overrides": [{"method": "popup"}]}})",
         "reminders.overrides[0].minutes"},
        {R"({"id": "e", "reminders": {"overrides": [{"minutes": 10}]}})", "reminders.overrides[0].method"},
        {R"({"id": "e", "reminders": {"overrides": [{"method": "popup", "minutes": 10.5}]}})",
         "reminders.overrides[0].minutes"},
        {R"({"id": "e", "extendedProperties": {"private": {"orvuKind": 3}}})",
         "extendedProperties.private.orvuKind"},
        {R"({"id": "e", "conferenceData": {"entryPoints": [{"uri": 42}]}})",
         "conferenceData.entryPoints[0].uri"},
        {R"({"id": "e", "workingLocationProperties": {"customLocation": "Cafe"}})",
         "workingLocationProperties.customLocation"},
        {R"({"id": "e", "workingLocationProperties": {"officeLocation": {"label": 7}}})",
         "workingLocationProperties.officeLocation.label"},
        {R"({"id": "e", "start": {"date": 20260201}})", "start.date"},
        {R"({"id": "e", "recurrence": ["RRULE:FREQ=DAILY", 5]})", "recurrence[1]"},
        {R"({"id": "e", "attendees": "ann@example.com"})", "attendees"},
        {R"({"id": "e", "guestsCanModify": "true"})", "guestsCanModify"},
        // The first failure in declaration order is the one reported.
        {R"({"extendedProperties": 1, "status": 2, "id": "e"})", "status"},
    };
    for (const auto& c : cases) {
        // The document is parsed inside the lambda, so a failure to parse would be caught in the
        // same way as a failure to decode.
        EXPECT_EQ(test::failurePath([&] { (void)GoogleEvent::decode(jsonText(c.json)); }), c.path) << c.json;
    }
}

TEST(WireGoogleEvent, ValuesAreKeptAsSentWithoutChoosingOrConverting) {
    // Several nested objects are present but hold little or nothing the records read. The checks
    // below tell such a present, empty record from an absent one.
    const GoogleEvent event = GoogleEvent::decode(jsonText(R"({
        "id": "e", "start": {"date": "2026-02-01", "dateTime": "2026-02-01T09:00:00Z"},
        "reminders": {"useDefault": true},
        "extendedProperties": {"shared": {"orvuKind": "focus"}},
        "conferenceData": {"conferenceSolution": {"key": {"type": "hangoutsMeet"}}},
        "attendees": null
    })"));
    // Both date forms were sent, and both are kept. Choosing between them is left to the code that
    // uses the event.
    EXPECT_EQ(event.start->date, "2026-02-01");
    EXPECT_EQ(event.start->dateTime, "2026-02-01T09:00:00Z");
    EXPECT_EQ(event.reminders->useDefault, true);
    EXPECT_FALSE(event.reminders->overrides);
    // The object held only shared properties, so the record exists while its private map is
    // absent.
    EXPECT_FALSE(event.extendedProperties->privateProperties);
    EXPECT_FALSE(event.conferenceData->entryPoints);
    // The solution had only a key member, which the record does not read, so it is present with no
    // name and no icon.
    EXPECT_FALSE(event.conferenceData->conferenceSolution->name);
    EXPECT_FALSE(event.conferenceData->conferenceSolution->iconUri);
    // A null list is absent, which differs from the empty list that remains when entries were sent
    // but dropped.
    EXPECT_FALSE(event.attendees);

    // 1440.0 has no fractional part, so it decodes to the integer 1440, where 10.5 in the failure
    // table does not.
    const GoogleEvent minutes = GoogleEvent::decode(
        jsonText(R"({"id": "e", "reminders": {"overrides": [{"method": "email", "minutes": 1440.0}]}})"));
    EXPECT_EQ(minutes.reminders->overrides->at(0).minutes, 1440);
}

TEST(WireGoogleEvent, ResolvedTitleFallsBackByEventType) {
    struct Case {
        const char* json;
        const char* title;
    };
    // A summary that is not blank wins and is trimmed. Otherwise the exact event type decides, so
    // focustime in lower case gets the general fallback, as do default and birthday. A working
    // location looks at its type first: homeOffice gives Home even when labels are present,
    // officeLocation gives its trimmed label or else Office, and customLocation gives its trimmed
    // label or else Working location. A missing or unknown type also ends in Working location.
    const Case cases[] = {
        {R"({"id": "e", "summary": "  Standup \n"})", "Standup"},
        {R"({"id": "e", "summary": " \n\t ", "eventType": "focusTime"})", "Focus Time"},
        {R"({"id": "e", "summary": "", "eventType": "outOfOffice"})", "Out of office"},
        {R"({"id": "e", "eventType": "focusTime"})", "Focus Time"},
        {R"({"id": "e", "eventType": "focustime"})", "(No title)"},
        {R"({"id": "e", "eventType": "default"})", "(No title)"},
        {R"({"id": "e", "eventType": "birthday"})", "(No title)"},
        {R"({"id": "e", "eventType": "workingLocation"})", "Working location"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties": {}})",
         "Working location"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties":
            {"type": "homeOffice", "officeLocation": {"label": "HQ"}, "customLocation": {"label": "Cafe"}}})",
         "Home"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties":
            {"type": "officeLocation", "officeLocation": {"label": "  HQ Berlin "}}})",
         "HQ Berlin"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties":
            {"type": "officeLocation", "officeLocation": {"label": "   "}}})",
         "Office"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties": {"type": "officeLocation"}})",
         "Office"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties":
            {"type": "customLocation", "customLocation": {"label": " Cafe "}}})",
         "Cafe"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties": {"type": "customLocation"}})",
         "Working location"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties":
            {"type": "customLocation", "customLocation": {"label": ""}}})",
         "Working location"},
        {R"({"id": "e", "eventType": "workingLocation", "workingLocationProperties": {"type": "moon"}})",
         "Working location"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GoogleEvent::decode(jsonText(c.json)).resolvedTitle(), c.title) << c.json;
}

TEST(WireGoogleEvent, OrvuKindComesOnlyFromThePrivateProperties) {
    struct Case {
        const char* json;
        std::optional<QString> kind;
    };
    // Missing properties, a null or empty private map and a map without the key all give no kind.
    // The same key under shared is ignored, so a value there is never taken for the private one.
    const Case cases[] = {
        {R"({"id": "e", "extendedProperties": {"private": {"orvuKind": "focus", "other": "x"}}})", "focus"},
        {R"({"id": "e", "extendedProperties": {"private": {}}})", std::nullopt},
        {R"({"id": "e", "extendedProperties": {"private": {"other": "x"}}})", std::nullopt},
        {R"({"id": "e", "extendedProperties": {"shared": {"orvuKind": "focus"}}})", std::nullopt},
        {R"({"id": "e", "extendedProperties": {"private": null}})", std::nullopt},
        {R"({"id": "e"})", std::nullopt},
    };
    // An absent kind equals nullopt but not an empty text, so the comparison also checks that
    // nothing is invented.
    for (const auto& c : cases) EXPECT_EQ(GoogleEvent::decode(jsonText(c.json)).orvuKind(), c.kind) << c.json;
}

TEST(WireGoogleEvent, UndecodableAttendeesAreDroppedAndTheRestKeptInOrder) {
    struct Case {
        const char* attendees;
        QStringList emails;
    };
    // An entry is dropped as a whole, not stripped of its bad field: in the third row the text
    // "true" for organizer removes a@x although its email is fine. Entries that are not objects go
    // as well, including the bare text b@x in the second row. The fourth row loses all three
    // entries.
    const Case cases[] = {
        {R"([{"email": "a@x"}, {"displayName": "no email"}, {"email": "c@x"}])", {"a@x", "c@x"}},
        {R"([null, 5, "b@x", [], {"email": "d@x"}])", {"d@x"}},
        {R"([{"email": "a@x", "organizer": "true"}, {"email": "b@x", "organizer": true}])", {"b@x"}},
        {R"([{"email": null}, {"email": 7}, {"email": "c@x", "self": 1}])", {}},
        {R"([])", {}},
    };
    for (const auto& c : cases) {
        // The row's list is spliced in as raw JSON, and std::string owns the joined text until
        // jsonText has parsed it.
        const GoogleEvent event = GoogleEvent::decode(
            jsonText((std::string(R"({"id": "e", "attendees": )") + c.attendees + "}").c_str()));
        // The list must be present even if every entry was dropped, so an empty result still tells
        // that attendees were sent.
        ASSERT_TRUE(event.attendees) << c.attendees;
        QStringList emails;
        // Only emails are collected, which is enough to see which entries survived and in what
        // order.
        for (const auto& attendee : *event.attendees) emails.append(attendee.email);
        EXPECT_EQ(emails, c.emails) << c.attendees;
    }
}

TEST(WireGoogleEvent, AttendeeFieldsFollowTheRulesAndSelfComesFromItsKey) {
    // This calls for the strict rules of the attendee record itself. The tolerance lies in the
    // list around it, not in GoogleAttendee::decode. The email is the one required member.
    test::expectFieldRules<GoogleAttendee>(
        json::Value{{"email", "a@x"}},
        {{"id", WireKind::Text, Presence::Optional, [](const GoogleAttendee& a) { return bool(a.id); }},
         {"email", WireKind::Text, Presence::Required, nullptr},
         {"displayName", WireKind::Text, Presence::Optional,
          [](const GoogleAttendee& a) { return bool(a.displayName); }},
         {"responseStatus", WireKind::Text, Presence::Optional,
          [](const GoogleAttendee& a) { return bool(a.responseStatus); }},
         {"organizer", WireKind::Flag, Presence::Optional,
          [](const GoogleAttendee& a) { return bool(a.organizer); }},
         {"self", WireKind::Flag, Presence::Optional,
          [](const GoogleAttendee& a) { return bool(a.selfValue); }},
         {"optional", WireKind::Flag, Presence::Optional,
          [](const GoogleAttendee& a) { return bool(a.optional); }},
         {"resource", WireKind::Flag, Presence::Optional,
          [](const GoogleAttendee& a) { return bool(a.resource); }}});

    // The C++ member name is not accepted as a key: selfValue is ignored like an unknown member,
    // and the rest of the attendee still decodes.
    const GoogleAttendee withSelfValueKey = GoogleAttendee::decode(
        jsonText(R"({"email": "a@x", "selfValue": true, "responseStatus": "tentative"})"));
    EXPECT_FALSE(withSelfValueKey.selfValue);
    EXPECT_EQ(withSelfValueKey.responseStatus, "tentative");

    // Element is how the list skips entries: where GoogleAttendee::decode would throw, it returns
    // normally with an empty attendee. If this threw instead, one bad attendee could fail the
    // whole event.
    EXPECT_FALSE(SkipsUndecodableAttendees::Element::decode(jsonText(R"({"email": false})")).attendee);
    EXPECT_EQ(SkipsUndecodableAttendees::Element::decode(jsonText(R"({"email": "a@x"})")).attendee->email,
              "a@x");
}

TEST(WireGoogleEvent, TypePropertiesDecodeAndCompareFieldByField) {
    // None of the records in this test has a required member, so the rules start from empty
    // objects throughout.
    test::expectFieldRules<GoogleBirthdayProperties>(
        json::Value::object(), {{"contact", WireKind::Text, Presence::Optional,
                                 [](const GoogleBirthdayProperties& p) { return bool(p.contact); }},
                                {"type", WireKind::Text, Presence::Optional,
                                 [](const GoogleBirthdayProperties& p) { return bool(p.type); }},
                                {"customTypeName", WireKind::Text, Presence::Optional,
                                 [](const GoogleBirthdayProperties& p) { return bool(p.customTypeName); }}});
    // Focus time has a chatStatus that the otherwise similar out-of-office record below does not
    // have.
    test::expectFieldRules<GoogleFocusTimeProperties>(
        json::Value::object(), {{"autoDeclineMode", WireKind::Text, Presence::Optional,
                                 [](const GoogleFocusTimeProperties& p) { return bool(p.autoDeclineMode); }},
                                {"chatStatus", WireKind::Text, Presence::Optional,
                                 [](const GoogleFocusTimeProperties& p) { return bool(p.chatStatus); }},
                                {"declineMessage", WireKind::Text, Presence::Optional,
                                 [](const GoogleFocusTimeProperties& p) { return bool(p.declineMessage); }}});
    test::expectFieldRules<GoogleOutOfOfficeProperties>(
        json::Value::object(),
        {{"autoDeclineMode", WireKind::Text, Presence::Optional,
          [](const GoogleOutOfOfficeProperties& p) { return bool(p.autoDeclineMode); }},
         {"declineMessage", WireKind::Text, Presence::Optional,
          [](const GoogleOutOfOfficeProperties& p) { return bool(p.declineMessage); }}});
    // The two location objects are optional independently of type, so a type can arrive without
    // its matching object. The title fallbacks above depend on handling that.
    test::expectFieldRules<GoogleWorkingLocationProperties>(
        json::Value::object(),
        {{"type", WireKind::Text, Presence::Optional,
          [](const GoogleWorkingLocationProperties& p) { return bool(p.type); }},
         {"customLocation", WireKind::Object, Presence::Optional,
          [](const GoogleWorkingLocationProperties& p) { return bool(p.customLocation); }},
         {"officeLocation", WireKind::Object, Presence::Optional,
          [](const GoogleWorkingLocationProperties& p) { return bool(p.officeLocation); }}});
    test::expectFieldRules<GoogleWorkingLocationCustomLocation>(
        json::Value::object(),
        {{"label", WireKind::Text, Presence::Optional,
          [](const GoogleWorkingLocationCustomLocation& l) { return bool(l.label); }}});
    using Office = GoogleWorkingLocationOfficeLocation;
    // A label is just one of five optional texts here, so an office may be known by its ids alone.
    test::expectFieldRules<Office>(
        json::Value::object(),
        {{"buildingId", WireKind::Text, Presence::Optional,
          [](const Office& o) { return bool(o.buildingId); }},
         {"floorId", WireKind::Text, Presence::Optional, [](const Office& o) { return bool(o.floorId); }},
         {"floorSectionId", WireKind::Text, Presence::Optional,
          [](const Office& o) { return bool(o.floorSectionId); }},
         {"deskId", WireKind::Text, Presence::Optional, [](const Office& o) { return bool(o.deskId); }},
         {"label", WireKind::Text, Presence::Optional, [](const Office& o) { return bool(o.label); }}});

    // The unknown member is ignored, and the braces follow the declaration order autoDeclineMode,
    // chatStatus, declineMessage.
    EXPECT_EQ(GoogleFocusTimeProperties::decode(jsonText(R"({"unknown": 1, "chatStatus": "doNotDisturb"})")),
              (GoogleFocusTimeProperties{std::nullopt, "doNotDisturb", std::nullopt}));
    // Two records with every field absent are equal, as absent optionals compare equal to each
    // other.
    EXPECT_EQ(GoogleOutOfOfficeProperties::decode(json::Value::object()),
              GoogleOutOfOfficeProperties::decode(json::Value::object()));
    // Its floorId is empty but present. The two comparisons after it each change one thing: the
    // desk number, then the missing floorId, so an empty text must not be taken for an absent one.
    const Office desk1 = Office::decode(jsonText(R"({"buildingId": "b", "floorId": "", "deskId": "1"})"));
    EXPECT_NE(desk1, Office::decode(jsonText(R"({"buildingId": "b", "floorId": "", "deskId": "2"})")));
    EXPECT_NE(desk1, Office::decode(jsonText(R"({"buildingId": "b", "deskId": "1"})")));
    const auto office = [](const char* json) {
        return GoogleWorkingLocationProperties::decode(jsonText(json));
    };
    // An explicit null decodes to the same value as a missing member, so the two records are
    // equal.
    EXPECT_EQ(
        office(R"({"type": "officeLocation", "officeLocation": {"deskId": "1"}})"),
        office(R"({"type": "officeLocation", "officeLocation": {"deskId": "1"}, "customLocation": null})"));
    // The only difference sits in the nested deskId, so equality has to reach into the nested
    // record.
    EXPECT_NE(office(R"({"type": "officeLocation", "officeLocation": {"deskId": "1"}})"),
              office(R"({"type": "officeLocation", "officeLocation": {"deskId": "2"}})"));
}

// What a decode came to, as comparable text: the fields, or the failure's
// path and reason.
std::string decodeOutcome(const std::function<GoogleEvent()>& decode) {
    // Only json::DecodeError becomes text. Another exception leaves the function and fails the
    // test that called it.
    try {
        const GoogleEvent e = decode();
        // Present text is quoted and absent text is a bare dash, so an empty value, a dash sent as
        // text and a missing value all look different.
        const auto text = [](const std::optional<QString>& value) {
            return value ? "\"" + value->toStdString() + "\"" : std::string("-");
        };
        // Three results for an optional flag, so false is not mistaken for absent.
        const auto flag = [](const std::optional<bool>& value) {
            return value ? (*value ? "true" : "false") : "-";
        };
        // The parts are always written in the same order with slashes between them: a record with
        // only the date 2026-02-04 gives "2026-02-04"/-/-, and an absent record gives a single
        // dash.
        const auto time = [&](const std::optional<GoogleEventDateTime>& value) {
            return value ? text(value->date) + "/" + text(value->dateTime) + "/" + text(value->timeZone)
                         : std::string("-");
        };
        std::string out = e.id.toStdString();
        // The loop takes the addresses of the fields to avoid copying them. They must all be
        // optional texts, because a braced list in a range-for needs one common element type.
        for (const auto* field :
             {&e.status, &e.eventType, &e.summary, &e.description, &e.location, &e.colorId,
              &e.recurringEventId, &e.updated, &e.etag, &e.hangoutLink, &e.transparency, &e.visibility})
            out += " " + text(*field);
        out += " " + time(e.start) + " " + time(e.end) + " " + time(e.originalStartTime);
        // The three flags are run together in a fixed order, so an event with only guestsCanModify
        // set to true gives -true-. The leading std::string is needed because two character
        // pointers cannot be added.
        out += std::string(" ") + flag(e.guestsCanInviteOthers) + flag(e.guestsCanModify) +
               flag(e.guestsCanSeeOtherGuests);
        out += " recurrence:" + (e.recurrence ? e.recurrence->join(u'|').toStdString() : "-");
        // Each surviving attendee adds its email and a comma. The first document in the test
        // below, whose middle entry has a number for its email, gives a@x,b@x, here.
        out += " attendees:";
        if (e.attendees)
            for (const GoogleAttendee& attendee : *e.attendees) out += attendee.email.toStdString() + ",";
        out += std::string(" reminders:") + (e.reminders ? flag(e.reminders->useDefault) : "-");
        out += std::string(" organizer:") + (e.organizer ? text(e.organizer->email) : "-");
        // Conference data and extended properties are reduced to whether they are present, so a
        // difference inside them does not show in this text.
        out += std::string(" conference:") + (e.conferenceData ? "yes" : "-");
        out += std::string(" properties:") + (e.extendedProperties ? "yes" : "-");
        // One letter for each record that is present, in fixed order, so an event with only a
        // source gives types:s.
        out += std::string(" types:") + (e.birthdayProperties ? "b" : "") +
               (e.focusTimeProperties ? "f" : "") + (e.outOfOfficeProperties ? "o" : "") +
               (e.workingLocationProperties ? "w" : "") + (e.source ? "s" : "");
        return out;
    } catch (const json::DecodeError& error) {
        // The path is quoted so that an empty one, for a failure at the root, remains visible.
        return "failed at \"" + error.path().toStdString() + "\": " + error.reason().toStdString();
    }
}

TEST(WireGoogleEvent, DecodingTextGivesWhatDecodingTheParsedDocumentGives) {
    // Repeated names are the delicate rows. A wrongly typed status of 12 followed by "confirmed"
    // must succeed, as the first value no longer counts, and "kept" followed by 12 must fail for
    // the same reason. Later rows cover roots that are not objects, broken or trailing text and
    // empty input, where the reasons must match as well as the paths.
    const char* const texts[] = {
        // Members the record does not read, at every depth, are dropped.
        R"({"kind":"calendar#event","id":"e1","htmlLink":"https://x","sequence":3,"created":null,
            "summary":"Review","start":{"dateTime":"2026-02-03T10:00:00Z","timeZone":"UTC","extra":[1,{"a":[]}]},
            "end":{"date":"2026-02-04"},"reminders":{"useDefault":false,"overrides":[{"method":"popup","minutes":10}]},
            "attendees":[{"email":"a@x","responseStatus":"accepted"},{"email":7},{"email":"b@x"}],
            "organizer":{"email":"o@x","self":true},"recurrence":["RRULE:FREQ=DAILY"],"guestsCanModify":true,
            "extendedProperties":{"private":{"orvuKind":"focus"}},"conferenceData":{"entryPoints":[]},
            "iCalUID":"u@google.com","nested":{"id":"not the event's"}})",
        // A repeated name keeps its last value, whatever came before it.
        R"({"id":"first","summary":"a","id":"second","summary":null,"start":{"date":"2026-01-01"},
            "start":{"dateTime":"2026-01-01T09:00:00Z"},"status":12,"status":"confirmed"})",
        R"({"id":"e","summary":"kept","summary":12})",
        R"(  {"id":"spaced", "visibility":"private"}  )",
        "\xEF\xBB\xBF{\"id\":\"after a byte-order mark\"}",
        // Failures: the same path and reason either way.
        R"({})",
        R"({"id":null})",
        R"({"summary":"no id"})",
        R"({"id":"e","start":{"dateTime":12}})",
        R"({"id":"e","guestsCanModify":"yes"})",
        R"({"id":"e","recurrence":["a",null]})",
        R"({"id":"e","reminders":[]})",
        R"([{"id":"a list"}])",
        R"("text")",
        R"(null)",
        R"({"id":"e",)",
        R"({"id":"e"} trailing)",
        R"({"id":"e","summary":"bad \x01 control"})",
        "",
    };
    for (const char* text : texts) {
        const QByteArray utf8(text);
        // The parsed document sets the standard. Parsing happens inside the lambda, so text that
        // is not valid JSON yields a failure outcome instead of ending the test.
        const std::string expected =
            decodeOutcome([&] { return GoogleEvent::decode(json::parse(utf8), wire::WirePath()); });
        EXPECT_EQ(decodeOutcome([&] { return GoogleEvent::decodeText(utf8); }), expected) << text;
    }
    // The loop only shows that the two ways agree. This check ties the result to an outside fact:
    // a repeated summary ending in 12 behaves exactly like a document whose only summary is 12.
    EXPECT_EQ(
        decodeOutcome([] { return GoogleEvent::decodeText(R"({"id":"e","summary":"kept","summary":12})"); }),
        decodeOutcome([] {
            return GoogleEvent::decode(json::Value{{"id", "e"}, {"summary", 12}});
        }));
}

TEST(WireGoogleEventDateTime, EncodesOnlyPresentFieldsAsCompactText) {
    struct Case {
        GoogleEventDateTime value;
        const char* text;
    };
    // Absent fields are left out, whereas an empty timeZone is written as an empty text. A value
    // with nothing set gives an empty object, not null. The members come out as date, dateTime,
    // timeZone without spaces, and the slash in America/New_York is escaped as \/.
    const Case cases[] = {
        {{"2026-02-01", std::nullopt, std::nullopt}, R"({"date":"2026-02-01"})"},
        {{std::nullopt, "2026-02-01T09:30:00-05:00", "America/New_York"},
         R"({"dateTime":"2026-02-01T09:30:00-05:00","timeZone":"America\/New_York"})"},
        {{"2026-02-01", "2026-02-01T09:30:00Z", ""},
         R"({"date":"2026-02-01","dateTime":"2026-02-01T09:30:00Z","timeZone":""})"},
        {{}, R"({})"},
    };
    for (const auto& c : cases) {
        // The comparison is made on the exact text, so a change in member order, spacing or
        // escaping fails here even if the JSON would mean the same.
        EXPECT_EQ(c.value.encodedText().toStdString(), c.text);
        // Decoding the encoded text must return an equal value, which also shows that the escaped
        // slash is undone and that absent and empty survive the trip.
        EXPECT_EQ(GoogleEventDateTime::decodeText(c.value.encodedText()), c.value) << c.text;
    }
}

TEST(WireGoogleEventDateTime, EqualityTellsAbsentFromEmpty) {
    const GoogleEventDateTime day{"2026-02-01", std::nullopt, std::nullopt};
    EXPECT_EQ(day, (GoogleEventDateTime{"2026-02-01", std::nullopt, std::nullopt}));
    // An empty timeZone differs from an absent one, in line with the encoder, which writes the
    // first and omits the second.
    EXPECT_NE(day, (GoogleEventDateTime{"2026-02-01", std::nullopt, ""}));
    EXPECT_NE(day, (GoogleEventDateTime{"2026-02-02", std::nullopt, std::nullopt}));
    // Null is read as absent, so this equals a value that never had a time zone.
    EXPECT_EQ(GoogleEventDateTime::decodeText(R"({"date":"2026-02-01","timeZone":null})"), day);
    // Text cut off before its end raises the same exception type as a wrong root type, so callers
    // need a single handler for both.
    EXPECT_THROW(GoogleEventDateTime::decodeText("{\"date\":"), json::DecodeError);
    EXPECT_THROW(GoogleEventDateTime::decodeText(R"(["2026-02-01"])"), json::DecodeError);
}

TEST(WireGoogleExtendedProperties, EncodesThePrivateMapOnlyWhenPresent) {
    struct Case {
        GoogleExtendedProperties value;
        const char* text;
    };
    // An empty map is written as an empty private object, while an absent map leaves the key out
    // altogether. Slashes inside values are escaped in the same way as for the date record.
    const Case cases[] = {
        {{QMap<QString, QString>{{"orvuKind", "focus"}}}, R"({"private":{"orvuKind":"focus"}})"},
        {{QMap<QString, QString>{}}, R"({"private":{}})"},
        {{std::nullopt}, R"({})"},
        {{QMap<QString, QString>{{"link", "a/b"}}}, R"({"private":{"link":"a\/b"}})"},
    };
    for (const auto& c : cases) {
        // encode yields a JSON value here, and json::encode turns it into text. The round trip on
        // the next line uses the value directly and involves no text.
        EXPECT_EQ(json::encode(c.value.encode()).toStdString(), c.text);
        EXPECT_EQ(GoogleExtendedProperties::decode(c.value.encode()), c.value) << c.text;
    }
    // Present but empty is not equal to absent. Otherwise the round trip above could lose that
    // difference unnoticed.
    EXPECT_NE((GoogleExtendedProperties{QMap<QString, QString>{}}), (GoogleExtendedProperties{std::nullopt}));
    // The same key with another value makes the records differ, so equality compares contents and
    // not only keys.
    EXPECT_NE((GoogleExtendedProperties{QMap<QString, QString>{{"k", "a"}}}),
              (GoogleExtendedProperties{QMap<QString, QString>{{"k", "b"}}}));
}

}  // namespace
}  // namespace orvu
