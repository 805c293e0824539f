/*
 * Makes the random and hashed strings of a browser sign-in; verifier and state share one
 * generator, while the challenge is computed from the verifier.
 */
#include "orvu_Calendar/Accounts/OAuthPkce.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtCore/QRandomGenerator>
#include <array>

namespace orvu::pkce {

namespace {

QString base64Url(const QByteArray& bytes) {
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString randomBase64Url() {
    // Eight 32-bit words give 32 bytes; base64 turns them into 44 characters, one of them "=", so
    // 43 remain.
    std::array<quint32, 8> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return base64Url(QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)));
}

}  // namespace

QString makeCodeVerifier() {
    return randomBase64Url();
}

QString codeChallenge(const QString& verifier) {
    return base64Url(QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256));
}

QString makeState() {
    return randomBase64Url();
}

}  // namespace orvu::pkce
