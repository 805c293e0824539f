/*
 * Runs the push channel service against a fake Google and a relay that accepts everything, on a
 * clock that only the tests move. Each test first opens the fixture, since that builds the
 * service, then usually seeds channel records or raw defaults, triggers the service and drives its
 * coroutines to the end. Results are read from three sides: what the service stored in the
 * defaults, which requests reached Google and the relay, and what the sync manager was told. Times
 * are seconds relative to the manual clock, so exact limits can be checked on both sides.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "App/Push/PushServiceFixture.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "orvu_Calendar/Push/PushServices.h"
#include "orvu_Calendar/Push/Relay/PushDeviceRegistration.h"
#include "orvu_Calendar/Push/Relay/PushServiceError.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

constexpr double kHour = 3600;
constexpr double kDay = 86400;

class PushChannelServiceTest : public PushServiceFixture {
protected:
    // The outer braces matter: open() takes one calendar list per user, so all of these ids belong
    // to Ada.
    void openAda(const std::vector<QString>& calendarIds) { open({ada()}, {calendarIds}, relayServer.webhookURL()); }

    // A missing key and an empty map both read as an empty map here. Where a test must know that
    // nothing was written at all, it asks defaults->contains() instead.
    QVariantMap stored(const char* key) const { return defaults->dictionary(QString::fromLatin1(key)).value_or(QVariantMap()); }
    QStringList channelIdsOf(const QString& calendarId) const {
        QStringList ids;
        for (const PushChannelRecord& r : service->loadRecords())
            if (r.calendarId == calendarId) ids << r.channelId;
        return ids;
    }
    // Keeps arrival order, and a body without a channelId adds an empty string rather than being
    // dropped, so the comparisons also catch extra requests.
    std::vector<std::string> relayChannelIds(const std::string& path) const {
        std::vector<std::string> ids;
        for (const auto& body : relayServer.bodies(path)) ids.push_back(body.value("channelId", ""));
        return ids;
    }
    // Takes fractions of a second, which the silence test needs to step from exactly 1800 s to
    // 1800.5 s.
    void advance(double seconds) {
        clock->advance(std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds)));
    }

    AcceptingRelay relayServer;
};

// ---- Lifecycle ----

TEST_F(PushChannelServiceTest, OneRefreshLoopRunsHoweverOftenItIsStartedAndOnlyOnceSwitchedOn) {
    openAda({QStringLiteral("work")});
    // Switching on a service that is already on starts nothing; the loop first needs start().
    // Further down, after a real off and on, the same call does bring the loop back.
    service->setEnabled(true);
    EXPECT_FALSE(service->isRefreshLoopRunning()) << "a fresh service is enabled and idle";

    service->start();
    service->start();
    ASSERT_TRUE(service->isRefreshLoopRunning());
    // One loop ticks once within 61 s. Had the second start() added a loop of its own, the count
    // would be 2.
    advance(61);
    EXPECT_EQ(service->refreshTickCount(), 1) << "two starts, one loop";
    drive(service->runChannelRegistration());

    service->setEnabled(false);
    EXPECT_FALSE(service->isRefreshLoopRunning());
    // Long enough for a surviving loop to tick again, so the unchanged count shows that the loop
    // ended and not merely that its flag was cleared.
    advance(120);
    EXPECT_EQ(service->refreshTickCount(), 1) << "no loop while disabled";
    service->setEnabled(true);
    EXPECT_TRUE(service->isRefreshLoopRunning()) << "switched on again, the loop runs";
    drive(service->runChannelRegistration());
}

TEST_F(PushChannelServiceTest, DecliningConsentRecordsTheOwedUnregistrationsThenDisablesAndUnregisters) {
    openAda({QStringLiteral("work")});
    const PushChannelRecord work = record(kAda, QStringLiteral("work"), 7 * kDay);
    service->saveRecords({work});
    // The last device token and the account's Google subject are what a device unregistration is
    // built from here. Without the token there would be no "abcd" to find in the pending map
    // below.
    defaults->set(QString::fromLatin1(PushChannelService::kLastDeviceTokenKey), QStringLiteral("abcd"));
    defaults->set(QString::fromLatin1(PushDeviceRegistration::kPushUserIDsKey),
                  QVariantMap{{kAda, QString::fromStdString(ada().subject)}});
    manager->setPushActive(true);

    service->consentDeclined();
    // Read straight after the call returns, before the event loop has run any of the requests. The
    // debt has to be on record by then, or a quit at this point would lose it.
    EXPECT_EQ(stored(PushDeviceRegistration::kPendingDeviceUnregistrationsKey).value(kAda).toString(),
              QStringLiteral("abcd"))
        << "owed before anything is sent";
    EXPECT_FALSE(service->isEnabled());
    EXPECT_EQ(transportStops, 1);
    EXPECT_FALSE(manager->pushActive());
    // The unregistrations run on after consentDeclined() returns, so the test waits for the
    // records to go. The checks after it wait no further: the device request and the clearing of
    // its pending entry must be through by the time the record list is empty.
    ASSERT_TRUE(spinUntil([&] { return service->loadRecords().isEmpty(); }));
    EXPECT_EQ(relayChannelIds("/google/unregister-channel"), std::vector<std::string>{work.channelId.toStdString()});
    EXPECT_EQ(relayServer.bodies("/google/unregister-device").size(), 1u);
    EXPECT_TRUE(stored(PushDeviceRegistration::kPendingDeviceUnregistrationsKey).isEmpty()) << "the relay confirmed";

    service->consentGranted();
    EXPECT_TRUE(service->isEnabled());
    EXPECT_TRUE(service->isRefreshLoopRunning());
    EXPECT_GE(transportStarts, 1);
    // Exactly one remote registration is demanded, while the transport may be started more than
    // once.
    EXPECT_EQ(remoteRegistrations, 1);
    drive(service->runChannelRegistration());
}

// ---- Pushes ----

TEST_F(PushChannelServiceTest, APushResetsAWatchedCalendarOncePerMinuteAndNothingWhileDisabled) {
    openAda({QStringLiteral("work"), QStringLiteral("home")});
    // Only "work" gets a channel record. "home" has a checkpoint too, so its unchanged generation
    // later on is due to the missing channel and not to a missing checkpoint.
    service->saveRecords({record(kAda, QStringLiteral("work"), 7 * kDay)});
    makeCheckpoint(QStringLiteral("work"), kAda);
    makeCheckpoint(QStringLiteral("home"), kAda);
    const qint64 work = checkpointGeneration(QStringLiteral("work"), kAda);
    const qint64 home = checkpointGeneration(QStringLiteral("home"), kAda);

    // Pushes come at 0, 5, ... 45 s and the loop leaves the clock at 50 s. Only the one at 0 s
    // resets the checkpoint.
    for (int i = 0; i < 10; ++i) {
        service->handleSilentPush(QStringLiteral("work"));
        advance(5);
    }
    EXPECT_EQ(checkpointGeneration(QStringLiteral("work"), kAda), work + 1) << "ten pushes in 60 s reset once";
    // Now at 60 s, counted from the push that did reset. The ignored pushes do not extend the
    // minute: the last of them came at 45 s, only 15 s ago, and the next push still resets.
    advance(10);
    service->handleSilentPush(QStringLiteral("work"));
    EXPECT_EQ(checkpointGeneration(QStringLiteral("work"), kAda), work + 2) << "a minute later, again";

    service->handleSilentPush(QStringLiteral("home"));
    EXPECT_EQ(checkpointGeneration(QStringLiteral("home"), kAda), home) << "no channel watches it";
    EXPECT_TRUE(stored(PushChannelService::kLastPushReceivedKey).contains(kAda));

    // Removed so that a push noted while the service is off would show up as the key coming back.
    defaults->remove(QString::fromLatin1(PushChannelService::kLastPushReceivedKey));
    service->setEnabled(false);
    // Two minutes rule out the once-per-minute limit as the reason why the next push does nothing;
    // only the switched-off state is left.
    advance(120);
    service->handleSilentPush(QStringLiteral("work"));
    service->triggerImmediateSyncFromPush();
    EXPECT_EQ(checkpointGeneration(QStringLiteral("work"), kAda), work + 2);
    EXPECT_FALSE(defaults->contains(QString::fromLatin1(PushChannelService::kLastPushReceivedKey)));
    EXPECT_FALSE(manager->hasPushSyncDebounceTask());
}

// ---- Channels ----

TEST_F(PushChannelServiceTest, HolidayContactsAndWeatherCalendarsAreNeverWatchedNorMarked) {
    openAda({QStringLiteral("work"), QStringLiteral("en.usa#holiday@group.v.calendar.google.com"),
             QStringLiteral("addressbook#contacts@group.v.calendar.google.com"),
             QStringLiteral("dallas#weather@group.v.calendar.google.com")});
    drive(service->runChannelRegistration());

    // Four calendars, one watch request: the other three are sorted out by their ids before Google
    // is asked, and so they also never reach the unsupported list checked below.
    EXPECT_EQ(googleRequests("POST", "/events/watch"), 1u);
    ASSERT_EQ(service->loadRecords().size(), 1);
    EXPECT_EQ(service->loadRecords().first().calendarId, QStringLiteral("work"));
    // The flag decides about renewal later: a record without it is replaced even when it has time
    // left, as the "legacy" calendar shows in the renewal test.
    EXPECT_EQ(service->loadRecords().first().perChannelToken, std::optional<bool>(true));
    EXPECT_FALSE(defaults->contains(QString::fromLatin1(PushChannelService::kUnsupportedKey)));
    EXPECT_TRUE(service->isActive());
    EXPECT_TRUE(manager->pushActive());

    const auto registered = relayServer.bodies("/google/register-channel");
    ASSERT_EQ(registered.size(), 1u);
    EXPECT_EQ(registered[0].value("calendarId", ""), "work");
    EXPECT_EQ(registered[0].value("userId", ""), ada().subject);
    EXPECT_EQ(registered[0].value("channelToken", "").size(), 43u);
}

// The account service keeps the channel service after the push services
// went (a quit while a sign-in runs): its next sign-in call, and the
// registration pass that call starts, then reach nothing of them.
TEST_F(PushChannelServiceTest, TheChannelServiceOutlivingThePushServicesCallsNothingOfThem) {
    open({ada()}, {{QStringLiteral("work")}}, relayServer.webhookURL());
    // The services' own Google clients take no token to a loopback host: the
    // pass's watch is refused before it leaves the machine.
    defaults->set(QString::fromLatin1(GoogleServiceHosts::kCalendarKey), auth.google.origin().toString());
    const char* const kRelayVariable = "ORVU_PUSH_WEBHOOK_URL";
    // The variable belongs to the whole process, so it is set just for the construction of the
    // push services and removed right after, before another test could pick it up.
    qputenv(kRelayVariable, relayServer.webhookURL().toUtf8());
    auto push = std::make_unique<PushServices>(PushServices::Environment{clock, defaults, auth.keychain, [] { return true; }});
    qunsetenv(kRelayVariable);
    push->attach(authentication);
    const std::shared_ptr<PushAuthInterface> kept = push->authInterface();
    // A plain reference that is used after push.reset(). It stays valid only because the channel
    // service is still held through `kept`, so `kept` must live to the end of the test.
    PushChannelService& channels = push->service();
    channels.setRepository(repository);
    channels.setSyncCoordinator(manager.get());
    push.reset();

    kept->startIfConsented();
    drive(channels.runChannelRegistration());
    EXPECT_TRUE(relayServer.bodies("/google/register-channel").empty());
    EXPECT_EQ(googleRequests("POST", "/watch"), 0u);
}

// Seeds the state such a quit leaves: a pending entry keyed "account|calendar" whose value is the
// channel id. The next create for the same key must clear up that id at the relay before it
// registers its own, and drop the entry once it succeeds.
TEST_F(PushChannelServiceTest, ACreateAfterAQuitBetweenWatchAndRegisterFirstUnregistersTheOldChannel) {
    openAda({QStringLiteral("work")});
    defaults->set(QString::fromLatin1(PushChannelService::kPendingChannelCreatesKey),
                  QVariantMap{{QStringLiteral("ada@example.com|work"), QStringLiteral("old-channel")}});

    const std::optional<PushChannelRecord> created =
        drive(service->createChannel(kAda, QStringLiteral("work")));

    ASSERT_TRUE(created);
    EXPECT_NE(created->channelId, QStringLiteral("old-channel"));
    std::vector<std::string> paths;
    // The credential exchange is filtered out because it is no part of the order under test; what
    // remains must be unregister first, then register.
    for (const RecordedRequest& request : relayServer.server.requests())
        if (request.path != "/auth/exchange") paths.push_back(request.path);
    EXPECT_EQ(paths, (std::vector<std::string>{"/google/unregister-channel", "/google/register-channel"}));
    EXPECT_EQ(relayChannelIds("/google/unregister-channel"), std::vector<std::string>{"old-channel"});
    EXPECT_EQ(relayChannelIds("/google/register-channel"),
              std::vector<std::string>{created->channelId.toStdString()});
    EXPECT_TRUE(stored(PushChannelService::kPendingChannelCreatesKey).isEmpty());
}

// The queued reply replaces the fake's normal answer and carries no "expiration". Without an end
// time the channel cannot be scheduled for renewal, so it is stopped at Google and neither
// registered at the relay nor saved. The pending entry stays, which lets the next create
// unregister that id as in the test above.
TEST_F(PushChannelServiceTest, AWatchWithoutExpirationIsStoppedAtOnceAndKeepsItsPendingEntry) {
    openAda({QStringLiteral("work")});
    auth.google.server()
        .route("POST", FakeGoogleCalendar::kWatchPath)
        .enqueue(Reply::json(200, R"({"kind":"api#channel","id":"any","resourceId":"resource-without-end"})"));

    EXPECT_FALSE(drive(service->createChannel(kAda, QStringLiteral("work"))));

    EXPECT_EQ(googleRequests("POST", "/channels/stop"), 1u);
    EXPECT_TRUE(relayServer.bodies("/google/register-channel").empty());
    EXPECT_TRUE(service->loadRecords().isEmpty());
    EXPECT_TRUE(stored(PushChannelService::kPendingChannelCreatesKey).contains(QStringLiteral("ada@example.com|work")));
}

TEST_F(PushChannelServiceTest, TwoTransientFailuresInARowStartAThirtyMinuteDegradedPeriod) {
    openAda({QStringLiteral("work")});
    // Set by hand so that the change to false after the second failure can be seen.
    manager->setPushActive(true);
    const Reply unavailable = FakeGoogle::googleError(503, "backendError", "Backend Error");
    // Each failing pass uses up one of the two replies. Once they are gone the fake answers
    // normally again, which is how the last pass of this part gets its channel.
    auth.google.server().route("POST", FakeGoogleCalendar::kWatchPath).enqueue({unavailable, unavailable});

    drive(service->runChannelRegistration());
    EXPECT_FALSE(service->isAccountDegraded(kAda)) << "one failure is not yet a pattern";
    drive(service->runChannelRegistration());
    EXPECT_TRUE(service->isAccountDegraded(kAda));
    EXPECT_TRUE(service->isDegraded());
    EXPECT_FALSE(manager->pushActive());
    // Thirty minutes from the failure, which came one pause (0.25 s) ago.
    EXPECT_DOUBLE_EQ(stored(PushChannelService::kDegradedUntilKey).value(kAda).toDouble(),
                     clock->now().unixSeconds() - 0.25 + 1800);

    drive(service->runChannelRegistration());
    EXPECT_EQ(googleRequests("POST", "/events/watch"), 2u) << "a degraded account is skipped";
    // The period began at the second failure, at least 0.25 s before this point, so another 1800 s
    // lands just past its end.
    advance(1800);
    EXPECT_FALSE(service->isAccountDegraded(kAda)) << "the period ends after 30 minutes";
    drive(service->runChannelRegistration());
    EXPECT_EQ(service->loadRecords().size(), 1);

    struct Case {
        const char* name;
        std::exception_ptr error;
        bool transient;
    };
    // The limits of "transient": a network timeout, 429 and the 5xx range up to 599 count towards
    // a degraded period. A 404 does not, and neither does a 503 from the relay, though the same
    // status from Google does.
    const Case cases[] = {
        {"timed out", std::make_exception_ptr(AppError::network({-1001, "timed out"})), true},
        {"429", std::make_exception_ptr(AppError::api(429, "slow down")), true},
        {"599", std::make_exception_ptr(AppError::api(599, "")), true},
        {"404", std::make_exception_ptr(AppError::api(404, "")), false},
        {"relay 503", std::make_exception_ptr(PushServiceError::workerHTTP(503)), false},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left, so that each verdict rests on exactly two failures.
        service->clearFailureState(kAda);
        service->recordCreateFailure(kAda, c.error);
        service->recordCreateFailure(kAda, c.error);
        EXPECT_EQ(service->isAccountDegraded(kAda), c.transient) << c.name;
    }
    service->clearFailureState(kAda);
    // One call is enough here, whereas the single 503 with another message in the first pass was
    // not: this message text makes the failure count as two.
    service->recordCreateFailure(kAda, std::make_exception_ptr(AppError::api(503, "Failed to create channel")));
    EXPECT_TRUE(service->isAccountDegraded(kAda)) << "Google's own create failure counts double";
}

TEST_F(PushChannelServiceTest, AChannelWithADayOrLessLeftIsRenewedOneWithMoreIsKept) {
    openAda({QStringLiteral("soon"), QStringLiteral("later"), QStringLiteral("legacy")});
    // 23 h and 25 h lie on either side of the one-day limit. "legacy" also has 25 h left, so only
    // its missing token flag can be the reason for its renewal.
    const PushChannelRecord soon = record(kAda, QStringLiteral("soon"), 23 * kHour);
    const PushChannelRecord later = record(kAda, QStringLiteral("later"), 25 * kHour);
    const PushChannelRecord legacy = record(kAda, QStringLiteral("legacy"), 25 * kHour, std::nullopt);
    service->saveRecords({soon, later, legacy});

    drive(service->runChannelRegistration());

    EXPECT_EQ(channelIdsOf(QStringLiteral("later")), QStringList{later.channelId});
    ASSERT_EQ(channelIdsOf(QStringLiteral("soon")).size(), 1);
    EXPECT_NE(channelIdsOf(QStringLiteral("soon")).first(), soon.channelId);
    ASSERT_EQ(channelIdsOf(QStringLiteral("legacy")).size(), 1);
    EXPECT_NE(channelIdsOf(QStringLiteral("legacy")).first(), legacy.channelId) << "made without its own token";
    // Old channels are unregistered in the order of the saved records, and "later" is absent
    // because a kept channel causes no request.
    EXPECT_EQ(relayChannelIds("/google/unregister-channel"),
              (std::vector<std::string>{soon.channelId.toStdString(), legacy.channelId.toStdString()}));
    EXPECT_EQ(googleRequests("POST", "/events/watch"), 2u);
}

TEST_F(PushChannelServiceTest, RemovingAnAccountDropsItsChannelsAndStateAndLeavesTheOtherAccountsAlone) {
    open({ada(), grace()}, {{QStringLiteral("ada-cal")}, {QStringLiteral("grace-cal")}}, relayServer.webhookURL());
    const PushChannelRecord adas = record(kAda, QStringLiteral("ada-cal"), 7 * kDay);
    const PushChannelRecord graces = record(kGrace, QStringLiteral("grace-cal"), 7 * kDay);
    service->saveRecords({adas, graces});
    // "x" and "y" are not among the opened calendars, so these entries can only be told apart by
    // the account in front of the bar.
    defaults->set(QString::fromLatin1(PushChannelService::kPendingChannelCreatesKey),
                  QVariantMap{{QStringLiteral("ada@example.com|x"), QStringLiteral("p1")},
                              {QStringLiteral("grace@example.com|y"), QStringLiteral("p2")}});
    service->noteIncomingPush(QStringLiteral("ada-cal"));
    service->noteIncomingPush(QStringLiteral("grace-cal"));
    manager->setPushActive(true);

    // Ada is passed twice on purpose: the relay must still see a single unregistration for her
    // channel.
    drive(service->unregisterAccounts({kAda, kAda}));

    EXPECT_EQ(service->loadRecords(), QList<PushChannelRecord>{graces});
    EXPECT_EQ(stored(PushChannelService::kPendingChannelCreatesKey).keys(),
              QStringList{QStringLiteral("grace@example.com|y")});
    EXPECT_EQ(stored(PushChannelService::kLastPushReceivedKey).keys(), QStringList{kGrace});
    EXPECT_EQ(relayChannelIds("/google/unregister-channel"), std::vector<std::string>{adas.channelId.toStdString()});
    EXPECT_TRUE(manager->pushActive()) << "channels are left";

    drive(service->unregisterAccounts({kGrace}));
    EXPECT_TRUE(service->loadRecords().isEmpty());
    EXPECT_FALSE(manager->pushActive()) << "the last channel went";
}

// ---- Silence ----

TEST_F(PushChannelServiceTest, SilenceOverHalfAnHourAtTwoChecksRecoversWithAGrowingBackoffThatAPushClears) {
    openAda({QStringLiteral("work")});
    service->saveRecords({record(kAda, QStringLiteral("work"), 7 * kDay)});
    // Sets the moment from which silence is measured; the steps below count from here.
    service->noteIncomingPush(QStringLiteral("work"));
    const auto backoffOf = [&] { return stored(PushChannelService::kSilenceRecoveryBackoffKey).value(kAda).toMap(); };

    advance(1800);
    drive(service->checkForSilence(QStringLiteral("tick")));
    drive(service->checkForSilence(QStringLiteral("tick")));
    EXPECT_TRUE(backoffOf().isEmpty()) << "1800 s is not silence";
    // The limit is strict: two checks at exactly 1800 s left the count at 0, and this one at
    // 1800.5 s raises it to 1. It takes a second silent check to recover.
    advance(0.5);
    drive(service->checkForSilence(QStringLiteral("tick")));
    EXPECT_EQ(service->consecutiveSilentWindows(kAda), 1);
    EXPECT_TRUE(backoffOf().isEmpty()) << "one silent check only raises the count";

    // Doubles from 1800 up to 14400. The next doubling would give 28800 but is cut to 21600, and
    // the repeated last value shows that the cap holds.
    const double backoffs[] = {1800, 3600, 7200, 14400, 21600, 21600};
    double previous = 0;
    int recoveries = 0;
    for (const double expected : backoffs) {
        // The first round starts with one silent check already counted, so a single further check
        // recovers. Later rounds need two checks of their own.
        if (recoveries > 0) {
            // Passes both limits at once, the running back-off and the silence limit. In round two
            // that is max(1800, 1800.5) + 1 = 1801.5 s, in round three 3600 + 1 = 3601 s.
            advance(std::max(previous, 1800.5) + 1);
            drive(service->checkForSilence(QStringLiteral("tick")));
        }
        drive(service->checkForSilence(QStringLiteral("tick")));
        ++recoveries;
        EXPECT_EQ(backoffOf().value(QStringLiteral("backoff")).toDouble(), expected) << "recovery " << recoveries;
        EXPECT_EQ(backoffOf().value(QStringLiteral("consecutiveRecoveries")).toInt(), recoveries);
        EXPECT_DOUBLE_EQ(backoffOf().value(QStringLiteral("nextAllowedAt")).toDouble(),
                         clock->now().unixSeconds() + expected);
        previous = expected;
    }

    // The push also restarts the silence measurement, so 1801 s and two checks lead to a new
    // recovery. It begins again at 1800 s and count 1 instead of going on with 21600 s and 7.
    service->handleSilentPush(QStringLiteral("work"));
    EXPECT_TRUE(backoffOf().isEmpty()) << "a push clears the back-off";
    advance(1801);
    drive(service->checkForSilence(QStringLiteral("tick")));
    drive(service->checkForSilence(QStringLiteral("tick")));
    EXPECT_EQ(backoffOf().value(QStringLiteral("backoff")).toDouble(), 1800);
    EXPECT_EQ(backoffOf().value(QStringLiteral("consecutiveRecoveries")).toInt(), 1);
}

}  // namespace
}  // namespace orvu::test
