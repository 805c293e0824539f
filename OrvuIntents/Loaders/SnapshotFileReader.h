#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// Reads one snapshot file whole without changing anything on disk. Answers
// nullopt, never blocking and following no symbolic link, when `directory`
// or the file is missing or a symbolic link, the file is not a regular file
// (a FIFO, a device, a folder), cannot be read, or holds more than kMaxBytes.
// Safe on any thread.
class SnapshotFileReader {
public:
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;

    static std::optional<QByteArray> read(const QString& directory, const char* fileName);
};

}  // namespace orvu
