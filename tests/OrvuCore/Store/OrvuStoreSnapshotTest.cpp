/*
 * Exercises the copy taken of a store's files before a migration, using real files in a temporary
 * directory. A snapshot lives in a directory named after the migration identifier, and its
 * manifest decides whether it counts as complete. The tests follow createIfNeeded through its
 * outcomes: a refused identifier, no store, a new snapshot, an existing one left alone, a broken
 * one set aside, and a failed copy. After most calls they list the directories as well, so stray
 * files are noticed.
 */
#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "OrvuCore/Store/OrvuStoreSnapshot.h"
#include "OrvuCore/Store/StoreFileError.h"

namespace orvu {
namespace {

using Outcome = OrvuStoreSnapshot::Outcome;
// Fixed, so that the manifest's createdAt and the name of a set-aside directory can be compared
// exactly.
const Date kNow = Date::fromUnixSeconds(1'767'225'600);

// A failed ASSERT returns from this helper alone; the calling test carries on with the failure
// recorded.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The marker text keeps a file that can't be opened distinct from one that is empty.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Hidden entries are included so that leftovers with a leading dot show up, and sorting by name
// makes the positions predictable. A directory that doesn't exist gives an empty list.
QStringList entries(const QString& directory) {
    return QDir(directory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

class SnapshotTest : public ::testing::Test {
protected:
    // Sets the path without creating the file; a test that needs a store writes it itself.
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_store = m_dir.filePath("default.store");
    }
    QString backups() const { return m_dir.filePath("OrvuStoreBackups/default"); }

    QTemporaryDir m_dir;
    QString m_store;
};

// The identifier becomes a directory name, so separators and the two dot names must be refused.
// Letters and digits aren't limited to ASCII, as the accented case with a non-Latin digit shows.
// Each bad identifier is tried on the check itself and on createIfNeeded, which must throw.
TEST_F(SnapshotTest, IdentifiersAreLettersDigitsDashDotUnderscoreButNeverDotOrDotDot) {
    struct Case {
        QString identifier;
        bool valid;
    };
    // The null character is joined in separately because a plain literal converted to QString
    // would end at it.
    const Case cases[] = {
        {"5.0.0", true}, {"v5_0-beta.1", true}, {"ünïcødé٣", true}, {"", false},
        {".", false},    {"..", false},         {"5 0", false},     {"a/b", false},
        {"../x", false}, {"a+b", false},        {"a\\b", false},    {QString("a") + QChar(0) + "b", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(OrvuStoreSnapshot::isValidMigrationIdentifier(c.identifier), c.valid)
            << c.identifier.toStdString();
        if (c.valid) continue;
        // With a store present, the call can't pass simply by finding nothing to copy.
        writeFile(m_store, "store");
        try {
            OrvuStoreSnapshot::createIfNeeded(m_store, c.identifier, kNow);
            ADD_FAILURE() << "accepted " << c.identifier.toStdString();
        } catch (const OrvuStoreSnapshot::Failure& e) {
            EXPECT_EQ(e.error(), OrvuStoreSnapshot::SnapshotError::invalidMigrationIdentifier);
        }
        // The refusal has to come before any directory is made, so not even the backups folder may
        // appear.
        EXPECT_EQ(entries(m_dir.path()), QStringList{"default.store"}) << c.identifier.toStdString();
    }
}

// The suffix is dropped from the store's name, so large-debug.store gets the folder large-debug.
// Stores with different base names in one directory therefore keep separate snapshots.
TEST_F(SnapshotTest, PathIsIdentifierInBaseNameInBackupsBesideTheStore) {
    EXPECT_EQ(OrvuStoreSnapshot::snapshotPath("/data/orvu/default.store", "5.0.0"),
              "/data/orvu/OrvuStoreBackups/default/5.0.0");
    EXPECT_EQ(OrvuStoreSnapshot::snapshotPath("/data/large-debug.store", "5.0.0"),
              "/data/OrvuStoreBackups/large-debug/5.0.0");
}

TEST_F(SnapshotTest, NoStoreTouchesNothing) {
    EXPECT_EQ(OrvuStoreSnapshot::createIfNeeded(m_store, "5.0.0", kNow), Outcome::noStore());
    EXPECT_TRUE(entries(m_dir.path()).isEmpty());
}

TEST_F(SnapshotTest, CopiesExistingStoreFilesOnceWithSortedManifest) {
    writeFile(m_store, "main");
    writeFile(m_store + "-wal", "wal");
    writeFile(m_store + "-shm", "shm");
    const QString target = backups() + "/5.0.0";

    EXPECT_EQ(OrvuStoreSnapshot::createIfNeeded(m_store, "5.0.0", kNow), Outcome::created(target));
    EXPECT_EQ(entries(target),
              (QStringList{"default.store", "default.store-shm", "default.store-wal", "manifest.json"}));
    EXPECT_EQ(readFile(target + "/default.store-wal"), "wal");
    const QByteArray manifest = readFile(target + "/manifest.json");
    // The start and end are matched separately, which leaves the written form of createdAt open;
    // its value is checked by reading the manifest back.
    EXPECT_TRUE(manifest.startsWith(R"({"migrationIdentifier":"5.0.0","createdAt":)"))
        << manifest.constData();
    EXPECT_TRUE(manifest.endsWith(
        R"(,"sourceFilename":"default.store","files":["default.store","default.store-shm","default.store-wal"]})"))
        << manifest.constData();
    EXPECT_EQ(OrvuStoreSnapshot::readManifest(target)->createdAt, kNow);

    // The store changes between the two calls, so a second copy would be visible as "changed
    // later". The first snapshot must survive, since it holds the state from before the migration.
    writeFile(m_store, "changed later");
    EXPECT_EQ(OrvuStoreSnapshot::createIfNeeded(m_store, "5.0.0", kNow), Outcome::alreadyExists(target));
    EXPECT_EQ(readFile(target + "/default.store"), "main");
    EXPECT_EQ(entries(backups()), QStringList{"5.0.0"});
}

// The -wal and -shm companions are optional, and the manifest lists just what was copied.
TEST_F(SnapshotTest, MainFileAloneGivesOneFileAndManifest) {
    writeFile(m_store, "main");
    const Outcome outcome = OrvuStoreSnapshot::createIfNeeded(m_store, "5.0.0", kNow);
    EXPECT_EQ(entries(outcome.directory), (QStringList{"default.store", "manifest.json"}));
    EXPECT_EQ(OrvuStoreSnapshot::readManifest(outcome.directory)->files, QStringList{"default.store"});
}

TEST_F(SnapshotTest, IncompleteSnapshotIsSetAsideAndReplaced) {
    struct Case {
        const char* name;
        QByteArray manifest;  // empty: no manifest at all
        QStringList files;
    };
    // Each case breaks completeness in one way: the manifest is absent, lacks a key, or has a file
    // list that is empty, omits the source, names a missing file or points outside the directory.
    const Case cases[] = {
        {"no manifest", {}, {"default.store"}},
        {"manifest lists a missing file",
         R"({"migrationIdentifier":"5.0.0","createdAt":1,"sourceFilename":"default.store","files":["default.store","default.store-wal"]})",
         {"default.store"}},
        {"empty files",
         R"({"migrationIdentifier":"5.0.0","createdAt":1,"sourceFilename":"default.store","files":[]})",
         {"default.store"}},
        {"files lack the source",
         R"({"migrationIdentifier":"5.0.0","createdAt":1,"sourceFilename":"default.store","files":["other"]})",
         {"other"}},
        {"manifest names a file outside",
         R"({"migrationIdentifier":"5.0.0","createdAt":1,"sourceFilename":"../default.store","files":["../default.store"]})",
         {}},
        {"missing key",
         R"({"migrationIdentifier":"5.0.0","sourceFilename":"default.store","files":["default.store"]})",
         {"default.store"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString store = dir.filePath("default.store");
        writeFile(store, "main");
        const QString target = dir.filePath("OrvuStoreBackups/default/5.0.0");
        ASSERT_TRUE(QDir().mkpath(target));
        for (const QString& name : c.files) writeFile(target + "/" + name, "old");
        if (!c.manifest.isEmpty()) writeFile(target + "/manifest.json", c.manifest);
        EXPECT_FALSE(OrvuStoreSnapshot::isComplete(target)) << c.name;

        EXPECT_EQ(OrvuStoreSnapshot::createIfNeeded(store, "5.0.0", kNow), Outcome::created(target))
            << c.name;
        EXPECT_TRUE(OrvuStoreSnapshot::isComplete(target)) << c.name;
        EXPECT_EQ(readFile(target + "/default.store"), "main") << c.name;
        // "5.0.0" is a prefix of the set-aside name and sorts first, so index 1 is the old
        // directory.
        const QStringList parked = entries(dir.filePath("OrvuStoreBackups/default"));
        ASSERT_EQ(parked.size(), 2) << c.name;
        // With kNow this gives "5.0.0.invalid-1767225600-", followed by eight more characters.
        const QString expectedPrefix = "5.0.0.invalid-" + QString::number(qint64(kNow.unixSeconds())) + "-";
        EXPECT_TRUE(parked[1].startsWith(expectedPrefix)) << parked[1].toStdString();
        EXPECT_EQ(parked[1].size(), expectedPrefix.size() + 8);
        // The old contents must be kept whole: one file plus a manifest gives 2 entries, while the
        // case without a manifest gives 1.
        EXPECT_EQ(entries(dir.filePath("OrvuStoreBackups/default/" + parked[1])).size(),
                  c.files.size() + (c.manifest.isEmpty() ? 0 : 1))
            << c.name;
    }
}

TEST_F(SnapshotTest, FailedCopyRemovesStagingAndReportsErrno) {
    writeFile(m_store, "main");
    ASSERT_TRUE(QDir().mkpath(m_store + "-wal"));  // a directory where a file is expected: read fails
    try {
        OrvuStoreSnapshot::createIfNeeded(m_store, "5.0.0", kNow);
        ADD_FAILURE() << "snapshot of an unreadable file succeeded";
    } catch (const StoreFileError& e) {
        EXPECT_EQ(e.domain(), "posix");
        EXPECT_EQ(e.code(), EISDIR);
    }
    // Neither a partial snapshot nor a staging directory may remain, or a later call could run
    // into it.
    EXPECT_TRUE(entries(backups()).isEmpty());
    EXPECT_EQ(readFile(m_store), "main");
}

}  // namespace
}  // namespace orvu
