/*
 * Checks how a store file is opened, upgraded, refused, probed and closed, against real SQLite
 * files in a temporary directory. Three schema versions and the plan that joins them feed most
 * tests: a store is written at one version, closed, then opened at another. Tests that expect a
 * refusal take a byte snapshot of the store first and compare it afterwards. Where the library's
 * own view is not enough, the tests go around it with a raw SQLite connection or a child process.
 * A writing container has to be gone before the file is examined, since an open store keeps part
 * of its data in the write-ahead log.
 */
#include "TestRecords.h"

#include "OrvuPersistence/PersistenceError.h"
#include "OrvuPersistence/StoreDamagedError.h"

#include <sqlite3.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace orvu::test {
namespace {

using P = Predicate;

// A record whose shape the test schemas change between versions.
class Row : public PersistentModel {
public:
    explicit Row(const EntitySchema& schema) : PersistentModel(schema) {}
    using PersistentModel::text;
};

// The factory lambda calls tagV2() again. That works because it runs when a record is made, after
// the static is initialised; a call from within the initialisation would enter it a second time.
const EntitySchema& tagV2() {
    static const EntitySchema schema{"Tag", {{"name", FieldType::Text}}, {}, [] {
                                         return std::shared_ptr<PersistentModel>(std::make_shared<Row>(tagV2()));
                                     }};
    return schema;
}

// The same record type a version later: one more field, with a default.
const EntitySchema& tagV3() {
    // Keeps the entity name "Tag", so a version 2 store's rows are carried over instead of landing
    // in a new table. Field positions matter to the tests: value(0) is the name and value(1) is
    // the color.
    static const EntitySchema schema{"Tag",
                                     {{"name", FieldType::Text}, {"color", FieldType::Text, false, "blue", false, true}},
                                     {},
                                     [] { return std::shared_ptr<PersistentModel>(std::make_shared<Row>(tagV3())); }};
    return schema;
}

// Appears first in version 3, so stores written at version 1 or 2 have no such table until an
// upgrade creates it.
const EntitySchema& label() {
    static const EntitySchema schema{"Label", {{"text", FieldType::Text, true}}, {}, [] {
                                         return std::shared_ptr<PersistentModel>(std::make_shared<Row>(label()));
                                     }};
    return schema;
}

// The entity lists hold addresses of schemas, so each schema has to outlive every VersionedSchema
// built here; tags and labels manage this as function-local statics.
VersionedSchema v1() {
    return {{1, 0, 0}, {&Note::entitySchema(), &Folder::entitySchema()}};
}
VersionedSchema v2() {
    return {{2, 0, 0}, {&Note::entitySchema(), &Folder::entitySchema(), &tagV2()}};
}
VersionedSchema v3() {
    return {{3, 0, 0}, {&Note::entitySchema(), &Folder::entitySchema(), &tagV3(), &label()}};
}
// Each stage starts at the version where the previous one ended. A version 1 store opened at
// version 3 therefore takes both stages, and a version 2 store just the second.
MigrationPlan plan() {
    return {{v1(), v2(), v3()},
            {MigrationStage::lightweight({1, 0, 0}, {2, 0, 0}), MigrationStage::lightweight({2, 0, 0}, {3, 0, 0})}};
}

// A snapshot of a store as it lies on disk: the main file plus SQLite's write-ahead log and
// shared-memory files. Existence is recorded beside the bytes, so a side file that appears but is
// empty still counts as a change.
struct StoreFiles {
    QByteArray main, wal, shm;
    bool walExists, shmExists;
    static StoreFiles of(const QString& path) {
        return {fileBytes(path), fileBytes(path + "-wal"), fileBytes(path + "-shm"), QFile::exists(path + "-wal"),
                QFile::exists(path + "-shm")};
    }
    // Compares bytes and existence of all three files. Tests that have, or had, another connection
    // at work compare single members instead, because SQLite may alter the side files merely by
    // reading.
    bool operator==(const StoreFiles&) const = default;
};

class ModelContainerTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works with a directory
    // that was not created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QString path() const { return m_dir.filePath("notes.store"); }

