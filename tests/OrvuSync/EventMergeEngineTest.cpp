/*
 * Runs the merge of Google's events into the local store against a real database file, with a
 * clock that moves only when a test moves it. Tests lay down rows through the fixture's context,
 * call one of the merge entry points, and then look at the file through a second context, so that
 * only committed results count. Between merges, state passes through the store file and the
 * preferences, which hold deletion tombstones and time zone overrides. The later tests step inside
 * a merge, by a hook at each chunk, by a second thread, and by SQL triggers, to check where its
 * transactions begin and end.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QFile>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Event/EventTimeZoneOverrides.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/GoogleWire/GoogleEvent.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuSync/ConferenceLinkPattern.h"
#include "OrvuSync/EventMergeEngine.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "SyncStoreTest.h"

namespace orvu {
namespace {

using P = Predicate;

const QString kMe = "me@example.com";
const QString kWork = "work@group.calendar.google.com";
// Stands for the calendars whose sync token is thrown away; the other merge results are stored for
// it as usual.
const QString kHoliday = "en.usa#holiday@group.v.calendar.google.com";

// The ways Google's events reach the store. The entry points share much of their behaviour, so
// many tests loop over these values and state only where a mode differs.
enum class Mode { fullList, changePage, history, dateRange };

const char* nameOf(Mode mode) {
    switch (mode) {
        case Mode::fullList:
            return "full list";
        case Mode::changePage:
            return "change page";
        case Mode::history:
            return "history";
        case Mode::dateRange:
            return "date range";
    }
    // Satisfies the compiler for values outside the enumeration. The switch has no default case,
    // so compilers can warn when a new mode is left out.
    return "";
}

// Builds a one-hour event as Google sends it. The default etag "1" differs from the "0" that
// storeRow() writes, so a merge sees the event as changed unless a test passes the same etag on
// purpose.
GoogleEvent timed(const QString& id, const QString& title, Date start, const QString& etag = "\"1\"") {
    GoogleEvent event;
    event.id = id;
    event.summary = title;
    event.etag = etag;
    event.start = GoogleEventDateTime{.dateTime = start.iso8601(true)};
    event.end = GoogleEventDateTime{.dateTime = start.addingSeconds(3600).iso8601(true)};
    return event;
}

// Carries nothing but id and status: no start, title or etag. A merge has to find the row to
// remove by id alone.
GoogleEvent cancelled(const QString& id) {
    GoogleEvent event;
    event.id = id;
    event.status = "cancelled";
    return event;
}

class EventMergeEngineTest : public test::SyncStoreTest {
protected:
    EventMergeEngineTest() : SyncStoreTest("merge.store") {}

    void SetUp() override {
        // The base class goes first because the reader needs its open container; in TearDown the
        // order is reversed, so the reader is gone before the store is taken down.
        SyncStoreTest::SetUp();
        m_reader = std::make_unique<ModelContext>(m_container);
    }
    void TearDown() override {
        m_reader.reset();
        SyncStoreTest::TearDown();
    }

    // Each call builds a new engine on the same context, defaults and clock. What a second merge
    // knows of the first therefore comes from those and not from the engine object.
    std::unique_ptr<EventMergeEngine> engine() {
        return std::make_unique<EventMergeEngine>(context(), m_defaults, m_clock,
                                                  ConferenceLinkPattern::shared());
    }

    Date now() const { return m_clock->now(); }
    // Counts calendar days, not spans of 24 hours, so a clock change in between doesn't shift the
    // result. The tests compare these instants for equality with the window limits the engine
    // stores.
    Date daysFromNow(int days) const {
        return *GregorianCalendar::current().adding(CalendarComponent::Day, days, now());
    }
    QString rowID(const QString& googleID, const QString& calendarID = kWork) const {
        return Event::compoundID(calendarID, googleID);
    }
    // The row id a local create gives its event until Google answers.
    QString temporaryRowID() const { return rowID("orvu-temp-1"); }

    // Stores one row directly, as an earlier merge or the user left it.
    std::shared_ptr<Event> storeRow(const QString& id, Date start, SyncState state = SyncState::synced,
                                    std::optional<Date> lastModified = {}, const QString& title = "Stored",
                                    const QString& calendarID = kWork) {
        Event::Init init;
        init.id = id;
        // Recovers the Google id from the row id as everything after the first "__": "cal__abc"
        // gives "abc", and "cal__a__b" gives "a__b". A calendar id used here must not contain "__"
        // itself. An id that begins with the temporary prefix is taken whole.
        init.googleEventID = id.startsWith("orvu-temp-") ? id : id.section("__", 1);
        init.calendarID = calendarID;
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.syncState = state;
        // A day old by default, well past the 30 seconds in which a recent edit shields a row from
        // the full list's removal pass.
        init.lastModified = lastModified.value_or(now().addingSeconds(-86'400));
        init.etag = "\"0\"";
        auto row = std::make_shared<Event>(init);
        context().insert(row);
        // Saved at once, so the row is committed state for the reader and for other connections,
        // not a change waiting in the context.
        context().save();
        return row;
    }

    // Ties a link to an event by id only, so it can be stored before the row exists. Tests use it
    // to see whether links follow their event when it is removed or given a new id.
    void storeLink(const QString& eventID) {
        context().insert(
            std::make_shared<FocusLink>(eventID, kMe, kWork, "focus", std::nullopt, std::nullopt, now()));
        context().save();
    }

    // Calls the entry point for the mode with the same account and token each time. History and
    // date ranges cover 400 days each way, enough for the events passed through here. Only a date
    // range reports row ids; the other modes return an empty set, so check the mode before reading
    // the result.
    QSet<QString> merge(Mode mode, const QList<GoogleEvent>& events, const QString& calendarID = kWork) {
        auto merger = engine();
        switch (mode) {
            case Mode::fullList:
                merger->applyFullEventList(events, "token", calendarID, kMe, false);
                break;
            case Mode::changePage:
                merger->applyChangePage(events, "token", calendarID, kMe);
                break;
            case Mode::history:
                merger->applyHistoryEvents(events, calendarID, kMe, daysFromNow(-400), daysFromNow(400));
                break;
            case Mode::dateRange:
                return merger->applyDateRangeEvents(events, calendarID, kMe, daysFromNow(-400),
                                                    daysFromNow(400));
        }
        return {};
    }

    // What the file holds (committed state only), read through a second context.
    std::vector<std::shared_ptr<Event>> fileRows(const Predicate& predicate = {}) {
        return m_reader->fetch<Event>({.predicate = predicate});
    }
    std::shared_ptr<Event> fileRow(const QString& id) {
        auto rows = fileRows(P::field("id") == id);
        // Null means that no committed row has this id. With duplicates it would show just the
        // first, which is why tests about twins also check the number of rows.
        return rows.empty() ? nullptr : rows.front();
    }
    qint64 fileLinkCount(const QString& eventID) {
        return m_reader->fetchCount<FocusLink>(P::field("eventID") == eventID);
    }
    std::shared_ptr<CalendarSyncCheckpoint> fileCheckpoint(const QString& calendarID = kWork) {
        // Checkpoints are kept per calendar and account, so a merge of one calendar leaves the
        // others' checkpoints alone.
        auto rows = m_reader->fetch<CalendarSyncCheckpoint>(
            {.predicate = P::field("id") == CalendarSyncCheckpoint::makeID(calendarID, kMe)});
        return rows.empty() ? nullptr : rows.front();
    }

    // Runs SQL on a raw connection to the file, as another program would.
    void execRaw(const QString& sql) {
        sqlite3* db = nullptr;
        // A failed assertion here leaves only this helper, not the calling test. Triggers created
        // through this connection belong to the file's schema, so they also fire for the engine's
        // own writes.
        ASSERT_EQ(
            sqlite3_open_v2(QFile::encodeName(storePath()).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
            SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        // The message is allocated by SQLite and must be released by it; on success the pointer is
        // still null, which the call accepts.
        sqlite3_free(error);
        sqlite3_close(db);
    }
    qint64 rawInteger(const QString& sql) {
        sqlite3* db = nullptr;
        sqlite3_open_v2(QFile::encodeName(storePath()).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
        // Gives -1 when no row comes back, also when the statement could not be prepared, so an
        // expected count of 0 can't be met by a query that failed. The value is read before the
        // statement is finalized.
        const qint64 value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }

    // Time stands still until a test advances it, so now() is the same instant while rows are
    // stored, merged and checked.
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>();
    std::unique_ptr<ModelContext> m_reader;
};

// ---- Full list ------------------------------------------------------------------

TEST_F(EventMergeEngineTest, FullListInsertsAndUpdatesRowsAndCommitsTokenWindowAndSuccess) {
    // Stored with etag "0" and listed below with "2", so the merge has to update it, while the
    // other two events have no row yet and must be inserted.
    storeRow(rowID("known"), daysFromNow(1));
    GoogleEvent fresh = timed("fresh", "Planning", daysFromNow(2));
    fresh.location = "Room 4";
    fresh.start->timeZone = "Europe/Paris";
    // Given no title, end or etag, to show what the merge fills in: the placeholder title, and an
    // end equal to the start.
    GoogleEvent allDay;
    allDay.id = "allDay";
    allDay.start = GoogleEventDateTime{.date = "2026-01-06"};
    engine()->applyFullEventList({timed("known", "Renamed", daysFromNow(1), "\"2\""), fresh, allDay}, "t1",
                                 kWork, kMe, false);

    EXPECT_EQ(fileRow(rowID("known"))->title(), "Renamed");
    const auto inserted = fileRow(rowID("fresh"));
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted->googleEventID(), "fresh");
    EXPECT_EQ(inserted->calendarID(), kWork);
    EXPECT_EQ(inserted->location(), "Room 4");
    EXPECT_EQ(inserted->timeZone(), "Europe/Paris");
    EXPECT_EQ(inserted->syncState(), SyncState::synced);
    EXPECT_EQ(inserted->lastModified(), now());
    // Times travel as text in Google's format, so the expected start makes the same trip through
    // text and back instead of being compared with the original instant.
    EXPECT_EQ(inserted->startDate(), Date::fromIso8601(daysFromNow(2).iso8601(true)));

    const auto checkpoint = fileCheckpoint();
    ASSERT_NE(checkpoint, nullptr);
    EXPECT_EQ(checkpoint->committedSyncToken(), "t1");
    EXPECT_EQ(checkpoint->rangeStart(), daysFromNow(-30));
    EXPECT_EQ(checkpoint->rangeEnd(), daysFromNow(60));
    EXPECT_EQ(checkpoint->lastSuccessfulSyncAt(), now());
    EXPECT_EQ(checkpoint->generation(), 1);

    const auto allDayRow = fileRow(rowID("allDay"));
    EXPECT_TRUE(allDayRow->isAllDay());
    // A bare date means midnight in the user's current calendar and not midnight UTC, which could
    // fall on the neighbouring day.
    EXPECT_EQ(allDayRow->startDate(),
              *GregorianCalendar::current().date(DateComponents{.year = 2026, .month = 1, .day = 6}));
    EXPECT_EQ(allDayRow->endDate(), allDayRow->startDate());
    EXPECT_EQ(allDayRow->title(), "(No title)");

    // A page that brings no token clears the stored one; the old token is not kept in its place.
    engine()->applyChangePage({}, std::nullopt, kWork, kMe);
    EXPECT_EQ(fileCheckpoint()->committedSyncToken(), std::nullopt);
}

// A full list is taken as complete for its window, from 30 days back to 60 ahead, so rows it
// doesn't mention are deleted. The cases probe each limit of that rule: both window ends count as
// inside, one second beyond is outside, and a row edited 29 seconds ago stays while one edited 31
// seconds ago goes.
TEST_F(EventMergeEngineTest, FullListRemovesOnlySyncedRowsInsideTheWindowNotEditedInTheLast30Seconds) {
    struct Case {
        const char* name;
        Date start;
        SyncState state;
        double editedSecondsAgo;
        bool removed;
    };
    const Case cases[] = {
        {"window start", daysFromNow(-30), SyncState::synced, 86'400, true},
        {"window end", daysFromNow(60), SyncState::synced, 86'400, true},
        {"before the window", daysFromNow(-30).addingSeconds(-1), SyncState::synced, 86'400, false},
        {"after the window", daysFromNow(60).addingSeconds(1), SyncState::synced, 86'400, false},
        {"pending", daysFromNow(1), SyncState::pending, 86'400, false},
        {"failed", daysFromNow(1), SyncState::failed, 86'400, false},
        {"edited 29 s ago", daysFromNow(1), SyncState::synced, 29, false},
        {"edited 31 s ago", daysFromNow(1), SyncState::synced, 31, true},
    };
    for (const Case& c : cases) {
        storeRow(rowID(c.name), c.start, c.state, now().addingSeconds(-c.editedSecondsAgo));
        // Each row gets a link so the second check can tell that links are deleted with their rows
        // and kept with the ones that stay.
        storeLink(rowID(c.name));
    }
    // Inside the window, synced and old enough to be removed; being named in the list is the one
    // thing that saves it.
    storeRow(rowID("returned"), daysFromNow(2));

    engine()->applyFullEventList({timed("returned", "Stored", daysFromNow(2), "\"0\"")}, "t", kWork, kMe,
                                 false);

    for (const Case& c : cases) {
        EXPECT_EQ(fileRow(rowID(c.name)) == nullptr, c.removed) << c.name;
        EXPECT_EQ(fileLinkCount(rowID(c.name)), c.removed ? 0 : 1) << c.name;
    }
    EXPECT_NE(fileRow(rowID("returned")), nullptr);
}

TEST_F(EventMergeEngineTest, FullListFindsAPendingRowOutsideItsReadWindowByIdAndKeepsItSingle) {
    // At 200 days back the row isn't among those read for the window. Without a lookup by id the
    // merge would take Google's event for a new one and store a second row under the same id.
    storeRow(rowID("old"), daysFromNow(-200), SyncState::pending, now(), "My edit");

    engine()->applyFullEventList({timed("old", "Google's title", daysFromNow(-200), "\"9\"")}, "t", kWork,
                                 kMe, false);

    const auto rows = fileRows(P::field("id") == rowID("old"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->title(), "My edit");
    EXPECT_EQ(rows.front()->syncState(), SyncState::pending);
    // The old etag stays along with the edit. Nothing of Google's version was taken, so the row
    // must not claim to match it.
    EXPECT_EQ(rows.front()->etag(), "\"0\"");
}

TEST_F(EventMergeEngineTest,
       CancelledOrStartlessEventsCreateNothingInAFullListAndTheirRowsFallToTheRemovalPass) {
    // Both stored rows are synced, inside the window and a day old, so they meet the conditions
    // for removal once their events don't count as present in the list.
    storeRow(rowID("gone"), daysFromNow(3));
    GoogleEvent startless = timed("startless", "No start", daysFromNow(4));
    startless.start.reset();
    storeRow(rowID("startless"), daysFromNow(4));

    engine()->applyFullEventList({cancelled("gone"), startless, cancelled("never")}, "t", kWork, kMe, false);

    EXPECT_TRUE(fileRows().empty());
}

TEST_F(EventMergeEngineTest, FullListWithResetRangeRestartsTheRangeFromTheWindowAndForgetsTheHistory) {
    auto merger = engine();
    // Leaves a range of 900 days each way and a history stamp, generation 2 after two commits, so
    // there is something for the reset to throw away.
    merger->applyHistoryEvents({}, kWork, kMe, daysFromNow(-900), daysFromNow(900));
    merger->markFullHistoryLoaded(kWork, kMe);
    ASSERT_EQ(fileCheckpoint()->generation(), 2);

    merger->applyFullEventList({}, "fresh", kWork, kMe, true);

    const auto checkpoint = fileCheckpoint();
    // A merge normally only widens the stored range, which would have kept the 900 days. The reset
    // makes it start over from the list's own window.
    EXPECT_EQ(checkpoint->rangeStart(), daysFromNow(-30));
    EXPECT_EQ(checkpoint->rangeEnd(), daysFromNow(60));
    EXPECT_EQ(checkpoint->fullHistoryLoadedAt(), std::nullopt);
    EXPECT_EQ(checkpoint->committedSyncToken(), "fresh");
    EXPECT_EQ(checkpoint->lastSuccessfulSyncAt(), now());
    EXPECT_EQ(checkpoint->generation(), 4);  // the reset and the commit
}

TEST_F(EventMergeEngineTest, HolidayCalendarsCommitNoToken) {
    // Both paths that store a token are tried, the full list and the change page. The range and
    // the event are still committed, so only the token is special.
    auto merger = engine();
    merger->applyFullEventList({timed("h1", "New Year", daysFromNow(5))}, "holidayToken", kHoliday, kMe,
                               false);
    EXPECT_EQ(fileCheckpoint(kHoliday)->committedSyncToken(), std::nullopt);
    EXPECT_EQ(fileCheckpoint(kHoliday)->rangeEnd(), daysFromNow(60));
    merger->applyChangePage({}, "holidayToken", kHoliday, kMe);
    EXPECT_EQ(fileCheckpoint(kHoliday)->committedSyncToken(), std::nullopt);
    EXPECT_NE(fileRow(rowID("h1", kHoliday)), nullptr);
}

// ---- Temporary twins and tombstones --------------------------------------------------

TEST_F(EventMergeEngineTest, TemporaryTwinLessThan60SecondsAwayIsAdoptedWithItsLinkAndZoneOverride) {
    struct Case {
        double secondsAway;
        bool adopted;
    };
    for (const Case c : {Case{59.9, true}, Case{-59.9, true}, Case{60.0, false}}) {
        SCOPED_TRACE(c.secondsAway);
        context().removeAll<Event>();
        context().removeAll<FocusLink>();
        context().save();
        const Date start = daysFromNow(1);
        Event::Init init;
        init.googleEventID = "orvu-temp-1";
        init.id = temporaryRowID();
        init.calendarID = kWork;
        init.title = "Lunch";
        init.startDate = start.addingSeconds(c.secondsAway);
        init.endDate = init.startDate.addingSeconds(3600);
        init.timeZone = "Europe/Paris";
        // Differs from the event's own zone, which makes it an override. It is kept in the
        // preferences under the row id, so it has to be moved when the row gets another id.
        init.startTimeZone = "America/New_York";
        init.syncState = SyncState::pending;
        init.lastModified = now();
        context().insert(std::make_shared<Event>(init));
        context().save();
        storeLink(temporaryRowID());

        engine()->applyFullEventList({timed("g1", "Lunch", start)}, "t", kWork, kMe, false);

        EXPECT_EQ(fileRows().size(), c.adopted ? 1u : 2u);
        EXPECT_EQ(fileRow(temporaryRowID()) == nullptr, c.adopted);
        const auto adopted = fileRow(rowID("g1"));
        ASSERT_NE(adopted, nullptr);
        EXPECT_EQ(adopted->googleEventID(), "g1");
        EXPECT_EQ(adopted->syncState(), SyncState::synced);
        // The link was stored under the temporary id; finding it under the new one shows that it
        // moved with the row. Without adoption the new row has no link.
        EXPECT_EQ(fileLinkCount(rowID("g1")), c.adopted ? 1 : 0);
        EXPECT_EQ(EventTimeZoneOverrides::value(rowID("g1"), *m_defaults).has_value(), c.adopted);
        if (c.adopted) {
            EXPECT_EQ(adopted->startTimeZone(), "America/New_York");
        }
    }
}

// A failed local create may still be adopted by the modes that read a list or a range, but not by
// a change page, which then leaves two rows. The stored start is 30 seconds off, inside the
// 60-second limit, so the row's state is what decides.
TEST_F(EventMergeEngineTest, ChangePagesAdoptOnlyPendingTwinsWhileOtherModesAdoptFailedOnesToo) {
    for (const Mode mode : {Mode::fullList, Mode::changePage, Mode::history, Mode::dateRange}) {
        for (const SyncState state : {SyncState::pending, SyncState::failed}) {
            SCOPED_TRACE(nameOf(mode));
            SCOPED_TRACE(syncStateRawValue(state).toStdString());
            context().removeAll<Event>();
            context().save();
            storeRow(temporaryRowID(), daysFromNow(1).addingSeconds(30), state, now(), "Lunch");

            merge(mode, {timed("g1", "Lunch", daysFromNow(1))});

            const bool adopted = mode != Mode::changePage || state == SyncState::pending;
            EXPECT_EQ(fileRow(temporaryRowID()) == nullptr, adopted);
            EXPECT_EQ(fileRows().size(), adopted ? 1u : 2u);
        }
    }
}

// Google answers a create's insert with the id the create proposed: while the
// create waits, only its answer (or its replay) may give the local row that id,
// so a merge that meets the insert first neither copies nor adopts it.
// The insert a local create proposed, met by any merge before the create's
// answer: while the create is queued or on its way (travelling, failed,
// waiting for its retry), whatever the row's state and start, the store
// keeps its one row and Google's copy is neither inserted beside it nor
// adopted; once no create is queued, the row takes the event's identity.
TEST_F(EventMergeEngineTest, InsertOfALocalCreateStillWaitingIsNeitherCopiedNorAdoptedInAnyMode) {
    // Derived from the temporary id alone, so the engine can work out which local row an incoming
    // id belongs to without comparing titles or times.
    const QString insertID = *Event::durableGoogleInsertID("orvu-temp-1");
    struct Case {
        SyncState state;
        bool createQueued;
        int startDays;  // 200: beyond the full list's window for title matches
    };
    const Case cases[] = {
        {SyncState::pending, true, 1},  {SyncState::failed, true, 1},  {SyncState::failed, true, 200},
        {SyncState::pending, false, 1}, {SyncState::failed, false, 1}, {SyncState::synced, false, 1},
    };
    for (const Mode mode : {Mode::fullList, Mode::changePage, Mode::history, Mode::dateRange}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(nameOf(mode));
            SCOPED_TRACE(syncStateRawValue(c.state).toStdString() +
                         (c.createQueued ? ", create queued" : "") + " in " + std::to_string(c.startDays) +
                         " days");
            context().removeAll<Event>();
            // A create left queued from the previous round would hold back the row of the next
            // one, so the queue is emptied along with the events.
            context().removeAll<PendingSyncMutation>();
            context().save();
            // Renamed here after the insert went out: the id alone pairs them.
            const Date start = daysFromNow(c.startDays);
            storeRow(temporaryRowID(), start, c.state, now(), "Renamed");
            // The queue entry matches the row's state: a failed row has its create queued again
            // for a retry, a pending one has it in flight. Both must hold Google's copy back.
            if (c.createQueued) {
                context().insert(std::make_shared<PendingSyncMutation>(
                    "create-1", kWork, kMe, temporaryRowID(), "create", R"({"version":1})", std::nullopt,
                    c.state == SyncState::failed ? "queued" : "inFlight",
                    c.state == SyncState::failed ? 1 : 0, now(), now()));
                context().save();
            }

            // Title and start both differ from the stored row, the start by a full hour, so the
            // title match with its 60-second limit can't pair them and the id must.
            const QSet<QString> merged = merge(mode, {timed(insertID, "Lunch", start.addingSeconds(3600))});

            const bool waits = c.createQueued;
            EXPECT_EQ(fileRows().size(), 1u) << "the event is stored once";
            EXPECT_EQ(fileRow(temporaryRowID()) != nullptr, waits);
            EXPECT_EQ(fileRow(rowID(insertID)) != nullptr, !waits);
            if (mode == Mode::dateRange) {
                // While the create waits, the id of Google's copy is not reported as merged,
                // because no row with that id exists.
                EXPECT_EQ(merged.contains(rowID(insertID)), !waits);
            }
        }
    }
}

TEST_F(EventMergeEngineTest, LiveTombstoneHoldsATwinBackUntil900SecondsHavePassedAlsoAfterReopening) {
    Event::Init init;
    init.googleEventID = "orvu-temp-1";
    init.id = temporaryRowID();
    init.calendarID = kWork;
    init.title = "Lunch";
    // Ten seconds from Google's start and with the same title, so the twin would be adopted at
    // once if the tombstone didn't stand in the way.
    init.startDate = daysFromNow(1).addingSeconds(10);
    init.endDate = init.startDate.addingSeconds(3600);
    init.syncState = SyncState::pending;
    init.lastModified = now();
    context().insert(std::make_shared<Event>(init));
    context().save();
    PendingDeletionTombstones(m_defaults, m_clock).recordPendingDeletionTombstone("g1", kWork);
    const QList<GoogleEvent> page{timed("g1", "Lunch", daysFromNow(1))};

    // At exactly 900 seconds the tombstone is still live; one millisecond more, further down, ends
    // it.
    m_clock->advance(std::chrono::seconds(900));
    engine()->applyChangePage(page, "t", kWork, kMe);
    EXPECT_NE(fileRow(temporaryRowID()), nullptr);
    EXPECT_EQ(fileRow(rowID("g1")), nullptr);

    // The store file is opened again; the tombstones live in the preferences.
    m_reader.reset();
    // Both contexts are dropped before the container is replaced, since each was opened on the old
    // one. They are rebuilt afterwards on the reopened file, the writing context first for the
    // engine and then the reader.
    m_context.reset();
    m_container = ModelContainer::open(StoreConfiguration::file(storePath()), OrvuSchemaV8::schema(),
                                       OrvuMigrationPlan::plan());
    m_context = std::make_unique<ModelContext>(m_container);
    m_reader = std::make_unique<ModelContext>(m_container);
    engine()->applyFullEventList(page, "t", kWork, kMe, false);
    EXPECT_NE(fileRow(temporaryRowID()), nullptr);
    EXPECT_EQ(fileRow(rowID("g1")), nullptr);

    m_clock->advance(std::chrono::milliseconds(1));
    engine()->applyFullEventList(page, "t", kWork, kMe, false);
    // With the tombstone expired the waiting twin is adopted in the ordinary way, so one row
    // remains and not two.
    EXPECT_EQ(fileRow(temporaryRowID()), nullptr);
    EXPECT_NE(fileRow(rowID("g1")), nullptr);
    EXPECT_EQ(fileRows().size(), 1u);
}

// A tombstone whose deletion's save was lost (the process died) stands
// beside a row that still waits for Google: an edit pending, or failed and
// queued for its retry. That row is the user's and stays.
TEST_F(EventMergeEngineTest, LiveTombstoneRemovesAnExistingRowUnlessItWaitsForGoogleInEveryMode) {
    for (const Mode mode : {Mode::fullList, Mode::changePage, Mode::history, Mode::dateRange}) {
        SCOPED_TRACE(nameOf(mode));
        context().removeAll<Event>();
        context().save();
        storeRow(rowID("synced"), daysFromNow(100));  // outside the full list's removal window
        storeRow(rowID("pending"), daysFromNow(100), SyncState::pending);
        storeRow(rowID("failed"), daysFromNow(100), SyncState::failed);
        storeLink(rowID("synced"));
        // Recorded again in each round and never aged, as the clock doesn't move, so the
        // tombstones are live in every mode tried.
        PendingDeletionTombstones tombstones(m_defaults, m_clock);
        for (const char* id : {"synced", "pending", "failed", "absent"})
            tombstones.recordPendingDeletionTombstone(id, kWork);

        // All four events come with an etag the rows don't have. A row that still says "Stored"
        // afterwards was protected by its state and not skipped for being unchanged.
        const QSet<QString> merged = merge(mode, {timed("synced", "Back", daysFromNow(100), "\"5\""),
                                                  timed("pending", "Back", daysFromNow(100), "\"5\""),
                                                  timed("failed", "Back", daysFromNow(100), "\"5\""),
                                                  timed("absent", "Back", daysFromNow(100), "\"5\"")});

        EXPECT_EQ(fileRow(rowID("synced")), nullptr);
        EXPECT_EQ(fileLinkCount(rowID("synced")), 0);
        EXPECT_EQ(fileRow(rowID("pending"))->title(), "Stored");
        ASSERT_NE(fileRow(rowID("failed")), nullptr);
        EXPECT_EQ(fileRow(rowID("failed"))->title(), "Stored");
        // A live tombstone also stops an insert; otherwise an event the user just deleted would
        // come back with the next merge.
        EXPECT_EQ(fileRow(rowID("absent")), nullptr);
        if (mode == Mode::dateRange) {
            EXPECT_EQ(merged, QSet<QString>{});
        }
    }
}

// ---- Change pages, history and date ranges ------------------------------------------

TEST_F(EventMergeEngineTest, CancelledEventsRemoveRowsThatDoNotWaitForGoogleInChangePagesAndHistory) {
    struct Case {
        const char* googleID;
        SyncState state;
        bool removed;
    };
    // Synced rows go and pending ones stay. For failed rows the id decides: under a Google id the
    // row is removed, while under a temporary id it stays, since it holds a local create.
    const Case cases[] = {
        {"synced", SyncState::synced, true},
        {"pending", SyncState::pending, false},
        {"orvu-temp-failed", SyncState::failed, false},
        {"failed", SyncState::failed, true},
    };
    for (const Mode mode : {Mode::changePage, Mode::history}) {
        SCOPED_TRACE(nameOf(mode));
        context().removeAll<Event>();
        context().removeAll<FocusLink>();
        context().save();
        // A cancellation for an event that was never stored is passed over and creates no row.
        QList<GoogleEvent> page{cancelled("unknown")};
        for (const Case& c : cases) {
            storeRow(rowID(c.googleID), daysFromNow(2), c.state);
            storeLink(rowID(c.googleID));
            page.append(cancelled(c.googleID));
        }

        merge(mode, page);

        for (const Case& c : cases) {
            EXPECT_EQ(fileRow(rowID(c.googleID)) == nullptr, c.removed) << c.googleID;
            EXPECT_EQ(fileLinkCount(rowID(c.googleID)), c.removed ? 0 : 1) << c.googleID;
        }
        EXPECT_EQ(fileRow(rowID("unknown")), nullptr);
    }
}

TEST_F(EventMergeEngineTest,
       ChangePageOnTwentyThousandRowsRemovesOnlyTheCancelledInstanceAndRekeysAMovedOne) {
    const int count = 20'000;
    // One series with an occurrence each hour, all sharing the series id and title. Only the
    // instance id or the original start tells them apart, so a match that is too loose would touch
    // neighbours.
    for (int i = 0; i < count; ++i) {
        Event::Init init;
        init.id = rowID(QStringLiteral("weekly_%1").arg(i));
        init.googleEventID = QStringLiteral("weekly_%1").arg(i);
        init.calendarID = kWork;
        init.title = "Stand-up";
        init.startDate = now().addingSeconds(3600.0 * i);
        init.endDate = init.startDate.addingSeconds(900);
        init.recurringEventID = "weekly";
        init.lastModified = now().addingSeconds(-86'400);
        init.etag = "\"0\"";
        context().insert(std::make_shared<Event>(init));
    }
    context().save();
    const QString otherCalendar = "other@group.calendar.google.com";
    // The same instance id in a second calendar. Rows are keyed by calendar and id together, so
    // the cancellation must not reach this one.
    storeRow(rowID("weekly_5", otherCalendar), now(), SyncState::synced, {}, "Stand-up", otherCalendar);

    GoogleEvent cancelledInstance = cancelled("weekly_5");
    cancelledInstance.recurringEventId = "weekly";
    cancelledInstance.originalStartTime =
        GoogleEventDateTime{.dateTime = now().addingSeconds(5 * 3600).iso8601()};
    // Arrives under an id the store doesn't know and starts half an hour late. Its original start,
    // 7 hours from now, is what leads to the row weekly_7, which then takes the new id.
    GoogleEvent moved =
        timed("weekly_7_moved", "Stand-up (moved)", now().addingSeconds(7 * 3600 + 1800), "\"1\"");
    moved.recurringEventId = "weekly";
    moved.originalStartTime = GoogleEventDateTime{.dateTime = now().addingSeconds(7 * 3600).iso8601()};

    engine()->applyChangePage({cancelledInstance, moved}, "next", kWork, kMe);

    // One row fewer: the cancelled instance is gone, and the moved one kept its row, so 20,000
    // becomes 19,999.
    EXPECT_EQ(m_reader->fetchCount<Event>(P::field("calendarID") == kWork), count - 1);
    EXPECT_EQ(fileRow(rowID("weekly_5")), nullptr);
    EXPECT_EQ(fileRow(rowID("weekly_7")), nullptr);
    const auto rekeyed = fileRow(rowID("weekly_7_moved"));
    ASSERT_NE(rekeyed, nullptr);
    EXPECT_EQ(rekeyed->googleEventID(), "weekly_7_moved");
    EXPECT_EQ(rekeyed->title(), "Stand-up (moved)");
    // The neighbour between the two affected occurrences keeps its title.
    EXPECT_EQ(fileRow(rowID("weekly_6"))->title(), "Stand-up");
    EXPECT_NE(fileRow(rowID("weekly_5", otherCalendar)), nullptr);
    EXPECT_EQ(fileCheckpoint()->committedSyncToken(), "next");
}

TEST_F(EventMergeEngineTest, ChangePageRekeysAnAllDayOccurrenceByItsOriginalDay) {
    const GregorianCalendar calendar = GregorianCalendar::current();
    // All-day rows are stored at local midnight, while Google names the original day only as a
    // date. The two match when that date is read in the same calendar.
    const Date midnight = *calendar.date(DateComponents{.year = 2025, .month = 5, .day = 6});
    // Stored under the old instance id, to check below that the link moves when the row is given
    // the new id.
    storeLink(rowID("old_instance"));
    Event::Init init;
    init.id = rowID("old_instance");
    init.googleEventID = "old_instance";
    init.calendarID = kWork;
    init.title = "Holiday";
    init.startDate = midnight;
    init.endDate = *calendar.adding(CalendarComponent::Day, 1, midnight);
    init.isAllDay = true;
    init.recurringEventID = "series";
    init.lastModified = now().addingSeconds(-86'400);
    context().insert(std::make_shared<Event>(init));
    context().save();

    GoogleEvent instance;
    instance.id = "new_instance";
    instance.summary = "Holiday (renamed)";
    instance.etag = "\"2\"";
    instance.recurringEventId = "series";
    instance.originalStartTime = GoogleEventDateTime{.date = "2025-05-06"};
    instance.start = GoogleEventDateTime{.date = "2025-05-06"};
    instance.end = GoogleEventDateTime{.date = "2025-05-07"};
    engine()->applyChangePage({instance}, "t", kWork, kMe);

    const auto rows = fileRows();
    // One row means that the old occurrence was found and changed; a missed match would have
    // inserted a second one beside it.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->id(), rowID("new_instance"));
    EXPECT_EQ(rows.front()->googleEventID(), "new_instance");
    EXPECT_EQ(rows.front()->title(), "Holiday (renamed)");
    EXPECT_EQ(fileLinkCount(rowID("old_instance")), 0);
    EXPECT_EQ(fileLinkCount(rowID("new_instance")), 1);
}

TEST_F(EventMergeEngineTest, EachModeWidensTheRangeByWhatItCoversAndOnlyListsAndPagesMoveTheToken) {
    struct Case {
        Mode mode;
        Date expectedStart, expectedEnd;
        std::optional<QString> expectedToken;
    };
    // Narrower than what three of the modes cover, so widening shows at both ends. A change page
    // speaks for no particular range and leaves these limits as they are.
    const Date storedStart = daysFromNow(-10), storedEnd = daysFromNow(10);
    // A token marks a position in Google's stream of changes. History and date ranges don't follow
    // that stream, so they must leave "stored" in place, or later changes could be missed.
    const Case cases[] = {
        {Mode::fullList, daysFromNow(-30), daysFromNow(60), "token"},
        {Mode::changePage, storedStart, storedEnd, "token"},
        {Mode::history, daysFromNow(-400), daysFromNow(400), "stored"},
        {Mode::dateRange, daysFromNow(-400), daysFromNow(400), "stored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.mode));
        context().removeAll<CalendarSyncCheckpoint>();
        context().insert(std::make_shared<CalendarSyncCheckpoint>(kWork, kMe, "stored", storedStart,
                                                                  storedEnd, std::nullopt, std::nullopt, 7));
        context().save();

        merge(c.mode, {timed("e1", "Event", daysFromNow(1))});

        const auto checkpoint = fileCheckpoint();
        EXPECT_EQ(checkpoint->rangeStart(), c.expectedStart);
        EXPECT_EQ(checkpoint->rangeEnd(), c.expectedEnd);
        EXPECT_EQ(checkpoint->committedSyncToken(), c.expectedToken);
        EXPECT_EQ(checkpoint->lastSuccessfulSyncAt(), now());
        // One step up from the 7 stored above: each merge commits the checkpoint once, whatever
        // the mode.
        EXPECT_EQ(checkpoint->generation(), 8);
        // Reading history doesn't by itself say that all of it is loaded; that stamp is set by a
        // separate call once the caller knows.
        EXPECT_EQ(checkpoint->fullHistoryLoadedAt(), std::nullopt);
    }
}

TEST_F(EventMergeEngineTest, DateRangeReturnsTheRowIdsItMergedAndRemovesNothingElse) {
    storeRow(rowID("unmentioned"), daysFromNow(2));
    storeRow(rowID("cancelledThere"), daysFromNow(3));
    storeRow(rowID("waiting"), daysFromNow(4), SyncState::pending);

    const QSet<QString> merged = engine()->applyDateRangeEvents(
        {timed("new", "New", daysFromNow(1)), timed("waiting", "Google", daysFromNow(4), "\"3\""),
         cancelled("cancelledThere")},
        kWork, kMe, daysFromNow(0), daysFromNow(7));

    // The waiting row is reported although its values stay the user's: Google does have the event,
    // and the set tells which ones were seen. The cancelled event isn't reported, and its row
    // isn't deleted here either.
    EXPECT_EQ(merged, (QSet<QString>{rowID("new"), rowID("waiting")}));
    // Three stored rows and the new one. Unlike a full list, a date range doesn't delete rows
    // inside its range that it fails to mention.
    EXPECT_EQ(fileRows().size(), 4u);
    EXPECT_EQ(fileRow(rowID("waiting"))->title(), "Stored");
}

// The limits are checked before the first chunk, so a refused call leaves neither event rows nor a
// checkpoint with a reversed range.
TEST_F(EventMergeEngineTest, RangeThatEndsBeforeItStartsIsRefusedBeforeAnythingIsWritten) {
    auto merger = engine();
    EXPECT_THROW(
        merger->applyDateRangeEvents({timed("e", "E", now())}, kWork, kMe, daysFromNow(1), daysFromNow(0)),
        std::invalid_argument);
    EXPECT_THROW(
        merger->applyHistoryEvents({timed("e", "E", now())}, kWork, kMe, daysFromNow(1), daysFromNow(0)),
        std::invalid_argument);
    EXPECT_TRUE(fileRows().empty());
    EXPECT_EQ(fileCheckpoint(), nullptr);
}

TEST_F(EventMergeEngineTest, HistoryKeepsUnmentionedRowsAndMarkFullHistoryLoadedStampsTheCheckpoint) {
    // Lies inside the range read below and isn't mentioned by it, yet must stay: history adds and
    // updates but doesn't clear out what it doesn't list.
    storeRow(rowID("ancient"), daysFromNow(-2000));
    auto merger = engine();
    merger->applyHistoryEvents({timed("old", "Old", daysFromNow(-1500))}, kWork, kMe, daysFromNow(-3000),
                               daysFromNow(30));
    EXPECT_NE(fileRow(rowID("ancient")), nullptr);
    EXPECT_NE(fileRow(rowID("old")), nullptr);
    EXPECT_EQ(fileCheckpoint()->fullHistoryLoadedAt(), std::nullopt);

    // Moves the clock so that the stamps checked next can only come from marking the history and
    // not from the merge before it.
    m_clock->advance(std::chrono::seconds(5));
    merger->markFullHistoryLoaded(kWork, kMe);
    EXPECT_EQ(fileCheckpoint()->fullHistoryLoadedAt(), now());
    EXPECT_EQ(fileCheckpoint()->lastSuccessfulSyncAt(), now());
    EXPECT_EQ(fileCheckpoint()->generation(), 2);
}

// An equal etag means the event is unchanged, so title and start are ignored even though they
// differ here. The guests' profile ids are the exception, as rows stored without them would
// otherwise not get them until the event changed.
TEST_F(EventMergeEngineTest, SameEtagOnlyBackfillsGuestProfileIds) {
    auto row = storeRow(rowID("meeting"), daysFromNow(1));
    row->setAttendees({Event::Attendee(GoogleAttendee{.email = "ann@example.com"})});
    context().save();
    GoogleEvent remote = timed("meeting", "Renamed elsewhere", daysFromNow(2), "\"0\"");
    // The address differs in case and the id has spaces around it: guests are matched without
    // regard to case, and the id is trimmed to "p-ann" before it is stored.
    remote.attendees = QList<GoogleAttendee>{GoogleAttendee{.id = " p-ann ", .email = "Ann@Example.com"}};

    engine()->applyChangePage({remote}, "t", kWork, kMe);

    const auto stored = fileRow(rowID("meeting"));
    EXPECT_EQ(stored->title(), "Stored");
    EXPECT_EQ(stored->startDate(), daysFromNow(1));
    ASSERT_EQ(stored->attendees().size(), 1);
    EXPECT_EQ(stored->attendees().front().googleProfileID, "p-ann");
}

// For a failed row the newer side wins, by comparing Google's update time with the local stamp. A
// synced row has no local edit to protect, so it takes Google's version even with an update time
// an hour behind the local stamp, as happens when clocks disagree.
TEST_F(EventMergeEngineTest, GoogleCopyOlderThanTheLocalStampSkipsOnlyFailedRows) {
    struct Case {
        const char* googleID;
        SyncState state;
        double updatedSecondsFromNow;
        bool takesGoogle;
    };
    const Case cases[] = {
        {"syncedSkewed", SyncState::synced, -3600, true},
        {"failedOlderCopy", SyncState::failed, -3600, false},
        {"failedNewerCopy", SyncState::failed, 3600, true},
    };
    QList<GoogleEvent> page;
    for (const Case& c : cases) {
        storeRow(rowID(c.googleID), daysFromNow(1), c.state, now());
        GoogleEvent remote = timed(c.googleID, "Google's title", daysFromNow(1), "\"2\"");
        remote.updated = now().addingSeconds(c.updatedSecondsFromNow).iso8601(true);
        page.append(remote);
    }

    engine()->applyChangePage(page, "t", kWork, kMe);

    for (const Case& c : cases) {
        const auto row = fileRow(rowID(c.googleID));
        EXPECT_EQ(row->title(), c.takesGoogle ? "Google's title" : "Stored") << c.googleID;
        // Taking Google's version also settles a failed row as synced; a row that was skipped
        // stays failed with its edit.
        EXPECT_EQ(row->syncState(), c.takesGoogle ? SyncState::synced : c.state) << c.googleID;
    }
}

// ---- Transactions ----------------------------------------------------------------------

TEST_F(EventMergeEngineTest, ChunksCommitTheirEventsAndTheTokenOnlyCommitsWithTheLastChunk) {
    struct Case {
        Mode mode;
        int events;
        std::vector<qint64> rowsSeenByEachChunk;
    };
    // The hook runs before its chunk is committed, so it sees only the chunks before it: 250
    // events in hundreds give 0, 100 and 200, and the last 50 show up only after the call.
    const Case cases[] = {
        {Mode::fullList, 250, {0, 100, 200}},
        {Mode::history, 600, {0, 250, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(nameOf(c.mode));
        context().removeAll<Event>();
        context().removeAll<CalendarSyncCheckpoint>();
        context().save();
        QList<GoogleEvent> events;
        // Same title and start throughout, which is fine: only local rows with a temporary id are
        // matched by title, so different Google ids stay different rows.
        for (int i = 0; i < c.events; ++i) events.append(timed(QString::number(i), "E", daysFromNow(1)));
        std::vector<qint64> seen;
        auto merger = engine();
        merger->setChunkReadHookForTesting([&] {
            seen.push_back(m_reader->fetchCount<Event>());
            EXPECT_EQ(fileCheckpoint(), nullptr);
        });
        if (c.mode == Mode::fullList)
            merger->applyFullEventList(events, "t", kWork, kMe, false);
        else
            merger->applyHistoryEvents(events, kWork, kMe, daysFromNow(-1), daysFromNow(2));
        EXPECT_EQ(seen, c.rowsSeenByEachChunk);
        EXPECT_EQ(m_reader->fetchCount<Event>(), c.events);
        EXPECT_NE(fileCheckpoint(), nullptr);
    }
}

TEST_F(EventMergeEngineTest, UserEditCommittedWhileAChunkHoldsItsRowSurvivesTheMerge) {
    storeRow(rowID("g1"), daysFromNow(1));
    std::thread editor;
    std::mutex mutex;
    std::condition_variable editorReady;
    bool aboutToSave = false;
    std::string editorError;
    auto merger = engine();
    // Starts the user's edit at the moment the chunk has its rows in hand, which is when a merge
    // could overwrite an edit it hasn't seen.
    merger->setChunkReadHookForTesting([&] {
        // The page has a single event and so a single chunk, and the hook runs once. Assigning to
        // a thread that hasn't been joined would end the program.
        editor = std::thread([&] {
            try {
                ModelContext own(m_container);
                auto row = own.fetch<Event>({.predicate = P::field("id") == rowID("g1")}).front();
                row->setTitle("Edited by the user");
                row->setSyncState(SyncState::pending);
                {
                    const std::lock_guard lock(mutex);
                    aboutToSave = true;
                }
                editorReady.notify_one();
                own.save();
            } catch (const std::exception& error) {
                editorError = error.what();
            }
        });
        std::unique_lock lock(mutex);
        // Waits only until the editor is about to save, not until it has saved. The save may have
        // to wait for this chunk's transaction, and waiting for it here would then block both
        // sides for good.
        editorReady.wait(lock, [&] { return aboutToSave; });
    });

    merger->applyChangePage({timed("g1", "Google's title", daysFromNow(1), "\"2\"")}, "t", kWork, kMe);
    // Joined before its results are read; that makes editorError safe to read and the edit's save
    // complete.
    editor.join();

    EXPECT_EQ(editorError, "");
    const auto row = fileRow(rowID("g1"));
    EXPECT_EQ(row->title(), "Edited by the user");
    EXPECT_EQ(row->syncState(), SyncState::pending);
    // The merge still finishes and moves the token on; the edit costs it neither the page nor an
    // error.
    EXPECT_EQ(fileCheckpoint()->committedSyncToken(), "t");
}

// Makes the very last write of a merge fail, after an adoption and an insert have been prepared,
// and checks that no trace is left in the file, the context or the preferences.
TEST_F(EventMergeEngineTest, FailedSaveRollsBackAndTheNextMergeWritesNoneOfIt) {
    Event::Init init;
    init.googleEventID = "orvu-temp-1";
    init.id = temporaryRowID();
    init.calendarID = kWork;
    init.title = "Lunch";
    init.startDate = daysFromNow(1);
    init.endDate = init.startDate.addingSeconds(3600);
    init.timeZone = "Europe/Paris";
    init.startTimeZone = "America/New_York";
    init.syncState = SyncState::pending;
    init.lastModified = now();
    context().insert(std::make_shared<Event>(init));
    context().save();
    const QList<GoogleEvent> list{timed("g1", "Lunch", daysFromNow(1)),
                                  timed("g2", "Dinner", daysFromNow(2))};
    // The checkpoint is written with the last chunk, so refusing its insert breaks the transaction
    // after the event rows have been handled.
    execRaw(
        "CREATE TRIGGER refuse_checkpoint BEFORE INSERT ON CalendarSyncCheckpoint "
        "BEGIN SELECT RAISE(ABORT, 'the store is full'); END;");

    EXPECT_THROW(engine()->applyFullEventList(list, "t", kWork, kMe, false), PersistenceError);

    EXPECT_FALSE(context().hasChanges());
    // Preferences aren't part of the database transaction and don't roll back with it. The
    // override must still be under the temporary id, because the row still is.
    EXPECT_TRUE(EventTimeZoneOverrides::value(temporaryRowID(), *m_defaults).has_value());
    EXPECT_FALSE(EventTimeZoneOverrides::value(rowID("g1"), *m_defaults).has_value());
    execRaw("DROP TRIGGER refuse_checkpoint;");
    // Uses the same context for another calendar. If changes from the failed merge were still
    // waiting in it, this save would write them to the file; the single row below shows that it
    // doesn't.
    engine()->applyChangePage({}, "other", "other@group.calendar.google.com", kMe);
    EXPECT_EQ(fileRows().size(), 1u);
    EXPECT_NE(fileRow(temporaryRowID()), nullptr);
    EXPECT_EQ(fileCheckpoint(), nullptr);

    // The same list goes through once the trigger is gone, and the twin is adopted with its
    // override as if the failure hadn't happened.
    engine()->applyFullEventList(list, "t", kWork, kMe, false);
    EXPECT_EQ(fileRows().size(), 2u);
    EXPECT_EQ(fileRow(rowID("g1"))->startTimeZone(), "America/New_York");
}

// A second merge of the same list must find nothing to write to the event table, however many
// optional fields the events carry. The events vary in zones, guests, reminders and recurrence, so
// a field that doesn't compare equal to its stored form would show up as a write.
TEST_F(EventMergeEngineTest, RepeatedMergeOfUnchangedEventsWritesNoEventRow) {
    QList<GoogleEvent> events;
    for (int i = 0; i < 5000; ++i) {
        // Ten minutes apart, 5000 events span about 35 days, so they all lie within the full
        // list's 60 days and its removal pass looks at them too.
        GoogleEvent event = timed(QStringLiteral("e%1").arg(i), QStringLiteral("Event %1").arg(i),
                                  now().addingSeconds(600.0 * i), QStringLiteral("\"%1\"").arg(i));
        event.start->timeZone = "Europe/Paris";
        event.end->timeZone = i % 2 ? "Europe/London" : "Europe/Paris";
        event.location = "https://zoom.us/j/123 room";
        if (i % 3 == 0) {
            event.attendees = QList<GoogleAttendee>{
                GoogleAttendee{.id = "p1", .email = "ann@example.com", .responseStatus = "needsAction"}};
            event.reminders = GoogleReminders{.useDefault = false};
            event.organizer = GoogleEventPerson{.email = "boss@example.com"};
        }
        if (i % 5 == 0) {
            event.recurrence = QStringList{"RRULE:FREQ=WEEKLY"};
            // Marks each fifth event as a focus event, which gives 5000 / 5 = 1000 links below.
            event.extendedProperties =
                GoogleExtendedProperties{QMap<QString, QString>{{"orvuKind", "focus"}}};
        }
        events.append(event);
    }
    engine()->applyFullEventList(events, "t1", kWork, kMe, false);
    ASSERT_EQ(m_reader->fetchCount<Event>(), 5000);
    EXPECT_EQ(m_reader->fetchCount<FocusLink>(), 1000);
    // Counts writes inside the database itself, whichever context makes them. The table needs its
    // one starting row, because the triggers only update it. They are created after the first
    // merge, so its inserts aren't counted.
    execRaw(
        "CREATE TABLE merge_test_writes(n INTEGER NOT NULL); INSERT INTO merge_test_writes VALUES (0);"
        "CREATE TRIGGER count_event_inserts AFTER INSERT ON Event BEGIN UPDATE merge_test_writes SET n = n + "
        "1; END;"
        "CREATE TRIGGER count_event_updates AFTER UPDATE ON Event BEGIN UPDATE merge_test_writes SET n = n + "
        "1; END;"
        "CREATE TRIGGER count_event_deletes AFTER DELETE ON Event BEGIN UPDATE merge_test_writes SET n = n + "
        "1; END;"
        "CREATE TRIGGER count_link_writes AFTER UPDATE ON FocusLink BEGIN UPDATE merge_test_writes SET n = n "
        "+ 1; "
        "END;");

    // Moves time on, so that a row rewritten merely to refresh its timestamp would differ from the
    // stored one and be counted.
    m_clock->advance(std::chrono::minutes(5));
    engine()->applyFullEventList(events, "t2", kWork, kMe, false);

    EXPECT_EQ(rawInteger("SELECT n FROM merge_test_writes"), 0);
    EXPECT_EQ(fileCheckpoint()->committedSyncToken(), "t2");
    // The checkpoint isn't covered by the triggers and does change: the new token and generation
    // are committed even when no event differs.
    EXPECT_EQ(fileCheckpoint()->generation(), 2);

    // The count does see a write: one event changed on Google is one row update.
    events[42].summary = "Renamed";
    // The etag changes along with the title; with the old one the merge would take the event as
    // unchanged and ignore the new title.
    events[42].etag = "\"changed\"";
    engine()->applyFullEventList(events, "t3", kWork, kMe, false);
    EXPECT_EQ(rawInteger("SELECT n FROM merge_test_writes"), 1);
}

}  // namespace
}  // namespace orvu
