/*
 * Works out which desktop entries can open a URL scheme. fromEnvironment() collects the
 * directories in order of precedence, and handlersFor() does the rest in one pass: it indexes the
 * installed entries, gathers candidate ids from the association lists, appends entries that
 * declare the scheme themselves, and drops candidates that cannot be launched. The order of the
 * directory lists is what expresses preference throughout, so reordering them changes the answer.
 */
#include "OrvuFoundation/Files/XdgUrlHandlers.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSet>

#include "OrvuFoundation/Files/XdgPaths.h"

namespace orvu {

namespace {

// Desktop entries and association lists are small; anything larger is not one.
constexpr qint64 kMaxFileSize = 1 << 20;

using Groups = QHash<QString, QHash<QString, QString>>;

// The groups and keys of a desktop-entry style file (unlocalised keys only).
Groups readKeyFile(const QString& path) {
    Groups groups;
    QFile file(path);
    // A missing, oversized or unreadable file gives the same empty result as a file without
    // groups, so callers need no error path.
    if (!QFileInfo(path).isFile() || file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return groups;
    QString group;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines with no "=" or with nothing before it, and keys that come before the first
        // group header.
        if (equals <= 0 || group.isEmpty()) continue;
        const QString key = line.left(equals).trimmed();
        if (key.contains(u'[')) continue;
        // A key repeated within a group keeps its last value, and a group header that appears
        // twice adds to the same group.
        groups[group].insert(key, line.mid(equals + 1).trimmed());
    }
    return groups;
}

QStringList listValue(const QHash<QString, QString>& group, const QString& key) {
    QStringList values;
    // A missing key yields an empty string and so an empty list. "a.desktop; ;b.desktop;" yields
    // two values.
    for (const QString& value : group.value(key).split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = value.trimmed();
        if (!trimmed.isEmpty()) values << trimmed;
    }
    return values;
}

// Relative entries are dropped; the fallback applies when no absolute one remains, not just when
// the variable is unset.
QStringList environmentList(const char* name, const QStringList& fallback) {
    QStringList dirs;
    for (const QString& dir : qEnvironmentVariable(name).split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) dirs << dir;
    return dirs.isEmpty() ? fallback : dirs;
}

// Ids from the association lists are free text, so they must look like a plain desktop file name
// before they are accepted.
bool isSafeDesktopID(const QString& id) {
    return id.endsWith(QLatin1String(".desktop")) && !id.contains(u'/') && !id.startsWith(u'.');
}

}  // namespace

XdgUrlHandlers::XdgUrlHandlers(Directories directories) : m_directories(std::move(directories)) {}

XdgUrlHandlers XdgUrlHandlers::fromEnvironment() {
    Directories dirs;
    // The user's own directory goes in front of the system ones because handlersFor() lets earlier
    // directories win.
    dirs.configDirs << XdgPaths::configHome()
                    << environmentList("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    dirs.dataDirs << XdgPaths::dataHome()
                  << environmentList("XDG_DATA_DIRS",
                                     {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        dirs.desktops << desktop.toLower();
    return XdgUrlHandlers(dirs);
}

QStringList XdgUrlHandlers::handlersFor(const QString& scheme) const {
    const QString lowerScheme = scheme.toLower();
    if (lowerScheme.isEmpty()) return {};
    // The scheme becomes part of a MIME type that is compared literally, so anything beyond ASCII
    // letters, digits, "+", "-" and "." has no handlers: "web+foo" passes, "a b" or "http:" does
    // not.
    for (const QChar c : lowerScheme)
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'+' && c != u'-' && c != u'.') return {};
    const QString mimeType = QStringLiteral("x-scheme-handler/") + lowerScheme;

    // Desktop entries by id; the first data directory that holds an id wins.
    QHash<QString, QString> entryPaths;
    QStringList entryOrder;
    for (const QString& dataDir : m_directories.dataDirs) {
        const QString root = QDir(dataDir).filePath(QStringLiteral("applications"));
        QDirIterator it(root, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // An entry in a subfolder gets its id by joining the path with dashes:
            // "kde/viewer.desktop" is "kde-viewer.desktop".
            const QString id = QDir(root).relativeFilePath(path).replace(u'/', u'-');
            // The first path also shadows the later ones: a user entry marked Hidden=true takes
            // the id, and the system entry of that name is then not considered.
            if (entryPaths.contains(id)) continue;
            entryPaths.insert(id, path);
            entryOrder << id;
        }
    }

    // The association lists, most important first.
    QStringList listFiles;
    auto addLists = [&](const QString& dir) {
        // Within one directory the desktop-specific lists rank ahead of the general one.
        for (const QString& desktop : m_directories.desktops)
            listFiles << QDir(dir).filePath(desktop + QStringLiteral("-mimeapps.list"));
        listFiles << QDir(dir).filePath(QStringLiteral("mimeapps.list"));
    };
    for (const QString& dir : m_directories.configDirs) addLists(dir);
    for (const QString& dir : m_directories.dataDirs) addLists(QDir(dir).filePath(QStringLiteral("applications")));

    QStringList candidates;
    QSet<QString> removed;
    // Ids are appended file by file, so an added association in an earlier file ranks ahead of a
    // default in a later one.
    for (const QString& listFile : listFiles) {
        const Groups groups = readKeyFile(listFile);
        for (const QString& id : listValue(groups.value(QStringLiteral("Default Applications")), mimeType))
            if (!candidates.contains(id)) candidates << id;
        for (const QString& id : listValue(groups.value(QStringLiteral("Added Associations")), mimeType))
            if (!removed.contains(id) && !candidates.contains(id)) candidates << id;
        // Recorded after this file's own additions, so a removal affects the additions of less
        // important files and the entries' own MimeType claims. Defaults are not checked against
        // it: an id removed in the first file still counts if a later file names it as a default.
        for (const QString& id : listValue(groups.value(QStringLiteral("Removed Associations")), mimeType))
            removed.insert(id);
    }
    // Entries that declare the scheme themselves come after the lists' choices.
    for (const QString& id : entryOrder) {
        if (candidates.contains(id) || removed.contains(id)) continue;
        const Groups groups = readKeyFile(entryPaths.value(id));
        if (listValue(groups.value(QStringLiteral("Desktop Entry")), QStringLiteral("MimeType")).contains(mimeType))
            candidates << id;
    }

    QStringList handlers;
    for (const QString& id : candidates) {
        // A list can name an application that is not installed; without an indexed entry there is
        // nothing to launch.
        if (!isSafeDesktopID(id) || !entryPaths.contains(id)) continue;
        const auto entry = readKeyFile(entryPaths.value(id)).value(QStringLiteral("Desktop Entry"));
        if (entry.value(QStringLiteral("Type")) != u"Application") continue;
        if (entry.value(QStringLiteral("Hidden")) == u"true") continue;
        if (entry.value(QStringLiteral("Exec")).isEmpty()) continue;
        handlers << id;
    }
    return handlers;
}

}  // namespace orvu
