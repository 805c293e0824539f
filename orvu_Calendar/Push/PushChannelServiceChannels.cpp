// The push-channel service's channels: creating and stopping single watch
// channels, reconciling all of them, and removing one account.

#include <QtCore/QLoggingCategory>
#include <QtCore/QUuid>
#include <exception>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"
#include "OrvuSync/CalendarRepository.h"
#include "OrvuSync/SyncActor.h"
#include "orvu_Calendar/Push/PushChannelService.h"
#include "orvu_Calendar/Push/PushStoredValues.h"
#include "orvu_Calendar/Push/Relay/PushDeviceRegistration.h"
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"
#include "orvu_Calendar/Push/Relay/PushServiceError.h"

namespace orvu {

namespace {

const QLoggingCategory& pushLog() {
    return log::category("PushChannelService");
}

constexpr qint64 kRenewalMarginMs = 86'400'000;
const QString kGroupCalendarDomain = QStringLiteral("group.v.calendar.google.com");

// What a failed create says of itself in a log line: the error's kind and
// status, never its message (which may name a calendar or a person).
QString describeFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return QStringLiteral("AppError(%1, %2)").arg(e.code()).arg(e.statusCode());
    } catch (const PushServiceError& e) {
        return e.describe();
    } catch (const std::exception&) {
        return QStringLiteral("error");
    } catch (...) {
        return QStringLiteral("error");
    }
}

std::optional<AppError> asAppError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace

// ---- Records ----

QList<PushChannelRecord> PushChannelService::loadRecords() const {
    const std::optional<QByteArray> data = m_environment.defaults->data(QString::fromLatin1(kChannelsKey));
    if (!data) return {};
    std::optional<QList<PushChannelRecord>> records = PushChannelRecord::decodeList(*data);
    // Missing data is normal before the first channel and reads as an empty list. Undecodable data
    // does too, after a warning, and the next saveRecords() then replaces it.
    if (!records) {
        qCWarning(pushLog()) << "loadRecords decode failed: the stored channels are not a list of records";
        return {};
    }
    return *records;
}

void PushChannelService::saveRecords(const QList<PushChannelRecord>& records) {
    m_environment.defaults->set(QString::fromLatin1(kChannelsKey), PushChannelRecord::encodeList(records));
}

QCoro::Task<std::optional<QStringList>> PushChannelService::activeWatchCalendarIDs(QString account) {
    // nullopt means the calendars could not be read, an empty list that there are none.
    // reconcileChannels() depends on the difference: it skips the account on nullopt, but on an
    // empty list it stops all the account's channels. The local pointer keeps the repository alive
    // if setRepository() swaps it during the wait.
    const std::shared_ptr<CalendarRepository> repository = m_repository;
    if (!repository) co_return std::nullopt;
    try {
        auto ids = repository->syncActor().calendarIDs(account);
        co_return co_await std::move(ids);
    } catch (...) {
        qCWarning(pushLog()).noquote() << "Failed to fetch active watch calendars for" << log::maskedHash(account);
        co_return std::nullopt;
    }
}

void PushChannelService::recordWatchSelectionCount(const QString& account, const QList<PushChannelRecord>& records) {
    const qint64 count = std::count_if(records.cbegin(), records.cend(), [&](const PushChannelRecord& record) {
        return record.accountEmail == account;
    });
    QVariantMap counts = push_values::dictionary(*m_environment.defaults, kWatchSelectionCountsKey);
    const QVariant stored = counts.value(account);
    if (stored.isValid() && stored.toLongLong() == count) return;
    counts.insert(account, count);
    m_environment.defaults->set(QString::fromLatin1(kWatchSelectionCountsKey), counts);
}

// ---- Unsupported calendars and broken accounts ----

