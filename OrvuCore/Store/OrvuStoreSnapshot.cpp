/*
 * Copies a store file and its SQLite companions into a backup directory named after a migration
 * identifier. The copies and a JSON manifest are first gathered in a staging directory, checked by
 * reading the manifest back, and only then renamed to the final name, so a failed attempt leaves
 * no partial snapshot under it. The same completeness check decides on a later call whether an
 * existing snapshot is kept or set aside. File system errors surface as StoreFileError, rejected
 * names and a failed check as Failure.
 */
#include "OrvuCore/Store/OrvuStoreSnapshot.h"

#include "OrvuFoundation/Text/UnicodeCategories.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <algorithm>
#include <cerrno>
#include <cmath>

#include "OrvuCore/Store/StoreFileError.h"
#include "OrvuFoundation/Json/Json.h"

namespace orvu {
namespace {

// Only the owner gets access, since the copies hold the same data as the store; the umask can take
// bits away but never add any.
constexpr mode_t kDirectoryMode = 0700;
constexpr mode_t kCopyMode = 0600;

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// Uses lstat, so a dangling symbolic link counts as existing and its name as taken.
// isRegularFile() follows links and would reject the same path.
bool pathExists(const QString& path) {
    struct stat info {};
    return ::lstat(nativePath(path).constData(), &info) == 0;
}

bool isRegularFile(const QString& path) {
    struct stat info {};
    return ::stat(nativePath(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString newUuidText() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

// The store file name without its last extension: "default.store" -> "default".
QString storeBaseName(const QString& fileName) {
    // A leading or a final dot does not start an extension: ".store" and "store." stay whole,
    // while "a.b.store" gives "a.b".
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == fileName.size() - 1) return fileName;
    return fileName.left(dot);
}

bool isAllowedIdentifierCharacter(char32_t codePoint) {
    if (codePoint == U'-' || codePoint == U'.' || codePoint == U'_') return true;
    return text::isAlphanumeric(codePoint);
}

// A single path component that stays inside its parent.
bool isPlainComponent(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

// Unlike makeDirectoryWithParents(), treats an existing directory as an error, so the caller knows
// the directory is new and its own.
void makeDirectory(const QString& path) {
    if (::mkdir(nativePath(path).constData(), kDirectoryMode) != 0)
        throw StoreFileError(errno, QStringLiteral("mkdir"), path);
}

void makeDirectoryWithParents(const QString& path) {
    if (QFileInfo(path).isDir()) return;
    const QString parent = QFileInfo(path).absolutePath();
    // The recursion ends at the first ancestor that exists, or at the root, which is its own
    // parent.
    if (parent != path && !pathExists(parent)) makeDirectoryWithParents(parent);
    // EEXIST is accepted because another process may have made the directory since the check
    // above.
    if (::mkdir(nativePath(path).constData(), kDirectoryMode) != 0 && errno != EEXIST)
        throw StoreFileError(errno, QStringLiteral("mkdir"), path);
}

void renamePath(const QString& from, const QString& to) {
    if (::rename(nativePath(from).constData(), nativePath(to).constData()) != 0)
        throw StoreFileError(errno, QStringLiteral("rename"), from);
}

void syncDirectory(const QString& path) {
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Owns one descriptor and closes it on every way out of a scope. A negative value stands for a
// failed open and is never closed; copying is barred because two owners would close the same
// number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// One write may take fewer bytes than asked: if 40000 of 65536 are taken, the next turn starts
// 40000 bytes further on with 25536 left. A call interrupted by a signal is repeated.
void writeAll(int fd, const char* data, size_t size, const QString& path) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            throw StoreFileError(errno, QStringLiteral("write"), path);
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
}

void closeChecked(FileDescriptor& file, const QString& path) {
    // Delayed write errors may show up only here, so both results are checked before the file
    // counts as written. If fsync fails, the owner still closes the descriptor; release() gives it
    // up before close, so a failing close is not repeated.
    if (::fsync(file.get()) != 0) throw StoreFileError(errno, QStringLiteral("fsync"), path);
    if (::close(file.release()) != 0) throw StoreFileError(errno, QStringLiteral("close"), path);
}

// Copies `source` to the new file `destination`. Returns false when the
// source does not exist; throws on any other failure.
bool copyFile(const QString& source, const QString& destination) {
    FileDescriptor input(::open(nativePath(source).constData(), O_RDONLY | O_CLOEXEC));
    if (input.get() < 0) {
        // A missing source is an ordinary case, as a store need not have its "-wal" or "-shm" file
        // at the time.
        if (errno == ENOENT) return false;
        throw StoreFileError(errno, QStringLiteral("open"), source);
    }
    // O_EXCL makes the open fail if the name is already taken, so no existing file is overwritten.
    FileDescriptor output(
        ::open(nativePath(destination).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kCopyMode));
    if (output.get() < 0) throw StoreFileError(errno, QStringLiteral("create"), destination);
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(input.get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw StoreFileError(errno, QStringLiteral("read"), source);
        }
        if (count == 0) break;
        writeAll(output.get(), buffer, static_cast<size_t>(count), destination);
    }
    closeChecked(output, destination);
    return true;
}

// Writes the bytes through a temporary file that then replaces `path`.
void writeFileAtomically(const QString& path, const QByteArray& bytes) {
    // The temporary file lies beside its target because rename replaces a file atomically only
    // within one file system.
    const QString temporary = path + QStringLiteral(".tmp-") + newUuidText();
    FileDescriptor output(
        ::open(nativePath(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kCopyMode));
    if (output.get() < 0) throw StoreFileError(errno, QStringLiteral("create"), temporary);
    try {
        writeAll(output.get(), bytes.constData(), static_cast<size_t>(bytes.size()), temporary);
        closeChecked(output, temporary);
        renamePath(temporary, path);
    } catch (...) {
        ::unlink(nativePath(temporary).constData());
        throw;
    }
}

// The keys and the form of the date must match what readManifest() takes back, or new snapshots
// would fail their own completeness check.
QByteArray encodeManifest(const OrvuStoreSnapshot::Manifest& manifest) {
    json::Value files = json::Value::array();
    for (const QString& name : manifest.files) files.push_back(json::fromString(name));
    json::Value object = json::Value::object();
    object["migrationIdentifier"] = json::fromString(manifest.migrationIdentifier);
    object["createdAt"] = manifest.createdAt.secondsSinceReferenceDate();
    object["sourceFilename"] = json::fromString(manifest.sourceFilename);
    object["files"] = std::move(files);
    return json::encode(object);
}

}  // namespace

const char* OrvuStoreSnapshot::Failure::what() const noexcept {
    switch (m_error) {
        case SnapshotError::invalidMigrationIdentifier:
            return "invalid migration identifier for a store snapshot";
        case SnapshotError::incompleteCreatedSnapshot:
            return "the store snapshot was incomplete after writing";
    }
    return "store snapshot failed";
}

// The identifier becomes a directory name. "8.0.0" passes and "8/0" fails on the slash; ".."
// consists of allowed characters, so the component test has to reject it. Whole code points are
// tested, not UTF-16 halves.
bool OrvuStoreSnapshot::isValidMigrationIdentifier(const QString& migrationIdentifier) {
    if (!isPlainComponent(migrationIdentifier)) return false;
    const QList<uint> codePoints = migrationIdentifier.toUcs4();
    return std::all_of(codePoints.begin(), codePoints.end(),
                       [](uint codePoint) { return isAllowedIdentifierCharacter(codePoint); });
}

// For "/data/default.store" and "8.0.0" the path ends in "default/8.0.0" below the backups
// directory beside the store. Nothing is checked or created here.
QString OrvuStoreSnapshot::snapshotPath(const QString& storePath, const QString& migrationIdentifier) {
    const QFileInfo store(storePath);
    return store.absolutePath() + QLatin1Char('/') + QLatin1String(kBackupsDirectoryName) + QLatin1Char('/') +
           storeBaseName(store.fileName()) + QLatin1Char('/') + migrationIdentifier;
}

// Every defect gives none instead of an exception: an unreadable file, broken JSON, a missing
// field or a single file name that is not a string.
std::optional<OrvuStoreSnapshot::Manifest> OrvuStoreSnapshot::readManifest(const QString& directory) {
    QFile file(directory + QLatin1Char('/') + QLatin1String(kManifestFileName));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const std::optional<json::Value> object = json::tryParse(file.readAll());
    if (!object || !object->is_object()) return std::nullopt;
    try {
        Manifest manifest;
        manifest.migrationIdentifier = json::requiredString(*object, "migrationIdentifier");
        manifest.createdAt = Date(json::requiredDouble(*object, "createdAt"));
        manifest.sourceFilename = json::requiredString(*object, "sourceFilename");
        const auto files = object->find("files");
        if (files == object->end() || !files->is_array()) return std::nullopt;
        for (const json::Value& name : *files) {
            if (!name.is_string()) return std::nullopt;
            manifest.files.append(json::toQString(name));
        }
        return manifest;
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

// The manifest must list the store file itself, and each listed name must be a regular file
// directly in this directory; a name such as "../x" fails. This tests presence, not contents.
bool OrvuStoreSnapshot::isComplete(const QString& directory) {
    const std::optional<Manifest> manifest = readManifest(directory);
    if (!manifest || manifest->files.isEmpty() || !manifest->files.contains(manifest->sourceFilename))
        return false;
    return std::all_of(manifest->files.begin(), manifest->files.end(), [&](const QString& name) {
        return isPlainComponent(name) && isRegularFile(directory + QLatin1Char('/') + name);
    });
}

OrvuStoreSnapshot::Outcome OrvuStoreSnapshot::createIfNeeded(const QString& storePath,
                                                             const QString& migrationIdentifier, Date now) {
    if (!isValidMigrationIdentifier(migrationIdentifier))
        throw Failure(SnapshotError::invalidMigrationIdentifier);
    const QFileInfo store(storePath);
    const QString storeFileName = store.fileName();
    // The base name needs its own test: "..store" is a plain component, but its base name is ".",
    // which would drop the store's own level from the snapshot path.
    if (!isPlainComponent(storeFileName) || !isPlainComponent(storeBaseName(storeFileName)))
        throw Failure(SnapshotError::invalidMigrationIdentifier);

    if (!pathExists(storePath)) return Outcome::noStore();

    const QString target = snapshotPath(storePath, migrationIdentifier);
    const QString parent = QFileInfo(target).absolutePath();
    if (pathExists(target)) {
        if (isComplete(target)) return Outcome::alreadyExists(target);
        // An incomplete snapshot is renamed, not deleted. At 1700000000.9 seconds "8.0.0" becomes
        // "8.0.0.invalid-1700000000-" plus eight hex digits, which keep two renames within one
        // second apart.
        const QString setAside = parent + QLatin1Char('/') + migrationIdentifier +
                                 QStringLiteral(".invalid-") +
                                 QString::number(static_cast<qint64>(std::floor(now.unixSeconds()))) +
                                 QLatin1Char('-') + newUuidText().left(8);
        renamePath(target, setAside);
    }

    makeDirectoryWithParents(parent);
    // Staging shares the target's parent so that the final rename stays within one file system.
    const QString staging = parent + QStringLiteral("/.staging-") + newUuidText();
    makeDirectory(staging);
    try {
        Manifest manifest{migrationIdentifier, now, storeFileName, {}};
        // The "-wal" file can hold committed changes that the database file does not have yet, so
        // a copy without it could miss the latest ones.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            const QString name = storeFileName + QLatin1String(suffix);
            if (copyFile(storePath + QLatin1String(suffix), staging + QLatin1Char('/') + name))
                manifest.files.append(name);
        }
        // Sorting by code point gives a fixed order: "default.store", "default.store-shm",
        // "default.store-wal".
        std::sort(manifest.files.begin(), manifest.files.end(),
                  [](const QString& a, const QString& b) { return a.toUcs4() < b.toUcs4(); });
        // Written after the copies, so a manifest exists only once every file it lists has been
        // copied and synced.
        writeFileAtomically(staging + QLatin1Char('/') + QLatin1String(kManifestFileName),
                            encodeManifest(manifest));
        if (!isComplete(staging)) throw Failure(SnapshotError::incompleteCreatedSnapshot);
        // The staged entries are synced before the rename makes them visible under the final name,
        // and the parent afterwards for the rename itself.
        syncDirectory(staging);
        renamePath(staging, target);
        syncDirectory(parent);
    } catch (...) {
        // Removes only this attempt's copies; an older snapshot set aside above keeps its new
        // name.
        QDir(staging).removeRecursively();
        throw;
    }
    return Outcome::created(target);
}

}  // namespace orvu
