/*
 * Runs whole sync passes of the calendar repository against a fake Google server and a clock the
 * tests move by hand, then checks what was stored, what was asked of Google and what the pass
 * reported. A test changes the fake's calendars, drives a pass to its end and reads the result
 * through the main context, the actor's checkpoint, the last summary or the recorded requests.
 * Data put into the fake reaches the store through a pass, so a test's first pass is a full read
 * and later ones are incremental unless the token is refused or a resync is forced. A second,
 * parameterised fixture serves listings that run past the client's page cap, and the last test
 * checks failure wording without a fixture.
 */
#include <QtCore/QDateTime>
#include <QtCore/QThread>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuCore/Preferences/GoogleCalendarSettings.h"
#include "OrvuCore/Preferences/GrantedScopeStore.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/SyncTokenStore.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuGoogleAPI/GoogleApiTestTasks.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/SyncActor.h"
#include "RepositoryTest.h"
#include "Support/EventWriteCounter.h"
#include "Support/SyncDriver.h"

namespace orvu::test {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono_literals;
// Seconds in a day. Date arithmetic here takes seconds as doubles, so day offsets are multiplied
// by this before use.
constexpr double kDay = 86400.0;

// Helpers shared by the pass tests. Those that add, put or cancel act on the fake Google, those
// named stored read the main context, and editWithoutSending writes to the local store.
class SyncPassTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        // A fresh palette, so passes ask Google only for calendars and events.
        ColorPaletteCache::save({{}, {}, clock->now()}, *m_defaults);
    }

    // The id doubles as the summary, so a stored calendar's name equals its id until a test
    // changes it. Adding an id that is already there replaces its entry, which lets tests that
    // loop call this again.
    void addCalendar(const std::string& id, bool primary = false, bool selected = true) {
        calendars.addCalendar(id, {{"summary", id},
                                   {"primary", primary},
                                   {"accessRole", "owner"},
                                   {"backgroundColor", "#3366ff"},
                                   {"selected", selected}});
    }
    // A one-hour event starting `offsetDays` after the clock's now.
    void putEvent(const std::string& calendarID, const std::string& id, double offsetDays,
                  const std::string& title = "Standup") {
        // The extra hour applies to negative offsets too: 1 gives a start 25 hours from now, and
        // -10 gives one 239 hours ago.
        const Date start = clock->now().addingSeconds(offsetDays * kDay + 3600.0);
        // Putting an id that already exists replaces the event, and the fake then reports it as a
        // change to the next incremental request.
        calendars.putEvent(calendarID,
                           {{"id", id},
                            {"summary", title},
                            {"status", "confirmed"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}}});
    }
    // Keeps the event in the fake with a cancelled status instead of erasing it, because an
    // incremental list has to name an event for the client to remove it. The event must exist,
    // since the lookup is dereferenced unchecked.
    void cancelEvent(const std::string& calendarID, const std::string& id) {
        Json event = *calendars.event(calendarID, id);
        event["status"] = "cancelled";
        calendars.putEvent(calendarID, event);
    }

    // Pending changes are processed before the fetch so that rows committed by the sync actor are
    // counted. Row ids join the calendar id and Google's event id with two underscores, as in
    // primary__standup.
    std::set<QString> storedEventIDs() {
        std::set<QString> ids;
        mainContext->processPendingChanges();
        for (const auto& event : mainContext->fetch<Event>()) ids.insert(event->id());
        return ids;
    }
    // Gives null when no row has this id, so tests that dereference the result directly rely on an
    // earlier check that the row is there.
    std::shared_ptr<Event> storedEvent(const QString& id) {
        const auto rows = mainContext->fetch<Event>({Predicate::field("id") == id});
        return rows.empty() ? nullptr : rows.front();
    }
    // Asks the sync actor rather than the main context, so the answer is the cursor state that the
    // next pass will start from.
    CalendarSyncCheckpointSnapshot checkpoint(const QString& calendarID, const QString& account = "a@x") {
        return drive(repository->syncActor().checkpointSnapshot(calendarID, account));
    }
    // Returns once the pass has ended, so the summary read afterwards is that of this pass.
    void syncAll() { drive(repository->syncAll()); }

    // A series of one-hour occurrences under `rule`, the first tomorrow.
    Json putSeries(const std::string& calendarID, const std::string& id, const std::string& rule) {
        // The first start is 25 hours from now, and the fake expands the rule from there. The
        // master is returned so that a test can alter it and put it back.
        const Date start = clock->now().addingSeconds(kDay + 3600.0);
        return calendars.putEvent(calendarID,
                                  {{"id", id},
                                   {"summary", "Series"},
                                   {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                                   {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}},
                                   {"recurrence", {rule}}});
    }
    // The stored occurrences of a series, by start.
    std::vector<std::string> storedOccurrences(const QString& masterID) {
        // Sorting by start makes the index the occurrence number less one, so stored[2] is the
        // third occurrence whatever order the fetch gave.
        mainContext->processPendingChanges();
        auto rows = mainContext->fetch<Event>({Predicate::field("recurringEventID") == masterID});
        std::sort(rows.begin(), rows.end(),
                  [](const auto& a, const auto& b) { return a->startDate() < b->startDate(); });
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row->id().toStdString());
        return ids;
    }
    // The user's edit of a stored event that has not reached Google yet.
    void editWithoutSending(const QString& rowID, const QString& title) {
        auto row = storedEvent(rowID);
        // A failed assertion here leaves this helper but not the test that called it, which goes
        // on to its own checks.
        ASSERT_TRUE(row);
        row->setTitle(title);
        row->setSyncState(SyncState::pending);
        // A real unsent edit consists of two things, the row's pending state and a queued mutation
        // that names the row, so both are written and saved together. Building the mutation id
        // from the row id keeps edits of different rows apart.
        mainContext->insert(std::make_shared<PendingSyncMutation>("edit-" + rowID, "primary", "a@x", rowID,
                                                                  "update", "{}", std::nullopt, "queued", 0,
                                                                  clock->now(), clock->now()));
        mainContext->save();
    }
    // The next change request of the calendar answers `items` alone, with the
    // token the fake would give now.
    void answerNextChangesWith(const Json& items, const std::string& calendarID = "primary") {
        // A page with a sync token and no page token is the last one of a listing, so the pass
        // takes these items as the complete set of changes and can commit the token.
        const Json page = {{"kind", "calendar#events"},
                           {"items", items},
                           {"nextSyncToken", calendars.currentSyncToken(calendarID)}};
        google.server().route("GET", FakeGoogleCalendar::kEventsPath).enqueue(Reply::json(200, page.dump()));
    }

    std::vector<RecordedRequest> eventListRequests() {
        std::vector<RecordedRequest> lists;
        // Requests for every calendar, account and page count here. A test that wants the requests
        // of one pass clears the record beforehand.
        for (const RecordedRequest& request : google.server().requests())
            if (request.method == "GET" && QString::fromStdString(request.path).endsWith("/events"))
                lists.push_back(request);
        return lists;
    }
};

