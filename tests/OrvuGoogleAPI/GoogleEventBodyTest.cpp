#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleEventBody.h"

namespace orvu {
namespace {

using Mode = GoogleEventBodyMode;

Date at(const char* iso) {
    return *Date::fromIso8601(QString::fromLatin1(iso));
}

// Key order carries no meaning: bodies compare as unordered JSON.
nlohmann::json parsed(const QByteArray& body) {
    return nlohmann::json::parse(body.toStdString());
}

class GoogleEventBodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_defaults = UserDefaults::inMemory();
        UserDefaults::setStandardForTesting(m_defaults);
        TimeZone::setCurrentForTesting(TimeZone::named("Asia/Tokyo"));
    }
    void TearDown() override {
        TimeZone::setCurrentForTesting(std::nullopt);
        UserDefaults::setStandardForTesting(nullptr);
    }

    static Event::Init init(const char* start = "2026-03-04T09:00:00Z",
                            const char* end = "2026-03-04T10:00:00Z") {
        Event::Init init;
        init.id = "cal__e1";
        init.calendarID = "cal";
        init.title = "Planning";
        init.startDate = at(start);
        init.endDate = at(end);
        init.lastModified = at("2026-01-01T00:00:00Z");
        return init;
    }

    static nlohmann::json body(const Event& event, Mode mode) { return parsed(googleEventBody(event, mode)); }

    // The refusal message, or "" when the body was built.
    static std::string refusal(const Event& event, Mode mode) {
        try {
            (void)googleEventBody(event, mode);
            return "";
        } catch (const AppError& error) {
            EXPECT_EQ(error.kind(), AppError::Case::api);
            EXPECT_EQ(error.statusCode(), 0);
            return error.message().toStdString();
        }
    }

    std::shared_ptr<UserDefaults> m_defaults;
};

TEST_F(GoogleEventBodyTest, DefaultTimedBodyCarriesEveryFieldItHas) {
    Event::Init fields = init();
    fields.timeZone = "Europe/Warsaw";
    fields.endTimeZone = "America/New_York";
    fields.location = "Room 1";
    fields.eventDescription = "Agenda";
    fields.colorID = "5";
    Event event(fields);
    event.setConferenceLink("https://zoom.us/j/123");
    event.setAttendees({Event::Attendee("a@x.com", "p1", "Ann", "accepted", true, true, std::nullopt, true),
                        Event::Attendee("r1@resource.calendar.google.com", std::nullopt, std::nullopt,
                                        std::nullopt, std::nullopt, false, std::nullopt, std::nullopt)});
    event.setGuestsCanModify(false);
    event.setTransparency("transparent");
    event.setVisibility("private");
    event.setReminderMinutes(QList<int>{10, 10});

    EXPECT_EQ(body(event, Mode::insert), nlohmann::json::parse(R"({
        "summary": "Planning",
        "start": {"dateTime": "2026-03-04T09:00:00Z", "timeZone": "Europe/Warsaw"},
        "end": {"dateTime": "2026-03-04T10:00:00Z", "timeZone": "America/New_York"},
        "location": "Room 1",
        "description": "Agenda\n\nhttps://zoom.us/j/123",
        "colorId": "5",
        "attendees": [
            {"email": "a@x.com", "displayName": "Ann", "responseStatus": "accepted", "optional": true},
            {"email": "r1@resource.calendar.google.com", "resource": true}
        ],
        "guestsCanModify": false,
        "transparency": "transparent",
        "visibility": "private",
        "reminders": {"useDefault": false, "overrides": [
            {"method": "popup", "minutes": 10}, {"method": "popup", "minutes": 10}]}
    })"));
}

TEST_F(GoogleEventBodyTest, DefaultBodyIsCompactAndLeavesOutWhatIsAbsent) {
    Event::Init fields = init();
    fields.title = "";
    Event event(fields);
    event.setVisibility("default");
    EXPECT_EQ(googleEventBody(event, Mode::insert),
              QByteArray(R"({"summary":"","start":{"dateTime":"2026-03-04T09:00:00Z"},)"
                         R"("end":{"dateTime":"2026-03-04T10:00:00Z"},"reminders":{"useDefault":true}})"));
}

