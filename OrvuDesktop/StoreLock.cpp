#include "OrvuDesktop/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <cerrno>
#include <cstring>
#include <utility>

namespace orvu {

namespace {

QString reason(const char* what, int error) {
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error));
}

int flockRetrying(int fd, int operation) {
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

StoreLock::StoreLock(Outcome outcome, int fd, QString path, QString error)
    : m_outcome(outcome), m_fd(fd), m_path(std::move(path)), m_error(std::move(error)) {}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : m_outcome(other.m_outcome),
      m_fd(std::exchange(other.m_fd, -1)),
      m_path(std::move(other.m_path)),
      m_error(std::move(other.m_error)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        release();
        m_outcome = other.m_outcome;
        m_fd = std::exchange(other.m_fd, -1);
        m_path = std::move(other.m_path);
        m_error = std::move(other.m_error);
    }
    return *this;
}

StoreLock::~StoreLock() {
    release();
}

void StoreLock::release() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

QString StoreLock::lockFilePath(const QString& storePath) {
    const QFileInfo store(storePath);
    QString canonical = store.canonicalFilePath();
    if (canonical.isEmpty()) {
        const QString folder = QFileInfo(store.absolutePath()).canonicalFilePath();
        canonical = folder.isEmpty() ? QDir::cleanPath(store.absoluteFilePath())
                                     : QDir(folder).filePath(store.fileName());
    }
    return canonical + QStringLiteral(".lock");
}

StoreLock StoreLock::acquire(const QString& lockFilePath) {
    const QByteArray encoded = QFile::encodeName(lockFilePath);
    int fd = -1;
    do {
        fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return StoreLock(Outcome::Failed, -1, lockFilePath, reason("cannot open the lock file", errno));

    struct stat info{};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
        ::close(fd);
        return StoreLock(Outcome::Failed, -1, lockFilePath,
                         QStringLiteral("the lock file is not a regular file of this user"));
    }
    if ((info.st_mode & 07777) != 0600) ::fchmod(fd, 0600);

    if (flockRetrying(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return StoreLock(Outcome::HeldElsewhere, -1, lockFilePath, QString());
        return StoreLock(Outcome::Failed, -1, lockFilePath, reason("cannot lock the lock file", error));
    }
    return StoreLock(Outcome::Acquired, fd, lockFilePath, QString());
}

bool StoreLock::isHeldElsewhere(const QString& lockFilePath) {
    int fd = -1;
    do {
        fd = ::open(QFile::encodeName(lockFilePath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return false;
    const bool held = flockRetrying(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // drops the shared lock when it was taken
    return held;
}

}  // namespace orvu
