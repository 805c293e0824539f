#pragma once

#include <QtCore/QString>

namespace orvu {

// The one zone the focus sync works in, its two record types and the names
// of their records. Holds no state.
struct FocusCloud {
    static inline const QString kZoneName = QStringLiteral("OrvuFocus");
    static inline const QString kSessionType = QStringLiteral("FocusSession");
    static inline const QString kPresenceType = QStringLiteral("DevicePresence");
    static inline const QString kPresencePrefix = QStringLiteral("presence-");

    // A session's record is named by its recordName, unchanged.
    static QString sessionRecordName(const QString& recordName) { return recordName; }
    // "presence-" followed by the device id, nothing between them.
    static QString presenceRecordName(const QString& deviceID) { return kPresencePrefix + deviceID; }
    // Whether the name begins with "presence-" (case-sensitive; the prefix
    // alone counts).
    static bool isPresenceRecordName(const QString& recordName) {
        return recordName.startsWith(kPresencePrefix, Qt::CaseSensitive);
    }
};

}  // namespace orvu
