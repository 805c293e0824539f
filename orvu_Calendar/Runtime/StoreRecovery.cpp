#include "orvu_Calendar/Runtime/StoreRecovery.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <cerrno>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "OrvuCore/Store/OrvuStoreOpenError.h"
#include "OrvuCore/Store/OrvuStoreSnapshot.h"
#include "OrvuCore/Store/StoreFileError.h"
#include "OrvuFoundation/Logging/Log.h"

namespace orvu {

namespace {

const char* const kSuffixes[] = {"", "-wal", "-shm"};

// The companions go first and come back last: a log left beside a new store
// of the same name would be read into it.
struct Moved {
    QString from;
    QString to;
};

void putBack(const std::vector<Moved>& moved) {
    for (auto it = moved.rbegin(); it != moved.rend(); ++it)
        if (!QFile::rename(it->to, it->from))
            qCCritical(log::category("Launch")) << "cannot put a set-aside store file back" << it->to;
}

std::vector<Moved> moveFilesAside(const QString& storePath, Date now) {
    const auto seconds = static_cast<qint64>(std::floor(now.unixSeconds()));
    const QString aside = storePath + QStringLiteral(".damaged-") + QString::number(seconds) + u'-' +
                          QUuid::createUuid().toString(QUuid::Id128).left(8);
    std::vector<Moved> moved;
    for (const char* suffix : {"-wal", "-shm", ""}) {
        const QString from = storePath + QLatin1String(suffix);
        if (!QFileInfo::exists(from)) continue;
        const QString to = aside + QLatin1String(suffix);
        if (QFileInfo::exists(to) || !QFile::rename(from, to)) {
            const int error = errno ? errno : EIO;
            putBack(moved);
            throw StoreFileError(error, QStringLiteral("move aside"), from);
        }
        moved.push_back({from, to});
    }
    return moved;
}

}  // namespace

bool StoreRecovery::isDamagedStore(std::exception_ptr error) {
    if (!error) return false;
    try {
        std::rethrow_exception(error);
    } catch (const OrvuStoreOpenError& storeError) {
        return storeError.kind() == OrvuStoreOpenError::Kind::damaged;
    } catch (...) {
        return false;
    }
}

bool StoreRecovery::canRetryOpening(std::exception_ptr error) {
    if (!error) return true;
    try {
        std::rethrow_exception(error);
    } catch (const OrvuStoreOpenError& storeError) {
        return storeError.kind() != OrvuStoreOpenError::Kind::damaged &&
               storeError.kind() != OrvuStoreOpenError::Kind::newer;
    } catch (...) {
        return true;
    }
}

std::optional<QString> StoreRecovery::newestSnapshot(const QString& storePath) {
    const QFileInfo store(storePath);
    const QDir snapshots(store.absolutePath() + u'/' +
                         QLatin1String(OrvuStoreSnapshot::kBackupsDirectoryName) + u'/' +
                         store.completeBaseName());
    std::optional<QString> newest;
    Date newestAt;
    for (const QString& name : snapshots.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (name.startsWith(u'.') || name.contains(QLatin1String(".invalid-"))) continue;
        const QString directory = snapshots.filePath(name);
        if (!OrvuStoreSnapshot::isComplete(directory)) continue;
        const std::optional<OrvuStoreSnapshot::Manifest> manifest =
            OrvuStoreSnapshot::readManifest(directory);
        if (!manifest || manifest->sourceFilename != store.fileName()) continue;
        if (!newest || manifest->createdAt > newestAt) {
            newest = directory;
            newestAt = manifest->createdAt;
        }
    }
    return newest;
}

QString StoreRecovery::moveAside(const QString& storePath, Date now) {
    const std::vector<Moved> moved = moveFilesAside(storePath, now);
    for (const Moved& file : moved)
        if (file.from == storePath) return file.to;
    return {};
}

void StoreRecovery::restoreSnapshot(const QString& storePath, const QString& snapshotDirectory, Date now) {
    const std::optional<OrvuStoreSnapshot::Manifest> manifest =
        OrvuStoreSnapshot::readManifest(snapshotDirectory);
    const QString storeName = QFileInfo(storePath).fileName();
    if (!OrvuStoreSnapshot::isComplete(snapshotDirectory) || !manifest ||
        manifest->sourceFilename != storeName)
        throw std::runtime_error("The backup of the calendar data is not complete");
    const std::vector<Moved> moved = moveFilesAside(storePath, now);
    std::vector<QString> placed;
    const auto undo = [&] {
        for (const QString& path : placed) QFile::remove(path);  // only copies this call made
        putBack(moved);
    };
    for (const char* suffix : kSuffixes) {
        const QString name = storeName + QLatin1String(suffix);
        if (!manifest->files.contains(name)) continue;
        const QString target = storePath + QLatin1String(suffix);
        const QString temporary = target + QStringLiteral(".restoring");
        QFile::remove(temporary);
        if (!QFile::copy(QDir(snapshotDirectory).filePath(name), temporary) ||
            !QFile::rename(temporary, target)) {
            const int error = errno ? errno : EIO;
            QFile::remove(temporary);
            undo();
            throw StoreFileError(error, QStringLiteral("restore"), target);
        }
        placed.push_back(target);
    }
}

}  // namespace orvu
