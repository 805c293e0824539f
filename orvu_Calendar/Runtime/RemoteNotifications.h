#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariantMap>

namespace orvu {

// Receives what the push transport delivers. Only Orvu's own push transport
// may call it: a silent push resets a calendar's sync checkpoints, so no bus
// method or URL ever reaches these operations.
class SilentPushReceiver {
public:
    virtual ~SilentPushReceiver() = default;
    // The transport's device token, as lower-case hexadecimal text.
    virtual void updateDeviceToken(const QString& token) = 0;
    // Resets the stored sync checkpoints of the Google calendar `calendarId`.
    virtual void handleSilentPush(const QString& calendarId) = 0;
    // Asks the sync manager for one push-triggered cycle.
    virtual void triggerImmediateSyncFromPush() = 0;
};

// Where the push transport hands the device identity and each push (the
// application delegate): it routes them on to the SilentPushReceiver.
class RemoteNotificationRouter {
public:
    virtual ~RemoteNotificationRouter() = default;
    virtual void setSilentPushReceiver(SilentPushReceiver* receiver) = 0;
    virtual void didRegisterForRemoteNotifications(const QByteArray& deviceToken) = 0;
    virtual void didFailToRegisterForRemoteNotifications(const QString& error) = 0;
    virtual void handleRemoteNotification(const QVariantMap& userInfo) = 0;
};

}  // namespace orvu
