/*
 * Tests ensureDateSynced(), which fetches the months around a date when the stored data does not
 * serve it. Most tests store calendars through ordinary cycles, clear the server's request log,
 * ask for a date and look at which calendars were asked for that window. A calendar is fetched if
 * its checkpoint range does not cover the date, or if the range covers it but no event starts near
 * it; the second case is held back by a time stamp in the defaults. A date asked during a cycle
 * waits for its end.
 */
#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuSync/CalendarSyncCheckpointSnapshot.h"
#include "OrvuSync/SyncActor.h"
#include "Support/FakeGoogle/Rfc3339.h"
#include "SyncManagerTestFixture.h"

namespace orvu::test {
namespace {

using namespace std::chrono_literals;

constexpr double kDay = 86400.0;

class SyncManagerDateSyncTest : public SyncManagerTest {
protected:
    // Adds the calendar if the fake server lacks it, so events can be placed before
    // storeCalendars() runs, which then leaves that calendar as it is. The length in hours allows
    // an event that runs for weeks.
    void putEvent(const std::string& calendarID, const std::string& id, Date start, double hours = 1.0) {
        if (!calendars.hasCalendar(calendarID)) addCalendar(calendarID, calendarID == "primary");
        calendars.putEvent(calendarID,
                           {{"id", id},
                            {"summary", "Standup"},
                            {"status", "confirmed"},
                            {"eventType", "default"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(hours * 3600))}}}});
    }
    // Calendars on Google, stored and fetched by a first cycle, each one's events shown.
    void storeCalendars(std::initializer_list<const char*> ids) {
        bool first = true;
        for (const char* id : ids) {
            if (!calendars.hasCalendar(id)) addCalendar(id, first);
            // Cleared even when the calendar already existed; otherwise a later one in the list
            // would be added as primary.
            first = false;
        }
        // Events can be switched on once the calendars are stored, hence a cycle before the switch
        // and another after it. Clearing the log at the end leaves just the requests a test causes
        // itself.
        drive(manager->forceSync());
        for (const char* id : ids) drive(repository->syncActor().setShowEvents(id, "a@x", true));
        drive(manager->forceSync());
        google.server().clearRequests();
    }
    // The calendars whose months around `date` were fetched since the requests were last cleared.
    std::vector<std::string> windowsFetchedAround(Date date) {
        // A window is recognised by its start alone. One second of tolerance allows for a query
        // string with coarser time than the date itself. Repeated requests are kept, so the size
        // of the result counts requests and not distinct calendars.
        const Date from = CalendarRepository::dateRangeAround(date).first;
        std::vector<std::string> fetched;
        for (const RecordedRequest& request : google.server().requests()) {
            if (request.method != "GET" || !request.path.ends_with("/events") || request.pathCaptures.empty())
                continue;
            const auto timeMin = rfc3339::parseRfc3339(request.queryItem("timeMin"));
            if (timeMin && std::llabs(timeMin->epochMs - std::llround(from.unixSeconds() * 1000)) < 1000)
                fetched.push_back(request.pathCaptures.front());
        }
        return fetched;
    }
    CalendarSyncCheckpointSnapshot snapshotOf(const char* calendarID) {
        return drive(repository->syncActor().checkpointSnapshot(calendarID, "a@x"));
    }
    // Uses the manager's own prefix, so a test can plant or read the very stamp the manager works
    // with.
    static QString stampKey(const char* calendarID) {
        return QString::fromLatin1(SyncManager::kForcedRefreshStampPrefix) + QString::fromLatin1(calendarID);
    }
    // A field name other than "isVisible" writes the flag for showing events.
    void setStored(const char* calendarID, const char* field, bool value) {
        for (const auto& calendar : mainContext->fetch<Calendar>(
                 FetchDescriptor{Predicate::field("googleID") == QString::fromLatin1(calendarID)})) {
            if (std::string(field) == "isVisible")
                calendar->setIsVisible(value);
            else
                calendar->setShowEvents(value);
        }
        mainContext->save();
    }
};