    // Writes a store at `schema` holding one folder with two notes (and a tag
    // when the schema has tags), then closes it.
    void writeStore(const VersionedSchema& schema) {
        // The context is declared after the container and so is destroyed before it. Both are gone
        // when the function returns, which leaves a closed store for the caller to open or
        // snapshot.
        auto container = ModelContainer::open(StoreConfiguration::file(path()), schema, plan());
        auto context = container->makeContext();
        auto folder = std::make_shared<Folder>("f", "Folder");
        context->insert(folder);
        // The insertion order n1, n2 is what unsorted fetches return later. 1.5 and 2.5 are exact
        // in binary, so tests can compare dates for equality.
        for (const auto& [id, start] : {std::pair{"n1", 1.5}, std::pair{"n2", 2.5}}) {
            auto note = std::make_shared<Note>(id, QString("title ") + id, Date(start));
            note->setFolder(folder);
            context->insert(note);
        }
        // Null for version 1, which has no tags. The row is built from the schema's own Tag
        // definition and sets field 0 only, so the same code serves versions 2 and 3.
        if (const EntitySchema* tag = schema.entity("Tag")) {
            auto row = std::make_shared<Row>(*tag);
            row->setValue(0, QString("urgent"));
            context->insert(row);
        }
        // Without this the rows would vanish with the context, as closing one does not save.
        context->save();
    }

    QTemporaryDir m_dir;
};

TEST_F(ModelContainerTest, AnOldStoreTakesEveryStageInOrderAndKeepsEveryRow) {
    writeStore(v1());
    auto container = ModelContainer::open(StoreConfiguration::file(path()), v3(), plan());
    EXPECT_EQ(container->openedFromVersion(), (SchemaVersion{1, 0, 0}));
    // Comparing the whole list checks both the number of stages and their order: 1.0.0 to 2.0.0,
    // then 2.0.0 to 3.0.0.
    EXPECT_EQ(container->appliedStages(), plan().stages);

    auto context = container->makeContext();
    const auto notes = context->fetch<Note>({});
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0]->id(), "n1");
    EXPECT_EQ(notes[1]->title(), "title n2");
    EXPECT_EQ(notes[1]->start(), Date(2.5));
    EXPECT_EQ(notes[1]->folder()->name(), "Folder");
    // Version 1 had neither entity, so a count of 0 instead of an error shows that the stages
    // created both tables.
    EXPECT_EQ(context->fetchCount(tagV3()), 0);
    EXPECT_EQ(context->fetchCount(label()), 0);
    // Container and context are both let go, so the checks below look at the file and not at a
    // live session.
    container.reset();
    context.reset();

    const auto metadata = ModelContainer::readStoreMetadata(path());
    EXPECT_EQ(metadata.versionIdentifier, (SchemaVersion{3, 0, 0}));
    EXPECT_TRUE(v3().isCompatible(metadata));
    // The recorded version is now 3.0.0, so a second open has no stage left to run.
    EXPECT_TRUE(ModelContainer::open(StoreConfiguration::file(path()), v3(), plan())->appliedStages().empty());
}

TEST_F(ModelContainerTest, AStoreOneVersionBehindTakesOnlyTheLastStageAndNewColumnsTakeTheirDefault) {
    writeStore(v2());
    auto container = ModelContainer::open(StoreConfiguration::file(path()), v3(), plan());
    // Fatal, because the next line reads element 0.
    ASSERT_EQ(container->appliedStages().size(), 1u);
    EXPECT_EQ(container->appliedStages()[0].fromVersion, (SchemaVersion{2, 0, 0}));

    auto context = container->makeContext();
    const auto tags = context->fetch(tagV3());
    ASSERT_EQ(tags.size(), 1u);
    // "urgent" was written at version 2, when there was no color. The "blue" in position 1 can
    // only have come from the default given to the added column.
    EXPECT_EQ(tags[0]->value(0).toText(), "urgent");
    EXPECT_EQ(tags[0]->value(1).toText(), "blue");
    EXPECT_EQ(context->fetchCount<Note>(), 2);
}

