// Run one day with ORVU_DAY_SEED=<seed>, and see its steps with
// ORVU_DAY_TRACE=1.
// A run tries one seed of each shard; ./scripts/soak (ORVU_SOAK=1) runs
// every seed.
//
// A simulated day of two accounts that share one calendar and have one of
// their own each. Only the sync manager's loop and push requests read
// Google into the store; meanwhile Google changes under a seeded script, the
// user creates, edits, moves, deletes and answers events through the
// repository, Google faults on every route, the network goes away for a
// while and the process dies and starts again. Once the faults stop and the
// loop settles, the store must hold what Google holds over every range it
// covers, Google must hold every edit of the user, the queue must be empty,
// and no cycle may have started during a rate-limit pause or offline.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <atomic>
#include <cmath>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventAttendee.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/TokenProvider.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/SyncManager.h"
#include "SequenceSupport.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/FakeGoogle/FakeGoogleRecurrence.h"
#include "Support/SyncDriver.h"
#include "SyncManagerTestFixture.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;
constexpr double kDay = 86400.0;
constexpr int kSeedsPerShard = 2;
constexpr int kSampledSeedsPerShard = 1;  // ORVU_SOAK=1 runs them all
constexpr int kShards = 4;

const std::string kA = "a@x";
const std::string kB = "b@x";
// Each account's own calendar, and the one a@x owns and shares with b@x.
const std::string kShared = "shared";
std::string ownCalendar(const std::string& account) {
    return account == kA ? "a-cal" : "b-cal";
}
const std::vector<std::string> kCalendars = {"a-cal", "b-cal", "shared"};

// Each account signs in with a token of its own, so Google knows whose
// calendar list to answer.
class AccountTokens : public TokenProvider {
public:
    QCoro::Task<QString> accessToken(QString account) override {
        QString token = QStringLiteral("token-") + account;
        co_return token;
    }
};

// The account whose token a request carries.
std::string accountOf(const RecordedRequest& request) {
    const std::string header = request.header("Authorization");
    const std::string prefix = "Bearer token-";
    return header.starts_with(prefix) ? header.substr(prefix.size()) : std::string();
}

// Google's faults waiting for the next requests: the lists' and the
// writes' (event reads before a write included) apart, as a write never
// meets a refused sync token. A refused sync token waits for a list of changes.
struct FaultScript {
    std::mutex mutex;
    std::deque<int> reads;
    std::deque<int> writes;
    int hangsPlayed = 0;
    // Rate-limit storms: until its end, every request of the account meets
    // one of Google's rate limits (kinds 2 to 5 in turn).
    std::map<std::string, Date> storms;
    int stormReplies = 0;

    std::optional<Reply> next(const RecordedRequest& request, bool write, bool changeList, Date now) {
        std::lock_guard lock(mutex);
        if (const auto storm = storms.find(accountOf(request)); storm != storms.end() && now < storm->second)
            return googleFault(2 + stormReplies++ % 4);
        std::deque<int>& queue = write ? writes : reads;
        if (queue.empty()) return std::nullopt;
        if (queue.front() < kSyncTokenFaultKinds && !changeList) return std::nullopt;
        const int kind = queue.front();
        queue.pop_front();
        Reply reply = googleFault(kind);
        if (reply.action == Reply::Action::Hang) ++hangsPlayed;
        return reply;
    }
    void stop() {
        std::lock_guard lock(mutex);
        reads.clear();
        writes.clear();
        storms.clear();
    }
};

// One event the user works on, as the script says it must end.
struct UserEvent {
    std::string calendar;
    std::string googleID;  // empty until the store shows the created event under Google's id
    std::string key;       // a created event's location, which nothing changes
    std::string title;
    Date start;
    bool deleted = false;
    // A death lost its deletion's save but not the deletion's tombstone, which
    // makes the next deletion within the tombstone's life local only; the
    // script does not delete it again.
    bool deletionLost = false;
    // An invitation of this account: only answered, with `response`.
    std::string invitee;
    std::string response = "needsAction";
};

