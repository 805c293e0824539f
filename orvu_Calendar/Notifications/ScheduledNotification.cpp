#include "orvu_Calendar/Notifications/ScheduledNotification.h"

#include <cmath>

#include "OrvuCore/Preferences/TravelTimePreferences.h"
#include "OrvuCore/Store/ReminderPreferences.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"

namespace orvu {

namespace {

bool namesTime(const NotificationTrigger& trigger) {
    if (trigger.kind == NotificationTrigger::Kind::interval)
        return std::isfinite(trigger.interval) && trigger.interval > 0;
    return trigger.components != DateComponents{};
}

}  // namespace

ScheduledNotification ScheduledNotification::fromRequest(const NotificationRequest& request) {
    ScheduledNotification record;
    record.identifier = request.identifier;
    record.title = request.title;
    record.body = request.body;
    record.category = request.category;
    record.thread = request.thread;
    record.userInfo = request.userInfo;
    record.hasSound = request.hasSound;
    record.interruptionLevel = request.interruptionLevel;
    record.relevanceScore = request.relevanceScore;
    record.trigger = namesTime(request.trigger) ? request.trigger : NotificationTrigger::after(1);
    return record;
}

NotificationRequest ScheduledNotification::makeRequest() const {
    NotificationRequest request;
    request.identifier = identifier;
    request.title = title;
    request.body = body;
    request.category = category;
    request.thread = thread;
    request.userInfo = userInfo;
    request.hasSound = hasSound;
    request.interruptionLevel = interruptionLevel;
    request.relevanceScore = relevanceScore;
    request.trigger = trigger;
    return request;
}

bool ScheduledNotification::isOwnIdentifier(const QString& identifier) {
    for (const char* prefix : {kEventPrefix, kCallPrefix, kEndingPrefix, kAllDayPrefix, kConflictPrefix,
                               kTravelPrefix, kInvitationPrefix})
        if (identifier.startsWith(QLatin1String(prefix))) return true;
    return false;
}

NotificationPreferenceSnapshot NotificationPreferenceSnapshot::load(const UserDefaults& defaults) {
    NotificationPreferenceSnapshot snapshot;
    snapshot.meetingEndingAlert = defaults.boolValue(QLatin1String(kMeetingEndingAlertKey));
    snapshot.meetingEndingMinutes = defaults.integerValue(QLatin1String(kMeetingEndingMinutesKey));
    if (defaults.object(QLatin1String(kConflictNotificationsKey)).isValid())
        snapshot.conflictNotifications = defaults.boolValue(QLatin1String(kConflictNotificationsKey));
    snapshot.remindOnlyRespondedEvents = defaults.boolValue(QLatin1String(kRemindOnlyRespondedEventsKey));
    snapshot.allDayAlertMinutesBefore = defaults.integerValue(QLatin1String(kAllDayAlertMinutesBeforeKey));
    snapshot.timedAlertMinutes = ReminderPreferences::defaultTimedAlertMinutes(defaults);
    snapshot.travelTimeEnabled =
        defaults.boolean(QLatin1String(TravelTimePreferences::enabledDefaultsKey)).value_or(true);
    snapshot.needsTravelDisabledCleanup =
        TravelTimePreferences::needsDisabledCleanup(snapshot.travelTimeEnabled, defaults);
    snapshot.timeMode = TimeDisplayModes::current(defaults);
    return snapshot;
}

}  // namespace orvu
