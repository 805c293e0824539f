/*
 * Checks the meeting service against a fake Zoom server on the loopback address: the JSON it
 * sends, how it reads the answers, and where it lets the bearer token go. A test builds a payload,
 * calls the service through the rig's transport, and then looks at the result or at the requests
 * the fake recorded. The table tests queue one reply for each case on the matching route, so that
 * a single answer decides the outcome. Create, update and delete judge answers differently: a
 * missing join_url is an error for a create but not for an update, and a 404 is an error for an
 * update but not for a delete.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "Support/FakeOAuth/FakeZoom.h"
#include "orvu_Calendar/Accounts/ZoomMeetingsService.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

using test::FakeZoom;
using test::Reply;

// The fixture seeds the fake with this same value, and the tests pass it with each call.
const QString kToken = QStringLiteral("zoom-access-meetings");
// 2026-03-05 13:00:00 UTC.
const Date kStart = Date::fromUnixSeconds(1772715600);

// Minutes may be fractional or negative: 90 + 40.0 / 60 ends 5440 s after the start, and -30 ends
// 1800 s before it. A missing zone and an empty one are different inputs.
ZoomMeetingPayload payload(QString topic, double minutes,
                           std::optional<QString> zone = QStringLiteral("Europe/Warsaw")) {
    return ZoomMeetingPayload{std::move(topic), kStart, kStart.addingSeconds(minutes * 60), std::move(zone)};
}

class ZoomMeetingsServiceTest : public ::testing::Test {
protected:
    ZoomMeetingsServiceTest() { zoom.seedTokens(kToken.toStdString(), "zoom-refresh-meetings"); }

    // The scope ties the token to the fake's own host and port. A new service is built for each
    // use; in test::run(service().createMeeting(...)) the temporary lives until the whole
    // expression is done, so it outlasts the task.
    ZoomMeetingsService service() const {
        return ZoomMeetingsService(zoom.url(FakeZoom::kApiRoot),
                                   BearerTokenScope{QStringLiteral("127.0.0.1"), zoom.server().port(), true},
                                   rig.transport);
    }
    nlohmann::json lastBody(const char* method) {
        const auto requests = zoom.server().requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it)
            if (it->method == method) return nlohmann::json::parse(it->body);
        return nullptr;
    }

    FakeZoom zoom;
    test::MeetingRig rig;
};

TEST_F(ZoomMeetingsServiceTest, RequestBodyFollowsThePayload) {
    struct Case {
        const char* name;
        ZoomMeetingPayload payload;
        std::string topic;
        int duration;
        std::string timezone;
    };
    // Differs from the payload's usual zone, so the case without a zone shows where its value came
    // from.
    TimeZone::setCurrentForTesting(TimeZone::named(QStringLiteral("Asia/Tokyo")));
    // Durations are cut to whole minutes and raised to at least 15: 15:59 gives 15, 16 stays 16,
    // 90:40 gives 90, and an end before the start gives 15. An empty topic is replaced, but a
    // single space is kept.
    const std::vector<Case> cases = {
        {"empty topic", payload(QString(), 60), "Meeting", 60, "Europe/Warsaw"},
        {"one space stays", payload(QStringLiteral(" "), 60), " ", 60, "Europe/Warsaw"},
        {"zero length", payload(QStringLiteral("T"), 0), "T", 15, "Europe/Warsaw"},
        {"ten minutes", payload(QStringLiteral("T"), 10), "T", 15, "Europe/Warsaw"},
        {"15:59", payload(QStringLiteral("T"), 15 + 59.0 / 60), "T", 15, "Europe/Warsaw"},
        {"16 minutes", payload(QStringLiteral("T"), 16), "T", 16, "Europe/Warsaw"},
        {"90:40", payload(QStringLiteral("T"), 90 + 40.0 / 60), "T", 90, "Europe/Warsaw"},
        {"end before start", payload(QStringLiteral("T"), -30), "T", 15, "Europe/Warsaw"},
        {"no zone: the system's", payload(QStringLiteral("T"), 30, std::nullopt), "T", 30, "Asia/Tokyo"},
        {"empty zone stays empty", payload(QStringLiteral("T"), 30, QString()), "T", 30, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json body =
            nlohmann::json::parse(ZoomMeetingsService::requestBody(c.payload).toStdString());
        // Parsing sorts the keys and undoes escapes, so this comparison covers the values alone.
        // Key order and the escaped slash are checked by the literal text further down.
        EXPECT_EQ(body.dump(),
                  nlohmann::json({{"topic", c.topic},
                                  {"type", 2},
                                  {"start_time", "2026-03-05T13:00:00Z"},
                                  {"duration", c.duration},
                                  {"timezone", c.timezone},
                                  {"settings", {{"join_before_host", false}, {"waiting_room", true}}}})
                      .dump());
    }
    // The override is not tied to this fixture, so without the reset it would carry over into
    // later tests of the same process.
    TimeZone::setCurrentForTesting(std::nullopt);
    // Keys in this order, compact.
    EXPECT_EQ(
        ZoomMeetingsService::requestBody(payload(QStringLiteral("T"), 30)).toStdString(),
        R"({"topic":"T","type":2,"start_time":"2026-03-05T13:00:00Z","duration":30,"timezone":"Europe\/Warsaw",)"
        R"("settings":{"join_before_host":false,"waiting_room":true}})");
}

TEST_F(ZoomMeetingsServiceTest, CreateUpdateAndDeleteAMeetingAtZoom) {
    const ZoomMeetingResult created =
        test::run(service().createMeeting(kToken, payload(QStringLiteral("Plan"), 30)));
    // The returned id has to be the one under which the fake stored the meeting.
    EXPECT_TRUE(zoom.meeting(created.meetingID.toStdString()));
    EXPECT_EQ(created.joinURL.toStdString(),
              "https://zoom.example/j/" + created.meetingID.toStdString() + "?pwd=Zk9");
    EXPECT_EQ(created.passcode, QStringLiteral("Zk9"));
    EXPECT_TRUE(created.startURL);
    const auto create = zoom.server().requests("POST", FakeZoom::kCreatePath).front();
    EXPECT_EQ(create.header("Authorization"), "Bearer " + kToken.toStdString());
    EXPECT_EQ(create.header("Content-Type"), "application/json");

    // Zoom answers an update with 204 and no body: no result, no error.
    EXPECT_FALSE(
        test::run(service().updateMeeting(kToken, created.meetingID, payload(QStringLiteral("Moved"), 45))));
    // The update itself returns nothing, so the new topic is read from the fake.
    EXPECT_EQ(nlohmann::json::parse(*zoom.meeting(created.meetingID.toStdString())).at("topic"), "Moved");

    test::run(service().deleteMeeting(kToken, created.meetingID));
    EXPECT_FALSE(zoom.meeting(created.meetingID.toStdString()));
    // Gone already: still success.
    test::run(service().deleteMeeting(kToken, created.meetingID));
}

// One queued answer decides each case: a result, a service error with a message, or a decoding
// error when the JSON has the wrong shape.
TEST_F(ZoomMeetingsServiceTest, CreateAnswersDecideTheResult) {
    struct Case {
        const char* name;
        Reply reply;
        std::optional<ZoomMeetingResult> result;
        std::optional<QString> failure;  // invalidResponse message; neither: a decoding error
    };
    // The id 85746065432 does not fit into 32 bits and must come out digit for digit, while an id
    // sent as text is a decoding error. An error body becomes the message: 1000 characters are cut
    // to 299 plus an ellipsis, 300 in all; invalid UTF-8 gives "unknown", and an empty body an
    // empty message.
    const std::vector<Case> cases = {
        {"numeric id in decimal",
         Reply::json(201, R"({"id":85746065432,"join_url":"https://j","password":"p"})"),
         ZoomMeetingResult{QStringLiteral("85746065432"), QStringLiteral("https://j"), std::nullopt,
                           QStringLiteral("p")},
         std::nullopt},
        {"empty join_url accepted", Reply::json(201, R"({"id":1,"join_url":""})"),
         ZoomMeetingResult{QStringLiteral("1"), QString(), std::nullopt, std::nullopt}, std::nullopt},
        {"no join_url", Reply::json(201, R"({"id":1})"), std::nullopt,
         QStringLiteral("Zoom meeting created without join_url")},
        {"id as text", Reply::json(201, R"({"id":"1","join_url":"https://j"})"), std::nullopt, std::nullopt},
        {"refusal carries Zoom's body", Reply::json(401, R"({"code":124,"message":"Invalid access token."})"),
         std::nullopt, QStringLiteral(R"({"code":124,"message":"Invalid access token."})")},
        {"body that is not UTF-8", Reply::text(500, std::string("\xff\xfe", 2)), std::nullopt,
         QStringLiteral("unknown")},
        {"empty error body", Reply::empty(500), std::nullopt, QString()},
        {"long error body is cut", Reply::text(400, std::string(1000, 'e')), std::nullopt,
         QString(299, QLatin1Char('e')) + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queued for the single create request that this case sends.
        zoom.server().route("POST", FakeZoom::kCreatePath).enqueue(c.reply);
        // The order matters for reading the table: a result is looked for first, then a message,
        // and a case with neither expects the decoding error.
        if (c.result) {
            EXPECT_EQ(test::run(service().createMeeting(kToken, payload(QStringLiteral("T"), 30))),
                      *c.result);
        } else if (c.failure) {
            const auto error = test::errorOf<ZoomMeetingsServiceError>(
                [&] { test::run(service().createMeeting(kToken, payload(QStringLiteral("T"), 30))); });
            EXPECT_EQ(error.kind(), ZoomMeetingsServiceError::Case::invalidResponse);
            EXPECT_EQ(error.message(), *c.failure);
        } else {
            EXPECT_THROW(test::run(service().createMeeting(kToken, payload(QStringLiteral("T"), 30))),
                         json::DecodeError);
        }
    }
}

TEST_F(ZoomMeetingsServiceTest, UpdateAnswersDecideTheResult) {
    struct Case {
        const char* name;
        Reply reply;
        // Empty together with an empty failure means success without a meeting, not an error as in
        // the create table.
        std::optional<ZoomMeetingResult> result;
        std::optional<QString> failure;
    };
    // After a 200 the update counts as done even if the body is no JSON or lacks join_url; the
    // caller just gets no meeting back. A 404 is an error here, because there is nothing to
    // update.
    const std::vector<Case> cases = {
        {"204 without body", Reply::empty(204), std::nullopt, std::nullopt},
        {"200 with a body that is not JSON", Reply::text(200, "ok"), std::nullopt, std::nullopt},
        {"200 without join_url", Reply::json(200, R"({"id":7})"), std::nullopt, std::nullopt},
        {"200 with a meeting", Reply::json(200, R"({"id":7,"join_url":"https://j","start_url":"https://s"})"),
         ZoomMeetingResult{QStringLiteral("7"), QStringLiteral("https://j"), QStringLiteral("https://s"),
                           std::nullopt},
         std::nullopt},
        {"404 throws", Reply::json(404, R"({"code":3001,"message":"Meeting does not exist: 7."})"),
         std::nullopt, QStringLiteral(R"({"code":3001,"message":"Meeting does not exist: 7."})")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zoom.server().route("PATCH", FakeZoom::kMeetingPath).enqueue(c.reply);
        if (c.failure) {
            const auto error = test::errorOf<ZoomMeetingsServiceError>([&] {
                test::run(
                    service().updateMeeting(kToken, QStringLiteral("7"), payload(QStringLiteral("T"), 30)));
            });
            EXPECT_EQ(error.message(), *c.failure);
        } else {
            // Compares the whole optional, so a meeting returned where none is expected fails as
            // well.
            EXPECT_EQ(test::run(service().updateMeeting(kToken, QStringLiteral("7"),
                                                        payload(QStringLiteral("T"), 30))),
                      c.result);
        }
    }
}

TEST_F(ZoomMeetingsServiceTest, DeleteFailsOnRefusalsOtherThan404) {
    // A 404 would pass as already deleted; this 400 has to surface, with the answer's body as the
    // message.
    zoom.server().route("DELETE", FakeZoom::kMeetingPath).enqueue(Reply::json(400, R"({"code":3000})"));
    const auto error = test::errorOf<ZoomMeetingsServiceError>(
        [&] { test::run(service().deleteMeeting(kToken, QStringLiteral("7"))); });
    EXPECT_EQ(error.message(), QStringLiteral(R"({"code":3000})"));
}

TEST_F(ZoomMeetingsServiceTest, MeetingIDsThatAreNotZoomNumbersAreRefusedUnsent) {
    // The id becomes part of the request path, so a slash, dots or a percent escape could point
    // the request elsewhere. A sign, a space, a letter, an empty id and a number of 21 digits are
    // refused too.
    for (const char* id :
         {"", "12a", "../users/me", "1/2", "1%2F2", " 12", "%31", "-5", "123456789012345678901"}) {
        SCOPED_TRACE(id);
        const QString meetingID = QString::fromUtf8(id);
        const auto update = test::errorOf<ZoomMeetingsServiceError>(
            [&] { test::run(service().updateMeeting(kToken, meetingID, payload(QStringLiteral("T"), 30))); });
        EXPECT_EQ(update.kind(), ZoomMeetingsServiceError::Case::invalidMeetingID);
        const auto remove = test::errorOf<ZoomMeetingsServiceError>(
            [&] { test::run(service().deleteMeeting(kToken, meetingID)); });
        EXPECT_EQ(remove.kind(), ZoomMeetingsServiceError::Case::invalidMeetingID);
    }
    // Checked after the whole loop: the refusals came before anything was sent. The valid delete
    // below is therefore the first request in the list.
    EXPECT_TRUE(zoom.server().requests().empty());
    // A numeric id goes as one path segment.
    zoom.server().route("DELETE", FakeZoom::kMeetingPath).enqueue(Reply::empty(204));
    test::run(service().deleteMeeting(kToken, QStringLiteral("85746065432")));
    EXPECT_EQ(zoom.server().requests().front().rawPath, "/v2/meetings/85746065432");
}

TEST_F(ZoomMeetingsServiceTest, AnAPIRootOutsideTheZoomDomainGetsNoToken) {
    test::TestHttpServer elsewhere;
    // The root points to the second server while the scope still names the fake's port, so the
    // token may not be sent to this root.
    const ZoomMeetingsService outside(
        elsewhere.url(QStringLiteral("/v2/")),
        BearerTokenScope{QStringLiteral("127.0.0.1"), zoom.server().port(), true}, rig.transport);
    // Creating and deleting are both tried, since each builds its own request and has to respect
    // the scope.
    EXPECT_THROW(test::run(outside.createMeeting(kToken, payload(QStringLiteral("T"), 30))),
                 ZoomMeetingsServiceError);
    EXPECT_THROW(test::run(outside.deleteMeeting(kToken, QStringLiteral("7"))), ZoomMeetingsServiceError);
    EXPECT_TRUE(elsewhere.requests().empty());
    // A redirect from Zoom is not followed: the token stays with Zoom.
    elsewhere.route("POST", "/.*").respond(Reply::json(201, R"({"id":1,"join_url":"https://j"})"));
    // A 307 asks the client to repeat the POST at the new address. The other server would answer
    // with a valid meeting, so a followed redirect would make the create succeed and the
    // expectation below fail.
    zoom.server()
        .route("POST", FakeZoom::kCreatePath)
        .enqueue(Reply::empty(307).withHeader(
            "Location", elsewhere.url(QStringLiteral("/v2/users/me/meetings")).toString().toStdString()));
    EXPECT_THROW(test::run(service().createMeeting(kToken, payload(QStringLiteral("T"), 30))),
                 ZoomMeetingsServiceError);
    // The error alone would not show where the request went; the empty list proves that the
    // redirect target was not contacted.
    EXPECT_TRUE(elsewhere.requests().empty());
}

}  // namespace
}  // namespace orvu
