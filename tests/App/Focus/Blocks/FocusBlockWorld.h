#pragma once

// What the coordinator's tests run on: a store file with a visible primary
// calendar of kMe, the real pomodoro service and focus log, the block
// adapter over a recording centre, and the coordinator as the application
// builds it, all on a manual clock.
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <functional>
#include <memory>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuSync/FocusLinkStore.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Focus/FocusBlockCoordinator.h"
#include "orvu_Calendar/Focus/FocusBlockNotificationRequest.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Focus/SystemFocusBlockNotificationCenter.h"

namespace orvu::test {

class FocusBlockWorld : public ::testing::Test {
protected:
    static inline const QString kMe = QStringLiteral("me@example.com");

    // The plan's texts are written in UTC, whose clock never changes.
    static GregorianCalendar utc() { return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US")); }

    explicit FocusBlockWorld(Date start) : m_clock(std::make_shared<ManualClock>(start)) {}

    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_container = OrvuModelContainerFactory::makePersistentContainer(
            m_folder.filePath(QStringLiteral("store.sqlite")), m_clock->now());
        m_context = m_container->makeContext();
        m_calendar = std::make_shared<Calendar>(
            Calendar::compoundID(QStringLiteral("primary"), kMe), QStringLiteral("primary"),
            QStringLiteral("Me"), QStringLiteral("#123456"), true, true, QStringLiteral("owner"), 0, kMe);
        m_context->insert(m_calendar);
        m_context->save();
    }
    void TearDown() override {
        m_coordinator.reset();
        m_service.reset();
        m_log.reset();
    }

    PomodoroService& service() {
        if (!m_service) {
            m_log = std::make_unique<FocusSessionLog>(m_defaults, m_clock);
            PomodoroService::Environment environment;
            environment.clock = m_clock;
            environment.defaults = m_defaults;
            environment.center = &m_center;
            m_service = std::make_unique<PomodoroService>(std::move(environment), *m_log);
            m_service->setModelContext(m_context.get());
        }
        return *m_service;
    }
    // Made on first use, with `readerJobHook` (set before) on its reader.
    FocusBlockCoordinator& coordinator() {
        if (!m_coordinator) {
            PomodoroService& engine = service();
            FocusBlockCoordinator::Environment environment;
            environment.clock = m_clock;
            environment.defaults = m_defaults;
            environment.center = &m_center;
            environment.notifications = &m_blocks;
            environment.calendar = utc;
            environment.readerJobHook = m_readerJobHook;
            environment.focusLog = m_log.get();
            m_coordinator = std::make_unique<FocusBlockCoordinator>(std::move(environment), engine);
        }
        return *m_coordinator;
    }

    // A focus-time event of the primary calendar, stored.
    std::shared_ptr<Event> storeBlock(const QString& googleID, Date start, Date end, const QString& title) {
        Event::Init init;
        init.id = Event::compoundID(QStringLiteral("primary"), googleID);
        init.googleEventID = googleID;
        init.calendarID = QStringLiteral("primary");
        init.title = title;
        init.startDate = start;
        init.endDate = end;
        init.eventType = QStringLiteral("focusTime");
        auto event = std::make_shared<Event>(init);
        m_context->insert(event);
        event->setCalendar(m_calendar);
        m_context->save();
        return event;
    }
    // What sync does once Google answers the insert of a block made here.
    void adoptGoogleID(Event& event, const QString& googleID) {
        const QString temporary = event.id();
        event.setGoogleEventID(googleID);
        event.setId(Event::compoundID(event.calendarID(), googleID));
        FocusLinkStore::moveLinks(temporary, event.id(), *m_context);
        m_context->save();
    }

    // The centre holds exactly the plan of the blocks the store has now: the
    // same identifiers, texts, categories and fire dates.
    void expectCentreHoldsPlan() {
        const Date now = m_clock->now();
        const auto snapshots = FocusLinkStore::focusBlockSnapshots(
            {now, now.addingSeconds(FocusBlockCoordinator::kWindowSeconds)}, {kMe},
            *m_container->makeContext());
        const auto plan = FocusBlockNotificationRequest::plan(
            QList<FocusBlockSnapshot>(snapshots.begin(), snapshots.end()), coordinator().autoStartEnabled(),
            coordinator().configuration().runsSessions, now, {}, utc(),
            TimeDisplayModes::current(*m_defaults));
        QStringList expected;
        for (const auto& request : plan) {
            expected << request.identifier;
            const auto pending = m_recording.pendingRequest(request.identifier);
            ASSERT_TRUE(pending) << request.identifier.toStdString();
            EXPECT_EQ(pending->title, request.title);
            EXPECT_EQ(pending->body, request.body);
            EXPECT_EQ(pending->category, request.categoryIdentifier.value_or(QString()));
            EXPECT_NEAR(m_recording.fireDate(request.identifier)->unixSeconds(),
                        request.fireDate.unixSeconds(), 0.001);
        }
        QStringList pending = m_blocks.pendingIdentifiers();
        pending.sort();
        expected.sort();
        EXPECT_EQ(pending, expected);
    }

    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock;
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    std::shared_ptr<Calendar> m_calendar;
    NotificationCenter m_center;
    test::RecordingNotificationCenter m_recording{m_clock};
    SystemFocusBlockNotificationCenter m_blocks{m_recording, m_clock};
    std::function<void()> m_readerJobHook;
    std::unique_ptr<FocusSessionLog> m_log;
    std::unique_ptr<PomodoroService> m_service;
    std::unique_ptr<FocusBlockCoordinator> m_coordinator;
};

}  // namespace orvu::test
