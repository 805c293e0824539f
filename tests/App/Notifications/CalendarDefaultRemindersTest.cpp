// Google's default reminders of a calendar, from the calendar list of the
// fake Google through the sync into the store, and from there into the
// alerts the notification planner plans and the editor's alert list.
#include <gtest/gtest.h>

#include <QtCore/QStringList>
#include <optional>

#include "../../OrvuSync/RepositoryTest.h"
#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/EventReminders.h"
#include "OrvuCore/Preferences/ColorPaletteCache.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "orvu_Calendar/Notifications/UpcomingNotifications.h"

namespace orvu::test {
namespace {

using Json = FakeGoogleCalendar::Json;

// Names the zone outright instead of relying on the process-wide one; the planner's input and
// before() both use it, so planned and expected alerts are in the same wall time.
GregorianCalendar warsaw() {
    return GregorianCalendar(*TimeZone::named(QStringLiteral("Europe/Warsaw")), QStringLiteral("en_GB"));
}

Json popup(int minutes) {
    return {{"method", "popup"}, {"minutes", minutes}};
}

// Feeds calendars and events into the fake Google, drives the repository's sync and reads the
// result from the main context or from a notification plan. The tests follow each change to the
// fake with another syncAll() and processPendingChanges() before they look at the store.
class CalendarDefaultRemindersTest : public RepositoryTest {
protected:
    void SetUp() override {
        RepositoryTest::SetUp();
        ColorPaletteCache::save({{}, {}, clock->now()}, *m_defaults);
        calendars.addCalendar("primary", {{"summary", "Me"}, {"primary", true}, {"accessRole", "owner"}});
    }

    // A calendar of the account's list, with Google's default reminders when given.
    void addCalendar(const std::string& id, const std::optional<Json>& defaultReminders) {
        Json entry = {{"summary", id}, {"accessRole", "owner"}, {"selected", true}};
        // A missing key and an empty array are different input, so no value leaves the key out
        // altogether.
        if (defaultReminders) entry["defaultReminders"] = *defaultReminders;
        // Adding an id again has to replace its entry: the second test changes "team" that way.
        calendars.addCalendar(id, entry);
    }
    // A one-hour event an hour from now with the given "reminders" object.
    void putEvent(const std::string& calendarID, const std::string& id, const Json& reminders) {
        // before() counts from the same hour, so the two must change together, and the clock must
        // read the same when each runs.
        const Date start = clock->now().addingSeconds(3600);
        calendars.putEvent(calendarID,
                           {{"id", id},
                            {"summary", id},
                            {"status", "confirmed"},
                            {"start", {{"dateTime", FakeGoogle::rfc3339(start)}}},
                            {"end", {{"dateTime", FakeGoogle::rfc3339(start.addingSeconds(3600))}}},
                            {"reminders", reminders}});
    }

    // Two passes: the first lists the calendars (an account's first list
    // shows only the primary one's events), then every calendar is switched
    // on as a user would, and the second fetches their events.
    void syncWithEveryCalendarShown() {
        drive(repository->syncAll());
        mainContext->processPendingChanges();
        for (const auto& calendar : mainContext->fetch<Calendar>()) calendar->setShowEvents(true);
        // Saved before the second pass, so that the switches are in the store when it runs.
        mainContext->save();
        drive(repository->syncAll());
        mainContext->processPendingChanges();
    }

    std::shared_ptr<Calendar> storedCalendar(const QString& googleID) {
        const auto rows = mainContext->fetch<Calendar>({Predicate::field("googleID") == googleID});
        return rows.empty() ? nullptr : rows.front();
    }

    // "HH:MM" of every alert the planner plans for the event, in plan order.
    QStringList plannedAlerts(const QString& eventID, const NotificationPreferenceSnapshot& preferences) {
        const GregorianCalendar calendar = warsaw();
        UpcomingNotifications::Input input{clock->now(), {QStringLiteral("a@x")}, preferences, calendar, {}};
        const ScheduledNotificationPlan plan =
            UpcomingNotifications::makeNotificationPlan(*m_container, input);
        QStringList alerts;
        // The plan can hold requests of several events, and the closing dash keeps an id from
        // matching a longer one: "event-two" must not take in "event-twofold".
        const QString prefix = QStringLiteral("orvu-event-") + eventID + QLatin1Char('-');
        for (const auto& request : plan.requests) {
            if (!request.identifier.startsWith(prefix)) continue;
            // An absent hour or minute becomes -1, which fails the comparison with a readable text
            // instead of reading an empty optional.
            const DateComponents& at = request.trigger.components;
            alerts << QStringLiteral("%1:%2")
                          .arg(at.hour.value_or(-1), 2, 10, QLatin1Char('0'))
                          .arg(at.minute.value_or(-1), 2, 10, QLatin1Char('0'));
        }
        return alerts;
    }

