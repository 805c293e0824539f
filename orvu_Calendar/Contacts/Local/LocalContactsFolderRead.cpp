#include "orvu_Calendar/Contacts/Local/LocalContactsFolderRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>

#include "orvu_Calendar/Contacts/Local/VCardReader.h"

namespace orvu {

namespace {

// Enough watches for a folder kept by a sync program (which replaces files
// through their folder, seen by the folder's watch); files written in place
// beyond this count are seen at the next change of their folder.
constexpr qsizetype kWatchedFileLimit = 4096;

}  // namespace

std::optional<QByteArray> readPlainFile(const QString& path, qint64 limit, bool& oversized) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // The size the file has now bounds the buffer (a 1 MiB buffer for every
    // small card would cost more than reading it).
    oversized = info.st_size > limit;
    return file.read(std::min<qint64>(info.st_size, limit));
}

VCardFolderRead readVCardFolder(const QString& folder, qint64 maximumFileBytes, qsizetype maximumCards) {
    VCardFolderRead read;
    const QFileInfo root(folder);
    if (!root.isDir() || !root.isReadable()) return read;

    QStringList folders{root.absoluteFilePath()};
    QStringList files;
    QDirIterator entries(root.absoluteFilePath(),
                         QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo entry = entries.nextFileInfo();
        if (entry.isSymLink()) continue;
        if (entry.isDir()) {
            folders << entry.absoluteFilePath();
        } else if (entry.suffix().compare(QLatin1String("vcf"), Qt::CaseInsensitive) == 0 ||
                   entry.suffix().compare(QLatin1String("vcard"), Qt::CaseInsensitive) == 0) {
            files << entry.absoluteFilePath();
        }
    }
    std::sort(files.begin(), files.end());
    std::sort(folders.begin() + 1, folders.end());

    VCardReader reader(maximumCards);
    const QString prefix = root.absoluteFilePath() + QLatin1Char('/');
    for (const QString& path : files) {
        if (reader.reachedLimit()) break;
        bool oversized = false;
        const std::optional<QByteArray> data = readPlainFile(path, maximumFileBytes, oversized);
        if (!data) continue;
        ++read.files;
        if (oversized) ++read.oversizedFiles;
        reader.read(*data, path.startsWith(prefix) ? path.mid(prefix.size()) : path);
    }
    read.skippedCards = reader.skippedCards();
    read.reachedCardLimit = reader.reachedLimit();
    read.snapshot = std::make_shared<const LocalContactsSnapshot>(std::move(reader).snapshot());
    read.watchedPaths = folders;
    read.watchedPaths += files.mid(0, kWatchedFileLimit);
    return read;
}

}  // namespace orvu