TEST_F(SyncManagerDateSyncTest, DatesAskedDuringACycleWaitAndOnlyTheLaterOneIsSyncedAfterIt) {
    storeCalendars({"primary"});
    const Date earlier = clock->now().addingSeconds(200 * kDay);
    const Date later = clock->now().addingSeconds(400 * kDay);
    std::vector<QCoro::Task<void>> asks;
    // Both dates arrive while the cycle is busy. Resetting the callback stops later snapshots from
    // asking again, and it comes last because it destroys the running lambda together with its
    // captures.
    delegate->onSnapshot = [&] {
        asks.push_back(manager->ensureDateSynced(earlier));
        asks.push_back(manager->ensureDateSynced(later));
        delegate->onSnapshot = nullptr;
    };

    drive(manager->requestSync());
    for (const auto& ask : asks) EXPECT_TRUE(ask.isReady()) << "a date asked while busy only waits";
    settle();

    // Of the dates 200 and 400 days ahead, only the second leaves a trace on the server; the first
    // was replaced while waiting, not queued.
    EXPECT_TRUE(windowsFetchedAround(earlier).empty());
    EXPECT_EQ(windowsFetchedAround(later), (std::vector<std::string>{"primary"}));
    EXPECT_FALSE(manager->pendingDateSyncRequest().has_value());
    EXPECT_FALSE(manager->isSyncingDateRange());
    EXPECT_TRUE(snapshotOf("primary").covers(later));
}

TEST_F(SyncManagerDateSyncTest,
       ADateAskedOfflineOrWithoutARepositoryIsDroppedAndWithoutAccountsFetchesNothing) {
    storeCalendars({"primary"});
    const Date date = clock->now().addingSeconds(300 * kDay);
    struct Case {
        const char* name;
        bool repository, network, accounts;
        int rangeWrites;
    };
    // The last number counts changes of the range-syncing flag. Offline or without a repository
    // the date is dropped before the flag is touched, giving 0. Without accounts the run does
    // begin and end, so the flag goes up and down, giving 2, yet there is nothing to ask.
    const Case cases[] = {
        {"offline", true, false, true, 0},
        {"no repository", false, true, true, 0},
        {"no account", true, true, false, 2},
    };
    int rangeWrites = 0;
    for (const Case& c : cases) {
        makeManager(c.repository);
        online = c.network;
        if (!c.accounts) accounts->list.clear();
        rangeWrites = 0;
        QObject::connect(manager.get(), &SyncManager::isSyncingDateRangeChanged, [&] { ++rangeWrites; });
        drive(manager->ensureDateSynced(date));
        EXPECT_FALSE(manager->pendingDateSyncRequest().has_value()) << c.name;
        EXPECT_EQ(rangeWrites, c.rangeWrites) << c.name;
        EXPECT_FALSE(manager->isSyncingDateRange()) << c.name;
        // Brings network and account back and lets things settle, so a date that had merely been
        // put off would now be fetched. The empty log shows that it was dropped.
        online = true;
        accounts->list = {QStringLiteral("a@x")};
        settle();
        EXPECT_TRUE(google.server().requests().empty()) << c.name;
    }
}

TEST_F(SyncManagerDateSyncTest, TheFetchedRangeCoversItsOwnEndsAndADateBeyondThemIsFetched) {
    const Date now = clock->now();
    // An event close to each end of the range keeps the search for nearby events from forcing a
    // fetch there, so that coverage alone decides the cases below.
    putEvent("primary", "early", now.addingSeconds(-29 * kDay));
    putEvent("primary", "late", now.addingSeconds(59 * kDay));
    storeCalendars({"primary"});
    const CalendarSyncCheckpointSnapshot range = snapshotOf("primary");
    ASSERT_TRUE(range.rangeStart && range.rangeEnd);
    struct Case {
        const char* name;
        Date date;
        bool fetched;
    };
    // The dates on the ends come first, because a fetch extends what is covered. Both ends belong
    // to the range; a single second beyond either one is enough for a fetch.
    const Case cases[] = {
        {"range start", *range.rangeStart, false},
        {"range end", *range.rangeEnd, false},
        {"a second before the start", range.rangeStart->addingSeconds(-1), true},
        {"a second after the end", range.rangeEnd->addingSeconds(1), true},
    };
    for (const Case& c : cases) {
        google.server().clearRequests();
        const int mutationsBefore = mutations;
        drive(manager->ensureDateSynced(c.date));
        EXPECT_EQ(windowsFetchedAround(c.date).size(), c.fetched ? 1u : 0u) << c.name;
        EXPECT_EQ(mutations > mutationsBefore, c.fetched) << c.name << ": the views hear of a fetch only";
        EXPECT_FALSE(manager->isSyncingDateRange()) << c.name;
    }
}