TEST_F(ModelContainerTest, AnIndexOfTheRuntimeThatTheSchemaNoLongerDeclaresIsDroppedAtOpenAndOnlyThat) {
    writeStore(v3());
    // Lists the indexes of the Note table through a connection of its own, so it sees the file and
    // not the library's idea of it. Names are sorted, which lets lists be compared whatever order
    // the indexes were created in.
    auto indexes = [&] {
        QStringList names;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT name FROM sqlite_schema WHERE type='index' AND tbl_name='Note'", -1,
                               &statement, nullptr);
            // The text belongs to the statement and is valid only until the next step, so it is
            // copied into a QString at once.
            while (sqlite3_step(statement) == SQLITE_ROW)
                names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
            sqlite3_finalize(statement);
        }
        sqlite3_close(db);
        names.sort();
        return names;
    };
    // Taken before any index is added by hand, so the expectation below is this list plus the
    // additions that must survive.
    const QStringList declared = indexes();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        // One the runtime would have made for a field once indexed, one of
        // another writer, one of the runtime's unique kind.
        for (const char* sql : {R"(CREATE INDEX "Note_id_index" ON "Note"("id"))",
                                R"(CREATE INDEX "notes_by_start" ON "Note"("start"))",
                                R"(CREATE UNIQUE INDEX "Note_title_start_unique" ON "Note"("title","start"))"})
            EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }

    // The dropping happens during open. Resetting the returned container closes the store before
    // the indexes are read again.
    ModelContainer::open(StoreConfiguration::file(path()), v3(), plan()).reset();
    QStringList expected = declared;
    // Note_id_index is left out on purpose: it is the one of the three additions that has to
    // disappear. The unique index and the one with a foreign name stay.
    expected << "Note_title_start_unique" << "notes_by_start";
    expected.sort();
    EXPECT_EQ(indexes(), expected);
    // Nothing left to drop: the next open writes nothing.
    const StoreFiles before = StoreFiles::of(path());
    {
        auto container = ModelContainer::open(StoreConfiguration::file(path()), v3(), plan());
        EXPECT_EQ(container->makeContext()->fetchCount<Note>(), 2);
    }
    // Only the main file is compared, since opening and reading a write-ahead-logged store can
    // touch the log and shared-memory files.
    EXPECT_EQ(StoreFiles::of(path()).main, before.main);
}

TEST_F(ModelContainerTest, AStoreOfAnUnknownOrLaterVersionIsRefusedAndLeftUntouched) {
    // Has the shape of version 3 under a number the plan does not list. 9.0.0 is also later than
    // 3.0.0, yet a staged open must report it as unknown; the newer-version error is for versions
    // the plan knows.
    VersionedSchema unknown = v3();
    unknown.versionIdentifier = {9, 0, 0};
    struct Case {
        const char* rule;
        VersionedSchema writtenAt;
        VersionedSchema openedAt;
        PersistenceError::Code code;
    };
    const Case cases[] = {
        {"store is newer", v3(), v2(), PersistenceError::Code::NewerStoreVersion},
        {"version not in plan", unknown, v3(), PersistenceError::Code::UnknownStoreVersion},
    };
    for (const Case& c : cases) {
        // Each case gets a file of its own, so no case opens what another one wrote.
        const QString store = m_dir.filePath(QString("%1.store").arg(c.rule));
        // Written without a plan, because 9.0.0 is not in it. The returned container is a
        // temporary that dies at the end of the statement, so the store is closed before the
        // snapshot.
        ModelContainer::open(StoreConfiguration::file(store), c.writtenAt);
        const StoreFiles before = StoreFiles::of(store);
        try {
            ModelContainer::open(StoreConfiguration::file(store), c.openedAt, plan());
            ADD_FAILURE() << c.rule << ": opened";
        } catch (const PersistenceError& error) {
            EXPECT_TRUE(error.is(c.code)) << c.rule;
            EXPECT_TRUE(error.message().contains("schema")) << c.rule;
        }
        EXPECT_EQ(StoreFiles::of(store), before) << c.rule;
    }
}

