#pragma once

#include <QtCore/QString>

namespace orvu {

class UserDefaults;

// This installation's device identifier with the caller's platform word, as
// every focus session and presence lease written here carries it. The
// identifier is created once and kept in the defaults; the platform word is
// not stored.
struct FocusDeviceIdentity {
    static constexpr const char* kDefaultsKey = "orvu.focus.deviceID";
    // The word this build passes at every call site.
    static constexpr const char* kPlatform = "linux";

    QString id;
    QString platform;

    // The stored identifier when one is stored and not empty (kept as it is,
    // UUID or not); otherwise a new upper-case UUID, written to the defaults.
    // A failed write is ignored: the identifier then lasts for this run.
    // Thread-safe as the defaults are.
    static FocusDeviceIdentity current(const QString& platform, UserDefaults& defaults);

    bool operator==(const FocusDeviceIdentity&) const = default;
};

}  // namespace orvu
