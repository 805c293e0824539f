// Push channels: one steady reconciliation over 10 accounts of 20 shown
// calendars each, every channel stored and far from expiry (nothing to
// create, renew or stop), and one silence check over 10 accounts that all
// heard a push lately. Each runs against a plain version of the same work:
// the same calendar rows through plain SQLite and the same stored values
// decoded with QJsonDocument and compared by hand.
//   build/release/bench/NotifyPushBench --benchmark_filter='Reconcile|Silence' --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <QtCore/QEventLoop>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/AccountProvider.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncActor.h"
#include "orvu_Calendar/Push/PushChannelService.h"
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"

namespace orvu {
namespace {

constexpr double kWeek = 7 * 86400;

// Runs a coroutine to its end on this thread's event loop.
template <typename T>
void finish(QCoro::Task<T> task) {
    bool done = false;
    QEventLoop loop;
    // The lambda captures nothing and gets all it needs as parameters, which are kept in the
    // coroutine's own frame across suspensions. The pointers refer to locals of finish(), which
    // stay alive because finish() does not return before the body has set the flag.
    auto body = [](QCoro::Task<T> inner, bool* finished, QEventLoop* waiting) -> QCoro::Task<void> {
        co_await std::move(inner);
        *finished = true;
        waiting->quit();
    };
    auto running = body(std::move(task), &done, &loop);
    // QCoro tasks start running at once, so a task that never suspends has already finished here.
    // Its quit() then came before exec() and had no effect, and entering the loop without this
    // test would wait forever.
    if (!done) loop.exec();
}

// Answers with a null string and never suspends, so asking for a token adds no trip through the
// event loop.
class NoTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override { co_return QString(); }
};

// Gives the repository the same list that the push service gets through signedInAccounts; both are
// filled from PushWorld::accounts and have to agree.
class FixedAccounts : public AccountProvider {
public:
    explicit FixedAccounts(QStringList accounts) : m_accounts(std::move(accounts)) {}
    QStringList accounts() const override { return m_accounts; }

private:
    QStringList m_accounts;
};

// The signed-in accounts, their calendars in a store file and a service
// whose stored channels cover every calendar for a week.
struct PushWorld {
    // Declared first and so destroyed last: the container and the service are gone before the
    // directory with the store file is removed.
    QTemporaryDir dir;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    QStringList accounts;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<CalendarRepository> repository;
    std::unique_ptr<PushChannelService> service;

