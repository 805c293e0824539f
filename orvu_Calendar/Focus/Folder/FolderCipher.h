#pragma once

#include <QtCore/QByteArray>
#include <optional>

namespace orvu {

// The synced focus folder's encryption: AES-256-GCM with a 96-bit nonce and
// a 128-bit tag appended to the ciphertext, the file's header as associated
// data; and the key check the folder's account file carries (HMAC-SHA-256
// of a fixed label under the key), so a wrong key is seen before anything is
// decrypted. Stateless and safe on any thread; every OpenSSL object is
// freed on every path.
struct FolderCipher {
    static constexpr int kKeyBytes = 32;
    static constexpr int kNonceBytes = 12;
    static constexpr int kTagBytes = 16;

    // Bytes from the system's secure random source; nullopt when it fails.
    static std::optional<QByteArray> randomBytes(int count);
    // The ciphertext with its tag; nullopt for a key or nonce of the wrong
    // size or a failing library call.
    static std::optional<QByteArray> seal(const QByteArray& key, const QByteArray& nonce,
                                          const QByteArray& plaintext, const QByteArray& associatedData);
    // The plaintext; nullopt when the tag does not authenticate the
    // ciphertext and associated data under the key (any flipped byte), or
    // the sizes are wrong.
    static std::optional<QByteArray> open(const QByteArray& key, const QByteArray& nonce,
                                          const QByteArray& sealed, const QByteArray& associatedData);
    // HMAC-SHA-256 of the key-check label under `key`, as lower-case hex.
    static QByteArray keyCheck(const QByteArray& key);
    // Compares two checks in time independent of where they differ.
    static bool checksEqual(const QByteArray& a, const QByteArray& b);
};

}  // namespace orvu
