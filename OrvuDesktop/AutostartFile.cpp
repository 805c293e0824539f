#include "OrvuDesktop/AutostartFile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

constexpr mode_t kEntryMode = 0644;

const QLoggingCategory& autostartLog() {
    return log::category("Autostart");
}

bool isPlainText(const QString& text) {
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control) return false;
    return true;
}

bool isEntryFileName(const QString& name) {
    return name.endsWith(QLatin1String(".desktop")) && name.size() > int(qstrlen(".desktop")) &&
           !name.contains(u'/') && !name.startsWith(u'.') && isPlainText(name);
}

}  // namespace

AutostartFile::AutostartFile(Entry entry, std::optional<QString> path)
    : m_entry(std::move(entry)), m_path(path ? *path : defaultPath(m_entry.fileName)) {}

QString AutostartFile::defaultPath(const QString& fileName) {
    return QDir(XdgPaths::configHome()).filePath(QStringLiteral("autostart/") + fileName);
}

std::optional<QByteArray> AutostartFile::contents(const Entry& entry) {
    if (!isEntryFileName(entry.fileName) || entry.name.isEmpty() || entry.command.trimmed().isEmpty())
        return std::nullopt;
    for (const QString* field : {&entry.name, &entry.comment, &entry.command, &entry.icon})
        if (!isPlainText(*field)) return std::nullopt;
    QByteArray text = "[Desktop Entry]\nType=Application\nName=" + entry.name.toUtf8() + '\n';
    if (!entry.comment.isEmpty()) text += "Comment=" + entry.comment.toUtf8() + '\n';
    text += "Exec=" + entry.command.toUtf8() + '\n';
    if (!entry.icon.isEmpty()) text += "Icon=" + entry.icon.toUtf8() + '\n';
    text += "Terminal=false\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n";
    return text;
}

bool AutostartFile::isEnabled() const {
    return QFileInfo(m_path).isFile();
}

bool AutostartFile::setEnabled(bool enabled) {
    if (!enabled) {
        if (!QFileInfo::exists(m_path) || QFile::remove(m_path)) return true;
        qCWarning(autostartLog()) << "The autostart entry" << m_entry.fileName << "could not be removed";
        return false;
    }
    const std::optional<QByteArray> text = contents(m_entry);
    if (!text) {
        qCWarning(autostartLog()) << "The autostart entry" << m_entry.fileName
                                  << "is not written: its file name, name or command is not usable";
        return false;
    }
    if (!XdgPaths::ensureDirectory(QFileInfo(m_path).absolutePath())) {
        qCWarning(autostartLog()) << "The autostart folder could not be made";
        return false;
    }
    try {
        AtomicFile::write(m_path, *text, kEntryMode);
    } catch (const AtomicFileError& error) {
        qCWarning(autostartLog()) << "The autostart entry" << m_entry.fileName
                                  << "could not be written:" << error.what();
        return false;
    }
    return true;
}

}  // namespace orvu
