#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <vector>

#include "OrvuCore/Preferences/TimeDisplayMode.h"
#include "OrvuDesktop/Notifications/LocalNotificationCenter.h"
#include "OrvuPersistence/PersistentModel.h"

namespace orvu {

class UserDefaults;

// One local notification the planner wants pending, as a plain value that may
// cross threads (the centre's requests stay on the main thread). Every
// identifier begins with one of the prefixes below and names its event;
// `userInfo` always carries "eventID".
//
//   centre.add(record.makeRequest());
//   ScheduledNotification::fromRequest(record.makeRequest()) == record  // for every planned record
struct ScheduledNotification {
    using Trigger = NotificationTrigger;

    static constexpr const char* kEventPrefix = "orvu-event-";  // + event id + "-" + reminder index
    static constexpr const char* kCallPrefix = "orvu-call-";
    static constexpr const char* kEndingPrefix = "orvu-ending-";
    static constexpr const char* kAllDayPrefix = "orvu-allday-";
    static constexpr const char* kConflictPrefix = "orvu-conflict-";  // + year-month-day of the earlier start
    static constexpr const char* kTravelPrefix = "orvu-travel-";
    static constexpr const char* kInvitationPrefix = "orvu-invitation-";
    static constexpr const char* kSnoozeMarker = "-snooze-";

    static constexpr const char* kEventCategory = "ORVU_EVENT";
    static constexpr const char* kCallCategory = "ORVU_EVENT_CALL";
    static constexpr const char* kTravelCategory = "ORVU_TRAVEL";
    static constexpr const char* kInvitationCategory = "ORVU_INVITATION";

    static constexpr const char* kEventsThread = "orvu-events";
    static constexpr const char* kCallsThread = "orvu-calls";
    static constexpr const char* kAllDayThread = "orvu-allday";
    static constexpr const char* kTravelThread = "orvu-travel";
    static constexpr const char* kInvitationsThread = "orvu-invitations";

    static constexpr const char* kEventIDKey = "eventID";
    static constexpr const char* kCalendarIDKey = "calendarID";
    static constexpr const char* kConferenceLinkKey = "conferenceLink";
    static constexpr const char* kAccountEmailKey = "accountEmail";

    static constexpr int kPassive = 0;
    static constexpr int kActive = 1;

    QString identifier;
    QString title;
    QString body;
    QString category;
    QString thread;
    QMap<QString, QString> userInfo;
    bool hasSound = true;
    int interruptionLevel = kActive;
    double relevanceScore = 0;
    Trigger trigger;

    // The record of a request. A trigger that names no time (an interval that
    // is not a positive number, a calendar trigger without any field) reads
    // as an interval of 1 second.
    static ScheduledNotification fromRequest(const NotificationRequest& request);
    // A new request for the centre; triggers never repeat.
    NotificationRequest makeRequest() const;
    // The identifier belongs to one of this application's notifications.
    static bool isOwnIdentifier(const QString& identifier);

    bool operator==(const ScheduledNotification&) const = default;
};

// What one planning run wants, and what the later steps of a reschedule need.
struct ScheduledNotificationPlan {
    std::vector<ScheduledNotification> requests;  // in plan order
    // Google ids of the visible calendars of the signed-in accounts, notifying or not.
    QSet<QString> activeCalendarIDs;
    // Every timed event that passed the filters, also those that got no alerts.
    std::vector<PersistentIdentifier> travelSourceIDs;
    // Stored travel blocks whose event is gone from the planned window.
    QStringList orphanTravelBlockIDs;
    // Timed events the window's query returned, before any filter.
    int candidateCount = 0;
};

// The notification preferences, read once per reschedule.
struct NotificationPreferenceSnapshot {
    static constexpr const char* kMeetingEndingAlertKey = "meetingEndingAlert";
    static constexpr const char* kMeetingEndingMinutesKey = "meetingEndingMinutes";
    static constexpr const char* kConflictNotificationsKey = "conflictNotifications";
    static constexpr const char* kRemindOnlyRespondedEventsKey = "remindOnlyRespondedEvents";
    static constexpr const char* kAllDayAlertMinutesBeforeKey = "allDayAlertMinutesBefore";

    bool meetingEndingAlert = false;
    qint64 meetingEndingMinutes = 0;  // 0 or less: 3
    bool conflictNotifications = true;
    bool remindOnlyRespondedEvents = false;
    qint64 allDayAlertMinutesBefore = 0;  // 0 or less: no all-day alerts
    QList<qint64> timedAlertMinutes{5};
    bool travelTimeEnabled = true;
    bool needsTravelDisabledCleanup = false;
    // The clock form the bodies write times in ("timeFormat").
    TimeDisplayMode timeMode = TimeDisplayMode::system;

    // Never fails: a missing or mistyped value takes its default.
    static NotificationPreferenceSnapshot load(const UserDefaults& defaults);
};

}  // namespace orvu
