// Run one sequence with ORVU_WRITE_SEED=<seed>, and see its steps with
// ORVU_WRITE_TRACE=1.
//
// Random sequences of the user's writes with refusals, rate limits, server
// errors, hangs, resets, offline spells, remote edits and crashes in between.
// Each write gets its fate when it is made: accepted (perhaps after a few
// transient faults), refused for good, or lost to the network. Once the
// faults stop and every send has ended, Google and the store must both hold
// what a reference model of the script says: each thing's last accepted
// edit, refusals undone, later remote edits kept, and no queued change left.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <map>
#include <mutex>
#include <random>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/SyncActor.h"
#include "RepositoryTest.h"
#include "SequenceSupport.h"
#include "Support/FakeGoogle/FakeGoogle.h"
#include "Support/FakeGoogle/FakeGoogleCalendar.h"
#include "Support/SyncDriver.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;
constexpr double kDay = 86400.0;
constexpr int kSeedsPerShard = 50;
constexpr int kShards = 20;
const std::vector<std::string> kCalendarIDs = {"primary", "team"};
const std::map<std::string, std::string> kPalette = {
    {"1", "#ac725e"}, {"2", "#d06b64"}, {"3", "#f83a22"}, {"4", "#fa573c"}};

// The fate of one write at Google: some transient faults first, then either
// accepted or refused for good. Keyed by what the write's body carries.
struct Fate {
    std::deque<Reply> transient;
    std::optional<Reply> refusal;
    bool accepted() const { return !refusal; }
};

// Plays the fates on the fake's write routes. Runs on the server's threads.
struct FaultScript {
    std::mutex mutex;
    std::map<std::string, Fate> fates;
    int hangsPlayed = 0;
    std::vector<std::string> log;

    void set(const std::string& key, Fate fate) {
        std::lock_guard lock(mutex);
        fates[key] = std::move(fate);
    }
    // Refusals of deletions stay; every other fault ends (an edit Google
    // refuses stays queued and is sent again until it is taken).
    void keepDeleteRefusalsOnly() {
        std::lock_guard lock(mutex);
        for (auto it = fates.begin(); it != fates.end();) {
            it->second.transient.clear();
            it = it->first.starts_with("delete ") ? std::next(it) : fates.erase(it);
        }
    }
    std::optional<Reply> play(const std::string& key) {
        std::lock_guard lock(mutex);
        const auto it = fates.find(key);
        if (it == fates.end()) {
            log.push_back(key + " passed");
            return std::nullopt;
        }
        Fate& fate = it->second;
        if (!fate.transient.empty()) {
            Reply reply = std::move(fate.transient.front());
            fate.transient.pop_front();
            if (reply.action == Reply::Action::Hang) ++hangsPlayed;
            log.push_back(key + " transient " + std::to_string(reply.status));
            return reply;
        }
        if (fate.refusal) {
            log.push_back(key + " refused " + std::to_string(fate.refusal->status));
            return *fate.refusal;
        }
        log.push_back(key + " passed");
        return std::nullopt;
    }
};

std::shared_ptr<ListedAccounts> oneAccount() {
    auto accounts = std::make_shared<ListedAccounts>();
    accounts->list = {QStringLiteral("a@x")};
    return accounts;
}

// What the script says one calendar must end as.
struct CalendarModel {
    std::string name;
    std::string colorID;
};

// What the script says one event (or, with `series`, one whole series)
// must end as. `fate` holds for every send of the event.
struct EventModel {
    std::string title;
    Date start;
    bool series = false;
    bool deleted = false;      // the last saved state
    bool refused = false;      // Google refuses its deletion for good
    bool assigned = false;     // the fate was drawn
    bool deleteTried = false;  // a deletion of it was saved
    // A crash lost its deletion's save but not the deletion's tombstone,
    // which makes the next deletion within the tombstone's life local only;
    // the script does not delete it again.
    bool deletionLost = false;
};

