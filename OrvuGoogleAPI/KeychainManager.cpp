/*
 * Keeps one secret text per account in a Keychain under two service names. Writes go to the
 * current service, reads try the current one and then the legacy one, and deletion and account
 * discovery cover both. Failures are caught into an exception_ptr and examined after the handler,
 * since C++ forbids co_await inside a catch block. Writing calls then turn them into an AppError
 * with a numeric status, while reading calls log them and answer as if nothing was found.
 */
#include "OrvuGoogleAPI/KeychainManager.h"

#include <QtCore/QSet>
#include <QtCore/QStringDecoder>
#include <utility>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const QLoggingCategory& keychainLog() {
    return log::category("Keychain");
}

QString service() {
    return QString::fromLatin1(KeychainManager::kService);
}
QString legacyService() {
    return QString::fromLatin1(KeychainManager::kLegacyService);
}

// A text that UTF-8 can carry unchanged: no unpaired surrogate.
bool isEncodable(const QString& text) {
    // Walks UTF-16 units: a high surrogate must be followed directly by a low one, and a low one
    // met on its own is unpaired.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate()) {
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate()) return false;
            // Steps over the low half, which the next round would otherwise take for an unpaired
            // one.
            ++i;
        } else if (c.isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

std::optional<QString> strictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    // Ask only after the conversion to QString above: decode() is lazy, and the conversion is what
    // runs the decoder.
    if (decoder.hasError()) return std::nullopt;
    return text;
}

// Rethrows to learn the type, so `failure` must not be null. Exceptions other than KeychainError
// count as Other and are reported as -2070.
KeychainError::Kind failureKind(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const KeychainError& error) {
        return error.kind();
    } catch (...) {
        return KeychainError::Kind::Other;
    }
}

// `operation` carries its own preposition: "update token in" with AccessDenied gives "Failed to
// update token in Keychain (status: -25293)".
AppError keychainFailure(const char* operation, KeychainError::Kind kind) {
    return AppError::authentication(QStringLiteral("Failed to %1 Keychain (status: %2)")
                                        .arg(QLatin1String(operation))
                                        .arg(KeychainManager::status(kind)));
}

// An "@" alone is not enough, because a name under either prefix may contain one as well.
bool isGoogleAccountName(const QString& account) {
    return account.contains(u'@') && !account.startsWith(QStringLiteral("com.kestrowan.orvu.")) &&
           !account.startsWith(QStringLiteral("com.kestroan.orvu."));
}

}  // namespace

KeychainManager::KeychainManager(std::shared_ptr<Keychain> keychain) : m_keychain(std::move(keychain)) {}

KeychainManager& KeychainManager::shared() {
    // Never deleted, so the manager stays usable while other static objects are destroyed at exit.
    static KeychainManager* manager = new KeychainManager(makeSystemKeychain());
    return *manager;
}

int KeychainManager::status(KeychainError::Kind kind) {
    switch (kind) {
        case KeychainError::Kind::NotFound:
            return -25300;
        case KeychainError::Kind::DuplicateItem:
            return -25299;
        case KeychainError::Kind::AccessDenied:
            return -25293;
        case KeychainError::Kind::Unavailable:
            return -25291;
        case KeychainError::Kind::Other:
            return -2070;
    }
    return -2070;
}

// Tries an update first and adds an item only when the update reports NotFound, so an existing
// item gets its value replaced.
QCoro::Task<void> KeychainManager::saveToken(QString token, QString account) const {
    // Copied into the coroutine frame before the first suspension; nothing below touches `this`.
    // loadToken depends on that when it calls this on a temporary manager.
    const std::shared_ptr<Keychain> keychain = m_keychain;
    // An unpaired surrogate would not survive toUtf8(), and a changed token would be stored
    // without notice.
    if (!isEncodable(token)) throw AppError::authentication(QStringLiteral("Failed to encode token"));
    const QByteArray secret = token.toUtf8();

    std::exception_ptr updateFailure;
    try {
        QCoro::Task<void> update = keychain->update(service(), account, secret);
        co_await std::move(update);
        co_return;
    } catch (...) {
        updateFailure = std::current_exception();
    }
    const KeychainError::Kind updateKind = failureKind(updateFailure);
    // For a failure such as AccessDenied the item may well exist, so adding is not attempted.
    if (updateKind != KeychainError::Kind::NotFound) throw keychainFailure("update token in", updateKind);

    std::exception_ptr addFailure;
    try {
        QCoro::Task<void> add = keychain->add(service(), account, secret);
        co_await std::move(add);
    } catch (...) {
        addFailure = std::current_exception();
    }
    if (addFailure) throw keychainFailure("save token to", failureKind(addFailure));
}

