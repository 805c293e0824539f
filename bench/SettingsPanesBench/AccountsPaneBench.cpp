// The Accounts pane: opening it over five connected accounts with both
// meeting providers configured (BM_AccountsPaneOpen/5: every section built,
// the whole document laid out, the tab painted once as it shows), against the same number of plain form rows
// (BM_PlainRows/28: the header, five account rows, five alias sections of two
// rows, five Zoom and five Teams rows, the Advanced toggle and the delete
// button); and removing an account of 10,000 events through the pane's
// removal path (BM_RemoveAccount/10000: sign-out with the token's revocation
// answered at once by an in-process Google, the store's removal on the
// sync engine's thread, the follow-ups), against the store's removal alone on
// a copy of the same store (BM_RemoveLocalDataAlone/10000). Targets
// (Release, median of 10): the open within 2x its baseline, the removal
// within 1.5x its baseline, and the removal's longest GUI-thread stall
// ("max_stall_ms", the longest gap between two turns of a 1 ms tick) at or
// under 16 ms. The removal uses a second thread: run it on two cores.
#include <benchmark/benchmark.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <algorithm>
#include <memory>

#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/InMemoryKeychain.h"
#include "OrvuGoogleAPI/KeychainManager.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountDataRemoval.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "Support/Coro.h"
#include "bench/SettingsPanesBench/PlainRows.h"
#include "bench/Support/BenchRepository.h"
#include "bench/Support/DiagnosticsStore.h"
#include "bench/Support/FixedTokens.h"
#include "bench/Support/GuiStallMeter.h"
#include "bench/Support/InstantGoogle.h"
#include "orvu_Calendar/Accounts/AccountRemovalController.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Settings/Accounts/AccountsSettingsTab.h"
#include "orvu_Calendar/Settings/SettingsFormScrollConfigurator.h"
#include "orvu_Calendar/Settings/SettingsWindow.h"

namespace orvu {
namespace {

const QString kAccount = QStringLiteral("ada@example.com");
const Date kNow = *Date::fromIso8601(QStringLiteral("2026-03-11T17:00:00Z"));

std::shared_ptr<ModelContainer> openStore(const QString& path) {
    return ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                OrvuMigrationPlan::plan());
}

// A store file with one account's calendar of `events` events, made once;
// each run works on a fresh copy of it.
struct RemovalTemplate {
    QTemporaryDir dir;
    QString path;

    explicit RemovalTemplate(int events) {
        path = dir.filePath(QStringLiteral("template.store"));
        auto container = openStore(path);
        bench::seedDiagnosticsStore(container, kAccount, kNow, 1, events);
    }

    static RemovalTemplate& shared(int events) {
        static std::unique_ptr<RemovalTemplate> made;
        static int size = 0;
        if (!made || size != events) {
            made.reset();
            made = std::make_unique<RemovalTemplate>(events);
            size = events;
        }
        return *made;
    }

    // A copy in `into`, with the write-ahead log folded in by the template's close.
    QString copy(const QTemporaryDir& into) const {
        const QString target = into.filePath(QStringLiteral("bench.store"));
        QFile::copy(path, target);
        return target;
    }
};

void BM_RemoveLocalDataAlone(benchmark::State& state) {
    const RemovalTemplate& store = RemovalTemplate::shared(static_cast<int>(state.range(0)));
    qsizetype removed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        auto container = openStore(store.copy(dir));
        {
            ModelContext context(container);
            state.ResumeTiming();
            removed = AccountDataRemoval::removeLocalData(context, kAccount).calendarIDs.size();
            state.PauseTiming();
        }
        container.reset();
        state.ResumeTiming();
    }
    state.counters["calendars"] = double(removed);
}

// One run's world: the account signed in (its token in an in-memory keyring),
// a repository over a fresh copy of the store, and the pane over both.
struct RemovalWorld {
    QTemporaryDir dir;
    std::shared_ptr<Clock> clock = makeSystemClock();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    NotificationCenter center;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarRepository> repository;
    std::shared_ptr<AuthenticationService> auth;
    std::unique_ptr<AccountsSettingsTab> pane;

