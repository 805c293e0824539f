#include "orvu_Calendar/Focus/Folder/FolderDeviceFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <algorithm>
#include <cerrno>

#include "OrvuFoundation/Files/AtomicFile.h"
#include "OrvuFoundation/Files/PrivateFolder.h"
#include "OrvuFoundation/Files/RegularFileReader.h"
#include "orvu_Calendar/Focus/Folder/FolderNames.h"

namespace orvu {

namespace {

const QString kRecordSuffix = QStringLiteral(".rec");
const QString kDeletionSuffix = QStringLiteral(".del");

// The entries of a folder that are real folders (not links) or regular
// files, by name; nothing for a folder that is missing or a link.
QStringList entriesOf(const QString& folder, bool folders) {
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) return {};
    QStringList names;
    for (const QString& name : QDir(folder).entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QByteArray path = QFile::encodeName(folder + u'/' + name);
        if (::lstat(path.constData(), &status) != 0) continue;
        if (folders ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode)) names.append(name);
    }
    return names;
}

QList<FolderDeviceFiles::Entry> filesIn(const QString& folder, const QString& type, const QString& suffix) {
    QList<FolderDeviceFiles::Entry> found;
    for (const QString& fileName : entriesOf(folder, false)) {
        const std::optional<QString> name = FolderNames::nameOfFile(fileName, suffix);
        if (!name) continue;
        std::optional<QByteArray> bytes =
            RegularFileReader::read(folder, fileName, FolderDeviceFiles::kMaxFileBytes);
        if (bytes) found.append({type, *name, std::move(*bytes)});
    }
    return found;
}

qint64 nanoseconds(const struct timespec& time) {
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

std::optional<FolderDeviceFiles::Listed> listedFile(const QString& folder, const QString& type,
                                                    const QString& name, const QString& suffix) {
    if (!FolderNames::isValid(name)) return std::nullopt;
    struct stat status {};
    const QString path = folder + u'/' + name + suffix;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size > FolderDeviceFiles::kMaxFileBytes)
        return std::nullopt;
    return FolderDeviceFiles::Listed{type,
                                     name,
                                     path,
                                     qint64(status.st_size),
                                     nanoseconds(status.st_mtim),
                                     nanoseconds(status.st_ctim),
                                     quint64(status.st_ino)};
}

// The files of `folder` called exactly "<valid name><suffix>", unread.
QList<FolderDeviceFiles::Listed> listedIn(const QString& folder, const QString& type, const QString& suffix) {
    QList<FolderDeviceFiles::Listed> found;
    struct stat status {};
    if (::lstat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode)) return {};
    for (const QString& fileName : QDir(folder).entryList(
             QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const std::optional<QString> name = FolderNames::nameOfFile(fileName, suffix);
        if (!name) continue;
        const QString path = folder + u'/' + fileName;
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if (status.st_size > FolderDeviceFiles::kMaxFileBytes) continue;
        found.append({type, *name, path, qint64(status.st_size), nanoseconds(status.st_mtim),
                      nanoseconds(status.st_ctim), quint64(status.st_ino)});
    }
    return found;
}

bool fail(QString* error, const QString& reason) {
    if (error) *error = reason;
    return false;
}

bool isRealFolder(const QString& path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

// `root` readied as a private folder, then each of `below` in turn made
// (0700) or found as a real folder, never through a link someone put in
// its place. The last folder reached, or an empty text.
QString privateChain(const QString& root, const QStringList& below, QString* error) {
    if (!PrivateFolder::prepare(root, error)) return {};
    QString current = root;
    for (const QString& part : below) {
        current += u'/' + part;
        const QByteArray native = QFile::encodeName(current);
        if (::mkdir(native.constData(), PrivateFolder::kMode) == 0) {
            ::chmod(native.constData(), PrivateFolder::kMode);
            continue;
        }
        if (errno == EEXIST && isRealFolder(current)) continue;
        fail(error, QStringLiteral("not a folder of its own: ") + current);
        return {};
    }
    return current;
}

bool writeFile(const QString& root, const QStringList& below, const QString& fileName,
               const QByteArray& bytes, QString* error) {
    const QString folder = privateChain(root, below, error);
    if (folder.isEmpty()) return false;
    try {
        AtomicFile::write(folder + u'/' + fileName, bytes, AtomicFile::kPrivateMode);
        return true;
    } catch (const AtomicFileError& failure) {
        return fail(error, failure.reason());
    }
}

}  // namespace

FolderDeviceFiles::FolderDeviceFiles(QString root) : m_root(std::move(root)) {}

bool FolderDeviceFiles::hasRealFolder(const QString& device) const {
    return isRealFolder(m_root + QStringLiteral("/devices")) && isRealFolder(deviceFolder(device));
}

QString FolderDeviceFiles::deviceFolder(const QString& device) const {
    return m_root + QStringLiteral("/devices/") + device;
}

QStringList FolderDeviceFiles::devices() const {
    QStringList found;
    for (const QString& name : entriesOf(m_root + QStringLiteral("/devices"), true))
        if (FolderNames::isValid(name)) found.append(name);
    return found;
}

QList<FolderDeviceFiles::Entry> FolderDeviceFiles::records(const QString& device) const {
    if (!FolderNames::isValid(device) || !hasRealFolder(device)) return {};
    const QString folder = deviceFolder(device) + QStringLiteral("/records");
    QList<Entry> found;
    for (const QString& type : entriesOf(folder, true))
        if (FolderNames::isValid(type)) found.append(filesIn(folder + u'/' + type, type, kRecordSuffix));
    return found;
}

