#pragma once

#include <QtCore/QString>

namespace orvu {

// Readies a folder for files only this user may read: makes it and its
// missing parents (0700), refuses a symbolic link in its place, and narrows
// the folder itself to 0700 through its own descriptor, never a link's
// target; a folder already so is left untouched. False, with the reason in
// `error`, when any step fails.
struct PrivateFolder {
    static constexpr unsigned kMode = 0700;

    static bool prepare(const QString& path, QString* error = nullptr);
};

}  // namespace orvu