TEST_F(SyncManagerDateSyncTest, ARecentFullHistoryLoadDoesNotCoverADateOutsideTheFetchedRange) {
    storeCalendars({"primary"});
    // The full-history mark is recent, but coverage goes by the fetched range, so a date 300 days
    // ahead still counts as uncovered.
    drive(repository->syncActor().markFullHistoryLoaded("primary", "a@x"));
    ASSERT_TRUE(snapshotOf("primary").hasRecentFullHistory(clock->now()));
    // A fresh stamp: were the calendar taken as covering the date, it would be skipped.
    m_defaults->set(stampKey("primary"), QVariant::fromValue(clock->now()));
    const Date date = clock->now().addingSeconds(300 * kDay);
    drive(manager->ensureDateSynced(date));
    EXPECT_EQ(windowsFetchedAround(date), (std::vector<std::string>{"primary"}));
}

TEST_F(SyncManagerDateSyncTest,
       ACoveredCalendarWithNoEventNearTheDateIsFetchedAgainAtMostEveryThirtySeconds) {
    // The only event lies 39 days before the date asked for, well outside two weeks, so the
    // calendar is covered but looks empty around the date.
    putEvent("primary", "standup", clock->now().addingSeconds(kDay));
    storeCalendars({"primary"});
    const std::optional<QString> token = snapshotOf("primary").committedSyncToken;
    ASSERT_TRUE(token.has_value());
    const Date date = clock->now().addingSeconds(40 * kDay);
    ASSERT_TRUE(snapshotOf("primary").covers(date));
    struct Case {
        const char* name;
        QVariant stamp;
        bool fetched;
    };
    // The stamps are computed once, before the loop, and the clock moves on by a second after each
    // case. The second stamp is therefore 11 seconds old when it is tried and the third 32
    // seconds. A stamp that is not a date counts like none.
    const Case cases[] = {
        {"no stamp", QVariant(), true},
        {"stamped 10 s ago", QVariant::fromValue(clock->now().addingSeconds(-10)), false},
        {"stamped 30 s ago", QVariant::fromValue(clock->now().addingSeconds(-30)), true},
        {"a stamp that is not a date", QVariant(QStringLiteral("yesterday")), true},
    };
    for (const Case& c : cases) {
        m_defaults->set(stampKey("primary"), c.stamp);
        google.server().clearRequests();
        drive(manager->ensureDateSynced(date));
        EXPECT_EQ(windowsFetchedAround(date).size(), c.fetched ? 1u : 0u) << c.name;
        // A fetch writes the current time as the new stamp, which starts the next waiting period.
        // A skipped calendar must keep its old stamp, or repeated asks would put the fetch off
        // again and again.
        if (c.fetched) {
            EXPECT_EQ(m_defaults->date(stampKey("primary")), clock->now()) << c.name;
        } else {
            EXPECT_EQ(m_defaults->object(stampKey("primary")), c.stamp) << c.name;
        }
        clock->advance(1s);
    }
    EXPECT_EQ(snapshotOf("primary").committedSyncToken, token) << "the cursor survives the forced fetch";

    pass(60s);
    google.server().clearRequests();
    drive(manager->requestSync());
    // An events request carrying a syncToken asks for changes only. Finding one shows that the
    // kept cursor is also used, not merely stored.
    bool incremental = false;
    for (const RecordedRequest& request : google.server().requests())
        if (request.path.ends_with("/events")) incremental = incremental || request.hasQueryItem("syncToken");
    EXPECT_TRUE(incremental) << "the next cycle still fetches only the changes";
}

TEST_F(SyncManagerDateSyncTest, EmptinessLooksTwoWeeksEitherSideOfTheDateByStartTime) {
    // The two weeks are counted in calendar days and not in multiples of 86,400 seconds, so a
    // change to or from daylight saving time cannot shift the edge.
    const GregorianCalendar calendar = GregorianCalendar::current();
    const Date date = clock->now().addingSeconds(20 * kDay);
    // An event starting exactly two weeks after the date; one that started
    // fifteen days before it and still runs.
    putEvent("primary", "after", *calendar.adding(CalendarComponent::Day, 14, date));
    // With the date at day 20 this event starts on day 5 and runs to day 25. It overlaps the date
    // but starts a day outside the two weeks, so its calendar counts as empty and is fetched. The
    // event exactly 14 days after the date still counts as near.
    putEvent("team", "running", *calendar.adding(CalendarComponent::Day, -15, date), 20 * 24);
    storeCalendars({"primary", "team"});
    ASSERT_TRUE(snapshotOf("primary").covers(date));
    ASSERT_TRUE(snapshotOf("team").covers(date));

    drive(manager->ensureDateSynced(date));
    EXPECT_EQ(windowsFetchedAround(date), (std::vector<std::string>{"team"}));
}

