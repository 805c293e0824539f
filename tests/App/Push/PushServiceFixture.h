/*
 * Puts the push channel service together with real collaborators inside one process, with fake
 * servers in place of Google and the relay. The authentication harness supplies the clock,
 * defaults, keychain and transport, and the other parts share them, so a step of the clock or a
 * stored value is seen by all of them. open() builds the stack from the accounts upwards and must
 * run before the service, manager or repository is used. drive() then runs a coroutine while
 * moving the clock over its pauses, and the destructor takes the stack down from the top.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "Accounts/GoogleAuthHarness.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuSync/CalendarSyncCheckpointStore.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/SyncManager.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/TestHttpServer.h"
#include "orvu_Calendar/Accounts/AuthTokenProvider.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Push/PushChannelService.h"
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"
#include "orvu_Calendar/Push/Relay/PushRelayEndpoint.h"

namespace orvu::test {

// A relay that takes every request: "/auth/exchange" hands out a credential,
// the four "/google/..." requests answer 204. It records what reached it.
struct AcceptingRelay {
    TestHttpServer server;

    AcceptingRelay() {
        server.route("POST", "/auth/exchange").respond(Reply::json(200, R"({"credential":"relay-credential"})"));
        // The pattern answers any path below "/google/", so no relay request of the service fails
        // here; failures in a test have to be queued at the Google side.
        server.route("POST", "/google/.*").respond(Reply::empty(204));
    }
    // The path ends in "/google/push", yet the client's requests arrive at "/auth/exchange" and
    // "/google/register-channel": the endpoint is worked out from this address and not used as it
    // stands.
    QString webhookURL() const { return server.url(QStringLiteral("/google/push")).toString(); }
    // The JSON bodies of the requests to `path`, in arrival order.
    std::vector<nlohmann::json> bodies(const std::string& path) const {
        std::vector<nlohmann::json> found;
        // The path must match exactly. Parsing runs with exceptions off, so a malformed body
        // becomes a discarded JSON value and still counts as a request.
        for (const RecordedRequest& request : server.requests())
            if (request.path == path) found.push_back(nlohmann::json::parse(request.body, nullptr, false));
        return found;
    }
};

// The push service's world: the fake Google (calendars and push channels)
// and OAuth, a signed-in account with a real authentication service, a real
// store file with its repository and sync actor, a sync manager and a relay.
class PushServiceFixture : public ::testing::Test {
protected:
    // Must equal the email of the matching test user: open() files the calendars under user.email,
    // while the tests look up records and state by these constants.
    static constexpr const char* kAda = "ada@example.com";
    static constexpr const char* kGrace = "grace@example.com";

    PushServiceFixture() {
        // The webhook address handed to Google is plain http on this machine, which the fake has
        // to be told to accept.
        calendars.push().allowLoopbackHttp(true);
        UserDefaults::setStandardForTesting(defaults);
    }
    // The order matters. The service holds a raw pointer to the manager and callbacks that use
    // this fixture, so it goes first; the contexts go before their container. The standard
    // defaults are put back last, when these users of them are gone. Without a call to open() the
    // resets do nothing.
    ~PushServiceFixture() override {
        service.reset();
        manager.reset();
        repository.reset();
        mainContext.reset();
        container.reset();
        UserDefaults::setStandardForTesting(nullptr);
    }

    // Signs in `users`, opens the store with each account's calendars
    // (Google ids), and makes the service against `relayURL`.
    void open(const std::vector<FakeGoogleOAuth::User>& users, const std::vector<std::vector<QString>>& calendarIds,
              const QString& relayURL) {
        // Accounts have to be in the keychain before the service restores from it, or it would
        // come up with nobody signed in.
        for (const FakeGoogleOAuth::User& user : users) auth.seedAccount(user, 7 * 86400);
        authentication = auth.makeService();
        run(authentication->restoreAccountsFromKeychain());
        container = OrvuModelContainerFactory::makePersistentContainer(dir.filePath("push.store"), clock->now());
        mainContext = std::make_shared<ModelContext>(container);
        CalendarRepository::Environment google;
        google.clock = clock;
        google.defaults = defaults;
        google.notificationCenter = &center;
        google.session = auth.transport;
        google.calendarService = {clock, limiter, auth.google.origin(), defaults, true};
        google.tasksService.clock = clock;
        google.tasksService.origin = auth.google.origin();
        google.tasksService.allowsLoopbackHttp = true;
        repository = std::make_shared<CalendarRepository>(
            mainContext, container, std::make_shared<AuthTokenProvider>(authentication),
            std::make_shared<AuthAccountProvider>(authentication), nullptr, nullptr, google);
        for (std::size_t i = 0; i < users.size(); ++i) {
            // Each user needs a list, even an empty one: at() throws when there are fewer lists
            // than users. A calendar is added both to the fake Google and to the local store, so
            // the service finds it locally and Google knows it when it is watched.
            for (const QString& id : calendarIds.at(i)) {
                calendars.addCalendar(id.toStdString(), {{"summary", id.toStdString()}, {"accessRole", "owner"}});
                run(repository->syncActor().insertCalendar(id, id, QStringLiteral("#4285F4"),
                                                           QString::fromStdString(users.at(i).email)));
            }
        }
        SyncManager::Environment sync;
        sync.clock = clock;
        sync.defaults = defaults;
        sync.connectivity = [] { return true; };
        manager = std::make_unique<SyncManager>(sync);
        // Must come before serviceEnvironment(), which copies the `relay` pointer into the
        // environment.
        relay = PushRelayClient::create(relayEnvironment(relayURL));
        service = std::make_unique<PushChannelService>(serviceEnvironment());
        service->setRepository(repository);
        service->setSyncCoordinator(manager.get());
    }

    PushRelayClient::Environment relayEnvironment(const QString& relayURL) {
        PushRelayClient::Environment environment;
        environment.endpoint = PushRelayEndpoint::fromWebhookURL(relayURL);
        environment.transport = auth.transport;
        environment.keychain = auth.keychain;
        // Held weakly so that the relay client does not keep the account service alive. It is
        // taken from `authentication` at this moment, so the environment must be built after the
        // sign-in; taken earlier it would stay empty for good.
        const std::weak_ptr<AuthenticationService> weak = authentication;
        environment.idToken = [weak](QString account) -> QCoro::Task<QString> {
            // `weak` lives in the lambda and not in the coroutine, so it is read before the first
            // suspension. The locked pointer is a local of the coroutine and keeps the account
            // service alive until the token has arrived.
            const auto service = weak.lock();
            if (!service) co_return QString();
            auto reading = service->idToken(std::move(account));
            co_return co_await std::move(reading);
        };
        return environment;
    }

    PushChannelService::Environment serviceEnvironment() {
        PushChannelService::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.notifications = &center;
        environment.relay = relay;
        const std::weak_ptr<AuthenticationService> weak = authentication;
        environment.signedInAccounts = [weak]() -> std::optional<QStringList> {
            const auto service = weak.lock();
            // No value means the account service is gone, which is a different answer from an
            // empty list, where it exists but nobody is signed in.
            if (!service) return std::nullopt;
            return service->accounts();
        };
        environment.googleSubject = [weak](QString account) -> QCoro::Task<std::optional<QString>> {
            const auto service = weak.lock();
            if (!service) co_return std::nullopt;
            auto asking = service->googleSubject(std::move(account));
            co_return co_await std::move(asking);
        };
        const auto tokens = std::make_shared<AuthTokenProvider>(authentication);
        // Local copies for the factory below: with [=], naming a member would capture `this`,
        // while these give the factory its own share in each object.
        const auto transport = auth.transport;
        const auto origin = auth.google.origin();
        const auto clockCopy = clock;
        const auto limiterCopy = limiter;
        const auto defaultsCopy = defaults;
        environment.makeCalendarService = [=](QString account, GoogleRequestTimeoutPolicy policy) {
            return std::make_unique<GoogleCalendarService>(
                std::move(account), tokens, transport, policy,
                GoogleCalendarService::Environment{clockCopy, limiterCopy, origin, defaultsCopy, true});
        };
        environment.isConsented = [] { return true; };
        // These callbacks count through `this`, so they must not run after the fixture is gone.
        environment.startTransport = [this] { ++transportStarts; };
        environment.stopTransport = [this] { ++transportStops; };
        environment.registerForRemoteNotifications = [this] { ++remoteRegistrations; };
        return environment;
    }

    // Runs the work to its end, moving the clock over each pause it waits in.
    template <typename T>
    T drive(QCoro::Task<T> task) {
        auto state = std::make_shared<detail::RunState<T>>();
        auto driver = detail::drive<T>(std::move(task), state);
        for (;;) {
            // Wakes up when the work is done or something sleeps on the clock. The count covers
            // the whole clock, so a pause of other work, such as a running refresh loop, can also
            // move the time on.
            if (!spinUntil([&] { return state->done || clock->pendingSleepCount() > 0; }))
                throw std::runtime_error("the work neither ended nor waited on the clock");
            if (state->done) break;
            clock->advanceToNextDeadline();
        }
        // Checked before the value is touched, because work that threw has left no value to move
        // out.
        if (state->error) std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }

    // The live channels at the fake Google, by calendar.
    std::vector<std::string> watchedCalendars() {
        std::vector<std::string> ids;
        for (const auto& channel : calendars.push().channels()) {
            const std::string uri = channel.value("resourceUri", "");
            ids.push_back(uri);
        }
        return ids;
    }
    // Looks for a part of the path, so "/watch" also matches "/events/watch". The count runs from
    // the start of the test, not from the previous call.
    std::size_t googleRequests(const std::string& method, const std::string& pathPart) {
        std::size_t count = 0;
        for (const RecordedRequest& request : auth.google.server().requests())
            if (request.method == method && request.path.find(pathPart) != std::string::npos) ++count;
        return count;
    }

    // The checkpoint generation of a calendar, made and saved first when missing.
    qint64 checkpointGeneration(const QString& calendarId, const QString& account) {
        run(repository->syncActor().calendarIDs(account));  // earlier jobs of the actor are done
        // A context of its own reads the checkpoint from the store, independent of what
        // mainContext has already loaded.
        ModelContext context(container);
        return CalendarSyncCheckpointStore::checkpoint(context, calendarId, account, *defaults)->generation();
    }
    void makeCheckpoint(const QString& calendarId, const QString& account) {
        ModelContext context(container);
        CalendarSyncCheckpointStore::snapshot(context, calendarId, account, *defaults);
    }

    // Makes a record without storing it or telling Google; the test passes it to saveRecords().
    // The expiry is in milliseconds: 23 hours are 82800 s, so the value lies 82,800,000 ms after
    // the clock's present time. Passing std::nullopt as the last argument gives a record without
    // the token flag.
    PushChannelRecord record(const QString& account, const QString& calendarId, double expiresInSeconds,
                             std::optional<bool> perChannelToken = true) {
        // Counts on across the tests of one process, so ids never repeat, but their numbers depend
        // on what ran before. Compare with the record's own channelId, not with a literal.
        static int next = 0;
        // Braces evaluate their elements from left to right, so the counter is raised before the
        // resource id reads it and both carry the same number.
        return PushChannelRecord{QStringLiteral("seeded-%1").arg(++next), account, calendarId,
                                 QStringLiteral("resource-%1").arg(next),
                                 static_cast<qint64>((clock->now().unixSeconds() + expiresInSeconds) * 1000),
                                 perChannelToken};
    }

    // Declared first and so destroyed last, after the objects that use the store file inside it.
    QTemporaryDir dir;
    GoogleAuthHarness auth;
    // This and the members below take their values from `auth`, which therefore has to stay
    // declared above them.
    std::shared_ptr<ManualClock> clock = auth.clock;
    FakeGoogleCalendar calendars{auth.google};
    std::shared_ptr<UserDefaults> defaults = auth.defaults;
    std::shared_ptr<AccountRateLimiter> limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
    // Passed on by address to the repository and the service, both of which the destructor lets go
    // of before this member ends.
    NotificationCenter center;
    std::shared_ptr<AuthenticationService> authentication;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarRepository> repository;
    std::unique_ptr<SyncManager> manager;
    std::shared_ptr<PushRelayClient> relay;
    std::unique_ptr<PushChannelService> service;
    int transportStarts = 0;
    int transportStops = 0;
    int remoteRegistrations = 0;
};

}  // namespace orvu::test
