/*
 * Opens the folder, then the file relative to the folder's descriptor, and makes its checks on the
 * opened file rather than on a path that could be swapped in between. The contents go into a
 * buffer that grows to at most one byte past the cap. Both descriptors are scope-owned, so each
 * early return closes what was opened.
 */
#include "OrvuFoundation/Files/RegularFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QFile>
#include <algorithm>
#include <cerrno>

namespace orvu {

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd;
};

int openRetrying(int directoryFd, const char* path, int flags) {
    int fd;
    do {
        fd = ::openat(directoryFd, path, flags);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

}  // namespace

std::optional<QByteArray> RegularFileReader::read(const QString& directory, const QString& fileName,
                                                  qint64 maxBytes) {
    // O_NOFOLLOW guards just the last component of a path, so a slash here would let a link in the
    // middle be followed.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == u"." || fileName == u"..")
        return std::nullopt;
    const Descriptor folder(openRetrying(AT_FDCWD, QFile::encodeName(directory).constData(),
                                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.isOpen()) return std::nullopt;
    // O_NONBLOCK: opening a FIFO or a device must not wait for a writer; a
    // regular file reads the same with it.
    const Descriptor file(openRetrying(folder.get(), QFile::encodeName(fileName).constData(),
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.isOpen()) return std::nullopt;
    struct stat status {};
    // The size test also bounds the first allocation below, which trusts st_size.
    if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes)
        return std::nullopt;

    // The file can grow while it is read: read at most one byte past the cap
    // to see that.
    QByteArray bytes;
    // The spare byte lets the read that finds the end return 0 without growing the buffer first: a
    // 10-byte file gets 11 bytes.
    bytes.resize(static_cast<qsizetype>(status.st_size) + 1);
    qsizetype filled = 0;
    while (true) {
        if (filled == bytes.size()) {
            // With a cap of 100 and a file first seen at 40 bytes, the buffer goes 41, 82, 101;
            // once 101 bytes are filled the file is known to be too large.
            if (bytes.size() > maxBytes) return std::nullopt;
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t count =
            ::read(file.get(), bytes.data() + filled, static_cast<size_t>(bytes.size() - filled));
        if (count < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (count == 0) break;
        filled += count;
    }
    if (filled > maxBytes) return std::nullopt;
    bytes.truncate(filled);
    return bytes;
}

}  // namespace orvu
