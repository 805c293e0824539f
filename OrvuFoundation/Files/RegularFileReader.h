#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// Reads one file of a folder whole without changing anything on disk, the
// way files others can write are read: nullopt, never blocking and following
// no symbolic link, when the folder or the file is missing or a symbolic
// link, the file is not a regular file (a FIFO, a device, a folder), cannot
// be read, or holds more than `maxBytes`. `fileName` is one path component.
// Safe on any thread.
class RegularFileReader {
public:
    static std::optional<QByteArray> read(const QString& directory, const QString& fileName, qint64 maxBytes);
};

}  // namespace orvu
