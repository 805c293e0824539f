#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Async/ManualClock.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Notifications/UpcomingNotifications.h"

namespace orvu {
namespace {

using test::at;

constexpr double kMinute = 60;

// What an added event carries besides its times.
struct EventOptions {
    std::optional<QList<int>> reminders;
    QList<EventAttendee> attendees;
    std::optional<QString> conferenceLink;
    std::optional<QString> conferenceName;
    std::optional<QString> location;
    std::optional<QString> travelSource;
    std::optional<QString> blockedFrom;
    bool isAllDay = false;
};

EventAttendee guest(const QString& email, std::optional<QString> name = std::nullopt,
                    const QString& response = QStringLiteral("accepted")) {
    return EventAttendee(email, std::nullopt, std::move(name), response, false, false, false, false);
}

class UpcomingNotificationsTest : public ::testing::Test, public test::RenderStore {
protected:
    // 10:00 in Warsaw on 1 April 2027.
    ManualClock clock{at("2027-04-01T08:00:00Z")};
    const Date now = clock.now();
    const QString me = QStringLiteral("me@example.com");
    const QString work = QStringLiteral("work");
    // The bodies' clock form is chosen: the 24-hour one, whatever the test's locale.
    NotificationPreferenceSnapshot preferences = [] {
        NotificationPreferenceSnapshot chosen;
        chosen.timeMode = TimeDisplayMode::twentyFourHour;
        return chosen;
    }();

    UpcomingNotificationsTest() { addCalendar(work); }

    void addCalendar(const QString& googleID, std::optional<qint64> minutes = std::nullopt,
                     bool notifying = true, const QString& account = QStringLiteral("me@example.com")) {
        auto writer = container->makeContext();
        auto calendar = std::make_shared<Calendar>(Calendar::compoundID(googleID, account), googleID,
                                                   googleID, QStringLiteral("#3366cc"), true, false,
                                                   QStringLiteral("owner"), 0, account);
        calendar->setNotificationMinutesBefore(minutes);
        calendar->setNotificationsEnabled(notifying);
        writer->insert(calendar);
        writer->save();
    }

    void addEvent(const QString& id, Date start, Date end, const EventOptions& options = {},
                  const QString& title = QString(), const QString& calendarID = QStringLiteral("work")) {
        auto writer = container->makeContext();
        Event::Init init = test::eventInit(id, calendarID, title.isEmpty() ? id : title, start, end);
        init.isAllDay = options.isAllDay;
        init.location = options.location;
        auto event = std::make_shared<Event>(init);
        event->setReminderMinutes(options.reminders);
        if (!options.attendees.isEmpty())
            event->setAttendees(options.attendees, Event::AttendeeWrite::replaceDamagedList);
        event->setConferenceLink(options.conferenceLink);
        event->setConferenceName(options.conferenceName);
        event->setTravelSourceEventID(options.travelSource);
        event->setBlockedFromCalendarID(options.blockedFrom);
        writer->insert(event);
        writer->save();
    }

    Date in(double minutes) const { return now.addingSeconds(minutes * kMinute); }

    ScheduledNotificationPlan plan(CancellationToken cancellation = {}) {
        UpcomingNotifications::Input input{now, {me}, preferences, calendar, cancellation};
        return UpcomingNotifications::makeNotificationPlan(*container, input);
    }

    static QStringList identifiers(const ScheduledNotificationPlan& plan) {
        QStringList ids;
        for (const auto& request : plan.requests) ids.append(request.identifier);
        return ids;
    }

    static const ScheduledNotification* find(const ScheduledNotificationPlan& plan, const QString& id) {
        for (const auto& request : plan.requests)
            if (request.identifier == id) return &request;
        return nullptr;
    }

    NotificationTrigger minuteOf(Date fire) const {
        const auto parts =
            calendar.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day |
                                    CalendarComponent::Hour | CalendarComponent::Minute,
                                fire);
        NotificationTrigger trigger =
            NotificationTrigger::atMinute(*parts.year, *parts.month, *parts.day, *parts.hour, *parts.minute);
        trigger.date = fire;  // every fire here is a whole minute
        return trigger;
    }

