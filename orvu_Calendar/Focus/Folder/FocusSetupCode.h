#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// The setup code a user copies to another computer to join a synced focus
// folder: the folder's 256-bit key in base32 (RFC 4648's A–Z and 2–7, no
// padding), in groups of four joined by "-" so it reads and types easily.
// Shown once when the folder is set up; never logged or stored.
struct FocusSetupCode {
    // The code of a 32-byte key; empty for a key of another size.
    static QString encode(const QByteArray& key);
    // The key a typed code names: case, spaces and "-" do not matter; any
    // other character or a code of the wrong length gives nullopt.
    static std::optional<QByteArray> decode(const QString& code);
};

}  // namespace orvu