// Folds each result into three outcomes: a NotFound error or an empty answer is Missing, another
// error is logged and becomes Failed, and bytes are Found. It does not throw for keychain errors.
QCoro::Task<KeychainManager::ReadResult> KeychainManager::readItem(std::shared_ptr<Keychain> keychain,
                                                                   QString service, QString account,
                                                                   const char* failureMessage) {
    std::optional<QByteArray> data;
    std::exception_ptr failure;
    try {
        QCoro::Task<std::optional<QByteArray>> read = keychain->read(service, account);
        data = co_await std::move(read);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const KeychainError::Kind kind = failureKind(failure);
        if (kind == KeychainError::Kind::NotFound) co_return ReadResult{};
        qCCritical(keychainLog()).noquote() << QLatin1String(failureMessage) << status(kind);
        co_return ReadResult{ItemRead::Failed, std::nullopt};
    }
    if (!data) co_return ReadResult{};
    // Found can come without a token when the bytes do not decode. loadToken looks at the token,
    // hasToken only at the outcome.
    co_return ReadResult{ItemRead::Found, strictUtf8(*data)};
}

QCoro::Task<std::optional<QString>> KeychainManager::loadToken(QString account) const {
    const std::shared_ptr<Keychain> keychain = m_keychain;
    QCoro::Task<ReadResult> currentRead =
        readItem(keychain, service(), account, "Token lookup failed with Keychain status");
    const ReadResult current = co_await std::move(currentRead);
    // A missing, failed or undecodable current item falls through to the legacy one.
    if (current.token) co_return current.token;

    QCoro::Task<ReadResult> legacyRead =
        readItem(keychain, legacyService(), account, "Token lookup failed with Keychain status");
    const ReadResult legacy = co_await std::move(legacyRead);
    if (!legacy.token) co_return std::nullopt;

    std::optional<QString> migrationFailure;
    try {
        // The temporary manager dies at the end of this statement, before the co_await. That works
        // because QCoro tasks start eagerly and saveToken has copied the keychain pointer by then.
        QCoro::Task<void> copy = KeychainManager(keychain).saveToken(*legacy.token, account);
        co_await std::move(copy);
    } catch (const AppError& error) {
        migrationFailure = error.errorDescription();
    }
    if (migrationFailure)
        qCCritical(keychainLog()).noquote()
            << "Legacy token migration failed:" << log::privateValue(*migrationFailure);
    // Returned even when the copy failed. The legacy item is left in place, so a later load that
    // still gets no current token tries the copy again.
    co_return legacy.token;
}

// Both items have to go: if the legacy one stayed, the next loadToken would return it and copy it
// back under the current service.
QCoro::Task<void> KeychainManager::deleteToken(QString account) const {
    const std::shared_ptr<Keychain> keychain = m_keychain;
    std::optional<KeychainError::Kind> firstFailure;
    const QStringList services{service(), legacyService()};
    for (const QString& itemService : services) {
        std::exception_ptr failure;
        try {
            QCoro::Task<bool> removal = keychain->remove(itemService, account);
            co_await std::move(removal);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) continue;
        const KeychainError::Kind kind = failureKind(failure);
        // Keeps going after a failure and remembers the first: AccessDenied, then Unavailable, is
        // reported as -25293.
        if (kind != KeychainError::Kind::NotFound && !firstFailure) firstFailure = kind;
    }
    if (firstFailure) throw keychainFailure("delete token from", *firstFailure);
}

// Asks for existence, not readability, so it can answer true for an item whose bytes loadToken
// cannot decode. A failed read counts as no item.
QCoro::Task<bool> KeychainManager::hasToken(QString account) const {
    const std::shared_ptr<Keychain> keychain = m_keychain;
    const char* message = "Token availability check failed with Keychain status";
    QCoro::Task<ReadResult> currentCheck = readItem(keychain, service(), account, message);
    const ReadResult current = co_await std::move(currentCheck);
    if (current.outcome == ItemRead::Found) co_return true;
    QCoro::Task<ReadResult> legacyCheck = readItem(keychain, legacyService(), account, message);
    const ReadResult legacy = co_await std::move(legacyCheck);
    co_return legacy.outcome == ItemRead::Found;
}

QCoro::Task<QStringList> KeychainManager::discoverGoogleAccounts() const {
    const std::shared_ptr<Keychain> keychain = m_keychain;
    QStringList names;
    std::exception_ptr failure;
    try {
        QCoro::Task<QStringList> current = keychain->accounts(service());
        names = co_await std::move(current);
        QCoro::Task<QStringList> legacy = keychain->accounts(legacyService());
        names += co_await std::move(legacy);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const KeychainError::Kind kind = failureKind(failure);
        if (kind != KeychainError::Kind::NotFound)
            qCCritical(keychainLog()).noquote()
                << "Account discovery failed with Keychain status" << status(kind);
        // One failing listing empties the whole answer: names already read from the current
        // service are dropped if the legacy listing throws. NotFound does the same, but without a
        // log line.
        co_return QStringList{};
    }
    QStringList accounts;
    QSet<QString> seen;
    for (const QString& name : std::as_const(names)) {
        // A migrated account is listed under both services, because the copy leaves the legacy
        // item behind; `seen` keeps it from appearing twice.
        if (!isGoogleAccountName(name) || seen.contains(name)) continue;
        seen.insert(name);
        accounts.append(name);
    }
    accounts.sort();
    co_return accounts;
}

}  // namespace orvu
