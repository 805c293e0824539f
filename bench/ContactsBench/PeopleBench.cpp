// The contacts service's hot paths, each against a baseline of the same run:
//   build/release/bench/ContactsBench --benchmark_filter='Photo|Resolve|FreeBusy|Keystroke'
//       --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// BM_PhotoCacheHit asks for a photo a lookup found before, as an avatar does
// on every repaint (the address as an event stores it, trimmed and
// lower-cased on the way); BM_PhotoCacheQHashBaseline is one QHash lookup of
// the ready key. BM_ResolveAttendees/10 resolves a draft of ten guest names
// among 5,000 local cards with a time range, the fake Google answering at
// once and without the account's request budget, as the editor resolves a
// sentence again while it is typed: the People searches of its names are
// answered from the contacts service's recent answers (the check before the
// loop made them), and the free/busy of all ten guests is one request. Its
// target is 1.5x BM_FreeBusyRequestAlone, one of those free/busy requests by
// itself (median wall and CPU time). BM_ResolveAttendeesAnew/10 is the same
// draft a minute after the last, so that every People search goes to the
// fake again (the names side by side): the cost of a sentence's first
// resolution, for reference.
// BM_KeystrokeSearch/5000 is one keystroke's guest suggestions over 5,000
// local cards and one Google account on the fake, whose answers take most of
// its time (each keystroke a minute after the last, so no answer of an
// earlier round serves it); BM_KeystrokeLocalSearch/5000 the same over the
// cards alone. The median of the latter should stay under 16 ms (one frame).
#include <benchmark/benchmark.h>

#include <QtCore/QHash>
#include <array>
#include <memory>

#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/AccountRateLimiter.h"
#include "OrvuGoogleAPI/FreeBusyService.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "Support/Coro.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleFreeBusy.h"
#include "Support/FakeGoogle/FakeGooglePeople.h"
#include "Support/FakeGoogle/FakePhotoHost.h"
#include "orvu_Calendar/Contacts/AttendeeResolver.h"
#include "orvu_Calendar/Contacts/ContactsService.h"
#include "orvu_Calendar/Contacts/Local/LocalContactsProvider.h"

namespace orvu {
namespace {

using namespace std::chrono_literals;

const QString kAccount = QStringLiteral("bench-owner@x.com");
constexpr std::array kFirstNames = {"Robin", "Maria", "Karol", "Ada",   "Jonas",
                                    "Lena",  "Piotr", "Sofia", "Tomas", "Eva"};
constexpr std::array kLastNames = {"Nowak",  "Berg",  "Kowalski", "Lind", "Marsh",
                                   "Keller", "Rossi", "Dahl",     "Kim",  "Ortiz"};

class BenchTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString) override {
        co_return QString::fromLatin1(test::FakeGoogle::kDefaultToken);
    }
};

// An authorised address book of `count` cards, held in memory.
class BenchAddressBook : public LocalContactsProvider {
public:
    explicit BenchAddressBook(int count) {
        QList<LocalContact> cards;
        for (int i = 0; i < count; ++i) {
            LocalContact card;
            card.uid = QStringLiteral("u%1").arg(i);
            card.givenName = QString::fromLatin1(kFirstNames[i % 10]);
            card.familyName =
                QStringLiteral("%1%2").arg(QString::fromLatin1(kLastNames[(i / 10) % 10])).arg(i);
            card.emails = {QStringLiteral("%1.%2@home.example").arg(card.givenName.toLower()).arg(i)};
            cards.append(card);
        }
        m_book = std::make_shared<LocalContactsSnapshot>(std::move(cards), QList<LocalContactGroup>{},
                                                         QHash<QString, QByteArray>{});
    }
    LocalContactsStatus status() const override { return LocalContactsStatus::authorized; }
    QCoro::Task<LocalContactsStatus> requestAccess() override { co_return LocalContactsStatus::authorized; }
    std::shared_ptr<const LocalContactsSnapshot> snapshot() const override { return m_book; }

private:
    std::shared_ptr<const LocalContactsSnapshot> m_book;
};

// The fake Google and a contacts service over it and `cards` local cards.
struct PeopleBench {
    enum class Accounts { one, none };

    explicit PeopleBench(int cards, Accounts accounts = Accounts::one)
        : addressBook(std::make_shared<BenchAddressBook>(cards)) {
        ContactsService::Environment environment;
        environment.local = addressBook;
        environment.defaults = UserDefaults::inMemory();
        if (accounts == Accounts::one) environment.accounts = [] { return QStringList{kAccount}; };
        environment.tokens = tokens;
        environment.people = GooglePeopleService::Connection{transport, clock, google.origin(), true};
        environment.photoHosts.loopbackOrigins = {photos.server().url()};
        environment.clock = clock;
        environment.freeBusy = [this](const ContactsService::GoogleAccess&) { return freeBusyService; };
        contacts = std::make_shared<ContactsService>(std::move(environment));
    }

    test::FakeGoogle google;
    test::FakeGooglePeople people{google};
    test::FakeGoogleFreeBusy freeBusy{google};
    test::FakePhotoHost photos;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<HttpTransport> transport = makeNetworkTransport(nullptr, clock);
    std::shared_ptr<TokenProvider> tokens = std::make_shared<BenchTokens>();
    std::shared_ptr<BenchAddressBook> addressBook;
    std::shared_ptr<const FreeBusyService> freeBusyService = [this] {
        GoogleRestRequester::Environment environment;
        environment.clock = clock;
        environment.origin = google.origin();
        environment.allowsLoopbackHttp = true;
        // The account's request budget would pace the requests in real time.
        environment.limiter = std::make_shared<AccountRateLimiter>(1e9, 1e9, clock);
        return std::make_shared<const FreeBusyService>(tokens, transport,
                                                       GoogleRequestTimeoutPolicy::foreground, environment);
    }();
    std::shared_ptr<ContactsService> contacts;
};

