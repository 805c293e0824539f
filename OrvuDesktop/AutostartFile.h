#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <optional>

namespace orvu {

// One program's XDG autostart entry: a desktop entry under
// $XDG_CONFIG_HOME/autostart that the session starts at login, hidden from
// menus. On: the entry is written whole and atomically (0644, as the session
// reads it); off: it is deleted. Each program names its own file and
// command, so the programs' entries never touch each other.
//
// An entry whose file name is not a plain "*.desktop" name, whose name or
// command is empty, or whose text holds a control character (a line break
// would start a key of its own) is never written: setEnabled(true) answers
// false and logs why. Main thread only.
//
//   AutostartFile login({.fileName = "app.quillet.orvu.desktop", .name = "Orvu",
//                        .command = "orvu --background"});
//   login.setEnabled(true);   // $XDG_CONFIG_HOME/autostart/app.quillet.orvu.desktop
class AutostartFile {
public:
    struct Entry {
        QString fileName;  // "<id>.desktop", the file in the autostart folder
        QString name;      // Name=
        QString comment;   // Comment= (empty: no key)
        QString command;   // Exec=, as the desktop entry spells a command line
        QString icon;      // Icon= (empty: no key)
    };

    // `path` absent: the file name in the user's autostart folder.
    explicit AutostartFile(Entry entry, std::optional<QString> path = std::nullopt);

    // $XDG_CONFIG_HOME/autostart/<fileName>.
    static QString defaultPath(const QString& fileName);
    // The entry's text, or nothing for an entry that is never written (see above).
    static std::optional<QByteArray> contents(const Entry& entry);

    const Entry& entry() const { return m_entry; }
    const QString& path() const { return m_path; }
    bool isEnabled() const;
    // Writes or deletes the entry; false (and a line in the log) when the
    // entry is refused or the file system refuses, with nothing half written.
    bool setEnabled(bool enabled);

private:
    Entry m_entry;
    QString m_path;
};

}  // namespace orvu