TEST_F(GoogleEventBodyTest, AllDayBodyIsDatedInTheEventZoneElseTheDeviceZone) {
    Event::Init fields = init("2026-03-03T23:00:00Z", "2026-03-04T23:00:00Z");
    fields.isAllDay = true;
    fields.timeZone = "Europe/Warsaw";
    Event warsaw(fields);
    EXPECT_EQ(body(warsaw, Mode::insert), nlohmann::json::parse(R"({
        "summary": "Planning", "start": {"date": "2026-03-04"}, "end": {"date": "2026-03-05"},
        "reminders": {"useDefault": true}})"));

    fields.id = "cal__e2";
    fields.timeZone = "Mars/Olympus";
    fields.startDate = at("2026-03-03T15:00:00Z");  // midnight in Tokyo, the device zone
    fields.endDate = at("2026-03-04T15:00:00Z");
    Event unknownZone(fields);
    const auto dated = body(unknownZone, Mode::insert);
    EXPECT_EQ(dated["start"], nlohmann::json::parse(R"({"date": "2026-03-04"})"));
    EXPECT_EQ(dated["end"], nlohmann::json::parse(R"({"date": "2026-03-05"})"));
}

TEST_F(GoogleEventBodyTest, RecurringTimedBodySendsTheEventZoneOnBothEnds) {
    Event::Init fields = init();
    fields.timeZone = "Europe/Warsaw";
    fields.startTimeZone = "Asia/Tokyo";
    fields.endTimeZone = "America/New_York";
    fields.recurrenceRule = "FREQ=WEEKLY";
    Event event(fields);
    const auto sent = body(event, Mode::insert);
    EXPECT_EQ(sent["start"]["timeZone"], "Europe/Warsaw");
    EXPECT_EQ(sent["end"]["timeZone"], "Europe/Warsaw");
    EXPECT_EQ(sent["recurrence"], nlohmann::json::parse(R"(["RRULE:FREQ=WEEKLY"])"));
}

TEST_F(GoogleEventBodyTest, RecurrenceBlockFollowsModeStoredListAndSeriesInstance) {
    struct Case {
        const char* name;
        std::optional<QString> linesJSON;
        std::optional<QString> rule;
        std::optional<QString> recurringEventID;
        Mode mode;
        const char* expected;  // nullptr: no "recurrence" key
    };
    const Case cases[] = {
        {"patch with an emptied list clears", QString("[]"), std::nullopt, std::nullopt, Mode::patch, "[]"},
        {"update leaves an empty list out", QString("[]"), std::nullopt, std::nullopt, Mode::update, nullptr},
        {"insert leaves an empty list out", QString("[]"), std::nullopt, std::nullopt, Mode::insert, nullptr},
        {"patch without a stored list sends nothing", std::nullopt, QString("FREQ=DAILY"), std::nullopt,
         Mode::patch, nullptr},
        {"insert takes the stored rule", std::nullopt, QString("FREQ=DAILY"), std::nullopt, Mode::insert,
         R"(["RRULE:FREQ=DAILY"])"},
        {"an instance never carries recurrence", QString(R"(["RRULE:FREQ=DAILY"])"),
         QString("RRULE:FREQ=DAILY"), QString("series1"), Mode::insert, nullptr},
        {"rule lines get the prefix, other lines stay as stored",
         QString(R"(["  freq=weekly;byday=MO \n", " EXDATE:20260311T090000Z "])"), std::nullopt, std::nullopt,
         Mode::patch, R"(["RRULE:freq=weekly;byday=MO", " EXDATE:20260311T090000Z "])"},
    };
    for (const Case& c : cases) {
        Event::Init fields = init();
        fields.id = QString("cal__") + c.name;
        fields.recurrenceRule = c.rule;
        fields.recurringEventID = c.recurringEventID;
        Event event(fields);
        event.setRecurrenceLinesJSON(c.linesJSON);
        const auto sent = body(event, c.mode);
        if (c.expected) {
            EXPECT_EQ(sent.value("recurrence", nlohmann::json()), nlohmann::json::parse(c.expected))
                << c.name;
        } else {
            EXPECT_FALSE(sent.contains("recurrence")) << c.name;
        }
    }
}