void BM_PhotoCacheHit(benchmark::State& state) {
    PeopleBench bench(0);
    bench.photos.addPhoto("ann", std::string(4096, 'p'));
    nlohmann::json ann = test::FakeGooglePeople::person("people/c1", "Ann Lee", "ann.lee@x.com");
    ann["photos"] = {{{"url", bench.photos.photoURL("ann").toString().toStdString()}}};
    bench.people.addContact(ann);
    if (!test::run(bench.contacts->googleContactPhoto(QStringLiteral("ann.lee@x.com")))) {
        state.SkipWithError("the photo was not found");
        return;
    }
    const QString stored = QStringLiteral("Ann.Lee@x.com");
    for (auto _ : state) benchmark::DoNotOptimize(bench.contacts->cachedGoogleContactPhoto(stored));
}
BENCHMARK(BM_PhotoCacheHit);

void BM_PhotoCacheQHashBaseline(benchmark::State& state) {
    QHash<QString, QByteArray> cache;
    cache.insert(QStringLiteral("ann.lee@x.com"), QByteArray(4096, 'p'));
    for (int i = 0; i < 50; ++i) cache.insert(QStringLiteral("other%1@x.com").arg(i), QByteArray(16, 'q'));
    const QString key = QStringLiteral("ann.lee@x.com");
    for (auto _ : state) benchmark::DoNotOptimize(cache.value(key));
}
BENCHMARK(BM_PhotoCacheQHashBaseline);

// Ten names, each matching one local card ("Robin Nowak0" ... ), and the
// hour they meet in.
EventDraft tenGuestDraft() {
    QStringList names;
    for (int i = 0; i < 10; ++i)
        names.append(QStringLiteral("%1 %2%3")
                         .arg(QString::fromLatin1(kFirstNames[i % 10]), QString::fromLatin1(kLastNames[0]))
                         .arg(i));
    return EventDraft(QStringLiteral("Review"), QStringLiteral("2026-03-04T09:00:00Z"),
                      QStringLiteral("2026-03-04T10:00:00Z"), false, std::nullopt, {}, names, {},
                      std::nullopt, false);
}

// Resolves the ten-guest draft once outside the timed part (the check that it
// gives ten guests), then each iteration; `anew` moves the clock past the
// People answers' memory before each one.
void resolveTenGuests(benchmark::State& state, bool anew) {
    PeopleBench bench(5000);
    const AttendeeResolver resolver(bench.contacts);
    const EventDraft draft = tenGuestDraft();
    if (test::run(resolver.resolve(draft)).size() != static_cast<qsizetype>(state.range(0))) {
        state.SkipWithError("the draft did not resolve to ten guests");
        return;
    }
    for (auto _ : state) {
        if (anew) {
            state.PauseTiming();
            bench.clock->advance(ContactsService::kRecentSearchMemory);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(test::run(resolver.resolve(draft)));
    }
}

void BM_ResolveAttendees(benchmark::State& state) {
    resolveTenGuests(state, false);
}
BENCHMARK(BM_ResolveAttendees)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ResolveAttendeesAnew(benchmark::State& state) {
    resolveTenGuests(state, true);
}
BENCHMARK(BM_ResolveAttendeesAnew)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_FreeBusyRequestAlone(benchmark::State& state) {
    PeopleBench bench(0);
    const Date start = *EventDraft::isoFormatter().date(QStringLiteral("2026-03-04T09:00:00Z"));
    const Date end = *EventDraft::isoFormatter().date(QStringLiteral("2026-03-04T10:00:00Z"));
    test::run(bench.freeBusyService->fetchAvailability(kAccount, {QStringLiteral("robin.0@home.example")},
                                                       start, end));
    for (auto _ : state)
        benchmark::DoNotOptimize(test::run(bench.freeBusyService->fetchAvailability(
            kAccount, {QStringLiteral("robin.0@home.example")}, start, end)));
}
BENCHMARK(BM_FreeBusyRequestAlone)->Unit(benchmark::kMillisecond);

void keystrokes(benchmark::State& state, PeopleBench::Accounts accounts) {
    PeopleBench bench(static_cast<int>(state.range(0)), accounts);
    for (int i = 0; i < 20; ++i)
        bench.people.addContact(test::FakeGooglePeople::person("people/c" + std::to_string(i),
                                                               "Robin Google" + std::to_string(i),
                                                               "robin.g" + std::to_string(i) + "@x.com"));
    const std::array queries = {QStringLiteral("ro"), QStringLiteral("rob"),  QStringLiteral("robi"),
                                QStringLiteral("ma"), QStringLiteral("mar"),  QStringLiteral("ka"),
                                QStringLiteral("le"), QStringLiteral("lena"), QStringLiteral("eva k")};
    test::run(bench.contacts->suggestions(queries.front(), std::nullopt));  // the account's warm-up search
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.clock->advance(ContactsService::kRecentSearchMemory);
        state.ResumeTiming();
        const QString& query = queries[next++ % queries.size()];
        benchmark::DoNotOptimize(test::run(bench.contacts->suggestions(query, std::nullopt)));
    }
}

void BM_KeystrokeSearch(benchmark::State& state) {
    keystrokes(state, PeopleBench::Accounts::one);
}
BENCHMARK(BM_KeystrokeSearch)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same keystrokes over the local cards alone: the part that is this
// program's own work, the People answers' time left out.
void BM_KeystrokeLocalSearch(benchmark::State& state) {
    keystrokes(state, PeopleBench::Accounts::none);
}
BENCHMARK(BM_KeystrokeLocalSearch)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvu
