#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <exception>

namespace orvu {

// A failure of the keychain session store: the stored sign-in session of an
// account could not be read, written or removed. Its text names the domain
// kDomain and the kind; it never carries the session's content.
class KeychainSessionError : public std::exception {
public:
    static constexpr const char* kDomain = "com.kestrowan.orvu.KeychainSessionError";

    enum class Kind {
        notFound,     // no session under the item name
        unreadable,   // the keyring refused the read or is unavailable
        malformed,    // the stored text is not a session record
        writeFailed,  // the keyring refused the write
        removeFailed  // the keyring refused the removal
    };

    KeychainSessionError(Kind kind, QString detail);
    Kind kind() const { return m_kind; }
    const QString& detail() const { return m_detail; }
    // "<domain> <kind>: <detail>"
    QString description() const;
    const char* what() const noexcept override { return m_what.constData(); }

private:
    Kind m_kind;
    QString m_detail;
    QByteArray m_what;
};

const char* toString(KeychainSessionError::Kind kind);

// Whether `error` comes from the keychain session store: a KeychainSessionError,
// or an AppError::authentication whose message names kDomain.
bool isKeychainSessionError(std::exception_ptr error);

}  // namespace orvu
