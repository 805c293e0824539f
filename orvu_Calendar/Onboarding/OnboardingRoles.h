#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>
#include <stdexcept>

#include "OrvuSync/CalendarSyncProgress.h"
#include "orvu_Calendar/Accounts/SignInUnavailableError.h"

namespace orvu {

// How the connect page obtains the account: a real Google sign-in, or the
// account already signed in, reused.
enum class OnboardingGoogleSignInMode { live, existingAccount };

// The notification authorisation states the onboarding pages show.
enum class NotificationAuthorizationStatus {
    notDetermined = 0,
    denied = 1,
    authorized = 2,
    provisional = 3,
    ephemeral = 4
};

// The account side of the connect page (the account service implements it).
class OnboardingAccountConnecting {
public:
    virtual ~OnboardingAccountConnecting() = default;
    virtual bool hasConnectedAccount() const = 0;
    // The connected Google account e-mails, in order.
    virtual QStringList accounts() const = 0;
    // The stored display name, else the e-mail itself.
    virtual QString displayName(const QString& email) const = 0;
    // The account's current Google e-mail when one is stored, else the e-mail.
    virtual QString currentEmail(const QString& email) const = 0;
    // The interactive Google sign-in; throws AuthenticationFlowError
    // (canceled) when the user cancels, SignInUnavailableError when sign-in is
    // not set up or Google cannot be reached, another error on failure.
    virtual QCoro::Task<void> signIn() = 0;
    // Ends a running signIn() with AuthenticationFlowError (canceled); the
    // connect page calls it when it leaves during a sign-in it started by
    // itself. Does nothing when no sign-in runs.
    virtual void cancelSignIn() {}
};

// Notification permission (the notification service implements it). On the
// desktop "authorised" means a notification server answers on the session bus.
class OnboardingNotificationAuthorizing {
public:
    virtual ~OnboardingNotificationAuthorizing() = default;
    virtual QCoro::Task<NotificationAuthorizationStatus> authorizationStatus() = 0;
    // Never throws; the status after asking.
    virtual QCoro::Task<NotificationAuthorizationStatus> requestAuthorization() = 0;
};

// The first download (the sync manager implements it).
class OnboardingCalendarSynchronizing {
public:
    virtual ~OnboardingCalendarSynchronizing() = default;
    // The first sync with its follow-ups; throws the sync's error.
    virtual QCoro::Task<void> performFirstSync() = 0;
    // The running pass's counts, or none without a repository.
    virtual std::optional<CalendarSyncProgress> syncProgress() const = 0;
};

}  // namespace orvu