TEST_F(GoogleEventBodyTest, RemindersUseDefaultsOnlyWhenNoneAreStored) {
    const std::pair<std::optional<QList<int>>, const char*> cases[] = {
        {std::nullopt, R"({"useDefault": true})"},
        {QList<int>{}, R"({"useDefault": false})"},
        {QList<int>{30, 5}, R"({"useDefault": false, "overrides": [
            {"method": "popup", "minutes": 30}, {"method": "popup", "minutes": 5}]})"},
    };
    for (const auto& [minutes, expected] : cases) {
        Event event(init());
        event.setReminderMinutes(minutes);
        EXPECT_EQ(body(event, Mode::insert)["reminders"], nlohmann::json::parse(expected)) << expected;
    }
}

TEST_F(GoogleEventBodyTest, ConferenceRequestIsFreshPerBodyAndWinsOverRemoval) {
    Event event(init());
    EXPECT_FALSE(body(event, Mode::patch).contains("conferenceData"));

    event.setShouldClearConference(true);
    const auto cleared = body(event, Mode::patch);
    ASSERT_TRUE(cleared.contains("conferenceData"));
    EXPECT_TRUE(cleared["conferenceData"].is_null());

    event.setRequestConference(true);
    const auto first = body(event, Mode::insert)["conferenceData"]["createRequest"];
    const auto second = body(event, Mode::insert)["conferenceData"]["createRequest"];
    EXPECT_EQ(first["conferenceSolutionKey"], nlohmann::json::parse(R"({"type": "hangoutsMeet"})"));
    const std::string requestId = first["requestId"];
    EXPECT_EQ(requestId.size(), 36u);
    EXPECT_EQ(QString::fromStdString(requestId), QString::fromStdString(requestId).toUpper());
    EXPECT_NE(first["requestId"], second["requestId"]);
}

TEST_F(GoogleEventBodyTest, ConferenceDataVersionIsAskedOnlyWhereTheBodyMayCarryConferenceData) {
    struct Case {
        std::optional<QString> type;
        bool request;
        bool clear;
        Mode mode;
        bool expected;
    };
    const Case cases[] = {
        {std::nullopt, true, false, Mode::insert, true},
        {QString("default"), true, false, Mode::patch, true},
        {std::nullopt, false, true, Mode::patch, true},
        {std::nullopt, false, true, Mode::insert, true},
        {std::nullopt, false, false, Mode::patch, false},
        {std::nullopt, true, false, Mode::update, true},
        {QString("focusTime"), true, false, Mode::insert, false},
        // A type this program does not know travels in the default body.
        {QString("someNewType"), true, false, Mode::patch, true},
    };
    for (const Case& c : cases) {
        Event::Init fields = init();
        fields.eventType = c.type;
        Event event(fields);
        event.setRequestConference(c.request);
        event.setShouldClearConference(c.clear);
        EXPECT_EQ(needsConferenceDataVersion(event, c.mode), c.expected)
            << c.type.value_or("none").toStdString() << " " << int(c.mode);
        EXPECT_EQ(body(event, c.mode).contains("conferenceData"), c.expected)
            << c.type.value_or("none").toStdString() << " " << int(c.mode);
    }
}

// A conference request carries a fresh id per body: the text without it.
std::string withoutRequestId(const QByteArray& body) {
    auto parsedBody = nlohmann::ordered_json::parse(body.toStdString());
    if (parsedBody.contains("conferenceData") && parsedBody["conferenceData"].is_object())
        parsedBody["conferenceData"]["createRequest"].erase("requestId");
    return parsedBody.dump();
}