TEST_F(SyncPassTest, APassWithNoAccountsKeepsAnEmptySummaryAndAsksGoogleNothing) {
    accounts->list.clear();
    // The palette is made older than the limit on purpose. With an account this would cause a
    // colours request, so the empty request record below also shows that the palette is left alone
    // when there is no account to ask with.
    ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(-8 * kDay)}, *m_defaults);  // stale
    syncAll();
    EXPECT_EQ(repository->lastSyncSummary(), CalendarRepositorySyncSummary{});
    EXPECT_EQ(repository->syncProgress(), (CalendarSyncProgress{0, std::nullopt}));
    EXPECT_TRUE(google.server().requests().empty());
}

// The event ten days back lies inside the window, which reaches 30 days into the past, so the
// first pass stores three events. The second pass must then handle one changed, one cancelled and
// one new event.
TEST_F(SyncPassTest, AFirstPassStoresTheWindowAndTheNextTakesOnlyTheChanges) {
    addCalendar("primary", true);
    putEvent("primary", "standup", 1);
    putEvent("primary", "review", 2, "Review");
    putEvent("primary", "old", -10, "Old");
    syncAll();
    EXPECT_EQ(storedEventIDs(), (std::set<QString>{"primary__old", "primary__review", "primary__standup"}));
    const CalendarRepositorySyncSummary& first = repository->lastSyncSummary();
    EXPECT_EQ(first.accountCount, 1);
    EXPECT_EQ(first.calendarCount, 1);
    EXPECT_EQ(first.fullCalendarCount, 1);
    EXPECT_EQ(first.fetchedEventCount, 3);
    ASSERT_EQ(first.observations.size(), 1);
    EXPECT_EQ(first.observations.front().outcome, CalendarSyncObservation::Outcome::fetched);
    EXPECT_TRUE(checkpoint("primary").hasCommittedWindow());

    putEvent("primary", "review", 2, "Design review");
    cancelEvent("primary", "old");
    putEvent("primary", "lunch", 3, "Lunch");
    syncAll();
    const CalendarRepositorySyncSummary& second = repository->lastSyncSummary();
    EXPECT_EQ(second.incrementalCalendarCount, 1);
    // Three again, but for another reason: review, old and lunch changed, while the untouched
    // standup is not listed. The cancelled event counts as fetched although it ends as a removed
    // row.
    EXPECT_EQ(second.fetchedEventCount, 3);
    EXPECT_TRUE(second.observations.front().isIncremental);
    EXPECT_EQ(storedEventIDs(), (std::set<QString>{"primary__lunch", "primary__review", "primary__standup"}));
    EXPECT_EQ(storedEvent("primary__review")->title(), "Design review");
}