    GregorianCalendar calendar = test::warsawCalendar();
};

TEST_F(UpcomingNotificationsTest, WindowExcludesNowAndOneDayLater) {
    const EventOptions atStart{.reminders = QList<int>{0}};
    addEvent(QStringLiteral("at-now"), now, in(30), atStart);
    addEvent(QStringLiteral("just-after-now"), now.addingSeconds(1), in(30), atStart);
    addEvent(QStringLiteral("last-minute"), in(24 * 60 - 1), in(24 * 60 + 30), atStart);
    addEvent(QStringLiteral("one-day-later"), in(24 * 60), in(24 * 60 + 30), atStart);
    const auto result = plan();
    EXPECT_EQ(identifiers(result), (QStringList{"orvu-event-just-after-now-0", "orvu-event-last-minute-0"}));
    EXPECT_EQ(result.candidateCount, 2);
    EXPECT_EQ(result.travelSourceIDs.size(), 2u);
}

TEST_F(UpcomingNotificationsTest, PassedRemindersAreSkippedWithoutRenumberingTheRest) {
    addEvent(QStringLiteral("e"), in(30), in(60), {.reminders = QList<int>{10, 60}});
    const auto first = plan();
    ASSERT_EQ(identifiers(first), QStringList{"orvu-event-e-1"});
    EXPECT_EQ(first.requests[0].trigger, minuteOf(in(20)));
    // Planned again, the same identifier replaces the pending one in place.
    EXPECT_EQ(identifiers(plan()), identifiers(first));
}

TEST_F(UpcomingNotificationsTest, CalendarMinutesOfZeroOrLessTakeTheDefaults) {
    preferences.timedAlertMinutes = {15, 5};
    struct Case {
        const char* calendar;
        std::optional<qint64> minutes;
        QList<double> fireMinutesBefore;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {15, 5}},
        {"zero", 0, {15, 5}},
        {"negative", -10, {15, 5}},
        {"own", 20, {20}},
    };
    for (const auto& c : cases) {
        const QString id = QString::fromLatin1(c.calendar);
        addCalendar(id, c.minutes);
        addEvent(id + QStringLiteral("-event"), in(120), in(150), {}, QString(), id);
    }
    const auto result = plan();
    for (const auto& c : cases) {
        const QString prefix = QStringLiteral("orvu-event-%1-event-").arg(QString::fromLatin1(c.calendar));
        QList<NotificationTrigger> fired;
        for (const auto& request : result.requests)
            if (request.identifier.startsWith(prefix)) fired.append(request.trigger);
        QList<NotificationTrigger> expected;
        for (const double before : c.fireMinutesBefore) expected.append(minuteOf(in(120 - before)));
        EXPECT_EQ(fired, expected) << c.calendar;
    }
}

TEST_F(UpcomingNotificationsTest, OwnEmptyReminderListStillGetsTheCallAndEndingAlerts) {
    preferences.meetingEndingAlert = true;
    addEvent(QStringLiteral("call"), in(60), in(90),
             {.reminders = QList<int>{},
              .attendees = {guest(QStringLiteral("ann@example.com"))},
              .conferenceLink = QStringLiteral("https://meet.google.com/abc-defg-hij")});
    addEvent(QStringLiteral("call-at-one"), in(120), in(150),
             {.reminders = QList<int>{1}, .conferenceLink = QStringLiteral("https://meet.google.com/xyz")});
    EXPECT_EQ(identifiers(plan()),
              (QStringList{"orvu-call-call", "orvu-ending-call", "orvu-event-call-at-one-0"}));
}

TEST_F(UpcomingNotificationsTest, EndingAlertNeedsFifteenMinutesAndNamesAMeetingWithinFiveMinutes) {
    preferences.meetingEndingAlert = true;
    preferences.meetingEndingMinutes = 0;  // the default, 3
    const EventOptions guests{.reminders = QList<int>{},
                              .attendees = {guest(me), guest(QStringLiteral("ann@example.com"))}};
    addEvent(QStringLiteral("fourteen"), in(60), in(74), guests);
    addEvent(QStringLiteral("fifteen"), in(120), in(135), guests);
    addEvent(QStringLiteral("next"), in(140), in(160), {.reminders = QList<int>{}}, QStringLiteral("Review"));
    addEvent(QStringLiteral("alone"), in(240), in(270), guests);
    addEvent(QStringLiteral("too-late"), in(275).addingSeconds(1), in(290), {.reminders = QList<int>{}});
    addEvent(QStringLiteral("no-guests"), in(360), in(420), {.reminders = QList<int>{}});
    const auto result = plan();
    EXPECT_EQ(identifiers(result), (QStringList{"orvu-ending-fifteen", "orvu-ending-alone"}));
    const auto* fifteen = find(result, QStringLiteral("orvu-ending-fifteen"));
    ASSERT_TRUE(fifteen);
    EXPECT_EQ(fifteen->body, QStringLiteral("Ending in 3 min — Next: Review at 12:20"));
    EXPECT_EQ(fifteen->trigger, minuteOf(in(132)));
    const auto* alone = find(result, QStringLiteral("orvu-ending-alone"));
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->body, QStringLiteral("Ending in 3 min"));
}

