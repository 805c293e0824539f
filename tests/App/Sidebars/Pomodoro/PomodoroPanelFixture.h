/*
 * Builds the timer panel's surroundings for a test: a store file in a temporary folder, in-memory
 * defaults, a focus log, a notification center and a clock that moves when told to. SetUp opens
 * the store and calls launch(), which puts a service over them; showPanel() then sets a view over
 * that service. Time moves through advance(), which also runs the event loop so that the panel can
 * follow. launchWith() stores a clock first and starts the service again on top of it. The static
 * helpers make clocks, blocks and models by hand for tests that need no service.
 */
#pragma once

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuUI/Badge/ReduceMotionSetting.h"
#include "OrvuUI/Theme/AppTheme.h"
#include "orvu_Calendar/Focus/FocusBlockActions.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroSessionStore.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroWidgetModel.h"
#include "orvu_Calendar/Sidebars/Pomodoro/PomodoroTimerView.h"

namespace orvu::test {

// 2026-01-05 10:00:00 UTC, a Monday.
inline const Date kPanelTen = *Date::fromIso8601(QStringLiteral("2026-01-05T10:00:00Z"));

// Counts from ten o'clock, so earlier hours give a negative offset: panelAt(9, 57, 50) is -3600 +
// 3420 + 50 = -130 s, which is 2 min 10 s before ten.
inline Date panelAt(int hour, int minute, double second = 0) {
    return kPanelTen.addingSeconds((hour - 10) * 3600.0 + minute * 60.0 + second);
}

inline AppTheme panelTheme(ColorScheme scheme = ColorScheme::light,
                           AppTextScale scale = AppTextScale::standard) {
    return AppTheme::resolve(AppThemeID::system, scheme, AppFontFamily::system, scale);
}

// Zone and locale are fixed, so that times written out, such as 10:50 AM, do not depend on the
// machine running the test.
inline GregorianCalendar panelCalendar() {
    return GregorianCalendar(TimeZone::utc(), QStringLiteral("en_US"));
}

// The focus-block runtime as the panel sees it, noting what it is asked and
// keeping the extension lookups' answers for the test to give.
class RecordingBlockActions : public FocusBlockActions {
public:
    void endSession() override { calls.push_back(QStringLiteral("endSession")); }
    void markBlockTaskDone() override { calls.push_back(QStringLiteral("markBlockTaskDone")); }
    void confirmSwitchToBlock() override {
        calls.push_back(QStringLiteral("confirmSwitchToBlock"));
        // Runs after the call is noted, so the callback already finds it in calls. It is empty
        // unless a test sets it, and calling an empty std::function throws.
        if (afterConfirmingSwitch) afterConfirmingSwitch();
    }
    void declineSwitchToBlock() override { calls.push_back(QStringLiteral("declineSwitchToBlock")); }
    void confirmFreeRest() override { calls.push_back(QStringLiteral("confirmFreeRest")); }
    void declineFreeRest() override { calls.push_back(QStringLiteral("declineFreeRest")); }
    // Nothing is answered here. Both lists grow together, so answers[i] belongs to the minutes in
    // asked[i], and the test decides when to call it and with what.
    void extensionConflict(int minutes, std::function<void(std::optional<PomodoroNextEvent>)> done) override {
        asked.push_back(minutes);
        answers.push_back(std::move(done));
    }

