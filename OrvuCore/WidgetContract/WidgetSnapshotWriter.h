#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>

#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"

namespace orvu {

// Replaces one snapshot file in `directory` with `record`: the folder is made
// (or narrowed to) 0700, the file written 0600 through AtomicFile, so readers
// see the old or the new file whole. On failure (the record has no JSON form,
// the folder or the file cannot be written) the file keeps what it held, the
// log gets the file's label and the reason as a private value (never the
// payload), and the answer is false. Safe on any thread; writers of one file
// must not interleave (the last rename wins).
template <typename Record>
bool writeSnapshot(const QString& directory, const Record& record);

// What writeSnapshot() does once the record's bytes are asked for.
bool writeSnapshotFile(const QString& directory, const char* fileName, const char* label,
                       const std::function<QByteArray()>& encode);

template <typename Record>
bool writeSnapshot(const QString& directory, const Record& record) {
    using Codec = WidgetSnapshotCodec<Record>;
    return writeSnapshotFile(directory, Codec::kFileName, Codec::kLabel,
                             [&record] { return Codec::encode(record); });
}

}  // namespace orvu