class World {
public:
    explicit World(unsigned seed) : random(seed) {
        UserDefaults::setStandardForTesting(defaults);
        google.useClock(clock);
        for (const std::string& id : kCalendarIDs) {
            const std::string name = id == "primary" ? "Me" : "Team";
            calendars.addCalendar(id, {{"summary", name},
                                       {"primary", id == "primary"},
                                       {"accessRole", "owner"},
                                       {"selected", true},
                                       {"colorId", "1"},
                                       {"backgroundColor", kPalette.at("1")},
                                       {"foregroundColor", "#1d1d1d"}});
            model[id] = {name, "1"};
        }
        for (int i = 1; i <= 5; ++i) {
            const std::string id = "e" + std::to_string(i);
            const Date start = clock->now().addingSeconds(i * kDay + 10 * 3600.0);
            calendars.putEvent("primary", eventBody(id, "T" + id, start));
            events[id] = {"T" + id, start};
        }
        {
            const Date start = clock->now().addingSeconds(2 * kDay + 8 * 3600.0);
            Json master = eventBody("s1", "Daily", start);
            master["recurrence"] = {"RRULE:FREQ=DAILY;COUNT=5"};
            master["start"]["timeZone"] = "UTC";
            master["end"]["timeZone"] = "UTC";
            calendars.putEvent("primary", master);
            events["s1"] = {"Daily", start, true};
        }
        for (const char* method : {"PATCH", "PUT", "DELETE"}) {
            google.server()
                .route(method, FakeGoogleCalendar::kEventPath)
                .guard([this](const RecordedRequest& request) -> std::optional<Reply> {
                    if (trace) qInfo() << request.method.c_str() << request.path.c_str();
                    const std::string id = request.pathCaptures.size() > 1 ? request.pathCaptures[1] : "";
                    return faults.play((request.method == "DELETE" ? "delete " : "edit ") + id);
                });
        }
        google.server()
            .route("PATCH", FakeGoogleCalendar::kCalendarListEntryPath)
            .guard([this](const RecordedRequest& request) -> std::optional<Reply> {
                if (trace) qInfo() << "PATCH" << request.path.c_str() << request.body.c_str();
                return faults.play(listEntryKey(request));
            });
        ColorPaletteCache::Snapshot palette;
        for (const auto& [id, hex] : kPalette)
            palette.calendar[QString::fromStdString(id)] = {QString::fromStdString(hex), "#1d1d1d"};
        palette.fetchedAt = clock->now().addingSeconds(365 * kDay);
        ColorPaletteCache::save(palette, *defaults);
        open();
    }
    ~World() {
        close();
        UserDefaults::setStandardForTesting(nullptr);
    }

    // The key a list-entry write is known by: the name it sets, else the
    // calendar whose colour it sets.
    static std::string listEntryKey(const RecordedRequest& request) {
        const Json body = Json::parse(request.body, nullptr, false);
        if (body.is_object() && body.contains("summaryOverride") && body["summaryOverride"].is_string())
            return "name " + body["summaryOverride"].get<std::string>();
        const std::string calendar = request.pathCaptures.empty() ? "" : request.pathCaptures.front();
        return "colour " + calendar;
    }