TEST_F(ModelContainerTest, AMissingStageFailsWithoutChangingTheStore) {
    writeStore(v1());
    const StoreFiles before = StoreFiles::of(path());
    MigrationPlan gap = plan();
    // Removes the step from 1.0.0 to 2.0.0. The remaining step starts at 2.0.0, so no path leads
    // on from the store's version 1.0.0.
    gap.stages.erase(gap.stages.begin());
    try {
        ModelContainer::open(StoreConfiguration::file(path()), v3(), gap);
        FAIL() << "opened";
    } catch (const PersistenceError& error) {
        EXPECT_TRUE(error.is(PersistenceError::Code::MissingMigrationStage));
    }
    // The later stage must not have been applied on its own, and no partial upgrade may remain in
    // any of the three files.
    EXPECT_EQ(StoreFiles::of(path()), before);
}

TEST_F(ModelContainerTest, OpeningWithoutAPlanUpgradesInPlaceAndKeepsTheRecordedVersion) {
    writeStore(v1());
    // Version 3's entities labelled 1.0.0, the version the store already records. The open is thus
    // not refused for its number, and the difference in shape is what triggers the upgrade.
    VersionedSchema unversioned = v3();
    unversioned.versionIdentifier = {1, 0, 0};
    {
        auto container = ModelContainer::open(StoreConfiguration::file(path()), unversioned);
        auto context = container->makeContext();
        EXPECT_EQ(context->fetchCount(label()), 0);
        EXPECT_EQ(context->fetchCount<Note>(), 2);
    }
    const auto metadata = ModelContainer::readStoreMetadata(path());
    // Columns and version now disagree: the file has version 3's tables but still says 1.0.0,
    // since an open without a plan does not advance the record.
    EXPECT_EQ(metadata.versionIdentifier, (SchemaVersion{1, 0, 0}));
    EXPECT_TRUE(metadata.entityColumns.contains("Label"));
    // The staged open afterwards finds nothing left to add.
    auto container = ModelContainer::open(StoreConfiguration::file(path()), v3(), plan());
    EXPECT_EQ(container->makeContext()->fetchCount<Note>(), 2);
}

