/*
 * Builds folder paths from the environment and creates folders on request. The base directories
 * come from an absolute variable value or a fallback, and the Orvu folders are suffixes added to
 * those bases. Asking for a path creates nothing, so a caller that needs the folder to exist calls
 * ensureDirectory() first.
 */
#include "OrvuFoundation/Files/XdgPaths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <cerrno>
#include <cstring>

namespace orvu {

namespace {

// A relative value is ignored rather than resolved against the working directory. cleanPath drops
// a trailing slash, so "/x/cfg/" becomes "/x/cfg" and callers can append "/orvu" directly.
QString fromEnvironment(const char* variable, const QString& fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + fallbackUnderHome);
}

}  // namespace

QString XdgPaths::configHome() {
    return fromEnvironment("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString XdgPaths::dataHome() {
    return fromEnvironment("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString XdgPaths::cacheHome() {
    return fromEnvironment("XDG_CACHE_HOME", QStringLiteral(".cache"));
}

QString XdgPaths::runtimeDir() {
    const QString value = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) return QDir::cleanPath(value);
    // The uid keeps users apart in a temporary directory they may share.
    return QDir::cleanPath(QDir::tempPath() + QStringLiteral("/orvu-runtime-") + QString::number(::getuid()));
}

QString XdgPaths::orvuConfigDir() {
    return configHome() + QStringLiteral("/orvu");
}

QString XdgPaths::orvuDataDir() {
    return dataHome() + QStringLiteral("/orvu");
}

QString XdgPaths::orvuCacheDir() {
    return cacheHome() + QStringLiteral("/orvu");
}

QString XdgPaths::appGroupDir() {
    return orvuDataDir() + QStringLiteral("/shared");
}

bool XdgPaths::ensureDirectory(const QString& path, QString* error) {
    const auto fail = [&](const QString& reason) {
        if (error) *error = reason;
        return false;
    };
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return fail(QStringLiteral("not an absolute path: ") + path);

    // Cleaning resolves ".." textually before anything is made: "/a/../b/c" creates "/b" and
    // "/b/c" and leaves "/a" alone. For "/" there are no parts, and the result is true.
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString current;
    for (const QString& part : parts) {
        current += QLatin1Char('/') + part;
        const QByteArray native = QFile::encodeName(current);
        struct stat status {};
        // stat follows links, so a symbolic link to a folder is accepted as a folder.
        if (::stat(native.constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode))
                return fail(current + QStringLiteral(" exists and is not a folder"));
            continue;
        }
        if (::mkdir(native.constData(), 0700) == 0) {
            ::chmod(native.constData(), 0700);  // exact mode whatever the umask
            continue;
        }
        // Saved first because the stat below may overwrite errno, and the message must report why
        // mkdir failed. Parents made in earlier rounds stay in place.
        const int mkdirError = errno;
        if (mkdirError == EEXIST && ::stat(native.constData(), &status) == 0 && S_ISDIR(status.st_mode))
            continue;  // made by someone else meanwhile
        return fail(QStringLiteral("cannot create ") + current + QStringLiteral(": ") +
                    QString::fromLocal8Bit(std::strerror(mkdirError)));
    }
    return true;
}

}  // namespace orvu
