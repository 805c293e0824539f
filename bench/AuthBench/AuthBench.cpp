#include <benchmark/benchmark.h>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/OAuthSessionStore.h"

namespace orvu {
namespace {

constexpr int kAccounts = 50;

QString accountName(int index) {
    return QStringLiteral("user%1@example.com").arg(index);
}

// A service whose 50 accounts hold sessions with access tokens valid for an
// hour: every request after the first per account is served from the cache.
std::shared_ptr<AuthenticationService> makeWarmService(const std::shared_ptr<ManualClock>& clock) {
    auto keychain = makeInMemoryKeychain();
    auto defaults = UserDefaults::inMemory();
    QStringList accounts;
    for (int i = 0; i < kAccounts; ++i) {
        const QString account = accountName(i);
        accounts.append(account);
        OAuthSession session;
        session.refreshToken = "refresh-" + account;
        session.accessToken = "access-" + account;
        session.accessTokenExpiresAt = clock->now().addingSeconds(3600);
        test::run(OAuthSessionStore(keychain).write(OAuthSessionStore::currentItemName(account), session));
    }
    defaults->set("accounts", accounts);
    AuthenticationService::Environment environment;
    environment.clock = clock;
    environment.transport = makeNetworkTransport(nullptr, clock);  // never used: nothing is fetched
    environment.defaults = defaults;
    environment.keychain = keychain;
    auto service = AuthenticationService::create(environment);
    for (const QString& account : accounts) test::run(service->accessToken(account));
    return service;
}

QCoro::Task<qint64> requestTokens(std::shared_ptr<AuthenticationService> service, QStringList accounts,
                                  qint64 calls) {
    qint64 characters = 0;
    for (qint64 i = 0; i < calls; ++i) {
        auto requesting = service->accessToken(accounts[static_cast<int>(i % accounts.size())]);
        characters += (co_await std::move(requesting)).size();
    }
    co_return characters;
}

// Cached access tokens for 50 accounts, range(0) requests per iteration
// spread over the accounts; "per_call" is the time of one request.
void BM_CachedAccessToken(benchmark::State& state) {
    auto clock = std::make_shared<ManualClock>();
    const auto service = makeWarmService(clock);
    const QStringList accounts = service->accounts();
    const qint64 calls = state.range(0);
    for (auto _ : state) {
        auto run = requestTokens(service, accounts, calls);
        if (!run.isReady()) {
            state.SkipWithError("a cached request suspended");
            break;
        }
        benchmark::DoNotOptimize(test::run(std::move(run)));
    }
    state.counters["per_call"] =
        benchmark::Counter(static_cast<double>(calls),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CachedAccessToken)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