// The in-place upgrade never writes into a store a later schema wrote (an
// older build would corrupt it), and it is the way to open a store from
// before version records.
TEST_F(ModelContainerTest, OpeningWithoutAPlanRefusesALaterVersionAndUpgradesAStoreWithoutAVersionRecord) {
    VersionedSchema unversioned = v3();
    unversioned.versionIdentifier = {1, 0, 0};
    VersionedSchema far = v3();
    far.versionIdentifier = {99, 0, 0};

    // The shape equals that of `unversioned`, so the version number 99.0.0 is the sole ground for
    // refusing it below.
    ModelContainer::open(StoreConfiguration::file(path()), far).reset();
    const StoreFiles before = StoreFiles::of(path());
    try {
        ModelContainer::open(StoreConfiguration::file(path()), unversioned);
        ADD_FAILURE() << "a store of version 99.0.0 was opened in place";
    } catch (const PersistenceError& error) {
        EXPECT_TRUE(error.is(PersistenceError::Code::NewerStoreVersion)) << error.message().toStdString();
    }
    EXPECT_EQ(StoreFiles::of(path()), before);

    const QString old = m_dir.filePath("old.store");
    ModelContainer::open(StoreConfiguration::file(old), v1()).reset();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(old).constData(), &db), SQLITE_OK);
    // Deleting this metadata row turns a current store into one that has no version record, while
    // its tables stay those of version 1.
    ASSERT_EQ(sqlite3_exec(db, "DELETE FROM orvu_store_metadata WHERE key = 'versionIdentifier'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Confirms that the deletion took effect; otherwise the rest would test an ordinary version 1
    // store.
    ASSERT_FALSE(ModelContainer::readStoreMetadata(old).versionIdentifier);
    {
        auto container = ModelContainer::open(StoreConfiguration::file(old), unversioned);
        EXPECT_EQ(container->makeContext()->fetchCount(label()), 0);
    }
    const StoreMetadata metadata = ModelContainer::readStoreMetadata(old);
    // The upgrade added Label but did not invent a version, so the record is still absent.
    EXPECT_FALSE(metadata.versionIdentifier);
    EXPECT_TRUE(metadata.entityColumns.contains("Label"));
}

TEST_F(ModelContainerTest, TheCompatibilityProbeNeverWritesAndTellsOldFromCurrent) {
    writeStore(v2());
    const StoreFiles before = StoreFiles::of(path());
    // The last connection to close removes the log, so the snapshot is of a store at rest. A probe
    // that left a log behind would show up in the comparison below.
    ASSERT_FALSE(before.walExists);

    const CompatibilityProbe old = ModelContainer::probeCompatibility(path(), v3());
    // Readable and compatible are separate answers: the store's version could be read, but its
    // shape is not that of version 3.
    EXPECT_TRUE(old.readable);
    EXPECT_FALSE(old.compatible);
    EXPECT_EQ(old.storeVersion, (SchemaVersion{2, 0, 0}));
    EXPECT_TRUE(ModelContainer::probeCompatibility(path(), v2()).compatible);
    EXPECT_EQ(StoreFiles::of(path()), before);

    const CompatibilityProbe missing = ModelContainer::probeCompatibility(m_dir.filePath("none.store"), v3());
    EXPECT_FALSE(missing.readable);
    // Opening a missing SQLite file for writing would create it, so its absence shows that the
    // probe did not do so.
    EXPECT_FALSE(QFile::exists(m_dir.filePath("none.store")));

    // While a container has the store open, with pages still in its log.
    auto container = ModelContainer::open(StoreConfiguration::file(path()), v2(), plan());
    auto context = container->makeContext();
    context->insert(std::make_shared<Note>("n3", "t", Date(3)));
    context->save();
    const StoreFiles open = StoreFiles::of(path());
    EXPECT_TRUE(ModelContainer::probeCompatibility(path(), v2()).compatible);
    // The shared-memory file is left out: SQLite keeps its readers' marks there, so even a pure
    // read may change it.
    EXPECT_EQ(StoreFiles::of(path()).main, open.main);
    EXPECT_EQ(StoreFiles::of(path()).wal, open.wal);
}

// Runs `body` in a child process without root's file permissions and returns
// its exit status.
int runUnprivileged(const std::function<int()>& body) {
    // The child has its own copy of the parent's memory, so `body` can use what it captured, but
    // nothing it changes there comes back. The exit status is the only result.
    const pid_t child = fork();
    if (child == 0) {
        // The group is changed first, because a process that has given up root's user id may no
        // longer change its group. Status 200 reports that dropping the rights failed.
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(200);
        // _exit skips destructors and exit handlers, which would otherwise let the child delete
        // the temporary directory the parent still uses. An exit status keeps just 8 bits, so
        // `body` must return 0 to 255.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    // 201 stands for a child that was ended by a signal, for example after an exception nobody
    // caught.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 201;
}

TEST_F(ModelContainerTest, OpenFailuresCarryTheDatabaseResultCodesAndLeaveFilesAsTheyWere) {
    // Not a database.
    const QString text = m_dir.filePath("text.store");
    {
        // A full 4096 bytes without SQLite's header, so the file is rejected for its content and
        // not for being empty, which SQLite would take as a new database.
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    // A real store cut in half.
    writeStore(v1());
    {
        auto container = ModelContainer::open(StoreConfiguration::file(path()), v1(), plan());
        auto context = container->makeContext();
        // At least 400,000 characters of titles spread the store over many pages, so cutting it in
        // half removes whole pages while the header stays intact.
        for (int i = 0; i < 2000; ++i)
            context->insert(std::make_shared<Note>(QString("bulk%1").arg(i), QString(200, 'x'), Date(i)));
        context->save();
    }
    const QString truncated = m_dir.filePath("truncated.store");
    // Read after the container has closed, when the log has been merged into the main file and
    // these bytes are the complete store.
    QByteArray whole = fileBytes(path());
    {
        QFile file(truncated);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(whole.left(whole.size() / 2));
    }

    struct Case {
        const char* rule;
        QString path;
        int code;
    };
    const Case cases[] = {
        {"not a database", text, SQLITE_NOTADB},
        {"truncated", truncated, SQLITE_CORRUPT},
    };
    for (const Case& c : cases) {
        const StoreFiles before = StoreFiles::of(c.path);
        // The staged and the in-place open must fail alike. The snapshot was taken before the
        // first attempt, so the second comparison also covers what the first one left.
        for (const bool staged : {true, false}) {
            try {
                staged ? ModelContainer::open(StoreConfiguration::file(c.path), v3(), plan())
                       : ModelContainer::open(StoreConfiguration::file(c.path), v3());
                ADD_FAILURE() << c.rule << ": opened";
            } catch (const PersistenceError& error) {
                EXPECT_EQ(error.domain(), "SQLite") << c.rule;
                EXPECT_EQ(error.code(), c.code) << c.rule << ": " << error.message().toStdString();
                // The error is caught by reference, so the cast can still see the type that was
                // actually thrown.
                EXPECT_NE(dynamic_cast<const StoreDamagedError*>(&error), nullptr) << c.rule;
            }
            EXPECT_EQ(StoreFiles::of(c.path), before) << c.rule;
        }
        // A damaged file makes the probe answer "not readable" where an open would throw.
        EXPECT_FALSE(ModelContainer::probeCompatibility(c.path, v3()).readable) << c.rule;
    }
}

TEST_F(ModelContainerTest, AnUnwritableDirectoryGivesCantOpenWithThePermissionErrno) {
    writeStore(v1());
    const QString locked = m_dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(locked));
    // Copied while the directory is still writable. The modes set next let the unprivileged child
    // enter the outer directory and read the copy, but not create or write anything in the locked
    // one.
    ASSERT_TRUE(QFile::copy(path(), locked + "/old.store"));
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    ::chmod(QFile::encodeName(locked + "/old.store").constData(), 0444);
    ::chmod(QFile::encodeName(locked).constData(), 0555);
    const StoreFiles before = StoreFiles::of(locked + "/old.store");

    // The first name has to be created and the second exists read-only, so both ways of running
    // into the permissions are covered.
    for (const QString& name : {QString("new.store"), QString("old.store")}) {
        const QString target = locked + "/" + name;
        const int status = runUnprivileged([&] {
            try {
                ModelContainer::open(StoreConfiguration::file(target), v3(), plan());
                return 0;
            } catch (const PersistenceError& error) {
                // Encode the result: primary code and whether errno was EACCES.
                return error.code() + (error.systemErrno() == EACCES ? 100 : 0);
            }
        });
        // SQLITE_CANTOPEN is 14 and SQLITE_READONLY is 8, so 114, 8 and 14 pass. A successful open
        // gives 0 and the helper's own failures give 200 and 201, which all fail here.
        EXPECT_TRUE(status == SQLITE_CANTOPEN + 100 || status == SQLITE_READONLY || status == SQLITE_CANTOPEN)
            << name.toStdString() << " gave " << status;
    }
    EXPECT_FALSE(QFile::exists(locked + "/new.store"));
    // Checked before the directory becomes writable again, which the temporary directory needs in
    // order to remove its contents.
    EXPECT_EQ(StoreFiles::of(locked + "/old.store"), before);
    ::chmod(QFile::encodeName(locked).constData(), 0755);
}

// The notes the store file holds by itself, without its write-ahead log.
qint64 notesInFileAlone(const QString& path) {
    // With immutable=1 SQLite takes the file as unchanging and does not consult the log, which is
    // what makes the count that of the main file. Full encoding keeps characters such as "?" in
    // the path from being read as the start of the options.
    const QByteArray uri =
        QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded).toUtf8() + "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    // Stays -1 when the file cannot be opened, which differs from every expected count and from
    // the 0 for a table not yet in the file.
    qint64 count = -1;
    if (sqlite3_open_v2(uri.constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM \"Note\"", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        else
            count = 0;  // the table itself is still only in the log
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

TEST_F(ModelContainerTest, TheLogIsCopiedIntoTheFileBesideAnOpenReadAndTheRestOnceItEnds) {
    auto container = ModelContainer::open(StoreConfiguration::file(path()), v3(), plan());
    auto context = container->makeContext();
    // Saves of a few pages each, together several times the log's limit.
    const QString body(3000, u'x');
    // Runs on through all calls of writeNotes, so ids never repeat and the value is also the total
    // expected in the store.
    int written = 0;
    const auto writeNotes = [&](int saves) {
        for (int s = 0; s < saves; ++s) {
            for (int n = 0; n < 40; ++n, ++written)
                context->insert(std::make_shared<Note>(QString("n%1").arg(written), body, Date(written)));
            context->save();
        }
    };
    // 30 saves of 40 notes make 1200, each with a 3000-character title.
    writeNotes(30);
    container->copyLogIntoFile();
    EXPECT_EQ(notesInFileAlone(path()), written);

    const int beforeRead = written;
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &reader), SQLITE_OK);
    // A plain BEGIN takes no snapshot yet; the SELECT after it starts the read. Both are needed to
    // pin the log at 1200 notes.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM \"Note\"", nullptr, nullptr, nullptr),
              SQLITE_OK);
    writeNotes(10);
    // The open read still needs the file as it was when it began.
    container->copyLogIntoFile();
    // Pages written after the read began cannot go into the file without changing what the reader
    // sees. The 400 newer notes stay in the log and the file alone still counts 1200.
    EXPECT_EQ(notesInFileAlone(path()), beforeRead);

    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    container->copyLogIntoFile();
    // With the reader gone, the next copy brings the file to all 1600 notes.
    EXPECT_EQ(notesInFileAlone(path()), written);
    EXPECT_EQ(context->fetchCount<Note>(), written);
    // One more save shows that the store still takes writes, and that new contexts read them,
    // after the log was copied out.
    writeNotes(1);
    EXPECT_EQ(container->makeContext()->fetchCount<Note>(), written);
}

TEST_F(ModelContainerTest, ALockedDatabaseGivesBusyAndStaysUnchanged) {
    writeStore(v1());
    const StoreFiles before = StoreFiles::of(path());
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path()).constData(), &holder), SQLITE_OK);
    // In write-ahead mode BEGIN EXCLUSIVE alone still lets others read. The exclusive locking mode
    // shuts them out as well, so the open below cannot get past the lock.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr, nullptr),
              SQLITE_OK);

    StoreConfiguration configuration = StoreConfiguration::file(path());
    // Zero makes the open fail at once instead of waiting for a lock this test does not release
    // until later.
    configuration.busyTimeout = std::chrono::milliseconds(0);
    try {
        ModelContainer::open(configuration, v3(), plan());
        ADD_FAILURE() << "opened a locked store";
    } catch (const PersistenceError& error) {
        EXPECT_EQ(error.code(), SQLITE_BUSY) << error.message().toStdString();
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_EQ(StoreFiles::of(path()).main, before.main);
}