    std::function<void()> afterConfirmingSwitch;
    QStringList calls;
    std::vector<int> asked;
    std::vector<std::function<void(std::optional<PomodoroNextEvent>)>> answers;
};

// A real service over a real store file, a real focus log and in-memory
// defaults on a manual clock at 10:00 UTC, and the panel over it.
class PomodoroPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, though TearDown still runs; its
        // resets do no harm to pointers that are still null.
        ASSERT_TRUE(m_folder.isValid());
        m_container = OrvuModelContainerFactory::makePersistentContainer(
            m_folder.filePath(QStringLiteral("store.sqlite")), kPanelTen);
        // Has to exist before launch(), which hands it to the service.
        m_context = m_container->makeContext();
        launch();
    }

    // Users go before what they use: the view was given raw pointers to the service and the log,
    // and the service a reference to the log.
    void TearDown() override {
        m_view.reset();
        m_service.reset();
        m_log.reset();
    }

    // A fresh service over the defaults (and the clock stored there).
    PomodoroService& launch() {
        // The old view and service must be gone before m_log is assigned below, since that
        // assignment destroys the log they were given.
        m_view.reset();
        m_service.reset();
        m_log = std::make_unique<FocusSessionLog>(m_defaults, m_clock);
        PomodoroService::Environment environment;
        environment.clock = m_clock;
        // The same defaults object goes to each new service, so what was stored under one launch
        // is there for the next.
        environment.defaults = m_defaults;
        environment.center = &m_center;
        m_service = std::make_unique<PomodoroService>(std::move(environment), *m_log);
        m_service->setModelContext(m_context.get());
        // Delivers events posted during the set-up, so the caller gets a service with none of them
        // still waiting.
        QCoreApplication::sendPostedEvents();
        return *m_service;
    }
    // The clock is saved before the service is built, so it is already in the defaults when the
    // service starts.
    PomodoroService& launchWith(const PomodoroClock& clock) {
        PomodoroSessionStore(m_defaults).save(clock);
        return launch();
    }

    // The service and log pointers are those of the latest launch. A later launch() destroys both,
    // so an environment, or a view made from it outside m_view, must not be used after that.
    PomodoroTimerView::Environment environment(FocusBlockActions* blocks = nullptr) {
        PomodoroTimerView::Environment environment;
        environment.service = m_service.get();
        environment.clock = m_clock;
        environment.blocks = blocks;
        environment.focusLog = m_log.get();
        environment.defaults = m_defaults;
        environment.notifications = &m_center;
        environment.reduceMotion = &m_reduceMotion;
        // Captures the fixture and reads m_calendar at the time of the call, so the fixture has to
        // outlive the view.
        environment.calendar = [this] { return m_calendar; };
        return environment;
    }

    // The panel, shown at `height` points (280 wide).
    PomodoroTimerView& showPanel(int height, FocusBlockActions* blocks = nullptr,
                                 const AppTheme& theme = panelTheme()) {
        // The new view is built before the assignment destroys the previous one, so a second call
        // has both alive for a moment.
        m_view = std::make_unique<PomodoroTimerView>(environment(blocks), theme);
        m_view->resize(280, height);
        m_view->show();
        QCoreApplication::processEvents();
        return *m_view;
    }
    // Needs an earlier showPanel() with no launch() since, because launch() resets m_view.
    void resizePanel(int height) {
        m_view->resize(280, height);
        QCoreApplication::processEvents();
    }

    // Rounded up to whole nanoseconds, so advancing to a moment reaches it.
    void advance(double seconds) {
        m_clock->advance(Clock::Duration(static_cast<Clock::Duration::rep>(std::ceil(seconds * 1e9))));
        QCoreApplication::processEvents();
    }
    // The step is measured from the manual clock's present time and not from ten: at 10:01, going
    // to 10:05 advances 240 s.
    void advanceTo(Date moment) { advance(moment.secondsSince(m_clock->now())); }

    // The id comes from the title, so events in one test need different titles. The length is 1800
    // s: an 11:30 start ends at 12:00.
    void insertEvent(const QString& title, Date start) {
        Event::Init init;
        init.id = QStringLiteral("primary__") + title;
        init.calendarID = QStringLiteral("primary");
        init.title = title;
        init.startDate = start;
        init.endDate = start.addingSeconds(1800);
        m_context->insert(std::make_shared<Event>(init));
        m_context->save();
    }

public:
    // With no deadline, the time left is the frozen seconds alone: 900 paused at 9:55 means 15
    // minutes left, whatever the time is now.
    static PomodoroClock pausedClock(qint64 frozen, Date pausedAt, bool isBreak = false) {
        PomodoroClock clock;
        clock.isBreak = isBreak;
        clock.frozenRemaining = frozen;
        clock.pausedAt = pausedAt;
        return clock;
    }
    // The check-in after a focus phase (or a break) of the standard mode.
    static PomodoroClock checkInClock(Date endedAt, bool endedBreak = false) {
        // isBreak and frozenRemaining describe the phase that comes next, not the one that ended.
        // After focus the clock holds a break of 300 s; after a break it holds a focus of 1500 s.
        PomodoroClock clock;
        clock.isBreak = !endedBreak;
        clock.frozenRemaining = endedBreak ? 1500 : 300;
        clock.checkIn = PomodoroCheckIn{endedAt, endedBreak};
        return clock;
    }
    // frozenRemaining gets the full phase length, while the deadline sets what is left: a focus
    // ending at 10:25 seen at 10:10 has 900 s to go, not 1500.
    static PomodoroClock runningClock(Date deadline, bool isBreak = false) {
        PomodoroClock clock;
        clock.isBreak = isBreak;
        clock.frozenRemaining = isBreak ? 300 : 1500;
        clock.deadline = deadline;
        return clock;
    }
    // A 10:00–10:50 block (25/5/20) with a task or without.
    static FocusBlockSession block(bool withTask = false) {
        // The phases add up to the block's span, 25 + 5 + 20 = 50 minutes. The task and list ids
        // are set together or not at all.
        FocusBlockSession session;
        session.eventID = QStringLiteral("block1");
        session.title = QStringLiteral("Deep work");
        session.start = kPanelTen;
        session.end = panelAt(10, 50);
        session.phases = {BlockPhase{false, 25}, BlockPhase{true, 5}, BlockPhase{false, 20}};
        if (withTask) {
            session.taskGoogleID = QStringLiteral("task1");
            session.taskListGoogleID = QStringLiteral("list1");
        }
        return session;
    }
    // The panel model of a clock at 10:00, as the panel builds it.
    static PomodoroWidgetModel modelOf(const PomodoroClock& clock, Date now = kPanelTen) {
        // The time is fixed in the model by the argument; the fixture's manual clock plays no
        // part.
        PomodoroWidgetModel model{clock, now};
        model.calendar = panelCalendar();
        return model;
    }

protected:
    // Members are destroyed in reverse order, so the view, service and log go before the context,
    // container and defaults, and the folder with the store file goes last. Keep that order when
    // adding a member.
    QTemporaryDir m_folder;
    std::shared_ptr<ManualClock> m_clock = std::make_shared<ManualClock>(kPanelTen);
    std::shared_ptr<UserDefaults> m_defaults = UserDefaults::inMemory();
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
    NotificationCenter m_center;
    StoredReduceMotionSetting m_reduceMotion;
    GregorianCalendar m_calendar = panelCalendar();
    std::unique_ptr<FocusSessionLog> m_log;
    std::unique_ptr<PomodoroService> m_service;
    std::unique_ptr<PomodoroTimerView> m_view;
};

}  // namespace orvu::test
