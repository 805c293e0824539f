#include "OrvuCore/Store/OrvuModelContainerFactory.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>

#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/OrvuStoreSnapshot.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/StoreFileError.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"
#include "OrvuFoundation/Files/XdgPaths.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {
namespace {

using Kind = OrvuStoreOpenError::Kind;
using Stage = OrvuStoreOpenError::Stage;

// SQLite's primary result codes the classification reads.
constexpr int kSqlitePerm = 3;
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteReadOnly = 8;
constexpr int kSqliteIoErr = 10;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteFull = 13;
constexpr int kSqliteCantOpen = 14;
constexpr int kSqliteAuth = 23;
constexpr int kSqliteNotADatabase = 26;

std::optional<Kind> kindOfErrno(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return Kind::permissionDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Kind::diskFull;
        case EBUSY:
        case ETXTBSY:
            return Kind::busy;
        default:
            return std::nullopt;
    }
}

std::optional<Kind> kindOfSqliteCode(int resultCode, int systemErrno) {
    switch (resultCode & 0xff) {
        case kSqliteBusy:
        case kSqliteLocked:
            return Kind::busy;
        case kSqlitePerm:
        case kSqliteReadOnly:
        case kSqliteAuth:
            return Kind::permissionDenied;
        case kSqliteFull:
            return Kind::diskFull;
        case kSqliteCorrupt:
        case kSqliteNotADatabase:
            return Kind::damaged;
        case kSqliteCantOpen:
        case kSqliteIoErr:
            return kindOfErrno(systemErrno);
        default:
            return std::nullopt;
    }
}

std::optional<Kind> kindOfPersistenceCode(qint64 code) {
    using Code = PersistenceError::Code;
    switch (static_cast<Code>(code)) {
        case Code::UnknownStoreVersion:
        case Code::MissingMigrationStage:
        case Code::NewerStoreVersion:
        case Code::UnversionedStore:
        case Code::InvalidSchema:
            return Kind::migration;
        case Code::ReadOnlyStore:
            return Kind::permissionDenied;
        default:
            return std::nullopt;
    }
}

Kind kindOfDescription(const QString& description) {
    static const std::pair<const char*, Kind> kWords[] = {
        {"migration", Kind::migration},
        {"schema", Kind::migration},
        {"locked", Kind::busy},
        {"busy", Kind::busy},
        {"space", Kind::diskFull},
        {"disk full", Kind::diskFull},
        {"permission", Kind::permissionDenied},
        {"not permitted", Kind::permissionDenied},
    };
    const QString lowered = description.toLower();
    for (const auto& [word, kind] : kWords)
        if (lowered.contains(QLatin1String(word))) return kind;
    return Kind::corruptionOrUnknown;
}

// Counts the rows of the record types that later versions added; the first
// failing count ends the probe with its error.
void probe(const std::shared_ptr<ModelContainer>& container) {
    const std::unique_ptr<ModelContext> context = container->makeContext();
    for (const EntitySchema* entity :
         {&CalendarSyncCheckpoint::entitySchema(), &PendingSyncMutation::entitySchema(),
          &TaskList::entitySchema(), &TaskItem::entitySchema(), &TaskSchedule::entitySchema(),
          &TaskSyncCheckpoint::entitySchema(), &DirectoryRoom::entitySchema(), &FocusLink::entitySchema(),
          &FocusSession::entitySchema()})
        context->fetchCount(*entity);
}

// The UNIQUE index on FocusSession's names. The runtime's unique fields
// upsert (an insert of a name lands on its row, a tombstone included), so the
// index is the store's own: a second row of a name fails its save.
constexpr const char* kFocusSessionNameIndex = "FocusSession_recordName_once";

// Makes the names' index where the file lacks it, in one transaction of its
// own: of the rows of one name (a store before 8.0.0 could hold several)
// the one modified last stays, on equal times a tombstone, then the row
// written last. A file that has the index is only read. Runs on an open
// container's file, so the migration's integrity check has run; throws
// PersistenceError (domain "SQLite").
void keepOneFocusSessionPerName(const QString& storePath) {
    try {
        SQLite::Database db(QFile::encodeName(storePath).toStdString(), SQLite::OPEN_READWRITE);
        db.setBusyTimeout(5000);
        const auto hasIndex = [&] {
            SQLite::Statement query(db, "SELECT 1 FROM sqlite_schema WHERE type = 'index' AND name = ?");
            query.bind(1, kFocusSessionNameIndex);
            return query.executeStep();
        };
        if (hasIndex()) return;
        SQLite::Transaction transaction(db, SQLite::TransactionBehavior::IMMEDIATE);
        if (hasIndex()) return;
        const int removed = db.exec(
            "DELETE FROM \"FocusSession\" WHERE \"_pk\" IN (SELECT \"_pk\" FROM (SELECT \"_pk\", "
            "row_number() "
            "OVER (PARTITION BY \"recordName\" ORDER BY \"modifiedAt\" DESC, \"isTombstone\" DESC, \"_pk\" "
            "DESC) "
            "AS place FROM \"FocusSession\") WHERE place > 1)");
        db.exec(std::string("CREATE UNIQUE INDEX \"") + kFocusSessionNameIndex +
                "\" ON \"FocusSession\"(\"recordName\")");
        transaction.commit();
        if (removed > 0)
            qCInfo(log::category("Store"))
                << "kept one focus session per name; removed" << removed << "older rows";
    } catch (const SQLite::Exception& error) {
        throw PersistenceError(
            error.getErrorCode(), error.getExtendedErrorCode(), errno,
            QStringLiteral("cannot index focus session names: ") + QString::fromUtf8(error.what()));
    }
}

