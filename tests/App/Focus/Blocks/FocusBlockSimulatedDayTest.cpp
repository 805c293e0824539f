// A day of focus blocks on a manual clock, over a real store, the real
// pomodoro service and focus log, and a recording notification centre: three
// blocks, one made here under a temporary id that Google names while it
// runs, and a suspend across a block's start, with auto-start on. Every
// block is run as one recorded session, and after every step the pending
// block notifications are exactly the plan.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <map>
#include <memory>

#include "FocusBlockWorld.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/FocusLinkStore.h"
#include "Support/Coro.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationRequest.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"

namespace orvu {
namespace {

// 2026-01-05 08:00:00 UTC, a Monday.
const Date kEight = *Date::fromIso8601(QStringLiteral("2026-01-05T08:00:00Z"));
// A time of that day in UTC, whose clock never changes, so hours add up.
Date at(int hour, int minute, double second = 0) {
    return kEight.addingSeconds((hour - 8) * 3600.0 + minute * 60.0 + second);
}

class FocusBlockSimulatedDayTest : public test::FocusBlockWorld {
protected:
    FocusBlockSimulatedDayTest() : FocusBlockWorld(kEight) {}

    void SetUp() override {
        FocusBlockWorld::SetUp();
        coordinator();
    }

    std::shared_ptr<Event> block(const QString& googleID, Date start, Date end, const QString& title) {
        return storeBlock(googleID, start, end, title);
    }

    // Until no evaluation is in flight and this turn's queued work has run.
    void settle() {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::sendPostedEvents();
            ASSERT_TRUE(test::spinUntil([&] { return !m_coordinator->unappliedTrigger().has_value(); },
                                        std::chrono::seconds(10)));
        }
    }
    // The clock runs (monotonic and wall time together) to `target`, which
    // the steps put a little past the wake timer's instant: the timer is
    // armed to the nanosecond above it.
    void runTo(Date target) {
        m_clock->advance(std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(target.secondsSince(m_clock->now()))));
        settle();
    }
    // A store change as the repository announces it, and its debounce.
    void storeChanged() {
        m_center.post(QString::fromLatin1(CalendarRepository::kCalendarDidMutate));
        QCoreApplication::sendPostedEvents();
        m_clock->advance(FocusBlockCoordinator::kDebounce);
        settle();
    }

    std::string runningID() const {
        return m_service->clock().block ? m_service->clock().block->eventID.toStdString() : std::string();
    }

    // The pending focus-block requests are exactly the plan of the store's
    // blocks at the clock's now.
    void expectPendingIsThePlan(const char* step) {
        SCOPED_TRACE(step);
        expectCentreHoldsPlan();
    }

    // The live recorded sessions by the block they belong to.
    std::multimap<QString, FocusSessionRecord> sessionsByBlock() {
        std::multimap<QString, FocusSessionRecord> sessions;
        for (const auto& row : m_container->makeContext()->fetch<FocusSession>()) {
            const FocusSessionRecord record = row->record();
            if (!record.isTombstone) sessions.emplace(record.blockEventID.value_or(QString()), record);
        }
        return sessions;
    }
};

TEST_F(FocusBlockSimulatedDayTest, EveryBlockRunsAsOneSessionAndThePendingNotificationsFollowThePlan) {
    block(QStringLiteral("a"), at(9, 0), at(10, 0), QStringLiteral("Morning focus"));
    block(QStringLiteral("c"), at(14, 0), at(15, 0), QStringLiteral("Afternoon focus"));

    FocusBlockCoordinator::Configuration configuration;
    configuration.context = m_context.get();
    configuration.connectedAccounts = [] { return QSet<QString>{kMe}; };
    m_coordinator->configure(std::move(configuration));
    settle();
    EXPECT_EQ(runningID(), "");
    EXPECT_EQ(m_coordinator->wakeInstant(), at(9, 0, 0.25));
    expectPendingIsThePlan("launch");

    runTo(at(8, 30));
    auto local = block(QStringLiteral("orvu-temp-B"), at(11, 0), at(12, 0), QStringLiteral("Writing"));
    storeChanged();
    EXPECT_TRUE(m_recording.pendingRequest(QStringLiteral("orvu-focus-block-start-primary__orvu-temp-B")));
    expectPendingIsThePlan("a block made here");

    runTo(at(9, 0, 0.3));
    EXPECT_EQ(runningID(), "primary__a");
    expectPendingIsThePlan("the first block starts");

    runTo(at(10, 0, 0.3));
    EXPECT_TRUE(m_service->clock().checkIn) << "the block is over; its check-in waits";
    expectPendingIsThePlan("the first block ends");
    runTo(at(10, 30, 1));
    EXPECT_EQ(runningID(), "") << "the check-in expired";
    EXPECT_EQ(m_coordinator->wakeInstant(), at(11, 0, 0.25));
    expectPendingIsThePlan("the check-in expires");

    runTo(at(11, 0, 0.3));
    EXPECT_EQ(runningID(), "primary__orvu-temp-B");
    expectPendingIsThePlan("the block made here starts");

    // Sync names the block while it runs.
    runTo(at(11, 20));
    const QString temporaryID = local->id();
    local->setGoogleEventID(QStringLiteral("b"));
    local->setId(Event::compoundID(local->calendarID(), QStringLiteral("b")));
    FocusLinkStore::moveLinks(temporaryID, local->id(), *m_context);
    m_context->save();
    storeChanged();
    EXPECT_EQ(runningID(), "primary__b");
    EXPECT_TRUE(m_service->clock().deadline) << "the session runs on";
    EXPECT_FALSE(m_service->prompt());
    EXPECT_TRUE(m_recording.pendingRequest(QStringLiteral("orvu-focus-block-end-primary__b")));
    expectPendingIsThePlan("Google names the block");

    runTo(at(12, 0, 0.3));
    expectPendingIsThePlan("the second block ends");
    runTo(at(13, 30));
    EXPECT_EQ(runningID(), "");
    expectPendingIsThePlan("before the suspend");

    // Suspended from 13:30 to 14:20: the wall clock moves, monotonic time not.
    m_clock->setNow(at(14, 20));
    m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
    settle();
    EXPECT_EQ(runningID(), "primary__c");
    EXPECT_EQ(m_coordinator->wakeInstant(), at(15, 0, 0.25));
    expectPendingIsThePlan("the resume inside the third block");

    runTo(at(15, 0, 0.3));
    expectPendingIsThePlan("the third block ends");
    runTo(at(15, 31));
    EXPECT_EQ(runningID(), "");
    EXPECT_TRUE(m_blocks.pendingIdentifiers().isEmpty());

    const auto sessions = sessionsByBlock();
    EXPECT_EQ(sessions.size(), 3u);
    for (const QString& id :
         {QStringLiteral("primary__a"), QStringLiteral("primary__b"), QStringLiteral("primary__c")})
        EXPECT_EQ(sessions.count(id), 1u) << id.toStdString();
    const auto c = sessions.find(QStringLiteral("primary__c"));
    ASSERT_NE(c, sessions.end());
    EXPECT_EQ(c->second.startDate, at(14, 20)) << "the session began at the resume";
}

}  // namespace
}  // namespace orvu
