/*
 * Pins the schema history and the English fallback texts against values written out by hand. The
 * first two tests walk the migration plan and the V8 models, comparing names, version numbers,
 * stages and index lists in exact order, so a reordered list fails as surely as a missing entry.
 * The last test asks for a translation that cannot be found and checks the text that remains.
 */
#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <map>
#include <set>

#include "OrvuCore/Store/OrvuCoreResources.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"

namespace orvu {
namespace {

// Keeps the order of the models, so comparing the result checks sequence as well as content.
QStringList names(const std::vector<const EntitySchema*>& models) {
    QStringList result;
    for (const EntitySchema* entity : models) result << entity->name;
    return result;
}

// The lists are cumulative: each one extends the list before it, growing from 3 names in v1 to 12
// in v5.
TEST(OrvuSchemaVersions, EachVersionAddsRecordTypesInOrder) {
    const QStringList v1{"Event", "Calendar", "CalendarSyncState"};
    const QStringList v2 = v1 + QStringList{"CalendarSyncCheckpoint", "PendingSyncMutation"};
    const QStringList v3 =
        v2 + QStringList{"TaskList", "TaskItem", "TaskSchedule", "TaskSyncCheckpoint", "DirectoryRoom"};
    const QStringList v4 = v3 + QStringList{"FocusLink"};
    const QStringList v5 = v4 + QStringList{"FocusSession"};
    const std::vector<VersionedSchema> schemas = OrvuMigrationPlan::schemas();
    // Versions 6, 7 and 8 repeat v5, so a record type added to or dropped from one of them fails
    // here.
    const QStringList expected[] = {v1, v2, v3, v4, v5, v5, v5, v5};
    // Must stop the test on a mismatch, because the loop below indexes schemas by the length of
    // expected.
    ASSERT_EQ(schemas.size(), std::size(expected));
    for (int i = 0; i < int(std::size(expected)); ++i) {
        EXPECT_EQ(names(schemas[size_t(i)].models), expected[i]);
        EXPECT_EQ(schemas[size_t(i)].versionIdentifier, (SchemaVersion{i + 1, 0, 0}));
    }
    EXPECT_EQ(OrvuSchemaV8::versionIdentifier().toString(), "8.0.0");

    const std::vector<MigrationStage> stages = OrvuMigrationPlan::stages();
    // Eight versions give seven stages; stage 0 runs from 1.0.0 to 2.0.0 and stage 6 from 7.0.0 to
    // 8.0.0, leaving no gap in the chain.
    ASSERT_EQ(stages.size(), schemas.size() - 1);
    for (int i = 0; i < int(stages.size()); ++i) {
        EXPECT_EQ(stages[size_t(i)].fromVersion, (SchemaVersion{i + 1, 0, 0}));
        EXPECT_EQ(stages[size_t(i)].toVersion, (SchemaVersion{i + 2, 0, 0}));
        EXPECT_EQ(stages[size_t(i)].kind, MigrationStage::Kind::Lightweight);
    }
}

TEST(OrvuSchemaVersions, EveryRecordTypePublishesItsLookupIndexesInOrder) {
    // Event's own list is pinned with its fields; every other type is here.
    const std::map<QString, std::vector<QStringList>> expected = {
        {"Calendar", {{"accountEmail"}, {"googleID"}}},
        {"CalendarSyncState", {}},
        {"CalendarSyncCheckpoint", {{"accountEmail"}}},
        {"PendingSyncMutation", {{"eventID", "accountEmail", "operation"}}},
        {"TaskList", {}},
        {"TaskItem", {{"accountEmail", "taskListGoogleID"}, {"due"}}},
        {"TaskSchedule", {{"scheduleID"}}},
        {"TaskSyncCheckpoint", {}},
        {"DirectoryRoom", {}},
        {"FocusLink", {{"eventID"}, {"calendarID"}}},
        {"FocusSession", {{"deviceID", "isTombstone"}}},
    };
    // Fields outside this set must report indexed as false, so a newly indexed field has to be
    // entered here too.
    const std::set<QString> indexedFields = {"FocusSession.startDate", "FocusSession.isTombstone"};
    for (const EntitySchema* entity : OrvuSchemaV8::models()) {
        if (entity->name == "Event") continue;
        const auto found = expected.find(entity->name);
        // A record type without an entry in the map ends the test here, before found is
        // dereferenced.
        ASSERT_NE(found, expected.end()) << entity->name.toStdString();
        EXPECT_EQ(entity->compoundIndexes, found->second) << entity->name.toStdString();
        for (const FieldSpec& field : entity->fields) {
            const QString name = entity->name + "." + field.name;
            EXPECT_EQ(field.indexed, indexedFields.contains(name)) << name.toStdString();
            // The runtime's unique field would upsert onto, and revive, a tombstone.
            if (entity->name == "FocusSession") {
                EXPECT_FALSE(field.unique) << name.toStdString();
            }
        }
    }
}

TEST(OrvuCoreResources, MissingTranslationTableFallsBackToEnglish) {
    // The directory holds no translation table, so the Polish install has to report false.
    QTemporaryDir emptyDirectory;
    EXPECT_FALSE(OrvuCoreResources::installTranslations(QLocale(QLocale::Polish), emptyDirectory.path()));
    EXPECT_EQ(OrvuCoreResources::text("Lavender"), "Lavender");
    EXPECT_EQ(OrvuCoreResources::text("%lld days ago", 3), "3 days ago");
}

}  // namespace
}  // namespace orvu
