// Changes made while Google cannot be reached: they are stored and queued
// without a failure notice, and the queue goes out at the next launch and
// when the network comes back, with nobody asking for a refresh.
#include <QtCore/QStringList>
#include <functional>
#include <memory>

#include "EventWriteTest.h"
#include "OrvuCore/Preferences/NetworkMonitor.h"
#include "OrvuFoundation/Net/NetworkReachability.h"
#include "OrvuSync/SyncManager.h"

namespace orvu::test {
namespace {

class OfflineChangeTest : public EventWriteTest {
protected:
    void TearDown() override {
        manager.reset();
        shared.reset();
        EventWriteTest::TearDown();
    }

    // Every write to an event of "primary" breaks off as an unreachable
    // host does, until `reachable` is set again.
    void cutGoogleOff() {
        reachable = false;
        for (const char* method : {"PATCH", "PUT", "DELETE"})
            google.server()
                .route(method, FakeGoogleCalendar::kEventPath)
                .guard([this](const RecordedRequest&) {
                    return reachable ? std::nullopt : std::optional<Reply>(Reply::reset());
                });
    }

    // The event moved two hours later, as a drag in the grid hands it over.
    void moveLater() {
        CalendarRepository::EventTimeMove move{event, event->startDate(), event->endDate()};
        event->setStartDate(start.addingSeconds(7200));
        event->setEndDate(start.addingSeconds(7200 + 3600));
        repository->moveEventsInTime({move}, "none");
        settleWrites();
    }

    std::string googleStart() { return calendars.event("primary", "e1")->at("start").value("dateTime", ""); }
    std::string movedStart() const { return FakeGoogle::rfc3339(start.addingSeconds(7200)); }
    static std::string seconds(std::string text) {
        if (const auto millis = text.find(".000"); millis != std::string::npos) text.erase(millis, 4);
        return text;
    }

    void makeManager(std::function<bool()> connectivity, NetworkMonitor* network = nullptr) {
        SyncManager::Environment environment;
        environment.clock = clock;
        environment.defaults = m_defaults;
        environment.connectivity = std::move(connectivity);
        environment.network = network;
        manager = std::make_unique<SyncManager>(environment);
    }

    bool reachable = true;
    std::shared_ptr<CalendarRepository> shared;
    std::unique_ptr<SyncManager> manager;
};

TEST_F(OfflineChangeTest, AChangeThatCannotReachGoogleIsStoredAndQueuedWithoutAFailureNotice) {
    struct Case {
        const char* change;
        std::function<void()> make;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"a move in time", [this] { moveLater(); },
         [this] { EXPECT_EQ(reloaded(event->id())->startDate(), start.addingSeconds(7200)); }},
        {"an edit",
         [this] {
             event->setTitle("Team lunch");
             repository->updateEvent(event, "none");
             settleWrites();
         },
         [this] { EXPECT_EQ(reloaded(event->id())->title(), "Team lunch"); }},
        {"a deletion",
         [this] {
             repository->deleteEvent(event);
             settleWrites();
         },
         [this] { EXPECT_EQ(reloaded(event->id()), nullptr); }},
    };
    cutGoogleOff();
    for (const Case& c : cases) {
        event = addEvent("e1", "Lunch");
        mainContext->save();
        failures.clear();
        c.make();
        EXPECT_TRUE(failures.empty())
            << c.change << ": " << failures.front().value("message").toString().toStdString();
        ASSERT_EQ(rows().size(), 1u) << c.change;
        EXPECT_EQ(rows()[0]->state(), "queued") << c.change;
        EXPECT_GE(rows()[0]->retryCount(), 1) << c.change;
        c.check();
        // Left for the next case: nothing queued, the event as Google has it.
        for (const auto& row : rows()) mainContext->remove(row);
        if (const auto stored = reloaded(event->id())) mainContext->remove(stored);
        mainContext->save();
    }
}

TEST_F(OfflineChangeTest, TheNextLaunchSendsWhatAnEarlierRunLeftQueued) {
    cutGoogleOff();
    moveLater();
    ASSERT_EQ(rows().size(), 1u);
    ASSERT_EQ(rows()[0]->retryCount(), 1);  // waits out its back-off in this run
    reachable = true;

    // A new run over the same store, its first cycle at once.
    makeRepository();
    makeManager([] { return true; });
    shared = std::shared_ptr<CalendarRepository>(std::move(repository));
    repository.reset();
    manager->attach(shared);
    SyncDriver driver(clock, transport, shared->syncActor());
    driver.run(manager->requestSync());

    EXPECT_EQ(googleStart(), seconds(movedStart()));
    EXPECT_TRUE(rows().empty());
    EXPECT_FALSE(manager->lastSyncError().has_value());
}

TEST_F(OfflineChangeTest, TheNetworkComingBackSendsTheQueueWithoutARefresh) {
    NetworkReachability reachability(NetworkReachability::Source::Manual);
    NetworkMonitor monitor(&reachability);
    makeManager({}, &monitor);
    reachability.setOnline(false);
    shared = std::shared_ptr<CalendarRepository>(std::move(repository));
    manager->attach(shared);
    SyncDriver driver(clock, transport, shared->syncActor());
    driver.run(manager->requestSync());  // offline: nothing is asked of Google

    repository.reset();
    cutGoogleOff();
    CalendarRepository::EventTimeMove move{event, event->startDate(), event->endDate()};
    event->setStartDate(start.addingSeconds(7200));
    event->setEndDate(start.addingSeconds(7200 + 3600));
    shared->moveEventsInTime({move}, "none");
    driver.settle([&] { return shared->backgroundWritesInFlight() == 0; });
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_TRUE(failures.empty());

    reachable = true;
    reachability.setOnline(true);
    driver.settle([&] { return !manager->isSyncing(); });
    EXPECT_EQ(googleStart(), seconds(movedStart()));
    EXPECT_TRUE(rows().empty());
}

}  // namespace
}  // namespace orvu::test
