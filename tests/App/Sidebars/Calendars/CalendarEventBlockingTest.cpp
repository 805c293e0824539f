// "Event blocking" over the app's real store and the fake Google: copies of
// the source's coming events, none twice, and every copy sent to Google.
#include <gtest/gtest.h>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/FetchDescriptor.h"
#include "OrvuSync/RepositoryTest.h"
#include "orvu_Calendar/Demo/DemoMode.h"
#include "CalendarListFixture.h"

namespace orvu {
namespace {

using namespace test;

// Every test starts with two calendars of the account a@x that it owns, "src" and "dst", present
// both on the fake server and in the store. Events are added to the first, and copies are looked
// for in the second.
class CalendarEventBlockingTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        calendars.addCalendar("src", {{"summary", "Source"}, {"accessRole", "owner"}});
        calendars.addCalendar("dst", {{"summary", "Target"}, {"accessRole", "owner"}});
        source = insertCalendar("src", "a@x", "Source");
        target = insertCalendar("dst", "a@x", "Target");
        mainContext->save();
        // The list's dependencies hand out a shared repository, so the one from the base class is
        // moved here. From this point on the member repository is empty and shared has to be used
        // instead.
        shared = std::shared_ptr<CalendarRepository>(std::move(repository));
    }
    void TearDown() override {
        // Background writes have to finish while the repository still exists. The list goes next,
        // before the repository that its dependencies return.
        settle();
        list.reset();
        shared.reset();
        RepositoryTest::TearDown();
    }
    // The demo flag is fixed when the list is built. A test that wants demo mode has to call this
    // before block(), which otherwise builds a list with the flag off.
    void makeList(bool demo) {
        CalendarListContent::Dependencies dependencies;
        dependencies.repository = [this] { return shared; };
        dependencies.container = m_container;
        dependencies.reader = reader;
        dependencies.clock = clock;
        dependencies.demoModeActive = demo;
        list = std::make_unique<ListHarness>(std::move(dependencies));
    }
    // The length is given in hours, so 1.5 ends the event 5400 seconds after its start. The title
    // begins with "Secret" so that a copy carrying it over would be noticed.
    std::shared_ptr<Event> addEvent(const QString& id, Date start, double hours = 1, bool allDay = false) {
        Event::Init init;
        init.id = Event::compoundID("src", id);
        init.googleEventID = id;
        init.calendarID = "src";
        init.title = "Secret " + id;
        init.startDate = start;
        init.endDate = start.addingSeconds(hours * 3600);
        init.isAllDay = allDay;
        init.timeZone = "America/New_York";
        auto event = std::make_shared<Event>(init);
        event->setCalendar(source);
        mainContext->insert(event);
        mainContext->save();
        return event;
    }
    // Returns how many copies this run made. It does not wait for them to reach the server;
    // settle() does that.
    int block() {
        if (!list) makeList(false);
        SyncDriver driver(clock, transport, shared->syncActor());
        return driver.run(list->content->blockEventsNow(source, target));
    }
    // Drives the clock and transport until the repository reports no background writes in flight.
    void settle() {
        if (!shared) return;
        SyncDriver driver(clock, transport, shared->syncActor());
        driver.settle([&] { return shared->backgroundWritesInFlight() == 0; });
    }
    // Sorted by start, so that tests can pick a copy by its place in time.
    std::vector<std::shared_ptr<Event>> blocks() {
        FetchDescriptor descriptor;
        descriptor.predicate = Predicate::field("calendarID") == QString("dst");
        descriptor.sortBy = {SortDescriptor::forward("startDate")};
        return mainContext->fetch<Event>(descriptor);
    }
    Date hoursFromNow(double hours) const { return clock->now().addingSeconds(hours * 3600); }

    std::shared_ptr<SerialQueue> reader = std::make_shared<SerialQueue>("blocking-reader");
    std::shared_ptr<Calendar> source, target;
    std::shared_ptr<CalendarRepository> shared;
    std::unique_ptr<ListHarness> list;
};

