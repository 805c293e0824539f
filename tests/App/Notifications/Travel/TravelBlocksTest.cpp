#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <chrono>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuDesktop/Notifications/DesktopNotificationCenter.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/RepositoryTest.h"
#include "Support/FakeTravelEstimator.h"
#include "Support/PrivateSessionBus.h"
#include "orvu_Calendar/Notifications/Travel/TravelBlocks.h"
#include "orvu_Calendar/Notifications/UpcomingNotifications.h"

using namespace std::chrono_literals;

namespace orvu {
namespace {

using test::FakeGoogle;
using test::RecordedRequest;

constexpr double kMinute = 60;

// The value a coroutine ended with, once it has.
template <typename T>
struct Ended {
    bool done = false;
    T value{};
};

template <typename T>
QCoro::Task<void> keep(QCoro::Task<T> task, std::shared_ptr<Ended<T>> ended) {
    ended->value = co_await std::move(task);
    ended->done = true;
}

// Travel blocks over the app's store in a temp dir, a real notification
// centre on a private bus (no server: requests stay pending), the fake
// Google for "primary" of a@x, and trips of the fake estimator, all in UTC
// on the manual clock.
class TravelBlocksTest : public test::RepositoryTest {
protected:
    void SetUp() override {
        TimeZone::setCurrentForTesting(TimeZone::utc());
        RepositoryTest::SetUp();
        clock->setNow(*Date::fromIso8601(QStringLiteral("2027-04-01T08:00:00Z")));
        now = clock->now();
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
        primary = insertCalendar("primary", "a@x", "Me");
        mainContext->save();
        centre = std::make_unique<DesktopNotificationCenter>(
            bus.connect(), m_dir.filePath(QStringLiteral("notifications.db")), clock, &center);
        centre->start();
    }
    void TearDown() override {
        blocks.reset();
        centre.reset();
        RepositoryTest::TearDown();
        TimeZone::setCurrentForTesting(std::nullopt);
    }

