/*
 * Checks the values that notifications are stored as and the preferences that shape them, with no
 * clock, bus or server. A request is turned into a record and back, and the result must equal the
 * request except where its trigger gave no usable time. Identifiers are then sorted into the app's
 * own and foreign ones by prefix. Last, a preference snapshot is loaded from in-memory defaults
 * that are empty, filled, and then changed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "orvu_Calendar/Notifications/ScheduledNotification.h"

namespace orvu {
namespace {

// Everything but the trigger is fixed, so a mismatch between two whole requests built here can
// only come from the trigger or from a field lost in conversion.
NotificationRequest requestWith(NotificationTrigger trigger) {
    NotificationRequest request;
    request.identifier = QStringLiteral("orvu-event-e-0");
    request.title = QStringLiteral("Standup");
    request.body = QStringLiteral("10:00");
    request.category = QStringLiteral("ORVU_EVENT");
    request.thread = QStringLiteral("orvu-events");
    request.userInfo = {{QStringLiteral("eventID"), QStringLiteral("e")}};
    request.hasSound = false;
    request.interruptionLevel = 0;
    request.relevanceScore = 0.4;
    request.trigger = trigger;
    return request;
}

TEST(ScheduledNotification, TriggerWithoutATimeReadsAsOneSecondAndOthersSurvive) {
    // Calendar kind with no date fields set: the record must switch it to an interval of one
    // second, not keep the kind.
    NotificationTrigger noFields;
    noFields.kind = NotificationTrigger::Kind::calendar;
    struct Case {
        const char* name;
        NotificationTrigger given;
        NotificationTrigger read;
    };
    const auto minute = NotificationTrigger::atMinute(2026, 3, 5, 9, 30);
    const Case cases[] = {
        {"calendar", minute, minute},
        {"interval", NotificationTrigger::after(90), NotificationTrigger::after(90)},
        {"calendar without fields", noFields, NotificationTrigger::after(1)},
        {"zero interval", NotificationTrigger::after(0), NotificationTrigger::after(1)},
        {"negative interval", NotificationTrigger::after(-5), NotificationTrigger::after(1)},
        {"not a number", NotificationTrigger::after(std::nan("")), NotificationTrigger::after(1)},
        {"infinite", NotificationTrigger::after(std::numeric_limits<double>::infinity()),
         NotificationTrigger::after(1)},
    };
    // For an interval of -5 the record holds 1, the rebuilt request carries 1, and reading that
    // again changes nothing. The expected request takes the replaced trigger, since comparing with
    // the given one would fail for every case that is corrected.
    for (const auto& c : cases) {
        const NotificationRequest request = requestWith(c.given);
        const ScheduledNotification record = ScheduledNotification::fromRequest(request);
        EXPECT_EQ(record.trigger, c.read) << c.name;
        EXPECT_FALSE(record.hasSound) << c.name;
        NotificationRequest expected = request;
        expected.trigger = c.read;
        EXPECT_EQ(record.makeRequest(), expected) << c.name;
        EXPECT_EQ(ScheduledNotification::fromRequest(record.makeRequest()), record) << c.name;
    }
}

TEST(ScheduledNotification, OwnIdentifiersAreTheSevenPrefixes) {
    // Eight identifiers for seven prefixes: the snoozed one keeps the event prefix and must still
    // count as own.
    for (const char* own :
         {"orvu-event-e-0", "orvu-call-e", "orvu-ending-e", "orvu-allday-e", "orvu-conflict-2026-3-5",
          "orvu-travel-e", "orvu-invitation-e", "orvu-event-e-0-snooze-30"})
        EXPECT_TRUE(ScheduledNotification::isOwnIdentifier(QString::fromLatin1(own))) << own;
    // "orvu-eventual" begins with "orvu-event" but lacks the dash after it, so the dash is part of
    // the match. The capitals show that case counts.
    for (const char* foreign : {"", "orvu-", "pomodoro-done", "orvu-eventual", "ORVU-EVENT-e-0"})
        EXPECT_FALSE(ScheduledNotification::isOwnIdentifier(QString::fromLatin1(foreign))) << foreign;
}

TEST(NotificationPreferenceSnapshot, MissingAndMistypedValuesTakeTheirDefaults) {
    const auto empty = NotificationPreferenceSnapshot::load(*UserDefaults::inMemory());
    EXPECT_FALSE(empty.meetingEndingAlert);
    EXPECT_EQ(empty.meetingEndingMinutes, 0);
    EXPECT_TRUE(empty.conflictNotifications);
    EXPECT_FALSE(empty.remindOnlyRespondedEvents);
    EXPECT_EQ(empty.allDayAlertMinutesBefore, 0);
    EXPECT_EQ(empty.timedAlertMinutes, QList<qint64>{5});
    EXPECT_TRUE(empty.travelTimeEnabled);
    EXPECT_FALSE(empty.needsTravelDisabledCleanup);

    // Apart from the travel setting, each stored value differs from its default, so a key that is
    // not read fails its check.
    auto defaults = UserDefaults::inMemory();
    defaults->set(QStringLiteral("meetingEndingAlert"), true);
    defaults->set(QStringLiteral("meetingEndingMinutes"), qint64(7));
    defaults->set(QStringLiteral("conflictNotifications"), false);
    defaults->set(QStringLiteral("remindOnlyRespondedEvents"), true);
    defaults->set(QStringLiteral("allDayAlertMinutesBefore"), qint64(600));
    // A single number under this key becomes a list of one: 15 reads as {15}.
    defaults->set(QStringLiteral("notificationMinutesBefore"), qint64(15));
    // Text is not interpreted, so "no" leaves the default of true in force.
    defaults->set(QStringLiteral("travelTimeEnabled"), QStringLiteral("no"));
    const auto stored = NotificationPreferenceSnapshot::load(*defaults);
    EXPECT_TRUE(stored.meetingEndingAlert);
    EXPECT_EQ(stored.meetingEndingMinutes, 7);
    EXPECT_FALSE(stored.conflictNotifications);
    EXPECT_TRUE(stored.remindOnlyRespondedEvents);
    EXPECT_EQ(stored.allDayAlertMinutesBefore, 600);
    EXPECT_EQ(stored.timedAlertMinutes, QList<qint64>{15});
    EXPECT_TRUE(stored.travelTimeEnabled);  // not a Boolean

    // A real false does turn travel time off, and it also raises the cleanup flag, which stayed
    // false when the key was missing.
    defaults->set(QStringLiteral("travelTimeEnabled"), false);
    const auto travelOff = NotificationPreferenceSnapshot::load(*defaults);
    EXPECT_FALSE(travelOff.travelTimeEnabled);
    EXPECT_TRUE(travelOff.needsTravelDisabledCleanup);
}

}  // namespace
}  // namespace orvu