TEST_F(UpcomingNotificationsTest, OneConflictPerRunAndBackToBackIsNone) {
    const EventOptions quiet{.reminders = QList<int>{}};
    addEvent(QStringLiteral("a"), in(60), in(120), quiet, QStringLiteral("Planning"));
    addEvent(QStringLiteral("b"), in(120), in(150), quiet, QStringLiteral("Retro"));
    addEvent(QStringLiteral("c"), in(135), in(180), quiet, QStringLiteral("Lunch"));
    addEvent(QStringLiteral("d"), in(240), in(300), quiet, QStringLiteral("Design"));
    addEvent(QStringLiteral("e"), in(270), in(330), quiet, QStringLiteral("Hiring"));
    auto result = plan();
    ASSERT_EQ(identifiers(result), QStringList{"orvu-conflict-2027-4-1"});
    const auto& conflict = result.requests[0];
    EXPECT_EQ(conflict.title, QStringLiteral("Schedule Conflict"));
    EXPECT_EQ(conflict.body, QStringLiteral("Retro and Lunch overlap at 12:00"));
    EXPECT_EQ(conflict.userInfo.value(QStringLiteral("eventID")), QStringLiteral("b"));
    EXPECT_EQ(conflict.trigger, NotificationTrigger::after(1));

    preferences.conflictNotifications = false;
    EXPECT_TRUE(plan().requests.empty());
}

TEST_F(UpcomingNotificationsTest, EventsPastTheThirtiethGetNoAlertsButCountForConflictsNextMeetingAndTravel) {
    preferences.meetingEndingAlert = true;
    preferences.timedAlertMinutes = {5};
    const EventOptions plain{};
    QStringList alerted;
    for (int i = 0; i < 29; ++i) {
        const QString id = QStringLiteral("e%1").arg(i, 2, 10, QLatin1Char('0'));
        addEvent(id, in(60 + 15 * i), in(75 + 15 * i), plain);
        alerted << QStringLiteral("orvu-event-%1-0").arg(id);
    }
    // The thirtieth ends where the thirty-first starts; the thirty-second overlaps that one.
    addEvent(QStringLiteral("e29"), in(60 + 15 * 29), in(75 + 15 * 29),
             {.attendees = {guest(QStringLiteral("ann@example.com"))}});
    addEvent(QStringLiteral("e30"), in(75 + 15 * 29), in(90 + 15 * 29), plain,
             QStringLiteral("Thirty-first"));
    addEvent(QStringLiteral("e31"), in(80 + 15 * 29), in(95 + 15 * 29), plain,
             QStringLiteral("Thirty-second"));
    // A travel block of the thirty-first stays; one whose event is gone is an orphan.
    addEvent(QStringLiteral("orvu-travel-e30"), in(70 + 15 * 29), in(75 + 15 * 29),
             {.travelSource = QStringLiteral("e30")});
    addEvent(QStringLiteral("orvu-travel-gone"), in(30), in(40), {.travelSource = QStringLiteral("gone")});
    alerted << QStringLiteral("orvu-event-e29-0") << QStringLiteral("orvu-ending-e29")
            << QStringLiteral("orvu-conflict-2027-4-1");

    const auto result = plan();
    EXPECT_EQ(identifiers(result), alerted);
    const auto* ending = find(result, QStringLiteral("orvu-ending-e29"));
    ASSERT_TRUE(ending);
    EXPECT_TRUE(ending->body.contains(QStringLiteral("Next: Thirty-first"))) << ending->body.toStdString();
    EXPECT_EQ(result.requests.back().body, QStringLiteral("Thirty-first and Thirty-second overlap at 18:30"));
    EXPECT_EQ(result.travelSourceIDs.size(), 32u);
    EXPECT_EQ(result.candidateCount, 34);  // the travel blocks are fetched, then left out
    EXPECT_EQ(result.orphanTravelBlockIDs, QStringList{"orvu-travel-gone"});

    preferences.travelTimeEnabled = false;
    EXPECT_TRUE(plan().orphanTravelBlockIDs.isEmpty());
    preferences.needsTravelDisabledCleanup = true;
    auto orphans = plan().orphanTravelBlockIDs;
    std::sort(orphans.begin(), orphans.end());
    EXPECT_EQ(orphans, (QStringList{"orvu-travel-e30", "orvu-travel-gone"}));
}

