#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// Reads one snapshot file whole through RegularFileReader, so a missing,
// linked, irregular, unreadable or oversized file answers nullopt at once
// and nothing on disk changes. Safe on any thread.
class SnapshotFileReader {
public:
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    static std::optional<QByteArray> read(const QString& directory, const char* fileName);
};

}  // namespace orvu
