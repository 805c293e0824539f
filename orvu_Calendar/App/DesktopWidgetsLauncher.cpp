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

QStringList DesktopWidgetsLauncher::galleryArguments(const std::optional<QRect>& over) {
    QStringList arguments{QStringLiteral("--gallery")};
    if (over && over->isValid())
        arguments << QStringLiteral("--over")
                  << QStringLiteral("%1,%2,%3,%4")
                         .arg(over->x())
                         .arg(over->y())
                         .arg(over->width())
                         .arg(over->height());
    return arguments;
}

bool DesktopWidgetsLauncher::openGallery(const QString& program, const std::optional<QRect>& over) {
    if (QProcess::startDetached(program, galleryArguments(over))) return true;
    qCWarning(lcDesktopWidgets) << "the desktop widgets program did not start:" << program;
    return false;
}

}  // namespace orvu