std::shared_ptr<ModelContainer> openStagedAndProbe(const StoreConfiguration& configuration, Stage& stage) {
    stage = Stage::migrate;
    auto container = ModelContainer::open(configuration, OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    keepOneFocusSessionPerName(configuration.path);
    stage = Stage::open;
    probe(container);
    return container;
}

std::shared_ptr<ModelContainer> openInPlaceAndProbe(const StoreConfiguration& configuration) {
    const VersionedSchema unversioned{SchemaVersion{1, 0, 0}, OrvuSchemaV8::models()};
    auto container = ModelContainer::open(configuration, unversioned);
    keepOneFocusSessionPerName(configuration.path);
    probe(container);
    return container;
}

// "<version>.in-place-<unix milliseconds>-<8 random hex digits>": unique per
// attempt, so every in-place attempt snapshots the store as it is then.
QString inPlaceSnapshotIdentifier(const QString& version, Date now) {
    const auto milliseconds = static_cast<qint64>(std::floor(now.unixSeconds() * 1000.0));
    return version + QStringLiteral(".in-place-") + QString::number(milliseconds) + u'-' +
           QUuid::createUuid().toString(QUuid::Id128).left(8);
}

// How many in-place snapshots of one version are kept: the one just taken
// and the one before it. A store that keeps failing its staged open takes a
// snapshot on every launch, so older ones are removed rather than left to
// fill the disk.
constexpr int kKeptInPlaceSnapshots = 2;

qint64 inPlaceSnapshotMilliseconds(const QString& name, const QString& prefix) {
    const QString rest = name.mid(prefix.size());
    bool ok = false;
    const qint64 milliseconds = rest.section(u'-', 0, 0).toLongLong(&ok);
    return ok ? milliseconds : -1;
}

// Removes the in-place snapshots of `version` beyond the newest few. Only
// directories named as inPlaceSnapshotIdentifier() names them are touched;
// the version's own snapshot and every other entry stay. A snapshot that
// cannot be removed is logged and left.
void pruneInPlaceSnapshots(const QString& storePath, const QString& version) {
    const QString prefix = version + QStringLiteral(".in-place-");
    QDir backups(QFileInfo(OrvuStoreSnapshot::snapshotPath(storePath, version)).absolutePath());
    QStringList names;
    for (const QString& name : backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (name.startsWith(prefix) && inPlaceSnapshotMilliseconds(name, prefix) >= 0) names << name;
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        const qint64 left = inPlaceSnapshotMilliseconds(a, prefix);
        const qint64 right = inPlaceSnapshotMilliseconds(b, prefix);
        return left != right ? left > right : a > b;
    });
    for (qsizetype i = kKeptInPlaceSnapshots; i < names.size(); ++i) {
        QDir old(backups.filePath(names[i]));
        if (!old.removeRecursively())
            qCWarning(log::category("Store")) << "cannot remove an old in-place snapshot" << names[i];
    }
}

// The read-only look at a store file that the open decides by; none when
// there is no file yet.
std::optional<CompatibilityProbe> probeStore(const QString& storePath) {
    if (!QFileInfo::exists(storePath)) return std::nullopt;
    return ModelContainer::probeCompatibility(storePath, OrvuSchemaV8::schema());
}

bool probeNeedsSnapshot(const std::optional<CompatibilityProbe>& probe) {
    return probe && (!probe->readable || !probe->compatible);
}

// The version record of a store when this build does not know it: a later
// version, one that no schema of the plan carries, or no version at all. An
// unreadable or unversioned store gives none (the open itself reports it).
std::optional<QString> unknownStoreVersion(const std::optional<CompatibilityProbe>& found) {
    if (!found) return std::nullopt;
    const CompatibilityProbe& probe = *found;
    if (!probe.readable || !probe.storeVersionRecord) return std::nullopt;
    if (!probe.storeVersion) return probe.storeVersionRecord->left(40);
    const SchemaVersion version = *probe.storeVersion;
    const MigrationPlan plan = OrvuMigrationPlan::plan();
    const bool known =
        std::any_of(plan.schemas.begin(), plan.schemas.end(),
                    [&](const VersionedSchema& schema) { return schema.versionIdentifier == version; });
    if (known && !(version > plan.schemas.back().versionIdentifier)) return std::nullopt;
    return version.toString();
}

}  // namespace

