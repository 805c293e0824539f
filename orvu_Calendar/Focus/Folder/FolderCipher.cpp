#include "orvu_Calendar/Focus/Folder/FolderCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QMessageAuthenticationCode>
#include <memory>

namespace orvu {

namespace {

constexpr const char* kKeyCheckLabel = "app.quillet.orvu.focus.folder.key-check.v1";

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextFree>;

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

unsigned char* bytes(QByteArray& data) {
    return reinterpret_cast<unsigned char*>(data.data());
}

bool sizesFit(const QByteArray& key, const QByteArray& nonce) {
    return key.size() == FolderCipher::kKeyBytes && nonce.size() == FolderCipher::kNonceBytes;
}

}  // namespace

std::optional<QByteArray> FolderCipher::randomBytes(int count) {
    if (count < 0) return std::nullopt;
    QByteArray out(count, Qt::Uninitialized);
    if (count > 0 && RAND_bytes(bytes(out), count) != 1) return std::nullopt;
    return out;
}

std::optional<QByteArray> FolderCipher::seal(const QByteArray& key, const QByteArray& nonce,
                                             const QByteArray& plaintext, const QByteArray& associatedData) {
    if (!sizesFit(key, nonce)) return std::nullopt;
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    if (EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1 ||
        EVP_EncryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return std::nullopt;
    int length = 0;
    if (!associatedData.isEmpty() && EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(associatedData),
                                                       static_cast<int>(associatedData.size())) != 1)
        return std::nullopt;
    QByteArray out(plaintext.size() + kTagBytes, Qt::Uninitialized);
    int written = 0;
    if (!plaintext.isEmpty()) {
        if (EVP_EncryptUpdate(context.get(), bytes(out), &length, bytes(plaintext),
                              static_cast<int>(plaintext.size())) != 1)
            return std::nullopt;
        written = length;
    }
    if (EVP_EncryptFinal_ex(context.get(), bytes(out) + written, &length) != 1) return std::nullopt;
    written += length;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, bytes(out) + written) != 1)
        return std::nullopt;
    out.resize(written + kTagBytes);
    return out;
}

std::optional<QByteArray> FolderCipher::open(const QByteArray& key, const QByteArray& nonce,
                                             const QByteArray& sealed, const QByteArray& associatedData) {
    if (!sizesFit(key, nonce) || sealed.size() < kTagBytes) return std::nullopt;
    const qsizetype cipherLength = sealed.size() - kTagBytes;
    Context context(EVP_CIPHER_CTX_new());
    if (!context) return std::nullopt;
    if (EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceBytes, nullptr) != 1 ||
        EVP_DecryptInit_ex(context.get(), nullptr, nullptr, bytes(key), bytes(nonce)) != 1)
        return std::nullopt;
    int length = 0;
    if (!associatedData.isEmpty() && EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(associatedData),
                                                       static_cast<int>(associatedData.size())) != 1)
        return std::nullopt;
    QByteArray out(cipherLength, Qt::Uninitialized);
    int written = 0;
    if (cipherLength > 0) {
        if (EVP_DecryptUpdate(context.get(), bytes(out), &length, bytes(sealed),
                              static_cast<int>(cipherLength)) != 1)
            return std::nullopt;
        written = length;
    }
    QByteArray tag = sealed.right(kTagBytes);
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, bytes(tag)) != 1)
        return std::nullopt;
    if (EVP_DecryptFinal_ex(context.get(), bytes(out) + written, &length) != 1) return std::nullopt;
    out.resize(written + length);
    return out;
}

QByteArray FolderCipher::keyCheck(const QByteArray& key) {
    return QMessageAuthenticationCode::hash(QByteArray(kKeyCheckLabel), key, QCryptographicHash::Sha256)
        .toHex();
}

bool FolderCipher::checksEqual(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]);
    return difference == 0;
}

}  // namespace orvu