TEST_F(GoogleEventBodyTest, BodyTextIsTheEncodedBodyObjectForEveryKindAndMode) {
    struct Case {
        const char* name;
        std::function<void(Event::Init&)> fields;
        std::function<void(Event&)> edit;
    };
    const Case cases[] = {
        {"plain timed", [](Event::Init&) {}, [](Event&) {}},
        {"every field, text that needs escaping",
         [](Event::Init& f) {
             f.title =
                 QString::fromUtf8("Plan \"Q1\" / review \\ caf\xc3\xa9 \xf0\x9f\x98\x80\ttab\nline\x01");
             f.timeZone = "Europe/Warsaw";
             f.endTimeZone = "America/New_York";
             f.location = "Room </1>";
             f.eventDescription = "Agenda";
             f.colorID = "5";
         },
         [](Event& e) {
             e.setConferenceLink("https://zoom.us/j/123");
             e.setAttendees(
                 {Event::Attendee("a@x.com", "p1", "Ann", "accepted", true, true, std::nullopt, true),
                  Event::Attendee("r1@resource.calendar.google.com", std::nullopt, std::nullopt, std::nullopt,
                                  std::nullopt, false, std::nullopt, std::nullopt)});
             e.setGuestsCanInviteOthers(true);
             e.setGuestsCanModify(false);
             e.setGuestsCanSeeOtherGuests(true);
             e.setTransparency("transparent");
             e.setVisibility("private");
             e.setReminderMinutes(QList<int>{10, 30});
         }},
        {"all day in its zone",
         [](Event::Init& f) {
             f.isAllDay = true;
             f.timeZone = "Europe/Warsaw";
             f.startDate = at("2026-03-03T23:00:00Z");
             f.endDate = at("2026-03-04T23:00:00Z");
         },
         [](Event&) {}},
        {"recurring in its zone",
         [](Event::Init& f) {
             f.timeZone = "Europe/Warsaw";
             f.startTimeZone = "Asia/Tokyo";
             f.recurrenceRule = "FREQ=WEEKLY";
         },
         [](Event& e) {
             e.setRecurrenceLinesJSON(QString(R"(["FREQ=WEEKLY", "EXDATE:20260311T090000Z"])"));
         }},
        {"emptied recurrence, no reminders, blank title", [](Event::Init& f) { f.title = ""; },
         [](Event& e) {
             e.setRecurrenceLinesJSON(QString("[]"));
             e.setReminderMinutes(QList<int>{});
             e.setVisibility("default");
         }},
        {"conference removed", [](Event::Init&) {}, [](Event& e) { e.setShouldClearConference(true); }},
        {"conference requested", [](Event::Init&) {}, [](Event& e) { e.setRequestConference(true); }},
        {"a type this program does not know", [](Event::Init& f) { f.eventType = "someNewType"; },
         [](Event& e) { e.setRequestConference(true); }},
        {"focus time", [](Event::Init& f) { f.eventType = "focusTime"; },
         [](Event& e) { e.setRequestConference(true); }},
    };
    for (const Case& c : cases) {
        for (const Mode mode : {Mode::insert, Mode::patch, Mode::update}) {
            SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(int(mode)));
            Event::Init fields = init();
            c.fields(fields);
            Event event(fields);
            c.edit(event);
            const GoogleEventBodyText text = googleEventBodyText(event, mode);
            const json::Value object = googleEventBodyObject(event, mode);
            EXPECT_EQ(text.carriesConferenceData, carriesConferenceData(object));
            if (event.requestConference())
                EXPECT_EQ(withoutRequestId(text.text), withoutRequestId(json::encode(object)));
            else
                EXPECT_EQ(text.text.toStdString(), json::encode(object).toStdString());
        }
    }
}

