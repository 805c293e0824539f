/*
 * Checks the parts of the push service that need no relay: the stored form of channel records, the
 * channel tokens, the sorting of errors and the rules for the relay's address. Most tests run a
 * table of cases through one function and name the failing case in the message. The error tests
 * matter to callers that must tell a failure worth repeating from a channel that no longer exists.
 * The address tests cover both which addresses are accepted and which source wins when the build
 * and the environment each name one.
 */
#include <gtest/gtest.h>

#include <QtCore/QSet>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "orvu_Calendar/Push/Relay/PushChannelRecord.h"
#include "orvu_Calendar/Push/Relay/PushRelayEndpoint.h"
#include "orvu_Calendar/Push/Relay/PushServiceError.h"

namespace orvu {
namespace {

// Wraps a value as a caught exception without a throw. The exception has the type E deduced at the
// call, so an error passed through a base type would be cut down to that base and sorted wrongly.
template <typename E>
std::exception_ptr error(E value) {
    return std::make_exception_ptr(std::move(value));
}

TEST(PushChannelRecord, RoundTripsWithTheFlagAbsentFalseOrTrue) {
    // The second expiry is 2^53 + 1, which a double cannot hold: passing through one would turn
    // ...993 into ...992. The third is negative, and the three flags cover absent, false and true.
    const QList<PushChannelRecord> records{
        {"c1", "ada@example.com", "primary", "r1", 1'767'600'000'000, std::nullopt},
        {"c2", "ada@example.com", "team@group", "r2", 9'007'199'254'740'993, false},
        {"c3", "b@example.com", "primary", "r3", -1, true},
    };
    const QByteArray encoded = PushChannelRecord::encodeList(records);
    // Three records but only two keys: an absent flag is left out instead of written as null, so
    // absent and false stay different after a round trip.
    EXPECT_EQ(encoded.count("perChannelToken"), 2);
    EXPECT_TRUE(encoded.contains(R"("expirationMs":9007199254740993,"perChannelToken":false)"));
    // Also compares the order, since both sides are lists.
    EXPECT_EQ(PushChannelRecord::decodeList(encoded), records);
}

TEST(PushChannelRecord, OneBadRecordFailsTheWholeArray) {
    // Holds the required fields and nothing else. It stands before the broken record in one case,
    // so a decoder that kept the good part of an array would be noticed.
    const char* const good =
        R"({"channelId":"c","accountEmail":"a","calendarId":"k","resourceId":"r","expirationMs":1})";
    struct Case {
        const char* what;
        QByteArray text;
        bool decodes;
    };
    // Unknown keys and a null flag are accepted, the latter like an absent one. A missing field or
    // a value of the wrong type is not: "1" and 1.5 both fail as an expiry, with no conversion or
    // rounding. A single good record outside an array fails too.
    const Case cases[] = {
        {"good, with extra keys and a null flag",
         QByteArray("[") + good +
             R"(,{"channelId":"d","accountEmail":"a","calendarId":"k","resourceId":"r",)"
             R"("expirationMs":2,"perChannelToken":null,"extra":[1]}])",
         true},
        {"missing resourceId",
         QByteArray("[") + good +
             R"(,{"channelId":"d","accountEmail":"a","calendarId":"k","expirationMs":2}])",
         false},
        {"expiration as text",
         R"([{"channelId":"c","accountEmail":"a","calendarId":"k","resourceId":"r","expirationMs":"1"}])",
         false},
        {"expiration with a fraction",
         R"([{"channelId":"c","accountEmail":"a","calendarId":"k","resourceId":"r","expirationMs":1.5}])",
         false},
        {"flag as text",
         R"([{"channelId":"c","accountEmail":"a","calendarId":"k","resourceId":"r","expirationMs":1,"perChannelToken":"yes"}])",
         false},
        {"not an array", good, false},
        {"not JSON", "[{", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PushChannelRecord::decodeList(c.text).has_value(), c.decodes) << c.what;
}

TEST(PushChannelToken, IsFortyThreeUrlSafeCharactersAndNewEachTime) {
    QSet<QString> seen;
    for (int i = 0; i < 64; ++i) {
        const QString token = makeChannelToken();
        // The length of 32 bytes in base64 without padding: 256 bits at 6 bits a character,
        // rounded up from 42.7. Plain base64 could also contain the three characters refused
        // below, which would need escaping in a URL.
        EXPECT_EQ(token.size(), 43);
        EXPECT_FALSE(token.contains('+') || token.contains('/') || token.contains('='));
        seen.insert(token);
    }
    // A set drops duplicates, so 64 entries after 64 rounds mean that no token came twice.
    EXPECT_EQ(seen.size(), 64);
}

TEST(PushServiceErrorClassifiers, TransientOnlyForPassingNetworkFailuresAnd429Or5xx) {
    using Kind = HttpTransportError::Kind;
    struct Case {
        const char* what;
        std::exception_ptr error;
        bool transient;
        bool gone;
    };
    // The same status can mean different things by source: 429 and 5xx are transient from the API
    // but not from the relay, while 404 and 410 mean gone from both. 499 and 600 mark the edges of
    // the 5xx range. A missing refresh token also counts as gone, but only when the message
    // matches exactly, so a longer text that contains it does not.
    const Case cases[] = {
        {"api 429", error(AppError::api(429, "")), true, false},
        {"api 500", error(AppError::api(500, "")), true, false},
        {"api 599", error(AppError::api(599, "")), true, false},
        {"api 499", error(AppError::api(499, "")), false, false},
        {"api 600", error(AppError::api(600, "")), false, false},
        {"api 404", error(AppError::api(404, "")), false, true},
        {"api 410", error(AppError::api(410, "")), false, true},
        {"relay 503", error(PushServiceError::workerHTTP(503)), false, false},
        {"relay 429", error(PushServiceError::workerHTTP(429)), false, false},
        {"relay 404", error(PushServiceError::workerHTTP(404)), false, true},
        {"relay 410", error(PushServiceError::workerHTTP(410)), false, true},
        {"no webhook", error(PushServiceError::invalidWebhookURL()), false, false},
        {"timed out", error(AppError::network({-1001, "t"})), true, false},
        {"connection lost", error(AppError::network({-1005, "t"})), true, false},
        {"offline", error(AppError::network({-1009, "t"})), true, false},
        {"cannot find host", error(AppError::network({-1003, "t"})), false, false},
        {"bare timeout", error(HttpTransportError(Kind::TimedOut, "h")), true, false},
        {"bare connection lost", error(HttpTransportError(Kind::ConnectionLost, "h")), true, false},
        {"bare offline", error(HttpTransportError(Kind::NotConnected, "h")), true, false},
        {"bare TLS", error(HttpTransportError(Kind::Tls, "h")), false, false},
        {"no refresh token", error(AppError::authentication("No refresh token found")), false, true},
        {"contains it", error(AppError::authentication("Error: No refresh token found")), false, false},
        {"other", error(std::runtime_error("x")), false, false},
        {"none", nullptr, false, false},
    };
    // Both classifiers run on each case, including the null pointer, which must give false from
    // both instead of being rethrown.
    for (const Case& c : cases) {
        EXPECT_EQ(isTransientPushError(c.error), c.transient) << c.what;
        EXPECT_EQ(isChannelGone(c.error), c.gone) << c.what;
    }
    EXPECT_EQ(PushServiceError::workerHTTP(503).describe(), "workerHTTP(503)");
    EXPECT_STREQ(PushServiceError::invalidWebhookURL().what(), "invalidWebhookURL");
}

TEST(PushRelayEndpoint, AcceptsOnlyAnHttpsOriginWithThePushPath) {
    // Three outcomes are possible: configured, refused, or neither when the text is blank. Keeping
    // the last two apart lets a caller tell a relay that was never set from an address that was
    // turned down.
    struct Case {
        const char* text;
        bool configured;
        bool refused;
    };
    // Plain http is accepted only for the local machine, and the host must match as a whole:
    // 127.0.0.1.example merely starts like a local address and is refused. The path must be exact
    // too, so a trailing slash, a query or a user name in the address is enough to turn it down.
    const Case cases[] = {
        {"", false, false},
        {"   ", false, false},
        {"https://relay.example/google/push", true, false},
        {"https://relay.example:8443/google/push", true, false},
        {"http://127.0.0.1:4000/google/push", true, false},
        {"http://[::1]:4000/google/push", true, false},
        {"http://localhost:4000/google/push", true, false},
        {"http://relay.example/google/push", false, true},
        {"http://127.0.0.1.example/google/push", false, true},
        {"https://relay.example/google/push?x=1", false, true},
        {"https://user:pw@relay.example/google/push", false, true},
        {"https://relay.example/", false, true},
        {"https://relay.example/google/push/", false, true},
        {"ftp://relay.example/google/push", false, true},
        {"relay.example/google/push", false, true},
    };
    for (const Case& c : cases) {
        const auto endpoint = PushRelayEndpoint::fromWebhookURL(QString::fromUtf8(c.text));
        EXPECT_EQ(endpoint.isConfigured(), c.configured) << c.text;
        EXPECT_EQ(endpoint.wasRefused(), c.refused) << c.text;
    }
    const auto endpoint = PushRelayEndpoint::fromWebhookURL("https://relay.example:8443/google/push");
    // Scheme, host and port are kept and the path is replaced, so one configured address serves
    // all the relay's calls.
    EXPECT_EQ(endpoint.requestURL("/google/register-channel").toString(),
              "https://relay.example:8443/google/register-channel");
    // An endpoint without an address throws instead of returning an empty URL that a caller might
    // try to send to.
    EXPECT_THROW(PushRelayEndpoint().requestURL("/google/register-device"), PushServiceError);

    QProcessEnvironment environment;
    environment.insert("ORVU_PUSH_WEBHOOK_URL", "https://relay.example/google/push");
    EXPECT_TRUE(PushRelayEndpoint::fromEnvironment(environment).isConfigured());
    EXPECT_FALSE(PushRelayEndpoint::fromEnvironment(QProcessEnvironment()).isConfigured());

    // The build's relay serves unless the environment names one, even none.
    const QString built = QStringLiteral("https://built.example/google/push");
    EXPECT_EQ(PushRelayEndpoint::fromConfiguration(QProcessEnvironment(), built).webhookURL().host(),
              "built.example");
    EXPECT_EQ(PushRelayEndpoint::fromConfiguration(environment, built).webhookURL().host(), "relay.example");
    // A variable that is set but empty differs from one that is not set: the first switches the
    // relay off even though the build has one, while the second falls back to the build's.
    QProcessEnvironment cleared;
    cleared.insert("ORVU_PUSH_WEBHOOK_URL", "");
    EXPECT_FALSE(PushRelayEndpoint::fromConfiguration(cleared, built).isConfigured());
    EXPECT_FALSE(PushRelayEndpoint::fromConfiguration(QProcessEnvironment(), QString()).isConfigured());
}

}  // namespace
}  // namespace orvu