TEST_F(SyncManagerDateSyncTest, HiddenCalendarsAreNeverFetchedAndAFailingOneDoesNotStopTheOthers) {
    storeCalendars({"primary", "team", "rota", "trips"});
    // One calendar is hidden by each flag, since either one alone must keep it from being fetched.
    setStored("team", "isVisible", false);
    setStored("rota", "showEvents", false);
    // Only the primary calendar is refused. It is the first one stored, so the remaining visible
    // calendar shows that the run goes on after a failure.
    google.server().route("GET", FakeGoogleCalendar::kEventsPath).guard([](const RecordedRequest& request) {
        if (request.pathCaptures.empty() || request.pathCaptures.front() != "primary")
            return std::optional<Reply>();
        return std::optional<Reply>(FakeGoogle::googleError(403, "forbidden", "Forbidden"));
    });
    const Date date = clock->now().addingSeconds(300 * kDay);

    drive(manager->ensureDateSynced(date));

    std::vector<std::string> asked;
    for (const RecordedRequest& request : google.server().requests())
        if (request.path.ends_with("/events") && !request.pathCaptures.empty())
            asked.push_back(request.pathCaptures.front());
    // Sorting comes first because std::unique removes only neighbouring duplicates. The result
    // names the calendars asked for any window, so a hidden one would show up here.
    std::sort(asked.begin(), asked.end());
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());
    EXPECT_EQ(asked, (std::vector<std::string>{"primary", "trips"}));
    EXPECT_EQ(windowsFetchedAround(date).size(), 2u);
    EXPECT_TRUE(snapshotOf("trips").covers(date));
    // A failed fetch must not extend the range, or a later request for this date would take the
    // calendar as covered. The failure also stays out of the manager's last error.
    EXPECT_FALSE(snapshotOf("primary").covers(date));
    EXPECT_FALSE(manager->lastSyncError().has_value());
    EXPECT_FALSE(manager->isSyncingDateRange());
}

// A date sync that asks Google one calendar after another ends at its time
// limit on the clock when Google holds every request: each request gives up
// at its own client limit, and the calendars after the limit are not asked.
TEST_F(SyncManagerDateSyncTest, ADateSyncAgainstAHungRouteEndsAtItsDeadline) {
    storeCalendars({"primary", "c2", "c3", "c4"});
    std::atomic<int> held{0};
    google.server().route("GET", FakeGoogleCalendar::kEventsPath).guard([&](const RecordedRequest&) {
        ++held;
        return std::optional<Reply>(Reply::hang());
    });
    SyncDriver driver(clock, transport, repository->syncActor());
    driver.heldRequests = [&] { return held.load() - google.server().clientClosedCount(); };
    // Measured on the clock's monotonic time, so the test checks the limit without waiting for it
    // in real time.
    const auto before = clock->monotonicNow();
    driver.run(manager->ensureDateSynced(clock->now().addingSeconds(200 * kDay)));
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(clock->monotonicNow() - before),
              CalendarRepository::kLoadDeadline);
    // A set of paths, so several requests for the same calendar count once.
    std::set<std::string> asked;
    for (const RecordedRequest& request : google.server().requests())
        if (request.method == "GET" && request.path.ends_with("/events")) asked.insert(request.path);
    // The first calendar fails at its client limit and the second is cut at
    // the deadline; whether the fake saw the second request before the cut
    // is a race between its thread and the client, so only the rest is fixed:
    // the calendars after the deadline are never asked.
    EXPECT_GE(asked.size(), 1u);
    EXPECT_LE(asked.size(), 2u) << "calendars were asked after the deadline";
    EXPECT_FALSE(manager->isSyncingDateRange());
}

}  // namespace
}  // namespace orvu::test