    PushWorld(int accountCount, int calendarsPerAccount) {
        // Set before the container, repository and service exist, so that the standard defaults
        // and the ones handed over in the environments are the same object.
        UserDefaults::setStandardForTesting(defaults);
        for (int a = 0; a < accountCount; ++a) accounts << QStringLiteral("person%1@example.com").arg(a);
        container = OrvuModelContainerFactory::makePersistentContainer(dir.filePath("push.store"), clock->now());
        CalendarRepository::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        repository = std::make_shared<CalendarRepository>(std::make_shared<ModelContext>(container), container,
                                                          std::make_shared<NoTokens>(),
                                                          std::make_shared<FixedAccounts>(accounts), nullptr,
                                                          nullptr, environment);
        PushRelayClient::Environment relay;
        relay.endpoint = PushRelayEndpoint::fromWebhookURL(QStringLiteral("https://relay.example/google/push"));
        PushChannelService::Environment push;
        push.clock = clock;
        push.defaults = defaults;
        push.relay = PushRelayClient::create(relay);
        // The callback owns a copy of the list and keeps no pointer to this object. It returns a
        // filled optional, which sets a known list apart from no answer.
        const QStringList signedIn = accounts;
        push.signedInAccounts = [signedIn]() -> std::optional<QStringList> { return signedIn; };
        service = std::make_unique<PushChannelService>(push);
        service->setRepository(repository);

        QList<PushChannelRecord> records;
        QMap<QString, Date> pushes;
        for (const QString& account : accounts) {
            for (int c = 0; c < calendarsPerAccount; ++c) {
                const QString calendar = QStringLiteral("%1-cal-%2").arg(account).arg(c);
                // Each insert is run to its end before the next, so the calendar is in the store
                // file when its record is added. The calendar's id also serves as its name, and
                // the record below must repeat that id and account exactly, since the plain
                // version matches on both.
                finish(repository->syncActor().insertCalendar(calendar, calendar, QStringLiteral("#4285F4"), account));
                // The fields are filled by position. The expiry is in milliseconds: (now +
                // 604,800) * 1000, a week ahead. Channel ids differ across all 200 records, while
                // the resource names repeat from one account to the next.
                records.append({QStringLiteral("channel-%1-%2").arg(account).arg(c), account, calendar,
                                QStringLiteral("resource-%1").arg(c),
                                static_cast<qint64>((clock->now().unixSeconds() + kWeek) * 1000), true});
            }
            pushes.insert(account, clock->now());
        }
        service->saveRecords(records);
        service->saveLastPushReceived(pushes);
        // The clock moves only after the pushes are stamped, so each account's last push is 600
        // seconds old, well under the 1800 that the plain silence check allows. The channels still
        // have 604,200 seconds to run.
        clock->advance(std::chrono::seconds(600));
    }
};

// One world serves all four benchmarks: the first to run builds it, before its timed loop, and it
// is never deleted. A benchmark that changed the stored records or the clock would change what the
// later ones measure. The sizes here are repeated by hand in the 200 checked after reconciling and
// in the registered names.
PushWorld& world() {
    static PushWorld* made = new PushWorld(10, 20);
    return *made;
}

// The stored channel list decoded by hand: channel id -> (account, calendar, expiry).
struct PlainRecord {
    QString account, calendar;
    qint64 expirationMs = 0;
    bool perChannelToken = false;
};
// Missing or unreadable data gives an empty list, because an invalid JSON document yields an empty
// array. The expiry passes through a double, which holds whole milliseconds of present dates
// exactly.
QList<PlainRecord> plainRecords(const UserDefaults& defaults) {
    QList<PlainRecord> records;
    const QByteArray data =
        defaults.data(QString::fromLatin1(PushChannelService::kChannelsKey)).value_or(QByteArray());
    for (const QJsonValue& value : QJsonDocument::fromJson(data).array()) {
        const QJsonObject object = value.toObject();
        records.append({object.value("accountEmail").toString(), object.value("calendarId").toString(),
                        static_cast<qint64>(object.value("expirationMs").toDouble()),
                        object.value("perChannelToken").toBool()});
    }
    return records;
}

void BM_ReconcileSteady(benchmark::State& state) {
    PushWorld& w = world();
    for (auto _ : state) finish(w.service->reconcileChannels());
    // Checked once, after the timing. It compares only the number of records, 10 * 20, so a
    // channel replaced by another would not show.
    if (w.service->loadRecords().size() != 200) state.SkipWithError("the steady state changed");
}

void BM_ReconcileSteadyBaseline(benchmark::State& state) {
    PushWorld& w = world();
    SQLite::Database db(w.dir.filePath("push.store").toStdString(), SQLite::OPEN_READONLY);
    // A channel counts as good when it has more than a day left, 86,400,000 ms. The stored ones
    // have 604,200 seconds against 86,400. The limit can be worked out once because the manual
    // clock stands still during the loop.
    const qint64 limit = static_cast<qint64>(w.clock->now().unixSeconds() * 1000) + 86'400'000;
    size_t kept = 0;
    for (auto _ : state) {
        for (const QString& account : w.accounts) {
            // The list is decoded again for each account and once more after them, which makes 11
            // decodes per iteration with 10 accounts.
            const QList<PlainRecord> records = plainRecords(*w.defaults);
            SQLite::Statement query(db, "SELECT googleID FROM \"Calendar\" WHERE accountEmail = ? AND isVisible AND showEvents");
            query.bind(1, account.toStdString());
            while (query.executeStep()) {
                const QString calendar = QString::fromUtf8(query.getColumn(0).getText());
                // A linear search in stored order: the first calendar of the first account matches
                // at record 1, the last calendar of the last account only at record 200.
                for (const PlainRecord& record : records)
                    if (record.account == account && record.calendar == calendar && record.perChannelToken &&
                        record.expirationMs > limit) {
                        ++kept;
                        // Stopping at the first match counts a calendar at most once, whatever
                        // number of records it has.
                        break;
                    }
            }
        }
        benchmark::DoNotOptimize(plainRecords(*w.defaults).size());
    }
    benchmark::DoNotOptimize(kept);
}

void BM_SilenceCheck(benchmark::State& state) {
    PushWorld& w = world();
    for (auto _ : state) finish(w.service->checkForSilence(QStringLiteral("tick")));
    // The backoff key serves as the sign that recovery began for some account; its absence after
    // the loop shows that the run stayed on the quiet path.
    if (w.defaults->contains(QString::fromLatin1(PushChannelService::kSilenceRecoveryBackoffKey)))
        state.SkipWithError("an account was found silent");
}

void BM_SilenceCheckBaseline(benchmark::State& state) {
    PushWorld& w = world();
    size_t silent = 0;
    for (auto _ : state) {
        const double now = w.clock->now().unixSeconds();
        const QVariantMap pushes =
            w.defaults->dictionary(QString::fromLatin1(PushChannelService::kLastPushReceivedKey)).value_or(QVariantMap());
        // Accounts come from the channel records, not from the sign-in list; 200 records shrink to
        // 10 accounts in order of first appearance.
        QStringList accounts;
        for (const PlainRecord& record : plainRecords(*w.defaults))
            if (!accounts.contains(record.account)) accounts.append(record.account);
        for (const QString& account : accounts)
            if (now - pushes.value(account).toDouble() > 1800) ++silent;
    }
    benchmark::DoNotOptimize(silent);
}

// The name is plain text: the 10x20 must be kept in step with world() by hand.
BENCHMARK(BM_ReconcileSteadyBaseline)->Name("BM_ReconcileSteadyBaseline/10x20")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReconcileSteady)->Name("BM_ReconcileSteady/10x20")->Unit(benchmark::kMicrosecond);
// The 10 only shows in the printed name. Neither silence benchmark reads its argument, so changing
// it does not change the number of accounts.
BENCHMARK(BM_SilenceCheckBaseline)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SilenceCheck)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvu
