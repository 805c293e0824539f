#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <exception>

#include "OrvuFoundation/Time/Date.h"

namespace orvu {

// Copies of the store's files taken once per migration identifier, before a
// migration may touch the store. Layout beside the store file
// "<dir>/<base>.<ext>":
//   <dir>/OrvuStoreBackups/<base>/<identifier>/            complete snapshot
//   <dir>/OrvuStoreBackups/<base>/.staging-<UUID>/          under construction
//   <dir>/OrvuStoreBackups/<base>/<identifier>.invalid-<unix seconds>-<8 chars>/
// A snapshot holds the copies of the store file, "-wal" and "-shm" that exist,
// and "manifest.json" naming them. It is built in the staging directory and
// renamed into place only when complete; an incomplete directory under the
// final name is set aside, never deleted. The store files are only read.
// Stateless; callers must not snapshot one store from two threads at once.
class OrvuStoreSnapshot {
public:
    static constexpr const char* kBackupsDirectoryName = "OrvuStoreBackups";
    static constexpr const char* kManifestFileName = "manifest.json";

    enum class SnapshotError {
        // Empty, ".", "..", or holding a character other than Unicode letters,
        // marks, numbers, "-", "." and "_"; or a store name whose snapshot path
        // would leave the backups root.
        invalidMigrationIdentifier,
        // The staging directory failed the completeness test after writing.
        incompleteCreatedSnapshot,
    };

    // Thrown for the two snapshot errors; file-system failures are thrown as
    // StoreFileError.
    class Failure : public std::exception {
    public:
        static constexpr const char* kDomain = "OrvuStoreSnapshot.SnapshotError";
        explicit Failure(SnapshotError error) : m_error(error) {}
        SnapshotError error() const { return m_error; }
        QString domain() const { return QString::fromLatin1(kDomain); }
        int code() const { return static_cast<int>(m_error); }
        const char* what() const noexcept override;

    private:
        SnapshotError m_error;
    };

    struct Outcome {
        enum class Kind { created, alreadyExists, noStore };
        Kind kind = Kind::noStore;
        QString directory;  // empty for noStore

        static Outcome created(QString directory) { return {Kind::created, std::move(directory)}; }
        static Outcome alreadyExists(QString directory) {
            return {Kind::alreadyExists, std::move(directory)};
        }
        static Outcome noStore() { return {Kind::noStore, {}}; }
        bool operator==(const Outcome& other) const {
            return kind == other.kind && (kind == Kind::noStore || directory == other.directory);
        }
    };

    struct Manifest {
        QString migrationIdentifier;
        Date createdAt;
        QString sourceFilename;
        QStringList files;  // sorted ascending by code point
    };

    // The snapshot directory of the store and identifier; pure, touches no file.
    static QString snapshotPath(const QString& storePath, const QString& migrationIdentifier);

    // Takes the snapshot unless a complete one exists. `now` stamps the
    // manifest and the name of a set-aside directory.
    // Throws Failure or StoreFileError; never modifies the store files.
    static Outcome createIfNeeded(const QString& storePath, const QString& migrationIdentifier, Date now);

    // The identifier rule of createIfNeeded (no path check).
    static bool isValidMigrationIdentifier(const QString& migrationIdentifier);

    // The completeness test of a snapshot directory: a readable manifest with a
    // non-empty "files" that names the source file, and every named file present.
    static bool isComplete(const QString& directory);

    // Reads a manifest; nullopt when unreadable or missing a key.
    static std::optional<Manifest> readManifest(const QString& directory);
};

}  // namespace orvu
