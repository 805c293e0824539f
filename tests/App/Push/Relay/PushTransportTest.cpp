#include <gtest/gtest.h>

#include <QtNetwork/QNetworkAccessManager>
#include <nlohmann/json.hpp>

#include "App/Push/Relay/RelayWorld.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "orvu_Calendar/Push/PushTransport.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

struct Delivered {
    QString account;
    QVariantMap userInfo;
};

class PushTransportTest : public ::testing::Test {
protected:
    explicit PushTransportTest(FakePushRelay::Tls tls = FakePushRelay::Tls::None) : world(tls) {}

    void SetUp() override {
        client = world.makeClient();
        PushTransport::Environment environment;
        environment.clock = world.harness.clock;
        environment.relay = client;
        environment.network = &network;
        environment.jitter = [] { return 0.0; };
        environment.center = &center;
        environment.reachability = &reachability;
        transport = std::make_unique<PushTransport>(environment);
        transport->setPushHandler([this](const QString& account, const QVariantMap& userInfo) {
            delivered.push_back({account, userInfo});
        });
    }

    void TearDown() override { transport.reset(); }

    void startAda() {
        transport->start(RelayWorld::adaEmail());
        // The credential exchange runs first; the stream follows it.
        ASSERT_TRUE(spinUntil([&] { return world.relay.streamConnections(ada().subject) >= 1; }));
    }
    // Heartbeat once so the connection is known to be up.
    void awaitConnected() {
        world.relay.heartbeat();
        ASSERT_TRUE(spinUntil([&] { return transport->isConnected(RelayWorld::adaEmail()); }));
    }
    // The relay answered this many streams of Ada's (the event loop runs meanwhile).
    bool connectionsReach(int count) {
        return spinUntil([&] { return world.relay.streamConnections(ada().subject) >= count; });
    }
    static QString calendarOf(const Delivered& push) {
        return push.userInfo.value("orvu").toMap().value("calendarId").toString();
    }

    RelayWorld world;
    QNetworkAccessManager network;
    NotificationCenter center;
    NetworkReachability reachability{NetworkReachability::Source::Manual};
    std::shared_ptr<PushRelayClient> client;
    std::unique_ptr<PushTransport> transport;
    std::vector<Delivered> delivered;
};

TEST_F(PushTransportTest, APushReachesTheHandlerAsARemoteNotification) {
    QList<QVariantMap> signalled;
    QObject::connect(transport.get(), &PushTransport::pushReceived,
                     [&](const QString&, const QVariantMap& userInfo) { signalled.append(userInfo); });
    startAda();
    world.relay.push(ada().subject, "team@group.calendar.google.com");
    ASSERT_TRUE(spinUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered[0].account, RelayWorld::adaEmail());
    EXPECT_EQ(delivered[0].userInfo,
              (QVariantMap{{"orvu", QVariantMap{{"calendarId", "team@group.calendar.google.com"}}}}));
    EXPECT_EQ(signalled.size(), 1);
    const auto streams = world.relay.requests("/google/stream");
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].header("Accept"), "text/event-stream");
}

TEST_F(PushTransportTest, BadStreamEventsAreDropped) {
    startAda();
    const std::string longId(1025, 'c');
    const std::string huge(5000, 'x');
    const std::string bad[] = {
        "event: push\ndata: not json\n\n",
        "event: push\ndata: [\"primary\"]\n\n",
        "event: push\ndata: {\"calendarId\": 7}\n\n",
        "event: push\ndata: {\"calendar\": \"primary\"}\n\n",
        "event: push\ndata: {\"calendarId\": \"\"}\n\n",
        "event: push\ndata: {\"calendarId\": \"" + longId + "\"}\n\n",
        "event: push\ndata: {\"calendarId\": \"primary\", \"pad\": \"" + huge + "\"}\n\n",
        "event: other\ndata: {\"calendarId\": \"primary\"}\n\n",
        "data: {\"calendarId\": \"primary\"}\n\n",
        "event: push\ndata: {\"calendarId\": \"primary\"}",  // never finished until the next blank line
    };
    for (const auto& bytes : bad) world.relay.sendRaw(ada().subject, bytes);
    world.relay.sendRaw(ada().subject, "\n: heartbeat\n\nevent: push\ndata: {\"calendarId\": \"good\"}\n\n");
    ASSERT_TRUE(spinUntil([&] { return !delivered.empty(); }));
    // The unfinished event above is joined by the blank line that follows it:
    // it is a valid push, and the only other one.
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(calendarOf(delivered[0]), "primary");
    EXPECT_EQ(calendarOf(delivered[1]), "good");
    EXPECT_EQ(world.relay.streamConnections(ada().subject), 1);
}

