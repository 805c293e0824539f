/*
 * Checks how the repository finds the master of a recurring series: in the store if it is there,
 * otherwise by a single GET to the fake Google server. The fixture puts a daily master in the fake
 * calendar only, and the tests add local rows through stored(), so the store starts without the
 * master. They judge the outcome by the returned event, the recorded requests and the stored rows.
 */
#include "OrvuCore/Event/Event.h"
#include "OrvuSync/PendingDeletionTombstones.h"
#include "RepositoryTest.h"

namespace orvu::test {
namespace {

class CalendarRepositorySeriesTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        insertCalendar("primary", "a@x");
        mainContext->save();
        const Date start = clock->now().addingSeconds(3600);
        calendars.putEvent(
            "primary",
            {{"id", "series"},
             {"summary", "Standup"},
             {"eventType", "default"},
             {"recurrence", {"RRULE:FREQ=DAILY;COUNT=5"}},
             {"start", {{"dateTime", FakeGoogle::rfc3339(start)}, {"timeZone", "UTC"}}},
             {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(900))}, {"timeZone", "UTC"}}}});
    }
    // An empty Google id gets the fixed local id "orvu-local"; otherwise the id joins calendar and
    // Google id, as in "primary__series".
    std::shared_ptr<Event> stored(const QString& googleID, std::optional<QString> recurring) {
        Event::Init init;
        init.id = googleID.isEmpty() ? QStringLiteral("orvu-local") : Event::compoundID("primary", googleID);
        init.googleEventID = googleID;
        init.calendarID = "primary";
        init.title = "Standup";
        init.startDate = clock->now();
        init.endDate = clock->now().addingSeconds(900);
        init.eventType = "default";
        init.recurringEventID = std::move(recurring);
        auto event = std::make_shared<Event>(init);
        mainContext->insert(event);
        mainContext->save();
        return event;
    }
    std::vector<RecordedRequest> masterFetches() {
        return google.server().requests("GET", "/calendar/v3/calendars/primary/events/series");
    }
};

TEST_F(CalendarRepositorySeriesTest, AMissingMasterIsFetchedStoredOnceAndThenServedFromTheStore) {
    const auto occurrence = stored("series_20260105T100000Z", QStringLiteral("series"));
    EXPECT_EQ(repository->storedSeriesMaster(*occurrence), nullptr);
    const auto master = drive(repository->loadSeriesMaster(occurrence));
    ASSERT_NE(master, nullptr);
    EXPECT_EQ(master->id(), "primary__series");
    EXPECT_TRUE(master->recurrenceLinesJSON().has_value());
    EXPECT_EQ(masterFetches().size(), 1u);
    // Compares pointers: the second load must hand out the same stored object, and the count below
    // stays at one request.
    EXPECT_EQ(drive(repository->loadSeriesMaster(occurrence)), master);
    EXPECT_EQ(masterFetches().size(), 1u);
    // The occurrence and the master that was just stored.
    EXPECT_EQ(repository->seriesEvents(*occurrence).size(), 2);
}

TEST_F(CalendarRepositorySeriesTest, AnEventWithoutASeriesNamesNoSeriesAndAsksNothing) {
    const auto single = stored("single", std::nullopt);
    EXPECT_EQ(drive(repository->loadSeriesMaster(single)), nullptr);
    EXPECT_TRUE(google.server().requests().empty());
    // An empty series id names no series: not every id-less event of the calendar.
    stored("", std::nullopt);
    // Unlike std::nullopt above, this is a set but empty series id, which must not match the other
    // row whose Google id is empty.
    const auto blank = stored("", QString());
    EXPECT_TRUE(repository->seriesEvents(*blank).isEmpty());
    EXPECT_EQ(repository->storedSeriesMaster(*blank), nullptr);
}

TEST_F(CalendarRepositorySeriesTest, ADeletedMasterIsNotBroughtBackAndAFailedFetchChangesNothing) {
    const auto occurrence = stored("series_20260105T100000Z", QStringLiteral("series"));
    // Google still has the master, so only the tombstone can make this load come back empty.
    PendingDeletionTombstones(m_defaults, clock).recordPendingDeletionTombstone("series", "primary");
    EXPECT_EQ(drive(repository->loadSeriesMaster(occurrence)), nullptr);
    EXPECT_EQ(mainContext->fetchCount<Event>(), 1);
    google.server()
        .route("GET", FakeGoogleCalendar::kEventPath)
        .enqueue(FakeGoogle::googleError(404, "notFound", "Not Found"));
    // Without the tombstone the load reaches Google again and meets the queued 404; the count
    // stays at the one occurrence.
    PendingDeletionTombstones(m_defaults, clock).removePendingDeletionTombstone("series", "primary");
    EXPECT_EQ(drive(repository->loadSeriesMaster(occurrence)), nullptr);
    EXPECT_EQ(mainContext->fetchCount<Event>(), 1);
}

}  // namespace
}  // namespace orvu::test