bool PushChannelService::isBuiltInUnsupportedCalendar(const QString& calendarId) {
    // The last @ splits the id. A name ending in "#holiday" in front of the group domain gives
    // true; the domain may be in any letter case, but the name endings must match exactly. Without
    // an @, at is -1 and the answer is false.
    const qsizetype at = calendarId.lastIndexOf(QLatin1Char('@'));
    if (at < 0 || calendarId.mid(at + 1).compare(kGroupCalendarDomain, Qt::CaseInsensitive) != 0) return false;
    const QString name = calendarId.left(at);
    return name.endsWith(QLatin1String("#holiday")) || name.endsWith(QLatin1String("#contacts")) ||
           name.endsWith(QLatin1String("#weather"));
}

bool PushChannelService::isPushUnsupported(const QString& account, const QString& calendarId) const {
    if (isBuiltInUnsupportedCalendar(calendarId)) return true;
    return push_values::stringSet(*m_environment.defaults, kUnsupportedKey)
        .contains(push_values::channelKey(account, calendarId));
}

void PushChannelService::markPushUnsupported(const QString& account, const QString& calendarId) {
    QSet<QString> keys = push_values::stringSet(*m_environment.defaults, kUnsupportedKey);
    keys.insert(push_values::channelKey(account, calendarId));
    push_values::writeStringSet(*m_environment.defaults, kUnsupportedKey, keys);
}

bool PushChannelService::markAuthBroken(const QString& account) {
    QSet<QString> accounts = push_values::stringSet(*m_environment.defaults, kAuthBrokenAccountsKey);
    if (accounts.contains(account)) return false;
    accounts.insert(account);
    push_values::writeStringSet(*m_environment.defaults, kAuthBrokenAccountsKey, accounts);
    return true;
}

bool PushChannelService::isAuthBroken(const QString& account) const {
    return push_values::stringSet(*m_environment.defaults, kAuthBrokenAccountsKey).contains(account);
}

void PushChannelService::clearAuthBroken(const QString& account) {
    QSet<QString> accounts = push_values::stringSet(*m_environment.defaults, kAuthBrokenAccountsKey);
    if (!accounts.remove(account)) return;
    push_values::writeStringSet(*m_environment.defaults, kAuthBrokenAccountsKey, accounts);
}

// ---- Failure counting and the degraded period ----

void PushChannelService::recordCreateFailure(const QString& account, const std::exception_ptr& error) {
    if (!isTransientPushError(error)) {
        m_pushFailureCounts.remove(account);
        return;
    }
    int count = m_pushFailureCounts.value(account) + 1;
    const std::optional<AppError> app = asAppError(error);
    // A server error from 500 to 599 whose message contains the phrase below counts as two
    // failures, so it starts the degraded period at once. Other transient errors need a second
    // one: the count goes to 1 and the method returns, then to 2, and the account is degraded for
    // 1800 s from that moment.
    if (app && app->kind() == AppError::Case::api && app->statusCode() >= 500 && app->statusCode() <= 599 &&
        app->message().contains(QLatin1String("failed to create channel"), Qt::CaseInsensitive) && count < 2)
        count = 2;
    m_pushFailureCounts.insert(account, count);
    if (count < 2) return;
    QMap<QString, double> until = push_values::numbers(*m_environment.defaults, kDegradedUntilKey);
    until.insert(account, nowUnix() + kDegradedPeriodSeconds);
    push_values::writeNumbers(*m_environment.defaults, kDegradedUntilKey, until);
    reportPushActive(false);
}

void PushChannelService::clearFailureState(const QString& account) {
    m_pushFailureCounts.remove(account);
    QMap<QString, double> until = push_values::numbers(*m_environment.defaults, kDegradedUntilKey);
    if (!until.remove(account)) return;
    push_values::writeNumbers(*m_environment.defaults, kDegradedUntilKey, until);
}

