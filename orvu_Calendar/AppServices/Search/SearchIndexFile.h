#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

#include "orvu_Calendar/AppServices/Search/SearchIndexRow.h"

namespace orvu {

// The file the app writes and the search provider reads: "search-index.json"
// in the app-group folder, one JSON object {"format": "orvu-search-index",
// "version": 1, "rows": [...]} replaced whole on every write.
class SearchIndexFile {
public:
    static constexpr qint64 kMaxBytes = 8 * 1024 * 1024;
    static constexpr const char* kFileName = "search-index.json";

    // <appGroupDir>/search-index.json
    static QString defaultPath();

    // Throws json::EncodeError for a date that is not a finite number.
    static QByteArray encode(const QList<SearchIndexRow>& rows);
    // Creates the folder (0700) when missing and replaces the file atomically
    // with mode 0600. Throws AtomicFileError (also for rows encode() refuses);
    // the old file then stays.
    static void write(const QString& path, const QList<SearchIndexRow>& rows);

    // The rows of the file, or nothing with the reason in `error`: a missing
    // or unreadable file, one larger than kMaxBytes (never read whole), or
    // text that is not this format. Rows without an id are left out.
    static std::optional<QList<SearchIndexRow>> read(const QString& path, QString* error = nullptr);
    static std::optional<QList<SearchIndexRow>> decode(const QByteArray& bytes, QString* error = nullptr);
};

}  // namespace orvu
