#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Time/Date.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "orvu_Calendar/Accounts/PushAuthInterface.h"
#include "orvu_Calendar/Runtime/RemoteNotifications.h"
#include "orvu_Calendar/Runtime/RunModes.h"
#include "orvu_Calendar/Push/Relay/PushChannelRecord.h"

namespace orvu {

class CalendarRepository;
class GoogleCalendarService;
class NotificationCenter;
class PushDeviceRegistration;
class PushRelayClient;
class SyncManager;
class UserDefaults;
class WallClockTimer;
struct OneShotCompletion;

// Keeps a Google Calendar watch channel open, and registered with the push
// relay, for every visible calendar of every signed-in account, so that a
// change at Google arrives within seconds as a push and starts a sync.
//
// What it does:
// - a refresh loop on a WallClockTimer (every whole minute, and at once on a
//   wake) reconciles the channels (creates missing ones, renews those that
//   expire within a day, stops those of calendars no longer shown) and then
//   looks for accounts whose pushes have fallen silent;
// - a push for a calendar that a signed-in account's channel watches resets
//   that calendar's sync checkpoints (at most once a minute per calendar)
//   and records the push; every push asks the sync manager for one
//   push-triggered sync;
// - account removal and a declined consent drop the account's channels and
//   device registration at Google and at the relay.
//
// With no relay configured (no pushWebhookURL), or disabled, it does no
// relay or Google work at all. Its durable state lives in the user defaults
// under the "orvu.push..." keys below, dictionaries keyed by account e-mail,
// times as seconds since 1970.
//
// Every coroutine re-checks "enabled, not cancelled, account not being
// removed" after each suspension and holds the service only weakly; the
// service may be destroyed while work runs. Main thread only.
class PushChannelService : public QObject, public PushChannel, public PushAuthInterface, public SilentPushReceiver {
    Q_OBJECT

public:
    static constexpr const char* kChannelsKey = "orvu.pushChannels";
    static constexpr const char* kUnsupportedKey = "orvu.pushUnsupportedCalendars";
    static constexpr const char* kLastPushReceivedKey = "orvu.pushLastReceivedAt";
    static constexpr const char* kWatchSelectionCountsKey = "orvu.pushWatchSelectionCounts";
    static constexpr const char* kDegradedUntilKey = "orvu.pushDegradedUntil";
    static constexpr const char* kPendingChannelCreatesKey = "orvu.pushPendingChannelCreates";
    static constexpr const char* kSilenceRecoveryBackoffKey = "orvu.pushSilenceRecoveryBackoff";
    static constexpr const char* kLastDeviceTokenKey = "orvu.pushLastDeviceToken";

    static constexpr qint64 kChannelTTLSeconds = 604800;
    static constexpr double kRefreshThresholdSeconds = 86400.0;
    static constexpr double kSilenceThresholdSeconds = 1800.0;
    static constexpr double kFirstBackoffSeconds = 1800.0;
    static constexpr double kBackoffCapSeconds = 21600.0;
    static constexpr double kDegradedPeriodSeconds = 1800.0;
    static constexpr double kCheckpointResetIntervalSeconds = 60.0;
    static constexpr std::chrono::milliseconds kChannelPause{250};

    struct Environment {
        std::shared_ptr<Clock> clock;
        std::shared_ptr<UserDefaults> defaults;
        // Where the refresh loop hears of a wake (absent: the default centre).
        NotificationCenter* notifications = nullptr;
        // The relay; absent or unconfigured: no registration work runs.
        std::shared_ptr<PushRelayClient> relay;
        // The signed-in Google accounts in the account service's order;
        // nullopt when the account service is gone.
        std::function<std::optional<QStringList>()> signedInAccounts;
        // The account's Google subject (the relay user id).
        std::function<QCoro::Task<std::optional<QString>>(QString account)> googleSubject;
        // A Google Calendar client of the account with the given limits.
        std::function<std::unique_ptr<GoogleCalendarService>(QString account, GoogleRequestTimeoutPolicy policy)>
            makeCalendarService;
        // Whether the keychain still holds the account's Google token (a
        // stop asks Google only then); absent: always.
        std::function<QCoro::Task<bool>(QString account)> hasGoogleToken;
        // Push delivery: start the relay's event streams of the signed-in
        // accounts, and stop them. Absent: nothing to start.
        std::function<void()> startTransport;
        std::function<void()> stopTransport;
        // Asks the desktop side for the device identity (which ends in
        // updateDeviceToken()); absent: nothing is asked.
        std::function<void()> registerForRemoteNotifications;
        // Whether push may start after a sign-in: the consent is granted and
        // this is not demo mode (absent: never).
        std::function<bool()> isConsented;
    };

    explicit PushChannelService(Environment environment, QObject* parent = nullptr);
    ~PushChannelService() override;

    // ---- PushChannel ----
    // Switching on from off starts the loop; switching off stops it, clears
    // isActive and tells the sync manager push is inactive. Equal values do
    // nothing (a fresh service is enabled and idle).
    void setEnabled(bool enabled) override;
    bool isEnabled() const override { return m_isEnabled; }
    void setRepository(std::shared_ptr<CalendarRepository> repository) override;
    void setSyncCoordinator(SyncManager* coordinator) override;
    QCoro::Task<void> catchUpRegistrations() override { return syncRegistrations(); }
    // When enabled: one registration pass, and the refresh loop (re)started:
    // there is never more than one.
    void start() override;
    bool hasRelayEndpoint() const override;

