#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// The names a synced focus folder's files and folders may carry. Anyone who
// can write the folder chooses names, so only a narrow set is read or
// written: letters, digits, ".", "_" and "-", 1 to 128 of them, no leading
// dot (no hidden, "." or ".." names, no "/").
struct FolderNames {
    static constexpr qsizetype kMaxLength = 128;

    static bool isValid(const QString& name);
    // The name of a file called exactly "<name><suffix>" with a valid name;
    // nullopt for anything else (a sync program's "name (1).rec" copy, a
    // temporary file, another suffix).
    static std::optional<QString> nameOfFile(const QString& fileName, const QString& suffix);
};

}  // namespace orvu