    TravelBlocks& travel(QPointer<TravelTimeService> service) {
        blocks = std::make_unique<TravelBlocks>(TravelBlocks::Dependencies{
            clock, m_defaults, service,
            [this] { return static_cast<LocalNotificationCenter*>(centre.get()); },
            [] { return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_GB")); }});
        return *blocks;
    }
    TravelBlocks& travel() { return travel(estimator.service()); }

    Date in(double minutes) const { return now.addingSeconds(minutes * kMinute); }

    // An event of "primary" here and, unless told, on Google.
    std::shared_ptr<Event> storeEvent(const QString& googleID, Date start, std::optional<QString> location,
                                      bool onGoogle = false) {
        Event::Init init;
        init.id = Event::compoundID(QStringLiteral("primary"), googleID);
        init.googleEventID = googleID;
        init.calendarID = QStringLiteral("primary");
        init.title = QStringLiteral("Review ") + googleID;
        init.startDate = start;
        init.endDate = start.addingSeconds(3600);
        init.location = location;
        init.eventType = QStringLiteral("default");
        init.lastModified = now;
        if (onGoogle) {
            nlohmann::ordered_json body = {{"id", googleID.toStdString()},
                                           {"summary", init.title.toStdString()},
                                           {"location", location.value_or(QString()).toStdString()},
                                           {"start", {{"dateTime", FakeGoogle::rfc3339(init.startDate)}}},
                                           {"end", {{"dateTime", FakeGoogle::rfc3339(init.endDate)}}}};
            calendars.putEvent("primary", body);
        }
        auto event = std::make_shared<Event>(init);
        event->setCalendar(primary);
        mainContext->insert(event);
        mainContext->save();
        return event;
    }

    std::shared_ptr<Event> blockOf(const Event& event) {
        return TravelBlocks::event(Event::travelBlockID(event.id()), *mainContext);
    }

    // A block stored earlier with `seconds` of travel.
    void storeBlock(const Event& event, double seconds) {
        TravelBlocks::upsertTravelBlock(event, event.startDate().addingSeconds(-seconds), *mainContext,
                                        seconds, 500, now, *m_defaults);
        mainContext->save();
    }

    std::optional<NotificationRequest> pending(const QString& identifier) const {
        for (const NotificationRequest& request : centre->pendingRequests())
            if (request.identifier == identifier) return request;
        return std::nullopt;
    }

    std::vector<ScheduledNotification> pass(std::vector<std::shared_ptr<Event>> sources,
                                            QStringList orphans = {}) {
        return test::run(blocks->travelNotificationRequests(
            std::move(sources), std::move(orphans), mainContext, clock->now(),
            GregorianCalendar(TimeZone::utc(), QStringLiteral("en_GB"))));
    }

    test::PrivateSessionBus bus{test::PrivateSessionBus::Activation::none};
    test::FakeTravelEstimator estimator{clock};
    std::unique_ptr<DesktopNotificationCenter> centre;
    std::unique_ptr<TravelBlocks> blocks;
    std::shared_ptr<Calendar> primary;
    Date now;
};

TEST_F(TravelBlocksTest, ALeaveTimeAlreadyPastKeepsABlockFromThenButNoReminder) {
    // Twenty minutes ahead with a 25-minute trip: the block began 5 minutes ago.
    estimator.setTrip(QStringLiteral("Office, Main Street 1"), 25 * kMinute);
    const auto event =
        storeEvent(QStringLiteral("soon"), in(20), QStringLiteral("  Office, Main Street 1\n"));
    const QString identifier = Event::travelBlockID(event->id());
    centre->add(ScheduledNotification{identifier, QStringLiteral("Time to leave"), QStringLiteral("old"),
                                      QString::fromLatin1(ScheduledNotification::kTravelCategory)}
                    .makeRequest());

    test::run(travel().refreshTravel(event, mainContext));
    auto block = blockOf(*event);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->startDate(), in(-5));
    EXPECT_EQ(block->endDate(), event->startDate());
    EXPECT_EQ(block->travelSourceEventID(), event->id());
    EXPECT_EQ(block->title(), QStringLiteral("Travel to Review soon"));
    EXPECT_FALSE(pending(identifier)) << "the old reminder is withdrawn and no new one is due";

    // The pass of a reschedule agrees.
    EXPECT_TRUE(pass({event}).empty());
    block = blockOf(*event);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->startDate(), in(-5));
}

TEST_F(TravelBlocksTest, ALeaveTimeThatComesWhileTheEstimateIsAwaitedGetsNoReminder) {
    // A 15-minute trip to an event 15 minutes and 2 seconds ahead: leave in 2
    // seconds, but the estimate takes 3 to come.
    estimator.setTrip(QStringLiteral("Office, Main Street 1"),
                      test::FakeTravelEstimator::Trip{15 * kMinute, 9000, std::chrono::seconds(3), {}});
    const Date leave = now.addingSeconds(2);
    const auto event = storeEvent(QStringLiteral("soon"), leave.addingSeconds(15 * kMinute),
                                  QStringLiteral("Office, Main Street 1"));
    auto refreshing = travel().refreshTravel(event, mainContext);
    clock->advance(std::chrono::seconds(3));
    test::run(std::move(refreshing));
    const auto block = blockOf(*event);
    ASSERT_TRUE(block) << "the estimate came";
    EXPECT_EQ(block->startDate(), leave);
    EXPECT_FALSE(pending(Event::travelBlockID(event->id()))) << "its leave time has passed";
}

TEST_F(TravelBlocksTest, TravelTimesFromOneMinuteToTwelveHoursKeepABlockAndOthersRemoveIt) {
    struct Row {
        const char* place;
        double seconds;
        bool kept;
        const char* body;
    };
    const Row rows[] = {
        {"Pier 59, Main Street 1", 59, false, nullptr},
        {"Pier 60, Main Street 1", 60, true, "1 min to Pier 60, Main Street 1 — Review pier-60"},
        {"Pier 61, Main Street 1", 61, true, "2 min to Pier 61, Main Street 1 — Review pier-61"},
        {"Pier 43200, Main Street 1", 43200, true,
         "720 min to Pier 43200, Main Street 1 — Review pier-43200"},
        {"Pier 43201, Main Street 1", 43201, false, nullptr},
    };
    travel();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.place);
        const QString place = QString::fromLatin1(row.place);
        estimator.setTrip(place, row.seconds);
        const QString googleID = QStringLiteral("pier-") + QString::number(qint64(row.seconds));
        const auto event = storeEvent(googleID, in(13 * 60), place);
        storeBlock(*event, 900);
        const QString identifier = Event::travelBlockID(event->id());
        centre->add(ScheduledNotification{identifier, QStringLiteral("Time to leave"), QStringLiteral("old"),
                                          QString::fromLatin1(ScheduledNotification::kTravelCategory)}
                        .makeRequest());