TEST_F(SyncPassTest, TwelveGatedCalendarsRunAtMostFiveFetchesAndTheDeadlineTruncatesTheRest) {
    // Two padded digits make the ids sort in number order and give them a fixed length of three,
    // which the substr further down depends on.
    for (int i = 1; i <= 12; ++i)
        addCalendar(QStringLiteral("c%1").arg(i, 2, 10, QChar('0')).toStdString(), i == 1);
    syncAll();  // stores the calendars (the first list shows only the primary one's events)
    // Events of calendars other than the primary are not shown by default after the first list, so
    // they are switched on here. Without this the next pass would have one calendar to fetch
    // instead of twelve.
    for (int i = 1; i <= 12; ++i)
        drive(repository->syncActor().setShowEvents(QStringLiteral("c%1").arg(i, 2, 10, QChar('0')), "a@x",
                                                    true));
    // Google holds every event request without answering: each fetch of the
    // first five ends at its client's time limits, then the next five start
    // and are still waiting when the 90 s of the account run out.
    std::atomic<bool> gated{true};
    std::atomic<int> held{0};
    // An empty optional lets the request through to the fake's usual answer, so clearing the gate
    // restores normal service without replacing the guard.
    google.server().route("GET", FakeGoogleCalendar::kEventsPath).guard([&](const RecordedRequest&) {
        if (!gated) return std::optional<Reply>();
        ++held;
        return std::optional<Reply>(Reply::hang());
    });
    SyncDriver driver(clock, transport, repository->syncActor());
    // Requests still hanging are those held less those whose connection the client has closed.
    // When the first five have timed out this is 5 - 5 = 0, and it rises to 5 again with the next
    // group.
    driver.heldRequests = [&] { return held.load() - google.server().clientClosedCount(); };
    const auto before = clock->monotonicNow();
    // The earlier unguarded pass also moved the high-water mark, so it is reset to measure this
    // pass alone.
    transport->resetHighWater();
    driver.run(repository->syncAll());

    EXPECT_LE(transport->highWater(), CalendarRepository::kMaxConcurrentFetches);
    // Measured on the test's clock, so the 90 seconds are advanced by the driver and not waited
    // for. The exact value shows that the pass ends at the account's deadline and not at a later
    // client time limit.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(clock->monotonicNow() - before).count(), 90);
    const CalendarRepositorySyncSummary& summary = repository->lastSyncSummary();
    EXPECT_EQ(summary.calendarCount, 12);
    // Truncated calendars count as failed too: five that timed out and seven cut off by the
    // deadline make twelve.
    EXPECT_EQ(summary.failedCalendarCount, 12);
    QStringList failed;
    QStringList truncated;
    for (const CalendarSyncObservation& observation : summary.observations) {
        if (observation.outcome == CalendarSyncObservation::Outcome::failed)
            failed.append(observation.calendarID);
        if (observation.outcome == CalendarSyncObservation::Outcome::truncated)
            truncated.append(observation.calendarID);
    }
    // Failures are recorded as the concurrent fetches end, in no fixed order, so they are sorted
    // before comparing. The truncated list is compared unsorted and must therefore already be in
    // calendar order.
    std::sort(failed.begin(), failed.end());
    EXPECT_EQ(failed, (QStringList{"c01", "c02", "c03", "c04", "c05"}));
    // Two kinds share this outcome: c06 to c10 had started and were still waiting at the deadline,
    // while c11 and c12 had not begun.
    EXPECT_EQ(truncated, (QStringList{"c06", "c07", "c08", "c09", "c10", "c11", "c12"}));
    EXPECT_EQ(repository->nextCalendarFetchStart.value("a@x"), "c06");

    // The next pass starts at the sixth calendar of this one. The order is
    // the client's: five concurrent requests may reach the server in any.
    gated = false;
    // Forgets the paths of the gated pass, so that the first five event lists found below belong
    // to the new one.
    transport->clearStartedPaths();
    syncAll();
    const std::string prefix = "/calendar/v3/calendars/";
    std::vector<std::string> lists;
    for (const std::string& path : transport->startedPaths())
        if (path.starts_with(prefix) && path.ends_with("/events")) lists.push_back(path);
    // Must stop the test when it fails, because the loop below indexes the first five entries.
    // More than five are expected, as the other calendars follow.
    ASSERT_GE(lists.size(), 5u);
    std::set<std::string> firstFive;
    for (size_t i = 0; i < 5; ++i) firstFive.insert(lists[i].substr(prefix.size(), 3));
    EXPECT_EQ(firstFive, (std::set<std::string>{"c06", "c07", "c08", "c09", "c10"}));
    EXPECT_EQ(repository->lastSyncSummary().failedCalendarCount, 0);
}

// Google can refuse a token with either status, and both must lead to the same recovery within a
// single pass. The second round starts from the token that the first round's refetch committed.
TEST_F(SyncPassTest, ARefusedTokenGivesOneFullRefetchThatResetsTheRangeAndHistory) {
    addCalendar("primary", true);
    putEvent("primary", "standup", 1);
    syncAll();
    for (const char* refusal : {"410", "400"}) {
        SCOPED_TRACE(refusal);
        if (std::string(refusal) == "410")
            calendars.revokeSyncTokens();
        else
            google.server()
                .route("GET", FakeGoogleCalendar::kEventsPath)
                .enqueue(FakeGoogle::googleError(400, "invalid", "Invalid sync token value."));
        // Marks the history as loaded so that there is something to reset. Otherwise the check
        // that the mark is gone would hold without the refetch doing anything.
        drive(repository->syncActor().markFullHistoryLoaded("primary", "a@x"));
        google.server().clearRequests();
        // Moves today's window two days away from the stored one. Without this shift a range that
        // was replaced and one that was merged would look alike.
        clock->advance(std::chrono::hours(48));
        syncAll();
        const auto lists = eventListRequests();
        ASSERT_EQ(lists.size(), 2u);  // the refused change request, then one full list
        EXPECT_TRUE(lists[0].hasQueryItem("syncToken"));
        EXPECT_FALSE(lists[1].hasQueryItem("syncToken"));
        const CalendarRepositorySyncSummary& summary = repository->lastSyncSummary();
        EXPECT_EQ(summary.fullCalendarCount, 1);
        const CalendarSyncCheckpointSnapshot after = checkpoint("primary");
        EXPECT_FALSE(after.fullHistoryLoadedAt.has_value());
        // Both optionals are dereferenced below, so an absent range has to end the test here.
        ASSERT_TRUE(after.rangeStart && after.rangeEnd);
        // The range is exactly today's window, not the union with the old one.
        EXPECT_NEAR(after.rangeStart->secondsSince(clock->now()), -30 * kDay, 2 * 3600.0);
        // The start is what tells a reset from a union: a union would begin 32 days ago, 48 hours
        // off the expected 30 and far beyond the two-hour tolerance. The end alone proves less, as
        // the old window ended earlier than the new one.
        EXPECT_NEAR(after.rangeEnd->secondsSince(clock->now()), 60 * kDay, 2 * 3600.0);
        EXPECT_TRUE(after.committedSyncToken.has_value());
    }
}

