/*
 * Sends JSON requests to the push relay, each under a bearer credential kept per account. The
 * register and unregister methods only build a body and call send(), which gets the credential
 * from credential() and posts. credential() looks in memory, then in the keychain, and at last
 * calls exchange(), which trades a Google ID token for a new one. m_credentials and m_paused are
 * shared by all calls, and other calls may change them at any co_await. A pause set by exchange()
 * stops further exchanges until resumeAccount() or forgetAccount() lifts it.
 */
#include "orvu_Calendar/Push/Relay/PushRelayClient.h"

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuFoundation/Security/Keychain.h"
#include "orvu_Calendar/Push/Relay/PushServiceError.h"

namespace orvu {

namespace {

const QLoggingCategory& pushLog() {
    return log::category("PushChannelService");
}

// Integers stay JSON numbers, which "expiresAt" relies on. A type without a case of its own goes
// out as its text, so a double of 1.5 would be sent as the string "1.5".
json::Value toJson(const QVariantMap& body) {
    json::Value object = json::Value::object();
    for (auto it = body.constBegin(); it != body.constEnd(); ++it) {
        const std::string key = it.key().toStdString();
        const QVariant& value = it.value();
        switch (value.typeId()) {
            case QMetaType::Bool:
                object[key] = value.toBool();
                break;
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                object[key] = value.toLongLong();
                break;
            default:
                object[key] = value.toString().toStdString();
                break;
        }
    }
    return object;
}

bool isSuccess(int status) {
    return status >= 200 && status <= 299;
}

// The ID-token source failed because the network did: the account is not
// signed out, so its push must not pause.
bool isNetworkFailure(const std::exception_ptr& error) {
    // Rethrowing is the way to learn the type behind an exception_ptr; nothing leaves this
    // function.
    try {
        std::rethrow_exception(error);
    } catch (const HttpTransportError&) {
        return true;
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::network;
    } catch (...) {
        return false;
    }
}

// The four keys both device requests carry.
QVariantMap deviceBody(const QString& userId, const QString& deviceTokenHex) {
    return {{QStringLiteral("userId"), userId},
            {QStringLiteral("apnsToken"), deviceTokenHex},
            {QStringLiteral("apnsEnv"), QLatin1String(PushRelayClient::kApnsEnvironment)},
            {QStringLiteral("bundleId"), QLatin1String(PushRelayClient::kBundleId)}};
}

QString credentialService(const QString& account) {
    return QLatin1String(PushRelayClient::kCredentialService) + account;
}

}  // namespace

// The constructor is private, so std::make_shared cannot reach it. The object has to be owned by a
// shared_ptr, since the coroutines call shared_from_this().
std::shared_ptr<PushRelayClient> PushRelayClient::create(Environment environment) {
    return std::shared_ptr<PushRelayClient>(new PushRelayClient(std::move(environment)));
}

PushRelayClient::PushRelayClient(Environment environment) : m_environment(std::move(environment)) {}

QCoro::Task<void> PushRelayClient::send(QString path, QVariantMap body, QString account) {
    // Held in the coroutine frame, this keeps the client alive across the suspensions below, even
    // if the caller lets go of it.
    auto self = shared_from_this();
    HttpRequest request;
    request.method = "POST";
    // Both this check and requestURL() come before the first co_await, so a client that cannot
    // send fails without touching a credential.
    if (!m_environment.idToken || !m_environment.transport) throw PushServiceError::authUnavailable();
    request.url = m_environment.endpoint.requestURL(path);
    request.timeout = path.contains(QLatin1String("/unregister-")) ? kUnregisterTimeout : kRegisterTimeout;
    request.body = json::encode(toJson(body));

    QString credential = co_await self->credential(account);
    for (int attempt = 0;; ++attempt) {
        // Built anew on each pass because the credential may have changed; URL, timeout and body
        // stay the same.
        request.headers = {{"Content-Type", "application/json"},
                           {"Authorization", "Bearer " + credential.toUtf8()}};
        const HttpResponse response = co_await self->m_environment.transport->send(request);
        if (isSuccess(response.status)) co_return;
        // Only the first 401 is retried. With answers 401 then 200 the call succeeds on attempt 1;
        // with 401 twice, the second falls through and throws workerHTTP(401). A 500 throws at
        // once.
        if (response.status == 401 && attempt == 0) {
            qCInfo(pushLog()) << "Relay refused the credential for" << log::maskedHash(account)
                              << "- trading a new one";
            co_await self->dropCredential(account);
            credential = co_await self->credential(account);
            continue;
        }
        throw PushServiceError::workerHTTP(response.status);
    }
}

QCoro::Task<void> PushRelayClient::registerDevice(QString account, QString userId, QString deviceTokenHex) {
    co_await send(QLatin1String(PushRelayEndpoint::kRegisterDevicePath), deviceBody(userId, deviceTokenHex),
                  account);
}

QCoro::Task<void> PushRelayClient::unregisterDevice(QString account, QString userId, QString deviceTokenHex) {
    co_await send(QLatin1String(PushRelayEndpoint::kUnregisterDevicePath), deviceBody(userId, deviceTokenHex),
                  account);
}

// The record's account picks the credential, while userId travels in the body, so the two must
// belong to the same account.
QCoro::Task<void> PushRelayClient::registerChannel(PushChannelRecord record, QString userId,
                                                   QString channelToken) {
    const QVariantMap body{{QStringLiteral("channelId"), record.channelId},
                           {QStringLiteral("userId"), userId},
                           {QStringLiteral("calendarId"), record.calendarId},
                           {QStringLiteral("resourceId"), record.resourceId},
                           {QStringLiteral("expiresAt"), QVariant::fromValue<qint64>(record.expirationMs)},
                           {QStringLiteral("channelToken"), channelToken}};
    co_await send(QLatin1String(PushRelayEndpoint::kRegisterChannelPath), body, record.accountEmail);
}

QCoro::Task<void> PushRelayClient::unregisterChannel(QString account, QString channelId) {
    const QVariantMap body{{QStringLiteral("channelId"), channelId}};
    co_await send(QLatin1String(PushRelayEndpoint::kUnregisterChannelPath), body, account);
}

QCoro::Task<QString> PushRelayClient::credential(QString account) {
    auto self = shared_from_this();
    // Memory is asked before the pause, so a credential already held is still used for a paused
    // account. The pause is asked before the keychain, so otherwise such an account neither reads
    // it nor reaches the relay.
    if (const auto held = m_credentials.constFind(account); held != m_credentials.constEnd()) co_return *held;
    if (m_paused.contains(account)) throw PushServiceError::credentialUnavailable();
    if (m_environment.keychain) {
        const std::optional<QByteArray> stored =
            co_await m_environment.keychain->read(credentialService(account), account);
        // An empty keychain item counts as none and leads to an exchange.
        if (stored && !stored->isEmpty()) {
            const QString credential = QString::fromUtf8(*stored);
            self->m_credentials.insert(account, credential);
            co_return credential;
        }
    }
    co_return co_await self->exchange(account);
}

QCoro::Task<QString> PushRelayClient::exchange(QString account) {
    auto self = shared_from_this();
    HttpRequest request;
    request.method = "POST";
    if (!m_environment.idToken || !m_environment.transport) throw PushServiceError::authUnavailable();
    request.url = m_environment.endpoint.requestURL(QLatin1String(PushRelayEndpoint::kExchangePath));
    request.timeout = kRegisterTimeout;

    QString idToken;
    std::exception_ptr idTokenError;
    // The error is kept rather than handled in the catch block, so that a throw and an empty token
    // can share the pausing branch below, after network failures have been passed on unchanged.
    try {
        idToken = co_await m_environment.idToken(account);
    } catch (...) {
        idTokenError = std::current_exception();
    }
    if (idTokenError && isNetworkFailure(idTokenError)) std::rethrow_exception(idTokenError);
    if (idTokenError || idToken.isEmpty()) {
        qCInfo(pushLog()) << "No Google ID token for" << log::maskedHash(account)
                          << "- push paused until sign-in";
        self->m_paused.insert(account);
        throw PushServiceError::credentialUnavailable();
    }

    json::Value body = json::Value::object();
    body["idToken"] = idToken.toStdString();
    request.body = json::encode(body);
    request.headers = {{"Content-Type", "application/json"}};
    const HttpResponse response = co_await self->m_environment.transport->send(request);
    // Only these two answers pause the account. Another failure, such as 503, throws workerHTTP
    // without a pause, so the next request tries the exchange again.
    if (response.status == 401 || response.status == 403) {
        qCInfo(pushLog()) << "Relay refused the ID token of" << log::maskedHash(account)
                          << "- push paused until sign-in";
        self->m_paused.insert(account);
        throw PushServiceError::credentialUnavailable();
    }
    if (!isSuccess(response.status)) throw PushServiceError::workerHTTP(response.status);

    QString credential;
    // A body that is not JSON, not an object, or holds a "credential" that is not a string leaves
    // the credential empty and is refused below, without a pause.
    if (const auto parsed = json::tryParse(response.body); parsed && parsed->is_object()) {
        const auto found = parsed->find("credential");
        if (found != parsed->end() && found->is_string())
            credential = QString::fromStdString(found->get<std::string>());
    }
    if (credential.isEmpty()) {
        qCWarning(pushLog()) << "Relay exchange answered without a credential";
        throw PushServiceError::credentialUnavailable();
    }
    if (self->m_environment.keychain) {
        // The old item is removed first so that the new one does not meet it under the same
        // service and account. If either step throws, the credential is not put in memory and the
        // exchange fails as a whole.
        co_await self->m_environment.keychain->remove(credentialService(account), account);
        co_await self->m_environment.keychain->add(credentialService(account), account, credential.toUtf8());
    }
    self->m_credentials.insert(account, credential);
    co_return credential;
}

QCoro::Task<void> PushRelayClient::dropCredential(QString account) {
    auto self = shared_from_this();
    // Done before the first suspension, so a call that runs while the keychain is busy cannot get
    // the old credential from memory. The pause is left as it is.
    m_credentials.remove(account);
    if (m_environment.keychain) co_await m_environment.keychain->remove(credentialService(account), account);
}

QCoro::Task<void> PushRelayClient::forgetAccount(QString account) {
    auto self = shared_from_this();
    m_paused.remove(account);
    co_await dropCredential(account);
}

}  // namespace orvu