TEST_F(ModelContainerTest, AnInMemoryStoreIsSharedByTheContainersContextsAndPrivateToIt) {
    auto first = ModelContainer::open(StoreConfiguration::memory(), v3(), plan());
    auto second = ModelContainer::open(StoreConfiguration::memory(), v3(), plan());
    auto writer = first->makeContext();
    writer->insert(std::make_shared<Folder>("f", "F"));
    writer->save();
    // A second context of the same container sees the saved folder, so an in-memory store belongs
    // to the container and not to one connection.
    EXPECT_EQ(first->makeContext()->fetchCount<Folder>(), 1);
    EXPECT_EQ(second->makeContext()->fetchCount<Folder>(), 0);
}

// A store that does not wait for the disk is still a write-ahead-logged file:
// what a save wrote is read by another context at once and is there again
// after the container closed and the file was opened anew.
TEST_F(ModelContainerTest, AStoreKeepsItsSavesWithOrWithoutWaitingForTheDisk) {
    for (const bool durable : {true, false}) {
        SCOPED_TRACE(durable ? "durable" : "not durable");
        // Clears the previous round's store, so the folder found below was written in this round.
        // In the first round there is nothing to remove.
        QFile::remove(path());
        StoreConfiguration configuration = StoreConfiguration::file(path());
        configuration.durable = durable;
        {
            auto container = ModelContainer::open(configuration, v3(), plan());
            auto writer = container->makeContext();
            writer->insert(std::make_shared<Folder>("f", "Folder"));
            writer->save();
            // The log has to exist while the store is open in both modes; giving up durability
            // must not switch the journal to another kind.
            EXPECT_TRUE(QFile::exists(path() + "-wal"));
            EXPECT_EQ(container->makeContext()->fetchCount<Folder>(), 1);
        }
        auto reopened = ModelContainer::open(StoreConfiguration::file(path()), v3(), plan());
        EXPECT_EQ(reopened->makeContext()->fetchCount<Folder>(), 1);
    }
}

