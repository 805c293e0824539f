#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvuFoundation/Json/Json.h"
#include "Support/FakeOAuth/FakeMicrosoft.h"
#include "orvu_Calendar/Accounts/TeamsMeetingsService.h"
#include "tests/Accounts/MeetingTestSupport.h"

namespace orvu {
namespace {

using test::FakeMicrosoft;
using test::Reply;

const QString kToken = QStringLiteral("ms-access-meetings");
const Date kStart = Date::fromUnixSeconds(1772715600);  // 2026-03-05 13:00:00 UTC
const QString kLicence = QStringLiteral(
    "Microsoft rejected Teams meeting creation (9024). Check that this is a work/school account with an "
    "active "
    "Teams license and a meeting policy that allows scheduling.");

ZoomMeetingPayload payload(QString topic = QStringLiteral("Plan")) {
    return ZoomMeetingPayload{std::move(topic), kStart, kStart.addingSeconds(1800),
                              QStringLiteral("Asia/Tokyo")};
}

class TeamsMeetingsServiceTest : public ::testing::Test {
protected:
    TeamsMeetingsServiceTest() { microsoft.seedTokens(kToken.toStdString(), "ms-refresh-meetings"); }

    TeamsMeetingsService service() const {
        return TeamsMeetingsService(microsoft.url(FakeMicrosoft::kGraphRoot), rig.transport);
    }

