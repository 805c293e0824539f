/*
 * Registers the device's push token with the relay for signed-in accounts and takes registrations
 * back, using a pending list in the user defaults to outlast failures. unregisterDevice writes an
 * account's entry before calling the relay and keeps it if the call fails, so
 * flushPendingUnregistrations can try again. A pending entry, like a raised count in m_depths,
 * makes canRegisterDevice refuse the account. Conditions may change during each co_await, so
 * uploadDeviceToken checks them again after each one.
 */
#include "orvu_Calendar/Push/Relay/PushDeviceRegistration.h"

#include <QtCore/QVariantMap>

#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuFoundation/Logging/Log.h"
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"
#include "orvu_Calendar/Push/Relay/PushServiceError.h"

namespace orvu {

namespace {

const QLoggingCategory& pushLog() {
    return log::category("PushChannelService");
}

bool isBlank(const std::optional<QString>& token) {
    return !token || token->trimmed().isEmpty();
}

// Rethrows to recover the type; PushServiceError is caught first so that its own description is
// used.
QString describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const PushServiceError& pushError) {
        return pushError.describe();
    } catch (const std::exception& other) {
        return QString::fromUtf8(other.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

}  // namespace

// The coroutines call shared_from_this(), which needs a shared_ptr owner, so objects are made
// here.
std::shared_ptr<PushDeviceRegistration> PushDeviceRegistration::create(Environment environment) {
    return std::shared_ptr<PushDeviceRegistration>(new PushDeviceRegistration(std::move(environment)));
}

PushDeviceRegistration::PushDeviceRegistration(Environment environment)
    : m_environment(std::move(environment)) {}

// The token in memory wins over the saved one; an empty one in memory counts as none.
std::optional<QString> PushDeviceRegistration::currentToken() const {
    if (m_deviceTokenHex && !m_deviceTokenHex->isEmpty()) return m_deviceTokenHex;
    return m_environment.defaults->string(QLatin1String(kLastDeviceTokenKey));
}

std::optional<QString> PushDeviceRegistration::storedPushUserID(const QString& account) const {
    const auto stored = m_environment.defaults->dictionary(QLatin1String(kPushUserIDsKey));
    if (!stored) return std::nullopt;
    const QVariant value = stored->value(account);
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty()) return std::nullopt;
    return value.toString();
}

QCoro::Task<std::optional<QString>> PushDeviceRegistration::relayUserID(QString account) {
    // Keeps the object alive while the coroutine is suspended, even if the caller lets go of its
    // last reference.
    auto self = shared_from_this();
    if (!m_environment.googleSubject) {
        qCDebug(pushLog()) << "Push skipped: Google subject unavailable for account";
        co_return std::nullopt;
    }
    const std::optional<QString> subject = co_await m_environment.googleSubject(account);
    if (!subject || subject->isEmpty()) {
        qCDebug(pushLog()) << "Push skipped: Google subject unavailable for account";
        co_return std::nullopt;
    }
    // Saved because unregisterDevice reads the ID from the defaults and does not ask
    // googleSubject; written only when it has changed.
    if (self->storedPushUserID(account) != subject) {
        // The whole dictionary is read and written back, so the IDs of other accounts are kept.
        QVariantMap stored =
            self->m_environment.defaults->dictionary(QLatin1String(kPushUserIDsKey)).value_or(QVariantMap());
        stored.insert(account, *subject);
        self->m_environment.defaults->set(QLatin1String(kPushUserIDsKey), stored);
    }
    co_return subject;
}

// The missing callbacks are treated differently: without isEnabled the answer is no, without
// isCancelled the account counts as not cancelled. A depth of 1 or more means the account is being
// unregistered.
bool PushDeviceRegistration::canWorkOnAccount(const QString& account) const {
    if (!m_environment.isEnabled || !m_environment.isEnabled()) return false;
    if (m_environment.isCancelled && m_environment.isCancelled()) return false;
    return m_depths.value(account, 0) < 1;
}

bool PushDeviceRegistration::canRegisterDevice(const QString& account) const {
    if (!m_environment.relay || !m_environment.relay->isConfigured()) return false;
    if (!canWorkOnAccount(account)) return false;
    // The cast is needed because reading the pending list may also rewrite the defaults when it
    // finds the older form.
    if (const_cast<PushDeviceRegistration*>(this)->pendingDeviceUnregistrations().contains(account))
        return false;
    if (!m_environment.signedInAccounts) return false;
    const std::optional<QStringList> accounts = m_environment.signedInAccounts();
    return accounts && accounts->contains(account);
}

QCoro::Task<void> PushDeviceRegistration::uploadDeviceToken(QString account, QString tokenHex) {
    auto self = shared_from_this();
    if (!canRegisterDevice(account)) co_return;
    const std::optional<QString> userId = co_await relayUserID(account);
    // The account may have signed out during the lookup, so the conditions are checked again
    // before the relay is told anything.
    if (!userId || !self->canRegisterDevice(account)) co_return;

    std::exception_ptr failure;
    try {
        co_await self->m_environment.relay->registerDevice(account, *userId, tokenHex);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qCCritical(pushLog()) << "uploadDeviceToken failed for" << log::maskedHash(account) << ":"
                              << describe(failure);
        co_return;
    }
    if (self->canRegisterDevice(account)) {
        self->clearPendingDeviceUnregistration(account, tokenHex);
        qCInfo(pushLog()) << "Push ready";
        co_return;
    }
    // Signed out, disabled or being removed while the request ran: take the
    // registration back at once.
    self->rememberPendingDeviceUnregistration(account, tokenHex);
    co_await self->unregisterDevice(account, tokenHex);
}

QCoro::Task<void> PushDeviceRegistration::unregisterDevice(QString account, std::optional<QString> token) {
    auto self = shared_from_this();
    // Saved before the first suspension, so the wish to unregister outlives a failed request or an
    // exit of the app.
    rememberPendingDeviceUnregistration(account, token);
    // Three cases: a token with text is used as given, an empty one yields no token, and only a
    // missing one falls back to currentToken().
    const std::optional<QString> resolved = (token && !token->isEmpty()) ? token
                                            : token                      ? std::optional<QString>()
                                                                         : currentToken();
    // Without a token the relay cannot be told which device to drop, so the account's entry is
    // removed, not kept for retries.
    if (isBlank(resolved)) {
        QMap<QString, QString> pending = pendingDeviceUnregistrations();
        if (pending.remove(account) > 0) writePending(pending);
        qCDebug(pushLog()) << "No push device identity available; no push device to unregister";
        co_return;
    }
    const std::optional<QString> userId = storedPushUserID(account);
    // uploadDeviceToken stores an ID before it registers, so with none stored the relay is not
    // called and the entry is simply cleared.
    if (!userId) {
        clearPendingDeviceUnregistration(account, resolved);
        qCInfo(pushLog()) << "Push device unregistered";
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await m_environment.relay->unregisterDevice(account, *userId, *resolved);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        qCCritical(pushLog()) << "unregisterDevice failed for" << log::maskedHash(account) << ":"
                              << describe(failure);
        // The pending entry stays in place for the next flush.
        co_return;
    }
    self->clearPendingDeviceUnregistration(account, resolved);
    qCInfo(pushLog()) << "Push device unregistered";
}

QCoro::Task<void> PushDeviceRegistration::flushPendingUnregistrations() {
    auto self = shared_from_this();
    // A copy, since unregisterDevice rewrites the stored map while the loop runs.
    const QMap<QString, QString> pending = pendingDeviceUnregistrations();  // ascending by account
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) {
        // The raised depth blocks registration of the account while its request runs.
        // unregisterDevice catches relay errors itself, so one failing account does not end the
        // loop or leave its depth raised.
        self->beginAccountUnregistration(it.key());
        co_await self->unregisterDevice(it.key(), it.value());
        self->endAccountUnregistration(it.key());
    }
}