// Both accounts read the same fake calendars. The six queued errors are used up by the first
// account's attempts, so the second account's list gets the normal answer and its events are
// stored.
TEST_F(SyncPassTest, AFailedCalendarListCountsTheShownCalendarsAndTheNextAccountStillSyncs) {
    accounts->list = {"a@x", "b@x"};
    addCalendar("primary", true);
    putEvent("primary", "standup", 1);
    // Every attempt of the first account's list (the first and five retries).
    for (int attempt = 0; attempt < 6; ++attempt)
        google.server()
            .route("GET", FakeGoogleCalendar::kCalendarListPath)
            .enqueue(FakeGoogle::googleError(429, "rateLimitExceeded", "Rate Limit Exceeded"));
    syncAll();
    const CalendarRepositorySyncSummary& summary = repository->lastSyncSummary();
    EXPECT_EQ(summary.accountCount, 2);
    EXPECT_EQ(summary.failedCalendarCount, 1);  // no shown calendar yet counts as one
    EXPECT_EQ(summary.rateLimitedCalendarCount, 1);
    ASSERT_GE(summary.observations.size(), 2);
    EXPECT_EQ(summary.observations.front().outcome, CalendarSyncObservation::Outcome::calendarListFailed);
    // The failure concerns the account's whole list, so the observation names no calendar.
    EXPECT_EQ(summary.observations.front().calendarID, "");
    EXPECT_EQ(summary.observations.front().errorCode, std::optional<qint64>(429));
    EXPECT_EQ(summary.observations.back().outcome, CalendarSyncObservation::Outcome::fetched);
    EXPECT_EQ(storedEventIDs(), (std::set<QString>{"primary__standup"}));
}

TEST_F(SyncPassTest, RepeatingASyncOfUnchangedEventsWritesNoEventRow) {
    addCalendar("primary", true);
    // Offsets run from -29 to 58 days, since i % 88 is 0 to 87. That keeps all 5000 events within
    // the window of 30 days back and 60 ahead in both passes.
    for (int i = 0; i < 5000; ++i) putEvent("primary", "e" + std::to_string(i), -29 + (i % 88), "Event");
    syncAll();
    // Lets the main context take in the first pass before the baseline is recorded, so its effects
    // are not charged to the second.
    repository->notifyDataChanged(RefreshSource::sync);
    ASSERT_EQ(storedEventIDs().size(), 5000u);
    calendars.revokeSyncTokens();  // the next pass reads the whole window again
    // Created after the first pass, so the 5000 inserts are not counted and the expected number of
    // writes is zero.
    const EventWriteCounter writes(storePath());
    const qint64 version = repository->calendarListVersion();
    mutations = 0;
    syncAll();
    repository->notifyDataChanged(RefreshSource::sync);
    EXPECT_EQ(repository->lastSyncSummary().fetchedEventCount, 5000);
    EXPECT_EQ(writes.writes(), 0);
    EXPECT_EQ(repository->calendarListVersion(), version);
    // A single announcement covers the pass and the explicit notification together, so a pass that
    // changed nothing adds none of its own.
    EXPECT_EQ(mutations, 1);
}

TEST_F(SyncPassTest, AWeekOfIncrementalPassesKeepsTheWholeWindowStoredAndTheRangeHonest) {
    addCalendar("primary", true);
    // There are 121 daily events, whose numbers are shifted by 100 to keep a minus sign out of the
    // ids: day -40 is d60 and day 80 is d180.
    for (int day = -40; day <= 80; ++day) putEvent("primary", "d" + std::to_string(day + 100), day, "Daily");
    syncAll();
    for (int day = 1; day <= 7; ++day) {
        clock->advance(std::chrono::hours(24));
        syncAll();
        EXPECT_EQ(repository->lastSyncSummary().incrementalCalendarCount, 1) << "day " << day;
    }
    const Date now = clock->now();
    std::set<QString> expected;
    for (int day = -40; day <= 80; ++day) {
        // The clock has moved on seven days since the events were put, so an event's distance from
        // now is seven days less than its number. With the added hour, days -23 to 66 fall inside
        // the window, which is d77 to d166.
        const Date start = now.addingSeconds((day - 7) * kDay + 3600.0);
        if (start.secondsSince(now) >= -30 * kDay && start.secondsSince(now) <= 60 * kDay)
            expected.insert(QStringLiteral("primary__d%1").arg(day + 100));
    }
    const std::set<QString> stored = storedEventIDs();
    // Days 60 to 66 lay past the nominal end of the first window and have not changed since, so a
    // change list alone would not bring them. Rows that have aged out of the window may still be
    // stored, which is why this tests for presence and not equality.
    for (const QString& id : expected) EXPECT_TRUE(stored.count(id)) << id.toStdString();
    const CalendarSyncCheckpointSnapshot snapshot = checkpoint("primary");
    ASSERT_TRUE(snapshot.rangeStart && snapshot.rangeEnd);
    EXPECT_TRUE(snapshot.covers(now.addingSeconds(60 * kDay)));
    // One second beyond either end must already be outside. A range that claimed more than was
    // fetched would make missing events look like empty days.
    EXPECT_FALSE(snapshot.covers(snapshot.rangeEnd->addingSeconds(1)));
    EXPECT_FALSE(snapshot.covers(snapshot.rangeStart->addingSeconds(-1)));
    // Nothing was ever fetched past today's window end.
    EXPECT_LE(snapshot.rangeEnd->secondsSince(now), 60 * kDay + 3600.0);
}