QList<FolderDeviceFiles::Entry> FolderDeviceFiles::deletions(const QString& device) const {
    if (!FolderNames::isValid(device) || !hasRealFolder(device)) return {};
    return filesIn(deviceFolder(device) + QStringLiteral("/deletions"), QString(), kDeletionSuffix);
}

QList<FolderDeviceFiles::Listed> FolderDeviceFiles::listRecords(const QString& device) const {
    if (!FolderNames::isValid(device) || !hasRealFolder(device)) return {};
    const QString folder = deviceFolder(device) + QStringLiteral("/records");
    QList<Listed> found;
    for (const QString& type : entriesOf(folder, true))
        if (FolderNames::isValid(type)) found.append(listedIn(folder + u'/' + type, type, kRecordSuffix));
    return found;
}

QList<FolderDeviceFiles::Listed> FolderDeviceFiles::listDeletions(const QString& device) const {
    if (!FolderNames::isValid(device) || !hasRealFolder(device)) return {};
    return listedIn(deviceFolder(device) + QStringLiteral("/deletions"), QString(), kDeletionSuffix);
}

QStringList FolderDeviceFiles::types(const QString& device) const {
    if (!FolderNames::isValid(device) || !hasRealFolder(device)) return {};
    QStringList found;
    for (const QString& type : entriesOf(deviceFolder(device) + QStringLiteral("/records"), true))
        if (FolderNames::isValid(type)) found.append(type);
    return found;
}

std::optional<FolderDeviceFiles::Listed> FolderDeviceFiles::findRecord(const QString& device,
                                                                       const QString& type,
                                                                       const QString& name) const {
    if (!FolderNames::isValid(device) || !FolderNames::isValid(type) || !hasRealFolder(device))
        return std::nullopt;
    const QString folder = deviceFolder(device) + QStringLiteral("/records/") + type;
    if (!isRealFolder(deviceFolder(device) + QStringLiteral("/records")) || !isRealFolder(folder))
        return std::nullopt;
    return listedFile(folder, type, name, kRecordSuffix);
}

std::optional<FolderDeviceFiles::Listed> FolderDeviceFiles::findDeletion(const QString& device,
                                                                         const QString& name) const {
    if (!FolderNames::isValid(device) || !hasRealFolder(device)) return std::nullopt;
    const QString folder = deviceFolder(device) + QStringLiteral("/deletions");
    if (!isRealFolder(folder)) return std::nullopt;
    return listedFile(folder, QString(), name, kDeletionSuffix);
}

std::optional<QByteArray> FolderDeviceFiles::read(const Listed& file) const {
    const qsizetype slash = file.path.lastIndexOf(u'/');
    if (slash < 0) return std::nullopt;
    return RegularFileReader::read(file.path.left(slash), file.path.mid(slash + 1), kMaxFileBytes);
}

bool FolderDeviceFiles::hasDevice(const QString& device) const {
    return FolderNames::isValid(device) && hasRealFolder(device);
}

bool FolderDeviceFiles::makeDevice(const QString& device, QString* error) const {
    if (!FolderNames::isValid(device)) return fail(error, QStringLiteral("not a folder name"));
    if (!isRealFolder(m_root)) return fail(error, QStringLiteral("the folder is missing"));
    return !privateChain(m_root, {QStringLiteral("devices"), device}, error).isEmpty();
}

bool FolderDeviceFiles::writeRecord(const QString& device, const QString& type, const QString& name,
                                    const QByteArray& bytes, QString* error) const {
    if (!FolderNames::isValid(device) || !FolderNames::isValid(type) || !FolderNames::isValid(name))
        return fail(error, QStringLiteral("not a folder name"));
    return writeFile(m_root, {QStringLiteral("devices"), device, QStringLiteral("records"), type},
                     name + kRecordSuffix, bytes, error);
}

bool FolderDeviceFiles::writeDeletion(const QString& device, const QString& name, const QByteArray& bytes,
                                      QString* error) const {
    if (!FolderNames::isValid(device) || !FolderNames::isValid(name))
        return fail(error, QStringLiteral("not a folder name"));
    return writeFile(m_root, {QStringLiteral("devices"), device, QStringLiteral("deletions")},
                     name + kDeletionSuffix, bytes, error);
}

std::optional<QByteArray> FolderDeviceFiles::readSetting(const QString& device, const QString& name) const {
    if (!FolderNames::isValid(device) || !FolderNames::isValid(name) || !hasRealFolder(device))
        return std::nullopt;
    const QString folder = deviceFolder(device) + QStringLiteral("/settings");
    if (!isRealFolder(folder) || !listedFile(folder, QString(), name, kRecordSuffix)) return std::nullopt;
    return RegularFileReader::read(folder, name + kRecordSuffix, kMaxFileBytes);
}

bool FolderDeviceFiles::writeSetting(const QString& device, const QString& name, const QByteArray& bytes,
                                     QString* error) const {
    if (!FolderNames::isValid(device) || !FolderNames::isValid(name))
        return fail(error, QStringLiteral("not a folder name"));
    return writeFile(m_root, {QStringLiteral("devices"), device, QStringLiteral("settings")},
                     name + kRecordSuffix, bytes, error);
}

bool FolderDeviceFiles::removeRecord(const QString& device, const QString& type, const QString& name) const {
    if (!FolderNames::isValid(device) || !FolderNames::isValid(type) || !FolderNames::isValid(name))
        return false;
    // Never through a link put in place of one of the folders.
    const QString records = deviceFolder(device) + QStringLiteral("/records");
    if (!hasRealFolder(device) || !isRealFolder(records) || !isRealFolder(records + u'/' + type))
        return !QFileInfo::exists(records + u'/' + type + u'/' + name + kRecordSuffix);
    const QByteArray path = QFile::encodeName(records + u'/' + type + u'/' + name + kRecordSuffix);
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

}  // namespace orvu
