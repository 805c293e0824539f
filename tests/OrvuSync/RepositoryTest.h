#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QStringList>
#include <memory>

#include "OrvuCore/Store/Calendar.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/HeldRoute.h"
#include "Support/SyncDriver.h"
#include "SyncStoreTest.h"

namespace orvu::test {

class FixedTokenProvider : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override {
        co_return QString::fromLatin1(FakeGoogle::kDefaultToken);
    }
};

class ListedAccounts : public AccountProvider {
public:
    QStringList accounts() const override { return list; }
    QStringList list;
};

// What a repository talks to in a test: the fake Google on loopback for
// calendars and tasks, the manual clock, the given defaults and center.
inline CalendarRepository::Environment fakeGoogleEnvironment(FakeGoogle& google,
                                                             std::shared_ptr<ManualClock> clock,
                                                             std::shared_ptr<UserDefaults> defaults,
                                                             NotificationCenter& center,
                                                             std::shared_ptr<HttpTransport> transport,
                                                             std::shared_ptr<AccountRateLimiter> limiter) {
    CalendarRepository::Environment environment;
    environment.clock = clock;
    environment.defaults = defaults;
    environment.notificationCenter = &center;
    environment.session = std::move(transport);
    environment.calendarService = {clock, std::move(limiter), google.origin(), defaults, true};
    environment.tasksService.clock = clock;
    environment.tasksService.origin = google.origin();
    environment.tasksService.allowsLoopbackHttp = true;
    return environment;
}

// The app's real store in a temp dir, a repository on the test's thread over
// its main context, a manual clock, in-memory defaults, a notification
// center of its own and the fake Google on 127.0.0.1.
class RepositoryTest : public SyncStoreTest {
protected:
    explicit RepositoryTest(const char* fileName = "repository.store") : SyncStoreTest(fileName) {}

    void SetUp() override {
        SyncStoreTest::SetUp();
        google.useClock(clock);
        accounts->list = {QStringLiteral("a@x")};
        makeRepository();
    }
    void TearDown() override {
        repository.reset();
        store.reset();
        mainContext.reset();
        SyncStoreTest::TearDown();
    }

    void makeRepository() {
        repository.reset();
        store.reset();
        mainContext = std::make_shared<ModelContext>(m_container);
        store = std::make_shared<CalendarStore>(m_container, clock, m_defaults);
        repository = std::make_unique<CalendarRepository>(
            mainContext, store, tokens, accounts, nullptr, nullptr,
            fakeGoogleEnvironment(google, clock, m_defaults, center, transport, limiter));
        mutations = 0;
        mutationToken = center.addObserver(QString::fromLatin1(CalendarRepository::kCalendarDidMutate),
                                           [this](const Notification&) { ++mutations; });
    }

    std::shared_ptr<Calendar> insertCalendar(const QString& googleID, const QString& account,
                                             const QString& name = QStringLiteral("Work")) {
        auto calendar = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID, name,
                                                   QStringLiteral("#3366FF"), true, false,
                                                   QStringLiteral("owner"), 0, account);
        mainContext->insert(calendar);
        return calendar;
    }

    // Runs SQL on a connection of its own (triggers, counts, outside writes).
    void executeOutside(const QString& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(storePath().toUtf8().constData(), &db), SQLITE_OK);
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message), SQLITE_OK)
            << sql.toStdString() << ": " << (message ? message : "");
        sqlite3_free(message);
        sqlite3_close(db);
    }

    // Runs a call of the repository to its end, moving the clock only while
    // the work is quiet.
    template <typename T>
    T drive(QCoro::Task<T> task) {
        SyncDriver driver(clock, transport, repository->syncActor());
        return driver.run(std::move(task));
    }

    // Runs until every send the repository started in the background ended
    // (and the work is idle), moving the clock only while it is quiet.
    void settleWrites() {
        SyncDriver driver(clock, transport, repository->syncActor());
        driver.settle([&] { return repository->backgroundWritesInFlight() == 0; });
    }

    // Destroys the repository while `held` keeps Google's answer to a call of
    // work it started, lets the answer through and waits until that work has
    // ended: nothing in flight and no Google client of it left (each holds the
    // transport). Work that touched the repository after it went shows under
    // ASan; work that never ends fails the wait.
    void dropRepositoryWhileGoogleHolds(HeldRoute& held) {
        repository.reset();
        held.release();
        ASSERT_TRUE(spinUntil([&] { return transport->inFlight() == 0 && transport.use_count() == 1; }));
    }

    FakeGoogle google;
    FakeGoogleCalendar calendars{google};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<CountingTransport> transport =
        std::make_shared<CountingTransport>(makeNetworkTransport(nullptr, clock));
    std::shared_ptr<AccountRateLimiter> limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
    std::shared_ptr<FixedTokenProvider> tokens = std::make_shared<FixedTokenProvider>();
    std::shared_ptr<ListedAccounts> accounts = std::make_shared<ListedAccounts>();
    NotificationCenter center;
    NotificationCenter::Token mutationToken;
    int mutations = 0;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> store;
    std::unique_ptr<CalendarRepository> repository;
};

}  // namespace orvu::test
