/*
 * Checks the notifications that announce the end of a timer phase: their wording and buttons, and
 * when they are scheduled, replaced or withdrawn. The first tests build categories and requests
 * directly. The others use Rig, which joins the timer service, its alerts and the calendar's
 * notification service around one manual clock and one recording centre. Starting a phase there
 * hands the centre a request under a fixed identifier, and an answer to it travels through the
 * calendar's service back to the timer. Tests settle pending events before checking the effect of
 * a refusal or an answer.
 */
#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <chrono>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuPersistence/ModelContext.h"
#include "Support/Coro.h"
#include "Support/RecordingNotificationCenter.h"
#include "orvu_Calendar/Focus/FocusBlockSession.h"
#include "orvu_Calendar/Focus/FocusSessionLog.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroNotificationAlerts.h"
#include "orvu_Calendar/Focus/Pomodoro/PomodoroService.h"
#include "orvu_Calendar/Notifications/NotificationService.h"

namespace orvu {
namespace {

using Alerts = PomodoroNotificationAlerts;

GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

// 10:00 in Warsaw on 1 April 2027.
Date tenOClock() {
    DateComponents parts;
    parts.year = 2027;
    parts.month = 4;
    parts.day = 1;
    parts.hour = 10;
    parts.minute = 0;
    return *warsaw().date(parts);
}

QStringList identifiers(const QList<NotificationCategory>& categories) {
    QStringList names;
    for (const NotificationCategory& category : categories) names.append(category.identifier);
    return names;
}

QStringList actionIdentifiers(const NotificationCategory& category) {
    QStringList names;
    for (const NotificationAction& action : category.actions) names.append(action.identifier);
    return names;
}

TEST(PomodoroNotificationAlerts, CategoriesCarryTheirButtonsInOrder) {
    const QList<NotificationCategory> categories = Alerts::categories();
    const struct {
        const char* category;
        QStringList actions;
    } expected[] = {
        {"ORVU_POMODORO_FOCUS_DONE", {"POMODORO_BREAK", "POMODORO_RESET"}},
        {"ORVU_POMODORO_BREAK_DONE", {"POMODORO_FOCUS", "POMODORO_RESET"}},
        {"ORVU_FOCUS_BLOCK_START", {"FOCUS_BLOCK_START"}},
        {"ORVU_FOCUS_BLOCK_END", {"FOCUS_BLOCK_MARK_DONE", "FOCUS_BLOCK_EXTEND"}},
        {"ORVU_FOCUS_BLOCK_END_NO_TASK", {"FOCUS_BLOCK_EXTEND"}},
    };
    // The size is asserted first because everything below reads both lists by index.
    ASSERT_EQ(categories.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < categories.size(); ++i) {
        EXPECT_EQ(categories[i].identifier, QString::fromLatin1(expected[i].category));
        EXPECT_EQ(actionIdentifiers(categories[i]), expected[i].actions) << expected[i].category;
    }
    // The timer's buttons act in the background; the blocks' bring the window forward.
    EXPECT_EQ(categories[0].actions[0].title, QStringLiteral("Start Break"));
    EXPECT_FALSE(categories[0].actions[0].foreground);
    EXPECT_EQ(categories[1].actions[0].title, QStringLiteral("Start Focus"));
    EXPECT_EQ(categories[1].actions[1].title, QStringLiteral("Reset"));
    EXPECT_TRUE(categories[2].actions[0].foreground);
    EXPECT_EQ(categories[3].actions[0].title, QStringLiteral("Mark Done"));
    EXPECT_EQ(categories[3].actions[1].title, QStringLiteral("+15 min"));
    EXPECT_TRUE(categories[4].actions[0].foreground);
}

TEST(PomodoroNotificationAlerts, RegisteringKeepsTheCalendarsCategoriesInEitherOrderAndAddsNothingTwice) {
    const QStringList calendars = identifiers(NotificationService::categories());
    const QStringList pomodoro = identifiers(Alerts::categories());
    // Both parties write to one centre, so each has to add its categories to those already there.
    // Replacing the whole list would drop the other's buttons, and which of them came first would
    // decide whose.
    for (const bool calendarFirst : {true, false}) {
        test::RecordingNotificationCenter center;
        NotificationService::Environment environment;
        environment.center = &center;
        environment.storePath = QStringLiteral("/tmp/default.store");
        NotificationService service(environment);
        // With calendarFirst, configure runs twice in all, otherwise once. That is where the
        // handler counts of 2 and 1 below come from.
        if (calendarFirst) service.configure();
        Alerts::registerCategories(center);
        Alerts::registerCategories(center);
        service.configure();

        const QStringList registered = identifiers(center.categories());
        EXPECT_EQ(registered.size(), calendars.size() + pomodoro.size()) << calendarFirst;
        for (const QString& name : calendars + pomodoro)
            EXPECT_EQ(registered.count(name), 1) << name.toStdString() << " calendar first " << calendarFirst;
        // Only the calendar's configuration takes the centre's one response handler.
        EXPECT_EQ(center.responseHandlerSetCount(), calendarFirst ? 2 : 1);
    }
}

TEST(PomodoroNotificationAlerts, RegisteringReplacesAnOutdatedCopyOfItsOwnCategory) {
    test::RecordingNotificationCenter center;
    const NotificationCategory other{QStringLiteral("OTHER"), {}, QStringLiteral("Other")};
    // The centre starts with one of the alerts' own categories, stripped of its buttons, ahead of
    // a foreign one.
    center.setCategories({NotificationCategory{QStringLiteral("ORVU_POMODORO_FOCUS_DONE"), {}, {}}, other});
    Alerts::registerCategories(center);
    const QList<NotificationCategory> registered = center.categories();
    // Five own categories and the foreign one make 6. The outdated entry is replaced where it
    // stood, so index 0 now equals the current definition and the foreign category keeps its
    // place.
    ASSERT_EQ(registered.size(), 6);
    EXPECT_EQ(registered[0], Alerts::categories()[0]);
    EXPECT_EQ(registered[1], other);
}

// Makes a session from 10:00 to 10:55 at the given phase. The phases need not fill that time, and
// the index is not checked here, so callers must pass one inside the list.
FocusBlockSession block(QList<BlockPhase> phases, int index,
                        const QString& title = QStringLiteral("Deep work")) {
    FocusBlockSession session;
    session.eventID = QStringLiteral("block-1");
    session.title = title;
    session.start = tenOClock();
    session.end = tenOClock().addingSeconds(55 * 60);
    session.phases = std::move(phases);
    session.phaseIndex = index;
    return session;
}

// Makes a clock whose phase ends at 10:00. isBreak is set apart from the session, so callers have
// to keep it in step with the phase at the session's index.
PomodoroClock clockOf(PomodoroMode mode, bool isBreak,
                      std::optional<FocusBlockSession> session = std::nullopt) {
    PomodoroClock clock;
    clock.mode = mode;
    clock.isBreak = isBreak;
    clock.deadline = tenOClock();
    clock.block = std::move(session);
    return clock;
}

TEST(PomodoroNotificationAlerts, ThePhaseAlertSaysWhichPhaseEndedAndWhatComesNext) {
    // Two of the block cases use quick mode, whose own focus is 5 minutes and break 1. The
    // expected break of 5 and focus of 20 therefore have to come from these phases.
    const QList<BlockPhase> phases{{false, 25}, {true, 5}, {false, 20}};
    // Starts at 10:10, the time shown in the body. Its markup characters must reach the text
    // unchanged.
    const PomodoroNextEvent standup{QStringLiteral("Stand-up & <i>demo</i>"), tenOClock().addingSeconds(600)};
    // The break and the block's last phase are given the stand-up as well but do not mention it;
    // the last phase shows the block's title instead. Block phases have an empty category, so no
    // buttons come with their alerts.
    const struct {
        const char* name;
        PomodoroPhaseAlert alert;
        QString title;
        QString body;
        QString category;
    } cases[] = {
        {"focus with an event ahead",
         {clockOf(PomodoroMode::standard, false), standup},
         QStringLiteral("Focus Complete!"),
         QStringLiteral("Great work! Take a 5-minute break.\nNext: Stand-up & <i>demo</i> at 10:10"),
         QStringLiteral("ORVU_POMODORO_FOCUS_DONE")},
        {"focus, nothing ahead",
         {clockOf(PomodoroMode::extended, false), std::nullopt},
         QStringLiteral("Focus Complete!"),
         QStringLiteral("Great work! Take a 15-minute break."),
         QStringLiteral("ORVU_POMODORO_FOCUS_DONE")},
        {"a quick break",
         {clockOf(PomodoroMode::quick, true), standup},
         QStringLiteral("Break Over!"),
         QStringLiteral("Time to focus. 5 minutes ahead."),
         QStringLiteral("ORVU_POMODORO_BREAK_DONE")},
        {"a block's first focus",
         {clockOf(PomodoroMode::quick, false, block(phases, 0)), std::nullopt},
         QStringLiteral("Focus Complete!"),
         QStringLiteral("Great work! Take a 5-minute break."),
         QString()},
        {"a block's break",
         {clockOf(PomodoroMode::quick, true, block(phases, 1)), std::nullopt},
         QStringLiteral("Break Over!"),
         QStringLiteral("Time to focus. 20 minutes ahead."),
         QString()},
        {"a block's last phase",
         {clockOf(PomodoroMode::standard, false,
                  block(phases, 2, QStringLiteral("Review <b>drafts</b> & notes"))),
          standup},
         QStringLiteral("Focus block over"),
         QStringLiteral("Review <b>drafts</b> & notes"),
         QString()},
    };
    for (const auto& c : cases) {
        const NotificationRequest alert =
            Alerts::phaseAlertRequest(c.alert, warsaw(), TimeDisplayMode::twentyFourHour);
        // The identifier is the same for all phases, which lets a new alert take the place of a
        // pending one.
        EXPECT_EQ(alert.identifier, QStringLiteral("orvu-pomodoro-phase")) << c.name;
        EXPECT_EQ(alert.title, c.title) << c.name;
        EXPECT_EQ(alert.body, c.body) << c.name;
        EXPECT_EQ(alert.category, c.category) << c.name;
        EXPECT_TRUE(alert.hasSound) << c.name;
        EXPECT_EQ(alert.interruptionLevel, 1) << c.name;
    }
}

// The application's timer over the alerts and an in-memory centre, at 10:00
// in Warsaw on 1 April 2027, with a store for the next-event line and the
// calendar's notification service routing the buttons to the timer.
struct Rig : test::RenderStore {
    // The same moment as tenOClock, since Warsaw is two hours ahead of UTC on that date.
    const Date start = test::at("2027-04-01T08:00:00Z");
    // Members are built in the order they are declared, and the centre, the alerts and the log
    // each use something declared above them. Keep that order when adding to the rig.
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(start);
    std::shared_ptr<UserDefaults> defaults = UserDefaults::inMemory();
    // Both services are given this object for their in-process posts. It is separate from center
    // below, which takes the notification requests.
    NotificationCenter posts;
    test::RecordingNotificationCenter center{clock};
    Alerts alerts{
        {&center, [] { return test::warsawCalendar(); }, [] { return TimeDisplayMode::twentyFourHour; }}};
    std::shared_ptr<ModelContext> context = container->makeContext();
    FocusSessionLog log{defaults, clock};
    std::unique_ptr<PomodoroService> service;
    std::unique_ptr<NotificationService> notifications;