TEST_F(PushTransportTest, AStalledStreamReconnectsWithADoublingBackOff) {
    world.relay.setStallStreams(true);
    startAda();
    const std::chrono::seconds expected[] = {1s, 2s, 4s, 8s, 16s, 32s, 64s, 128s, 256s, 300s, 300s};
    int connections = 1;
    for (const auto delay : expected) {
        world.harness.clock->advance(PushTransport::kIdleLimit - 1ms);
        EXPECT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), connections);
        world.harness.clock->advance(1ms);  // 90 s without a byte: closed, back-off starts
        world.harness.clock->advance(delay - 1ms);
        EXPECT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), connections) << delay.count();
        world.harness.clock->advance(1ms);
        ++connections;
        ASSERT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), connections) << delay.count();
        ASSERT_TRUE(connectionsReach(connections));
    }

    // A stream that delivers data resets the back-off; wake reconnects at once.
    world.relay.setStallStreams(false);
    world.harness.clock->advance(PushTransport::kIdleLimit);
    world.harness.clock->advance(300s);
    ++connections;
    ASSERT_TRUE(connectionsReach(connections));
    awaitConnected();
    EXPECT_EQ(transport->nextBackoff(RelayWorld::adaEmail()), 1s);
    transport->reconnectNow();
    ++connections;
    EXPECT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), connections);
    ASSERT_TRUE(connectionsReach(connections));
}

TEST_F(PushTransportTest, WakeAndNetworkReturnReconnectAtOnce) {
    world.relay.setStallStreams(true);
    startAda();
    for (int stall = 0; stall < 4; ++stall) {
        world.harness.clock->advance(PushTransport::kIdleLimit);
        world.harness.clock->advance(transport->nextBackoff(RelayWorld::adaEmail()));
        ASSERT_TRUE(connectionsReach(stall + 2));
    }
    ASSERT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), 5);
    world.harness.clock->advance(PushTransport::kIdleLimit);  // now waiting 16 s

    center.post(QLatin1String(WallClockTimer::kSystemDidWake));
    EXPECT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), 6);
    EXPECT_EQ(transport->nextBackoff(RelayWorld::adaEmail()), 1s);
    ASSERT_TRUE(connectionsReach(6));

    reachability.setOnline(false);
    EXPECT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), 6);
    reachability.setOnline(true);
    EXPECT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), 7);
    ASSERT_TRUE(connectionsReach(7));
}

TEST_F(PushTransportTest, HeartbeatsKeepTheStreamOpen) {
    startAda();
    awaitConnected();
    for (int beat = 0; beat < 5; ++beat) {
        world.harness.clock->advance(30s);
        const qint64 read = transport->bytesReceived(RelayWorld::adaEmail());
        world.relay.heartbeat();
        ASSERT_TRUE(spinUntil([&] { return transport->bytesReceived(RelayWorld::adaEmail()) > read; }));
    }
    world.harness.clock->advance(PushTransport::kIdleLimit - 1ms);
    EXPECT_EQ(transport->connectionAttempts(RelayWorld::adaEmail()), 1);
    EXPECT_TRUE(transport->isConnected(RelayWorld::adaEmail()));
    world.harness.clock->advance(1ms);
    EXPECT_FALSE(transport->isConnected(RelayWorld::adaEmail()));
}

TEST_F(PushTransportTest, ARefusedStreamCredentialIsTradedAgain) {
    startAda();
    awaitConnected();
    ASSERT_EQ(world.relay.exchangeCount(), 1);
    world.relay.revokeCredentials();
    transport->reconnectNow();
    // 401: the credential goes, the next attempt (after 1 s) trades a new one.
    ASSERT_TRUE(spinUntil([&] { return world.relay.requests("/google/stream").size() == 2u; }));
    ASSERT_TRUE(spinUntil([&] { return !transport->isConnected(RelayWorld::adaEmail()) &&
                                       transport->nextBackoff(RelayWorld::adaEmail()) == 2s; }));
    world.harness.clock->advance(1s);
    ASSERT_TRUE(connectionsReach(2));
    EXPECT_EQ(world.relay.exchangeCount(), 2);
}