TEST_F(SyncPassTest, AForcedResyncFetchesEveryCalendarInFullAndAnnouncesIt) {
    addCalendar("primary", true);
    putEvent("primary", "standup", 1);
    syncAll();
    // Plants a token in the user defaults, apart from the checkpoint's own, to show that the
    // forced resync removes this kind as well.
    SyncTokenStore::setToken("legacy", "primary", "a@x", *m_defaults);
    mutations = 0;
    drive(repository->forceResyncAllCalendars());
    EXPECT_EQ(repository->lastSyncSummary().fullCalendarCount, 1);
    EXPECT_EQ(repository->lastSyncSummary().incrementalCalendarCount, 0);
    // No notification is sent by the test here, so the single announcement comes from the forced
    // resync itself.
    EXPECT_EQ(mutations, 1);
    for (const QString& key : m_defaults->snapshot().keys())
        EXPECT_FALSE(key.startsWith("syncToken_")) << key.toStdString();
}

TEST_F(SyncPassTest, DiagnosticsRowsCarryTheLastOutcomeGroupedByAccountAndName) {
    addCalendar("primary", true);
    putEvent("primary", "standup", 1);
    syncAll();
    const QList<SyncDiagnosticsRow> rows = drive(repository->syncDiagnosticsRows());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().lastOutcome, std::optional<QString>("fetched"));
    EXPECT_EQ(rows.front().storedEventCount, 1);
    // The names are chosen against the account order: a comes before b by account although Zed
    // sorts after Alpha, and c comes before a by name within one account. A row must not precede
    // itself, or the comparison would be invalid for sorting.
    SyncDiagnosticsRow a{.calendarID = "x", .accountEmail = "a@x", .name = "Zed"};
    SyncDiagnosticsRow b{.calendarID = "y", .accountEmail = "b@x", .name = "Alpha"};
    SyncDiagnosticsRow c{.calendarID = "z", .accountEmail = "a@x", .name = "Beta"};
    EXPECT_TRUE(CalendarRepository::diagnosticsRowPrecedes(a, b));
    EXPECT_TRUE(CalendarRepository::diagnosticsRowPrecedes(c, a));
    EXPECT_FALSE(CalendarRepository::diagnosticsRowPrecedes(a, a));
}

TEST_F(SyncPassTest, RemovingTheCacheKeepsEventsOfUnsentChangesAndClearsEveryCursor) {
    addCalendar("primary", true);
    putEvent("primary", "standup", 1);
    putEvent("primary", "review", 2);
    syncAll();
    // The mutation alone marks the event as unsent, since the row's own sync state is left as the
    // pass stored it. Removal must therefore look at the queued mutations and not just at the
    // rows.
    mainContext->insert(std::make_shared<PendingSyncMutation>("m1", "primary", "a@x", "primary__review",
                                                              "update", "{}", std::nullopt, "queued", 0,
                                                              clock->now(), clock->now()));
    mainContext->save();
    SyncTokenStore::setToken("legacy", "primary", "a@x", *m_defaults);

    const LocalEventCacheRemovalSummary summary = drive(repository->removeLocalEventCache(m_defaults, true));
    // Counts the rows removed, which is standup alone. Review stays because deleting it would lose
    // the target of the unsent change.
    EXPECT_EQ(summary.eventCount, 1);
    EXPECT_EQ(storedEventIDs(), (std::set<QString>{"primary__review"}));
    // With the token gone the next pass has to read the whole window, which brings back the events
    // removed here.
    EXPECT_FALSE(checkpoint("primary").committedSyncToken.has_value());
    for (const QString& key : m_defaults->snapshot().keys())
        EXPECT_FALSE(key.startsWith("syncToken_")) << key.toStdString();
    EXPECT_EQ(repository->pendingChangeEventIDs(false), QStringList{});
}

TEST_F(SyncPassTest, HistoryIsLoadedAgainOnlyAfterSixtyDaysOrWhenItsEventsAreGone) {
    addCalendar("primary", true);
    putEvent("primary", "standup", 1);
    syncAll();
    std::vector<std::tuple<qint64, qint64, std::optional<QString>>> progress;
    drive(repository->loadEventHistory(false, [&](qint64 done, qint64 total, std::optional<QString> next) {
        progress.emplace_back(done, total, next);
    }));
    // With one calendar there are two reports: (0, 1, primary) before it is loaded and (1, 1,
    // none) after. The callback thus names the calendar about to be loaded, and nothing at the
    // end.
    ASSERT_EQ(progress.size(), 2u);
    EXPECT_EQ(progress[0], std::make_tuple(qint64(0), qint64(1), std::optional<QString>("primary")));
    EXPECT_EQ(progress[1], std::make_tuple(qint64(1), qint64(1), std::optional<QString>()));
    const auto loadedAt = checkpoint("primary").fullHistoryLoadedAt;
    ASSERT_TRUE(loadedAt.has_value());

    google.server().clearRequests();
    // At an age of 59 days the load asks Google nothing. The further 24 hours bring it to exactly
    // 60 days, which is already enough for a new list request.
    clock->advance(std::chrono::hours(24 * 59));
    drive(repository->loadEventHistory());
    EXPECT_TRUE(eventListRequests().empty());
    clock->advance(std::chrono::hours(24));
    drive(repository->loadEventHistory());
    EXPECT_EQ(eventListRequests().size(), 1u);
}

TEST_F(SyncPassTest, TheMainContextSeesAMergeOnARecordItHolds) {
    addCalendar("primary", true);
    putEvent("primary", "standup", 1);
    syncAll();
    // This object is kept through the second pass and not fetched again, so the later title check
    // shows that the merge reaches a record already in use.
    const auto held = storedEvent("primary__standup");
    ASSERT_NE(held, nullptr);
    std::vector<QString> changedFields;
    auto token = mainContext->observe(held, [&](const RecordChange& change) {
        for (const QString& name : change.fields) changedFields.push_back(name);
    });
    // The id and offset are unchanged and just the title differs, so the merge has to update the
    // existing row and report that field.
    putEvent("primary", "standup", 1, "Standup moved");
    syncAll();
    repository->notifyDataChanged(RefreshSource::sync);  // takes in the actor's commits
    EXPECT_EQ(held->title(), "Standup moved");
    EXPECT_NE(std::find(changedFields.begin(), changedFields.end(), "title"), changedFields.end());
}