    Rig() {
        PomodoroService::Environment environment;
        environment.clock = clock;
        environment.defaults = defaults;
        environment.alerts = &alerts;
        environment.center = &posts;
        service = std::make_unique<PomodoroService>(environment, log);
        service->setModelContext(context.get());
        NotificationService::Environment calendar;
        calendar.center = &center;
        calendar.clock = clock;
        calendar.defaults = defaults;
        calendar.notifications = &posts;
        calendar.storePath = QStringLiteral("/tmp/default.store");
        // Button presses reach the timer by this route: the calendar's service receives the
        // response and passes the action on, and the timer acts on the ones it knows.
        calendar.pomodoroAction = [this](const QString& action) {
            service->handleNotificationAction(action);
        };
        notifications = std::make_unique<NotificationService>(calendar);
        // Without this call the centre would have no response handler, and answering an alert
        // would not reach the callback above.
        notifications->configure();
        alerts.registerCategories();
        settle();
    }
    // The notification service goes first because its callback calls into the timer service. The
    // timer follows while the alerts, the log and the posts it was given still exist.
    ~Rig() {
        notifications.reset();
        service.reset();
    }

    Date in(double minutes) const { return start.addingSeconds(minutes * 60); }
    // Moves the manual clock so that deadlines pass. Notifications that fall due stay with the
    // centre until a test calls deliverDue.
    void advance(double seconds) {
        clock->advance(std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(seconds)));
    }
    // ASSERT_TRUE returns from the function it stands in, so that function has to return void. A
    // failure is recorded here, but the caller carries on.
    static void settle() { ASSERT_TRUE(test::settleEvents()); }
    // Stores a 30-minute event. The alert gets its text when the phase is scheduled, so an event
    // must be added before the timer starts if it is to be named.
    void addEvent(const QString& title, double startMinutes, bool allDay = false) {
        auto event = std::make_shared<Event>(
            test::eventInit(title, QStringLiteral("work"), title, in(startMinutes), in(startMinutes + 30)));
        if (allDay) event->setIsAllDay(true);
        context->insert(event);
        context->save();
    }
    // Looks at pending requests only, so the result is empty once the alert has been delivered or
    // withdrawn.
    std::optional<NotificationRequest> phaseAlert() const {
        return center.pendingRequest(QString::fromLatin1(PomodoroAlerts::kPhaseAlertIdentifier));
    }
    // The phase alerts handed to the centre so far (scheduled and immediate).
    QList<NotificationRequest> phaseAlertsAdded() const {
        // Requests that were later replaced are still counted, while a refused one is not, so the
        // size tells how many the centre accepted.
        QList<NotificationRequest> added;
        for (const NotificationRequest& request : center.addedRequests())
            if (request.identifier == QLatin1String(PomodoroAlerts::kPhaseAlertIdentifier))
                added.append(request);
        return added;
    }
};

TEST(PomodoroNotificationAlertsOverTheService,
     AFocusAlertFiresAtTheDeadlineNamingAnEventStartingWithinFifteenMinutes) {
    // The fifteen minutes run from the start at 10:00 and exclude their end: an event at 10:10 is
    // named, one at exactly 10:15 is not. An all-day event is left out whatever its start.
    const struct {
        const char* name;
        double eventMinutes;
        bool allDay;
        QString body;
    } cases[] = {
        {"ten minutes ahead", 10, false,
         QStringLiteral("Great work! Take a 5-minute break.\nNext: Design review at 10:10")},
        {"fifteen minutes ahead", 15, false, QStringLiteral("Great work! Take a 5-minute break.")},
        {"all day", 10, true, QStringLiteral("Great work! Take a 5-minute break.")},
    };
    for (const auto& c : cases) {
        // A new rig for each case keeps events and pending alerts from carrying over.
        Rig rig;
        rig.addEvent(QStringLiteral("Design review"), c.eventMinutes, c.allDay);
        rig.service->start();
        const std::optional<NotificationRequest> alert = rig.phaseAlert();
        ASSERT_TRUE(alert) << c.name;
        EXPECT_EQ(alert->title, QStringLiteral("Focus Complete!")) << c.name;
        EXPECT_EQ(alert->body, c.body) << c.name;
        EXPECT_EQ(alert->category, QStringLiteral("ORVU_POMODORO_FOCUS_DONE")) << c.name;
        EXPECT_EQ(rig.center.fireDate(alert->identifier), rig.in(25)) << c.name;
        EXPECT_TRUE(rig.service->completionAlertIsScheduled()) << c.name;
    }
}

TEST(PomodoroNotificationAlertsOverTheService, SchedulingAgainReplacesThePendingAlertAndTheEndAddsNoSecond) {
    Rig rig;
    rig.service->start();
    // Starting schedules the alert for 10:25, and extending moves the deadline to 10:30. The
    // second request has the same identifier, so one is pending although two were added.
    ASSERT_TRUE(rig.service->extend(5));
    EXPECT_EQ(rig.center.pendingIdentifiers(), QStringList{QStringLiteral("orvu-pomodoro-phase")});
    EXPECT_EQ(rig.center.fireDate(QStringLiteral("orvu-pomodoro-phase")), rig.in(30));
    EXPECT_EQ(rig.phaseAlertsAdded().size(), 2);

    rig.advance(30 * 60);
    EXPECT_EQ(rig.center.deliverDue(rig.clock->now()), QStringList{QStringLiteral("orvu-pomodoro-phase")});
    EXPECT_FALSE(rig.service->isRunning());
    // Still 2: the scheduled alert already announces the end, so the service adds no other when
    // the deadline passes.
    EXPECT_EQ(rig.phaseAlertsAdded().size(), 2);

    // A pause withdraws the alert of the running phase.
    rig.service->start();
    ASSERT_TRUE(rig.phaseAlert());
    rig.service->pause();
    EXPECT_FALSE(rig.phaseAlert());
}

TEST(PomodoroNotificationAlertsOverTheService,
     ARefusedAlertIsPostedOnlyWhileItIsTheCurrentOneAndItsPhaseHasEnded) {
    // In each case the first request is refused and exactly one alert is accepted in the end. What
    // differs is whether it is the rescheduled request or one posted at once, and whether the
    // refusal or the end of the phase comes first.
    const struct {
        const char* name;
        bool rescheduled;  // a later scheduling went through before the refusal was heard
        bool endedFirst;   // the phase ended before the refusal was heard
        double endsAtMinutes;
        qsizetype addsAtEnd;  // phase alerts the centre took once the phase ended
    } cases[] = {
        {"an older refusal", true, false, 30, 1},
        {"the current refusal, phase still running", false, false, 25, 1},
        {"the current refusal, phase already over", false, true, 25, 1},
    };
    for (const auto& c : cases) {
        Rig rig;
        // This refuses the request that start makes. The service hears of it only when events are
        // settled, which leaves room to extend or finish the phase beforehand.
        rig.center.failNextAdd();
        rig.service->start();
        EXPECT_TRUE(rig.center.pendingIdentifiers().isEmpty()) << c.name;
        if (c.rescheduled) {
            ASSERT_TRUE(rig.service->extend(5)) << c.name;
        }
        // The phase ends while the refused alert still counts as scheduled, so the replacement has
        // to be posted when the refusal is heard.
        if (c.endedFirst) rig.advance(c.endsAtMinutes * 60);
        Rig::settle();
        if (!c.endedFirst) {
            // A refusal of the current request clears the scheduled mark, and the service then
            // announces the end itself. A refusal of an older request must leave the mark alone,
            // or the end would be announced twice.
            EXPECT_EQ(rig.service->completionAlertIsScheduled(), c.rescheduled) << c.name;
            rig.advance(c.endsAtMinutes * 60);
            Rig::settle();
        }
        EXPECT_FALSE(rig.service->isRunning()) << c.name;
        const QList<NotificationRequest> added = rig.phaseAlertsAdded();
        ASSERT_EQ(added.size(), c.addsAtEnd) << c.name;
        EXPECT_EQ(added.constLast().title, QStringLiteral("Focus Complete!")) << c.name;
        // The scheduled one waits for its deadline; an immediate one fires at once.
        EXPECT_EQ(added.constLast().trigger.interval == Alerts::kAtOnceSeconds, !c.rescheduled) << c.name;
    }
}

TEST(PomodoroNotificationAlertsOverTheService,
     ABlocksPhasesAlertWithoutButtonsAndItsEndIsLeftToTheBlocksWhenTheyAnnounceIt) {
    // 10:00-10:55 in standard mode: focus 25, break 5, focus 25.
    const struct {
        const char* name;
        double startMinutes;
        bool external;
        std::optional<QString> title;
        QString body;
    } cases[] = {
        {"first focus", 0, false, QStringLiteral("Focus Complete!"),
         QStringLiteral("Great work! Take a 5-minute break.")},
        {"the break", 26, false, QStringLiteral("Break Over!"),
         QStringLiteral("Time to focus. 25 minutes ahead.")},
        {"last focus", 31, false, QStringLiteral("Focus block over"),
         QStringLiteral("Write <the> report & send")},
        {"first focus, block alerts outside", 0, true, QStringLiteral("Focus Complete!"),
         QStringLiteral("Great work! Take a 5-minute break.")},
        {"last focus, block alerts outside", 31, true, std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        Rig rig;
        // When this is on, the alert for the block's last phase is left to others. Earlier phases
        // keep theirs, as the case with the first focus shows.
        rig.service->setExternalBlockEndAlerts(c.external);
        const FocusBlockSnapshot snapshot{QStringLiteral("block-1"),
                                          QStringLiteral("me@example.com"),
                                          QStringLiteral("Write <the> report & send"),
                                          rig.in(0),
                                          rig.in(55),
                                          std::nullopt,
                                          std::nullopt};
        // The clock moves before the block starts because startBlock picks the phase from the
        // present moment: at 26 minutes the break from 25 to 30 is under way, at 31 the last focus
        // from 30 to 55.
        rig.advance(c.startMinutes * 60);
        rig.service->startBlock(FocusBlockSession::make(snapshot, snapshot.title, PomodoroMode::standard),
                                rig.clock->now());
        ASSERT_TRUE(rig.service->isRunning()) << c.name;
        const std::optional<NotificationRequest> alert = rig.phaseAlert();
        ASSERT_EQ(alert.has_value(), c.title.has_value()) << c.name;
        // Reached without an alert only where none was expected, so there is no text to compare.
        if (!alert) continue;
        EXPECT_EQ(alert->title, *c.title) << c.name;
        EXPECT_EQ(alert->body, c.body) << c.name;
        EXPECT_EQ(alert->category, QString()) << c.name;
    }
}

TEST(PomodoroNotificationAlertsOverTheService,
     TheTimersThreeButtonsActThroughTheCalendarsResponsesAndNoOtherDoes) {
    // The state expected after each button. Break and focus start their phase at full length, even
    // if focus skips the break that was due, and reset returns to a ready focus. The last three
    // actions must leave the waiting break as it was.
    const struct {
        const char* action;
        bool running;
        bool isBreak;
        int remaining;
    } cases[] = {
        {"POMODORO_BREAK", true, true, 300},     {"POMODORO_FOCUS", true, false, 1500},
        {"POMODORO_RESET", false, false, 1500},  {"POMODORO_SNOOZE", false, true, 300},
        {"FOCUS_BLOCK_START", false, true, 300}, {"default", false, true, 300},
    };
    for (const auto& c : cases) {
        Rig rig;
        rig.service->start();
        // Ends the focus phase, which leaves a 300 s break ready but not running.
        rig.advance(25 * 60);
        ASSERT_EQ(rig.center.deliverDue(rig.clock->now()).size(), 1) << c.action;
        // Ended: the check-in waits, leading to a break.
        ASSERT_TRUE(rig.service->clock().checkIn) << c.action;
        ASSERT_TRUE(rig.center.respond(QStringLiteral("orvu-pomodoro-phase"), QString::fromLatin1(c.action)));
        Rig::settle();
        EXPECT_EQ(rig.service->isRunning(), c.running) << c.action;
        EXPECT_EQ(rig.service->isBreak(), c.isBreak) << c.action;
        EXPECT_EQ(rig.service->timeRemaining(), c.remaining) << c.action;
        // The check-in remains only after an ignored action. Starting a phase clears it, and so
        // does a reset, which is recognised here by isBreak being false.
        EXPECT_EQ(rig.service->clock().checkIn.has_value(), !c.running && c.isBreak) << c.action;
        // A started phase has its own alert again.
        EXPECT_EQ(rig.phaseAlert().has_value(), c.running) << c.action;
    }
}

}  // namespace
}  // namespace orvu
