#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaProperty>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <map>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroAlerts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroSessionStore.h"

namespace orvu::test {

// 2026-01-05 10:00:00 UTC, a Monday.
inline const Date kTen = *Date::fromIso8601(QStringLiteral("2026-01-05T10:00:00Z"));

inline Date at(int hour, int minute, double second = 0) {
    return kTen.addingSeconds((hour - 10) * 3600.0 + minute * 60.0 + second);
}

// The alerts as the service drives them, noted in order; told to refuse the
// next schedulings.
class RecordingAlerts : public PomodoroAlerts {
public:
    struct Scheduled {
        PomodoroPhaseAlert alert;
        double secondsFromNow = 0;
    };

    void schedulePhaseAlert(const PomodoroPhaseAlert& alert, double secondsFromNow) override {
        if (refuseSchedulings > 0) {
            --refuseSchedulings;
            throw NotificationRequestError("refused");
        }
        scheduled.push_back({alert, secondsFromNow});
        pending = true;
    }
    void postPhaseAlert(const PomodoroPhaseAlert& alert) override { posted.push_back(alert); }
    void removePendingPhaseAlert() override {
        ++removals;
        pending = false;
    }
    void registerCategories() override {}

    void clear() {
        scheduled.clear();
        posted.clear();
        removals = 0;
    }

    std::vector<Scheduled> scheduled;
    std::vector<PomodoroPhaseAlert> posted;
    int removals = 0;
    bool pending = false;
    int refuseSchedulings = 0;
};

// A service over a real store file, a real focus log and in-memory defaults
// (or a defaults file, for the cases that relaunch across processes), on a
// manual clock that starts at 10:00.
class PomodoroServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_container = OrvuModelContainerFactory::makePersistentContainer(
            m_folder.filePath(QStringLiteral("store.sqlite")), kTen);
        m_context = m_container->makeContext();
    }

    void TearDown() override {
        m_service.reset();
        m_log.reset();
    }

    // A fresh launch over the same defaults: a new log and a new service.
    PomodoroService& launch() {
        m_service.reset();
        m_log = std::make_unique<FocusSessionLog>(m_defaults, m_clock);
        m_log->setDidWrite([this] { ++m_logWrites; });
        PomodoroService::Environment environment;
        environment.clock = m_clock;
        environment.defaults = m_defaults;
        environment.alerts = &m_alerts;
        environment.center = &m_center;
        environment.updateKeepAlive = [this] { m_keepAliveSaw.push_back(m_service->pomodoroRunning()); };
        environment.requestWidgetExport = [this] { ++m_exports; };
        environment.sessionIsActiveChanged = [this](bool active) { m_focusSwitch.push_back(active); };
        m_service = std::make_unique<PomodoroService>(std::move(environment), *m_log);
        m_service->setModelContext(m_context.get());
        m_publishes = 0;
        QObject::connect(m_service.get(), &PomodoroService::published, [this] { ++m_publishes; });
        return *m_service;
    }

    // Launches over a stored clock.
    PomodoroService& launchWith(const PomodoroClock& clock) {
        PomodoroSessionStore(m_defaults).save(clock);
        return launch();
    }

    // Runs the queued work of this turn (the service's queued commands).
    static void runQueued() { QCoreApplication::sendPostedEvents(); }

    void advance(double seconds) {
        m_clock->advance(std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds)));
    }
    // The wall clock moves without monotonic time (a suspend, or a clock set).
    void jumpWall(double seconds) { m_clock->setNow(m_clock->now().addingSeconds(seconds)); }
    void wake() {
        m_center.post(QString::fromLatin1(WallClockTimer::kSystemDidWake));
        runQueued();
    }

    std::optional<PomodoroClock> storedClock() const { return PomodoroSessionStore(m_defaults).load(); }

    // One spy per notifying property of the service, by property name.
    std::map<QString, std::unique_ptr<QSignalSpy>> spyOnEveryProperty() const {
        std::map<QString, std::unique_ptr<QSignalSpy>> spies;
        const QMetaObject* meta = m_service->metaObject();
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!property.hasNotifySignal()) continue;
            spies[QString::fromLatin1(property.name())] =
                std::make_unique<QSignalSpy>(m_service.get(), property.notifySignal());
        }
        return spies;
    }
    static QStringList announced(const std::map<QString, std::unique_ptr<QSignalSpy>>& spies) {
        QStringList names;
        for (const auto& [name, spy] : spies)
            if (spy->count() > 0) names << name;
        return names;
    }

public:
    // Clocks and blocks for the cases' tables too.
    static PomodoroClock runningClock(Date deadline, bool isBreak = false) {
        PomodoroClock clock;
        clock.isBreak = isBreak;
        clock.deadline = deadline;
        return clock;
    }
    static PomodoroClock pausedClock(qint64 frozen, Date pausedAt) {
        PomodoroClock clock;
        clock.frozenRemaining = frozen;
        clock.pausedAt = pausedAt;
        return clock;
    }
    // The check-in after a focus phase of the standard mode.
    static PomodoroClock checkInClock(Date endedAt) {
        PomodoroClock clock;
        clock.isBreak = true;
        clock.frozenRemaining = 300;
        clock.checkIn = PomodoroCheckIn{endedAt, false};
        return clock;
    }

    // A block from `start` for the given phases (minutes, break flags alternate
    // from focus), ending where they end.
    static FocusBlockSession block(Date start, const QList<int>& minutes,
                                   const QString& id = QStringLiteral("block1")) {
        FocusBlockSession session;
        session.eventID = id;
        session.title = QStringLiteral("Deep work");
        session.start = start;
        double length = 0;
        for (int i = 0; i < minutes.size(); ++i) {
            session.phases.append(BlockPhase{i % 2 == 1, minutes[i]});
            length += minutes[i] * 60.0;
        }
        session.end = start.addingSeconds(length);
        return session;
    }
    static FocusBlockSnapshot snapshotOf(const FocusBlockSession& session) {
        FocusBlockSnapshot snapshot;
        snapshot.eventID = session.eventID;
        snapshot.title = session.title;
        snapshot.start = session.start;
        snapshot.end = session.end;
        return snapshot;
    }

protected:
    void insertEvent(const QString& title, Date start, bool allDay = false) {
        Event::Init init;
        init.id = QStringLiteral("primary__") + title;
        init.calendarID = QStringLiteral("primary");
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(allDay ? 86400 : 1800);
        init.isAllDay = allDay;
        m_context->insert(std::make_shared<Event>(init));
        m_context->save();
    }

    // The stored session rows, by record name.
    std::map<QString, FocusSessionRecord> storedSessions() {
        auto reader = m_container->makeContext();
        std::map<QString, FocusSessionRecord> rows;
        for (const auto& row : reader->fetch<FocusSession>()) rows.emplace(row->recordName(), row->record());
        return rows;
    }

    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(kTen);
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    NotificationCenter m_center;
    RecordingAlerts m_alerts;
    std::unique_ptr<FocusSessionLog> m_log;
    std::unique_ptr<PomodoroService> m_service;
    int m_publishes = 0;
    int m_exports = 0;
    int m_logWrites = 0;
    std::vector<bool> m_keepAliveSaw;
    std::vector<bool> m_focusSwitch;
};

}  // namespace orvu::test
