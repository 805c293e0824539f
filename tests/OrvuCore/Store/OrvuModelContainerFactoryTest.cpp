/*
 * Runs the store factory against real files in temporary directories and checks the result of each
 * open together with what is left on disk. A typical test writes a store, closes it, changes the
 * file with plain SQLite or by overwriting a page, takes a copy or hash of the bytes, and then
 * opens it through the factory. Closing first matters, because an open connection could still hold
 * or write pages. Dropped privileges and file-size limits are applied in a child process. The last
 * two tests check the error classification and message without any file.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <functional>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/Calendar.h"
#include "OrvuCore/Store/CalendarSyncCheckpoint.h"
#include "OrvuCore/Store/CalendarSyncState.h"
#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/OrvuStoreSnapshot.h"
#include "OrvuCore/Store/PendingSyncMutation.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskList.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuCore/Store/TaskSyncCheckpoint.h"
#include "OrvuFoundation/Defaults/UserDefaults.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"
#include "OrvuPersistence/StoreDamagedError.h"
#include "Support/ChildProcess.h"
#include "Support/StoreFileSurgery.h"

namespace orvu {
namespace {

using Kind = OrvuStoreOpenError::Kind;
using Stage = OrvuStoreOpenError::Stage;

const Date kNow = Date::fromUnixSeconds(1'767'225'600);  // 2026-01-01

// A file that cannot be opened gives a marker instead of empty bytes, so an absent companion and
// an empty one compare as different.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The bytes of the store file and its companions, absent ones marked.
QList<QByteArray> storeFiles(const QString& storePath) {
    return {readBytes(storePath), readBytes(storePath + "-wal"), readBytes(storePath + "-shm")};
}

// Every stored value of every row of a record type, in insertion order.
QStringList dumpRows(ModelContext& context, const EntitySchema& entity) {
    QStringList rows;
    for (const auto& record : context.fetch(entity)) {
        QStringList values;
        // Relationships and fields without a column are left out of the dump. A lost link between
        // an event and its calendar would therefore not show here, which is why dumpV1 records the
        // calendar ids separately.
        for (int i = 0; i < int(entity.fields.size()); ++i)
            if (entity.fields[size_t(i)].hasColumn() && !entity.fields[size_t(i)].isRelationship())
                values << record->value(i).debugText();
        rows << values.join('|');
    }
    return rows;
}

struct V1Rows {
    QStringList events, calendars, states;
    QStringList eventCalendars;  // the id of each event's calendar, or "-"
};

// Rows are gathered per record type, then each event is visited once more for its calendar.
// Comparing two results by member tells which type changed in a migration.
V1Rows dumpV1(ModelContext& context) {
    V1Rows rows{dumpRows(context, Event::entitySchema()),
                dumpRows(context, Calendar::entitySchema()),
                dumpRows(context, CalendarSyncState::entitySchema()),
                {}};
    for (const auto& event : context.fetch<Event>())
        rows.eventCalendars << (event->calendar() ? event->calendar()->id() : QStringLiteral("-"));
    return rows;
}

// The id joins calendar and event id, so "e1" becomes "primary__e1", the form the focus links and
// pending changes in these tests refer to. Titles follow the same argument ("Standup e1"), which
// lets a snapshot be searched for one particular event.
std::shared_ptr<Event> makeEvent(const QString& googleID,
                                 const std::optional<QString>& startZone = std::nullopt) {
    Event::Init init;
    init.calendarID = "primary";
    init.id = Event::compoundID(init.calendarID, googleID);
    init.title = "Standup " + googleID;
    init.startDate = kNow.addingSeconds(3600);
    init.endDate = kNow.addingSeconds(5400);
    init.timeZone = "Europe/Warsaw";
    init.startTimeZone = startZone;
    init.lastModified = kNow;
    init.etag = "\"etag-" + googleID + "\"";
    auto event = std::make_shared<Event>(init);
    event->setAttendeesJSON(R"([{"email":"a@example.com"}])");
    // The fraction matters to the row comparison: a migration that stored this as a whole number
    // would change the dumped value.
    event->setTravelDurationSeconds(12.5);
    return event;
}

// Writes a store at `schema` (with the plan, as an older release did) holding
// one calendar with two events (one linked to it), a sync state and, from V4
// on, a focus link.
V1Rows writeStore(const QString& path, const VersionedSchema& schema) {
    // Opened directly and not through the factory, because the factory takes no schema and brings
    // a store to the current version. The container ends with this function, so callers get a
    // closed file.
    auto container = ModelContainer::open(StoreConfiguration::file(path), schema, OrvuMigrationPlan::plan());
    auto context = container->makeContext();
    auto calendar = std::make_shared<Calendar>(Calendar::compoundID("primary", "me@example.com"), "primary",
                                               "Work", "#33b679", true, true, "owner", 0, "me@example.com");
    context->insert(calendar);
    auto linked = makeEvent("e1");
    linked->setCalendar(calendar);
    context->insert(linked);
    context->insert(makeEvent("e2"));
    context->insert(std::make_shared<CalendarSyncState>("primary", QString("token-1"), kNow));
    // The schema itself is asked whether it has the type, so no version number has to be compared
    // here.
    if (schema.contains(FocusLink::entitySchema()))
        context->insert(std::make_shared<FocusLink>("primary__e1", "me@example.com", "primary", "focus",
                                                    QString("task-1"), std::nullopt, kNow));
    context->save();
    return dumpV1(*context);
}

// Gives one "name:file,file" text per backup folder. Hidden entries are listed too, so a leftover
// temporary file would show up in a comparison. If the backup directory does not exist, the list
// is empty.
QStringList backupEntries(const QString& directory) {
    QStringList entries;
    QDir root(directory + "/OrvuStoreBackups/default");
    for (const QString& name : root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        entries << name + ":" + QDir(root.filePath(name)).entryList(QDir::Files | QDir::Hidden).join(',');
    return entries;
}

// Turns the result into plain bytes such as "diskFull/migrate", because the tests that need it run
// in a child process and can hand back just bytes. Exceptions of other types are not caught here.
QByteArray describeOutcome(const QString& storePath) {
    try {
        OrvuModelContainerFactory::makePersistentContainer(storePath, kNow);
        return "opened";
    } catch (const OrvuStoreOpenError& e) {
        return (OrvuStoreOpenError::rawValue(e.kind()) + "/" + OrvuStoreOpenError::rawValue(e.stage()))
            .toUtf8();
    }
}

using test::indexRootPage;
using test::overwritePage;

QByteArray sha256(const QString& path) {
    return test::fileSha256(path);
}

std::shared_ptr<PendingSyncMutation> makeMutation(const QString& id, const QString& eventID) {
    return std::make_shared<PendingSyncMutation>(id, "primary", "me@example.com", eventID, "update",
                                                 R"({"version":1})", QString("\"etag\""), "queued", 0, kNow,
                                                 kNow);
}

QStringList outboxIDs(ModelContext& context) {
    QStringList ids;
    for (const auto& mutation : context.fetch<PendingSyncMutation>()) ids << mutation->id();
    return ids;
}

// A store written through the factory and closed: sixty events, one a day,
// and three pending changes waiting for Google.
void writeStoreWithOutbox(const QString& storePath) {
    auto container = OrvuModelContainerFactory::makePersistentContainer(storePath, kNow);
    auto context = container->makeContext();
    for (int day = 0; day < 60; ++day) {
        auto event = makeEvent(QString("e%1").arg(day));
        // The default times from makeEvent are replaced so that event N starts exactly N days
        // after kNow and lasts 30 minutes. This spread is what gives a week's fetch a range to
        // look up.
        event->setStartDate(kNow.addingSeconds(day * 86400.0));
        event->setEndDate(kNow.addingSeconds(day * 86400.0 + 1800));
        context->insert(event);
    }
    for (const char* id : {"m1", "m2", "m3"}) context->insert(makeMutation(id, "primary__e1"));
    context->save();
}

// The range includes its start and excludes its end. With the sixty daily events and a start 14
// days after kNow, it covers days 14 to 20, seven events; day 21 falls outside.
FetchDescriptor weekFrom(Date start) {
    FetchDescriptor week;
    week.predicate = Predicate::field("startDate") >= start &&
                     Predicate::field("startDate") < start.addingSeconds(7 * 86400.0);
    week.sortBy = {SortDescriptor::forward("startDate")};
    return week;
}

class FactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The standard defaults are shared by the whole process, so they are replaced with an
        // in-memory set for the test, and TearDown clears the replacement for whatever runs next.
        UserDefaults::setStandardForTesting(UserDefaults::inMemory());
        m_storePath = m_dir.filePath("default.store");
    }
    void TearDown() override { UserDefaults::setStandardForTesting(nullptr); }

    QTemporaryDir m_dir;
    QString m_storePath;
};

TEST_F(FactoryTest, NewStoreIsCreatedAtCurrentVersionWithoutSnapshot) {
    auto container = OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
    // A missing version tells a newly created store apart from one that was opened at the current
    // version, which reports that version and also has no applied stages.
    EXPECT_FALSE(container->openedFromVersion().has_value());
    EXPECT_TRUE(container->appliedStages().empty());
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("OrvuStoreBackups")));
    auto context = container->makeContext();
    for (const EntitySchema* entity : OrvuSchemaV8::models()) EXPECT_EQ(context->fetchCount(*entity), 0);
    EXPECT_FALSE(OrvuModelContainerFactory::needsSnapshot(m_storePath));
}

TEST_F(FactoryTest, StoreWrittenAtV1OpensAtV8WithRowsUnchangedAndOneSnapshot) {
    const V1Rows before = writeStore(m_storePath, OrvuSchemaV1::schema());
    // Read before the factory sees the file, because the snapshot has to equal the store as it was
    // before migration, byte for byte.
    const QByteArray originalStore = readBytes(m_storePath);
    ASSERT_TRUE(OrvuModelContainerFactory::needsSnapshot(m_storePath));

    {
        auto container = OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
        const std::vector<MigrationStage> expected = OrvuMigrationPlan::stages();
        // A store at version 1 has to pass the whole plan, so the expected list is taken from the
        // plan and grows with it.
        EXPECT_EQ(container->appliedStages(), expected);
        auto context = container->makeContext();
        const V1Rows after = dumpV1(*context);
        EXPECT_EQ(after.events, before.events);
        EXPECT_EQ(after.calendars, before.calendars);
        EXPECT_EQ(after.states, before.states);
        // The first event was linked to the calendar and the second was not, so this checks that
        // the link survives and that none is invented.
        EXPECT_EQ(after.eventCalendars, (QStringList{"primary__me@example.com", "-"}));
        for (const EntitySchema* entity : OrvuSchemaV8::models()) {
            // The types that version 1 already had hold the rows compared above. The remaining
            // ones were added by the stages and must exist as empty tables.
            if (OrvuSchemaV1::schema().contains(*entity)) continue;
            EXPECT_EQ(context->fetchCount(*entity), 0) << entity->name.toStdString();
        }
    }

    const QString snapshot = OrvuStoreSnapshot::snapshotPath(m_storePath, "8.0.0");
    ASSERT_TRUE(OrvuStoreSnapshot::isComplete(snapshot));
    const auto manifest = OrvuStoreSnapshot::readManifest(snapshot);
    ASSERT_TRUE(manifest.has_value());
    EXPECT_EQ(manifest->migrationIdentifier, "8.0.0");
    EXPECT_EQ(manifest->sourceFilename, "default.store");
    EXPECT_EQ(manifest->createdAt, kNow);
    EXPECT_EQ(readBytes(snapshot + "/default.store"), originalStore);

    const QStringList backupsAfterFirstOpen = backupEntries(m_dir.path());
    EXPECT_FALSE(OrvuModelContainerFactory::needsSnapshot(m_storePath));
    // The clock is moved on by 60 seconds, so a snapshot taken again at this open would carry a
    // different creation time. The check against kNow below shows that the first one was kept.
    auto reopened = OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow.addingSeconds(60));
    EXPECT_TRUE(reopened->appliedStages().empty());
    EXPECT_EQ(backupEntries(m_dir.path()), backupsAfterFirstOpen);
    EXPECT_EQ(OrvuStoreSnapshot::readManifest(snapshot)->createdAt, kNow);
}

TEST_F(FactoryTest, StoreAtV4PassesOnlyTheStagesAfterIt) {
    writeStore(m_storePath, OrvuSchemaV4::schema());
    QStringList linksBefore;
    {
        // Reads the stored link through the version 4 schema before the factory upgrades the file.
        // dumpV1 does not cover focus links, so they are dumped here on their own.
        auto container = ModelContainer::open(StoreConfiguration::file(m_storePath), OrvuSchemaV4::schema(),
                                              OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        linksBefore = dumpRows(*context, FocusLink::entitySchema());
    }
    ASSERT_EQ(linksBefore.size(), 1);

    auto container = OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
    // The list must begin at the version the file has: a stage repeated from versions 1 to 3 would
    // fail the comparison as surely as a missing one.
    const std::vector<MigrationStage> expected{
        MigrationStage::lightweight(OrvuSchemaV4::versionIdentifier(), OrvuSchemaV5::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV5::versionIdentifier(), OrvuSchemaV6::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV6::versionIdentifier(), OrvuSchemaV7::versionIdentifier()),
        MigrationStage::lightweight(OrvuSchemaV7::versionIdentifier(), OrvuSchemaV8::versionIdentifier())};
    EXPECT_EQ(container->appliedStages(), expected);
    auto context = container->makeContext();
    EXPECT_EQ(dumpRows(*context, FocusLink::entitySchema()), linksBefore);
    EXPECT_EQ(context->fetchCount<FocusSession>(), 0);
}

// Runs `sql` on a plain connection to the file, each row's columns joined by "|".
QStringList plainRows(const QString& path, const QString& sql) {
    // A statement that does not compile yields one row starting with "error: ", so callers that
    // compare the result with an expected list see SQLite's own message. Just the first statement
    // in the text is run, since the remainder after it is not prepared. Statements such as DROP
    // INDEX run on the first step and return no rows, so an empty list is their expected result.
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    QStringList rows;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        rows << "error: " + QString::fromUtf8(sqlite3_errmsg(db));
    // When preparing fails the statement stays null. The loop is then skipped, and finalizing a
    // null statement does nothing.
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        QStringList columns;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            columns << (sqlite3_column_type(statement, i) == SQLITE_NULL
                            ? QStringLiteral("NULL")
                            : QString::fromUtf8(
                                  reinterpret_cast<const char*>(sqlite3_column_text(statement, i))));
        rows << columns.join('|');
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// The lookups of the sync engine, written as the store runtime writes its
// filters, and the index each must use.
struct Lookup {
    // The index name serves two tests: one drops the index and expects it back after an open, the
    // other looks for it in the query plan.
    const char* sql;
    const char* index;
};
// Several lookups share an index. A search by "eventID" alone can use the index on event, account
// and operation because that column comes first in it; reordering the columns of such an index
// would break the shorter lookup. Entries that read a list of ids pass it as one JSON parameter,
// so the statement text stays the same for lists of different length.
const Lookup kLookups[] = {
    {R"(SELECT * FROM "FocusLink" WHERE "eventID"=?)", "FocusLink_eventID_index"},
    {R"(SELECT * FROM "FocusLink" WHERE "eventID" IN (SELECT value FROM json_each(?)))",
     "FocusLink_eventID_index"},
    {R"(SELECT * FROM "FocusLink" WHERE "calendarID"=?)", "FocusLink_calendarID_index"},
    {R"(SELECT * FROM "PendingSyncMutation" WHERE "eventID"=?)",
     "PendingSyncMutation_eventID_accountEmail_operation_index"},
    {R"(SELECT * FROM "PendingSyncMutation" WHERE "eventID"=? AND "accountEmail"=? AND "operation"=?)",
     "PendingSyncMutation_eventID_accountEmail_operation_index"},
    {R"(SELECT * FROM "Calendar" WHERE "accountEmail"=?)", "Calendar_accountEmail_index"},
    {R"(SELECT * FROM "Calendar" WHERE "googleID"=?)", "Calendar_googleID_index"},
    {R"(SELECT * FROM "CalendarSyncCheckpoint" WHERE "accountEmail"=?)",
     "CalendarSyncCheckpoint_accountEmail_index"},
    {R"(SELECT * FROM "TaskItem" WHERE "accountEmail"=?)", "TaskItem_accountEmail_taskListGoogleID_index"},
    {R"(SELECT * FROM "TaskItem" WHERE "accountEmail"=? AND "taskListGoogleID"=?)",
     "TaskItem_accountEmail_taskListGoogleID_index"},
    {R"(SELECT * FROM "TaskItem" WHERE "due">=? AND "due"<? ORDER BY "due")", "TaskItem_due_index"},
    {R"(SELECT * FROM "TaskSchedule" WHERE "scheduleID"=?)", "TaskSchedule_scheduleID_index"},
    {R"(SELECT * FROM "Event" WHERE "calendarID"=? AND "recurringEventID" IN (SELECT value FROM json_each(?)))",
     "Event_calendarID_recurringEventID_index"},
    {R"(SELECT * FROM "Event" WHERE "travelSourceEventID"=?)", "Event_travelSourceEventID_index"},
    {R"(SELECT "calendarID" FROM "Event" WHERE "googleEventID"=? AND "calendarID" IS NOT ?)",
     "Event_googleEventID_index"},
    {R"(SELECT * FROM "FocusSession" WHERE "recordName"=? LIMIT 1)", "FocusSession_recordName_once"},
    {R"(SELECT * FROM "FocusSession" WHERE "deviceID"=? AND "isTombstone"=?)",
     "FocusSession_deviceID_isTombstone_index"},
    {R"(SELECT "recordName" FROM "FocusSession" WHERE "isTombstone"=?)", "FocusSession_isTombstone_index"},
};

TEST_F(FactoryTest, StoreWrittenWithoutTheLookupIndexesGainsThemOnOpenWithRowsUnchanged) {
    {
        auto container = OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
        auto context = container->makeContext();
        auto calendar =
            std::make_shared<Calendar>(Calendar::compoundID("primary", "me@example.com"), "primary", "Work",
                                       "#33b679", true, true, "owner", 0, "me@example.com");
        context->insert(calendar);
        auto source = makeEvent("e1");
        source->setCalendar(calendar);
        context->insert(source);
        // The second event names the first as its travel source, so the index on that column has a
        // real value to cover when it is rebuilt.
        auto travel = makeEvent("e2");
        travel->setTravelSourceEventID(source->id());
        context->insert(travel);
        context->insert(std::make_shared<FocusLink>(source->id(), "me@example.com", "primary", "focus",
                                                    QString("task-1"), std::nullopt, kNow));
        context->insert(makeMutation("m1", source->id()));
        context->insert(
            std::make_shared<CalendarSyncCheckpoint>("primary", "me@example.com", QString("token"), kNow,
                                                     kNow.addingSeconds(86400), std::nullopt, kNow, 3));
        context->insert(std::make_shared<TaskItem>("t1", "list-1", "me@example.com", "Write", std::nullopt,
                                                   "needsAction", std::nullopt, std::nullopt, false, false,
                                                   std::nullopt, QString("0001"), std::nullopt, kNow));
        context->insert(std::make_shared<TaskSchedule>("me@example.com", "list-1", "t1", kNow, 30, kNow));
        context->save();
    }
    // The file as the release before these indexes wrote it: same version, same rows.
    for (const Lookup& lookup : kLookups)
        EXPECT_EQ(plainRows(m_storePath, QStringLiteral("DROP INDEX IF EXISTS \"%1\"").arg(lookup.index)),
                  QStringList());
    const QString allIndexes = "SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name";
    // Taken after the drops, so it holds just the indexes that no lookup in the table names. The
    // expected final list is built from it further down.
    const QStringList indexesBefore = plainRows(m_storePath, allIndexes);
    QStringList rowsBefore;
    for (const EntitySchema* entity : OrvuSchemaV8::models())
        rowsBefore << plainRows(m_storePath, "SELECT * FROM \"" + entity->name + "\" ORDER BY \"_pk\"");
    // Adds up to one calendar, two events and one row each of focus link, pending change, calendar
    // checkpoint, task and task schedule. An error row from a failed query would also change this
    // count.
    ASSERT_EQ(rowsBefore.size(), 8);
    // The file already has the current version, so restoring indexes is not treated as a
    // migration: no snapshot is due, and the open below reports no stages.
    EXPECT_FALSE(OrvuModelContainerFactory::needsSnapshot(m_storePath));

    {
        auto container = OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
        EXPECT_EQ(container->openedFromVersion(), OrvuSchemaV8::versionIdentifier());
        EXPECT_TRUE(container->appliedStages().empty());
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("OrvuStoreBackups")));
    QStringList rowsAfter;
    for (const EntitySchema* entity : OrvuSchemaV8::models())
        rowsAfter << plainRows(m_storePath, "SELECT * FROM \"" + entity->name + "\" ORDER BY \"_pk\"");
    EXPECT_EQ(rowsAfter, rowsBefore);
    QStringList expectedIndexes = indexesBefore;
    // An index shared by several lookups is added once. Sorting afterwards is needed because the
    // query returns the names in order.
    for (const Lookup& lookup : kLookups)
        if (!expectedIndexes.contains(lookup.index)) expectedIndexes << lookup.index;
    expectedIndexes.sort();
    EXPECT_EQ(plainRows(m_storePath, allIndexes), expectedIndexes);
    // Checks that the recreated indexes agree with their tables; SQLite answers with the single
    // row "ok" when it finds nothing wrong.
    EXPECT_EQ(plainRows(m_storePath, "PRAGMA integrity_check"), QStringList{"ok"});
}

TEST_F(FactoryTest, EachSyncLookupUsesItsIndex) {
    // The returned container is dropped at once. The call is made for its effect, a closed file
    // with the current tables and indexes for the plain connection to examine.
    OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
    for (const Lookup& lookup : kLookups) {
        // Explaining a query does not run it, so the "?" parameters can stay unbound.
        const QString plan =
            plainRows(m_storePath, "EXPLAIN QUERY PLAN " + QString::fromUtf8(lookup.sql)).join('\n');
        // The opening bracket after the name is part of the check. SQLite prints the constrained
        // columns there, as in "USING INDEX Calendar_googleID_index (googleID=?)", whereas a scan
        // through the whole index has no bracket. It also keeps a longer index name with the same
        // beginning from matching, and the text fits covering indexes as well.
        EXPECT_TRUE(plan.contains(QStringLiteral("INDEX %1 (").arg(lookup.index))) << lookup.sql << "\n"
                                                                                   << plan.toStdString();
    }
}

TEST_F(FactoryTest, UnwritableDirectoryGivesPermissionDeniedAtSnapshotAndChangesNothing) {
    writeStore(m_storePath, OrvuSchemaV1::schema());
    const QList<QByteArray> before = storeFiles(m_storePath);
    // The child drops root's right to write anywhere by becoming "nobody".
    ASSERT_EQ(::chmod(QFile::encodeName(m_dir.path()).constData(), 0555), 0);
    ::chmod(QFile::encodeName(m_storePath).constData(), 0644);

    const QByteArray outcome = test::runInChild([&] {
        if (::geteuid() == 0) {
            // Groups have to be dropped before the user id. Once the process has given up root, it
            // may no longer change its groups, and the calls would fail. When the test is not
            // started as root, this block is skipped and the directory mode alone denies writing.
            if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)
                return QByteArray("cannot drop privileges");
        }
        return describeOutcome(m_storePath);
    });
    ::chmod(QFile::encodeName(m_dir.path()).constData(), 0700);

    // The store needs a migration, so the snapshot is the first thing to be written, and it fails
    // because nothing can be created in the directory.
    EXPECT_EQ(outcome, "permissionDenied/snapshot");
    EXPECT_EQ(storeFiles(m_storePath), before);
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("OrvuStoreBackups")));
}

// A file-size limit makes every write past it fail with EFBIG, as a full disk does with ENOSPC.
TEST_F(FactoryTest, FullDiskGivesDiskFullAndChangesNothing) {
    struct Case {
        const char* name;
        // The limit applies to the size of a single file, not to the disk as a whole. At 1,024
        // bytes below the store's size the snapshot copy cannot be completed. At 4,096 bytes above
        // it the copy fits, and it is the migration that runs into the limit.
        qint64 extraBytes;  // file-size limit above the store's size (negative: below)
        const char* expected;
    };
    const Case cases[] = {
        {"snapshot copy hits the limit", -1024, "diskFull/snapshot"},
        {"migration hits the limit", 4096, "diskFull/migrate"},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString storePath = dir.filePath("default.store");
        writeStore(storePath, OrvuSchemaV1::schema());
        const QList<QByteArray> before = storeFiles(storePath);
        const rlim_t limit = rlim_t(QFileInfo(storePath).size() + c.extraBytes);

        const QByteArray outcome = test::runInChild([&] {
            // By default the signal for exceeding the limit ends the process. When it is ignored,
            // the write returns an error instead, which the factory can then report.
            std::signal(SIGXFSZ, SIG_IGN);
            // Set in the child, since a lowered hard limit cannot be raised again by an ordinary
            // process and would affect the tests that follow.
            const rlimit fileSize{limit, limit};
            if (::setrlimit(RLIMIT_FSIZE, &fileSize) != 0) return QByteArray("cannot limit file size");
            return describeOutcome(storePath);
        });

        EXPECT_EQ(outcome, c.expected) << c.name;
        EXPECT_EQ(storeFiles(storePath), before) << c.name;
    }
}

TEST_F(FactoryTest, LockedDatabaseGivesBusyAtMigrateAndChangesNothing) {
    writeStore(m_storePath, OrvuSchemaV1::schema());
    sqlite3* locker = nullptr;
    ASSERT_EQ(
        sqlite3_open_v2(QFile::encodeName(m_storePath).constData(), &locker, SQLITE_OPEN_READWRITE, nullptr),
        SQLITE_OK);
    // The second connection takes the write lock and keeps it until the rollback at the end, so
    // the lock is held during the whole attempt to open the store.
    ASSERT_EQ(
        sqlite3_exec(locker, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);
    const QList<QByteArray> before = storeFiles(m_storePath);

    try {
        OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
        ADD_FAILURE() << "a locked store opened";
    } catch (const OrvuStoreOpenError& e) {
        EXPECT_EQ(e.kind(), Kind::busy);
        // The stage shows that the snapshot step was passed and that the lock was met by the
        // migration.
        EXPECT_EQ(e.stage(), Stage::migrate);
        EXPECT_EQ(e.domain(), "SQLite");
        EXPECT_EQ(e.code(), SQLITE_BUSY);
        // Being busy does not end the open at the first failure: the in-place fallback was tried
        // as well, and its error is carried along with the first one.
        EXPECT_TRUE(e.fallbackDomain().has_value());
        EXPECT_TRUE(e.fallbackCode().has_value());
    }
    EXPECT_EQ(storeFiles(m_storePath), before);
    sqlite3_exec(locker, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(locker);
}

TEST_F(FactoryTest, DamagedStoreGivesClearErrorAndIsNeverOverwritten) {
    struct Case {
        const char* name;
        // Runs on a closed store that already has its snapshot. An ASSERT inside these functions
        // leaves just the function, not the test that called it.
        std::function<void(const QString&)> damage;
    };
    const Case cases[] = {
        {"not SQLite",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             // Replaces the content with plain text, so the file no longer begins with a database
             // header. The truncation case below keeps the header and loses what lies beyond 6,000
             // bytes.
             file.write(QByteArray("This is a calendar export, not a database.\n").repeated(400));
         }},
        {"truncated", [](const QString& path) { ASSERT_TRUE(QFile::resize(path, 6000)); }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString storePath = dir.filePath("default.store");
        writeStore(storePath, OrvuSchemaV1::schema());
        OrvuModelContainerFactory::makePersistentContainer(storePath, kNow);  // takes the 8.0.0 snapshot
        const QString snapshot = OrvuStoreSnapshot::snapshotPath(storePath, "8.0.0");
        // The good snapshot is read before the damage is done. The later comparison shows that a
        // failed open does not replace it with a copy of the damaged file.
        const QByteArray snapshotCopy = readBytes(snapshot + "/default.store");
        const QByteArray snapshotManifest = readBytes(snapshot + "/manifest.json");
        c.damage(storePath);
        const QList<QByteArray> damaged = storeFiles(storePath);

        try {
            OrvuModelContainerFactory::makePersistentContainer(storePath, kNow);
            ADD_FAILURE() << c.name << ": a damaged store opened";
        } catch (const OrvuStoreOpenError& e) {
            EXPECT_EQ(e.kind(), Kind::damaged) << c.name;
            EXPECT_EQ(e.domain(), "SQLite") << c.name;
            EXPECT_TRUE(e.fallbackDomain().has_value()) << c.name;
            // The message carries the kind and nothing else; domain and code are available through
            // the error's own methods.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "Orvu could not open its calendar data (damaged). Please try again.");
        }
        EXPECT_EQ(storeFiles(storePath), damaged) << c.name;
        EXPECT_TRUE(OrvuStoreSnapshot::isComplete(snapshot)) << c.name;
        EXPECT_EQ(readBytes(snapshot + "/default.store"), snapshotCopy) << c.name;
        EXPECT_EQ(readBytes(snapshot + "/manifest.json"), snapshotManifest) << c.name;
    }
}

// The index page is met where a statement first reads it: the week's fetch
// (events are not probed at open), or the open's own count of the outbox.
TEST_F(FactoryTest, GarbageIndexPageIsReportedAsDamageWhereItIsMetAndTheStoreIsNeverWritten) {
    struct Case {
        const char* name;
        QString table;
        QStringList columns;
        // Tells which of the two outcomes is expected. Both the try and the catch branch check it,
        // so a case that takes the wrong branch fails even if the remaining checks there would
        // pass.
        bool opens;
    };
    const Case cases[] = {
        {"event time index", "Event", {"startDate"}, true},
        {"outbox key index", "PendingSyncMutation", {"id"}, false},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString storePath = dir.filePath("default.store");
        writeStoreWithOutbox(storePath);
        // With a write-ahead log present, SQLite could read a newer copy of the page from the log
        // and never meet the damaged one in the file.
        ASSERT_FALSE(QFileInfo::exists(storePath + "-wal")) << c.name;
        const auto [root, pageSize] = indexRootPage(storePath, c.table, c.columns);
        // Page 1 holds the database header and the schema table. Overwriting it would test a
        // different failure from a damaged index.
        ASSERT_GT(root, 1) << c.name;
        overwritePage(storePath, root, pageSize);
        // Hashed after the page was overwritten, so the comparison at the end shows whether an
        // open, a failed save or closing the store wrote to the damaged file.
        const QByteArray damaged = sha256(storePath);

        try {
            auto container = OrvuModelContainerFactory::makePersistentContainer(storePath, kNow);
            EXPECT_TRUE(c.opens) << c.name << ": the open's probe missed the damaged page";
            auto context = container->makeContext();
            // The week filter and its order are on the start date, so this fetch goes through the
            // damaged index. It is also the first access in this test that does.
            EXPECT_THROW(context->fetch<Event>(weekFrom(kNow.addingSeconds(14 * 86400.0))), StoreDamagedError)
                << c.name;
            // Recording a change touches no damaged page, and is still refused.
            context->insert(makeMutation("m4", "primary__e2"));
            EXPECT_THROW(context->save(), StoreDamagedError) << c.name;
            // A second context is used because the first still holds the unsaved "m4". Reading
            // what the file holds shows three changes, so the refused one was not stored.
            auto reader = container->makeContext();
            EXPECT_EQ(outboxIDs(*reader), (QStringList{"m1", "m2", "m3"})) << c.name;
        } catch (const OrvuStoreOpenError& e) {
            EXPECT_FALSE(c.opens) << c.name << ": " << e.what();
            EXPECT_EQ(e.kind(), Kind::damaged) << c.name;
            EXPECT_EQ(e.stage(), Stage::open) << c.name;
            EXPECT_EQ(e.domain(), "SQLite") << c.name;
            EXPECT_EQ(e.code(), SQLITE_CORRUPT) << c.name;
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "Orvu could not open its calendar data (damaged). Please try again.");
            // The outbox table itself is intact: its rows stay readable.
            auto container = ModelContainer::open(StoreConfiguration::file(storePath), OrvuSchemaV8::schema(),
                                                  OrvuMigrationPlan::plan());
            auto reader = container->makeContext();
            EXPECT_EQ(outboxIDs(*reader), (QStringList{"m1", "m2", "m3"})) << c.name;
        }
        EXPECT_EQ(sha256(storePath), damaged) << c.name;
        // The size of a file that does not exist is 0, so this holds whether the log is absent or
        // empty.
        EXPECT_EQ(QFileInfo(storePath + "-wal").size(), 0) << c.name;
    }
}

// A store that needs migrating is checked whole before the first write: a
// garbage page anywhere stops the open as damage, and the migration, the
// in-place fallback and closing the connections leave every byte as it was.
TEST_F(FactoryTest, DamageFoundBeforeAMigrationIsReportedAsDamageAndNothingIsMigrated) {
    writeStore(m_storePath, OrvuSchemaV1::schema());
    ASSERT_FALSE(QFileInfo::exists(m_storePath + "-wal"));
    const auto [root, pageSize] = indexRootPage(m_storePath, "Event", {"startDate"});
    ASSERT_GT(root, 1);
    overwritePage(m_storePath, root, pageSize);
    const QByteArray damaged = sha256(m_storePath);

    try {
        OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
        ADD_FAILURE() << "a damaged store was migrated";
    } catch (const OrvuStoreOpenError& e) {
        EXPECT_EQ(e.kind(), Kind::damaged);
        // For an old store the damage is reported at the migrate stage. The damaged outbox index
        // in a store that is already current is reported at the open stage, as the test before
        // this one shows.
        EXPECT_EQ(e.stage(), Stage::migrate);
        EXPECT_EQ(e.domain(), "SQLite");
        EXPECT_EQ(e.code(), SQLITE_CORRUPT);
    }
    EXPECT_EQ(sha256(m_storePath), damaged);
    EXPECT_EQ(QFileInfo(m_storePath + "-wal").size(), 0);
    // Still at the old version: the compatibility probe reads it without writing.
    EXPECT_TRUE(OrvuModelContainerFactory::needsSnapshot(m_storePath));
}

// A writer that stopped before copying its log into the file left committed
// pages in the write-ahead log; the file itself has a garbage page. The check
// before the migration finds the damage, and closing the store then copies
// nothing from the log into the damaged file: both stay as they were.
TEST_F(FactoryTest, DamageFoundBeforeAMigrationLeavesTheLogUncopied) {
    writeStore(m_storePath, OrvuSchemaV1::schema());
    const auto [root, pageSize] = indexRootPage(m_storePath, "Event", {"startDate"});
    ASSERT_GT(root, 1);
    // The page is damaged before the log is written. The update that follows changes calendars, so
    // it does not need the damaged event index.
    overwritePage(m_storePath, root, pageSize);
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_storePath.toUtf8().constData(), &db), SQLITE_OK);
        // Turning off automatic checkpoints keeps the committed change in the log instead of
        // letting SQLite copy it into the file once the log grows.
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint=0; UPDATE Calendar SET name='Renamed';",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // Closing the last connection would normally copy the log into the file and delete it.
        // This setting prevents that; without it the log would be gone and the size check below
        // would stop the test.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close(db);
    }
    ASSERT_GT(QFileInfo(m_storePath + "-wal").size(), 0);
    // The file and the log are hashed separately, so a failure shows which of them changed. The
    // shared-memory companion is not compared, because SQLite can rebuild it from the log.
    const QByteArray file = sha256(m_storePath);
    const QByteArray log = sha256(m_storePath + "-wal");

    try {
        OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
        ADD_FAILURE() << "a damaged store was migrated";
    } catch (const OrvuStoreOpenError& e) {
        EXPECT_EQ(e.kind(), Kind::damaged);
    }
    EXPECT_EQ(sha256(m_storePath), file);
    EXPECT_EQ(sha256(m_storePath + "-wal"), log);
}

// Runs `sql` on a plain connection to the store and copies the log into the file.
void runOnStore(const QString& storePath, const char* sql) {
    // The checkpoint empties the log into the file, so that page edits and byte comparisons made
    // afterwards see the change in the main file. If the connection cannot be opened, the ASSERT
    // ends this helper and the calling test goes on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(storePath.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// A store whose version record names a version this build does not know was
// written by a later release (or by nothing this line knows): opening it,
// even in place, would let this build write into it. It is refused before
// any snapshot or attempt, and not one byte or file changes.
TEST_F(FactoryTest, AStoreOfAnUnknownOrLaterVersionIsRefusedAsNewerAndLeftUntouched) {
    // The version must be one the plan knows; being lower than the current one is not enough.
    // "4.5.0" and "5.1.0" sort below "8.0.0" and are still refused, as is text that is no version
    // at all.
    for (const char* version : {"99.0.0", "5.1.0", "4.5.0", "not a version"}) {
        QTemporaryDir dir;
        const QString storePath = dir.filePath("default.store");
        writeStoreWithOutbox(storePath);
        runOnStore(storePath,
                   QString("UPDATE orvu_store_metadata SET value = '%1' WHERE key = 'versionIdentifier';")
                       .arg(version)
                       .toUtf8()
                       .constData());
        const QList<QByteArray> before = storeFiles(storePath);
        // The directory listing catches what the byte comparison would miss, such as a newly
        // created backup folder.
        const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        try {
            OrvuModelContainerFactory::makePersistentContainer(storePath, kNow);
            ADD_FAILURE() << version << ": the store opened";
        } catch (const OrvuStoreOpenError& e) {
            EXPECT_EQ(e.kind(), Kind::newer) << version;
            EXPECT_EQ(e.stage(), Stage::migrate) << version;
            // No fallback error is present because the in-place open is not tried for such a
            // store; for other failures of the staged open it is.
            EXPECT_FALSE(e.fallbackDomain().has_value()) << version;
            // This kind has a message of its own: trying again would not help, so it asks for an
            // update instead.
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      "Orvu could not open its calendar data (newer): a newer version of Orvu "
                      "wrote it. Please update Orvu to open it.");
        }
        EXPECT_EQ(storeFiles(storePath), before) << version;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), entries) << version;
    }
}

// A store from before version records fails the staged open; the in-place
// fallback then meets a garbage page. The damage is what the error reports,
// and neither attempt writes to the file.
TEST_F(FactoryTest, DamageMetByTheInPlaceFallbackIsReportedAsDamage) {
    writeStoreWithOutbox(m_storePath);
    runOnStore(m_storePath, "DELETE FROM orvu_store_metadata WHERE key = 'versionIdentifier';");
    // The damaged index is the one on the outbox key. The fallback reads it while opening, so the
    // damage is met without a fetch from the test.
    const auto [root, pageSize] = indexRootPage(m_storePath, "PendingSyncMutation", {"id"});
    ASSERT_GT(root, 1);
    overwritePage(m_storePath, root, pageSize);
    const QByteArray damaged = sha256(m_storePath);

    try {
        OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);
        ADD_FAILURE() << "a damaged store opened";
    } catch (const OrvuStoreOpenError& e) {
        // The kind comes from the second attempt, while the domain and code still describe the
        // first. Code that looks just at the main domain would not learn that the file is damaged.
        EXPECT_EQ(e.kind(), Kind::damaged) << e.domain().toStdString() << " " << e.code();
        EXPECT_EQ(e.domain(), "OrvuPersistence");  // the staged open's own refusal
        EXPECT_EQ(e.fallbackDomain(), "SQLite");
        EXPECT_EQ(e.fallbackCode(), SQLITE_CORRUPT);
    }
    EXPECT_EQ(sha256(m_storePath), damaged);
    EXPECT_EQ(QFileInfo(m_storePath + "-wal").size(), 0);
}

// Counts the events with this title in a snapshot's copy of the store, read
// from a scratch copy so the snapshot itself is never opened.
qint64 eventsTitledInSnapshot(const QString& snapshotDirectory, const QString& title) {
    // Copying "default.store*" brings along a log if the snapshot has one, so changes held there
    // are counted too. A failure at any step gives -1, which keeps an unreadable snapshot from
    // passing as one with 0 matching events.
    QTemporaryDir scratch;
    for (const QString& name : QDir(snapshotDirectory).entryList({"default.store*"}, QDir::Files))
        if (!QFile::copy(snapshotDirectory + "/" + name, scratch.filePath(name))) return -1;
    sqlite3* db = nullptr;
    qint64 count = -1;
    if (sqlite3_open_v2(scratch.filePath("default.store").toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM Event WHERE title = ?", -1, &statement, nullptr) ==
            SQLITE_OK) {
            const QByteArray utf8 = title.toUtf8();
            // SQLite makes its own copy of the title here, so the binding does not depend on the
            // lifetime of the local buffer.
            sqlite3_bind_text(statement, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int64(statement, 0);
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

// The in-place upgrade changes the store, so it first snapshots the store as
// it is at that moment; the snapshot of the current version taken at an
// earlier migration does not hold the changes made since.
TEST_F(FactoryTest, InPlaceFallbackSnapshotsTheStoreAsItIsNow) {
    writeStore(m_storePath, OrvuSchemaV1::schema());
    OrvuModelContainerFactory::makePersistentContainer(m_storePath, kNow);  // snapshot "8.0.0" of V1
    {
        // Adds an event after the first snapshot was taken, and does so without the factory, so no
        // further snapshot is made at this point. The title "Standup later" then marks snapshots
        // that hold the newer state.
        auto container = ModelContainer::open(StoreConfiguration::file(m_storePath), OrvuSchemaV8::schema(),
                                              OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        context->insert(makeEvent("later"));
        context->save();
    }
    // A store without a version record (as written before stores kept one)
    // makes the staged open fail.
    runOnStore(m_storePath, "DELETE FROM orvu_store_metadata WHERE key = 'versionIdentifier';");

    // Each attempt takes its own; a store that keeps failing keeps the two
    // newest, so its snapshots never fill the disk.
    for (int attempt = 1; attempt <= 4; ++attempt) {
        // Each attempt gets its own time, one minute apart, because the time becomes part of the
        // snapshot's folder name.
        const Date at = kNow.addingSeconds(60.0 * attempt);
        ASSERT_TRUE(OrvuModelContainerFactory::makePersistentContainer(m_storePath, at)) << attempt;
        QStringList fresh;
        QDir backups(m_dir.filePath("OrvuStoreBackups/default"));
        // The prefix leaves out the folder "8.0.0", which belongs to the earlier migration and is
        // checked separately after the loop.
        for (const QString& name : backups.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (name.startsWith("8.0.0.in-place-")) fresh << backups.filePath(name);
        // Over the four attempts the expected counts are 1, 2, 2 and 2. From the third on, an
        // older in-place snapshot has to go when a new one is taken.
        ASSERT_EQ(fresh.size(), std::min(attempt, 2)) << attempt;
        // The folder name holds the time in whole milliseconds. For the first attempt that is
        // 1767225660000, giving a name that begins "8.0.0.in-place-1767225660000-". Looking for
        // the current value shows that the newest snapshot is among those kept.
        const QString newest = QString::number(static_cast<qint64>(std::floor(at.unixSeconds() * 1000.0)));
        EXPECT_TRUE(std::any_of(fresh.begin(), fresh.end(), [&](const QString& d) {
            return d.contains(".in-place-" + newest + "-");
        })) << attempt;
        for (const QString& directory : fresh) {
            EXPECT_TRUE(OrvuStoreSnapshot::isComplete(directory)) << directory.toStdString();
            EXPECT_EQ(eventsTitledInSnapshot(directory, "Standup later"), 1) << directory.toStdString();
        }
    }
    const QString versionSnapshot = OrvuStoreSnapshot::snapshotPath(m_storePath, "8.0.0");
    // The snapshot of the migration is neither replaced nor removed by the in-place ones: it still
    // has the first event and lacks the one added later.
    EXPECT_EQ(eventsTitledInSnapshot(versionSnapshot, "Standup e1"), 1);
    EXPECT_EQ(eventsTitledInSnapshot(versionSnapshot, "Standup later"), 0);
}

// The description decides when domain and code do not. "no such table: schema_info" comes with a
// general SQLite error and counts as a migration failure. Words about the schema win over words
// about locking, so "The schema is locked" is a migration failure and not busy, and letter case
// makes no difference, as "Resource BUSY" shows.
TEST(FactoryClassification, ResultCodesAndErrnoDecideBeforeTheDescription) {
    using Info = OrvuModelContainerFactory::FailureInfo;
    struct Case {
        Info failure;
        Kind expected;
    };
    // The fourth value is the system error number and the optional fifth the extended SQLite code.
    // I/O and open failures are too general by themselves, so the system error decides: ENOSPC,
    // EFBIG and EDQUOT mean a full disk, EACCES missing permission, and ENOENT leaves the cause
    // unknown. "database disk image is malformed" contains the word "disk" and must still count as
    // damage, because the result code is looked at first.
    const Case cases[] = {
        {{"SQLite", SQLITE_BUSY, "database is locked", 0}, Kind::busy},
        {{"SQLite", SQLITE_LOCKED, "", 0}, Kind::busy},
        {{"SQLite", SQLITE_READONLY, "attempt to write a readonly database", 0}, Kind::permissionDenied},
        {{"SQLite", SQLITE_FULL, "", 0}, Kind::diskFull},
        {{"SQLite", SQLITE_CANTOPEN, "unable to open database file", EACCES}, Kind::permissionDenied},
        {{"SQLite", SQLITE_IOERR, "disk I/O error", ENOSPC}, Kind::diskFull},
        {{"SQLite", SQLITE_IOERR, "disk I/O error", EFBIG}, Kind::diskFull},
        {{"SQLite", SQLITE_IOERR_WRITE, "disk I/O error", EFBIG, SQLITE_IOERR_WRITE}, Kind::diskFull},
        {{"SQLite", SQLITE_IOERR, "disk I/O error", ENOSPC, SQLITE_IOERR_FSYNC}, Kind::diskFull},
        {{"SQLite", SQLITE_IOERR, "disk I/O error", EDQUOT, SQLITE_IOERR_TRUNCATE}, Kind::diskFull},
        {{"SQLite", SQLITE_IOERR, "disk I/O error", EACCES, SQLITE_IOERR_WRITE}, Kind::permissionDenied},
        {{"SQLite", SQLITE_IOERR, "disk I/O error", ENOENT, SQLITE_IOERR_WRITE}, Kind::corruptionOrUnknown},
        {{"SQLite", SQLITE_CANTOPEN, "unable to open database file", ENOENT}, Kind::corruptionOrUnknown},
        {{"SQLite", SQLITE_NOTADB, "file is not a database", 0}, Kind::damaged},
        {{"SQLite", SQLITE_CORRUPT, "database disk image is malformed", 0}, Kind::damaged},
        {{"SQLite", SQLITE_CORRUPT_INDEX, "database disk image is malformed", 0, SQLITE_CORRUPT_INDEX},
         Kind::damaged},
        {{"SQLite", SQLITE_CORRUPT, "the store file is damaged: schema page", 0}, Kind::damaged},
        {{"SQLite", SQLITE_ERROR, "no such table: schema_info", 0}, Kind::migration},
        {{"posix", EACCES, "mkdir /x: Permission denied", EACCES}, Kind::permissionDenied},
        {{"posix", ENOSPC, "write /x: No space left on device", ENOSPC}, Kind::diskFull},
        {{"posix", ENOENT, "open /x: No such file or directory", ENOENT}, Kind::corruptionOrUnknown},
        {{"OrvuPersistence", qint64(PersistenceError::Code::UnknownStoreVersion), "", 0}, Kind::migration},
        {{"other", 4, "The schema is locked", 0}, Kind::migration},
        {{"other", 4, "Resource BUSY", 0}, Kind::busy},
        {{"other", 4, "Not enough space", 0}, Kind::diskFull},
        {{"other", 4, "disk full", 0}, Kind::diskFull},
        {{"other", 4, "Operation not permitted", 0}, Kind::permissionDenied},
        {{"other", 4, "Something else", 0}, Kind::corruptionOrUnknown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OrvuModelContainerFactory::classify(c.failure), c.expected)
            << c.failure.domain.toStdString() << " " << c.failure.code << " "
            << c.failure.description.toStdString();
}

TEST(FactoryClassification, ErrorDescriptionNamesOnlyTheKind) {
    // The error is given a domain, code, stage and fallback, and none of them may appear in the
    // text shown to the user.
    const OrvuStoreOpenError error(Kind::diskFull, "SQLite", 13, Stage::migrate, QString("SQLite"), 13);
    EXPECT_EQ(error.errorDescription(),
              "Orvu could not open its calendar data (diskFull). Please try again.");
    // This identifier names the snapshot folder. The tests above spell out "8.0.0" in their paths,
    // so they need changing together with it when a schema version is added.
    EXPECT_EQ(OrvuModelContainerFactory::currentMigrationIdentifier(), "8.0.0");
}

}  // namespace
}  // namespace orvu
