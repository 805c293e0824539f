/*
 * Builds a store at schema version 7 with several focus-session rows per name, then lets the
 * factory open it and checks what the move to version 8 leaves behind. The steps share one file
 * path and depend on their order: write the rows, drop the indexes with plain SQL, migrate, then
 * reopen. Blocks close each early container or connection before the next step opens the file. The
 * last step tries to store a name a second time and expects the file itself to refuse it.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <map>

#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuModelContainerFactory.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/OrvuStoreSnapshot.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/PersistenceError.h"

namespace orvu {
namespace {

const Date kNow = Date::fromUnixSeconds(1'772'357'400);

// Rows share their start, end and device, so they differ just in name, focus seconds, tombstone
// flag and modification time. The second argument is an offset in seconds from kNow.
FocusSessionRecord row(const QString& name, double modifiedAfter, qint64 focus, bool tombstone = false) {
    return FocusSessionRecord(name, kNow, kNow.addingSeconds(1500), focus, 0, 0, 0, false, 0, 0, std::nullopt,
                              std::nullopt, std::nullopt, std::nullopt, "device-A", "linux",
                              kNow.addingSeconds(modifiedAfter), tombstone);
}

QStringList indexNames(const QString& path) {
    SQLite::Database db(QFile::encodeName(path).toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(
        db,
        "SELECT name FROM sqlite_schema WHERE type = 'index' AND tbl_name = 'FocusSession' "
        "ORDER BY name");
    QStringList names;
    while (query.executeStep()) names << QString::fromStdString(query.getColumn(0).getString());
    return names;
}

// A 7.0.0 store could hold several rows of one name (its look-up counted a
// failure as no row); opening it at 8.0.0 keeps, of each name, the row
// modified last, and from then on the names are unique in the file.
TEST(FocusSessionNamesMigration, AV7StoreWithRowsOfOneNameOpensAtV8WithTheLatest) {
    QTemporaryDir dir;
    const QString path = dir.filePath("default.store");
    // Rows in the order they were written; the survivors by name.
    const std::vector<FocusSessionRecord> written = {
        row("later-second", 100, 600), row("later-second", 200, 900), row("later-first", 300, 1200),
        row("later-first", 250, 60),   row("tie", 400, 500, true),    row("tie", 400, 700),
        row("single", 50, 30),
    };
    // The expected winner depends on modification time, not on write order: "later-first" keeps
    // the row at 300 although the row at 250 was written after it. For "tie" both rows have 400,
    // and the one expected is written[4], the tombstone that was written first.
    const std::map<QString, FocusSessionRecord> survivors = {{"later-second", written[1]},
                                                             {"later-first", written[2]},
                                                             {"tie", written[4]},
                                                             {"single", written[6]}};
    {
        auto container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV7::schema(),
                                              OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        for (const FocusSessionRecord& record : written)
            context->insert(std::make_shared<FocusSession>(record));
        context->save();
    }
    {
        // The file as the 7.0.0 release left it: no index on its sessions.
        SQLite::Database db(QFile::encodeName(path).toStdString(), SQLite::OPEN_READWRITE);
        // The names are collected and the read-only connection is closed before the first DROP
        // runs, so no open query reads the schema while it changes.
        for (const QString& name : indexNames(path))
            db.exec(QStringLiteral("DROP INDEX \"%1\"").arg(name).toStdString());
    }
    ASSERT_EQ(indexNames(path), QStringList());
    ASSERT_TRUE(OrvuModelContainerFactory::needsSnapshot(path));

    {
        auto container = OrvuModelContainerFactory::makePersistentContainer(path, kNow);
        EXPECT_EQ(container->openedFromVersion(), OrvuSchemaV7::versionIdentifier());
        EXPECT_EQ(container->appliedStages(),
                  (std::vector<MigrationStage>{MigrationStage::lightweight(
                      OrvuSchemaV7::versionIdentifier(), OrvuSchemaV8::versionIdentifier())}));
        auto context = container->makeContext();
        std::map<QString, FocusSessionRecord> stored;
        for (const auto& session : context->fetch<FocusSession>()) {
            // Checked before the assignment below, because the map would overwrite a second row of
            // the same name and hide the duplicate.
            EXPECT_FALSE(stored.contains(session->recordName())) << session->recordName().toStdString();
            stored[session->recordName()] = session->record();
        }
        EXPECT_EQ(stored, survivors);
    }
    // The query sorts by name, so this list has to stay in sorted order when an index is added.
    EXPECT_EQ(indexNames(path),
              (QStringList{"FocusSession_deviceID_isTombstone_index", "FocusSession_isTombstone_index",
                           "FocusSession_recordName_once", "FocusSession_startDate_index"}));
    EXPECT_TRUE(OrvuStoreSnapshot::isComplete(OrvuStoreSnapshot::snapshotPath(path, "8.0.0")));

    auto reopened = OrvuModelContainerFactory::makePersistentContainer(path, kNow.addingSeconds(60));
    EXPECT_TRUE(reopened->appliedStages().empty());
    auto context = reopened->makeContext();
    // The new row is modified later (900 against 50) and still does not replace the stored one.
    // The insert is accepted by the context, and the failure comes from the save.
    context->insert(std::make_shared<FocusSession>(row("single", 900, 1500)));
    EXPECT_THROW(context->save(), PersistenceError);
}

}  // namespace
}  // namespace orvu
