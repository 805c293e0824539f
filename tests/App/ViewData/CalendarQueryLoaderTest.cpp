/*
 * Checks the loader that keeps calendar render data for the shown window, using a store file that
 * holds one event in each of nine weeks. load() either serves the request from memory and returns
 * an empty handle, or returns a handle for a read that runs in the background; neighbouring
 * windows are then read into a cache of three. Because results arrive later, the tests call
 * settle() before they look at the outcome, and look at once where they check what a call does
 * immediately. The revision counts changes of the shown result, and the recorders collect queries
 * and failures.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <memory>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuCore/Store/Calendar.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Services/CalendarPerformanceProbe.h"
#include "orvu_Calendar/ViewData/CalendarQueryLoader.h"

namespace orvu {
namespace {

using Window = CalendarQueryLoader::Window;
using Request = CalendarQueryLoader::Request;

constexpr double kDay = 86400;
// Monday 29 March 2027, 00:00 UTC: week 0.
const Date kWeekZero = test::at("2027-03-29T00:00:00Z");

// Week n relative to week 0, with n below zero for earlier weeks: week(-4) begins on 1 March. A
// week ends where the next begins, and in UTC 7 times 86400 seconds is exact.
Window week(int n) {
    const Date lower = kWeekZero.addingSeconds(7 * kDay * n);
    return {lower, lower.addingSeconds(7 * kDay)};
}

std::vector<Window> windowsOf(const CalendarQueryLoader& loader) {
    std::vector<Window> windows;
    for (const auto& entry : loader.cached()) windows.push_back(entry->window);
    return windows;
}

// Runs a statement on the store file behind the runtime's back.
void execute(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    // The container has the same file open, so the statement waits up to five seconds for a lock
    // instead of failing at once.
    sqlite3_busy_timeout(db, 5000);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

// One shown calendar with an event on the Wednesday of weeks -4 to 4.
class CalendarQueryLoaderTest : public ::testing::Test {
protected:
    CalendarQueryLoaderTest() {
        auto context = container->makeContext();
        context->insert(std::make_shared<Calendar>(
            Calendar::compoundID(QStringLiteral("A"), QStringLiteral("me@example.com")), QStringLiteral("A"),
            QStringLiteral("A"), QStringLiteral("#3366CC"), true, true, QStringLiteral("owner"), 0,
            QStringLiteral("me@example.com")));
        for (int n = -4; n <= 4; ++n) {
            // Wednesday 09:00, two days and nine hours into the week; for week 0 that is 31 March.
            // The ID names the week, so an event list shows which weeks a result covers.
            const Date start = week(n).lower.addingSeconds(2 * kDay + 9 * 3600);
            const QString id = QStringLiteral("week%1").arg(n);
            context->insert(std::make_shared<Event>(
                test::eventInit(id, QStringLiteral("A"), id, start, start.addingSeconds(3600))));
        }
        context->save();
    }

    Request request(const Window& window) const {
        Request r;
        r.window = window;
        r.timeMode = TimeDisplayMode::twentyFourHour;
        r.calendar = GregorianCalendar(TimeZone::utc(), QStringLiteral("en_GB"));
        return r;
    }

    // Waits for every running read of the loader to end.
    static void settle(const CalendarQueryLoader& loader) {
        // Covers the current work only. A read replaced by a newer load is no longer reachable
        // here, so a test that cares about it has to wait for its own finished flag.
        ASSERT_TRUE(test::spinUntil([&] { return !loader.foregroundWork() && !loader.prefetchWork(); }));
    }

    static QStringList eventIDs(const CalendarRenderData& data) {
        QStringList ids;
        for (const auto& event : data.events) ids.push_back(event.id);
        return ids;
    }

    test::InMemoryStandardDefaults defaults;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("loader.store"));
    std::shared_ptr<ModelContainer> container = ModelContainer::open(
        StoreConfiguration::file(path), OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    QStringList actions;
    std::vector<bool> queriesCached;
    QStringList querySurfaces;
    // Stays the last member: the recorders write into the lists above through this, so the loader
    // has to be destroyed before the lists, the container and the folder.
    CalendarQueryLoader loader{
        container,
        CalendarQueryLoader::Recorders{[this](const QString& surface, const auto&, const auto&, bool cached) {
                                           queriesCached.push_back(cached);
                                           querySurfaces.push_back(surface);
                                       },
                                       [this](const QString& action) { actions.push_back(action); }}};
};

TEST_F(CalendarQueryLoaderTest, TheSameRequestWhileItsReadRunsReturnsTheSameWorkAndIsThenServedFromMemory) {
    std::vector<CalendarPerformanceProbe::Sample> samples;
    // The handler refers to a local vector, so the one it replaces is kept and put back at the
    // end; a sample arriving later would otherwise write to a dead object.
    const auto previous = CalendarPerformanceProbe::setSampleHandler(
        [&samples](const CalendarPerformanceProbe::Sample& sample) { samples.push_back(sample); });
    int revisions = 0;
    QObject::connect(&loader, &CalendarQueryLoader::revisionChanged, [&revisions] { ++revisions; });

    EXPECT_EQ(loader.renderData(week(0)), CalendarQueryLoader::emptyData());
    const auto first = loader.load(request(week(0)), {}, QStringLiteral("calendar_week_query"), false);
    ASSERT_TRUE(first);
    // The second load joins the running read. The single entry in queriesCached and the single
    // revision below show that it started no work of its own.
    EXPECT_EQ(loader.load(request(week(0)), {}, QStringLiteral("calendar_week_query"), false), first);
    settle(loader);
    EXPECT_TRUE(first->finished);
    EXPECT_EQ(loader.revision(), 1u);
    EXPECT_EQ(revisions, 1);
    ASSERT_TRUE(loader.result());
    EXPECT_EQ(eventIDs(*loader.renderData(week(0))), QStringList{"week0"});
    EXPECT_EQ(queriesCached, std::vector<bool>{false});
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].phase, QStringLiteral("query.snapshot_background"));
    EXPECT_EQ(samples[0].surface, QStringLiteral("calendar_week_query"));
    EXPECT_FALSE(samples[0].isMainThreadWork);
    EXPECT_EQ(samples[0].count, 1);

    // An empty handle means that no read was needed. The window is already shown, so the revision
    // stays at 1, unlike a move to another cached window, which raises it.
    EXPECT_FALSE(loader.load(request(week(0)), {}, QStringLiteral("calendar_week_query"), false));
    EXPECT_FALSE(loader.foregroundWork());
    EXPECT_EQ(loader.revision(), 1u);
    CalendarPerformanceProbe::setSampleHandler(previous);
}

TEST_F(CalendarQueryLoaderTest, PagingToAPrefetchedWeekShowsItAtOnceAndPrefetchesInTheDirectionOfTravel) {
    loader.load(request(week(0)), {week(-1), week(1)}, QStringLiteral("calendar_week_query"), false);
    settle(loader);
    // Forward (nothing before it): the later neighbour first.
    EXPECT_EQ(windowsOf(loader), (std::vector<Window>{week(0), week(1), week(-1)}));
    EXPECT_EQ(eventIDs(*loader.renderData(week(-1))), QStringList{"week-1"});
    EXPECT_EQ(loader.renderData(week(3)), CalendarQueryLoader::emptyData());
    // A window inside a held one is served by it.
    const Window wednesday{week(1).lower.addingSeconds(2 * kDay), week(1).lower.addingSeconds(3 * kDay)};
    EXPECT_EQ(eventIDs(*loader.renderData(wednesday)), QStringList{"week1"});

    EXPECT_FALSE(
        loader.load(request(week(1)), {week(0), week(2)}, QStringLiteral("calendar_week_query"), false));
    EXPECT_EQ(loader.revision(), 2u);
    EXPECT_EQ(loader.result()->window, week(1));
    // Two entries for two loads, the first read and the second served from memory. The prefetched
    // weeks add none.
    EXPECT_EQ(queriesCached, (std::vector<bool>{false, true}));
    EXPECT_EQ(querySurfaces, QStringList(2, QStringLiteral("calendar_week_query")));
    EXPECT_FALSE(loader.foregroundWork());
    settle(loader);
    // The week after is read first; the three weeks around the shown one stay.
    EXPECT_EQ(windowsOf(loader), (std::vector<Window>{week(1), week(2), week(0)}));

    // Backward to an unread week: the earlier neighbour first.
    loader.load(request(week(-3)), {week(-4), week(-2)}, QStringLiteral("calendar_week_query"), false);
    settle(loader);
    EXPECT_EQ(loader.result()->window, week(-3));
    EXPECT_EQ(windowsOf(loader), (std::vector<Window>{week(-3), week(-4), week(-2)}));
}

// The window a switch shows first is read before the neighbours, kept apart
// from the three cached results, and spares the reads of the neighbours it
// holds; a change of anything but the window drops it.
TEST_F(CalendarQueryLoaderTest, AWindowReadAheadForASwitchHoldsTheNeighboursItCovers) {
    const Window months{week(-2).lower, week(3).upper};
    loader.load(request(week(0)), {week(-1), week(1)}, QStringLiteral("calendar_week_query"), false,
                {months});
    settle(loader);
    ASSERT_TRUE(loader.readAhead());
    EXPECT_EQ(loader.readAhead()->window, months);
    // Weeks -1 and 1 lie inside the six weeks from 15 March to 26 April, so reading them alone
    // would add nothing and the cache holds just the shown week.
    EXPECT_EQ(windowsOf(loader), (std::vector<Window>{week(0)}));
    // The answer for a week is the whole wider result, not cut down to that week, so a caller has
    // to pick out its own days.
    EXPECT_EQ(eventIDs(*loader.renderData(week(1))),
              (QStringList{"week-2", "week-1", "week0", "week1", "week2", "week3"}));
    EXPECT_EQ(loader.renderData(week(4)), CalendarQueryLoader::emptyData());

    // Paging within it shows it at once; its neighbours stay unread.
    EXPECT_FALSE(loader.load(request(week(1)), {week(0), week(2)}, QStringLiteral("calendar_week_query"),
                             false, {months}));
    settle(loader);
    EXPECT_EQ(loader.result()->window, months);
    EXPECT_EQ(queriesCached, (std::vector<bool>{false, true}));

    Request other = request(week(1));
    other.showBirthdays = false;
    loader.load(other, {}, QStringLiteral("calendar_week_query"), false);
    // Checked before settle(): the drop happens inside load(), since data read with the old
    // choices must not serve the new request.
    EXPECT_FALSE(loader.readAhead());
    settle(loader);
}

TEST_F(CalendarQueryLoaderTest, TheShownWindowIsNeverEvictedFromTheCache) {
    // Four results compete for three places. The order left, 0, 2, 1, fits reads that go 3, 2, 1,
    // with week 3 pushed out for week 1. Week 0 is the oldest entry and would have gone first if
    // it were not the shown one.
    loader.load(request(week(0)), {week(1), week(2), week(3)}, QStringLiteral("calendar_week_query"), false);
    settle(loader);
    EXPECT_EQ(windowsOf(loader), (std::vector<Window>{week(0), week(2), week(1)}));
}

TEST_F(CalendarQueryLoaderTest, OnlyAChangeOfTheWindowKeepsTheCache) {
    struct Case {
        const char* name;
        std::function<Request(Request)> change;
        bool force;
        // Size right after load() returns, before its read can deliver. So a window change leaves
        // all three entries, and the other changes leave none.
        size_t cachedAfter;
    };
    const Case cases[] = {
        {"window",
         [](Request r) {
             r.window = week(3);
             return r;
         },
         false, 3},
        {"birthdays",
         [](Request r) {
             r.showBirthdays = false;
             return r;
         },
         false, 0},
        {"excluded calendars",
         [](Request r) {
             // The store has no calendar B, so the events would be the same. The cache is dropped
             // because the request differs, not because its outcome does.
             r.excludedCalendarIDs = {QStringLiteral("B")};
             return r;
         },
         false, 0},
        {"force", [](Request r) { return r; }, true, 0},
    };
    for (const Case& c : cases) {
        CalendarQueryLoader fresh(container);
        fresh.load(request(week(0)), {week(-1), week(1)}, QStringLiteral("calendar_week_query"), false);
        settle(fresh);
        ASSERT_EQ(fresh.cached().size(), 3u) << c.name;
        const auto work =
            fresh.load(c.change(request(week(0))), {}, QStringLiteral("calendar_week_query"), c.force);
        EXPECT_TRUE(work) << c.name;
        EXPECT_EQ(fresh.cached().size(), c.cachedAfter) << c.name;
        settle(fresh);
    }
}

TEST_F(CalendarQueryLoaderTest, AResultThatArrivesAfterANewerLoadStartedIsDropped) {
    const auto older = loader.load(request(week(0)), {}, QStringLiteral("calendar_week_query"), false);
    const auto newer = loader.load(request(week(2)), {}, QStringLiteral("calendar_week_query"), false);
    EXPECT_NE(older, newer);
    EXPECT_TRUE(older->cancellation.isCancelled());
    settle(loader);
    // settle() follows the newer read, so the older one is awaited by itself; without this the
    // checks could pass before its late result had a chance to arrive.
    ASSERT_TRUE(test::spinUntil([&] { return older->finished; }));
    EXPECT_EQ(loader.revision(), 1u);
    EXPECT_EQ(loader.result()->window, week(2));
    EXPECT_EQ(windowsOf(loader), std::vector<Window>{week(2)});
    EXPECT_TRUE(actions.isEmpty());
}

TEST_F(CalendarQueryLoaderTest, AFailedReadKeepsTheShownDataAndTheSameRequestLoadsAgain) {
    int failedSignals = 0;
    QObject::connect(&loader, &CalendarQueryLoader::failedChanged, [&failedSignals] { ++failedSignals; });
    loader.load(request(week(0)), {}, QStringLiteral("calendar_week_query"), false);
    settle(loader);
    const auto shown = loader.result();

    // Makes the next read fail, since its table is missing. The load is forced because week 0 is
    // in the cache and would otherwise be served without touching the store.
    execute(path, "ALTER TABLE \"Calendar\" RENAME TO \"CalendarAside\"");
    loader.load(request(week(0)), {}, QStringLiteral("calendar_week_query"), true);
    settle(loader);
    EXPECT_TRUE(loader.failed());
    EXPECT_EQ(loader.result(), shown);
    EXPECT_EQ(loader.revision(), 1u);
    EXPECT_EQ(actions, QStringList{"Calendar query failed / calendar_week_query"});

    execute(path, "ALTER TABLE \"CalendarAside\" RENAME TO \"Calendar\"");
    // Not forced, and week 0 is still shown, yet it reads again: after a failure the repeat of a
    // request is not taken as already answered. failed() is cleared as the retry starts, not when
    // it succeeds.
    const auto retry = loader.load(request(week(0)), {}, QStringLiteral("calendar_week_query"), false);
    EXPECT_TRUE(retry);
    EXPECT_FALSE(loader.failed());
    settle(loader);
    EXPECT_FALSE(loader.failed());
    EXPECT_EQ(loader.revision(), 2u);
    EXPECT_EQ(failedSignals, 2);
}

TEST_F(CalendarQueryLoaderTest, ACancelledReadNeitherFailsNorRecordsNorShows) {
    const auto work = loader.load(request(week(0)), {week(1)}, QStringLiteral("calendar_week_query"), false);
    // reset() lets go of the work at once, but the read ends in its own time. That is why the
    // handle is kept and its finished flag awaited before the checks for no result.
    loader.reset();
    EXPECT_TRUE(work->cancellation.isCancelled());
    EXPECT_FALSE(loader.foregroundWork());
    ASSERT_TRUE(test::spinUntil([&] { return work->finished; }));
    EXPECT_FALSE(loader.failed());
    EXPECT_TRUE(actions.isEmpty());
    EXPECT_FALSE(loader.result());
    EXPECT_EQ(loader.revision(), 0u);
    EXPECT_TRUE(loader.cached().empty());
    // The request stays, but with nothing shown the same request reads again.
    EXPECT_TRUE(loader.load(request(week(0)), {}, QStringLiteral("calendar_week_query"), false));
    settle(loader);
    EXPECT_EQ(loader.revision(), 1u);
}

TEST_F(CalendarQueryLoaderTest, UpdateShowsAMovedEventAtItsNewTimesWithoutTheCache) {
    loader.load(request(week(0)), {week(1)}, QStringLiteral("calendar_week_query"), false);
    settle(loader);
    ASSERT_EQ(loader.cached().size(), 2u);

    CalendarRenderEvent stranger = loader.result()->data.events.front();
    stranger.id = QStringLiteral("not-shown");
    EXPECT_FALSE(loader.update(stranger, request(week(0))));
    EXPECT_EQ(loader.cached().size(), 2u);
    EXPECT_EQ(loader.revision(), 1u);

    CalendarRenderEvent moved = loader.result()->data.events.front();
    const Date friday = week(0).lower.addingSeconds(4 * kDay + 14 * 3600);
    moved.startDate = friday;
    moved.endDate = moved.calendarSpanEndDate = friday.addingSeconds(3600);
    EXPECT_TRUE(loader.update(moved, request(week(0))));
    // Emptied within update(), before the new result arrives, because cached results still hold
    // the event at its old time. The replaced result is not cached afterwards either.
    EXPECT_TRUE(loader.cached().empty());
    settle(loader);
    EXPECT_EQ(loader.revision(), 2u);
    EXPECT_EQ(loader.result()->data.events.front().startDate, friday);
    EXPECT_EQ(loader.result()->data.days.count(week(0).lower.addingSeconds(4 * kDay)), 1u);
    EXPECT_TRUE(loader.cached().empty());
    EXPECT_EQ(loader.request()->window, week(0));
}

// As at quit, once the event loop has ended: the loader's work can no longer
// get its result delivered, and the loader's going must still end it and let
// go of its readers and the store, whatever the work was.
TEST_F(CalendarQueryLoaderTest, ALoaderDestroyedWithWorkInFlightLetsGoOfTheStore) {
    enum class Work { read, preview };
    struct Case {
        const char* name;
        Work work;
    };
    const Case cases[] = {
        {"a read of the store", Work::read},
        {"a preview's replacement of an event", Work::preview},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture owns the container too, so the count is compared with its value before this
        // loader existed, not with zero.
        const long storeOwners = container.use_count();
        auto owner = std::make_unique<CalendarQueryLoader>(container);
        owner->load(request(week(0)), {}, QStringLiteral("calendar_week_query"), false);
        if (c.work == Work::preview) {
            // A preview needs a shown event to replace, so the first read must end. The update is
            // then left unsettled, as the read is in the other case.
            settle(*owner);
            CalendarRenderEvent moved = owner->result()->data.events.front();
            moved.startDate = moved.startDate.addingSeconds(3600);
            ASSERT_TRUE(owner->update(moved, request(week(0))));
        }
        const auto work = owner->foregroundWork();
        ASSERT_TRUE(work);
        owner.reset();
        EXPECT_TRUE(work->cancellation.isCancelled());
        // No events are processed between reset() and this check, so the destructor itself must
        // wait until the work has ended. A reader that still held the container would show as an
        // extra owner below.
        EXPECT_TRUE(work->finished);
        EXPECT_EQ(container.use_count(), storeOwners);
        // Whatever was posted for the dead loader finds nothing to run.
        QCoreApplication::processEvents();
        // processEvents() does not carry out deferred deletions, so they are sent here by an
        // explicit call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace orvu
