// Run one sequence with ORVU_WRITE_SEED=<seed>, and see its steps with
// ORVU_WRITE_TRACE=1.
// A run tries a fixed sample of each shard's seeds; ./scripts/soak
// (ORVU_SOAK=1) runs all 1,000.
//
// Random sequences of the user's writes with refusals, rate limits, server
// errors, hangs, resets, answers that come after the client's time-out or
// are lost on their way (the write done at Google all the same, so that its
// retry meets 409 when it is an insert, and Google's "gone" when it is a
// deletion), offline spells, fetches while writes travel, remote edits and
// crashes in between. Deletions meet them too, and so does the insert that
// brings back an event whose deletion had been sent.
// Each write gets its fate when it is made: accepted (perhaps after a few
// transient faults), refused for good, or lost to the network. Once the
// faults stop and every send has ended, Google and the store must both hold
// what a reference model of the script says: each thing's last accepted
// edit, refusals undone, later remote edits kept, each event once, and no
// queued change left, none of them on its way.
//
// The user creates events (and changes or deletes one before Google answered
// its insert), edits titles, moves events in time, to another calendar and
// to another account, deletes them, undoes and redoes those steps, answers
// an invitation, splits a daily series (this and following moved in time),
// trims it (delete this and following), deletes a series, and renames and
// recolours calendars. Events are compared as the user sees them: by
// calendar, title, times and answer, each title belonging to one event of
// the script; the ids Google gives new events do not matter.

