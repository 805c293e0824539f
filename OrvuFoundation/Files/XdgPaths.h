#pragma once

#include <QtCore/QString>

namespace orvu {

// The XDG base directories and Orvu's own folders inside them. The base
// directories are read from the environment on every call (an unset, empty
// or relative value means the standard fallback under $HOME), so tests can
// point them at a temporary directory. Only ensureDirectory() touches the disk.
class XdgPaths {
public:
    static QString configHome();  // $XDG_CONFIG_HOME or ~/.config
    static QString dataHome();    // $XDG_DATA_HOME or ~/.local/share
    static QString cacheHome();   // $XDG_CACHE_HOME or ~/.cache
    // $XDG_RUNTIME_DIR, or when unset a per-user folder under the system
    // temporary directory ("orvu-runtime-<uid>").
    static QString runtimeDir();

    static QString orvuConfigDir();  // <configHome>/orvu
    static QString orvuDataDir();    // <dataHome>/orvu
    static QString orvuCacheDir();   // <cacheHome>/orvu
    // The folder shared by the app and the widget program: <dataHome>/orvu/shared.
    static QString appGroupDir();

    // Creates `path` and any missing parents with mode 0700 (folders that
    // already exist keep their mode). Returns false, with the reason in
    // `error` when given, when the folder cannot be made.
    static bool ensureDirectory(const QString& path, QString* error = nullptr);
};

}  // namespace orvu