TEST_F(UpcomingNotificationsTest, DeclinedUnansweredAndBlockedCopiesAreLeftOut) {
    addCalendar(QStringLiteral("mirror"));
    addCalendar(QStringLiteral("muted"), std::nullopt, false);
    addCalendar(QStringLiteral("other"), std::nullopt, true, QStringLiteral("someone@example.com"));
    const QString host = QStringLiteral("host@example.com");
    addEvent(QStringLiteral("declined"), in(60), in(90),
             {.attendees = {guest(me, std::nullopt, QStringLiteral("declined")), guest(host)}});
    addEvent(QStringLiteral("unanswered"), in(60), in(90),
             {.attendees = {guest(me, std::nullopt, QStringLiteral("needsAction")), guest(host)}});
    addEvent(QStringLiteral("source"), in(120), in(150));
    addEvent(QStringLiteral("copy"), in(120), in(150), {.blockedFrom = QStringLiteral("work")}, QString(),
             QStringLiteral("mirror"));
    addEvent(QStringLiteral("muted-event"), in(200), in(230), {}, QString(), QStringLiteral("muted"));
    addEvent(QStringLiteral("other-event"), in(200), in(230), {}, QString(), QStringLiteral("other"));

    EXPECT_EQ(identifiers(plan()), (QStringList{"orvu-event-unanswered-0", "orvu-event-source-0"}));
    preferences.remindOnlyRespondedEvents = true;
    const auto result = plan();
    EXPECT_EQ(identifiers(result), QStringList{"orvu-event-source-0"});
    EXPECT_EQ(result.travelSourceIDs.size(), 1u);
    EXPECT_EQ(result.activeCalendarIDs, (QSet<QString>{"work", "mirror", "muted"}));
}

TEST_F(UpcomingNotificationsTest, ReminderBodyGivesTimePlaceAndTwoOtherPeople) {
    addEvent(QStringLiteral("sync"), in(60), in(90),
             {.attendees = {guest(me), guest(QStringLiteral("ann@example.com"), QStringLiteral("Ann")),
                            guest(QStringLiteral("bob@example.com")), guest(QStringLiteral("cy@example.com")),
                            guest(QStringLiteral("di@example.com"))},
              .location = QStringLiteral("Room 4")});
    addEvent(QStringLiteral("video"), in(120), in(150),
             {.conferenceLink = QStringLiteral("https://meet.google.com/abc")});
    const auto result = plan();
    ASSERT_EQ(result.requests.size(), 3u);
    EXPECT_EQ(result.requests[0].body, QStringLiteral("11:00 — Room 4 — Ann, bob + 2"));
    EXPECT_EQ(result.requests[1].body, QStringLiteral("12:00 — video call"));
    EXPECT_EQ(result.requests[2].body, QStringLiteral("Starting in 1 minute — video call"));
}

