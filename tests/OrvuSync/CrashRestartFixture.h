#pragma once

// A process that dies in the middle of a user's write and starts again.
//
// A CrashWorld is the app's real store in a temp dir, the fake Google on
// 127.0.0.1 (a second one for the account "b@x"), a manual clock and one
// "life" of the app: a container, its main context, the calendar store and
// the repository. A test seeds Google and the store, arms one step of the
// timeline (a crash point of the code, or a Google request: before it is
// sent, or after Google answered it), runs one user operation and, at that
// step, the process dies: the repository is made inert there
// (simulateCrashForTesting: it saves nothing and sends nothing more). The dead life is kept alive but no
// longer driven; a new life opens the same file, replays the queue and syncs until quiet, and the test
// compares what Google and the store hold.

#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/SyncActor.h"
#include "RepositoryTest.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/SyncDriver.h"

namespace orvu::test {

// One event as a user sees it: a visible (not cancelled) instance in the
// window the app keeps, on Google or in the store.
struct VisibleEvent {
    std::string account;
    std::string calendar;
    std::string googleID;  // created ids compared by shape ("orvu*") across runs
    std::string title;
    std::string start;
    std::string end;
    std::string myResponse;  // the account's own attendee answer, if invited
    std::string series;      // the series id an occurrence belongs to

    auto key() const { return std::tie(account, calendar, start, title, end, googleID, myResponse, series); }
    bool operator==(const VisibleEvent& other) const { return key() == other.key(); }
    bool operator<(const VisibleEvent& other) const { return key() < other.key(); }
};

inline std::ostream& operator<<(std::ostream& out, const VisibleEvent& event) {
    return out << event.account << "/" << event.calendar << " " << event.googleID << " \"" << event.title
               << "\" " << event.start << ".." << event.end
               << (event.myResponse.empty() ? "" : " rsvp=" + event.myResponse)
               << (event.series.empty() ? "" : " of " + event.series);
}

using VisibleState = std::vector<VisibleEvent>;

inline std::string describe(const VisibleState& state) {
    std::string text;
    for (const VisibleEvent& event : state) {
        std::ostringstream line;
        line << "  " << event << "\n";
        text += line.str();
    }
    return text.empty() ? "  (nothing)\n" : text;
}

// Ids this system made up for a create compare by shape: every run makes new ones.
inline std::string normalisedID(const std::string& id) {
    static const QRegularExpression made(QStringLiteral("orvu[0-9a-v]+"));
    return QString::fromStdString(id).replace(made, QStringLiteral("orvu*")).toStdString();
}

inline VisibleState normalised(VisibleState state) {
    for (VisibleEvent& event : state) {
        event.googleID = normalisedID(event.googleID);
        event.series = normalisedID(event.series);
    }
    std::sort(state.begin(), state.end());
    return state;
}

// Where a run of a user operation may die: at a crash point of the code, or
// at one of its Google requests, before it was sent or after Google answered
// it (applied, but the answer never read).
struct CrashSite {
    enum class Kind { point, beforeRequest, afterAnswer };
    size_t step = 0;  // index into the operation's timeline
    Kind kind = Kind::point;
};

// What one run of an operation passed, in order: "point <name>" and
// "request <METHOD> <path>" entries. While `crashAt` is set, the step it
// names calls `crash`.
struct Timeline {
    std::vector<std::string> steps;
    bool recording = false;
    std::optional<CrashSite> crashAt;
    std::function<void()> crash;

