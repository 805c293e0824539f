/*
 * Bridges the onboarding pages' role interfaces to the account service, the desktop's notification
 * server and the sync manager. The account adapter forwards to a service that may be null and then
 * answers with empty or unchanged values. The notification adapter answers both of its questions
 * with the same bus lookup. The synchronizer runs the first sync as a free coroutine over a shared
 * Parts block, and reports failure by rethrowing after telling Diagnostics.
 */
#include "orvu_Calendar/Onboarding/OnboardingAdapters.h"

#include <QCoro/QCoroSignal>
#include <QtCore/QPointer>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusPendingCallWatcher>
#include <QtDBus/QDBusPendingReply>

#include "OrvuFoundation/Async/Clock.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Accounts/AuthenticationService.h"
#include "orvu_Calendar/Accounts/SignInUnavailableError.h"
#include "orvu_Calendar/Diagnostics/Diagnostics.h"
#include "orvu_Calendar/Runtime/FirstSyncWait.h"
#include "orvu_Calendar/Diagnostics/ProductAnalytics.h"

namespace orvu {

namespace {

// Whether the bus names an owner of the notification service, asked
// without blocking; no bus, or no answer, means none.
QCoro::Task<NotificationAuthorizationStatus> notificationServerStatus(QDBusConnection bus) {
    if (!bus.isConnected()) co_return NotificationAuthorizationStatus::denied;
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << QString::fromLatin1(DesktopNotificationAuthorizer::kServiceName);
    QDBusPendingReply<bool> reply = bus.asyncCall(ask);
    // Only a reply still pending is awaited. The watcher lives in the coroutine's frame, so it
    // exists until its signal resumes the coroutine.
    if (!reply.isFinished()) {
        QDBusPendingCallWatcher watcher(reply);
        co_await qCoro(&watcher, &QDBusPendingCallWatcher::finished);
    }
    // value() is read only from a valid reply without an error, so a failed call ends up as "no
    // owner", just like an answer of false.
    const bool owned = reply.isValid() && !reply.isError() && reply.value();
    co_return owned ? NotificationAuthorizationStatus::authorized : NotificationAuthorizationStatus::denied;
}

}  // namespace

// ---- AuthenticationOnboardingAccounts ----

AuthenticationOnboardingAccounts::AuthenticationOnboardingAccounts(
    std::shared_ptr<AuthenticationService> service)
    : m_service(std::move(service)) {}

// Derived from accounts(), so a null service counts as no connected account.
bool AuthenticationOnboardingAccounts::hasConnectedAccount() const {
    return !accounts().isEmpty();
}

QStringList AuthenticationOnboardingAccounts::accounts() const {
    return m_service ? m_service->accounts() : QStringList();
}

// Without a service the address stands in for the name, so the caller still has something to show.
QString AuthenticationOnboardingAccounts::displayName(const QString& email) const {
    return m_service ? m_service->displayName(email) : email;
}

QString AuthenticationOnboardingAccounts::currentEmail(const QString& email) const {
    return m_service ? m_service->currentEmail(email) : email;
}

// Hands on the task of signInToGoogle() instead of awaiting it here. A null service is passed
// along as it is.
QCoro::Task<void> AuthenticationOnboardingAccounts::signIn() {
    return signInToGoogle(m_service);
}

void AuthenticationOnboardingAccounts::cancelSignIn() {
    if (m_service) m_service->cancelSignIn();
}

// ---- DesktopNotificationAuthorizer ----

DesktopNotificationAuthorizer::DesktopNotificationAuthorizer(QDBusConnection bus) : m_bus(std::move(bus)) {}

// The connection is passed by value into the coroutine, so a running lookup does not depend on
// this object staying alive.
QCoro::Task<NotificationAuthorizationStatus> DesktopNotificationAuthorizer::authorizationStatus() {
    return notificationServerStatus(m_bus);
}

QCoro::Task<NotificationAuthorizationStatus> DesktopNotificationAuthorizer::requestAuthorization() {
    return notificationServerStatus(m_bus);
}

// ---- SyncManagerOnboardingSynchronizer ----

struct SyncManagerOnboardingSynchronizer::Parts {
    // Turns null when the manager is destroyed, so it must be tested again after every suspension.
    QPointer<SyncManager> manager;
    std::shared_ptr<Clock> clock;
    ProductAnalytics* analytics = nullptr;
    Diagnostics* diagnostics = nullptr;
    // May be empty; firstSync() tests it before the call.
    std::function<void()> refreshPushRegistration;
};

namespace {

// Takes the shared pointer by value: the coroutine's frame keeps Parts alive even if the
// synchronizer goes away during the download.
QCoro::Task<void> firstSync(std::shared_ptr<SyncManagerOnboardingSynchronizer::Parts> parts) {
    try {
        // Without a manager no cycle can run: that is a first sync that did not finish.
        auto cycle = runFirstSyncForOnboarding(parts->manager, parts->clock);
        // Awaited inside the try block, so an error that only surfaces when the cycle ends is
        // captured too.
        co_await std::move(cycle);
    } catch (...) {
        if (parts->diagnostics)
            parts->diagnostics->capture(std::current_exception(),
                                        QString::fromLatin1(Diagnostics::kAreaOnboardingFirstSync));
        // Rethrowing passes the failure to the caller and skips the steps below, so a failed first
        // sync is not counted and starts no loop.
        throw;
    }
    if (parts->analytics) parts->analytics->record(CounterEvent::calendarConnected());
    if (parts->refreshPushRegistration) parts->refreshPushRegistration();
    if (parts->manager) parts->manager->startSyncLoop(false);
}

}  // namespace

SyncManagerOnboardingSynchronizer::SyncManagerOnboardingSynchronizer(
    SyncManager* manager, std::shared_ptr<Clock> clock, ProductAnalytics* analytics, Diagnostics* diagnostics,
    std::function<void()> refreshPushRegistration)
    : m_parts(std::make_shared<Parts>(
          Parts{manager, std::move(clock), analytics, diagnostics, std::move(refreshPushRegistration)})) {}

QCoro::Task<void> SyncManagerOnboardingSynchronizer::performFirstSync() {
    return firstSync(m_parts);
}

// No manager, or one without a repository, gives nullopt, which the download bar shows as a
// download of unknown size.
std::optional<CalendarSyncProgress> SyncManagerOnboardingSynchronizer::syncProgress() const {
    if (!m_parts->manager || !m_parts->manager->repository()) return std::nullopt;
    return m_parts->manager->repository()->syncProgress();
}

}  // namespace orvu