    FakeMicrosoft microsoft;
    test::MeetingRig rig;
};

TEST_F(TeamsMeetingsServiceTest, RequestBodyIsSubjectAndUTCTimes) {
    EXPECT_EQ(
        TeamsMeetingsService::requestBody(payload()).toStdString(),
        R"({"subject":"Plan","startDateTime":"2026-03-05T13:00:00Z","endDateTime":"2026-03-05T13:30:00Z"})");
    EXPECT_EQ(nlohmann::json::parse(TeamsMeetingsService::requestBody(payload(QString())).toStdString())
                  .at("subject"),
              "Meeting");
    // An end before the start goes unchanged.
    ZoomMeetingPayload backwards = payload();
    backwards.endDate = kStart.addingSeconds(-60);
    EXPECT_EQ(
        nlohmann::json::parse(TeamsMeetingsService::requestBody(backwards).toStdString()).at("endDateTime"),
        "2026-03-05T12:59:00Z");
}

TEST_F(TeamsMeetingsServiceTest, CreateUpdateAndDeleteAnOnlineMeetingAtGraph) {
    const TeamsMeetingResult created = test::run(service().createMeeting(kToken, payload()));
    EXPECT_TRUE(microsoft.meeting(created.meetingID.toStdString()));
    EXPECT_FALSE(created.joinURL.isEmpty());
    const auto create = microsoft.server().requests("POST", FakeMicrosoft::kMeetingsPath).front();
    EXPECT_EQ(create.header("Authorization"), "Bearer " + kToken.toStdString());

    const std::optional<TeamsMeetingResult> updated =
        test::run(service().updateMeeting(kToken, created.meetingID, payload(QStringLiteral("Moved"))));
    EXPECT_EQ(updated, created);
    EXPECT_EQ(nlohmann::json::parse(*microsoft.meeting(created.meetingID.toStdString())).at("subject"),
              "Moved");

    test::run(service().deleteMeeting(kToken, created.meetingID));
    EXPECT_FALSE(microsoft.meeting(created.meetingID.toStdString()));
    test::run(service().deleteMeeting(kToken, created.meetingID));  // 404: gone already
    // Update of a missing meeting throws Graph's message.
    const auto error = test::errorOf<TeamsMeetingsServiceError>(
        [&] { test::run(service().updateMeeting(kToken, created.meetingID, payload())); });
    EXPECT_EQ(error.message(),
              QStringLiteral("The meeting was not found. Request ID: 0f6d3c2a-1b4e-4f5a-8c9d-7e6f5a4b3c2d"));
}

TEST_F(TeamsMeetingsServiceTest, GraphRefusalsBecomeOneReadableMessage) {
    struct Case {
        const char* name;
        std::string body;
        QString message;
    };
    const std::vector<Case> cases = {
        {"message and request id",
         R"({"error":{"code":"Forbidden","message":"Access denied","innerError":{"request-id":"r1"}}})",
         QStringLiteral("Access denied Request ID: r1")},
        {"code without message", R"({"error":{"code":"Forbidden","innerError":{"request-id":"r1"}}})",
         QStringLiteral("Forbidden Request ID: r1")},
        {"empty request id adds nothing",
         R"({"error":{"code":"Forbidden","message":"Access denied",)"
         R"("innerError":{"request-id":""}}})",
         QStringLiteral("Access denied")},
        {"empty message is kept", R"({"error":{"code":"Forbidden","message":""}})", QString()},
        {"9024 licence refusal",
         R"({"error":{"code":"General","message":"9024: TeamsMeetingProcessorException: x",)"
         R"("innerError":{"request-id":"r2"}}})",
         kLicence + QStringLiteral(" Request ID: r2")},
        {"neither message nor code", R"({"error":{}})", QStringLiteral("Microsoft Graph request failed")},
        {"plain text", "Service Unavailable", QStringLiteral("Service Unavailable")},
        {"empty body", "", QString()},
        {"neither JSON nor UTF-8", std::string("\xff\xfe", 2),
         QStringLiteral("Microsoft Graph request failed")},
        {"control characters and length",
         nlohmann::json{{"error", {{"message", "a\tb" + std::string(500, 'm')}}}}.dump(),
         QStringLiteral("a b") + QString(296, QLatin1Char('m')) + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TeamsMeetingsService::graphErrorMessage(QByteArray::fromStdString(c.body)), c.message);
    }
    // Through a real refusal, and the description explains 9024 again without change.
    microsoft.server().route("POST", FakeMicrosoft::kMeetingsPath).enqueue(Reply::json(403, cases[4].body));
    const auto error = test::errorOf<TeamsMeetingsServiceError>(
        [&] { test::run(service().createMeeting(kToken, payload())); });
    EXPECT_EQ(error.message(), cases[4].message);
    EXPECT_EQ(error.errorDescription(), cases[4].message);
}

TEST_F(TeamsMeetingsServiceTest, CreateAndUpdateAnswersDecideTheResult) {
    microsoft.server()
        .route("POST", FakeMicrosoft::kMeetingsPath)
        .enqueue(Reply::json(201, R"({"id":"m1","joinWebUrl":""})"));
    const auto error = test::errorOf<TeamsMeetingsServiceError>(
        [&] { test::run(service().createMeeting(kToken, payload())); });
    EXPECT_EQ(error.message(), QStringLiteral("Teams meeting created without joinWebUrl"));
    microsoft.server()
        .route("POST", FakeMicrosoft::kMeetingsPath)
        .enqueue(Reply::json(201, R"({"joinWebUrl":"j"})"));
    EXPECT_THROW(test::run(service().createMeeting(kToken, payload())), json::DecodeError);

    struct Case {
        const char* name;
        Reply reply;
        std::optional<TeamsMeetingResult> result;
    };
    const std::vector<Case> cases = {
        {"204 without body", Reply::empty(204), std::nullopt},
        {"empty joinWebUrl is accepted", Reply::json(200, R"({"id":"m1","joinWebUrl":""})"),
         TeamsMeetingResult{QStringLiteral("m1"), QString()}},
        {"no joinWebUrl", Reply::json(200, R"({"id":"m1"})"), std::nullopt},
        {"not JSON", Reply::text(200, "ok"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        microsoft.server().route("PATCH", FakeMicrosoft::kMeetingPath).enqueue(c.reply);
        EXPECT_EQ(test::run(service().updateMeeting(kToken, QStringLiteral("m1"), payload())), c.result);
    }
}

TEST_F(TeamsMeetingsServiceTest, MeetingIDsGoAsOneEncodedPathSegment) {
    struct Case {
        const char* id;
        std::string rawPath;  // empty: refused unsent
    };
    const std::vector<Case> cases = {
        {"MSo1N2Y5_-x", "/v1.0/me/onlineMeetings/MSo1N2Y5_-x"},
        {"a/b", "/v1.0/me/onlineMeetings/a%2Fb"},
        {"a?b#c", "/v1.0/me/onlineMeetings/a%3Fb%23c"},
        {"a b%", "/v1.0/me/onlineMeetings/a%20b%25"},
        {"", ""},
        {".", ""},
        {"..", ""},
    };
    microsoft.server().route("DELETE", "/v1.0/.*").respond(Reply::empty(204));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        microsoft.server().clearRequests();
        if (c.rawPath.empty()) {
            const auto error = test::errorOf<TeamsMeetingsServiceError>(
                [&] { test::run(service().deleteMeeting(kToken, QString::fromUtf8(c.id))); });
            EXPECT_EQ(error.kind(), TeamsMeetingsServiceError::Case::invalidMeetingID);
            EXPECT_TRUE(microsoft.server().requests().empty());
        } else {
            test::run(service().deleteMeeting(kToken, QString::fromUtf8(c.id)));
            ASSERT_EQ(microsoft.server().requests().size(), 1u);
            EXPECT_EQ(microsoft.server().requests().front().rawPath, c.rawPath);
        }
    }
}

}  // namespace
}  // namespace orvu