TEST_F(SyncPassTest, AStalePaletteIsFetchedOncePerPassWithTheFirstAccount) {
    accounts->list = {"a@x", "b@x"};
    addCalendar("primary", true);
    // Six days is still fresh and eight is stale, so the two passes stand on either side of the
    // age limit.
    ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(-6 * kDay)}, *m_defaults);
    syncAll();
    EXPECT_TRUE(google.server().requests("GET", FakeGoogleCalendar::kColorsPath).empty());
    ColorPaletteCache::save({{}, {}, clock->now().addingSeconds(-8 * kDay)}, *m_defaults);
    syncAll();
    // One request in spite of two accounts: the first fetch stores a fresh palette, which serves
    // the rest of the pass and, as checked next, later ones.
    EXPECT_EQ(google.server().requests("GET", FakeGoogleCalendar::kColorsPath).size(), 1u);
    EXPECT_FALSE(ColorPaletteCache::isStale(clock->now(), *m_defaults));
}

TEST_F(SyncPassTest, PendingCalendarChangesOutliveAListThatDoesNotShowThemYet) {
    addCalendar("primary", true);
    syncAll();
    // Added on Google after the first pass, so the store has no row for it yet. The pending
    // deletion must keep the coming pass from creating one.
    addCalendar("gone", false);
    repository->pendingCalendarDeletions["a@x"] = {"gone"};
    // One of these ids is listed by Google and the other is not, so a single pass shows both
    // results: primary is confirmed and dropped, made stays pending.
    repository->pendingCalendarCreations["a@x"] = {"made", "primary"};
    const QString key = CalendarRepository::renameKey("a@x", "primary");
    repository->pendingCalendarRenames.insert(key, {"a@x", "primary", 1, "Renamed"});
    syncAll();
    // The deleted calendar is not stored while Google still lists it, the
    // created one stays pending until listed, the rename stays until shown.
    EXPECT_EQ(mainContext->fetchCount<Calendar>(Predicate::field("googleID") == QStringLiteral("gone")), 0);
    EXPECT_EQ(repository->pendingCalendarDeletions.value("a@x"), QSet<QString>{"gone"});
    EXPECT_EQ(repository->pendingCalendarCreations.value("a@x"), QSet<QString>{"made"});
    EXPECT_TRUE(repository->pendingCalendarRenames.contains(key));
    // Google still reports the old name at this point, so the pending rename has to win over the
    // listed one, or the user would see the name jump back.
    EXPECT_EQ(repository->calendarName("primary"), std::optional<QString>("Renamed"));

    // Once the list shows the new name the pending rename has done its work and is dropped, so
    // that later renames made on Google are not hidden by it.
    Json entry = *calendars.calendar("primary");
    entry["summary"] = "Renamed";
    calendars.addCalendar("primary", entry);
    syncAll();
    EXPECT_FALSE(repository->pendingCalendarRenames.contains(key));
}

TEST_F(SyncPassTest, CancellingAPassAbortsItsTransfersAndKeepsTheSummarySoFar) {
    addCalendar("primary", true);
    std::atomic<int> held{0};
    google.server().route("GET", FakeGoogleCalendar::kEventsPath).guard([&](const RecordedRequest&) {
        ++held;
        return std::optional<Reply>(Reply::hang());
    });
    const CancellationToken cancellation = CancellationToken::create();
    // Starts the pass without driving it to its end, which leaves the test free to cancel it
    // halfway.
    Pending<void> pass(repository->syncAll(CalendarRepository::kFetchDeadline, cancellation));
    // Cancelling waits until the server holds the request, so that there is an open transfer to
    // abort.
    ASSERT_TRUE(spinUntil([&] { return held.load() == 1; }));
    cancellation.cancel();
    ASSERT_TRUE(spinUntil([&] { return pass.done(); }));
    EXPECT_THROW(std::rethrow_exception(pass.error()), CancelledError);
    // The pass ending with an error does not yet show that its connection was dropped, so the
    // server's side is checked too.
    EXPECT_TRUE(google.server().waitForClientClosed(1));
    EXPECT_EQ(repository->lastSyncSummary().accountCount, 1);
    EXPECT_EQ(repository->lastSyncSummary().calendarCount, 1);
}

// Google's listing of a calendar's events, of the calendar list or of the
// settings that does not end (a new page token on every page, or one token
// again and again) stops at the client's cap, is reported, and removes
// nothing it did not list. The fake's listing here would end by itself only
// long after the cap.
enum class EndlessListing { events, calendarList, settings };
// The two ways of paging are stopped by different checks. A new token on each page can be stopped
// by the page cap alone, while a repeated one is recognised as soon as it comes back.
enum class EndlessPaging { newToken, repeatedToken };

