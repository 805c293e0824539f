#include "orvu_Calendar/App/DesktopWidgetsLauncher.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QLoggingCategory>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>

namespace orvu {

namespace {

Q_LOGGING_CATEGORY(lcDesktopWidgets, "app.quillet.orvu.DesktopWidgets")

}  // namespace

std::optional<QString> DesktopWidgetsLauncher::findProgram() {
    const QString own = QCoreApplication::applicationDirPath();
    return findProgram({own, QDir(own).filePath(QStringLiteral("../tools"))}, true);
}

std::optional<QString> DesktopWidgetsLauncher::findProgram(const QStringList& folders, bool searchPath) {
    const QString name = QString::fromLatin1(kProgramName);
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder).filePath(name));
        if (candidate.isFile() && candidate.isExecutable()) return candidate.canonicalFilePath();
    }
    if (!searchPath) return std::nullopt;
    const QString onPath = QStandardPaths::findExecutable(name);
    if (onPath.isEmpty()) return std::nullopt;
    return onPath;
}

bool DesktopWidgetsLauncher::openGallery(const QString& program) {
    if (QProcess::startDetached(program, {QStringLiteral("--gallery")})) return true;
    qCWarning(lcDesktopWidgets) << "the desktop widgets program did not start:" << program;
    return false;
}

}  // namespace orvu
