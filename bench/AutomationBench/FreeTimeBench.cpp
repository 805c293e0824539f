// The availability intent against the same free/busy calls made through the
// free/busy client directly, both over the fake Google on 127.0.0.1:
//   build/release/bench/AutomationBench --benchmark_filter='FreeTime|FreeBusyServiceDirect'
// BM_FreeTimeOutcome/3x10 should stay within 1.5 times
// BM_FreeBusyServiceDirect/3x10.
#include <benchmark/benchmark.h>

#include <QtCore/QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "OrvuCore/WidgetContract/WidgetAppearancePayload.h"
#include "OrvuCore/WidgetContract/WidgetCalendarPayload.h"
#include "OrvuCore/WidgetContract/WidgetSnapshotWriter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuIntents/Intents/FreeTimeOutcome.h"
#include "OrvuIntents/Registries/IntentAuthRegistry.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "bench/Support/FixedTokens.h"

namespace {

using namespace orvu;

// Monday 5 April 2027, 08:00 UTC.
const Date kNow = *Date::fromIso8601(QStringLiteral("2027-04-05T08:00:00Z"));

class BenchSignIn : public IntentAuthProviding {
public:
    explicit BenchSignIn(QStringList accounts) : m_accounts(std::move(accounts)) {}
    QStringList accounts() const override { return m_accounts; }
    std::shared_ptr<TokenProvider> makeTokenProvider() override {
        return std::make_shared<bench::FixedTokens>();
    }

private:
    QStringList m_accounts;
};

// `accounts` signed-in accounts with `calendars` exported calendars each,
// every calendar busy an hour a day over the week.
struct FreeTimeFixture {
    FreeTimeFixture(int accounts, int calendars) {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        std::vector<WidgetCalendar> exported;
        for (int a = 0; a < accounts; ++a) {
            const QString account = QStringLiteral("user%1@example.com").arg(a);
            for (int c = 0; c < calendars; ++c) {
                const QString id = QStringLiteral("cal-%1-%2@group").arg(a).arg(c);
                exported.push_back({QStringLiteral("store-") + id, id, id, "#3366FF", account, false});
                for (int day = 0; day < 7; ++day) {
                    const Date start = kNow.addingSeconds(day * 86400.0 + (c % 8) * 3600.0);
                    freeBusy.addBusy(id.toStdString(), start.iso8601().toStdString(),
                                     start.addingSeconds(3600).iso8601().toStdString());
                }
                query[std::size_t(a)].calendarIDs.append(id);
            }
            query[std::size_t(a)].account = account;
            signedIn.append(account);
        }
        query.resize(std::size_t(accounts));
        writeSnapshot(folder.path(), WidgetCalendarPayload{exported, kNow});
        writeSnapshot(folder.path(), WidgetAppearancePayload{WidgetAppearanceSnapshot::fallback(), kNow});
        google.clock = clock;
        google.origin = server.origin();
        google.allowsLoopbackHttp = true;
        // The account's request budget would pace the requests in real time.
        google.limiter = std::make_shared<AccountRateLimiter>(1e9, 1e9, clock);
        IntentAuthRegistry::shared().setProvider(std::make_shared<BenchSignIn>(signedIn));
    }
    ~FreeTimeFixture() {
        IntentAuthRegistry::shared().setProvider(nullptr);
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    test::FakeGoogle server;
    test::FakeGoogleFreeBusy freeBusy{server};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(kNow);
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport(nullptr, clock);
    GoogleRestRequester::Environment google;
    QTemporaryDir folder;
    QStringList signedIn;
    std::vector<FreeBusyService::AccountCalendarQuery> query =
        std::vector<FreeBusyService::AccountCalendarQuery>(8);
};

void BM_FreeTimeOutcome(benchmark::State& state, int accounts, int calendars) {
    FreeTimeFixture fixture(accounts, calendars);
    const FreeTimeOutcome::Environment environment{fixture.clock, fixture.transport, fixture.google,
                                                   fixture.folder.path()};
    for (auto _ : state) {
        const FreeTimeOutcome outcome =
            test::run(FreeTimeOutcome::make({30, std::nullopt, 7, 9, 17}, environment));
        if (outcome.kind != FreeTimeOutcome::Kind::slots) state.SkipWithError("no slots");
        benchmark::DoNotOptimize(outcome.slots.data());
    }
}
BENCHMARK_CAPTURE(BM_FreeTimeOutcome, 3x10, 3, 10)->Unit(benchmark::kMillisecond);

// The same requests and slot computation, made by hand.
void BM_FreeBusyServiceDirect(benchmark::State& state, int accounts, int calendars) {
    FreeTimeFixture fixture(accounts, calendars);
    for (auto _ : state) {
        const FreeBusyService freeBusy(std::make_shared<bench::FixedTokens>(), fixture.transport,
                                       GoogleRequestTimeoutPolicy::foreground, fixture.google);
        const auto result = test::run(freeBusy.fetchAvailability(
            fixture.query, kNow.addingSeconds(-8 * 3600.0), kNow.addingSeconds(7 * 86400.0 - 8 * 3600.0)));
        const auto free =
            FreeBusyService::slots(1800, freeBusy.freeSlots(result, 9, 17, fixture.clock->now()));
        if (free.empty()) state.SkipWithError("no slots");
        benchmark::DoNotOptimize(free.data());
    }
}
BENCHMARK_CAPTURE(BM_FreeBusyServiceDirect, 3x10, 3, 10)->Unit(benchmark::kMillisecond);

}  // namespace