QMap<QString, QString> PushDeviceRegistration::pendingDeviceUnregistrations() {
    const QString key = QLatin1String(kPendingDeviceUnregistrationsKey);
    const QVariant stored = m_environment.defaults->object(key);
    if (stored.typeId() == QMetaType::QVariantMap) {
        QMap<QString, QString> pending;
        const QVariantMap map = stored.toMap();
        // One value that is not text rejects the whole map, and reading goes on with the older
        // form.
        bool allText = true;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            if (it.value().typeId() != QMetaType::QString) {
                allText = false;
                break;
            }
            pending.insert(it.key(), it.value().toString());
        }
        if (allText) return pending;
    }
    // The older form: an array of accounts without tokens.
    const QStringList accounts = m_environment.defaults->stringArray(key).value_or(QStringList());
    // The older form holds no tokens, so each account is paired with the current one; if there is
    // none, the list cannot be acted on and the key is removed.
    const std::optional<QString> token = currentToken();
    if (isBlank(token)) {
        if (m_environment.defaults->contains(key)) m_environment.defaults->remove(key);
        return {};
    }
    QMap<QString, QString> pending;
    for (const QString& account : accounts) pending.insert(account, *token);
    // Stored in the new form, so later reads return from the map branch above.
    writePending(pending);
    return pending;
}