TEST_F(GoogleEventBodyTest, MeetingLinkJoinsTheDescriptionOnceAndNeverForMeet) {
    struct Case {
        std::optional<QString> description;
        QString link;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {std::nullopt, "https://zoom.us/j/1", "https://zoom.us/j/1"},
        {QString("Join at HTTPS://US02WEB.ZOOM.US/j/9"), "https://zoom.us/j/1",
         "Join at HTTPS://US02WEB.ZOOM.US/j/9"},
        {QString("Notes"), "https://teams.microsoft.com/l/meetup",
         "Notes\n\nhttps://teams.microsoft.com/l/meetup"},
        {QString("Notes"), "https://meet.google.com/abc-defg-hij", "Notes"},
        {std::nullopt, "https://meet.google.com/abc-defg-hij", std::nullopt},
    };
    for (const Case& c : cases) {
        Event::Init fields = init();
        fields.eventDescription = c.description;
        Event event(fields);
        event.setConferenceLink(c.link);
        const auto sent = body(event, Mode::insert);
        if (c.expected) {
            EXPECT_EQ(sent.value("description", ""), *c.expected) << c.link.toStdString();
        } else {
            EXPECT_FALSE(sent.contains("description")) << c.link.toStdString();
        }
    }
    EXPECT_TRUE(descriptionContainsProviderLink("https://webex.com/meet/x", "see WEBEX.COM/meet/y"));
    EXPECT_FALSE(descriptionContainsProviderLink("https://webex.com/meet/x", "see zoom.us/j/1"));
    EXPECT_FALSE(descriptionContainsProviderLink("https://example.org/call", "example.org/call"));
    // The fourth service: a link under either of its country domains counts as already written.
    EXPECT_TRUE(
        descriptionContainsProviderLink("https://app.hedepy.cz/s/1", "earlier: https://hedepy.sk/s/2"));
    EXPECT_FALSE(descriptionContainsProviderLink("https://hedepy.sk/s/1", "see zoom.us/j/1"));
}

TEST_F(GoogleEventBodyTest, GmailEventsArePatchedWithTheirOwnFieldsOnly) {
    Event::Init fields = init();
    fields.eventType = "fromGmail";
    fields.location = "Airport";
    fields.colorID = "7";
    Event event(fields);
    event.setVisibility("default");
    event.setConferenceLink("https://zoom.us/j/1");
    EXPECT_EQ(body(event, Mode::patch), nlohmann::json::parse(R"({
        "colorId": "7", "attendees": [], "visibility": "default", "reminders": {"useDefault": true}})"));

    event.setAttendees({Event::Attendee("r1@resource.calendar.google.com", std::nullopt, "Room", std::nullopt,
                                        std::nullopt, std::nullopt, true, std::nullopt)});
    EXPECT_EQ(
        body(event, Mode::patch)["attendees"],
        nlohmann::json::parse(R"([{"email": "r1@resource.calendar.google.com", "displayName": "Room"}])"));
}

// A patch is merged into Google's copy, so a field the user cleared must be
// sent as null (or its default), or Google keeps the old value.
TEST_F(GoogleEventBodyTest, APatchClearsWhatTheUserRemovedAndWholeBodiesLeaveItOut) {
    Event plain(init());
    const auto patch = body(plain, Mode::patch);
    for (const char* key : {"location", "description", "colorId", "transparency"}) {
        ASSERT_TRUE(patch.contains(key)) << key;
        EXPECT_TRUE(patch[key].is_null()) << key;
    }
    EXPECT_EQ(patch["visibility"], "default");
    for (const Mode whole : {Mode::insert, Mode::update})
        for (const char* key : {"location", "description", "colorId", "transparency", "visibility"})
            EXPECT_FALSE(body(plain, whole).contains(key)) << key;

    Event::Init gmail = init();
    gmail.eventType = "fromGmail";
    EXPECT_TRUE(body(Event(gmail), Mode::patch)["colorId"].is_null());
}

// Google merges a patch into its copy: a start that now gives "dateTime"
// must clear the "date" it had, or Google holds both and refuses the event.
TEST_F(GoogleEventBodyTest, APatchSendsTheTimeKeyItNoLongerUsesAsNull) {
    Event timed(init());
    Event::Init dayFields = init();
    dayFields.isAllDay = true;
    Event day(dayFields);
    for (const char* edge : {"start", "end"}) {
        const auto timedEdge = body(timed, Mode::patch)[edge];
        EXPECT_TRUE(timedEdge.contains("dateTime")) << edge;
        ASSERT_TRUE(timedEdge.contains("date")) << edge;
        EXPECT_TRUE(timedEdge["date"].is_null()) << edge;

        const auto dayEdge = body(day, Mode::patch)[edge];
        EXPECT_TRUE(dayEdge["date"].is_string()) << edge;
        ASSERT_TRUE(dayEdge.contains("dateTime")) << edge;
        EXPECT_TRUE(dayEdge["dateTime"].is_null()) << edge;

        for (const Mode whole : {Mode::insert, Mode::update}) {
            EXPECT_FALSE(body(timed, whole)[edge].contains("date")) << edge;
            EXPECT_FALSE(body(day, whole)[edge].contains("dateTime")) << edge;
        }
    }
}

