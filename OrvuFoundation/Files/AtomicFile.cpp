#include "OrvuFoundation/Files/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace orvu {

AtomicFileError::AtomicFileError(QString path, QString reason)
    : m_path(std::move(path)), m_reason(std::move(reason)) {
    m_what = (QStringLiteral("cannot write ") + m_path + QStringLiteral(": ") + m_reason).toUtf8();
}

namespace {

constexpr char kTemporaryInfix[] = ".tmp-";
constexpr int kTemporarySuffixLength = 6;  // the XXXXXX of mkostemp

QString errnoText(const char* step, int error) {
    return QString::fromLatin1(step) + QStringLiteral(" failed: ") +
           QString::fromLocal8Bit(std::strerror(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now so that a failing close (a delayed write error) is reported.
    int close() {
        const int result = ::close(m_fd);
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// Removes the temporary file unless the rename took it over.
class TemporaryPath {
public:
    explicit TemporaryPath(QByteArray path) : m_path(std::move(path)) {}
    ~TemporaryPath() {
        if (!m_path.isEmpty()) ::unlink(m_path.constData());
    }
    TemporaryPath(const TemporaryPath&) = delete;
    TemporaryPath& operator=(const TemporaryPath&) = delete;
    const char* get() const { return m_path.constData(); }
    void release() { m_path.clear(); }

private:
    QByteArray m_path;
};

}  // namespace

void AtomicFile::write(const QString& path, const QByteArray& bytes, mode_t mode) {
    if (path.isEmpty()) throw AtomicFileError(path, QStringLiteral("empty path"));
    const QFileInfo info(path);
    if (info.fileName().isEmpty()) throw AtomicFileError(path, QStringLiteral("path names a directory"));
    const QByteArray directory = QFile::encodeName(info.absolutePath());
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());

    QByteArray pattern = directory + "/." + QFile::encodeName(info.fileName()) + kTemporaryInfix +
                         QByteArray(kTemporarySuffixLength, 'X');
    FileDescriptor file(::mkostemp(pattern.data(), O_CLOEXEC));
    if (file.get() < 0) throw AtomicFileError(path, errnoText("creating the temporary file", errno));
    TemporaryPath temporary(pattern);
    // Marks the file as being written until it is renamed (see removeUnfinishedWrites).
    if (::flock(file.get(), LOCK_EX) != 0) throw AtomicFileError(path, errnoText("lock", errno));

    if (::fchmod(file.get(), mode) != 0) throw AtomicFileError(path, errnoText("chmod", errno));

    const char* data = bytes.constData();
    qsizetype remaining = bytes.size();
    while (remaining > 0) {
        const ssize_t written = ::write(file.get(), data, static_cast<size_t>(remaining));
        if (written < 0) {
            if (errno == EINTR) continue;
            throw AtomicFileError(path, errnoText("write", errno));
        }
        data += written;
        remaining -= written;
    }
    if (::fsync(file.get()) != 0) throw AtomicFileError(path, errnoText("fsync", errno));

    // The file stays open, and so locked, until the rename has taken it over.
    if (::rename(temporary.get(), target.constData()) != 0)
        throw AtomicFileError(path, errnoText("rename", errno));
    temporary.release();
    // The bytes were flushed before the rename; closing can report nothing new.
    file.close();

    // The new content is in place; a directory that cannot be flushed only
    // weakens crash durability, so it is not reported as a failed write.
    FileDescriptor dir(::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

AtomicFile::Leftovers AtomicFile::removeUnfinishedWrites(const QString& path) {
    Leftovers leftovers;
    const QFileInfo info(path);
    if (path.isEmpty() || info.fileName().isEmpty()) return leftovers;
    const QString prefix = QLatin1Char('.') + info.fileName() + QLatin1String(kTemporaryInfix);
    const QDir folder = info.absoluteDir();
    const QStringList names =
        folder.entryList({prefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QStringView suffix = QStringView(name).mid(prefix.size());
        const bool ownName = suffix.size() == kTemporarySuffixLength &&
                             std::all_of(suffix.begin(), suffix.end(),
                                         [](QChar c) { return c.unicode() < 128 && (c.isLetterOrNumber()); });
        if (!ownName) continue;
        const QString candidate = folder.filePath(name);
        const QByteArray encoded = QFile::encodeName(candidate);
        FileDescriptor file(::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (file.get() < 0) continue;  // gone already, or not ours to read
        // A writer that is still alive holds the lock: its file is not left over.
        if (::flock(file.get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::unlink(encoded.constData()) == 0)
            leftovers.removed.append(candidate);
        else if (errno != ENOENT)
            leftovers.failed.append(candidate);
    }
    return leftovers;
}

}  // namespace orvu