        // After an edit, and in a reschedule's pass: the same outcome.
        test::run(blocks->refreshTravel(event, mainContext));
        auto block = blockOf(*event);
        const auto request = pending(identifier);
        const auto records = pass({event});
        ASSERT_EQ(bool(block), row.kept);
        EXPECT_EQ(bool(blockOf(*event)), row.kept);
        ASSERT_EQ(bool(request), row.kept);
        ASSERT_EQ(records.size(), row.kept ? 1u : 0u);
        if (!row.kept) continue;
        EXPECT_EQ(block->travelDurationSeconds(), row.seconds);
        EXPECT_EQ(block->startDate(), event->startDate().addingSeconds(-row.seconds));
        EXPECT_EQ(request->body, QString::fromUtf8(row.body));
        EXPECT_EQ(request->title, QStringLiteral("Time to leave"));
        EXPECT_EQ(records.front().makeRequest(), *request) << "both ways build one reminder";
        const DateComponents leave =
            GregorianCalendar(TimeZone::utc())
                .components(CalendarComponent::Hour | CalendarComponent::Minute, block->startDate());
        EXPECT_EQ(request->trigger.components.hour, leave.hour);
        EXPECT_EQ(request->trigger.components.minute, leave.minute);
    }
}

TEST_F(TravelBlocksTest, APassOverItsBudgetLeavesTheLaterEventsAsTheyAre) {
    // Each trip takes 4.5 s to estimate: after two, the 8 s are spent.
    travel();
    std::vector<std::shared_ptr<Event>> events;
    for (int i = 0; i < 3; ++i) {
        const QString place = QStringLiteral("Site %1, Main Street 1").arg(i);
        estimator.setTrip(place, {600, 5000, 4500ms, QString()});
        events.push_back(storeEvent(QStringLiteral("site-%1").arg(i), in(60 + 30 * i), place));
    }
    storeBlock(*events[2], 300);

    auto ended = std::make_shared<Ended<std::vector<ScheduledNotification>>>();
    // Handed over latest first: the pass still spends its budget on the earliest.
    keep(blocks->travelNotificationRequests({events[2], events[1], events[0]}, {}, mainContext, now,
                                            GregorianCalendar(TimeZone::utc())),
         ended);
    for (int step = 0; step < 4 && !ended->done; ++step) clock->advance(4500ms);
    ASSERT_TRUE(ended->done);

    EXPECT_EQ(estimator.routesAsked(), 2);
    ASSERT_EQ(ended->value.size(), 2u);
    EXPECT_EQ(ended->value[0].identifier, Event::travelBlockID(events[0]->id()));
    EXPECT_EQ(ended->value[1].identifier, Event::travelBlockID(events[1]->id()));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(blockOf(*events[i])->travelDurationSeconds(), 600);
    const auto untouched = blockOf(*events[2]);
    ASSERT_TRUE(untouched);
    EXPECT_EQ(untouched->travelDurationSeconds(), 300) << "its block stays as it was";
}

TEST_F(TravelBlocksTest, ThePlannersSourcesAndOrphansDriveAReschedulesPass) {
    travel();
    estimator.setTrip(QStringLiteral("Office, Main Street 1"), 900);
    primary->setNotificationsEnabled(true);
    const auto source =
        storeEvent(QStringLiteral("planned"), in(90), QStringLiteral("Office, Main Street 1"));
    // The block of an event that has left the store since.
    const auto gone = storeEvent(QStringLiteral("gone"), in(120), QStringLiteral("Office, Main Street 1"));
    storeBlock(*gone, 600);
    const QString goneBlock = Event::travelBlockID(gone->id());
    mainContext->remove(gone);
    mainContext->save();

    const GregorianCalendar utc(TimeZone::utc(), QStringLiteral("en_GB"));
    const ScheduledNotificationPlan plan = UpcomingNotifications::makeNotificationPlan(
        *m_container, {now, {QStringLiteral("a@x")}, NotificationPreferenceSnapshot{}, utc, {}});
    ASSERT_EQ(plan.orphanTravelBlockIDs, QStringList{goneBlock});
    const auto records = test::run(blocks->travelPass(plan, mainContext, now, utc));

    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records.front().identifier, Event::travelBlockID(source->id()));
    NotificationTrigger leave = NotificationTrigger::atMinute(2027, 4, 1, 9, 15);
    leave.date = in(75);  // 15 minutes before the event
    EXPECT_EQ(records.front().trigger, leave);
    EXPECT_TRUE(blockOf(*source));
    EXPECT_FALSE(TravelBlocks::event(goneBlock, *mainContext));
}

