/*
 * Takes the arguments from the application object when there is one, else from the kernel's
 * NUL-separated command line, and returns an empty list when that cannot be opened.
 */
#include "orvu_Calendar/Demo/LaunchArguments.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>

namespace orvu {

QStringList launchArguments() {
    if (QCoreApplication::instance()) return QCoreApplication::arguments();
    QFile file(QStringLiteral("/proc/self/cmdline"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList arguments;
    for (const QByteArray& argument : file.readAll().split('\0'))
        arguments.append(QString::fromLocal8Bit(argument));
    // Only one empty entry goes, so a genuine empty last argument survives.
    if (!arguments.isEmpty() && arguments.last().isEmpty()) arguments.removeLast();  // the final terminator
    return arguments;
}

}  // namespace orvu