// A patch of the fields an edit changed carries only their keys, each as the
// whole patch writes it; a field with no known place gives no partial body.
TEST_F(GoogleEventBodyTest, APartialPatchCarriesOnlyTheKeysOfTheChangedFields) {
    Event::Init fields = init();
    fields.timeZone = "Europe/Berlin";
    fields.location = "Room 7";
    Event event(fields);
    event.setAttendeesJSON(std::nullopt);
    const nlohmann::json whole = body(event, Mode::patch);
    struct Case {
        QStringList changed;
        nlohmann::json expected;
    };
    const std::vector<Case> cases = {
        {{"title"}, {{"summary", "Planning"}}},
        {{"startDate", "timeZone"}, {{"start", whole["start"]}, {"end", whole["end"]}}},
        {{"location", "zoomMeetingID"}, {{"location", "Room 7"}}},
        {{"attendeesJSON"}, {{"attendees", nlohmann::json::array()}}},
        {{"reminderMinutesJSON", "colorID"}, {{"reminders", whole["reminders"]}, {"colorId", nullptr}}},
        {{"travelDurationSeconds"}, nlohmann::json::object()},
    };
    for (const Case& c : cases) {
        const auto partial = googleEventPatchBody(event, c.changed);
        ASSERT_TRUE(partial.has_value()) << c.changed.join(",").toStdString();
        EXPECT_EQ(nlohmann::json::parse(json::encode(*partial).toStdString()), c.expected)
            << c.changed.join(",").toStdString();
    }
    EXPECT_FALSE(googleEventPatchBody(event, {"title", "eventType"}).has_value());
    event.setRequestConference(true);
    EXPECT_TRUE(googleEventPatchBody(event, {"title"})->contains("conferenceData"));
}

TEST_F(GoogleEventBodyTest, FocusTimeBodyIsTimedOpaqueAndTypedOnInsert) {
    Event::Init fields = init();
    fields.eventType = "focusTime";
    fields.timeZone = " Europe/Warsaw ";
    fields.focusTimeAutoDeclineMode = "declineOnlyNewConflictingInvitations";
    fields.focusTimeChatStatus = "doNotDisturb";
    fields.focusTimeDeclineMessage = "";
    fields.location = "Desk";
    Event event(fields);
    event.setTransparency("transparent");
    event.setVisibility("default");
    event.setRequestConference(true);
    const auto expected = nlohmann::json::parse(R"({
        "start": {"dateTime": "2026-03-04T09:00:00Z", "timeZone": "Europe/Warsaw"},
        "end": {"dateTime": "2026-03-04T10:00:00Z", "timeZone": "Europe/Warsaw"},
        "focusTimeProperties": {"autoDeclineMode": "declineOnlyNewConflictingInvitations",
                                "chatStatus": "doNotDisturb", "declineMessage": ""},
        "summary": "Planning", "transparency": "opaque", "eventType": "focusTime",
        "visibility": "default", "reminders": {"useDefault": true}})");
    EXPECT_EQ(body(event, Mode::insert), expected);

    auto patched = expected;
    patched.erase("eventType");
    patched["start"]["date"] = nullptr;
    patched["end"]["date"] = nullptr;
    EXPECT_EQ(body(event, Mode::patch), patched);
}

TEST_F(GoogleEventBodyTest, OutOfOfficeBodyTrimsItsModeAndSkipsBlankOnes) {
    Event::Init fields = init();
    fields.eventType = "outOfOffice";
    fields.outOfOfficeAutoDeclineMode = "  ";
    Event blank(fields);
    EXPECT_EQ(body(blank, Mode::insert)["outOfOfficeProperties"], nlohmann::json::object());
    EXPECT_EQ(body(blank, Mode::insert)["eventType"], "outOfOffice");
    EXPECT_EQ(body(blank, Mode::insert)["transparency"], "opaque");

    fields.id = "cal__e2";
    fields.outOfOfficeAutoDeclineMode = " declineAllConflictingInvitations ";
    fields.outOfOfficeDeclineMessage = "Away";
    Event set(fields);
    EXPECT_EQ(body(set, Mode::patch)["outOfOfficeProperties"],
              nlohmann::json::parse(R"({"autoDeclineMode": "declineAllConflictingInvitations",
                                        "declineMessage": "Away"})"));
}