TEST_F(TravelBlocksTest, TheShippedEstimatorMakesNoBlockAndRemovesAnOldOne) {
    TravelTimeService shipped(clock);
    travel(&shipped);
    const auto fresh = storeEvent(QStringLiteral("fresh"), in(120), QStringLiteral("Office, Main Street 1"));
    const auto old = storeEvent(QStringLiteral("old"), in(150), QStringLiteral("Office, Main Street 1"));
    storeBlock(*old, 600);

    test::run(blocks->refreshTravel(fresh, mainContext));
    EXPECT_FALSE(blockOf(*fresh));
    EXPECT_TRUE(pass({fresh, old}).empty());
    EXPECT_FALSE(blockOf(*old));
    EXPECT_TRUE(centre->pendingRequests().isEmpty());
}

TEST_F(TravelBlocksTest, PlacesAndSwitchesThatLeaveNoBlock) {
    travel();
    estimator.setTrip(QStringLiteral("Office, Main Street 1"), 900);
    // A blank place removes the block, a block itself is no source.
    const auto blank = storeEvent(QStringLiteral("blank"), in(120), QStringLiteral("   \n "));
    storeBlock(*blank, 600);
    test::run(blocks->refreshTravel(blank, mainContext));
    EXPECT_FALSE(blockOf(*blank));

    const auto placed =
        storeEvent(QStringLiteral("placed"), in(120), QStringLiteral("Office, Main Street 1"));
    test::run(blocks->refreshTravel(placed, mainContext));
    const auto block = blockOf(*placed);
    ASSERT_TRUE(block);
    test::run(blocks->refreshTravel(block, mainContext));
    EXPECT_FALSE(blockOf(*block)) << "no block of a block";
    EXPECT_EQ(estimator.routesAsked(), 1);

    // Switched off: the first pass removes every block it is given, once.
    m_defaults->set(QString::fromLatin1(TravelTimePreferences::enabledDefaultsKey), false);
    EXPECT_TRUE(TravelTimePreferences::needsDisabledCleanup(false, *m_defaults));
    EXPECT_TRUE(pass({placed}, {block->id()}).empty());
    EXPECT_FALSE(blockOf(*placed));
    EXPECT_FALSE(TravelTimePreferences::needsDisabledCleanup(false, *m_defaults));
    EXPECT_TRUE(pass({placed}, {}).empty());
    EXPECT_FALSE(TravelTimePreferences::needsDisabledCleanup(false, *m_defaults));
    // A block made since owes the clean-up again.
    storeBlock(*placed, 600);
    EXPECT_TRUE(TravelTimePreferences::needsDisabledCleanup(false, *m_defaults));
    pass({placed}, {Event::travelBlockID(placed->id())});
    EXPECT_FALSE(blockOf(*placed));
}

TEST_F(TravelBlocksTest, BlocksStayOnThisComputerThroughSyncsWithGoogle) {
    travel();
    estimator.setTrip(QStringLiteral("Office, Main Street 1"), 1200);
    const auto event =
        storeEvent(QStringLiteral("meeting"), in(180), QStringLiteral("Office, Main Street 1"), true);
    ASSERT_EQ(pass({event}).size(), 1u);
    ASSERT_TRUE(blockOf(*event));
    clock->advance(5min);  // past the merge's grace for recent local edits

    drive(repository->syncAll());  // the first sync lists the whole calendar
    calendars.putEvent("primary", {{"id", "other"},
                                   {"summary", "Other"},
                                   {"start", {{"dateTime", FakeGoogle::rfc3339(in(300))}}},
                                   {"end", {{"dateTime", FakeGoogle::rfc3339(in(330))}}}});
    clock->advance(5min);
    drive(repository->syncAll());  // then its changes

    const auto block = blockOf(*event);
    ASSERT_TRUE(block) << "the merges kept the block";
    EXPECT_EQ(block->travelDurationSeconds(), 1200);
    EXPECT_TRUE(TravelBlocks::event(Event::compoundID("primary", "other"), *mainContext));
    EXPECT_TRUE(mainContext->fetch<PendingSyncMutation>().empty());
    for (const RecordedRequest& request : google.server().requests()) {
        EXPECT_EQ(request.path.find("orvu-travel"), std::string::npos) << request.path;
        EXPECT_EQ(request.body.find("orvu-travel"), std::string::npos) << request.path;
        EXPECT_EQ(request.body.find("Travel to"), std::string::npos) << request.path;
    }
    EXPECT_FALSE(calendars.event("primary", Event::travelBlockID(event->id()).toStdString()));
}

}  // namespace
}  // namespace orvu