    void open() {
        container = ModelContainer::open(StoreConfiguration::file(dir.filePath("writes.store")),
                                         OrvuSchemaV5::schema(), OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        store = std::make_shared<CalendarStore>(container, clock, defaults);
        repository = std::make_unique<CalendarRepository>(
            mainContext, store, std::make_shared<FixedTokenProvider>(), oneAccount(), nullptr, nullptr,
            fakeGoogleEnvironment(google, clock, defaults, center, transport, limiter));
        repository->isNetworkAvailable = [offline = offline] { return !*offline; };
        repository->crashHookForTesting = [this](const QString& point) {
            if (trace) qInfo() << "crash point" << point;
            if (crashAt && !repository->hasCrashedForTesting() && point.toStdString() == *crashAt) {
                crashedAt = *crashAt;
                repository->simulateCrashForTesting();
            }
        };
    }
    void close() {
        repository.reset();
        store.reset();
        mainContext.reset();
        container.reset();
    }

    int pick(int bound) { return static_cast<int>(random() % static_cast<unsigned>(bound)); }
    bool chance(int percent) { return pick(100) < percent; }
    template <typename T>
    const T& pickOf(const std::vector<T>& items) {
        return items[static_cast<size_t>(pick(static_cast<int>(items.size())))];
    }

    // A hang only where the write is queued: a write sent once under the
    // client's deadline may or may not outlive one, depending on the waits
    // before it.
    Reply transientFault(bool queued) {
        switch (pick(queued ? 7 : 6)) {
            case 0:
                return FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded");
            case 1:
                return FakeGoogle::rateLimitError(FakeGoogle::RateLimit::UserRateLimitExceeded);
            case 2:
                return FakeGoogle::googleError(500, "backendError", "Backend Error");
            case 3:
                return FakeGoogle::googleError(503, "backendError", "Service Unavailable");
            case 4:
                return resets ? Reply::reset() : FakeGoogle::googleError(502, "badGateway", "Bad Gateway");
            default:
                return hangs ? Reply::hang() : FakeGoogle::googleError(502, "badGateway", "Bad Gateway");
        }
    }
    // Google's refusals of a write to something that exists (a 404 would
    // say it does not, which an event's writes take as done or gone).
    Reply refusal(bool exists) {
        switch (pick(exists ? 2 : 3)) {
            case 0:
                return FakeGoogle::googleError(403, "forbidden", "Forbidden");
            case 1:
                return FakeGoogle::googleError(400, "invalid", "Invalid Value");
            default:
                return FakeGoogle::googleError(404, "notFound", "Not Found");
        }
    }
    // A write's fate: mostly accepted, some after transient faults, some
    // refused.
    Fate randomFate(bool queued) {
        Fate fate;
        const int roll = pick(100);
        if (roll < 25) {
            // A write sent once under a deadline meets one fault at most:
            // two (a rate limit's pause and a reset, say) may outlast it.
            for (int i = queued ? 1 + pick(3) : 1; i > 0; --i)
                fate.transient.push_back(transientFault(queued));
        } else if (roll < 40) {
            fate.refusal = refusal(queued);
        }
        return fate;
    }

    // ---- Driving ----

    std::unique_ptr<SyncDriver> driver() {
        auto made = std::make_unique<SyncDriver>(clock, transport, repository->syncActor());
        made->heldRequests = [this] {
            int hung = 0;
            {
                std::lock_guard lock(faults.mutex);
                hung = faults.hangsPlayed;
            }
            return heldHungRequests(hung, google.server(), *transport);
        };
        return made;
    }
    template <typename T>
    T drive(QCoro::Task<T> task) {
        return driver()->run(std::move(task));
    }
    // Every send the repository started runs to its end, its retries
    // included: nothing is left waiting on the clock.
    void settleWrites() {
        driver()->settle([this] {
            return repository->backgroundWritesInFlight() == 0 && repository->calendarRenameTasks.isEmpty() &&
                   !clock->timeUntilNextDeadline();
        });
    }
    // Runs until no request is on the wire (hung ones aside), without
    // moving the clock: sends waiting on it stay where they are.
    void letRequestsLand() {
        driver()->settle([] { return true; });
    }
    void syncPass() {
        drive(repository->syncAll());
        repository->notifyDataChanged(RefreshSource::sync);
    }

    std::shared_ptr<Calendar> storedCalendar(const std::string& googleID) {
        const auto found = mainContext->fetch<Calendar>(
            {Predicate::field("id") ==
             Calendar::compoundID(QString::fromStdString(googleID), QStringLiteral("a@x"))});
        return found.empty() ? nullptr : found.front();
    }

    // ---- The user's writes and what happens around them ----

    void rename() {
        const std::string calendarID = pickOf(kCalendarIDs);
        const auto calendar = storedCalendar(calendarID);
        if (!calendar) return;
        const std::string name = "N" + std::to_string(++counter);
        const Fate fate = randomFate(false);
        const bool accepted = fate.accepted() && !*offline;
        note("rename " + calendarID + " to " + name + (accepted ? " (accepted)" : " (refused)"));
        faults.set("name " + name, fate);
        repository->renameCalendar(calendar, QString::fromStdString(name));
        if (accepted) model[calendarID].name = name;
    }
    // Colour changes of one calendar are not ordered among themselves, so
    // each one's send ends before the next write.
    void recolour() {
        const std::string calendarID = pickOf(kCalendarIDs);
        const auto calendar = storedCalendar(calendarID);
        if (!calendar) return;
        const std::string colorID = std::to_string(1 + pick(4));
        const Fate fate = randomFate(false);
        const bool accepted = fate.accepted() && !*offline;
        note("colour " + calendarID + " " + colorID + (accepted ? " (accepted)" : " (refused)"));
        faults.set("colour " + calendarID, fate);
        repository->setCalendarColor(calendar, QString::fromStdString(colorID));
        settleWrites();
        if (accepted) model[calendarID].colorID = colorID;
    }
    // Someone else renames the calendar on Google while nothing is on its
    // way and after a calendar list showed the user's own renames.
    void remoteRename() {
        if (*offline) return;
        settleWrites();
        syncPass();
        const std::string calendarID = pickOf(kCalendarIDs);
        Json entry = *calendars.calendar(calendarID);
        const std::string name = "R" + std::to_string(++counter);
        entry["summaryOverride"] = name;
        calendars.addCalendar(calendarID, entry);
        model[calendarID].name = name;
        note("remote rename " + calendarID + " to " + name);
    }
    // The network goes away or comes back once the sends on their way ended.
    void toggleNetwork() {
        settleWrites();
        *offline = !*offline;
        note(*offline ? "offline" : "online");
    }
    // The process dies once the sends on their way ended, and starts again.
    void crashWhenQuiet() {
        settleWrites();
        note("crash");
        close();
        open();
    }
    // Time passes while nothing is on its way.
    void passTime() {
        settleWrites();
        const int minutes = 1 + pick(90);
        note("advance " + std::to_string(minutes) + " min");
        clock->advance(std::chrono::minutes(minutes));
    }

    void note(const std::string& text) {
        steps.push_back(text);
        if (trace) qInfo().noquote() << QString::fromStdString(text);
    }

    static Json eventBody(const std::string& id, const std::string& title, Date start) {
        return {{"id", id},
                {"summary", title},
                {"eventType", "default"},
                {"organizer", {{"email", "a@x"}, {"self", true}}},
                {"creator", {{"email", "a@x"}, {"self", true}}},
                {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}};
    }

    std::shared_ptr<Event> storedEvent(const std::string& id) {
        const auto found = mainContext->fetch<Event>(
            {Predicate::field("id") ==
             Event::compoundID(QStringLiteral("primary"), QString::fromStdString(id))});
        return found.empty() ? nullptr : found.front();
    }
    // A stored occurrence of the series.
    std::shared_ptr<Event> storedOccurrence(const std::string& seriesID) {
        const auto found = mainContext->fetch<Event>(
            {Predicate::field("recurringEventID") == QString::fromStdString(seriesID)});
        return found.empty() ? nullptr : found.front();
    }
    // A stored event of the script (plain ones, or series) to work on.
    std::optional<std::string> pickEvent(bool series, bool deleting = false) {
        std::vector<std::string> ids;
        for (const auto& [id, event] : events)
            if (event.series == series && !(deleting && event.deletionLost) &&
                (series ? storedOccurrence(id) : storedEvent(id)))
                ids.push_back(id);
        if (ids.empty()) return std::nullopt;
        return pickOf(ids);
    }
    // The event's fate at Google, drawn on its first write: a whole-series
    // delete is retried until it gets through, so it only meets transient faults.
    void assignFate(const std::string& id) {
        EventModel& event = events.at(id);
        if (event.assigned) return;
        event.assigned = true;
        Fate fate = randomFate(true);
        if (event.series) fate.refusal.reset();
        event.refused = !fate.accepted();
        faults.set("edit " + id, fate);
        faults.set("delete " + id, fate);
    }
    // Arms a crash at one named point of the write about to be made, or none.
    // Calendar writes on their way end first: they are not queued, and the
    // model does not follow one cut short.
    void maybeArmCrash(const std::string& operation) {
        if (!chance(20)) return;
        settleWrites();
        static const char* points[] = {"beforeSave", "afterSave", "beforeGoogle", "afterGoogle"};
        crashAt = operation + "." + points[pick(4)];
    }
    // After a write: when a crash was armed, runs until it happened or the
    // write's sends ended; a crash restarts the process. True when the write's
    // own save was lost to it.
    bool finishArmedCrash() {
        if (!crashAt) return false;
        const std::string armed = *crashAt;
        if (!repository->hasCrashedForTesting())
            driver()->settle([this] {
                return repository->hasCrashedForTesting() || repository->backgroundWritesInFlight() == 0;
            });
        crashAt.reset();
        if (!repository->hasCrashedForTesting()) return false;
        const bool lostSave = crashedAt == armed && armed.ends_with(".beforeSave") && crashedSynchronously;
        note("crash at " + crashedAt + (lostSave ? " (the write is lost)" : ""));
        if (!qEnvironmentVariableIsSet("ORVU_WRITE_ABANDON")) letRequestsLand();
        close();
        open();
        return lostSave;
    }
    // Runs a write, with a crash perhaps; true when its save stands.
    template <typename Write>
    bool write(const std::string& operation, Write&& run) {
        maybeArmCrash(operation);
        run();
        crashedSynchronously = repository->hasCrashedForTesting();
        return !finishArmedCrash();
    }

    void editTitle() {
        const auto id = pickEvent(false);
        if (!id) return;
        assignFate(*id);
        const auto event = storedEvent(*id);
        const std::string title = "L" + std::to_string(++counter);
        const bool saved = write("update", [&] {
            event->setTitle(QString::fromStdString(title));
            repository->updateEvent(event, QStringLiteral("none"));
        });
        note("edit " + *id + " to " + title + (saved ? "" : " (lost)"));
        if (saved) events.at(*id).title = title;
    }
    void moveInTime() {
        const auto id = pickEvent(false);
        if (!id) return;
        assignFate(*id);
        const auto event = storedEvent(*id);
        const Date oldStart = event->startDate();
        const Date oldEnd = event->endDate();
        const Date start = oldStart.addingSeconds((pick(9) - 4) * 3600.0);
        const bool saved = write("update", [&] {
            event->setStartDate(start);
            event->setEndDate(start.addingSeconds(oldEnd.secondsSinceReferenceDate() -
                                                  oldStart.secondsSinceReferenceDate()));
            repository->moveEvent(event, oldStart, oldEnd, QStringLiteral("none"));
        });
        note(
            "move " + *id + " by " +
            std::to_string(qint64(start.secondsSinceReferenceDate() - oldStart.secondsSinceReferenceDate())) +
            " s" + (saved ? "" : " (lost)"));
        if (saved) events.at(*id).start = start;
    }
    void deleteOne() {
        const auto id = pickEvent(false, true);
        if (!id) return;
        assignFate(*id);
        const auto event = storedEvent(*id);
        const bool saved = write("delete", [&] { repository->deleteEvent(event, QStringLiteral("none")); });
        note("delete " + *id + (saved ? "" : " (lost)"));
        EventModel& model = events.at(*id);
        if (saved)
            model.deleted = model.deleteTried = true;
        else
            model.deletionLost = true;
    }
    void deleteSeries() {
        const auto id = pickEvent(true, true);
        if (!id) return;
        assignFate(*id);
        const auto event = storedOccurrence(*id);
        const bool saved =
            write("seriesDelete", [&] { repository->deleteRecurringSeries(event, QStringLiteral("none")); });
        note("delete series " + *id + (saved ? "" : " (lost)"));
        if (saved)
            events.at(*id).deleted = true;
        else
            events.at(*id).deletionLost = true;
    }
    // The queue's pass, as the sync loop starts it now and then.
    void replay() {
        note("replay");
        drive(repository->replayPendingMutations());
    }

    // ---- What must hold once the faults stop ----

    // Faults and offline spells end, refused deletions stay refused. The queue
    // drains (tombstones expire meanwhile) and two passes read Google again.
    void finish() {
        settleWrites();
        faults.keepDeleteRefusalsOnly();
        *offline = false;
        note("faults stop");
        for (int round = 0; round < 3; ++round) {
            clock->advance(std::chrono::hours(2));
            drive(repository->replayPendingMutations());
            settleWrites();
        }
        syncPass();
        // Every calendar read again as a whole window: a deletion Google
        // refused while the process was away has no local copy to put back,
        // and only a full read brings it back.
        drive(repository->forceResyncAllCalendars());
    }

    void check() {
        mainContext->processPendingChanges();
        for (const std::string& id : kCalendarIDs) {
            const CalendarModel& expected = model.at(id);
            const Json entry = *calendars.calendar(id);
            const std::string googleName = entry.value("summaryOverride", entry.value("summary", ""));
            EXPECT_EQ(googleName, expected.name) << "Google's name of " << id;
            EXPECT_EQ(entry.value("colorId", ""), expected.colorID) << "Google's colour of " << id;
            const auto stored = storedCalendar(id);
            ASSERT_TRUE(stored) << id;
            EXPECT_EQ(stored->name().toStdString(), expected.name) << "stored name of " << id;
            EXPECT_EQ(stored->colorHex().toStdString(), kPalette.at(expected.colorID))
                << "stored colour of " << id;
        }
        for (const auto& [id, expected] : events) {
            const bool gone = expected.deleted && !expected.refused;
            const std::string& title = expected.title;
            const Date start = expected.start;
            const auto atGoogle = calendars.event("primary", id);
            const bool cancelled = !atGoogle || atGoogle->value("status", "") == "cancelled";
            EXPECT_EQ(cancelled, gone) << "Google's " << id << " cancelled";
            const auto stored = expected.series ? storedOccurrence(id) : storedEvent(id);
            EXPECT_EQ(stored == nullptr, gone) << "stored " << id << " gone";
            if (gone || expected.series) continue;
            if (expected.refused && expected.deleteTried) {
                // A refused deletion brings back the event as Google has it,
                // which edits queued before it may not have reached.
                if (atGoogle && !cancelled && stored) {
                    EXPECT_EQ(stored->title().toStdString(), atGoogle->value("summary", ""))
                        << "stored title of " << id;
                    EXPECT_EQ(
                        std::optional<Date>(stored->startDate()),
                        Date::fromIso8601(QString::fromStdString((*atGoogle)["start"].value("dateTime", ""))))
                        << "stored start of " << id;
                }
                continue;
            }
            if (atGoogle && !cancelled) {
                EXPECT_EQ(atGoogle->value("summary", ""), title) << "Google's title of " << id;
                EXPECT_EQ(
                    Date::fromIso8601(QString::fromStdString((*atGoogle)["start"].value("dateTime", ""))),
                    std::optional<Date>(start))
                    << "Google's start of " << id;
            }
            if (stored) {
                EXPECT_EQ(stored->title().toStdString(), title) << "stored title of " << id;
                EXPECT_EQ(stored->startDate(), start) << "stored start of " << id;
            }
        }
        EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0) << "queued changes left";
    }