// Takes the kind of listing and the way of paging as parameters, so that one test body covers
// their combinations.
class EndlessListingTest : public SyncPassTest,
                           public ::testing::WithParamInterface<std::tuple<EndlessListing, EndlessPaging>> {
protected:
    // Has to stay above the client's page cap. Otherwise the listing would end by itself and the
    // test would no longer reach the cap.
    static constexpr int kEndsAfterPages = 300;

    void SetUp() override {
        // Hundreds of pages: the account's rate limit would only stretch them out.
        limiter = std::make_shared<AccountRateLimiter>(1e9, 1e9, clock);
        // Runs after the limiter is replaced, so the base set-up already finds the new one. The
        // clock is used before this call and so has to exist from construction.
        SyncPassTest::SetUp();
    }

    // Serves `path` as a listing whose first page holds `firstItems` and whose
    // later pages are empty. Returns the count of pages asked for.
    std::shared_ptr<std::atomic<int>> serveEndless(const std::string& path, Json firstItems) {
        // The counter is shared because the handler outlives this call, and atomic because the
        // server counts pages while the test reads them.
        auto pages = std::make_shared<std::atomic<int>>(0);
        const EndlessPaging paging = std::get<1>(GetParam());
        google.server().route("GET", path).handle([pages, paging, firstItems](const RecordedRequest&) {
            const int page = (*pages)++;
            Json answer = {{"items", page == 0 ? firstItems : Json::array()}};
            // Pages count from 0, so pages 0 to 298 name a following page and page 299 ends the
            // listing with a sync token. New tokens run p0, p1 and so on, while the repeated one
            // is the same word each time.
            if (page + 1 < kEndsAfterPages)
                answer["nextPageToken"] =
                    paging == EndlessPaging::repeatedToken ? "again" : "p" + std::to_string(page);
            else
                answer["nextSyncToken"] = "end";
            return Reply::json(200, answer.dump());
        });
        return pages;
    }
    // A repeated token stops the client after two pages: the first hands out the token, and the
    // second, asked for with it, returns the same one. New tokens run on to the service's limit.
    int pagesAtTheCap() const {
        return std::get<1>(GetParam()) == EndlessPaging::repeatedToken
                   ? 2
                   : GoogleCalendarService::kMaxListingPages;
    }
    // Besides the outcome the error kind must be sync, which sets a listing cut by the client
    // apart from a failure answered by Google.
    static bool reportsTheCut(const CalendarSyncObservation& observation,
                              CalendarSyncObservation::Outcome outcome) {
        return observation.outcome == outcome && observation.errorKind == "sync";
    }
};

TEST_P(EndlessListingTest, StopsAtTheCapReportsTheCutAndRemovesNothing) {
    addCalendar("primary", true);
    addCalendar("team", false, false);  // listed, its events not shown: only the primary's are listed
    putEvent("primary", "listed", 1);
    putEvent("primary", "unlisted", 2);
    syncAll();
    ASSERT_EQ(storedEventIDs(), (std::set<QString>{"primary__listed", "primary__unlisted"}));
    clock->advance(60s);  // older than a recent edit, which no full list removes

    switch (std::get<0>(GetParam())) {
        case EndlessListing::events: {
            // The endless listing names one of the two stored events. A complete full list of this
            // kind would remove the other, so its survival shows that a cut list is not taken as
            // complete.
            const auto pages = serveEndless(FakeGoogleCalendar::kEventsPath,
                                            Json::array({*calendars.event("primary", "listed")}));
            drive(
                repository->forceResyncAllCalendars());  // a full window, which removes what it does not list
            EXPECT_EQ(pages->load(), pagesAtTheCap());
            EXPECT_EQ(storedEventIDs(), (std::set<QString>{"primary__listed", "primary__unlisted"}));
            const CalendarRepositorySyncSummary& summary = repository->lastSyncSummary();
            EXPECT_EQ(summary.failedCalendarCount, 1);
            ASSERT_EQ(summary.observations.size(), 1);
            EXPECT_TRUE(
                reportsTheCut(summary.observations.front(), CalendarSyncObservation::Outcome::failed));
            EXPECT_FALSE(checkpoint("primary").committedSyncToken) << "a cut list commits no token";
            break;
        }
        case EndlessListing::calendarList: {
            // Leaves out the team calendar, which was stored by the first pass. If the cut list
            // were applied as a whole, its row would be removed.
            const auto pages = serveEndless(FakeGoogleCalendar::kCalendarListPath,
                                            Json::array({*calendars.calendar("primary")}));
            syncAll();
            EXPECT_EQ(pages->load(), pagesAtTheCap());
            mainContext->processPendingChanges();
            EXPECT_EQ(mainContext->fetchCount<Calendar>(Predicate::field("googleID") == QString("team")), 1);
            EXPECT_EQ(storedEventIDs().size(), 2u);
            const CalendarRepositorySyncSummary& summary = repository->lastSyncSummary();
            ASSERT_FALSE(summary.observations.isEmpty());
            EXPECT_TRUE(reportsTheCut(summary.observations.front(),
                                      CalendarSyncObservation::Outcome::calendarListFailed));
            break;
        }
        case EndlessListing::settings: {
            // Seeding reads the settings under this scope, so it is granted first. Without it the
            // result could be false before a single page was asked for.
            GrantedScopeStore(m_defaults, &center).save(CalendarRepository::kCalendarSettingsScope, "a@x");
            const auto pages = serveEndless(FakeGoogleCalendar::kSettingsPath,
                                            Json::array({{{"id", "format24HourTime"}, {"value", "true"}}}));
            // A separate, empty set of defaults, so that a mark found there could come from this
            // seeding alone.
            const auto preferences = UserDefaults::inMemory();
            EXPECT_FALSE(drive(repository->seedPreferencesFromGoogleIfNeeded(preferences)));
            EXPECT_EQ(pages->load(), pagesAtTheCap());
            EXPECT_FALSE(preferences->contains(GoogleAlignedPreference::seededFromAccount))
                << "a part of the settings never seeds the preferences for good";
            break;
        }
    }
}

// Three listings in two ways of paging give six runs of the test.
INSTANTIATE_TEST_SUITE_P(
    Listings, EndlessListingTest,
    ::testing::Combine(::testing::Values(EndlessListing::events, EndlessListing::calendarList,
                                         EndlessListing::settings),
                       ::testing::Values(EndlessPaging::newToken, EndlessPaging::repeatedToken)));

