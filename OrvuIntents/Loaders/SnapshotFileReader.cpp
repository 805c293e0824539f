/*
 * Reads a named file from a folder, with kMaxBytes (8,388,608 bytes) as the size limit.
 */
#include "OrvuIntents/Loaders/SnapshotFileReader.h"

#include "OrvuFoundation/Files/RegularFileReader.h"

namespace orvu {

std::optional<QByteArray> SnapshotFileReader::read(const QString& directory, const char* fileName) {
    return RegularFileReader::read(directory, QString::fromUtf8(fileName), kMaxBytes);
}

}  // namespace orvu
