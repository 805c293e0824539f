#include <gtest/gtest.h>

#include <QtCore/QJsonDocument>
#include <mutex>

#include "App/Push/PushServiceFixture.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "Support/FakePushRelay/FakePushRelay.h"
#include "orvu_Calendar/App/AppDelegate.h"
#include "orvu_Calendar/Push/PushTransport.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

// Every log line written while alive.
class LogCapture {
public:
    LogCapture() {
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    QStringList lines() const {
        std::lock_guard lock(m_mutex);
        return m_lines;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) {
        if (LogCapture* capture = current()) {
            std::lock_guard lock(capture->m_mutex);
            capture->m_lines.append(message);
        }
    }
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    QtMessageHandler m_previous = nullptr;
    mutable std::mutex m_mutex;
    QStringList m_lines;
};

// Google, the relay and Orvu as the running application joins them: the
// relay is Google's webhook, the relay's stream feeds the application
// delegate, and the delegate hands pushes to the push channels.
class PushEndToEndTest : public PushServiceFixture {
protected:
    void SetUp() override {
        open({ada()}, {{QStringLiteral("work")}}, fakeRelay.webhookURL().toString());
        // The relay must never see a Google access or refresh token.
        std::vector<std::string> forbidden;
        for (const auto& secret : auth.oauth.secrets())
            if (secret.rfind("eyJ", 0) != 0) forbidden.push_back(secret);
        fakeRelay.forbidSecrets(std::move(forbidden));
        manager->attach(repository);
        delegate = std::make_unique<AppDelegate>(clock, center);
        delegate->setSilentPushReceiver(service.get());
        transport = std::make_unique<PushTransport>(PushTransport::Environment{clock, relay, nullptr, [] { return 0.0; }});
        transport->setPushHandler(
            [this](const QString&, const QVariantMap& userInfo) { delegate->handleRemoteNotification(userInfo); });
    }
    void TearDown() override {
        transport.reset();
        delegate.reset();
    }

    // Ends the push debounce on the clock, then lets the sync it starts run
    // to its end over the network (the clock stands still meanwhile, so no
    // deadline passes under a request in flight).
    void settleSync() {
        clock->advance(SyncManager::kPushSyncDebounceDuration);
        ASSERT_TRUE(spinUntil([&] { return !manager->isBusy() && !manager->hasPushSyncDebounceTask(); }))
            << "the push-triggered sync did not end";
    }
    // An hour-long event tomorrow, written at Google.
    void putHour(const std::string& calendar, const std::string& id, const std::string& title) {
        const Date start = clock->now().addingSeconds(86400);
        calendars.putEvent(calendar, {{"id", id},
                                      {"summary", title},
                                      {"eventType", "default"},
                                      {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                                      {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
    }
    qint64 storedEvents() {
        return run(repository->syncActor().checkpointSnapshot(QStringLiteral("work"), kAda)).storedEventCount;
    }

    FakePushRelay fakeRelay;
    std::unique_ptr<AppDelegate> delegate;
    std::unique_ptr<PushTransport> transport;
};

TEST_F(PushEndToEndTest, AChangeAtGoogleReachesTheRelayAndTheStoreAWrongTokenReachesNothing) {
    LogCapture logs;
    drive(service->runChannelRegistration());
    ASSERT_EQ(service->loadRecords().size(), 1);
    ASSERT_EQ(fakeRelay.channels().size(), 1u);
    EXPECT_TRUE(manager->pushActive());
    EXPECT_EQ(SyncManager::syncInterval(manager->pushActive(), *defaults), 1800.0)
        << "with push active the sync loop sleeps half an hour";

    transport->start(kAda);
    ASSERT_TRUE(spinUntil([&] { return fakeRelay.streamConnections(ada().subject) >= 1; }));
    fakeRelay.heartbeat();
    ASSERT_TRUE(spinUntil([&] { return transport->isConnected(kAda); }));
    makeCheckpoint(QStringLiteral("work"), kAda);
    const qint64 generation = checkpointGeneration(QStringLiteral("work"), kAda);
    const qint64 before = storedEvents();

    putHour("work", "e1", "Planning");
    const auto delivered = calendars.push().deliver();
    ASSERT_FALSE(delivered.empty());
    for (const auto& delivery : delivered) EXPECT_EQ(delivery.status / 100, 2) << delivery.message.address;
    ASSERT_TRUE(spinUntil([&] { return manager->hasPushSyncDebounceTask(); })) << "the push reached Orvu";
    EXPECT_EQ(checkpointGeneration(QStringLiteral("work"), kAda), generation + 1) << "the pushed calendar was reset";
    settleSync();
    EXPECT_FALSE(manager->lastSyncError().has_value());
    EXPECT_EQ(storedEvents(), before + 1);

    // Google's headers with another channel token: the relay refuses and forwards nothing.
    const std::size_t forwarded = fakeRelay.forwarded().size();
    const auto channel = fakeRelay.channels().begin()->second;
    HttpRequest forged;
    forged.method = "POST";
    forged.url = fakeRelay.webhookURL();
    forged.headers = {{"X-Goog-Channel-ID", QByteArray::fromStdString(channel.channelId)},
                      {"X-Goog-Channel-Token", "not-the-channel-token"},
                      {"X-Goog-Resource-State", "exists"},
                      {"X-Goog-Resource-ID", QByteArray::fromStdString(channel.resourceId)}};
    const std::shared_ptr<HttpTransport> google = makeNetworkTransport(nullptr, clock);
    const HttpResponse refused = run(google->send(forged));
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(fakeRelay.forwarded().size(), forwarded);
    EXPECT_FALSE(manager->hasPushSyncDebounceTask());

    // No secret of the relay or Google in a log line or a stored preference.
    std::vector<std::string> secrets = fakeRelay.credentials();
    secrets.push_back(channel.channelToken);
    const QByteArray stored = QJsonDocument::fromVariant(defaults->snapshot()).toJson();
    for (const std::string& secret : secrets) {
        ASSERT_FALSE(secret.empty());
        EXPECT_FALSE(stored.contains(QByteArray::fromStdString(secret))) << "a secret in the defaults";
        for (const QString& line : logs.lines())
            EXPECT_FALSE(line.contains(QString::fromStdString(secret))) << line.toStdString();
    }
}

}  // namespace
}  // namespace orvu::test