TEST_F(CalendarEventBlockingTest, BlocksComingEventsOnceAndSendsThemToGoogle) {
    // With the default length of one hour, "past" ended two hours ago and "ends-now" ends exactly
    // at the current time. Neither is copied, so an event has to end after now to count. "running"
    // still has half an hour left and makes three together with "later" and "day".
    addEvent("past", hoursFromNow(-3));
    addEvent("ends-now", hoursFromNow(-1));
    addEvent("running", hoursFromNow(-0.5));
    addEvent("later", hoursFromNow(2), 1.5);
    addEvent("day", hoursFromNow(24), 24, true);
    EXPECT_EQ(block(), 3);
    settle();
    auto made = blocks();
    ASSERT_EQ(made.size(), 3u);
    for (const auto& copy : made) {
        EXPECT_EQ(copy->title(), "Busy");
        EXPECT_EQ(copy->blockedFromCalendarID(), QString("src"));
        EXPECT_EQ(copy->timeZone(), QString("America/New_York"));
        EXPECT_FALSE(copy->location());
    }
    // A running event is copied from its real start, half an hour ago, and is not cut off at the
    // present.
    EXPECT_EQ(made[0]->startDate(), hoursFromNow(-0.5));
    EXPECT_TRUE(made[2]->isAllDay());
    // Counts the create requests the fake server received, since the stored records alone would
    // not show that anything was sent.
    int inserts = 0;
    for (const auto& request : google.server().requests())
        if (request.method == "POST" && request.path.find("/calendars/dst/events") != std::string::npos) ++inserts;
    EXPECT_EQ(inserts, 3) << "the blocks are created on Google, not only stored";
    for (const auto& copy : blocks()) EXPECT_EQ(copy->syncState(), SyncState::synced) << copy->id().toStdString();

    EXPECT_EQ(block(), 0) << "a second run adds nothing";
    EXPECT_EQ(blocks().size(), 3u);
}

// Two sources with equal times need two blocks, so finding one block at that time is not enough to
// skip the second source. After the move from hour 5 to hour 8 no block matches the new time, and
// one is added without removing the old one.
TEST_F(CalendarEventBlockingTest, IdenticalSourcesGetOneBlockEachAndAMovedSourceANewOne) {
    addEvent("one", hoursFromNow(1));
    addEvent("twin", hoursFromNow(1));
    auto moving = addEvent("moving", hoursFromNow(5));
    EXPECT_EQ(block(), 3);
    EXPECT_EQ(block(), 0);
    moving->setStartDate(hoursFromNow(8));
    moving->setEndDate(hoursFromNow(9));
    mainContext->save();
    EXPECT_EQ(block(), 1);
    const auto made = blocks();
    ASSERT_EQ(made.size(), 4u);
    // The four blocks start at hours 1, 1, 5 and 8, so the old and the new one are at indexes 2
    // and 3.
    EXPECT_EQ(made[2]->startDate(), hoursFromNow(5)) << "the old block stays";
    EXPECT_EQ(made[3]->startDate(), hoursFromNow(8));
}

TEST_F(CalendarEventBlockingTest, DemoModeDecidesWhatEndedByItsFixedDate) {
    const Date demoNow = DemoMode::referenceDate();
    // The clock stands 400 days after the demo date, when both events are long over. Judged by the
    // demo date, the first ended an hour before it and the second ends two hours after it, so only
    // the second is copied.
    clock->setNow(demoNow.addingSeconds(400 * 86400.0));
    addEvent("before-demo-now", demoNow.addingSeconds(-7200));
    addEvent("after-demo-now", demoNow.addingSeconds(3600));
    makeList(true);
    EXPECT_EQ(block(), 1);
    ASSERT_EQ(blocks().size(), 1u);
    EXPECT_EQ(blocks()[0]->startDate(), demoNow.addingSeconds(3600));
    EXPECT_EQ(blocks()[0]->lastModified(), clock->now()) << "the copy is stamped with the real time";
}

TEST_F(CalendarEventBlockingTest, AReadOnlyTargetGetsNothing) {
    addEvent("one", hoursFromNow(1));
    // The role changes after setup, so the run has to go by the calendar's current role.
    target->setAccessRole("reader");
    mainContext->save();
    EXPECT_EQ(block(), 0);
    EXPECT_TRUE(blocks().empty());
}

}  // namespace
}  // namespace orvu
