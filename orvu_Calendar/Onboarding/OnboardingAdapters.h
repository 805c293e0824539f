#pragma once

#include <QtDBus/QDBusConnection>
#include <functional>
#include <memory>

#include "orvu_Calendar/Onboarding/OnboardingRoles.h"

namespace orvu {

class AuthenticationService;
class Clock;
class Diagnostics;
class ProductAnalytics;
class SyncManager;

// The connect page's account role over the application's account service.
// signIn() drops the credentials it returns; the sign-in's own 10-minute
// wait for the browser is the only time-out. Main thread.
class AuthenticationOnboardingAccounts : public OnboardingAccountConnecting {
public:
    explicit AuthenticationOnboardingAccounts(std::shared_ptr<AuthenticationService> service);

    bool hasConnectedAccount() const override;
    QStringList accounts() const override;
    QString displayName(const QString& email) const override;
    QString currentEmail(const QString& email) const override;
    QCoro::Task<void> signIn() override;
    void cancelSignIn() override;

private:
    std::shared_ptr<AuthenticationService> m_service;
};

// Notification "permission" on the desktop: authorised while a notification
// server owns org.freedesktop.Notifications on the session bus, denied
// otherwise (also without a session bus). There is nothing to ask, so
// requestAuthorization() looks again and answers the same way. The bus
// is asked without blocking the main thread.
class DesktopNotificationAuthorizer : public OnboardingNotificationAuthorizing {
public:
    static constexpr const char* kServiceName = "org.freedesktop.Notifications";

    explicit DesktopNotificationAuthorizer(QDBusConnection bus = QDBusConnection::sessionBus());

    QCoro::Task<NotificationAuthorizationStatus> authorizationStatus() override;
    QCoro::Task<NotificationAuthorizationStatus> requestAuthorization() override;

private:
    QDBusConnection m_bus;
};

// The first download in the sync manager's hands. performFirstSync() runs
// one cycle through runFirstSyncForOnboarding(); when it counts it records
// calendarConnected, starts the push-registration refresh (which runs on its
// own, nobody waits for it) and starts the sync loop. When it fails it hands
// the error to Diagnostics under "onboarding_first_sync" and throws it again.
// The manager is held weakly: one destroyed meanwhile ends the run quietly
// after the cycle. `analytics`, `diagnostics` (and the hook) must outlive the
// runs; any of them may be null. Main thread.
class SyncManagerOnboardingSynchronizer : public OnboardingCalendarSynchronizing {
public:
    SyncManagerOnboardingSynchronizer(SyncManager* manager, std::shared_ptr<Clock> clock,
                                      ProductAnalytics* analytics, Diagnostics* diagnostics,
                                      std::function<void()> refreshPushRegistration);

    QCoro::Task<void> performFirstSync() override;
    std::optional<CalendarSyncProgress> syncProgress() const override;

    struct Parts;

private:
    std::shared_ptr<Parts> m_parts;
};

}  // namespace orvu
