#pragma once

#include <QtCore/QString>
#include <optional>

#include "OrvuCore/WidgetContract/WidgetSnapshotCodec.h"
#include "OrvuIntents/Loaders/SnapshotFileReader.h"

namespace orvu {

// The record of one snapshot file in `directory`, or nullopt for every kind
// of missing or unusable file. Reads afresh on every call.
template <typename Record>
std::optional<Record> loadSnapshot(const QString& directory) {
    using Codec = WidgetSnapshotCodec<Record>;
    const std::optional<QByteArray> bytes = SnapshotFileReader::read(directory, Codec::kFileName);
    if (!bytes) return std::nullopt;
    return Codec::decode(*bytes);
}

}  // namespace orvu
