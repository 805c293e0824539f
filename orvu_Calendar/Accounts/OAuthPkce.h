#pragma once

#include <QtCore/QString>

namespace orvu::pkce {

// PKCE (RFC 7636, S256) and the state value of every browser sign-in
// (Google, Zoom, Microsoft). Randomness comes from the system's secure
// generator. Thread-safe.

// 32 random bytes in base64url without padding: 43 characters.
QString makeCodeVerifier();
// base64url (no padding) of SHA-256 over the verifier's UTF-8 bytes: 43 characters.
QString codeChallenge(const QString& verifier);
// A fresh 256-bit state in the verifier's form; callers compare it exactly.
QString makeState();

}  // namespace orvu::pkce
