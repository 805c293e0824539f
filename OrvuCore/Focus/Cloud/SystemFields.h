#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// What a sync backend keeps of a record besides its values: which record it
// is (type, name, zone) and the backend's own bytes for it, such as the change
// tag that makes a later save an update of the copy the backend knows. The
// backend's bytes are opaque here and round-trip unchanged. The archive is a
// small JSON object, which the sync state keeps per record name. Plain data.
struct SystemFields {
    QString recordType;
    QString recordName;
    QString zoneName;
    // Empty for a record the backend has never confirmed.
    QByteArray backendData;

    // {"recordType":…,"recordName":…,"zoneName":…,"backendData":Base64}.
    // Never throws: every member is text.
    QByteArray archived() const;
    // nullopt for bytes that are not such an archive (not JSON, a member
    // missing or of another type, backendData not strict Base64).
    static std::optional<SystemFields> fromArchive(const QByteArray& bytes);

    bool operator==(const SystemFields&) const = default;
};

}  // namespace orvu
