#include "OrvuFoundation/Files/PrivateFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <cerrno>
#include <cstring>

#include "OrvuFoundation/Files/XdgPaths.h"

namespace orvu {

bool PrivateFolder::prepare(const QString& path, QString* error) {
    // Already this user's own folder, 0700, no link in its place: left as it
    // is, since narrowing it again changes its inode and costs the next
    // atomic write's folder flush a journal commit.
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
        status.st_uid == ::geteuid() && (status.st_mode & 07777) == kMode)
        return true;
    if (!XdgPaths::ensureDirectory(path, error)) return false;
    const int folder =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder < 0 || ::fchmod(folder, kMode) != 0) {
        const int failure = errno;
        if (folder >= 0) ::close(folder);
        if (error)
            *error = QStringLiteral("cannot make the folder private: ") +
                     QString::fromLocal8Bit(std::strerror(failure));
        return false;
    }
    ::close(folder);
    return true;
}

}  // namespace orvu