    explicit RemovalWorld(const RemovalTemplate& store) {
        container = openStore(store.copy(dir));
        mainContext = std::make_shared<ModelContext>(container);
        const auto keychain = makeInMemoryKeychain();
        test::run(KeychainManager(keychain).saveToken(QStringLiteral("refresh-token"), kAccount));
        defaults->set(QStringLiteral("accounts"), QStringList{kAccount});
        AuthenticationService::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.keychain = keychain;
        // Signing out tells Google of the removed token: here a Google in
        // process that answers on the next turn, never the network.
        environment.transport = std::make_shared<bench::InstantGoogle>();
        auth = AuthenticationService::create(environment);
        repository = std::make_shared<CalendarRepository>(
            mainContext, std::make_shared<CalendarStore>(container, clock, defaults),
            std::make_shared<bench::FixedTokens>(), std::make_shared<AuthAccountProvider>(auth), nullptr,
            nullptr,
            bench::unlimitedRepositoryEnvironment(clock, defaults, center,
                                                  makeNetworkTransport(nullptr, clock),
                                                  QStringLiteral("http://127.0.0.1:9")));
        AccountsSettingsTab::Environment pane;
        pane.defaults = defaults;
        pane.authentication = auth;
        pane.repository = [repository = repository] { return repository; };
        pane.notifications = &center;
        this->pane = std::make_unique<AccountsSettingsTab>(std::move(pane));
    }
};

void BM_RemoveAccount(benchmark::State& state) {
    const RemovalTemplate& store = RemovalTemplate::shared(static_cast<int>(state.range(0)));
    double maxStallMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<RemovalWorld>(store);
        AccountRemovalController& removal = world->pane->removal();
        QEventLoop loop;
        QObject::connect(&removal, &AccountRemovalController::removingAccountEmailChanged, &loop, [&] {
            if (!removal.removingAccountEmail()) loop.quit();
        });
        bench::GuiStallMeter stalls(maxStallMs);
        state.ResumeTiming();
        stalls.start();
        auto removing = world->pane->removeAccount(kAccount);
        stalls.mark();
        if (removal.removingAccountEmail()) loop.exec();
        stalls.stop();
        state.PauseTiming();
        if (removal.errorMessage()) state.SkipWithError(removal.errorMessage()->toStdString().c_str());
        test::run(std::move(removing));
        world.reset();
        state.ResumeTiming();
    }
    state.counters["max_stall_ms"] = maxStallMs;
}

void BM_AccountsPaneOpen(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    const auto defaults = UserDefaults::inMemory();
    QStringList emails;
    for (int i = 0; i < accounts; ++i) emails.append(QStringLiteral("person%1@example.com").arg(i));
    defaults->set(QStringLiteral("accounts"), emails);
    AuthenticationService::Environment environment;
    environment.clock = makeSystemClock();
    environment.defaults = defaults;
    environment.keychain = makeInMemoryKeychain();
    const auto auth = AuthenticationService::create(environment);
    for (int i = 0; i < accounts; ++i) auth->setDisplayName(QStringLiteral("Person %1").arg(i), emails[i]);
    for (auto _ : state) {
        AccountsSettingsTab::Environment pane;
        pane.defaults = defaults;
        pane.authentication = auth;
        pane.zoomClientID = QStringLiteral("zoomclient0123456789ab");
        pane.microsoftClientID = QStringLiteral("3f1c2d4e-0000-4000-8000-1234567890ab");
        AccountsSettingsTab tab(std::move(pane));
        tab.resize(SettingsWindow::kContentWidth, SettingsWindow::kPageMinimumHeight);
        tab.show();
        tab.configurator()->apply();
        // Opening paints what the tab shows: its viewport over the laid-out document.
        QImage image(tab.size(), QImage::Format_ARGB32_Premultiplied);
        tab.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

}  // namespace
}  // namespace orvu

BENCHMARK(orvu::BM_AccountsPaneOpen)->Arg(5)->UseRealTime();
BENCHMARK(orvu::bench::BM_PlainRows)->Arg(28)->UseRealTime();
BENCHMARK(orvu::BM_RemoveLocalDataAlone)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(orvu::BM_RemoveAccount)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