// A long pass fills a connection's page cache up to its ceiling; once the
// pass ends (its context goes, or a long-lived context trims) the connection
// keeps only a warm part, and a later read of the same rows still sees every
// one. The cache of a short pass stays whole.
TEST_F(ModelContainerTest, ALongPassLeavesItsConnectionOnlyAWarmPageCache) {
    auto container = ModelContainer::open(StoreConfiguration::file(path()), v3(), plan());
    constexpr int kFolders = 60'000;  // about 15 MiB of pages
    const QString padding(200, QChar(u'x'));
    // The counter covers SQLite's memory in the whole process, so a baseline taken after the open
    // leaves just what the contexts add.
    const sqlite3_int64 idle = sqlite3_memory_used();
    const auto heldAfterPass = [&] { return sqlite3_memory_used() - idle; };
    constexpr sqlite3_int64 kSlack = 1024 * 1024;  // schema, statements
    {
        auto writer = container->makeContext();
        for (int i = 0; i < kFolders; ++i)
            writer->insert(std::make_shared<Folder>(QString::number(i), padding + QString::number(i)));
        writer->save();
        // Makes sure the pass really went over the trimming threshold. Below it nothing would be
        // trimmed and the bound after the block would prove nothing.
        ASSERT_GT(writer->pageCacheBytes(), ModelContext::kTrimAboveBytes);
    }
    EXPECT_LE(heldAfterPass(), sqlite3_int64(ModelContext::kWarmCacheBytes) + kSlack);

    auto reader = container->makeContext();
    FetchDescriptor named;
    // Matches every folder, as each name starts with 200 characters of padding, and makes the
    // fetch read the pages that hold the names.
    named.predicate = P::field("name") != QString();
    EXPECT_EQ(reader->fetchValues<Folder>(named, {"name"}).size(), std::size_t(kFolders));
    ASSERT_GT(reader->pageCacheBytes(), ModelContext::kTrimAboveBytes);
    // Here the context lives on, so trimming is asked for directly; the writer above was trimmed
    // by being destroyed.
    reader->trimPageCache();
    EXPECT_LE(reader->pageCacheBytes(), ModelContext::kWarmCacheBytes * 5 / 4);  // pages and their headers
    EXPECT_GT(reader->pageCacheBytes(), 0u);
    EXPECT_LE(heldAfterPass(), sqlite3_int64(ModelContext::kWarmCacheBytes) + kSlack);
    // Pages that were dropped must be read back from the file, so the count has to come out
    // complete.
    EXPECT_EQ(reader->fetchCount<Folder>(P::field("name") != QString()), kFolders);

    auto shortPass = container->makeContext();
    FetchDescriptor few;
    few.fetchLimit = 100;
    ASSERT_EQ(shortPass->fetchValues<Folder>(few, {"name"}).size(), 100u);
    const std::size_t warm = shortPass->pageCacheBytes();
    shortPass->trimPageCache();
    // A cache of 100 rows lies below the threshold, so trimming must leave its size exactly as it
    // was.
    EXPECT_EQ(shortPass->pageCacheBytes(), warm);
}

}  // namespace
}  // namespace orvu::test