    QTemporaryDir dir;
    std::mt19937 random;
    bool trace = qEnvironmentVariableIsSet("ORVU_WRITE_TRACE");
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    FakeGoogle google;
    FakeGoogleCalendar calendars{google};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    std::shared_ptr<bool> offline = std::make_shared<bool>(false);
    std::shared_ptr<CountingTransport> transport = std::make_shared<CountingTransport>(
        std::make_shared<SwitchableTransport>(makeNetworkTransport(nullptr, clock), offline));
    std::shared_ptr<AccountRateLimiter> limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
    NotificationCenter center;
    FaultScript faults;
    std::shared_ptr<ModelContainer> container;
    std::shared_ptr<ModelContext> mainContext;
    std::shared_ptr<CalendarStore> store;
    std::unique_ptr<CalendarRepository> repository;
    std::optional<std::string> crashAt;
    std::string crashedAt;
    bool hangs = !qEnvironmentVariableIsSet("ORVU_WRITE_NO_HANGS");
    bool resets = !qEnvironmentVariableIsSet("ORVU_WRITE_NO_RESETS");
    bool crashedSynchronously = false;

    int counter = 0;
    std::map<std::string, CalendarModel> model;
    std::map<std::string, EventModel> events;
    std::vector<std::string> steps;
};

void runSequence(unsigned seed) {
    World world(seed);
    world.syncPass();
    const int count = 10 + world.pick(12);
    for (int step = 0; step < count; ++step) {
        // Twenty seconds pass between two things the user does; what is on
        // the wire meanwhile gets its answer first.
        world.letRequestsLand();
        world.clock->advance(std::chrono::seconds(20));
        switch (world.pick(17)) {
            case 0:
            case 1:
                world.editTitle();
                break;
            case 2:
            case 3:
                world.moveInTime();
                break;
            case 4:
                world.deleteOne();
                break;
            case 5:
                world.deleteSeries();
                break;
            case 6:
                world.rename();
                break;
            case 7:
                world.recolour();
                break;
            case 8:
                world.remoteRename();
                break;
            case 9:
            case 10:
                world.toggleNetwork();
                break;
            case 11:
                world.crashWhenQuiet();
                break;
            case 12:
                world.passTime();
                break;
            case 13:
            case 14:
                world.replay();
                break;
            default:
                world.settleWrites();
                break;
        }
    }
    world.finish();
    world.check();
    if (::testing::Test::HasFailure()) {
        std::string script;
        for (const std::string& step : world.steps) script += "\n  " + step;
        script += "\nGoogle saw:";
        for (const std::string& line : world.faults.log) script += "\n  " + line;
        ADD_FAILURE() << "seed " << seed << " steps:" << script;
    }
}

class RandomWriteSequenceTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomWriteSequenceTest, GoogleAndTheStoreEndAsTheModelOfTheUsersWritesSays) {
    const int shard = GetParam();
    // ORVU_WRITE_SEED=n runs that one sequence (in the first shard only).
    if (const QByteArray only = qgetenv("ORVU_WRITE_SEED"); !only.isEmpty()) {
        if (shard == 0) runSequence(only.toUInt());
        return;
    }
    // The sequences run only when asked for (ORVU_WRITE_SEQUENCES=1).
    if (!qEnvironmentVariableIsSet("ORVU_WRITE_SEQUENCES"))
        GTEST_SKIP() << "set ORVU_WRITE_SEQUENCES=1 to run the write sequences";
    for (int i = 0; i < kSeedsPerShard; ++i) {
        const unsigned seed = static_cast<unsigned>(shard * kSeedsPerShard + i);
        runSequence(seed);
        if (HasFailure()) {
            ADD_FAILURE() << "failing seed: " << seed;
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWriteSequenceTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace orvu::test