QString OrvuModelContainerFactory::defaultStorePath() {
    return XdgPaths::orvuDataDir() + QStringLiteral("/default.store");
}

bool OrvuModelContainerFactory::needsSnapshot(const QString& storePath) {
    return probeNeedsSnapshot(probeStore(storePath));
}

OrvuModelContainerFactory::FailureInfo OrvuModelContainerFactory::describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const PersistenceError& e) {
        return {e.domain(), e.code(), e.message(), e.systemErrno(), e.sqliteExtendedCode()};
    } catch (const StoreFileError& e) {
        return {e.domain(), e.code(), e.description(), e.code()};
    } catch (const OrvuStoreSnapshot::Failure& e) {
        return {e.domain(), e.code(), QString::fromUtf8(e.what()), 0};
    } catch (const std::exception& e) {
        return {QStringLiteral("std"), 0, QString::fromUtf8(e.what()), 0};
    } catch (...) {
        return {QStringLiteral("unknown"), 0, QString(), 0};
    }
}

OrvuStoreOpenError::Kind OrvuModelContainerFactory::classify(const FailureInfo& failure) {
    std::optional<Kind> kind;
    if (failure.domain == QLatin1String(PersistenceError::kSqliteDomain))
        kind = kindOfSqliteCode(static_cast<int>(failure.code), failure.systemErrno);
    else if (failure.domain == QLatin1String(PersistenceError::kPersistenceDomain))
        kind = kindOfPersistenceCode(failure.code);
    else if (failure.domain == QLatin1String(StoreFileError::kDomain))
        kind = kindOfErrno(static_cast<int>(failure.code));
    return kind ? *kind : kindOfDescription(failure.description);
}

std::shared_ptr<ModelContainer> OrvuModelContainerFactory::makePersistentContainer(const QString& storePath,
                                                                                   Date now) {
    const StoreConfiguration configuration = StoreConfiguration::file(storePath);
    const QString identifier = currentMigrationIdentifier();

    // A later release's store is refused before any snapshot or fallback: an
    // older build must never write into it, not even by the in-place upgrade.
    const std::optional<CompatibilityProbe> probe = probeStore(storePath);
    if (const std::optional<QString> unknown = unknownStoreVersion(probe)) {
        qCWarning(log::category("Store")) << "Store records schema version" << *unknown
                                          << "which this build does not know; it is left unopened";
        throw OrvuStoreOpenError(Kind::newer, QString::fromLatin1(PersistenceError::kPersistenceDomain),
                                 static_cast<qint64>(PersistenceError::Code::NewerStoreVersion),
                                 Stage::migrate);
    }

    if (probeNeedsSnapshot(probe)) {
        try {
            OrvuStoreSnapshot::createIfNeeded(storePath, identifier, now);
        } catch (...) {
            const FailureInfo failure = describe(std::current_exception());
            throw OrvuStoreOpenError(classify(failure), failure.domain, failure.code, Stage::snapshot);
        }
    }

    Stage stage = Stage::migrate;
    FailureInfo primary;
    try {
        return openStagedAndProbe(configuration, stage);
    } catch (...) {
        primary = describe(std::current_exception());
    }
    qCWarning(log::category("Store"))
        << "Staged store open failed at" << OrvuStoreOpenError::rawValue(stage) << primary.domain
        << primary.code << primary.extendedCode << "errno" << primary.systemErrno << primary.description;
    const Kind primaryKind = classify(primary);

    // The in-place upgrade writes to the store, so it only runs once a
    // complete snapshot of the store as it is now exists. A snapshot under the
    // current version may be older than the store's latest changes, so this
    // one goes under an identifier of its own.
    try {
        OrvuStoreSnapshot::createIfNeeded(storePath, inPlaceSnapshotIdentifier(identifier, now), now);
        pruneInPlaceSnapshots(storePath, identifier);
    } catch (...) {
        const FailureInfo failure = describe(std::current_exception());
        throw OrvuStoreOpenError(primaryKind, primary.domain, primary.code, stage, failure.domain,
                                 failure.code);
    }

    try {
        auto container = openInPlaceAndProbe(configuration);
        std::fputs("SwiftData staged migration unavailable; completed compatible in-place store upgrade\n",
                   stdout);
        std::fflush(stdout);
        return container;
    } catch (...) {
        const FailureInfo fallback = describe(std::current_exception());
        // Damage is what the user must hear of, whichever attempt met it.
        const Kind kind = classify(fallback) == Kind::damaged ? Kind::damaged : primaryKind;
        throw OrvuStoreOpenError(kind, primary.domain, primary.code, stage, fallback.domain, fallback.code);
    }
}

}  // namespace orvu