    // Records a step; true when the process dies there.
    bool reached(const std::string& step, CrashSite::Kind kind) {
        if (!recording) return false;
        steps.push_back(step);
        if (!crashAt || crashAt->step != steps.size() - 1) return false;
        if (crashAt->kind == CrashSite::Kind::afterAnswer)
            return false;  // the caller crashes after the answer
        return crashAt->kind == kind;
    }
    bool diesAfterAnswer(size_t step) const {
        return crashAt && crashAt->step == step && crashAt->kind == CrashSite::Kind::afterAnswer;
    }
};

// The Google clients of one life: once its process has died, nothing more
// leaves through them (the repository's own transport does the same). The
// requests of the first life are steps of the timeline.
class LifeGate : public HttpTransport {
public:
    LifeGate(std::shared_ptr<HttpTransport> inner, std::shared_ptr<bool> crashed,
             std::shared_ptr<Timeline> timeline)
        : m_inner(std::move(inner)), m_crashed(std::move(crashed)), m_timeline(std::move(timeline)) {}
    QCoro::Task<HttpResponse> send(HttpRequest request, CancellationToken cancellation = {}) override {
        return through(m_inner, m_crashed, m_timeline, std::move(request), std::move(cancellation));
    }

private:
    static HttpTransportError processEnded() {
        return HttpTransportError(HttpTransportError::Kind::NotConnected, QStringLiteral("process ended"));
    }
    static QCoro::Task<HttpResponse> through(std::shared_ptr<HttpTransport> inner,
                                             std::shared_ptr<bool> crashed,
                                             std::shared_ptr<Timeline> timeline, HttpRequest request,
                                             CancellationToken cancellation) {
        if (*crashed) throw processEnded();
        std::optional<size_t> step;
        if (timeline && timeline->recording) {
            const std::string name = "request " + request.method.toStdString() + " " +
                                     request.url.path(QUrl::FullyEncoded).toStdString();
            if (timeline->reached(name, CrashSite::Kind::beforeRequest)) {
                timeline->crash();
                throw processEnded();
            }
            step = timeline->steps.size() - 1;
        }
        auto send = inner->send(std::move(request), std::move(cancellation));
        HttpResponse response = co_await std::move(send);
        if (step && timeline->diesAfterAnswer(*step)) {
            timeline->crash();
            throw processEnded();
        }
        co_return response;
    }

    std::shared_ptr<HttpTransport> m_inner;
    std::shared_ptr<bool> m_crashed;
    std::shared_ptr<Timeline> m_timeline;
};

class CrashWorld {
public:
    static constexpr double kDay = 86400.0;
    static constexpr const char* kAccount = "a@x";
    static constexpr const char* kOtherAccount = "b@x";

    // One run of the app over the store file.
    struct Life {
        std::shared_ptr<ModelContainer> container;
        std::shared_ptr<ModelContext> mainContext;
        std::shared_ptr<CalendarStore> store;
        std::shared_ptr<CountingTransport> transport;
        std::unique_ptr<NotificationCenter> center;
        std::shared_ptr<bool> crashed = std::make_shared<bool>(false);
        std::unique_ptr<CalendarRepository> repository;
    };