TEST_F(GoogleEventBodyTest, WorkingLocationUpdateIsAFullTypedReplacement) {
    Event::Init fields = init("2026-03-04T08:00:00Z", "2026-03-04T16:00:00Z");
    fields.eventType = "workingLocation";
    fields.timeZone = "Europe/Warsaw";
    fields.recurrenceRule = "FREQ=WEEKLY";
    fields.workingLocationType = "officeLocation";
    fields.workingLocationOfficeBuildingID = " B1 ";
    fields.workingLocationOfficeFloorID = "  ";
    fields.workingLocationOfficeDeskID = "D4";
    fields.workingLocationOfficeLabel = "HQ";
    fields.colorID = "3";
    Event event(fields);
    event.setReminderMinutes(QList<int>{10});
    EXPECT_EQ(body(event, Mode::update), nlohmann::json::parse(R"({
        "start": {"dateTime": "2026-03-04T08:00:00Z", "timeZone": "Europe/Warsaw"},
        "end": {"dateTime": "2026-03-04T16:00:00Z", "timeZone": "Europe/Warsaw"},
        "workingLocationProperties": {"type": "officeLocation",
                                      "officeLocation": {"buildingId": "B1", "deskId": "D4", "label": "HQ"}},
        "visibility": "public", "transparency": "transparent", "eventType": "workingLocation",
        "recurrence": ["RRULE:FREQ=WEEKLY"]})"));

    const auto patched = body(event, Mode::patch);
    EXPECT_FALSE(patched.contains("recurrence"));
    EXPECT_FALSE(patched.contains("eventType"));

    event.setRecurrenceLinesJSON("[]");
    event.setRecurrenceRule(std::nullopt);
    EXPECT_EQ(body(event, Mode::update)["recurrence"], nlohmann::json::array());
    EXPECT_EQ(body(event, Mode::patch)["recurrence"], nlohmann::json::array());
}