bool PushChannelService::isAccountDegraded(const QString& account) {
    const QMap<QString, double> until = push_values::numbers(*m_environment.defaults, kDegradedUntilKey);
    const auto entry = until.constFind(account);
    if (entry == until.cend()) return false;
    // The account is free again at the deadline itself, not one second later. The expired entry is
    // removed on the way, together with the failure count, so a later single failure starts again
    // at 1.
    if (*entry > nowUnix()) return true;
    clearFailureState(account);
    return false;
}

bool PushChannelService::isDegraded() {
    const std::optional<QStringList> accounts = signedInAccounts();
    // With no accounts the loop would end in true, so that case is answered first. One account
    // that is not degraded is enough for false.
    if (!accounts || accounts->isEmpty()) return false;
    for (const QString& account : *accounts)
        if (!isAccountDegraded(account)) return false;
    return true;
}

// ---- One channel ----

void PushChannelService::removePendingCreate(const QString& channelKey) {
    QVariantMap pending = push_values::dictionary(*m_environment.defaults, kPendingChannelCreatesKey);
    if (!pending.remove(channelKey)) return;
    m_environment.defaults->set(QString::fromLatin1(kPendingChannelCreatesKey), pending);
}

QCoro::Task<std::optional<PushChannelRecord>> PushChannelService::createChannel(QString account,
                                                                                 QString calendarId) {
    // The copy belongs to this run: after stop() and start() the member is a new token, while this
    // one stays cancelled and canWork() stays false.
    const CancellationToken cancel = m_registrationCancel;
    const auto canWork = [this, &cancel, &account] {
        return m_isEnabled && !cancel.isCancelled() && m_devices->canWorkOnAccount(account);
    };
    if (!canWork()) co_return std::nullopt;
    const QString key = push_values::channelKey(account, calendarId);
    if (m_inFlightChannelCreates.contains(key)) co_return std::nullopt;
    // No suspension lies between the test and the insert, so two creates for the same account and
    // calendar cannot both go on and open two channels.
    m_inFlightChannelCreates.insert(key);
    QPointer<PushChannelService> self(this);
    // Failure exits go through finish(), or the key would stay in the set and block later creates
    // for this calendar in this process. When the service is gone the set is gone too, hence the
    // test.
    const auto finish = [&]() -> std::optional<PushChannelRecord> {
        if (self) m_inFlightChannelCreates.remove(key);
        return std::nullopt;
    };

    if (isAccountDegraded(account) || !signedInAccounts()) co_return finish();
    if (!hasRelayEndpoint()) {
        qCWarning(pushLog()) << "Invalid pushWebhookURL";
        co_return finish();
    }
    const std::shared_ptr<PushRelayClient> relay = m_environment.relay;
    const std::shared_ptr<PushDeviceRegistration> devices = m_devices;
    // The relay user id is fetched before Google is asked, because registerChannel() needs it and
    // a channel that cannot be registered would be of no use.
    auto relayUserIDTask = devices->relayUserID(account);
    const std::optional<QString> userId = co_await std::move(relayUserIDTask);
    if (!self) co_return std::nullopt;
    if (!userId || !canWork()) co_return finish();
    std::unique_ptr<GoogleCalendarService> google =
        m_environment.makeCalendarService(account, GoogleRequestTimeoutPolicy::pushWatch);

    // A create that asked Google for a channel and never settled (a quit
    // between the watch and "register-channel"): its id goes from the relay first.
    const QString previous =
        push_values::dictionary(*m_environment.defaults, kPendingChannelCreatesKey).value(key).toString();
    if (!previous.isEmpty()) {
        try {
            auto unregisterChannelTask = relay->unregisterChannel(account, previous);
            co_await std::move(unregisterChannelTask);
        } catch (...) {
        }
        if (!self) co_return std::nullopt;
        removePendingCreate(key);
        if (!canWork()) co_return finish();
    }

    const QString channelId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString token = makeChannelToken();
    QVariantMap pending = push_values::dictionary(*m_environment.defaults, kPendingChannelCreatesKey);
    // The id is chosen here and stored before the request, so that a quit during watch() leaves a
    // trace for the next create. Each key holds one id, the latest.
    pending.insert(key, channelId);
    m_environment.defaults->set(QString::fromLatin1(kPendingChannelCreatesKey), pending);

    std::exception_ptr failure;
    std::optional<PushChannelRecord> record;
    try {
        // Google and the relay get the same token, one with the watch and one with the
        // registration below; Google sends it back with each notification of the channel. The
        // lifetime asked for is seven days (604800 s), but the expiry used is the one in the
        // answer.
        auto watchTask = google->watch(calendarId, channelId, relay->endpoint().webhookURL(), token, kChannelTTLSeconds);
        const GoogleWatchResponse watched = co_await std::move(watchTask);
        if (!self) co_return std::nullopt;
        const std::optional<qint64> expirationMs = watched.expirationMs();
        if (!expirationMs) {
            // Google runs the channel but we could never renew it: stop it
            // now, as far as Google lets us, and leave the pending entry so
            // the next create clears it at the relay too.
            qCWarning(pushLog()) << "watch() returned without expiration; the channel is stopped";
            try {
                std::unique_ptr<GoogleCalendarService> stopper =
                    m_environment.makeCalendarService(account, GoogleRequestTimeoutPolicy::bestEffortStop);
                auto stopChannelTask = stopper->stopChannel(channelId, watched.resourceId);
                co_await std::move(stopChannelTask);
            } catch (...) {
            }
            co_return finish();
        }
        // The answer may have come after push was switched off or while the account is being
        // removed. The channel is live by now and has no record, so it has to be stopped here, at
        // Google and at the relay.
        if (!canWork()) {
            auto stopChannelTask = stopChannel(account, channelId, watched.resourceId);
            co_await std::move(stopChannelTask);
            if (!self) co_return std::nullopt;
            removePendingCreate(key);
            co_return finish();
        }
        // The last field marks a channel that has its own token; reconcileChannels() renews
        // records without that mark whatever their expiry. record is filled before the relay
        // answers, so after an error it can hold a value, and failure has to be looked at first.
        record = PushChannelRecord{channelId, account, calendarId, watched.resourceId, *expirationMs, true};
        auto registerChannelTask = relay->registerChannel(*record, *userId, token);
        co_await std::move(registerChannelTask);
        if (!self) co_return std::nullopt;
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return std::nullopt;

    if (failure) {
        const std::optional<AppError> app = asAppError(failure);
        // There are three outcomes. A lost sign-in marks the account, and reconcileChannels() then
        // creates nothing for it until the mark is cleared. A resource Google cannot push for
        // marks just this calendar. Both drop the pending entry. Any other error is counted and
        // keeps the entry, since the relay may have received the id and the next create clears it
        // there.
        if (app && app->kind() == AppError::Case::authentication &&
            (app->message().contains(QLatin1String("Keychain")) ||
             app->message() == QLatin1String("Google auth session invalid - reconnect required"))) {
            markAuthBroken(account);
            removePendingCreate(key);
            qCWarning(pushLog()) << "createChannel auth degraded";
        } else if (app && app->kind() == AppError::Case::api &&
                   (app->message().contains(QLatin1String("pushNotSupportedForRequestedResource")) ||
                    app->message().contains(QLatin1String("push notifications are not supported by this resource"),
                                            Qt::CaseInsensitive))) {
            markPushUnsupported(account, calendarId);
            removePendingCreate(key);
        } else {
            qCWarning(pushLog()).noquote() << "createChannel failed for" << log::maskedHash(calendarId) << ":"
                                           << describeFailure(failure);
            recordCreateFailure(account, failure);
        }
        co_return finish();
    }

    // The registration was a suspension too, so the same question comes up again. By now both
    // sides know the channel, and stopChannel() goes to both.
    if (!canWork()) {
        auto stopChannelTask = stopChannel(account, record->channelId, record->resourceId);
        co_await std::move(stopChannelTask);
        if (!self) co_return std::nullopt;
        removePendingCreate(key);
        co_return finish();
    }
    clearAuthBroken(account);
    // checkForSilence() passes over accounts without a time, so the first channel starts the
    // measuring. A time already there is kept: renewing a channel must not make a silent account
    // look heard from.
    QMap<QString, Date> times = loadLastPushReceived();
    if (!times.contains(account)) {
        times.insert(account, m_environment.clock->now());
        saveLastPushReceived(times);
    }
    clearFailureState(account);
    removePendingCreate(key);
    m_inFlightChannelCreates.remove(key);
    // The caller has to save the record; up to here it exists only as the return value.
    co_return record;
}

QCoro::Task<void> PushChannelService::stopChannel(QString account, QString channelId, QString resourceId) {
    QPointer<PushChannelService> self(this);
    const std::shared_ptr<PushRelayClient> relay = m_environment.relay;
    // Without the account service Google is not asked. Without a hasGoogleToken callback the token
    // is taken to be there, and a lookup that throws counts as no token. A configured relay client
    // is still told in each of these cases.
    bool hasToken = signedInAccounts().has_value();
    if (hasToken && m_environment.hasGoogleToken) {
        try {
            auto hasGoogleTokenTask = m_environment.hasGoogleToken(account);
            hasToken = co_await std::move(hasGoogleTokenTask);
        } catch (...) {
            hasToken = false;
        }
        if (!self) co_return;
    }
    if (hasToken) {
        try {
            std::unique_ptr<GoogleCalendarService> google =
                m_environment.makeCalendarService(account, GoogleRequestTimeoutPolicy::bestEffortStop);
            auto stopChannelTask = google->stopChannel(channelId, resourceId);
            co_await std::move(stopChannelTask);
        } catch (...) {
            // A channel that is already gone is the result wanted, so it is not logged. Other
            // errors are logged and do not keep the relay from being told.
            if (!isChannelGone(std::current_exception()))
                qCWarning(pushLog()).noquote() << "stopChannel failed:" << describeFailure(std::current_exception());
        }
        if (!self) co_return;
    }
    if (!relay) co_return;
    try {
        auto unregisterChannelTask = relay->unregisterChannel(account, channelId);
        co_await std::move(unregisterChannelTask);
    } catch (...) {
        if (!isChannelGone(std::current_exception()))
            qCWarning(pushLog()).noquote() << "worker unregister-channel failed:"
                                           << describeFailure(std::current_exception());
    }
}

// ---- All channels ----

QCoro::Task<void> PushChannelService::stopChannels(QString account, QList<PushChannelRecord> records) {
    QPointer<PushChannelService> self(this);
    for (const PushChannelRecord& record : records) {
        auto stopChannelTask = stopChannel(account, record.channelId, record.resourceId);
        co_await std::move(stopChannelTask);
        if (!self) co_return;
    }
}

QCoro::Task<QList<PushChannelRecord>> PushChannelService::pruneStaleChannels(QString account, QSet<QString> wanted,
                                                                            QList<PushChannelRecord> records) {
    const CancellationToken cancel = m_registrationCancel;
    QList<PushChannelRecord> stale;
    QSet<QString> staleIds;
    for (const PushChannelRecord& record : records) {
        // Other accounts' records pass through untouched. An empty wanted set makes all of this
        // account's channels stale.
        if (record.accountEmail != account || wanted.contains(record.calendarId)) continue;
        stale.append(record);
        staleIds.insert(record.channelId);
    }
    if (stale.isEmpty()) co_return records;
    QPointer<PushChannelService> self(this);
    auto stopChannelsTask = stopChannels(account, stale);
    co_await std::move(stopChannelsTask);
    if (!self) co_return records;
    // The stops suspended, so the list is read afresh instead of writing back the old copy.
    // Removal goes by channel id, not by calendar, which spares a channel made for the same
    // calendar meanwhile. If push went off or the account can no longer be worked on, the list is
    // returned unfiltered and nothing is saved.
    QList<PushChannelRecord> fresh = loadRecords();
    if (m_isEnabled && !cancel.isCancelled() && m_devices->canWorkOnAccount(account)) {
        fresh.removeIf([&](const PushChannelRecord& record) { return staleIds.contains(record.channelId); });
        saveRecords(fresh);
    }
    co_return fresh;
}

QCoro::Task<void> PushChannelService::reconcileChannels() {
    if (!hasRelayEndpoint() || !m_isEnabled || !m_repository || !signedInAccounts()) co_return;
    const CancellationToken cancel = m_registrationCancel;
    QPointer<PushChannelService> self(this);
    const std::shared_ptr<PushDeviceRegistration> devices = m_devices;
    // Records expiring at or before this limit are renewed, and it is fixed for the whole run. At
    // 1,700,000,000 s it is 1,700,000,000,000 + 86,400,000 = 1,700,086,400,000 ms, so a seven-day
    // channel is renewed after about six days.
    const qint64 renewalLimit = static_cast<qint64>(nowUnix() * 1000) + kRenewalMarginMs;
    const QStringList accounts = *signedInAccounts();
    for (const QString& account : accounts) {
        // stillOn() covers the switch, the cancellation and a removal under way; canWork() also
        // asks m_devices about the account. Both begin with self, so they may be called after the
        // service is gone.
        const auto stillOn = [&] {
            return self && m_isEnabled && !cancel.isCancelled() && !devices->accountUnregistrationDepths().contains(account);
        };
        const auto canWork = [&] { return stillOn() && devices->canWorkOnAccount(account); };
        if (!stillOn()) continue;
        QList<PushChannelRecord> records = loadRecords();
        // A degraded account is left out as a whole: its stale channels are not stopped and
        // nothing is renewed until the deadline has passed.
        if (push_values::numbers(*m_environment.defaults, kDegradedUntilKey).contains(account)) {
            if (isAccountDegraded(account)) continue;
            clearFailureState(account);
        }
        auto activeWatchCalendarIDsTask = activeWatchCalendarIDs(account);
        const std::optional<QStringList> wanted = co_await std::move(activeWatchCalendarIDsTask);
        if (!self) co_return;
        if (!wanted || !stillOn()) continue;
        // Pruning comes before the check for a broken sign-in, so such an account still loses the
        // channels of calendars no longer wanted while it gets no new ones.
        auto pruneStaleChannelsTask = pruneStaleChannels(account, QSet<QString>(wanted->cbegin(), wanted->cend()), records);
        records = co_await std::move(pruneStaleChannelsTask);
        if (!self) co_return;
        if (!canWork()) continue;
        if (isAuthBroken(account)) {
            recordWatchSelectionCount(account, records);
            continue;
        }
        bool accountLeft = false;
        for (const QString& calendarId : *wanted) {
            if (!stillOn()) break;
            if (isPushUnsupported(account, calendarId)) continue;
            const auto existing = std::find_if(records.cbegin(), records.cend(), [&](const PushChannelRecord& r) {
                return r.accountEmail == account && r.calendarId == calendarId;
            });
            if (existing != records.cend()) {
                // A channel is kept only with its own token and more than a day left.
                if (existing->perChannelToken.value_or(false) && existing->expirationMs > renewalLimit) continue;
                const PushChannelRecord renewed = *existing;
                auto stopChannelTask = stopChannel(account, renewed.channelId, renewed.resourceId);
                co_await std::move(stopChannelTask);
                if (!self) co_return;
                auto pauseTask = pause();
                co_await std::move(pauseTask);
                if (!self) co_return;
                // The old record is gone from the defaults before the new channel is made. If the
                // create fails, the next run finds no record for the calendar and tries again, at
                // the cost of no pushes for it until then.
                records = loadRecords();
                records.removeIf([&](const PushChannelRecord& r) { return r.channelId == renewed.channelId; });
                saveRecords(records);
                if (!canWork()) {
                    recordWatchSelectionCount(account, records);
                    accountLeft = true;
                    break;
                }
            }
            auto createChannelTask = createChannel(account, calendarId);
            const std::optional<PushChannelRecord> created = co_await std::move(createChannelTask);
            if (!self) co_return;
            // The record was not saved yet, so no later run would know of this channel; it has to
            // be stopped now.
            if (created && !canWork()) {
                auto stopChannelTask = stopChannel(account, created->channelId, created->resourceId);
                co_await std::move(stopChannelTask);
                if (!self) co_return;
                recordWatchSelectionCount(account, records);
                accountLeft = true;
                break;
            }
            if (created) {
                records = loadRecords();
                // Leaves one record per account and calendar, whatever was added to the stored
                // list while the create was suspended.
                records.removeIf([&](const PushChannelRecord& r) {
                    return r.channelId == created->channelId ||
                           (r.accountEmail == account && r.calendarId == calendarId);
                });
                records.append(*created);
                saveRecords(records);
                // Push is reported as soon as one channel stands, not after the whole run, which
                // pauses 250 ms after each create.
                setActive(true);
                reportPushActive(true);
            }
            auto pauseTask = pause();
            co_await std::move(pauseTask);
            if (!self) co_return;
        }
        if (!accountLeft) recordWatchSelectionCount(account, records);
    }
    // A run that push was switched off under leaves the off state alone.
    if (!self || !m_isEnabled || cancel.isCancelled()) co_return;
    // The closing state of the run: active when any record is left, kept ones included, and
    // reported as active to the sync manager only if not all accounts are degraded.
    setActive(!loadRecords().isEmpty());
    reportReconciledPushState();
}

QCoro::Task<void> PushChannelService::unregisterAccount(QString account) {
    QPointer<PushChannelService> self(this);
    const std::shared_ptr<PushDeviceRegistration> devices = m_devices;
    // Nothing here checks m_isEnabled, since consentDeclined() gets here after switching push off.
    // The device goes first, then the channels, then the stored state.
    auto unregisterDeviceTask = devices->unregisterDevice(account, std::nullopt);
    co_await std::move(unregisterDeviceTask);
    if (!self) co_return;
    QList<PushChannelRecord> own = loadRecords();
    own.removeIf([&](const PushChannelRecord& record) { return record.accountEmail != account; });
    auto stopChannelsTask = stopChannels(account, own);
    co_await std::move(stopChannelsTask);
    if (!self) co_return;
    QList<PushChannelRecord> records = loadRecords();
    records.removeIf([&](const PushChannelRecord& record) { return record.accountEmail == account; });
    saveRecords(records);
    clearAuthBroken(account);
    clearSilenceBackoff(account);
    QVariantMap pending = push_values::dictionary(*m_environment.defaults, kPendingChannelCreatesKey);
    // The bar closes the account name, so removing "team" does not touch the keys of "team2".
    const QString prefix = account + QLatin1Char('|');
    for (auto it = pending.begin(); it != pending.end();) it = it.key().startsWith(prefix) ? pending.erase(it) : ++it;
    m_environment.defaults->set(QString::fromLatin1(kPendingChannelCreatesKey), pending);
    QMap<QString, Date> times = loadLastPushReceived();
    if (times.remove(account)) saveLastPushReceived(times);
    // Its relay credential goes too; a later registration trades a new one.
    if (const std::shared_ptr<PushRelayClient> relay = m_environment.relay) {
        // Comes after the device and channel calls, which go to the relay in this account's name.
        auto forgetTask = relay->forgetAccount(account);
        co_await std::move(forgetTask);
        if (!self) co_return;
    }
    // Other accounts may still have channels, so push goes inactive only when no record is left.
    if (records.isEmpty()) {
        setActive(false);
        reportPushActive(false);
    }
}

}  // namespace orvu