TEST_F(SyncPassTest, ASeriesCancelledOnGoogleTakesItsOccurrencesAndLeavesOneWithAnUnsentEdit) {
    // Google's single-event change list names a deleted series by its
    // cancelled occurrences; an entry naming only the master must do as well.
    for (const bool masterAlone : {false, true}) {
        SCOPED_TRACE(masterAlone ? "the cancelled master alone" : "the cancelled occurrences");
        // Each round uses a series of its own, because the first leaves its edited occurrence
        // behind in the same calendar.
        const std::string id = masterAlone ? "sssss2" : "sssss1";
        const QString masterID = QString::fromStdString(id);
        addCalendar("primary", true);
        putSeries("primary", id, "RRULE:FREQ=DAILY;COUNT=5");
        syncAll();
        const std::vector<std::string> stored = storedOccurrences(masterID);
        ASSERT_EQ(stored.size(), 5u);
        editWithoutSending(QString::fromStdString(stored[2]), "Mine");

        cancelEvent("primary", id);
        // Replaces the fake's next change list, which would name the cancelled occurrences, with
        // one that names the master alone.
        if (masterAlone) answerNextChangesWith(Json::array({{{"id", id}, {"status", "cancelled"}}}));
        syncAll();
        EXPECT_TRUE(repository->lastSyncSummary().observations.front().isIncremental);
        // Four of the five occurrences go. The third stays with its local title because its edit
        // has not been sent, and removing the row would lose the user's change.
        EXPECT_EQ(storedOccurrences(masterID), std::vector<std::string>{stored[2]});
        EXPECT_EQ(storedEvent(QString::fromStdString(stored[2]))->title(), "Mine");
    }
}

TEST_F(SyncPassTest, ASeriesShortenedOnGoogleLosesItsOccurrencesPastTheNewEndAtTheNextPass) {
    struct Case {
        const char* change;
        bool masterAlone;  // the change list names the changed master alone
    };
    const Case cases[] = {
        {"UNTIL moved", false}, {"COUNT lowered", false}, {"UNTIL moved, master alone", true}};
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        const std::string id = "ttttt" + std::to_string(++number);
        const QString masterID = QString::fromStdString(id);
        addCalendar("primary", true);
        Json master = putSeries("primary", id, "RRULE:FREQ=DAILY;COUNT=5");
        syncAll();
        const std::vector<std::string> stored = storedOccurrences(masterID);
        ASSERT_EQ(stored.size(), 5u);
        // The fifth occurrence lies past the new end, so it is one the shortened rule would remove
        // if it carried no unsent edit.
        editWithoutSending(QString::fromStdString(stored[4]), "Mine");

        // Three occurrences are left: the rule now ends before the fourth.
        const Date fourth =
            FakeGoogle::parseRfc3339(master["start"]["dateTime"].get<std::string>())->addingSeconds(3 * kDay);
        // UNTIL includes its own instant, so it is set one second before the fourth start: a
        // fourth start at 10:00:00 gives 09:59:59 and leaves three occurrences. Rounding before
        // the subtraction keeps a fraction in the double from shifting the second.
        const std::string until =
            QDateTime::fromSecsSinceEpoch(std::llround(fourth.unixSeconds()) - 1, Qt::UTC)
                .toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"))
                .toStdString();
        master["recurrence"] =
            Json::array({std::string(c.change).starts_with("COUNT") ? std::string("RRULE:FREQ=DAILY;COUNT=3")
                                                                    : "RRULE:FREQ=DAILY;UNTIL=" + until});
        // The tag in this copy belongs to the master as it was before the rule changed, so it is
        // taken out before the master is put back.
        master.erase("etag");
        // Takes back what the fake stored, so that the answer prepared next carries the master in
        // its new state.
        master = calendars.putEvent("primary", master);
        if (c.masterAlone) answerNextChangesWith(Json::array({master}));
        syncAll();
        EXPECT_TRUE(repository->lastSyncSummary().observations.front().isIncremental);
        // The fourth occurrence is the one removed. The fifth is past the end as well but has an
        // unsent edit, so a gap remains in the series.
        EXPECT_EQ(storedOccurrences(masterID),
                  (std::vector<std::string>{stored[0], stored[1], stored[2], stored[4]}));
        EXPECT_EQ(storedEvent(QString::fromStdString(stored[4]))->title(), "Mine");
    }
}

// A pass that fails for another reason than Google's answer (the store, a
// thrown error of the code) keeps that error's text, which may name a path,
// out of the sync error the window and the data pane show.
TEST(SyncFailureText, AnotherErrorsOwnTextStaysOutOfTheSyncErrorTheWindowShows) {
    // One error comes from the store with its own type and one is a plain standard exception. Both
    // texts contain a path that must not reach the user.
    const std::exception_ptr failures[] = {
        std::make_exception_ptr(PersistenceError(
            13, 13, ENOSPC,
            QStringLiteral("database or disk is full: /home/u/.local/share/orvu/calendar.store"))),
        std::make_exception_ptr(std::runtime_error("disk is full at /home/u/.cache/orvu")),
    };
    for (const std::exception_ptr& failure : failures) {
        const AppError error = CalendarRepository::appError(failure);
        for (const QString& shown : {error.errorDescription(), error.userSentence()}) {
            // Comparing the whole sentence, and not just searching for the path, shows that no
            // part of the cause gets through in either the description or the sentence for the
            // user.
            EXPECT_EQ(shown.toStdString(), "Sync failed: Orvu couldn't finish the sync on this computer.");
        }
    }
}

}  // namespace
}  // namespace orvu::test