TEST_F(GoogleEventBodyTest, WorkingLocationPropertiesByType) {
    struct Case {
        std::optional<QString> type;
        const char* expected;  // nullptr: refused
    };
    const Case cases[] = {
        {QString(" homeOffice\n"), R"({"type": "homeOffice"})"},
        {QString("customLocation"), R"({"type": "customLocation", "customLocation": {"label": "Cafe"}})"},
        {QString("officeLocation"), R"({"type": "officeLocation", "officeLocation": {}})"},
        {QString("HomeOffice"), nullptr},
        {std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        Event::Init fields = init();
        fields.eventType = "workingLocation";
        fields.workingLocationType = c.type;
        fields.workingLocationCustomLabel = " Cafe ";
        fields.workingLocationOfficeFloorSectionID = " ";
        Event event(fields);
        if (c.expected) {
            EXPECT_EQ(parsed(json::encode(workingLocationProperties(event))),
                      nlohmann::json::parse(c.expected));
        } else {
            EXPECT_EQ(refusal(event, Mode::insert),
                      "Google Working Location requires homeOffice, officeLocation, or customLocation");
        }
    }
}

TEST_F(GoogleEventBodyTest, BirthdayOnTwentyNinthFebruaryRepeatsOnFebruaryEnd) {
    Event::Init fields = init("2028-02-29T10:00:00Z", "2028-02-29T11:00:00Z");
    fields.eventType = "birthday";
    fields.timeZone = "Europe/Warsaw";
    Event event(fields);
    event.setVisibility("public");
    event.setTransparency("opaque");
    EXPECT_EQ(body(event, Mode::insert), nlohmann::json::parse(R"({
        "summary": "Planning", "reminders": {"useDefault": true},
        "start": {"date": "2028-02-29"}, "end": {"date": "2028-03-01"},
        "eventType": "birthday", "birthdayProperties": {"type": "birthday"},
        "recurrence": ["RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=-1"],
        "visibility": "private", "transparency": "transparent"})"));

    EXPECT_EQ(body(event, Mode::patch), nlohmann::json::parse(R"({
        "summary": "Planning", "reminders": {"useDefault": true},
        "start": {"date": "2028-02-29", "dateTime": null}, "end": {"date": "2028-03-01", "dateTime": null}})"));
}

TEST_F(GoogleEventBodyTest, BirthdayFromAContactNeverChangesItsDate) {
    Event::Init fields = init();
    fields.eventType = "birthday";
    fields.birthdayContact = "people/c42";
    fields.colorID = "2";
    Event event(fields);
    for (const Mode mode : {Mode::patch, Mode::update}) {
        EXPECT_EQ(body(event, mode), nlohmann::json::parse(R"({
            "summary": "Planning", "colorId": "2", "reminders": {"useDefault": true}})"));
    }
}

TEST_F(GoogleEventBodyTest, EventsGoogleWouldRejectAreRefusedWithTheRuleTheyBreak) {
    struct Case {
        const char* type;
        const char* start;
        const char* end;
        bool allDay;
        std::optional<QString> zone;
        bool recurring;
        Mode mode;
        std::string expected;
    };
    const char* nine = "2026-03-04T09:00:00Z";
    const char* ten = "2026-03-04T10:00:00Z";
    const Case cases[] = {
        {"focusTime", nine, ten, true, QString("Europe/Warsaw"), false, Mode::insert,
         "Google Focus Time must have a timed range with end after start"},
        {"focusTime", nine, nine, false, QString("Europe/Warsaw"), false, Mode::patch,
         "Google Focus Time must have a timed range with end after start"},
        {"outOfOffice", nine, nine, false, QString("Europe/Warsaw"), false, Mode::insert,
         "Google Out of Office must have a timed range with end after start"},
        {"focusTime", nine, ten, false, QString("  "), true, Mode::insert,
         "Recurring Google Focus Time requires an IANA time zone"},
        {"focusTime", nine, ten, false, QString("Mars/Olympus"), true, Mode::insert,
         "Recurring Google Focus Time requires an IANA time zone"},
        {"outOfOffice", nine, ten, false, std::nullopt, true, Mode::insert,
         "Recurring Google Out of Office requires an IANA time zone"},
        {"workingLocation", ten, nine, false, QString("Europe/Warsaw"), false, Mode::update,
         "Google Working Location must end after it starts"},
        {"workingLocation", "2026-03-03T23:00:00Z", "2026-03-05T23:00:00Z", true, QString("Europe/Warsaw"),
         false, Mode::insert, "All-day Google Working Location must span exactly one day"},
        {"workingLocation", nine, ten, false, std::nullopt, true, Mode::insert,
         "Recurring timed Google Working Location requires an IANA time zone"},
        {"fromGmail", nine, ten, false, std::nullopt, false, Mode::insert,
         "Google Calendar does not support inserting events from Gmail"},
        {"fromGmail", nine, ten, false, std::nullopt, false, Mode::update,
         "Google Calendar does not support inserting events from Gmail"},
        // Passing cases: a series instance, an all-day one-day location without a zone.
        {"focusTime", nine, ten, false, std::nullopt, true, Mode::insert, ""},
        {"workingLocation", "2026-03-03T15:00:00Z", "2026-03-04T15:00:00Z", true, std::nullopt, true,
         Mode::insert, ""},
    };
    int index = 0;
    for (const Case& c : cases) {
        Event::Init fields = init(c.start, c.end);
        fields.id = QString("cal__e%1").arg(index++);
        fields.eventType = QString::fromLatin1(c.type);
        fields.isAllDay = c.allDay;
        fields.timeZone = c.zone;
        fields.workingLocationType = "homeOffice";
        if (c.recurring) fields.recurrenceRule = "FREQ=DAILY";
        if (c.expected.empty() && c.recurring && !c.allDay) fields.recurringEventID = "series1";
        const Event event(fields);
        EXPECT_EQ(refusal(event, c.mode), c.expected) << c.type << " #" << index;
    }
}

}  // namespace
}  // namespace orvu
