#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace orvu {

// Whether the desktop has an application registered for a URL scheme, read
// from the XDG files that decide it: the "mimeapps.list" files (default
// applications, added and removed associations for "x-scheme-handler/<scheme>")
// and the desktop entries under the "applications" folders that name the
// scheme in their MimeType key. An application counts only when its desktop
// entry exists, is an application with an Exec line and is not hidden.
//
// Only reads files; never runs a command or asks a bus. Callable from any
// thread; nothing is cached, so a newly installed application is seen at the
// next question.
//
//   if (XdgUrlHandlers::fromEnvironment().hasHandler(QStringLiteral("zoommtg"))) ...
class XdgUrlHandlers {
public:
    struct Directories {
        // Most important first: $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS.
        QStringList configDirs;
        // Most important first: $XDG_DATA_HOME, then $XDG_DATA_DIRS.
        QStringList dataDirs;
        // $XDG_CURRENT_DESKTOP's names, lower-cased, for "<desktop>-mimeapps.list".
        QStringList desktops;
    };

    explicit XdgUrlHandlers(Directories directories);
    // The directories the environment names, with the standard fallbacks.
    static XdgUrlHandlers fromEnvironment();

    // The desktop-entry ids registered for `scheme` (lower-cased), in the
    // order of preference, each with an entry that can be launched.
    QStringList handlersFor(const QString& scheme) const;
    bool hasHandler(const QString& scheme) const { return !handlersFor(scheme).isEmpty(); }

private:
    Directories m_directories;
};

}  // namespace orvu