// The delegate of every life: checks each cycle start against the network
// and the rate-limit pause.
class DayDelegate : public RecordingSyncDelegate {
public:
    using RecordingSyncDelegate::RecordingSyncDelegate;
    void syncDidStart() override {
        RecordingSyncDelegate::syncDidStart();
        if (onStart) onStart();
    }
    std::function<void()> onStart;
};

class Day {
public:
    explicit Day(unsigned seed) : random(seed) {
        UserDefaults::setStandardForTesting(defaults);
        google.useClock(clock);
        for (const std::string& account : {kA, kB}) google.acceptToken("token-" + account);
        calendars.addCalendar("a-cal", {{"summary", "A"}, {"accessRole", "owner"}, {"selected", true}});
        calendars.addCalendar("b-cal", {{"summary", "B"}, {"accessRole", "owner"}, {"selected", true}});
        calendars.addCalendar(kShared, {{"summary", "Shared"}, {"accessRole", "owner"}, {"selected", true}});
        installRoutes();
        seedGoogle();
        ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(365 * kDay)}, *defaults);
        delegate->onStart = [this] { checkCycleStart(); };
        pushActive = chance(70);
        open();
    }
    ~Day() {
        close();
        UserDefaults::setStandardForTesting(nullptr);
    }

    // ---- Google ----

    // Each account's calendar list: its own calendar (its primary) and the
    // shared one, which b@x may write to.
    Reply calendarList(const std::string& account) {
        Json items = Json::array();
        for (const std::string& id : {ownCalendar(account), kShared}) {
            Json entry = *calendars.calendar(id);
            entry["primary"] = id != kShared;
            if (id == kShared && account == kB) entry["accessRole"] = "writer";
            items.push_back(entry);
        }
        return Reply::json(
            200,
            Json{{"kind", "calendar#calendarList"}, {"nextSyncToken", "list-sync"}, {"items", items}}.dump());
    }
    void installRoutes() {
        auto& server = google.server();
        server.route("GET", FakeGoogleCalendar::kCalendarListPath)
            .guard([this](const RecordedRequest& request) -> std::optional<Reply> {
                if (auto fault = faults.next(request, false, false, google.now())) return fault;
                const std::string account = accountOf(request);
                if (account != kA && account != kB) return FakeGoogle::unauthorized();
                return calendarList(account);
            });
        for (const char* path : {FakeGoogleCalendar::kEventsPath, FakeGoogleCalendar::kSettingsPath})
            server.route("GET", path).guard([this](const RecordedRequest& request) {
                return faults.next(request, false, request.hasQueryItem("syncToken"), google.now());
            });
        server.route("POST", FakeGoogleCalendar::kEventsPath).guard([this](const RecordedRequest& request) {
            return faults.next(request, true, false, google.now());
        });
        for (const char* method : {"GET", "PATCH", "PUT", "DELETE"})
            server.route(method, FakeGoogleCalendar::kEventPath)
                .guard([this](const RecordedRequest& request) {
                    return faults.next(request, true, false, google.now());
                });
    }

    // ---- The seeded world ----

    // On a whole minute, as the user and Google set times.
    Date randomStart() {
        const Date start = clock->now().addingSeconds(pick(30) * kDay - 7 * kDay + (8 + pick(10)) * 3600.0);
        return Date(std::floor(start.secondsSinceReferenceDate() / 60.0) * 60.0);
    }
    static Json timed(Date start) { return {{"dateTime", FakeGoogle::rfc3339(start)}}; }
    static Json body(const std::string& id, const std::string& title, Date start) {
        return {{"id", id},
                {"summary", title},
                {"eventType", "default"},
                {"start", timed(start)},
                {"end", timed(start.addingSeconds(3600))}};
    }
    void seedGoogle() {
        for (const std::string& calendar : kCalendars) {
            for (int i = 0; i < 3; ++i) remoteCreate(calendar);
            for (int i = 0; i < 3; ++i) {
                const std::string id = "u" + std::to_string(++counter);
                const Date start = randomStart();
                calendars.putEvent(calendar, body(id, "U" + std::to_string(counter), start));
                user.push_back({calendar, id, "", "U" + std::to_string(counter), start});
            }
        }
        // An invitation for each account in its own calendar, and one for
        // b@x in the shared calendar.
        for (const auto& [calendar, invitee] :
             std::vector<std::pair<std::string, std::string>>{{"a-cal", kA}, {"b-cal", kB}, {kShared, kB}}) {
            const std::string id = "i" + std::to_string(++counter);
            const Date start = randomStart();
            Json event = body(id, "I" + std::to_string(counter), start);
            event["organizer"] = {{"email", "boss@y"}};
            event["attendees"] = {{{"email", "boss@y"}, {"organizer", true}, {"responseStatus", "accepted"}},
                                  {{"email", invitee}, {"responseStatus", "needsAction"}}};
            calendars.putEvent(calendar, event);
            UserEvent invitation{calendar, id, "", "I" + std::to_string(counter), start};
            invitation.invitee = invitee;
            user.push_back(invitation);
        }
    }

    // ---- One life of the process ----

    void open() {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("day.store")),
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        store = std::make_shared<CalendarStore>(container, clock, defaults);
        auto environment = fakeGoogleEnvironment(google, clock, defaults, center, transport, limiter);
        repository = std::make_shared<CalendarRepository>(mainContext, store, tokens, accounts, nullptr,
                                                          nullptr, std::move(environment));
        repository->isNetworkAvailable = [offline = offline] { return !*offline; };
        repository->crashHookForTesting = [this](const QString& point) {
            if (crashAt && !repository->hasCrashedForTesting() && point.toStdString() == *crashAt) {
                crashedAt = *crashAt;
                repository->simulateCrashForTesting();
            }
        };
        SyncManager::Environment managerEnvironment;
        managerEnvironment.clock = clock;
        managerEnvironment.defaults = defaults;
        managerEnvironment.connectivity = [offline = offline] { return !*offline; };
        manager = std::make_unique<SyncManager>(managerEnvironment);
        pausedUntil.reset();  // a pause lives in the process
        manager->setSyncDelegate(delegate);
        // Google's pushes keep coming during a pause.
        QObject::connect(manager.get(), &SyncManager::rateLimitedUntilChanged, [this] {
            if (!manager || !manager->rateLimitedUntil()) return;
            pausedUntil = manager->rateLimitedUntil();
            note("paused for a minute");
            QTimer::singleShot(0, manager.get(), [this] {
                note(std::string("push during the pause") + (manager->isBusy() ? " busy" : "") +
                     (manager->hasPushSyncDebounceTask() ? " joins" : ""));
                pushes.push_back(manager->requestPushSync());
            });
        });
        manager->attach(repository);
        manager->setPushActive(pushActive);
        manager->startSyncLoop(false);
    }
    void close() {
        pushes.clear();
        manager.reset();
        repository.reset();
        store.reset();  // the actor finishes its jobs and drops its context
        mainContext.reset();
        container.reset();
    }
    // The process dies where it stands: nothing more is saved or sent; what
    // is on the wire lands. A new process opens the file and starts its loop.
    void crash() {
        note("crash");
        if (!repository->hasCrashedForTesting()) repository->simulateCrashForTesting();
        manager->stopSyncLoop();
        manager->cancelPendingPushSync();
        letRequestsLand();
        close();
        open();
    }

    // Google tells of a change, and the process dies inside the merge of
    // what the push cycle fetched, before one of its commits: from then on no
    // merge of this life commits.
    void crashInsideAMerge() {
        remoteChange();
        const auto left = std::make_shared<std::atomic<int>>(1 + pick(3));
        repository->syncActor().setMergeHookForTesting([left] {
            if (--*left <= 0) throw std::runtime_error("the process dies");
        });
        pushes.push_back(manager->requestPushSync());
        driver()->settle([this, left] {
            return *left <= 0 || (!manager->isBusy() && !manager->hasPushSyncDebounceTask());
        });
        note(*left <= 0 ? "dies inside a merge" : "no merge to die in");
        crash();
    }

    void checkCycleStart() {
        ++cycles;
        if (trace) note("cycle starts");
        const double at = clock->now().secondsSince(dayStart);
        if (*offline) violations.push_back("a cycle started offline at " + std::to_string(at));
        if (pausedUntil && clock->now() < *pausedUntil)
            violations.push_back("a cycle started during a pause at " + std::to_string(at));
    }

    // ---- Driving ----

    std::unique_ptr<SyncDriver> driver() {
        return sequenceDriver(clock, transport, repository->syncActor(), faults, google.server());
    }
    template <typename T>
    T drive(QCoro::Task<T> task) {
        return driver()->run(std::move(task));
    }
    // Time passes; the loop, the pushes and the user's sends run meanwhile.
    void pass(Clock::Duration duration) {
        drive(clock->sleep(duration));
        std::erase_if(pushes, [](const QCoro::Task<void>& push) { return push.isReady(); });
    }
    void letRequestsLand() {
        driver()->settle([] { return true; });
    }

    int pick(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T>
    const T& pickOf(const std::vector<T>& items) {
        return items[static_cast<size_t>(pick(static_cast<int>(items.size())))];
    }
    void note(const std::string& text) {
        const auto seconds = qint64(clock->now().secondsSince(dayStart));
        steps.push_back(QStringLiteral("%1:%2 ")
                            .arg(seconds / 60)
                            .arg(seconds % 60, 2, 10, QLatin1Char('0'))
                            .toStdString() +
                        text);
        if (trace) qInfo().noquote() << QString::fromStdString(steps.back());
    }

    // ---- Google changes under the script ----

    // Google tells the app of a change, now and then.
    void maybePush() {
        if (!chance(60)) return;
        note("push");
        pushes.push_back(manager->requestPushSync());
    }
    void remoteCreate(const std::string& calendar) {
        const std::string id = "r" + std::to_string(++counter);
        calendars.putEvent(calendar, body(id, "T" + std::to_string(counter), randomStart()));
        remote[calendar].push_back(id);
    }
    void remoteChange() {
        const std::string calendar = pickOf(kCalendars);
        auto& ids = remote[calendar];
        const int roll = pick(10);
        if (ids.empty() || roll < 3) {
            remoteCreate(calendar);
            note("remote create in " + calendar);
        } else if (roll < 5) {
            remoteSeries(calendar);
        } else if (roll < 6) {
            remoteInstanceChange(calendar);
        } else {
            const std::string id = pickOf(ids);
            Json event = *calendars.event(calendar, id);
            if (event.value("status", "") == "cancelled") return;
            if (roll < 7) {
                event["status"] = "cancelled";
                note("remote delete " + id);
            } else {
                event["summary"] = "E" + std::to_string(++counter);
                if (chance(50)) {
                    const Date start = randomStart();
                    event["start"] = timed(start);
                    event["end"] = timed(start.addingSeconds(3600));
                }
                note("remote edit " + id);
            }
            calendars.putEvent(calendar, event);
        }
        maybePush();
    }
    void remoteSeries(const std::string& calendar) {
        const std::string id = "s" + std::to_string(++counter);
        const Date start = randomStart();
        calendars.putEvent(
            calendar,
            {{"id", id},
             {"summary", "S" + std::to_string(counter)},
             {"start", {{"dateTime", FakeGoogle::rfc3339(start)}, {"timeZone", "UTC"}}},
             {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(1800))}, {"timeZone", "UTC"}}},
             {"recurrence", {"RRULE:FREQ=DAILY;COUNT=5"}}});
        series[calendar].push_back(id);
        note("remote series " + id + " in " + calendar);
    }
    void remoteInstanceChange(const std::string& calendar) {
        if (series[calendar].empty()) return remoteSeries(calendar);
        const Json master = *calendars.event(calendar, pickOf(series[calendar]));
        const auto instances = FakeGoogleRecurrence::expand(master, "UTC", std::nullopt, std::nullopt, 10);
        if (instances.empty()) return;
        const auto& instance = instances[static_cast<size_t>(pick(static_cast<int>(instances.size())))];
        Json exception = occurrenceException(master, instance, ++counter);
        if (chance(50)) exception["status"] = "cancelled";
        calendars.putEvent(calendar, exception);
        note("remote instance change " + instance.id);
    }

    // ---- The user's writes ----

    // The stored event: a created one by its key, under its temporary id
    // until Google took it.
    std::shared_ptr<Event> stored(const UserEvent& event) {
        mainContext->processPendingChanges();
        const auto rows = mainContext->fetch<Event>(
            {event.key.empty()
                 ? Predicate::field("id") == Event::compoundID(QString::fromStdString(event.calendar),
                                                               QString::fromStdString(event.googleID))
                 : Predicate::field("location") == QString::fromStdString(event.key)});
        for (const auto& row : rows)
            if (!row->isDeleted()) return row;
        return nullptr;
    }
    std::string label(const UserEvent& event) const {
        return event.calendar + "/" + (event.key.empty() ? event.googleID : event.key);
    }
    std::shared_ptr<Calendar> storedCalendar(const std::string& account, const std::string& calendar) {
        const auto rows = mainContext->fetch<Calendar>(
            {Predicate::field("id") ==
             Calendar::compoundID(QString::fromStdString(calendar), QString::fromStdString(account))});
        return rows.empty() ? nullptr : rows.front();
    }
    // Created events get their Google id once Google took them.
    void adoptCreatedEvents() {
        mainContext->processPendingChanges();
        for (UserEvent& event : user) {
            if (!event.googleID.empty() || event.key.empty()) continue;
            const auto rows = mainContext->fetch<Event>(
                {Predicate::field("location") == QString::fromStdString(event.key)});
            for (const auto& row : rows)
                if (!Event::isTemporaryGoogleID(row->googleEventID()))
                    event.googleID = row->googleEventID().toStdString();
        }
    }
    // A stored event of the user's, plain (not an invitation) or an invitation.
    UserEvent* pickUserEvent(bool invitation, bool deleting = false) {
        adoptCreatedEvents();
        std::vector<UserEvent*> candidates;
        for (UserEvent& event : user)
            if (!event.deleted && event.invitee.empty() != invitation && !(deleting && event.deletionLost) &&
                stored(event))
                candidates.push_back(&event);
        return candidates.empty() ? nullptr : pickOf(candidates);
    }

    // Runs one write of the user's, perhaps with the process dying at one of
    // the write's named points (its save, its Google call); a death restarts
    // the process. True when the write's save stands: only a death right
    // before the save, inside the call, loses it.
    template <typename Write>
    bool write(const std::string& operation, Write&& run) {
        std::optional<std::string> armed;
        if (chance(15)) {
            static const char* points[] = {"beforeSave", "afterSave", "beforeGoogle", "afterGoogle"};
            armed = operation + "." + points[pick(4)];
            crashAt = armed;
        }
        run();
        if (!armed) return true;
        const bool crashedInCall = repository->hasCrashedForTesting();
        if (!crashedInCall)
            driver()->settle([this] {
                return repository->hasCrashedForTesting() || repository->backgroundWritesInFlight() == 0;
            });
        crashAt.reset();
        if (!repository->hasCrashedForTesting()) return true;
        const bool lost = crashedInCall && crashedAt == *armed && armed->ends_with(".beforeSave");
        note("dies at " + crashedAt + (lost ? " (the write is lost)" : ""));
        crash();
        return !lost;
    }

    void userCreate() {
        const std::string calendar = pickOf(kCalendars);
        const std::string account =
            calendar == kShared ? (chance(50) ? kA : kB) : (calendar == "a-cal" ? kA : kB);
        const auto owner = storedCalendar(account, calendar);
        if (!owner) return;
        const QString temporaryID = Event::makeTemporaryGoogleID();
        Event::Init init;
        init.id = Event::compoundID(QString::fromStdString(calendar), temporaryID);
        init.googleEventID = temporaryID;
        init.calendarID = QString::fromStdString(calendar);
        init.title = QStringLiteral("C%1").arg(++counter);
        init.startDate = randomStart();
        init.endDate = init.startDate.addingSeconds(3600);
        init.eventType = QStringLiteral("default");
        init.lastModified = clock->now();
        const std::string key = "K" + std::to_string(counter);
        init.location = QString::fromStdString(key);
        auto event = std::make_shared<Event>(init);
        event->setCalendar(owner);
        note("create " + key + " in " + calendar + " as " + account);
        if (write("create", [&] { repository->createEvent(event); }))
            user.push_back({calendar, "", key, init.title.toStdString(), init.startDate});
    }
    void userEdit() {
        UserEvent* target = pickUserEvent(false);
        if (!target) return;
        const auto event = stored(*target);
        const std::string title = "L" + std::to_string(++counter);
        note("edit " + label(*target) + " to " + title);
        if (write("update", [&] {
                event->setTitle(QString::fromStdString(title));
                repository->updateEvent(event, QStringLiteral("none"));
            }))
            target->title = title;
    }
    void userMove() {
        UserEvent* target = pickUserEvent(false);
        if (!target) return;
        const auto event = stored(*target);
        const Date oldStart = event->startDate(), oldEnd = event->endDate();
        const double by = (pick(9) - 4) * 3600.0 + 1800.0;
        note("move " + label(*target) + " by " + std::to_string(qint64(by)) + " s");
        if (write("timeMove", [&] {
                event->setStartDate(oldStart.addingSeconds(by));
                event->setEndDate(oldEnd.addingSeconds(by));
                repository->moveEvent(event, oldStart, oldEnd, QStringLiteral("none"));
            }))
            target->start = oldStart.addingSeconds(by);
    }
    void userDelete() {
        UserEvent* target = pickUserEvent(false, true);
        if (!target) return;
        note("delete " + label(*target));
        const auto event = stored(*target);
        if (write("delete", [&] { repository->deleteEvent(event, QStringLiteral("none")); }))
            target->deleted = true;
        else
            target->deletionLost = true;
    }
    void userRespond() {
        UserEvent* target = pickUserEvent(true);
        if (!target) return;
        static const std::vector<std::string> answers = {"accepted", "declined", "tentative"};
        const std::string answer = pickOf(answers);
        note("answer " + label(*target) + " " + answer);
        const auto event = stored(*target);
        if (write("rsvp", [&] {
                repository->respondToEvent(event, QString::fromStdString(answer), RecurrentScope::thisEvent);
            }))
            target->response = answer;
    }

    // ---- Faults, the network, push ----

    void faultSpell() {
        std::lock_guard lock(faults.mutex);
        const int count = 1 + pick(6);
        for (int i = 0; i < count; ++i) {
            if (chance(50))
                faults.reads.push_back(pick(kGoogleFaultKinds));
            else
                faults.writes.push_back(kSyncTokenFaultKinds +
                                        pick(kGoogleFaultKinds - kSyncTokenFaultKinds));
        }
        note("faults: " + std::to_string(faults.reads.size()) + " reads, " +
             std::to_string(faults.writes.size()) + " writes");
    }
    void rateLimitStorm() {
        const std::string account = chance(50) ? kA : kB;
        const int minutes = 5 + pick(40);
        {
            std::lock_guard lock(faults.mutex);
            faults.storms[account] = google.now().addingSeconds(minutes * 60.0);
        }
        note("rate limits for " + account + " for " + std::to_string(minutes) + " min");
    }
    void offlineSpell() {
        if (*offline) return;
        *offline = true;
        onlineAt = clock->now().addingSeconds((10 + pick(110)) * 60.0);
        note("offline");
    }
    void togglePush() {
        pushActive = !pushActive;
        manager->setPushActive(pushActive);
        note(pushActive ? "push on" : "push off");
    }

    // ---- The day ----

    // The loop's first cycle stores both calendar lists; the user then shows
    // the shared calendar in both accounts.
    void begin() {
        dayStart = clock->now();
        pass(std::chrono::minutes(1));
        for (const std::string& account : {kA, kB}) {
            ASSERT_TRUE(storedCalendar(account, kShared)) << account;
            drive(repository->syncActor().setShowEvents(QString::fromStdString(kShared),
                                                        QString::fromStdString(account), true));
        }
    }

    void live() {
        const Date end = dayStart.addingSeconds(kDay);
        while (clock->now() < end) {
            pass(std::chrono::minutes(3 + pick(28)));
            if (*offline && !(clock->now() < onlineAt)) {
                *offline = false;
                note("online");
            }
            switch (pick(20)) {
                case 0:
                case 1:
                case 2:
                case 3:
                    remoteChange();
                    break;
                case 4:
                case 5:
                    userCreate();
                    break;
                case 6:
                case 7:
                    userEdit();
                    break;
                case 8:
                    userMove();
                    break;
                case 9:
                    userDelete();
                    break;
                case 10:
                    userRespond();
                    break;
                case 11:
                case 12:
                    faultSpell();
                    break;
                case 13:
                    if (chance(50))
                        faultSpell();
                    else
                        rateLimitStorm();
                    break;
                case 14:
                    offlineSpell();
                    break;
                case 15:
                    if (chance(50))
                        crash();
                    else
                        crashInsideAMerge();
                    break;
                case 16:
                    togglePush();
                    break;
                default:
                    break;
            }
        }
    }

    // The faults stop, the network comes back, and the loop runs until the
    // queue is empty and two of its cycles in a row went through.
    void settle() {
        faults.stop();
        *offline = false;
        note("faults stop");
        int clean = 0;
        for (int round = 0; round < 24 && clean < 2; ++round) {
            const int before = cycles;
            pass(std::chrono::minutes(30));
            letRequestsLand();
            mainContext->processPendingChanges();
            const bool drained = mainContext->fetchCount<PendingSyncMutation>() == 0;
            const bool cycled = cycles > before && !manager->isBusy() && !manager->lastSyncError();
            clean = drained && cycled ? clean + 1 : 0;
        }
        EXPECT_EQ(clean, 2) << "the loop never settled";
    }

    void check() {
        adoptCreatedEvents();
        mainContext->processPendingChanges();
        EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0) << "queued changes left";
        for (const std::string& violation : violations) ADD_FAILURE() << violation;

        const auto rows = mainContext->fetch<Event>();
        for (const std::string& account : {kA, kB}) {
            GoogleCalendarService service(QString::fromStdString(account), tokens, transport,
                                          GoogleRequestTimeoutPolicy::defaultPolicy,
                                          {clock, limiter, google.origin(), defaults, true});
            expectStoreEqualsGoogleOverCoveredRanges([this](auto task) { return drive(std::move(task)); },
                                                     *repository, QString::fromStdString(account), service,
                                                     rows, [](const QString&) { return false; });
        }

        for (const UserEvent& expected : user) {
            const std::string label = this->label(expected);
            if (expected.googleID.empty()) {
                // Deleted before Google took it: checked below.
                if (!expected.deleted) ADD_FAILURE() << "created " << label << " never reached Google";
                continue;
            }
            const auto atGoogle = calendars.event(expected.calendar, expected.googleID);
            const bool gone = !atGoogle || atGoogle->value("status", "") == "cancelled";
            EXPECT_EQ(gone, expected.deleted) << "Google's " << label << " cancelled";
            if (gone || expected.deleted) continue;
            EXPECT_EQ(atGoogle->value("summary", ""), expected.title) << "Google's title of " << label;
            EXPECT_EQ(FakeGoogle::parseRfc3339((*atGoogle)["start"].value("dateTime", "")),
                      std::optional<Date>(expected.start))
                << "Google's start of " << label;
            if (!expected.invitee.empty()) {
                std::string response;
                for (const auto& attendee : atGoogle->value("attendees", Json::array()))
                    if (attendee.value("email", "") == expected.invitee)
                        response = attendee.value("responseStatus", "");
                EXPECT_EQ(response, expected.response) << "Google's answer of " << label;
            }
        }
        // One Google event per created one, none for one deleted.
        std::map<std::string, int> keys;
        for (const std::string& calendar : kCalendars) {
            GoogleCalendarService service(QString::fromStdString(calendar == "b-cal" ? kB : kA), tokens,
                                          transport, GoogleRequestTimeoutPolicy::defaultPolicy,
                                          {clock, limiter, google.origin(), defaults, true});
            const GoogleEventsResponse all = drive(service.fetchEvents(QString::fromStdString(calendar),
                                                                       dayStart.addingSeconds(-60 * kDay),
                                                                       dayStart.addingSeconds(90 * kDay)));
            for (const GoogleEvent& event : all.items.value_or(QList<GoogleEvent>{}))
                if (event.status != QStringLiteral("cancelled") && event.location)
                    ++keys[calendar + "/" + event.location->toStdString()];
        }
        for (const UserEvent& expected : user) {
            if (expected.key.empty()) continue;
            EXPECT_EQ(keys[label(expected)], expected.deleted ? 0 : 1)
                << "Google's events of " << label(expected);
        }
    }

    QTemporaryDir dir;
    std::mt19937 random;
    bool trace = qEnvironmentVariableIsSet("ORVU_DAY_TRACE");
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    FakeGoogle google;
    FakeGoogleCalendar calendars{google};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<bool> offline = std::make_shared<bool>(false);
    std::shared_ptr<CountingTransport> transport = std::make_shared<CountingTransport>(
        std::make_shared<SwitchableTransport>(makeNetworkTransport(nullptr, clock), offline));
    std::shared_ptr<AccountRateLimiter> limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
    std::shared_ptr<AccountTokens> tokens = std::make_shared<AccountTokens>();
    std::shared_ptr<ListedAccounts> accounts = [] {
        auto listed = std::make_shared<ListedAccounts>();
        listed->list = {QString::fromStdString(kA), QString::fromStdString(kB)};
        return listed;
    }();
    NotificationCenter center;
    FaultScript faults;
    std::shared_ptr<DayDelegate> delegate = std::make_shared<DayDelegate>(clock);

    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> store;
    std::shared_ptr<CalendarRepository> repository;
    std::unique_ptr<SyncManager> manager;
    std::vector<QCoro::Task<void>> pushes;
    std::optional<std::string> crashAt;
    // The manager's last pause (none of its cycles is manual).
    std::optional<Date> pausedUntil;
    std::string crashedAt;
    bool pushActive = true;
    Date dayStart;
    Date onlineAt;

    int counter = 0;
    int cycles = 0;
    std::map<std::string, std::vector<std::string>> remote;
    std::map<std::string, std::vector<std::string>> series;
    std::vector<UserEvent> user;
    std::vector<std::string> violations;
    std::vector<std::string> steps;
};

void runDay(unsigned seed) {
    Day day(seed);
    day.begin();
    if (::testing::Test::HasFailure()) return;
    day.live();
    day.settle();
    day.check();
    if (::testing::Test::HasFailure()) {
        std::string script;
        for (const std::string& step : day.steps) script += "\n  " + step;
        ADD_FAILURE() << "seed " << seed << " (" << day.cycles << " cycles) steps:" << script;
    }
}

class SyncDayTest : public ::testing::TestWithParam<int> {};

TEST_P(SyncDayTest, ADayOfTwoAccountsWithFaultsAndCrashesEndsWithTheStoreEqualToGoogleAndNoEditLost) {
    runSeedShard(GetParam(), kSeedsPerShard, kSampledSeedsPerShard, "ORVU_DAY_SEED",
                 [](unsigned seed) { runDay(seed); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, SyncDayTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace orvu::test