    CrashWorld() {
        UserDefaults::setStandardForTesting(defaults);
        google.useClock(clock);
        otherGoogle.useClock(clock);
        // A fresh palette, so passes ask Google only for calendars and events.
        ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(365 * kDay)}, *defaults);
        accounts->list = {QString::fromLatin1(kAccount)};
        open();
    }
    ~CrashWorld() {
        // The newest life first; dead ones keep their suspended sends to the end.
        while (!lives.empty()) {
            Life& life = lives.back();
            life.repository.reset();
            life.store.reset();
            life.mainContext.reset();
            life.container.reset();
            lives.pop_back();
        }
        UserDefaults::setStandardForTesting(nullptr);
    }

    QString storePath() const { return dir.filePath(QStringLiteral("crash.store")); }
    Life& life() { return lives.back(); }
    CalendarRepository& repository() { return *life().repository; }
    ModelContext& context() { return *life().mainContext; }

    // A new process opens the same file; the current life stays as it is.
    void open() {
        Life life;
        life.container = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                              OrvuMigrationPlan::plan());
        life.mainContext = std::make_shared<ModelContext>(life.container);
        life.store = std::make_shared<CalendarStore>(life.container, clock, defaults);
        life.transport = std::make_shared<CountingTransport>(makeNetworkTransport(nullptr, clock));
        life.center = std::make_unique<NotificationCenter>();
        auto environment =
            fakeGoogleEnvironment(google, clock, defaults, *life.center, life.transport, limiter);
        life.repository = std::make_unique<CalendarRepository>(life.mainContext, life.store, tokens, accounts,
                                                               nullptr, nullptr, std::move(environment));
        // The process believes it is online; a crash takes it off the network.
        life.repository->isNetworkAvailable = [] { return true; };
        // Each account has a Google of its own.
        // The timeline follows the first life only: later ones replay.
        auto gated =
            std::make_shared<LifeGate>(life.transport, life.crashed, lives.empty() ? timeline : nullptr);
        life.repository->googleCalendarServiceFactoryOverride = [this, gated](const QString& account) {
            FakeGoogle& served = account == QLatin1String(kOtherAccount) ? otherGoogle : google;
            return std::make_shared<GoogleCalendarService>(
                account, tokens, gated, GoogleRequestTimeoutPolicy::defaultPolicy,
                GoogleCalendarService::Environment{clock, limiter, served.origin(), defaults, true});
        };
        lives.push_back(std::move(life));
    }

    // The process dies where it stands: nothing more is saved or sent.
    void crash() {
        *life().crashed = true;
        life().repository->simulateCrashForTesting();
    }

    template <typename T>
    T drive(QCoro::Task<T> task) {
        SyncDriver driver(clock, life().transport, repository().syncActor());
        return driver.run(std::move(task));
    }
    // Runs every send the current life started in the background to its end.
    void settle() {
        SyncDriver driver(clock, life().transport, repository().syncActor());
        driver.settle([&] { return repository().backgroundWritesInFlight() == 0; });
    }

    // ---- Seeding ----

    // A calendar on the account's Google, stored and shown by the next pass.
    void addCalendar(const std::string& account, const std::string& id, bool primary) {
        calendarsOf(account).addCalendar(id, {{"summary", id},
                                              {"primary", primary},
                                              {"accessRole", "owner"},
                                              {"backgroundColor", "#3366ff"},
                                              {"selected", true}});
        const QString qAccount = QString::fromStdString(account);
        if (!accounts->list.contains(qAccount)) accounts->list.append(qAccount);
        shownCalendars.emplace_back(account, id);
    }
    // Stores the calendars and their windows the way the app's passes do.
    void syncSeed() {
        drive(repository().syncAll());
        for (const auto& [account, id] : shownCalendars)
            drive(repository().syncActor().setShowEvents(QString::fromStdString(id),
                                                         QString::fromStdString(account), true));
        drive(repository().syncAll());
    }
    FakeGoogleCalendar& calendarsOf(const std::string& account) {
        return account == kOtherAccount ? otherCalendars : calendars;
    }
    FakeGoogle& googleOf(const std::string& account) {
        return account == kOtherAccount ? otherGoogle : google;
    }
    // `days` and `hours` after the midnight before the manual clock's start.
    static Date at(double days, double hours = 10) {
        return ManualClock::kDefaultStart.addingSeconds(days * kDay + (hours - 9) * 3600.0);
    }
    static nlohmann::ordered_json timed(Date instant) { return {{"dateTime", FakeGoogle::rfc3339(instant)}}; }

    std::shared_ptr<Event> storedEvent(const QString& id) {
        context().processPendingChanges();
        const auto rows = context().fetch<Event>({Predicate::field("id") == id});
        return rows.empty() ? nullptr : rows.front();
    }
    std::shared_ptr<Calendar> storedCalendar(const std::string& account, const std::string& id) {
        const auto rows = context().fetch<Calendar>(
            {Predicate::field("id") ==
             Calendar::compoundID(QString::fromStdString(id), QString::fromStdString(account))});
        return rows.empty() ? nullptr : rows.front();
    }
    std::vector<std::shared_ptr<PendingSyncMutation>> pendingRows() {
        context().processPendingChanges();
        return context().fetch<PendingSyncMutation>();
    }

    // ---- After the restart ----

    // Replays the queue and syncs every account, round after round with an
    // hour between them (every back-off and every tombstone runs out), until
    // the queue is empty and one more round changed nothing.
    // False when the queue never drained.
    bool syncUntilQuiet(int maxRounds = 12) {
        std::optional<VisibleState> previous;
        for (int round = 0; round < maxRounds; ++round) {
            drive(repository().replayPendingMutations());
            settle();
            drive(repository().syncAll());
            settle();
            const bool drained = pendingRows().empty();
            VisibleState now = googleState();
            if (drained && previous == now) return true;
            previous = drained ? std::optional<VisibleState>(std::move(now)) : std::nullopt;
            clock->advance(std::chrono::hours(1));
        }
        return false;
    }

    // Every visible event on every shown calendar of both Googles, from the
    // clock's now back 20 days and on 40 days.
    VisibleState googleState() {
        VisibleState state;
        for (const auto& [account, id] : shownCalendars) {
            const std::string path =
                "/calendar/v3/calendars/" + id +
                "/events?singleEvents=true&maxResults=2500&timeMin=" + FakeGoogle::rfc3339(windowStart()) +
                "&timeMax=" + FakeGoogle::rfc3339(windowEnd());
            const nlohmann::json answer = getJSON(googleOf(account), path);
            for (const auto& item : answer.value("items", nlohmann::json::array())) {
                if (item.value("status", "") == "cancelled") continue;
                VisibleEvent event;
                event.account = account;
                event.calendar = id;
                event.googleID = item.value("id", "");
                event.title = item.value("summary", "");
                event.start = instantText(item.value("start", nlohmann::json::object()));
                event.end = instantText(item.value("end", nlohmann::json::object()));
                event.series = item.value("recurringEventId", "");
                for (const auto& attendee : item.value("attendees", nlohmann::json::array()))
                    if (attendee.value("email", "") == account)
                        event.myResponse = attendee.value("responseStatus", "");
                state.push_back(std::move(event));
            }
        }
        std::sort(state.begin(), state.end());
        return state;
    }

    // The same view of the store: its events in the window, masters of
    // series left out (Google lists their occurrences).
    VisibleState storeState() {
        VisibleState state;
        context().processPendingChanges();
        for (const auto& stored : context().fetch<Event>()) {
            if (stored->recurrenceLines() && !stored->recurrenceLines()->isEmpty()) continue;
            if (stored->endDate() <= windowStart() || stored->startDate() >= windowEnd()) continue;
            VisibleEvent event;
            event.account = repository().accountEmail(*stored).toStdString();
            event.calendar = stored->calendarID().toStdString();
            event.googleID = stored->googleEventID().toStdString();
            event.title = stored->title().toStdString();
            event.start =
                std::to_string(static_cast<long long>(stored->startDate().secondsSinceReferenceDate()));
            event.end = std::to_string(static_cast<long long>(stored->endDate().secondsSinceReferenceDate()));
            event.series = stored->recurringEventID().value_or(QString()).toStdString();
            for (const Event::Attendee& attendee : stored->attendees())
                if (attendee.email().toStdString() == event.account)
                    event.myResponse = attendee.responseStatus.value_or(QString()).toStdString();
            state.push_back(std::move(event));
        }
        std::sort(state.begin(), state.end());
        return state;
    }

    // What every event and row of the store file says, read through a
    // connection of its own: equal digests mean nothing was written between.
    std::string fileDigest() const {
        sqlite3* db = nullptr;
        std::string digest;
        if (sqlite3_open_v2(storePath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) !=
            SQLITE_OK) {
            sqlite3_close(db);
            return "unreadable";
        }
        std::vector<std::string> tables;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1,
                           &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        sqlite3_finalize(statement);
        for (const std::string& table : tables) {
            digest += "[" + table + "]";
            const std::string sql = "SELECT * FROM \"" + table + "\" ORDER BY rowid";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) continue;
            while (sqlite3_step(statement) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                    const auto* text = sqlite3_column_text(statement, column);
                    digest += text ? reinterpret_cast<const char*>(text) : "<null>";
                    digest += '|';
                }
                digest += '\n';
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        return digest;
    }

    int requestsSent() const {
        int sent = 0;
        for (const Life& life : lives) sent += life.transport->sent();
        return sent;
    }

    Date windowStart() const { return clock->now().addingSeconds(-20 * kDay); }
    Date windowEnd() const { return clock->now().addingSeconds(40 * kDay); }

    QTemporaryDir dir;
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    FakeGoogle google;
    FakeGoogleCalendar calendars{google};
    FakeGoogle otherGoogle;
    FakeGoogleCalendar otherCalendars{otherGoogle};
    std::shared_ptr<AccountRateLimiter> limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
    std::shared_ptr<FixedTokenProvider> tokens = std::make_shared<FixedTokenProvider>();
    std::shared_ptr<ListedAccounts> accounts = std::make_shared<ListedAccounts>();
    std::vector<std::pair<std::string, std::string>> shownCalendars;
    std::shared_ptr<Timeline> timeline = std::make_shared<Timeline>();
    std::vector<Life> lives;

private:
    static std::string instantText(const nlohmann::json& time) {
        if (time.contains("date")) return time.value("date", "");
        const auto instant = FakeGoogle::parseRfc3339(time.value("dateTime", ""));
        return instant ? std::to_string(static_cast<long long>(instant->secondsSinceReferenceDate()))
                       : time.dump();
    }
    static nlohmann::json getJSON(FakeGoogle& server, const std::string& path) {
        httplib::Client client("127.0.0.1", server.server().port());
        const auto result =
            client.Get(path, {{"Authorization", std::string("Bearer ") + FakeGoogle::kDefaultToken}});
        if (!result || result->status != 200) {
            ADD_FAILURE() << "Google's list failed: " << path;
            return nlohmann::json::object();
        }
        return nlohmann::json::parse(result->body, nullptr, false);
    }
};

}  // namespace orvu::test