TEST_F(PushTransportTest, StoppedAndUnconfiguredStreamsConnectNothing) {
    startAda();
    transport->stop(RelayWorld::adaEmail());
    EXPECT_FALSE(transport->isStarted(RelayWorld::adaEmail()));
    world.harness.clock->advance(10min);
    EXPECT_EQ(world.relay.requests("/google/stream").size(), 1u);

    PushTransport::Environment environment;
    environment.clock = world.harness.clock;
    environment.relay = PushRelayClient::create(world.environment(QString()));
    environment.network = &network;
    PushTransport idle(environment);
    idle.start(RelayWorld::adaEmail());
    EXPECT_FALSE(idle.isStarted(RelayWorld::adaEmail()));
}

TEST_F(PushTransportTest, GooglesNotificationIsForwardedOnlyWithItsChannelToken) {
    FakeGoogle& google = world.harness.google;
    FakeGoogleCalendar calendar(google);
    calendar.addCalendar("primary", {{"summary", "Ada"}, {"primary", true}});
    calendar.push().allowLoopbackHttp(true);
    HttpRequest watch;
    watch.method = "POST";
    watch.url = google.server().url(QStringLiteral("/calendar/v3/calendars/primary/events/watch"));
    watch.headers = {{"Authorization", "Bearer test-access-token"}, {"Content-Type", "application/json"}};
    watch.body = QByteArray::fromStdString(nlohmann::json{{"id", "chan-1"},
                                                          {"type", "web_hook"},
                                                          {"address", world.relay.webhookURL().toString().toStdString()},
                                                          {"token", "secret-channel-token"}}
                                               .dump());
    const HttpResponse watched = run(world.harness.transport->send(watch));
    ASSERT_EQ(watched.status, 200) << watched.body.toStdString();
    run(client->registerChannel({"chan-1", RelayWorld::adaEmail(), "primary",
                                 QString::fromStdString(nlohmann::json::parse(watched.body.toStdString())["resourceId"]),
                                 0, true},
                                RelayWorld::adaSubject(), "secret-channel-token"));
    startAda();

    calendar.putEvent("primary", {{"id", "e1"},
                                  {"summary", "Standup"},
                                  {"start", {{"dateTime", "2026-01-06T10:00:00Z"}}},
                                  {"end", {{"dateTime", "2026-01-06T10:30:00Z"}}}});
    const auto deliveries = calendar.push().deliver();
    ASSERT_EQ(deliveries.size(), 2u);  // "sync", then "exists"
    EXPECT_EQ(deliveries[1].status, 200);
    ASSERT_TRUE(spinUntil([&] { return !delivered.empty(); }));
    EXPECT_EQ(calendarOf(delivered[0]), "primary");

    // Another token for the same channel reaches nothing.
    world.relay.addChannel({"chan-1", ada().subject, "primary", "res", 0, "another-token"});
    calendar.putEvent("primary", {{"id", "e2"},
                                  {"summary", "Review"},
                                  {"start", {{"dateTime", "2026-01-06T11:00:00Z"}}},
                                  {"end", {{"dateTime", "2026-01-06T11:30:00Z"}}}});
    const auto refused = calendar.push().deliver();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].status, 403);
    EXPECT_EQ(world.relay.forwarded().size(), 1u);
}

class PushTransportTlsTest : public PushTransportTest {
protected:
    PushTransportTlsTest() : PushTransportTest(FakePushRelay::Tls::SelfSigned) {}
};

TEST_F(PushTransportTlsTest, ASelfSignedRelayIsNeverRead) {
    // The exchange itself is refused, so no stream is opened; attempts back off.
    transport->start(RelayWorld::adaEmail());
    ASSERT_TRUE(spinUntil([&] { return transport->nextBackoff(RelayWorld::adaEmail()) == 2s; }));
    world.harness.clock->advance(1s);
    ASSERT_TRUE(spinUntil([&] { return transport->nextBackoff(RelayWorld::adaEmail()) == 4s; }));
    EXPECT_TRUE(world.relay.requests().empty());
    EXPECT_TRUE(delivered.empty());
}

}  // namespace
}  // namespace orvu::test
