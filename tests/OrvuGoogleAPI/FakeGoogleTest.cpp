#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"

namespace orvu::test {
namespace {

HttpResponse get(FakeGoogle& google, const QByteArray& authorization) {
    HttpRequest request;
    request.url = google.server().url(QStringLiteral("/calendar/v3/users/me/calendarList"));
    if (!authorization.isEmpty()) request.headers.append({"Authorization", authorization});
    auto transport = makeNetworkTransport();
    return run(transport->send(request));
}

TEST(FakeGoogleTest, AuthorizedRoutesAnswerOnlyAcceptedBearerTokens) {
    FakeGoogle google;
    google.authorizedRoute("GET", "/calendar/v3/users/me/calendarList",
                           [](const RecordedRequest&) { return Reply::json(200, R"({"items":[]})"); });
    google.acceptToken("second");

    struct Case {
        QByteArray authorization;
        int status;
    };
    const Case cases[] = {
        {"Bearer test-access-token", 200}, {"Bearer second", 200},     {"Bearer other", 401},
        {"bearer test-access-token", 401}, {"test-access-token", 401}, {"", 401},
    };
    for (const Case& c : cases)
        EXPECT_EQ(get(google, c.authorization).status, c.status) << c.authorization.data();

    google.revokeToken("second");
    const HttpResponse revoked = get(google, "Bearer second");
    EXPECT_EQ(revoked.status, 401);
    const auto body = nlohmann::json::parse(revoked.body.toStdString());
    EXPECT_EQ(body["error"]["errors"][0]["reason"], "authError");
    EXPECT_TRUE(revoked.header("WWW-Authenticate").has_value());
}

TEST(FakeGoogleTest, ErrorBodiesHaveGooglesShapeAndHostsPointAtTheFake) {
    const Reply reply = FakeGoogle::googleError(403, "insufficientPermissions", "Insufficient Permission");
    EXPECT_EQ(reply.status, 403);
    const auto body = nlohmann::json::parse(reply.body);
    EXPECT_EQ(body["error"]["code"], 403);
    EXPECT_EQ(body["error"]["status"], "PERMISSION_DENIED");
    EXPECT_EQ(body["error"]["errors"][0]["reason"], "insufficientPermissions");
    EXPECT_EQ(body["error"]["errors"][0]["message"], "Insufficient Permission");

    FakeGoogle google;
    auto defaults = UserDefaults::inMemory();
    google.pointHostsAt(*defaults);
    const auto hosts = GoogleServiceHosts::fromDefaults(*defaults);
    for (const QUrl& host : {hosts.calendar, hosts.tasks, hosts.people, hosts.directory})
        EXPECT_EQ(host, google.origin());
}

TEST(FakeGoogleTest, RequestsKeepThePathAsSentBesideTheDecodedOne) {
    FakeGoogle google;
    HttpRequest request;
    request.url =
        QUrl(google.origin().toString() + QStringLiteral("/calendar/v3/calendars/a%2Fb%2Bc/events?q=1"),
             QUrl::StrictMode);
    auto transport = makeNetworkTransport();
    run(transport->send(request));
    const auto requests = google.server().requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].rawPath, "/calendar/v3/calendars/a%2Fb%2Bc/events");
    EXPECT_EQ(requests[0].path, "/calendar/v3/calendars/a/b+c/events");
}

}  // namespace
}  // namespace orvu::test