TEST_F(UpcomingNotificationsTest, EveryKindCarriesItsCategoryThreadAndKeysAndRoundTrips) {
    preferences.meetingEndingAlert = true;
    preferences.meetingEndingMinutes = 5;
    preferences.allDayAlertMinutesBefore = 60;
    const QString link = QStringLiteral("https://meet.google.com/abc");
    addEvent(QStringLiteral("solo"), in(60), in(90), {.reminders = QList<int>{10}});
    addEvent(QStringLiteral("team"), in(100), in(130),
             {.reminders = QList<int>{10}, .attendees = {guest(QStringLiteral("ann@example.com"))}});
    addEvent(QStringLiteral("call"), in(120), in(150),
             {.reminders = QList<int>{10}, .conferenceLink = link, .conferenceName = QStringLiteral("Meet")});
    addEvent(QStringLiteral("holiday"), at("2027-04-01T22:00:00Z"), at("2027-04-02T22:00:00Z"),
             {.isAllDay = true});

    struct Expected {
        const char* identifier;
        const char* category;
        const char* thread;
        QStringList keys;
        int interruption;
        double relevance;
        NotificationTrigger trigger;
    };
    const QStringList basic{"calendarID", "eventID"};
    const QStringList call{"accountEmail", "calendarID", "conferenceLink", "eventID"};
    const Expected expected[] = {
        {"orvu-event-solo-0", "ORVU_EVENT", "orvu-events", basic, 1, 0.5, minuteOf(in(50))},
        {"orvu-event-team-0", "ORVU_EVENT", "orvu-events", basic, 1, 0.7, minuteOf(in(90))},
        {"orvu-ending-team", "ORVU_EVENT", "orvu-events", basic, 0, 0.4, minuteOf(in(125))},
        {"orvu-event-call-0", "ORVU_EVENT_CALL", "orvu-calls", call, 1, 0.9, minuteOf(in(110))},
        {"orvu-call-call", "ORVU_EVENT_CALL", "orvu-calls", call, 1, 1.0, minuteOf(in(119))},
        {"orvu-allday-holiday", "ORVU_EVENT", "orvu-allday", basic, 0, 0.3,
         minuteOf(at("2027-04-01T21:00:00Z"))},
        {"orvu-conflict-2027-4-1", "ORVU_EVENT", "orvu-events", basic, 0, 0.6, NotificationTrigger::after(1)},
    };
    const auto result = plan();
    ASSERT_EQ(result.requests.size(), std::size(expected)) << identifiers(result).join(' ').toStdString();
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& want = expected[i];
        const auto& got = result.requests[i];
        SCOPED_TRACE(want.identifier);
        EXPECT_EQ(got.identifier, QString::fromLatin1(want.identifier));
        EXPECT_EQ(got.category, QString::fromLatin1(want.category));
        EXPECT_EQ(got.thread, QString::fromLatin1(want.thread));
        EXPECT_EQ(got.userInfo.keys(), want.keys);
        EXPECT_EQ(got.interruptionLevel, want.interruption);
        EXPECT_DOUBLE_EQ(got.relevanceScore, want.relevance);
        EXPECT_EQ(got.trigger, want.trigger);
        EXPECT_TRUE(got.hasSound);
        EXPECT_FALSE(got.title.isEmpty());
        EXPECT_FALSE(got.userInfo.value(QStringLiteral("eventID")).isEmpty());
        EXPECT_EQ(ScheduledNotification::fromRequest(got.makeRequest()), got);
        EXPECT_TRUE(ScheduledNotification::isOwnIdentifier(got.identifier));
    }
    const auto* callAlert = find(result, QStringLiteral("orvu-call-call"));
    ASSERT_TRUE(callAlert);
    EXPECT_EQ(callAlert->userInfo.value(QStringLiteral("accountEmail")), me);
    EXPECT_EQ(callAlert->userInfo.value(QStringLiteral("conferenceLink")), link);
    EXPECT_EQ(callAlert->body, QStringLiteral("Starting in 1 minute — Meet"));
}

TEST_F(UpcomingNotificationsTest, NoSignedInAccountGivesAnEmptyPlan) {
    addEvent(QStringLiteral("e"), in(60), in(90));
    addEvent(QStringLiteral("orvu-travel-x"), in(30), in(40), {.travelSource = QStringLiteral("x")});
    UpcomingNotifications::Input input{now, {}, preferences, calendar, {}};
    const auto result = UpcomingNotifications::makeNotificationPlan(*container, input);
    EXPECT_TRUE(result.requests.empty());
    EXPECT_TRUE(result.activeCalendarIDs.isEmpty());
    EXPECT_TRUE(result.travelSourceIDs.empty());
    EXPECT_EQ(result.candidateCount, 0);
    // With travel on, every stored block has lost its event.
    EXPECT_EQ(result.orphanTravelBlockIDs, QStringList{"orvu-travel-x"});
}

TEST_F(UpcomingNotificationsTest, RunsOnTheReaderQueueAndStopsWhenCancelled) {
    addEvent(QStringLiteral("e"), in(60), in(90));
    auto reader = std::make_shared<SerialQueue>(QStringLiteral("notification-reader"));
    const auto onQueue = test::run(UpcomingNotifications::plan(
        reader, container, UpcomingNotifications::Input{now, {me}, preferences, calendar, {}}));
    EXPECT_EQ(identifiers(onQueue), QStringList{"orvu-event-e-0"});
    EXPECT_EQ(onQueue.travelSourceIDs, plan().travelSourceIDs);

    const CancellationToken cancelled = CancellationToken::create();
    cancelled.cancel();
    EXPECT_THROW(
        test::run(UpcomingNotifications::plan(
            reader, container, UpcomingNotifications::Input{now, {me}, preferences, calendar, cancelled})),
        CancelledError);
}

}  // namespace
}  // namespace orvu