    // ---- PushAuthInterface ----
    QCoro::Task<void> unregisterAccounts(QStringList accounts) override;
    void clearAuthBroken(const QString& account) override;
    void startIfConsented() override;

    // ---- SilentPushReceiver ----
    void updateDeviceToken(const QString& token) override { setDeviceToken(token); }
    // A push for `calendarId`: resets its checkpoints (when enabled, a
    // signed-in account's channel watches it, and no reset of it ran in the
    // last minute) and records the push for the accounts watching it.
    void handleSilentPush(const QString& calendarId) override;
    void triggerImmediateSyncFromPush() override;

    // ---- Consent ----
    // Declined: pending device unregistrations for every signed-in account,
    // disabled, the transport stopped, then every account unregistered.
    void consentDeclined();
    // Granted: enabled, the transport started, and the device identity asked for.
    void consentGranted();

    // ---- Lifecycle ----
    void stop();
    void setDeviceToken(const QString& tokenHex);
    QCoro::Task<void> syncRegistrations();
    QCoro::Task<void> registerDeviceForAllAccounts();
    // Runs one reconciliation, or waits for the one running.
    QCoro::Task<void> runChannelRegistration();
    // One step of the refresh loop: registration, then the silence check.
    QCoro::Task<void> refreshTick();

    bool isActive() const { return m_isActive; }
    bool isRefreshLoopRunning() const;
    // How many refresh-loop steps have begun in this process.
    int refreshTickCount() const { return m_refreshTicks; }
    const std::optional<QString>& deviceTokenHex() const { return m_deviceTokenHex; }

    // ---- Channels ----
    QList<PushChannelRecord> loadRecords() const;
    void saveRecords(const QList<PushChannelRecord>& records);
    QCoro::Task<std::optional<QStringList>> activeWatchCalendarIDs(QString account);
    QCoro::Task<std::optional<PushChannelRecord>> createChannel(QString account, QString calendarId);
    // Stops the channel at Google (when the keychain still holds the
    // account's token) and at the relay. Never throws; records are left alone.
    QCoro::Task<void> stopChannel(QString account, QString channelId, QString resourceId);
    QCoro::Task<void> reconcileChannels();
    QCoro::Task<void> unregisterAccount(QString account);

    // Google's group calendars of holidays, contacts' birthdays and weather.
    static bool isBuiltInUnsupportedCalendar(const QString& calendarId);
    bool isPushUnsupported(const QString& account, const QString& calendarId) const;
    void markPushUnsupported(const QString& account, const QString& calendarId);
    bool markAuthBroken(const QString& account);
    bool isAuthBroken(const QString& account) const;

    // ---- Degraded period after failed creates ----
    void recordCreateFailure(const QString& account, const std::exception_ptr& error);
    void clearFailureState(const QString& account);
    bool isAccountDegraded(const QString& account);
    bool isDegraded();

    // ---- Silence ----
    void noteIncomingPush(const QString& calendarId);
    QCoro::Task<void> checkForSilence(QString reason);
    void recordSilenceRecovery(const QString& account);
    void clearSilenceBackoff(const QString& account);
    QCoro::Task<void> recoverSilentAccount(QString account);
    QMap<QString, Date> loadLastPushReceived() const;
    void saveLastPushReceived(const QMap<QString, Date>& times);
    int consecutiveSilentWindows(const QString& account) const { return m_consecutiveSilentWindows.value(account); }

    PushDeviceRegistration& deviceRegistration() const { return *m_devices; }

Q_SIGNALS:
    void isActiveChanged(bool active);
    void isEnabledChanged(bool enabled);

private:
    bool isCancelled() const { return m_registrationCancel.isCancelled(); }
    std::optional<QStringList> signedInAccounts() const;
    void setActive(bool active);
    void reportPushActive(bool active);
    void reportReconciledPushState();
    double nowUnix() const;
    QCoro::Task<void> pause();
    QCoro::Task<void> stopChannels(QString account, QList<PushChannelRecord> records);
    QCoro::Task<QList<PushChannelRecord>> pruneStaleChannels(QString account, QSet<QString> wanted,
                                                             QList<PushChannelRecord> records);
    void recordWatchSelectionCount(const QString& account, const QList<PushChannelRecord>& records);
    QStringList watchersOf(const QString& calendarId) const;
    void removePendingCreate(const QString& channelKey);
    void startRefreshLoop();

    Environment m_environment;
    std::shared_ptr<PushDeviceRegistration> m_devices;
    std::shared_ptr<CalendarRepository> m_repository;
    QPointer<SyncManager> m_syncCoordinator;
    std::unique_ptr<WallClockTimer> m_refreshTimer;
    bool m_isActive = false;
    bool m_isEnabled = true;
    bool m_tickRunning = false;
    int m_refreshTicks = 0;
    std::optional<QString> m_deviceTokenHex;
    // Cancelled by stop(): the running reconciliation and loop step end at
    // their next check; a new token serves the work started afterwards.
    CancellationToken m_registrationCancel = CancellationToken::create();
    std::shared_ptr<OneShotCompletion> m_channelRegistration;
    QSet<QString> m_inFlightChannelCreates;
    QHash<QString, int> m_pushFailureCounts;
    QSet<QString> m_inFlightSilenceRecoveries;
    QHash<QString, int> m_consecutiveSilentWindows;
    // Monotonic time of the last checkpoint reset per calendar.
    QHash<QString, Clock::Duration> m_lastCheckpointReset;
};

}  // namespace orvu