#include <gtest/gtest.h>
#include <httplib.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <functional>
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
#include "OrvuCore/Store/RecurrentScope.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleCalendarAccountRateLimiter.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/CalendarStore.h"
#include "OrvuSync/RecurringSeriesChange.h"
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
constexpr int kSampledSeedsPerShard = 5;  // ORVU_SOAK=1 runs them all
constexpr int kShards = 20;
constexpr const char* kAccount = "a@x";
constexpr const char* kOtherAccount = "b@x";
constexpr const char* kOtherCalendar = "b-team";
constexpr const char* kSeries = "s1";
constexpr const char* kSeriesTitle = "Daily";
constexpr int kSeriesLength = 5;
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
    std::optional<Fate> nextUnknownCreate;
    int hangsPlayed = 0;
    std::vector<std::string> log;

    void set(const std::string& key, Fate fate) {
        std::lock_guard lock(mutex);
        fates[key] = std::move(fate);
    }
    // The fate of the next insert under an id the script did not make (an
    // undo that brings back a deleted event makes its own).
    void setForNextUnknownCreate(Fate fate) {
        std::lock_guard lock(mutex);
        nextUnknownCreate = std::move(fate);
    }
    // Refusals of deletions stay; every other fault ends (an edit Google
    // refuses stays queued and is sent again until it is taken).
    void keepDeleteRefusalsOnly() {
        std::lock_guard lock(mutex);
        nextUnknownCreate.reset();
        for (auto it = fates.begin(); it != fates.end();) {
            it->second.transient.clear();
            it = it->first.starts_with("delete ") ? std::next(it) : fates.erase(it);
        }
    }
    std::optional<Reply> play(const std::string& key) {
        std::lock_guard lock(mutex);
        if (key.starts_with("create ") && !fates.count(key) && nextUnknownCreate) {
            fates[key] = std::move(*nextUnknownCreate);
            nextUnknownCreate.reset();
        }
        const auto it = fates.find(key);
        if (it == fates.end()) {
            log.push_back(key + " passed");
            return std::nullopt;
        }
        Fate& fate = it->second;
        if (!fate.transient.empty()) {
            Reply reply = std::move(fate.transient.front());
            fate.transient.pop_front();
            if (reply.action == Reply::Action::Hang || reply.action == Reply::Action::ServeThenHold)
                ++hangsPlayed;
            log.push_back(key + " transient " +
                          (reply.action == Reply::Action::ServeThenHold    ? std::string("late answer")
                           : reply.action == Reply::Action::ServeThenReset ? std::string("lost answer")
                                                                           : std::to_string(reply.status)));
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

std::shared_ptr<ListedAccounts> twoAccounts() {
    auto accounts = std::make_shared<ListedAccounts>();
    accounts->list = {QString::fromLatin1(kAccount), QString::fromLatin1(kOtherAccount)};
    return accounts;
}

// What the script says one calendar must end as.
struct CalendarModel {
    std::string name;
    std::string colorID;
};

// What the script says one plain event must end as. `googleID` is where its
// fate is played: the id its writes go to before anything gave it another.
struct EventModel {
    std::string title;
    Date start;
    std::string account = kAccount;
    std::string calendar = "primary";
    std::string googleID;
    std::string response;      // the account's own answer to an invitation
    bool invitation = false;   // answered, never edited
    bool created = false;      // made by the script
    bool deleted = false;      // the last saved state
    bool refused = false;      // Google refuses its deletion for good
    bool assigned = false;     // the fate was drawn
    bool deleteTried = false;  // a deletion of it was saved
    // Bumped by every deletion and every restore: an undo step keeps the
    // object it was made with, and does nothing once that object is gone.
    int incarnation = 0;

    // A refused deletion brings back the event as Google has it, which
    // edits queued before it may not have reached.
    bool uncertain() const { return refused && deleteTried; }
    bool gone() const { return deleted && !refused; }
};

// The daily series as the user sees it: each occurrence's start, the part
// of the series (the original, or one split off) it belongs to, and whether
// it is still there.
struct Occurrence {
    Date start;
    int part = 0;
    bool present = true;
};

// One step on the repository's undo (or redo) stack, as the script expects
// it: its name, and what performing it does to the model.
struct UndoStep {
    enum class Kind { edit, timeMove, create, deletion };
    Kind kind = Kind::edit;
    std::string handle;
    int incarnation = 0;
    // edit: the state it brings back; timeMove: the start it brings back.
    std::string title;
    Date start;
    std::string account;
    std::string calendar;

    // The name the stack shows for it: a step's inverse keeps the name of
    // the step it reverses (the undo of "Create Event" is a deletion that
    // the redo item still calls "Create Event").
    std::string shownName;
    std::string name() const {
        if (!shownName.empty()) return shownName;
        switch (kind) {
            case Kind::edit:
                return "Edit Event";
            case Kind::timeMove:
                return "Move Event";
            case Kind::create:
                return "Create Event";
            case Kind::deletion:
                return "Delete Event";
        }
        return {};
    }
};

// One event as a user sees it, on Google or in the store.
struct Seen {
    std::string owner;  // the script's handle its title belongs to
    std::string account;
    std::string calendar;
    std::string title;
    qint64 start = 0;
    qint64 end = 0;
    std::string response;

    auto key() const { return std::tie(owner, account, calendar, start, end, title, response); }
    bool operator==(const Seen& other) const { return key() == other.key(); }
    bool operator<(const Seen& other) const { return key() < other.key(); }
};

void PrintTo(const Seen& event, std::ostream* out) {
    *out << event.owner << " \"" << event.title << "\"";
}

std::string describe(const std::vector<Seen>& seen) {
    std::string text;
    for (const Seen& event : seen)
        text += "\n    " + event.owner + " " + event.account + "/" + event.calendar + " \"" + event.title +
                "\" " + std::to_string(event.start) + ".." + std::to_string(event.end) +
                (event.response.empty() ? "" : " rsvp=" + event.response);
    return text.empty() ? "\n    (nothing)" : text;
}

qint64 seconds(Date instant) {
    return static_cast<qint64>(std::llround(instant.secondsSinceReferenceDate()));
}

class World {
public:
    explicit World(unsigned seed) : random(seed) {
        UserDefaults::setStandardForTesting(defaults);
        google.useClock(clock);
        otherGoogle.useClock(clock);
        for (const std::string& id : kCalendarIDs) {
            const std::string name = id == "primary" ? "Me" : "Team";
            calendars.addCalendar(id, calendarEntry(name, id == "primary"));
            model[id] = {name, "1"};
        }
        otherCalendars.addCalendar(kOtherCalendar, calendarEntry("B", true));
        for (int i = 1; i <= 5; ++i) {
            const std::string id = "e" + std::to_string(i);
            const Date start = origin.addingSeconds(i * kDay + 10 * 3600.0);
            calendars.putEvent("primary", eventBody(id, "T" + id, start));
            addHandle(id, {"T" + id, start});
            events[id].googleID = id;
        }
        {
            const Date start = origin.addingSeconds(3 * kDay + 15 * 3600.0);
            Json invitation = eventBody("i1", "Planning", start);
            invitation["organizer"] = {{"email", "boss@y"}};
            invitation["creator"] = {{"email", "boss@y"}};
            invitation["attendees"] = {
                {{"email", "boss@y"}, {"organizer", true}, {"responseStatus", "accepted"}},
                {{"email", kAccount}, {"self", true}, {"responseStatus", "needsAction"}}};
            calendars.putEvent("primary", invitation);
            EventModel event{"Planning", start};
            event.googleID = "i1";
            event.invitation = true;
            event.response = "needsAction";
            addHandle("i1", event);
        }
        {
            const Date start = origin.addingSeconds(2 * kDay + 8 * 3600.0);
            Json master = eventBody("s1", kSeriesTitle, start);
            master["recurrence"] = {"RRULE:FREQ=DAILY;COUNT=" + std::to_string(kSeriesLength)};
            master["start"]["timeZone"] = "UTC";
            master["end"]["timeZone"] = "UTC";
            calendars.putEvent("primary", master);
            for (int i = 0; i < kSeriesLength; ++i) series.push_back({start.addingSeconds(i * kDay)});
            titleOwner[kSeriesTitle] = kSeries;
        }
        for (const char* method : {"PATCH", "PUT", "DELETE"}) {
            google.server()
                .route(method, FakeGoogleCalendar::kEventPath)
                .guard([this](const RecordedRequest& request) -> std::optional<Reply> {
                    const std::string id = request.pathCaptures.size() > 1 ? request.pathCaptures[1] : "";
                    auto played = faults.play((request.method == "DELETE" ? "delete " : "edit ") + id);
                    if (trace)
                        qInfo() << request.method.c_str() << request.path.c_str() << request.body.c_str()
                                << (played ? played->status : 0);
                    return played;
                });
        }
        google.server()
            .route("POST", FakeGoogleCalendar::kEventsPath)
            .guard([this](const RecordedRequest& request) -> std::optional<Reply> {
                const Json body = Json::parse(request.body, nullptr, false);
                const std::string id = body.is_object() ? body.value("id", "") : "";
                if (trace) qInfo() << "POST" << request.path.c_str() << id.c_str();
                return faults.play("create " + id);
            });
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

    static Json calendarEntry(const std::string& name, bool primary) {
        return {{"summary", name},
                {"primary", primary},
                {"accessRole", "owner"},
                {"selected", true},
                {"colorId", "1"},
                {"backgroundColor", kPalette.at("1")},
                {"foregroundColor", "#1d1d1d"}};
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
                                         OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
        mainContext = std::make_shared<ModelContext>(container);
        store = std::make_shared<CalendarStore>(container, clock, defaults);
        repository = std::make_unique<CalendarRepository>(
            mainContext, store, tokens, twoAccounts(), nullptr, nullptr,
            fakeGoogleEnvironment(google, clock, defaults, center, transport, limiter));
        repository->isNetworkAvailable = [offline = offline] { return !*offline; };
        // Each account has a Google of its own; nothing leaves a process
        // that has died.
        auto dead = std::make_shared<bool>(false);
        auto gated = std::make_shared<SwitchableTransport>(transport, dead);
        repository->googleCalendarServiceFactoryOverride = [this, gated](const QString& account) {
            FakeGoogle& served = account == QLatin1String(kOtherAccount) ? otherGoogle : google;
            return std::make_shared<GoogleCalendarService>(
                account, tokens, gated, GoogleRequestTimeoutPolicy::defaultPolicy,
                GoogleCalendarService::Environment{clock, limiter, served.origin(), defaults, true});
        };
        repository->crashHookForTesting = [this, dead](const QString& point) {
            if (trace) qInfo() << "crash point" << point;
            if (crashAt && !repository->hasCrashedForTesting() && point.toStdString() == *crashAt) {
                crashedAt = *crashAt;
                *dead = true;
                repository->simulateCrashForTesting();
            }
        };
        // A new process starts with empty undo and redo stacks.
        ++life;
        undoSteps.clear();
        redoSteps.clear();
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

    // A hang, and an answer that Google holds past the client's time-out or
    // loses after doing the write, only where the write is queued: a write
    // sent once under the client's deadline may or may not outlive one,
    // depending on the waits before it.
    Reply transientFault(bool queued) {
        switch (pick(queued ? 9 : 6)) {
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
            case 7:
                return hangs ? Reply::servedThenHeld()
                             : FakeGoogle::googleError(502, "badGateway", "Bad Gateway");
            case 8:
                return resets ? Reply::servedThenReset()
                              : FakeGoogle::googleError(502, "badGateway", "Bad Gateway");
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
        return sequenceDriver(clock, transport, repository->syncActor(), faults, google.server());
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
    // Time passes as it would in real time: the clock moves from one
    // deadline to the next only while nothing is on the wire, so a send that
    // a retry starts meanwhile gets its answer before its own deadline can
    // come. (One jump of the clock would start the send and pass its
    // deadline at once, abandoning a request the server may still apply.)
    void pass(Clock::Duration duration) { drive(clock->sleep(duration)); }
    void syncPass() {
        drive(repository->syncAll());
        repository->notifyDataChanged(RefreshSource::sync);
    }
    // A sync pass while writes may still travel (an insert Google holds
    // the answer of, say), as the sync loop's cycles come.
    void fetch() {
        if (*offline) return;
        note("fetch");
        syncPass();
    }

    std::shared_ptr<Calendar> storedCalendar(const std::string& googleID,
                                             const std::string& account = kAccount) {
        const auto found = mainContext->fetch<Calendar>(
            {Predicate::field("id") ==
             Calendar::compoundID(QString::fromStdString(googleID), QString::fromStdString(account))});
        return found.empty() ? nullptr : found.front();
    }

    // ---- The script's events and where the store keeps them ----

    void addHandle(const std::string& handle, EventModel event) {
        titleOwner[event.title] = handle;
        events[handle] = std::move(event);
    }
    // The handle a title was given to; titles are never given twice.
    std::string ownerOf(const std::string& title) const {
        const auto found = titleOwner.find(title);
        return found == titleOwner.end() ? "?" : found->second;
    }
    static bool isOccurrenceOrMaster(const Event& event) {
        const auto lines = event.recurrenceLines();
        return !event.recurringEventID().value_or(QString()).isEmpty() || (lines && !lines->isEmpty());
    }
    // The stored plain event of a handle.
    std::shared_ptr<Event> storedEvent(const std::string& handle) {
        mainContext->processPendingChanges();
        for (const auto& stored : mainContext->fetch<Event>())
            if (!isOccurrenceOrMaster(*stored) && ownerOf(stored->title().toStdString()) == handle)
                return stored;
        return nullptr;
    }
    // The stored occurrences of the series, by their index in the model.
    std::map<int, std::shared_ptr<Event>> storedOccurrences() {
        mainContext->processPendingChanges();
        std::map<int, std::shared_ptr<Event>> found;
        for (const auto& stored : mainContext->fetch<Event>()) {
            if (stored->recurringEventID().value_or(QString()).isEmpty()) continue;
            for (size_t i = 0; i < series.size(); ++i)
                if (series[i].present && seconds(series[i].start) == seconds(stored->startDate()))
                    found[static_cast<int>(i)] = stored;
        }
        return found;
    }
    // A stored event of the script to work on.
    std::optional<std::string> pickEvent(const std::function<bool(const EventModel&)>& which) {
        std::vector<std::string> handles;
        for (const auto& [handle, event] : events)
            if (!event.gone() && which(event) && storedEvent(handle)) handles.push_back(handle);
        if (handles.empty()) return std::nullopt;
        return pickOf(handles);
    }
    std::optional<std::string> pickEditable() {
        return pickEvent([](const EventModel& event) { return !event.invitation; });
    }
    // The event's fate at Google, drawn on its first write. A created event's
    // deletion always gets through in the end.
    void assignFate(const std::string& handle) {
        EventModel& event = events.at(handle);
        if (event.assigned) return;
        event.assigned = true;
        Fate fate = randomFate(true);
        if (event.created || event.invitation) fate.refusal.reset();
        event.refused = !fate.accepted();
        faults.set("edit " + event.googleID, fate);
        // A deletion's answer, too, may come late or be lost with the
        // deletion done: its retry meets the event gone.
        faults.set("delete " + event.googleID, fate);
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
        writeLife = life;
        run();
        crashedSynchronously = repository->hasCrashedForTesting();
        return !finishArmedCrash();
    }
    // A step the write registered, unless a crash took the process (and its
    // undo stack) away meanwhile.
    void registered(UndoStep step, bool saved) {
        if (!saved || life != writeLife) return;
        step.incarnation = events.at(step.handle).incarnation;
        undoSteps.push_back(std::move(step));
        redoSteps.clear();
    }
    UndoStep stateStep(UndoStep::Kind kind, const std::string& handle) const {
        const EventModel& event = events.at(handle);
        UndoStep step;
        step.kind = kind;
        step.handle = handle;
        step.title = event.title;
        step.start = event.start;
        step.account = event.account;
        step.calendar = event.calendar;
        return step;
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
                {"organizer", {{"email", kAccount}, {"self", true}}},
                {"creator", {{"email", kAccount}, {"self", true}}},
                {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}};
    }

    // A new event in one of the account's calendars; now and then the user
    // changes or deletes it at once, before Google answered its insert.
    void create() {
        const std::string calendarID = pickOf(kCalendarIDs);
        const auto calendar = storedCalendar(calendarID);
        if (!calendar) return;
        const std::string handle = "c" + std::to_string(++createdCount);
        const std::string title = "C" + std::to_string(++counter);
        const Date start = origin.addingSeconds((1 + pick(6)) * kDay + (8 + pick(8)) * 3600.0);
        const QString temporaryID = Event::makeTemporaryGoogleID();
        Event::Init init;
        init.id = Event::compoundID(QString::fromStdString(calendarID), temporaryID);
        init.googleEventID = temporaryID;
        init.calendarID = QString::fromStdString(calendarID);
        init.title = QString::fromStdString(title);
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.eventType = QStringLiteral("default");
        init.lastModified = clock->now();
        auto event = std::make_shared<Event>(init);
        event->setCalendar(calendar);
        EventModel created{title, start};
        created.calendar = calendarID;
        created.created = true;
        created.googleID = Event::durableGoogleInsertID(temporaryID).value_or(QString()).toStdString();
        created.deleted = true;  // until its save stands
        addHandle(handle, created);
        faults.set("create " + created.googleID, randomFate(true));
        const bool saved = write("create", [&] { repository->createEvent(event); });
        note("create " + handle + " \"" + title + "\" in " + calendarID + (saved ? "" : " (lost)"));
        if (!saved) return;
        events.at(handle).deleted = false;
        registered(stateStep(UndoStep::Kind::create, handle), saved);
        if (chance(30)) {
            note("at once:");
            switch (pick(3)) {
                case 0:
                    editTitle(handle);
                    break;
                case 1:
                    moveInTime(handle);
                    break;
                default:
                    deleteOne(handle);
                    break;
            }
        }
    }

    void editTitle(std::optional<std::string> handle = std::nullopt) {
        if (!handle) handle = pickEditable();
        if (!handle) return;
        assignFate(*handle);
        const auto event = storedEvent(*handle);
        if (!event) return;
        UndoStep before = stateStep(UndoStep::Kind::edit, *handle);
        const std::string title = "L" + std::to_string(++counter);
        titleOwner[title] = *handle;
        const bool saved = write("update", [&] {
            // The editor hands over the event as it was, which the undo brings back.
            EventSnapshot previous = EventSnapshot::capture(*event);
            event->setTitle(QString::fromStdString(title));
            repository->updateEvent(event, QStringLiteral("none"), std::move(previous));
        });
        note("edit " + *handle + " to " + title + (saved ? "" : " (lost)"));
        if (saved) events.at(*handle).title = title;
        registered(before, saved);
    }
    void moveInTime(std::optional<std::string> handle = std::nullopt) {
        if (!handle) handle = pickEvent([](const EventModel& event) { return !event.invitation; });
        if (!handle) return;
        assignFate(*handle);
        const auto event = storedEvent(*handle);
        if (!event) return;
        UndoStep before = stateStep(UndoStep::Kind::timeMove, *handle);
        const Date oldStart = event->startDate();
        const Date oldEnd = event->endDate();
        const Date start = oldStart.addingSeconds((pick(8) - 4 + (pick(2) ? 0 : 8)) * 3600.0 / 2);
        if (seconds(start) == seconds(oldStart)) return;
        const bool saved = write("timeMove", [&] {
            event->setStartDate(start);
            event->setEndDate(start.addingSeconds(oldEnd.secondsSinceReferenceDate() -
                                                  oldStart.secondsSinceReferenceDate()));
            repository->moveEvent(event, oldStart, oldEnd, QStringLiteral("none"));
        });
        note("move " + *handle + " by " + std::to_string(seconds(start) - seconds(oldStart)) + " s" +
             (saved ? "" : " (lost)"));
        if (saved) events.at(*handle).start = start;
        registered(before, saved);
    }
    // An edit that moves the event to another calendar of its account, or
    // to the other account (and not back). An event whose deletion Google
    // would refuse is not moved across accounts: the move deletes it from
    // its calendar.
    void moveToCalendar() {
        const auto handle =
            pickEvent([](const EventModel& event) { return !event.invitation && event.account == kAccount; });
        if (!handle) return;
        assignFate(*handle);
        EventModel& model = events.at(*handle);
        const auto event = storedEvent(*handle);
        if (!event) return;
        std::vector<std::pair<std::string, std::string>> targets;
        for (const std::string& id : kCalendarIDs) targets.emplace_back(kAccount, id);
        if (!model.refused) targets.emplace_back(kOtherAccount, kOtherCalendar);
        const auto [account, calendarID] = pickOf(targets);
        if (account == model.account && calendarID == model.calendar) return;
        const auto destination = storedCalendar(calendarID, account);
        if (!destination) return;
        UndoStep before = stateStep(UndoStep::Kind::edit, *handle);
        const bool across = account != model.account;
        const bool saved = write(across && chance(50) ? "crossMove" : "update", [&] {
            repository->updateEvent(event, QStringLiteral("none"), EventSnapshot::capture(*event),
                                    destination);
        });
        note("move " + *handle + " to " + account + "/" + calendarID + (saved ? "" : " (lost)"));
        if (saved) {
            model.account = account;
            model.calendar = calendarID;
        }
        registered(before, saved);
    }
    void deleteOne(std::optional<std::string> handle = std::nullopt) {
        if (!handle) handle = pickEditable();
        if (!handle) return;
        assignFate(*handle);
        const auto event = storedEvent(*handle);
        if (!event) return;
        const bool saved = write("delete", [&] { repository->deleteEvent(event, QStringLiteral("none")); });
        note("delete " + *handle + (saved ? "" : " (lost)"));
        EventModel& model = events.at(*handle);
        if (saved) {
            model.deleted = model.deleteTried = true;
            ++model.incarnation;
            registered(stateStep(UndoStep::Kind::deletion, *handle), saved);
        }
    }
    // The user answers the invitation.
    void respond() {
        const auto handle = pickEvent([](const EventModel& event) { return event.invitation; });
        if (!handle) return;
        assignFate(*handle);
        const auto event = storedEvent(*handle);
        if (!event) return;
        static const char* answers[] = {"accepted", "declined", "tentative"};
        const std::string answer = answers[pick(3)];
        const bool saved = write("rsvp", [&] {
            repository->respondToEvent(event, QString::fromStdString(answer), RecurrentScope::thisEvent);
        });
        note("answer " + *handle + " " + answer + (saved ? "" : " (lost)"));
        if (saved) events.at(*handle).response = answer;
    }

    // ---- The series ----

    int firstOfPart(int part) const {
        for (size_t i = 0; i < series.size(); ++i)
            if (series[i].part == part) return static_cast<int>(i);
        return -1;
    }
    // A stored occurrence to work on; with `following`, not the first of its
    // part (whose change is the whole part's).
    std::optional<std::pair<int, std::shared_ptr<Event>>> pickOccurrence(bool following) {
        const auto stored = storedOccurrences();
        std::vector<int> indexes;
        for (const auto& [index, event] : stored)
            if (!following || index != firstOfPart(series[static_cast<size_t>(index)].part))
                indexes.push_back(index);
        if (indexes.empty()) return std::nullopt;
        const int index = pickOf(indexes);
        return std::pair(index, stored.at(index));
    }
    // The steps of the repository's undo stack are the script's no more.
    void forgetUndoSteps() {
        repository->undoManager().removeAllActions();
        undoSteps.clear();
        redoSteps.clear();
    }
    void deleteSeries() {
        const auto picked = pickOccurrence(false);
        if (!picked) return;
        const auto [index, event] = *picked;
        const int part = series[static_cast<size_t>(index)].part;
        if (part == 0 && !seriesFateAssigned) {
            // A whole-series delete is retried until it gets through, so it
            // only meets transient faults.
            seriesFateAssigned = true;
            Fate fate = randomFate(true);
            fate.refusal.reset();
            faults.set("delete s1", fate);
        }
        const bool saved =
            write("seriesDelete", [&] { repository->deleteRecurringSeries(event, QStringLiteral("none")); });
        note("delete series part " + std::to_string(part) + (saved ? "" : " (lost)"));
        if (saved)
            for (Occurrence& occurrence : series)
                if (occurrence.part == part) occurrence.present = false;
        forgetUndoSteps();
    }
    // The series' writes meet no fault: a failure of a split or a trim is
    // rolled back, and a crash in one is left to the restart tests.
    void clearSeriesFaults() {
        faults.set("edit s1", Fate{});
        faults.set("delete s1", Fate{});
    }
    // Deletes this and the following occurrences of a part.
    void trim() {
        if (*offline) return;
        settleWrites();
        const auto picked = pickOccurrence(true);
        if (!picked) return;
        const auto [index, event] = *picked;
        const int part = series[static_cast<size_t>(index)].part;
        clearSeriesFaults();
        repository->deleteThisAndFollowing(event, event->startDate(), QStringLiteral("none"));
        settleWrites();
        note("trim part " + std::to_string(part) + " from " + std::to_string(index));
        for (size_t i = static_cast<size_t>(index); i < series.size(); ++i)
            if (series[i].part == part) series[i].present = false;
        forgetUndoSteps();
    }
    // Moves this and the following occurrences of a part in time: they
    // become a series of their own. Offline the split is refused.
    void split() {
        settleWrites();
        const auto picked = pickOccurrence(true);
        if (!picked) return;
        const auto [index, event] = *picked;
        const int part = series[static_cast<size_t>(index)].part;
        clearSeriesFaults();
        if (!*offline) {
            const auto master = drive(repository->loadSeriesMaster(event));
            if (!master) {
                note("split: the master could not be read");
                return;
            }
        }
        const double shift = (pick(2) ? 1 : -1) * 3600.0;
        const Date start = event->startDate();
        const Date end = event->endDate();
        event->setStartDate(start.addingSeconds(shift));
        event->setEndDate(end.addingSeconds(shift));
        repository->splitRecurringSeries(
            event, start, end,
            RecurringSeriesChange::time(start.addingSeconds(shift), end.addingSeconds(shift)),
            QStringLiteral("none"));
        settleWrites();
        const bool refused = *offline;
        note("split part " + std::to_string(part) + " at " + std::to_string(index) + " by " +
             std::to_string(qint64(shift)) + " s" + (refused ? " (refused offline)" : ""));
        if (!refused) {
            const int newPart = ++parts;
            for (size_t i = static_cast<size_t>(index); i < series.size(); ++i) {
                if (series[i].part != part) continue;
                series[i].part = newPart;
                series[i].start = series[i].start.addingSeconds(shift);
            }
        }
        forgetUndoSteps();
    }

    // ---- Undo and redo ----

    // Performs a step of either stack on the model; its inverse, when the
    // repository registers one, is returned.
    std::optional<UndoStep> perform(const UndoStep& step) {
        EventModel& event = events.at(step.handle);
        const bool live = step.incarnation == event.incarnation && !event.deleted;
        switch (step.kind) {
            case UndoStep::Kind::edit:
            case UndoStep::Kind::timeMove: {
                if (!live) return std::nullopt;
                UndoStep inverse = stateStep(step.kind, step.handle);
                inverse.incarnation = event.incarnation;
                event.start = step.start;
                if (step.kind == UndoStep::Kind::edit) {
                    event.title = step.title;
                    event.account = step.account;
                    event.calendar = step.calendar;
                }
                inverse.shownName = step.name();
                return inverse;
            }
            case UndoStep::Kind::create: {
                if (!live) return std::nullopt;
                event.deleted = event.deleteTried = true;
                ++event.incarnation;
                UndoStep inverse = stateStep(UndoStep::Kind::deletion, step.handle);
                inverse.incarnation = event.incarnation;
                inverse.shownName = step.name();
                return inverse;
            }
            case UndoStep::Kind::deletion: {
                if (step.incarnation != event.incarnation || !event.deleted) return std::nullopt;
                // Comes back, as a new event on Google when its deletion was sent.
                event.deleted = false;
                event.deleteTried = false;
                event.assigned = true;
                event.refused = false;
                ++event.incarnation;
                UndoStep inverse = stateStep(UndoStep::Kind::create, step.handle);
                inverse.incarnation = event.incarnation;
                inverse.shownName = step.name();
                return inverse;
            }
        }
        return std::nullopt;
    }
    // Whether the script can say what performing the step does: a deletion
    // Google may refuse, or one whose event came back meanwhile, it cannot.
    bool predictable(const UndoStep& step) {
        const EventModel& event = events.at(step.handle);
        // Taking an event back to the account it left is a move of its own,
        // which the script leaves out.
        if (step.kind == UndoStep::Kind::edit && step.account != event.account) return false;
        if (step.kind != UndoStep::Kind::deletion) return !event.uncertain();
        return !event.refused && step.incarnation == event.incarnation && !storedEvent(step.handle);
    }
    void undoOrRedo(bool undoing) {
        std::vector<UndoStep>& from = undoing ? undoSteps : redoSteps;
        std::vector<UndoStep>& to = undoing ? redoSteps : undoSteps;
        if (from.empty() || !predictable(from.back())) return;
        UndoManager& manager = repository->undoManager();
        const UndoStep step = from.back();
        from.pop_back();
        const QString expectedName = undoing ? manager.undoActionName() : manager.redoActionName();
        EXPECT_EQ(expectedName.toStdString(), step.name()) << (undoing ? "undo" : "redo") << " step";
        if (expectedName.toStdString() != step.name()) return;
        // Bringing back a deleted event may insert it anew, which meets
        // faults as a create does, but is never refused.
        if (step.kind == UndoStep::Kind::deletion) {
            Fate fate = randomFate(true);
            fate.refusal.reset();
            faults.setForNextUnknownCreate(std::move(fate));
        }
        if (undoing)
            manager.undo();
        else
            manager.redo();
        const std::optional<UndoStep> inverse = perform(step);
        note(std::string(undoing ? "undo " : "redo ") + step.name() + " of " + step.handle +
             (inverse ? "" : " (nothing to do)"));
        if (inverse) to.push_back(*inverse);
    }

    // The queue's pass, as the sync loop starts it now and then.
    void replay() {
        note("replay");
        drive(repository->replayPendingMutations());
    }

    // ---- What must hold once the faults stop ----

    // Faults and offline spells end, refused deletions stay refused. The queue
    // drains (tombstones expire meanwhile) and a full pass reads Google again.
    void finish() {
        settleWrites();
        faults.keepDeleteRefusalsOnly();
        *offline = false;
        note("faults stop");
        for (int round = 0; round < 3; ++round) {
            clock->advance(std::chrono::hours(2));
            if (round > 0 && mainContext->fetchCount<PendingSyncMutation>() == 0) continue;
            drive(repository->replayPendingMutations());
            settleWrites();
        }
        // Every calendar read again as a whole window: a deletion Google
        // refused while the process was away has no local copy to put back,
        // and only a full read brings it back.
        drive(repository->forceResyncAllCalendars());
    }

    Date windowStart() const { return clock->now().addingSeconds(-20 * kDay); }
    Date windowEnd() const { return clock->now().addingSeconds(40 * kDay); }

    // Every visible event on every calendar of both Googles.
    std::vector<Seen> googleSees() {
        std::vector<Seen> seen;
        const std::vector<std::tuple<std::string, std::string, FakeGoogle*>> lists = {
            {kAccount, "primary", &google},
            {kAccount, "team", &google},
            {kOtherAccount, kOtherCalendar, &otherGoogle}};
        for (const auto& [account, calendarID, server] : lists) {
            httplib::Client client("127.0.0.1", server->server().port());
            const std::string path =
                "/calendar/v3/calendars/" + calendarID +
                "/events?singleEvents=true&maxResults=2500&timeMin=" + FakeGoogle::rfc3339(windowStart()) +
                "&timeMax=" + FakeGoogle::rfc3339(windowEnd());
            const auto result =
                client.Get(path, {{"Authorization", std::string("Bearer ") + FakeGoogle::kDefaultToken}});
            if (!result || result->status != 200) {
                ADD_FAILURE() << "Google's list failed: " << path;
                continue;
            }
            const Json answer = Json::parse(result->body, nullptr, false);
            for (const auto& item : answer.value("items", Json::array())) {
                if (item.value("status", "") == "cancelled") continue;
                Seen event;
                event.account = account;
                event.calendar = calendarID;
                event.title = item.value("summary", "");
                event.owner = ownerOf(event.title);
                const auto start = FakeGoogle::parseRfc3339(item["start"].value("dateTime", ""));
                const auto end = FakeGoogle::parseRfc3339(item["end"].value("dateTime", ""));
                event.start = start ? seconds(*start) : -1;
                event.end = end ? seconds(*end) : -1;
                for (const auto& attendee : item.value("attendees", Json::array()))
                    if (attendee.value("email", "") == account)
                        event.response = attendee.value("responseStatus", "");
                seen.push_back(std::move(event));
            }
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }
    // The same view of the store: masters of series left out.
    std::vector<Seen> storeSees() {
        std::vector<Seen> seen;
        mainContext->processPendingChanges();
        for (const auto& stored : mainContext->fetch<Event>()) {
            const auto lines = stored->recurrenceLines();
            if (lines && !lines->isEmpty()) continue;
            if (stored->endDate() <= windowStart() || stored->startDate() >= windowEnd()) continue;
            Seen event;
            event.account = repository->accountEmail(*stored).toStdString();
            event.calendar = stored->calendarID().toStdString();
            event.title = stored->title().toStdString();
            event.owner = ownerOf(event.title);
            event.start = seconds(stored->startDate());
            event.end = seconds(stored->endDate());
            for (const Event::Attendee& attendee : stored->attendees())
                if (attendee.email().toStdString() == event.account)
                    event.response = attendee.responseStatus.value_or(QString()).toStdString();
            seen.push_back(std::move(event));
        }
        std::sort(seen.begin(), seen.end());
        return seen;
    }
    // What the script says the user sees, leaving out what an uncertain
    // event looks like.
    std::vector<Seen> modelSees() {
        std::vector<Seen> seen;
        for (const auto& [handle, event] : events) {
            if (event.gone() || event.uncertain()) continue;
            seen.push_back({handle, event.account, event.calendar, event.title, seconds(event.start),
                            seconds(event.start) + 3600, event.response});
        }
        for (const Occurrence& occurrence : series)
            if (occurrence.present)
                seen.push_back({kSeries, kAccount, "primary", kSeriesTitle, seconds(occurrence.start),
                                seconds(occurrence.start) + 3600, ""});
        std::sort(seen.begin(), seen.end());
        return seen;
    }
    // Takes the events of uncertain handles out of `seen`, each of which
    // must be there exactly once.
    void setUncertainApart(std::vector<Seen>& seen, const char* where) {
        for (const auto& [handle, event] : events) {
            if (!event.uncertain()) continue;
            const auto count =
                std::count_if(seen.begin(), seen.end(), [&](const Seen& one) { return one.owner == handle; });
            EXPECT_EQ(count, 1) << where << " holds " << handle << " (its deletion refused) " << count
                                << " times";
            std::erase_if(seen, [&](const Seen& one) { return one.owner == handle; });
        }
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
        const std::vector<Seen> atGoogle = googleSees();
        const std::vector<Seen> inStore = storeSees();
        EXPECT_EQ(inStore, atGoogle) << "the store holds:" << describe(inStore)
                                     << "\n  Google holds:" << describe(atGoogle);
        std::vector<Seen> certain = atGoogle;
        setUncertainApart(certain, "Google");
        std::vector<Seen> certainStored = inStore;
        setUncertainApart(certainStored, "the store");
        const std::vector<Seen> expected = modelSees();
        EXPECT_EQ(certain, expected) << "Google holds:" << describe(certain)
                                     << "\n  the script says:" << describe(expected);
        EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(Predicate::field("state") ==
                                                               QStringLiteral("inFlight")),
                  0)
            << "changes left on their way";
        EXPECT_EQ(mainContext->fetchCount<PendingSyncMutation>(), 0) << "queued changes left";
    }

    QTemporaryDir dir;
    std::mt19937 random;
    bool trace = qEnvironmentVariableIsSet("ORVU_WRITE_TRACE");
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    FakeGoogle google;
    FakeGoogleCalendar calendars{google};
    FakeGoogle otherGoogle;
    FakeGoogleCalendar otherCalendars{otherGoogle};
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    const Date origin = ManualClock::kDefaultStart;
    std::shared_ptr<bool> offline = std::make_shared<bool>(false);
    std::shared_ptr<CountingTransport> transport = std::make_shared<CountingTransport>(
        std::make_shared<SwitchableTransport>(makeNetworkTransport(nullptr, clock), offline));
    std::shared_ptr<AccountRateLimiter> limiter = std::make_shared<GoogleCalendarAccountRateLimiter>(clock);
    std::shared_ptr<FixedTokenProvider> tokens = std::make_shared<FixedTokenProvider>();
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
    int life = 0;       // the processes started so far
    int writeLife = 0;  // the process the last write started in

    int counter = 0;
    int createdCount = 0;
    std::map<std::string, CalendarModel> model;
    std::map<std::string, EventModel> events;
    std::map<std::string, std::string> titleOwner;
    std::vector<Occurrence> series;
    int parts = 0;
    bool seriesFateAssigned = false;
    std::vector<UndoStep> undoSteps;
    std::vector<UndoStep> redoSteps;
    std::vector<std::string> steps;
};

void runSequence(unsigned seed) {
    // A soak runs many seeds in one test: only this seed's own failures
    // print its script.
    const int failedBefore = failedPartsSoFar();
    World world(seed);
    world.syncPass();
    const int count = 10 + world.pick(12);
    for (int step = 0; step < count; ++step) {
        // Twenty seconds pass between two things the user does; what is on
        // the wire meanwhile gets its answer first.
        world.letRequestsLand();
        world.pass(std::chrono::seconds(20));
        switch (world.pick(28)) {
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
            case 15:
            case 16:
                world.create();
                break;
            case 17:
                world.moveToCalendar();
                break;
            case 18:
            case 19:
                world.undoOrRedo(true);
                break;
            case 20:
                world.undoOrRedo(false);
                break;
            case 21:
                world.respond();
                break;
            case 22:
                world.split();
                break;
            case 23:
                world.trim();
                break;
            case 24:
            case 25:
                world.fetch();
                break;
            default:
                world.settleWrites();
                break;
        }
    }
    world.finish();
    world.check();
    if (failedPartsSoFar() > failedBefore) {
        std::string script;
        for (const std::string& step : world.steps) script += "\n  " + step;
        script += "\nGoogle saw:";
        for (const std::string& line : world.faults.log) script += "\n  " + line;
        ADD_FAILURE() << "seed " << seed << " steps:" << script;
    }
}

class RandomWriteSequenceTest : public ::testing::TestWithParam<int> {};

TEST_P(RandomWriteSequenceTest, GoogleAndTheStoreEndAsTheModelOfTheUsersWritesSays) {
    runSeedShard(GetParam(), kSeedsPerShard, kSampledSeedsPerShard, "ORVU_WRITE_SEED",
                 [](unsigned seed) { runSequence(seed); });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomWriteSequenceTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace orvu::test
