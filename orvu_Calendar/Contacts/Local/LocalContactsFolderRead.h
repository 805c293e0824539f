#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <memory>
#include <optional>

#include "orvu_Calendar/Contacts/Local/LocalContact.h"

namespace orvu {

// One read of a vCard folder, done on a worker: the snapshot (null when the
// folder could not be read), what the limits dropped, and the paths to watch.
struct VCardFolderRead {
    std::shared_ptr<const LocalContactsSnapshot> snapshot;
    qsizetype files = 0;
    qsizetype oversizedFiles = 0;  // read up to the size limit
    qsizetype skippedCards = 0;    // malformed
    bool reachedCardLimit = false;
    QStringList watchedPaths;  // the folder, its subfolders, then files
};

// The first `limit` bytes of a regular file, opened without following a
// symbolic link; `oversized` when the file is longer. None when it is not a
// plain file or cannot be read.
std::optional<QByteArray> readPlainFile(const QString& path, qint64 limit, bool& oversized);

// Reads every .vcf / .vcard file under `folder` (subfolders too, in path
// order), following no symbolic link, each file up to `maximumFileBytes`,
// at most `maximumCards` cards in all. Pure apart from reading the files.
VCardFolderRead readVCardFolder(const QString& folder, qint64 maximumFileBytes, qsizetype maximumCards);

}  // namespace orvu