    // The wall time, in Warsaw, `minutes` before the events' start.
    QString before(int minutes) {
        // For 10 minutes this is now plus 3600 seconds less 600, that is 50 minutes from now.
        const Date fire = clock->now().addingSeconds(3600).addingSeconds(-60.0 * minutes);
        const DateComponents parts =
            warsaw().components(CalendarComponent::Hour | CalendarComponent::Minute, fire);
        return QStringLiteral("%1:%2")
            .arg(*parts.hour, 2, 10, QLatin1Char('0'))
            .arg(*parts.minute, 2, 10, QLatin1Char('0'));
    }
};

TEST_F(CalendarDefaultRemindersTest, EventsOnTheirCalendarsDefaultsAlertAtGooglesDefaultsAndTheirOwnWin) {
    const Json useDefault = {{"useDefault", true}};
    struct Case {
        const char* calendar;
        std::optional<Json> defaultReminders;  // absent: the entry has no such key
        Json eventReminders;
        // In the order the planner gives the alerts, the earliest first: 30 before 10.
        QList<int> minutesBefore;
    };
    const Case cases[] = {
        {"ten", Json::array({popup(10)}), useDefault, {10}},
        {"two", Json::array({popup(30), popup(10)}), useDefault, {30, 10}},
        {"none", Json::array(), useDefault, {}},
        {"unnamed", std::nullopt, useDefault, {}},
        {"mailed", Json::array({{{"method", "email"}, {"minutes", 20}}}), useDefault, {}},
        {"own",
         Json::array({popup(10)}),
         {{"useDefault", false}, {"overrides", Json::array({popup(25)})}},
         {25}},
        {"silenced", Json::array({popup(10)}), {{"useDefault", false}}, {}},
    };
    for (const Case& c : cases) {
        addCalendar(c.calendar, c.defaultReminders);
        putEvent(c.calendar, std::string("event-") + c.calendar, c.eventReminders);
    }
    // One sync serves all the cases, so defaults taken from the wrong calendar would show as a
    // mismatch.
    syncWithEveryCalendarShown();

    NotificationPreferenceSnapshot preferences;
    // The application's own lead time is 5 minutes and no case expects it: a calendar listed with
    // an empty array, with no key or with only an email reminder yields no alert at all rather
    // than this fallback.
    preferences.timedAlertMinutes = {5};
    for (const Case& c : cases) {
        const QString calendarID = QString::fromLatin1(c.calendar);
        QStringList expected;
        for (int minutes : c.minutesBefore) expected << before(minutes);
        const QString eventID = Event::compoundID(calendarID, QStringLiteral("event-") + calendarID);
        EXPECT_EQ(plannedAlerts(eventID, preferences), expected) << c.calendar;
    }
}

TEST_F(CalendarDefaultRemindersTest,
       ACalendarListThatChangesTheDefaultsReplacesThemAndTheCalendarsOwnLeadTimeWins) {
    addCalendar("team", Json::array({popup(10)}));
    syncWithEveryCalendarShown();
    ASSERT_NE(storedCalendar("team"), nullptr);
    EXPECT_EQ(storedCalendar("team")->defaultReminderMinutes(), (QList<qint64>{10}));

    // The new list is empty, so the stored 10 has to go rather than stay as the last known value.
    addCalendar("team", Json::array());
    drive(repository->syncAll());
    mainContext->processPendingChanges();
    EXPECT_EQ(storedCalendar("team")->defaultReminderMinutes(), QList<qint64>{});

    // Given smallest first, so the {60, 15} expected below shows that the values are sorted and
    // not merely passed on.
    addCalendar("team", Json::array({popup(15), popup(60)}));
    drive(repository->syncAll());
    mainContext->processPendingChanges();
    const auto team = storedCalendar("team");
    struct Case {
        const char* name;
        std::optional<qint64> ownLeadTime;
        QList<qint64> expected;
    };
    const Case cases[] = {
        {"Google's, largest first", std::nullopt, {60, 15}},
        {"the calendar's own lead time", 45, {45}},
        {"an own lead time below 1 counts as none", 0, {60, 15}},
    };
    for (const Case& c : cases) {
        // Set on the object alone, without a save, since calendarDefaultMinutes() is handed this
        // same object. 45 replaces both of Google's values, while 0 falls through to {60, 15}; the
        // {5} passed in must not appear for this listed calendar.
        team->setNotificationMinutesBefore(c.ownLeadTime);
        EXPECT_EQ(EventReminders::calendarDefaultMinutes(team.get(), {5}), c.expected) << c.name;
    }
    // A calendar no list has described yet keeps the application's defaults.
    auto unlisted = std::make_shared<Calendar>(QStringLiteral("x__a@x"), QStringLiteral("x"),
                                               QStringLiteral("X"), QStringLiteral("#3366FF"), true, false,
                                               QStringLiteral("owner"), 0, QStringLiteral("a@x"));
    // No list has set this calendar's defaults, which differs from a list that set them empty:
    // here the {5} handed in comes back, as it does for a null calendar.
    EXPECT_EQ(EventReminders::calendarDefaultMinutes(unlisted.get(), {5}), QList<qint64>{5});
    EXPECT_EQ(EventReminders::calendarDefaultMinutes(nullptr, {5}), QList<qint64>{5});
}

}  // namespace
}  // namespace orvu::test