// Replaces the whole stored value, so callers must pass the complete map, other accounts included.
void PushDeviceRegistration::writePending(const QMap<QString, QString>& pending) {
    QVariantMap stored;
    for (auto it = pending.constBegin(); it != pending.constEnd(); ++it) stored.insert(it.key(), it.value());
    m_environment.defaults->set(QLatin1String(kPendingDeviceUnregistrationsKey), stored);
}

// Keeps one token per account: a later token replaces the earlier one, and a blank token removes
// the entry.
void PushDeviceRegistration::rememberPendingDeviceUnregistration(const QString& account,
                                                                 const std::optional<QString>& token) {
    const std::optional<QString> resolved = token ? token : currentToken();
    QMap<QString, QString> pending = pendingDeviceUnregistrations();
    if (isBlank(resolved)) {
        if (pending.remove(account) > 0) writePending(pending);
        return;
    }
    if (pending.value(account) == *resolved && pending.contains(account)) return;
    pending.insert(account, *resolved);
    writePending(pending);
}

void PushDeviceRegistration::clearPendingDeviceUnregistration(const QString& account,
                                                              const std::optional<QString>& token) {
    QMap<QString, QString> pending = pendingDeviceUnregistrations();
    const auto found = pending.constFind(account);
    if (found == pending.constEnd()) return;
    // An entry for another token is kept: if the list holds "bb" when the request for "aa"
    // finishes, "bb" still has to be unregistered. Without a token, whatever entry the account has
    // is cleared.
    if (token && *found != *token) return;
    pending.remove(account);
    writePending(pending);
}

// A count, not a flag, so overlapping unregistrations work: after two begins and one end the depth
// is 1 and the account is still blocked.
void PushDeviceRegistration::beginAccountUnregistration(const QString& account) {
    m_depths[account] = m_depths.value(account, 0) + 1;
    if (m_environment.depthsChanged) m_environment.depthsChanged();
}

void PushDeviceRegistration::endAccountUnregistration(const QString& account) {
    // The default of 1 makes an end without a begin come out at 0, so the count never goes
    // negative.
    const int depth = m_depths.value(account, 1) - 1;
    if (depth < 1)
        m_depths.remove(account);
    else
        m_depths[account] = depth;
    if (m_environment.depthsChanged) m_environment.depthsChanged();
}

}  // namespace orvu
