#pragma once

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include "OrvuFoundation/Time/Date.h"
#include "OrvuFoundation/Time/DateComponents.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"

namespace orvu {

// A button of a notification: its identifier comes back in the response.
struct NotificationAction {
    QString identifier;
    QString title;
    bool foreground = false;   // brings the application forward when chosen
    bool destructive = false;  // shown as a warning where the desktop can

    bool operator==(const NotificationAction&) const = default;
};

// A named set of buttons; a request names its category.
struct NotificationCategory {
    QString identifier;
    QList<NotificationAction> actions;
    QString hiddenPreviewsPlaceholder;  // shown instead of the body where previews are hidden

    bool operator==(const NotificationCategory&) const = default;
};

// When a request fires. A calendar trigger names a wall-clock minute (year,
// month, day, hour and minute). Made with atInstant(), it also keeps the
// instant that minute meant when it was made, and fires at that instant
// whatever the zone in force: a minute the clock shows twice (the hour
// repeated when summer time ends) is told apart, and a change of zone, or
// a restart in another one, moves nothing. A calendar trigger without an
// instant (atMinute(), a request stored before instants were kept) is read
// in the zone in force when it comes due, so it follows a zone change. An
// interval trigger fires that many seconds after the request is added.
struct NotificationTrigger {
    enum class Kind { calendar, interval };
    Kind kind = Kind::interval;
    DateComponents components;  // calendar
    std::optional<Date> date;   // calendar: the instant the components were read from
    double interval = 1;        // interval, seconds

    static NotificationTrigger atMinute(int year, int month, int day, int hour, int minute) {
        NotificationTrigger trigger;
        trigger.kind = Kind::calendar;
        trigger.components.year = year;
        trigger.components.month = month;
        trigger.components.day = day;
        trigger.components.hour = hour;
        trigger.components.minute = minute;
        return trigger;
    }
    // The minute of `instant` on the wall clock of `calendar`, firing at the
    // start of that minute; nullopt for an instant the calendar cannot read.
    static std::optional<NotificationTrigger> atInstant(const GregorianCalendar& calendar, Date instant) {
        const DateComponents parts =
            calendar.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day |
                                    CalendarComponent::Hour | CalendarComponent::Minute |
                                    CalendarComponent::Second | CalendarComponent::Nanosecond,
                                instant);
        if (!parts.year || !parts.month || !parts.day || !parts.hour || !parts.minute) return std::nullopt;
        NotificationTrigger trigger =
            atMinute(*parts.year, *parts.month, *parts.day, *parts.hour, *parts.minute);
        trigger.date =
            instant.addingSeconds(-(parts.second.value_or(0) + parts.nanosecond.value_or(0) / 1e9));
        return trigger;
    }
    static NotificationTrigger after(double seconds) {
        NotificationTrigger trigger;
        trigger.interval = seconds;
        return trigger;
    }

    bool operator==(const NotificationTrigger&) const = default;
};

// One local notification, pending until its trigger fires.
struct NotificationRequest {
    QString identifier;  // a request added again under the same identifier replaces the old one
    QString title;
    QString body;
    QString category;
    QString thread;  // the desktop may group notifications of one thread
    QMap<QString, QString> userInfo;
    bool hasSound = true;
    int interruptionLevel = 1;  // 0 passive, 1 active
    double relevanceScore = 0;
    NotificationTrigger trigger;
    // The identifier of a delivered notification this one takes the place of
    // (a snoozed copy names the reminder it came from): shown, it replaces
    // that notification on the desktop rather than standing beside it, also
    // when that one was closed after the request was added. Empty: none.
    QString inPlaceOf;

    bool operator==(const NotificationRequest&) const = default;
};

// A request the desktop shows (or showed and has not yet closed).
struct DeliveredNotification {
    NotificationRequest request;
    Date date;  // when it was handed to the desktop
};

// The user chose a button of a delivered notification, or clicked its body
// (kDefaultActionIdentifier).
struct NotificationResponse {
    static constexpr const char* kDefaultActionIdentifier = "default";

    QString actionIdentifier;
    NotificationRequest request;
};

// A request the centre cannot take: its text says why. Nothing was changed.
class NotificationRequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The application's local notifications: pending requests wait for their
// trigger, then the desktop shows them; the centre keeps the delivered ones
// until the desktop closes them. Main thread only.
class LocalNotificationCenter {
public:
    using ResponseHandler = std::function<void(const NotificationResponse&)>;

    virtual ~LocalNotificationCenter() = default;

    // Replaces the set of categories; requests read their buttons from it
    // when they are shown.
    virtual void setCategories(const QList<NotificationCategory>& categories) = 0;
    virtual QList<NotificationCategory> categories() const = 0;
    // Registers `own` beside the categories others registered: each replaces
    // its earlier copy of the same identifier, so registering again adds nothing.
    void mergeCategories(const QList<NotificationCategory>& own) {
        QList<NotificationCategory> merged = categories();
        for (const NotificationCategory& category : own) {
            auto existing =
                std::find_if(merged.begin(), merged.end(), [&](const NotificationCategory& candidate) {
                    return candidate.identifier == category.identifier;
                });
            if (existing != merged.end())
                *existing = category;
            else
                merged.append(category);
        }
        setCategories(merged);
    }

    // Adds the request, or replaces the pending one of the same identifier.
    // Throws NotificationRequestError for a request without an identifier,
    // with a trigger that names no time, or when it cannot be kept.
    virtual void add(const NotificationRequest& request) = 0;
    // The requests whose trigger has not fired yet, in the order they were added.
    virtual QList<NotificationRequest> pendingRequests() const = 0;
    // Unknown identifiers are ignored.
    virtual void removePendingRequests(const QStringList& identifiers) = 0;

    virtual QList<DeliveredNotification> deliveredNotifications() const = 0;
    // Closes the shown notifications of these identifiers; unknown ones are ignored.
    virtual void removeDeliveredNotifications(const QStringList& identifiers) = 0;

    // The count on the application's launcher icon; 0 hides it.
    virtual void setBadgeCount(int count) = 0;

    // Called with each response the user gives to a delivered notification.
    // Once the handler returns, the notification is closed: an answered
    // notification leaves the desktop, whether or not the desktop takes it
    // away by itself, and deliveredNotifications() no longer lists it.
    virtual void setResponseHandler(ResponseHandler handler) = 0;
};

}  // namespace orvu
