/*
 * Runs push for Google calendars: timer ticks and outside events start registration passes,
 * incoming pushes lead to checkpoint resets and syncs, and accounts that stay silent too long are
 * recovered. A start or a new device token goes through syncRegistrations(), which ends in
 * runChannelRegistration(); ticks and silence recovery enter there directly. That method lets one
 * reconciliation run at a time, shared through m_channelRegistration. stop() cancels
 * m_registrationCancel, and start() replaces it before new work can pass the checks. Much of the
 * work is not awaited, so coroutines that still need the service after a suspension test a
 * QPointer to it first.
 */
#include "orvu_Calendar/Push/PushChannelService.h"

#include <QtCore/QLoggingCategory>
#include <algorithm>
#include <exception>

#include "OrvuFoundation/Async/OneShotCompletion.h"
#include "OrvuFoundation/Async/WallClockTimer.h"
#include "OrvuFoundation/Defaults/NotificationCenter.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncActor.h"
#include "OrvuSync/SyncManager.h"
#include "orvu_Calendar/Push/PushStoredValues.h"
#include "orvu_Calendar/Push/Relay/PushDeviceRegistration.h"
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"

namespace orvu {

namespace {

const QLoggingCategory& pushLog() {
    return log::category("PushChannelService");
}

// Resets the pushed calendar's checkpoints on the sync actor; the repository
// is held for the whole reset.
QCoro::Task<void> resetPushedCalendar(std::shared_ptr<CalendarRepository> repository, QString calendarID) {
    try {
        auto reset = repository->syncActor().resetCheckpoints(std::move(calendarID));
        co_await std::move(reset);
    } catch (...) {
        qCWarning(pushLog()) << "Couldn't invalidate pushed calendar checkpoint";
    }
}

}  // namespace

PushChannelService::PushChannelService(Environment environment, QObject* parent)
    : QObject(parent), m_environment(std::move(environment)) {
    if (!m_environment.defaults) m_environment.defaults = UserDefaults::standard();
    // m_devices is shared with running coroutines and can outlive the service, so its callbacks
    // hold a QPointer. Once the service is gone they answer disabled, cancelled and no account
    // list, which differs from an empty list.
    QPointer<PushChannelService> self(this);
    PushDeviceRegistration::Environment devices;
    devices.relay = m_environment.relay;
    devices.defaults = m_environment.defaults;
    devices.isEnabled = [self] { return self && self->m_isEnabled; };
    devices.isCancelled = [self] { return !self || self->isCancelled(); };
    devices.signedInAccounts = [self]() -> std::optional<QStringList> {
        if (!self) return std::nullopt;
        return self->signedInAccounts();
    };
    devices.googleSubject = m_environment.googleSubject;
    m_devices = PushDeviceRegistration::create(std::move(devices));
    // The raw this is enough here: the service owns the timer, so the callback goes when the
    // service does. The m_tickRunning test drops a tick that comes due while the previous one is
    // still suspended, instead of queueing it.
    m_refreshTimer = std::make_unique<WallClockTimer>(
        m_environment.clock,
        m_environment.notifications ? m_environment.notifications : &NotificationCenter::defaultCenter(),
        [this] {
            if (!m_tickRunning) static_cast<void>(refreshTick());
        });
}

PushChannelService::~PushChannelService() {
    m_registrationCancel.cancel();
}

// ---- Switching on and off ----

void PushChannelService::setEnabled(bool enabled) {
    if (enabled == m_isEnabled) return;
    m_isEnabled = enabled;
    Q_EMIT isEnabledChanged(enabled);
    if (enabled) {
        start();
        return;
    }
    stop();
    if (m_environment.stopTransport) m_environment.stopTransport();
    setActive(false);
    reportPushActive(false);
}

void PushChannelService::start() {
    if (!m_isEnabled) return;
    // stop() leaves a cancelled token behind, and runChannelRegistration() refuses to run under
    // one, so it must be replaced before the pass below. A token that is still live is kept, so a
    // second start() does not cut off the run in progress.
    if (m_registrationCancel.isCancelled()) m_registrationCancel = CancellationToken::create();
    static_cast<void>(syncRegistrations());
    startRefreshLoop();
    if (m_environment.startTransport) m_environment.startTransport();
}

void PushChannelService::startRefreshLoop() {
    m_refreshTimer->stop();
    m_refreshTimer->start();
}

// Leaves m_isEnabled as it is; setEnabled() changes that. Dropping the handle matters for a quick
// restart: the next runChannelRegistration() then begins a run of its own instead of waiting for
// the cancelled one.
void PushChannelService::stop() {
    m_refreshTimer->stop();
    m_registrationCancel.cancel();
    // The cancelled run finishes on its own; its caller leaves a newer
    // handle alone.
    m_channelRegistration.reset();
}

bool PushChannelService::isRefreshLoopRunning() const {
    return m_refreshTimer->isRunning();
}

bool PushChannelService::hasRelayEndpoint() const {
    return m_environment.relay && m_environment.relay->isConfigured();
}

void PushChannelService::setRepository(std::shared_ptr<CalendarRepository> repository) {
    m_repository = std::move(repository);
}

void PushChannelService::setSyncCoordinator(SyncManager* coordinator) {
    m_syncCoordinator = coordinator;
}

// ---- Consent and sign-in ----

void PushChannelService::consentDeclined() {
    const QStringList accounts = signedInAccounts().value_or(QStringList());
    // The accounts are remembered as pending before anything is switched off, because
    // syncRegistrations() flushes pending unregistrations even while push is disabled. A direct
    // attempt below that is cut short leaves them for a later pass.
    for (const QString& account : accounts) m_devices->rememberPendingDeviceUnregistration(account, std::nullopt);
    setEnabled(false);
    static_cast<void>(unregisterAccounts(accounts));
}

void PushChannelService::consentGranted() {
    setEnabled(true);
    if (signedInAccounts().value_or(QStringList()).isEmpty()) return;
    // setEnabled() does nothing when push was already on, so the transport is asked for here as
    // well. Coming from off, start() has asked for it once already, and this is a second call.
    if (m_environment.startTransport) m_environment.startTransport();
    if (hasRelayEndpoint() && m_environment.registerForRemoteNotifications)
        m_environment.registerForRemoteNotifications();
}

void PushChannelService::startIfConsented() {
    if (!m_environment.isConsented || !m_environment.isConsented()) return;
    // A sign-in gives paused accounts a new chance at a relay credential.
    if (m_environment.relay)
        for (const QString& account : signedInAccounts().value_or(QStringList())) m_environment.relay->resumeAccount(account);
    start();
    if (hasRelayEndpoint() && m_environment.registerForRemoteNotifications)
        m_environment.registerForRemoteNotifications();
}

// ---- Registration passes ----

void PushChannelService::setDeviceToken(const QString& tokenHex) {
    m_deviceTokenHex = tokenHex;
    m_devices->setDeviceTokenHex(tokenHex);
    m_environment.defaults->set(QString::fromLatin1(kLastDeviceTokenKey), tokenHex);
    static_cast<void>(syncRegistrations());
}

QCoro::Task<void> PushChannelService::syncRegistrations() {
    QPointer<PushChannelService> self(this);
    const std::shared_ptr<PushDeviceRegistration> devices = m_devices;
    auto flushPendingUnregistrationsTask = devices->flushPendingUnregistrations();
    co_await std::move(flushPendingUnregistrationsTask);
    // The flush above runs even while push is off, so devices given up on a declined consent can
    // still be unregistered; uploading is for the enabled state only. self is tested first because
    // m_isEnabled may no longer exist.
    if (!self || !m_isEnabled) co_return;
    auto registerDeviceForAllAccountsTask = registerDeviceForAllAccounts();
    co_await std::move(registerDeviceForAllAccountsTask);
}

QCoro::Task<void> PushChannelService::registerDeviceForAllAccounts() {
    if (!m_isEnabled || !hasRelayEndpoint()) co_return;
    if (!m_deviceTokenHex || !m_repository) co_return;
    const std::optional<QStringList> accounts = signedInAccounts();
    if (!accounts || accounts->isEmpty()) co_return;
    QPointer<PushChannelService> self(this);
    const std::shared_ptr<PushDeviceRegistration> devices = m_devices;
    const QString token = *m_deviceTokenHex;
    for (const QString& account : *accounts) {
        if (!devices->canRegisterDevice(account)) continue;
        auto uploadDeviceTokenTask = devices->uploadDeviceToken(account, token);
        co_await std::move(uploadDeviceTokenTask);
        if (!self) co_return;
    }
    auto runChannelRegistrationTask = runChannelRegistration();
    co_await std::move(runChannelRegistrationTask);
}

QCoro::Task<void> PushChannelService::runChannelRegistration() {
    if (!m_isEnabled || isCancelled()) co_return;
    // A second caller joins the run in progress and gets no pass of its own. The local copy keeps
    // the completion alive if stop() resets the member while this caller waits.
    if (m_channelRegistration) {
        const std::shared_ptr<OneShotCompletion> running = m_channelRegistration;
        OneShotCompletion::Awaiter waiting{running};
        co_await waiting;
        co_return;
    }
    QPointer<PushChannelService> self(this);
    const auto flight = std::make_shared<OneShotCompletion>();
    m_channelRegistration = flight;
    try {
        auto reconcileChannelsTask = reconcileChannels();
        co_await std::move(reconcileChannelsTask);
    } catch (...) {
        qCWarning(pushLog()) << "Channel reconciliation ended with an error";
    }
    // After a stop() and a new start() the member may belong to a newer run, so only this run's
    // own handle is cleared. finish() stands outside the test, because callers waiting on this run
    // must be released even when the service is gone.
    if (self && m_channelRegistration == flight) m_channelRegistration.reset();
    flight->finish();
}

QCoro::Task<void> PushChannelService::refreshTick() {
    QPointer<PushChannelService> self(this);
    // Taken at the start, so a stop() during the registration skips the silence check even if
    // start() has put a new token in place by then.
    const CancellationToken cancel = m_registrationCancel;
    ++m_refreshTicks;
    m_tickRunning = true;
    if (m_isEnabled && hasRelayEndpoint()) {
        auto runChannelRegistrationTask = runChannelRegistration();
        co_await std::move(runChannelRegistrationTask);
        if (!self) co_return;
    }
    if (!cancel.isCancelled()) {
        auto checkForSilenceTask = checkForSilence(QStringLiteral("tick"));
        co_await std::move(checkForSilenceTask);
        if (!self) co_return;
    }
    m_tickRunning = false;
}

QCoro::Task<void> PushChannelService::unregisterAccounts(QStringList accounts) {
    QStringList distinct;
    for (const QString& account : accounts)
        if (!distinct.contains(account)) distinct.append(account);
    if (distinct.isEmpty()) co_return;
    QPointer<PushChannelService> self(this);
    const std::shared_ptr<PushDeviceRegistration> devices = m_devices;
    // All accounts are marked before the first one is removed. reconcileChannels() leaves marked
    // accounts alone, so a run in progress makes no new channels for an account still waiting its
    // turn.
    for (const QString& account : distinct) devices->beginAccountUnregistration(account);
    for (const QString& account : distinct) {
        // Leaves the loop instead of returning, so the marks are still lifted below; m_devices is
        // held locally for that.
        if (!self) break;
        auto unregisterAccountTask = unregisterAccount(account);
        co_await std::move(unregisterAccountTask);
    }
    for (const QString& account : distinct) devices->endAccountUnregistration(account);
}

// ---- Pushes ----

QStringList PushChannelService::watchersOf(const QString& calendarId) const {
    QStringList accounts;
    for (const PushChannelRecord& record : loadRecords())
        if (record.calendarId == calendarId && !accounts.contains(record.accountEmail))
            accounts.append(record.accountEmail);
    return accounts;
}

void PushChannelService::handleSilentPush(const QString& calendarId) {
    // A push is outside input: it changes nothing unless push is on and a
    // signed-in account's channel watches the calendar.
    if (!m_isEnabled) return;
    const QStringList signedIn = signedInAccounts().value_or(QStringList());
    const QStringList watchers = watchersOf(calendarId);
    const bool watched = std::any_of(watchers.cbegin(), watchers.cend(),
                                     [&](const QString& account) { return signedIn.contains(account); });
    if (!watched) {
        qCInfo(pushLog()) << "Push for a calendar without a channel ignored";
        return;
    }
    if (m_repository) {
        const Clock::Duration now = m_environment.clock->monotonicNow();
        const auto last = m_lastCheckpointReset.constFind(calendarId);
        const auto interval = std::chrono::duration_cast<Clock::Duration>(
            std::chrono::duration<double>(kCheckpointResetIntervalSeconds));
        // At most one reset in 60 seconds per calendar, on the monotonic clock, so a changed
        // system time has no effect. After a reset at 100 s, a push at 130 s is skipped and one at
        // 160 s resets again. The time is stored before the reset runs, so pushes arriving
        // meanwhile do not start another, and a failed reset counts too.
        if (last == m_lastCheckpointReset.cend() || now - *last >= interval) {
            m_lastCheckpointReset.insert(calendarId, now);
            static_cast<void>(resetPushedCalendar(m_repository, calendarId));
        }
    }
    // Outside the interval test, so a push that resets nothing still counts as a sign of life.
    noteIncomingPush(calendarId);
}

void PushChannelService::triggerImmediateSyncFromPush() {
    if (!m_isEnabled) return;
    if (!m_syncCoordinator) {
        qCWarning(pushLog()) << "triggerImmediateSyncFromPush skipped — sync coordinator is nil";
        return;
    }
    static_cast<void>(m_syncCoordinator->requestPushSync());
}

// ---- State ----

std::optional<QStringList> PushChannelService::signedInAccounts() const {
    // nullopt means the list cannot be known and is not the same as an empty list: stopChannel(),
    // for one, does not ask Google on nullopt.
    if (!m_environment.signedInAccounts) return std::nullopt;
    return m_environment.signedInAccounts();
}

void PushChannelService::setActive(bool active) {
    if (active == m_isActive) return;
    m_isActive = active;
    Q_EMIT isActiveChanged(active);
}

void PushChannelService::reportPushActive(bool active) {
    if (m_syncCoordinator) m_syncCoordinator->setPushActive(active);
}

void PushChannelService::reportReconciledPushState() {
    // Unlike reportPushActive(), this weighs in the degraded periods. isDegraded() is true only
    // when every signed-in account is degraded, so one working account keeps push reported as
    // active.
    if (m_syncCoordinator) m_syncCoordinator->setPushActive(m_isActive && !isDegraded());
}

double PushChannelService::nowUnix() const {
    return m_environment.clock->now().unixSeconds();
}

QCoro::Task<void> PushChannelService::pause() {
    const std::shared_ptr<Clock> clock = m_environment.clock;
    try {
        auto sleepTask = clock->sleep(kChannelPause);
        co_await std::move(sleepTask);
    } catch (const CancelledError&) {
    }
}

// ---- Silence ----

QMap<QString, Date> PushChannelService::loadLastPushReceived() const {
    QMap<QString, Date> times;
    const QMap<QString, double> stored = push_values::numbers(*m_environment.defaults, kLastPushReceivedKey);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        times.insert(it.key(), Date::fromUnixSeconds(it.value()));
    return times;
}

void PushChannelService::saveLastPushReceived(const QMap<QString, Date>& times) {
    QMap<QString, double> stored;
    for (auto it = times.cbegin(); it != times.cend(); ++it) stored.insert(it.key(), it.value().unixSeconds());
    push_values::writeNumbers(*m_environment.defaults, kLastPushReceivedKey, stored);
}

void PushChannelService::noteIncomingPush(const QString& calendarId) {
    if (!m_isEnabled) return;
    const QStringList accounts = watchersOf(calendarId);
    if (accounts.isEmpty()) return;
    QMap<QString, Date> times = loadLastPushReceived();
    const Date now = m_environment.clock->now();
    for (const QString& account : accounts) {
        times.insert(account, now);
        clearSilenceBackoff(account);
        m_consecutiveSilentWindows.insert(account, 0);
    }
    saveLastPushReceived(times);
}

void PushChannelService::clearSilenceBackoff(const QString& account) {
    QVariantMap backoffs = push_values::dictionary(*m_environment.defaults, kSilenceRecoveryBackoffKey);
    // Without an entry there was no recovery to take back, so nothing is written or reported. With
    // one, recordSilenceRecovery() may have told the sync manager that push is inactive, and it
    // must hear the current state again.
    if (!backoffs.remove(account)) return;
    m_environment.defaults->set(QString::fromLatin1(kSilenceRecoveryBackoffKey), backoffs);
    reportReconciledPushState();
}

void PushChannelService::recordSilenceRecovery(const QString& account) {
    QVariantMap backoffs = push_values::dictionary(*m_environment.defaults, kSilenceRecoveryBackoffKey);
    const QVariantMap old = backoffs.value(account).toMap();
    const double doubled = old.contains(QStringLiteral("backoff")) ? old.value(QStringLiteral("backoff")).toDouble() * 2 : 0;
    const double count = old.contains(QStringLiteral("consecutiveRecoveries"))
                             ? old.value(QStringLiteral("consecutiveRecoveries")).toDouble() + 1
                             : 1;
    // The stored value doubles and is held between 1800 and 21600 seconds. A first recovery has 0
    // and gets 1800; later ones get 3600, 7200, 14400 and then 21600, since 28800 is over the cap.
    const double backoff = std::clamp(doubled, kFirstBackoffSeconds, kBackoffCapSeconds);
    backoffs.insert(account, QVariantMap{{QStringLiteral("backoff"), backoff},
                                         {QStringLiteral("nextAllowedAt"), nowUnix() + backoff},
                                         {QStringLiteral("consecutiveRecoveries"), count}});
    m_environment.defaults->set(QString::fromLatin1(kSilenceRecoveryBackoffKey), backoffs);
    // One recovery may follow from nothing more than a quiet half hour. From the second in a row,
    // with no push between them, the sync manager is told that push is inactive.
    if (count > 1) reportPushActive(false);
}

QCoro::Task<void> PushChannelService::checkForSilence(QString reason) {
    if (!m_isEnabled) co_return;
    QPointer<PushChannelService> self(this);
    const Date now = m_environment.clock->now();
    const QMap<QString, Date> lastPush = loadLastPushReceived();
    QStringList accounts;
    for (const PushChannelRecord& record : loadRecords())
        if (!accounts.contains(record.accountEmail)) accounts.append(record.accountEmail);
    for (const QString& account : accounts) {
        const auto last = lastPush.constFind(account);
        // No time on record means silence cannot be measured; createChannel() writes the first one
        // for an account.
        if (last == lastPush.cend()) continue;
        const double silence = now.secondsSince(*last);
        if (silence <= kSilenceThresholdSeconds) {
            m_consecutiveSilentWindows.insert(account, 0);
            continue;
        }
        const QVariantMap backoff =
            push_values::dictionary(*m_environment.defaults, kSilenceRecoveryBackoffKey).value(account).toMap();
        const QVariant nextAllowedAt = backoff.value(QStringLiteral("nextAllowedAt"));
        if (nextAllowedAt.isValid() && nextAllowedAt.toDouble() > now.unixSeconds()) continue;
        if (m_inFlightSilenceRecoveries.contains(account)) continue;
        const int windows = m_consecutiveSilentWindows.value(account) + 1;
        m_consecutiveSilentWindows.insert(account, windows);
        // Two silent checks in a row are needed. With the last push 1830 s ago the count becomes 1
        // and nothing happens; if the next check finds 1890 s it becomes 2 and recovery starts. A
        // check at or under 1800 s sets it back to 0.
        if (windows < 2) continue;
        m_consecutiveSilentWindows.insert(account, 0);
        qCCritical(pushLog()).noquote() << "Push silence detected for" << log::maskedHash(account) << ":"
                                        << static_cast<qint64>(silence) << "s > threshold"
                                        << static_cast<qint64>(kSilenceThresholdSeconds)
                                        << "s, reason=" + reason;
        m_inFlightSilenceRecoveries.insert(account);
        // The waiting period is stored before the recovery runs, so a quit in the middle does not
        // let the next launch repeat it at once.
        recordSilenceRecovery(account);
        auto recoverSilentAccountTask = recoverSilentAccount(account);
        co_await std::move(recoverSilentAccountTask);
        if (!self) co_return;
        m_inFlightSilenceRecoveries.remove(account);
    }
}

QCoro::Task<void> PushChannelService::recoverSilentAccount(QString account) {
    QPointer<PushChannelService> self(this);
    const QList<PushChannelRecord> records = loadRecords();
    // Channels that run out within a day are replaced; longer-lived ones stay, and only the
    // silence measurement restarts for them.
    const qint64 limitMs = static_cast<qint64>((nowUnix() + kRefreshThresholdSeconds) * 1000);
    QSet<QString> stopped;
    for (const PushChannelRecord& record : records) {
        if (record.accountEmail != account || record.expirationMs > limitMs) continue;
        stopped.insert(record.channelId);
        auto stopChannelTask = stopChannel(account, record.channelId, record.resourceId);
        co_await std::move(stopChannelTask);
        if (!self) co_return;
        auto pauseTask = pause();
        co_await std::move(pauseTask);
        if (!self) co_return;
    }
    if (!stopped.isEmpty()) {
        // Read again, because the list may have changed during the stops; only the stopped ids are
        // taken out.
        QList<PushChannelRecord> kept = loadRecords();
        kept.removeIf([&](const PushChannelRecord& record) { return stopped.contains(record.channelId); });
        saveRecords(kept);
    }
    QMap<QString, Date> times = loadLastPushReceived();
    times.insert(account, m_environment.clock->now());
    saveLastPushReceived(times);
    auto runChannelRegistrationTask = runChannelRegistration();
    co_await std::move(runChannelRegistrationTask);
}

}  // namespace orvu
