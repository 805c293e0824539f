/*
 * Covers the stored forms of focus data: the plain session record, its JSON, its row in the store,
 * and the link that ties an event to a task. One sample record feeds most of the tests, so a field
 * lost on any path shows up as an inequality. The store test writes and reads through separate
 * containers, and the last test covers the tags a link puts on an event.
 */
#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include "OrvuCore/Focus/FocusLink.h"
#include "OrvuCore/Focus/FocusSession.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {
namespace {

const Date kStart = Date::fromUnixSeconds(1'772'357'400);

// The task list is left absent while the task is set, so both states of an optional field pass
// through JSON and the store.
FocusSessionRecord sampleRecord() {
    return FocusSessionRecord("E621E1F8-C36C-495A-93FC-0C247A3E6E5F", kStart, kStart.addingSeconds(1500),
                              1500, 300, 1, 2, true, 1, 3, QString("task-1"), std::nullopt,
                              QString("primary__e1"), QString("primary"), "device-1", "macos",
                              kStart.addingSeconds(1600), false);
}

// Without an end the record spans zero seconds, so its dates can be read without checking for
// absence.
TEST(FocusSessionRecord, AbsentEndAndModificationTimeBecomeTheStart) {
    const FocusSessionRecord record("n", kStart, std::nullopt, 0, 0, 0, 0, false, 0, 0, std::nullopt,
                                    std::nullopt, std::nullopt, std::nullopt, "", "", std::nullopt, false);
    EXPECT_EQ(record.endDate, kStart);
    EXPECT_EQ(record.modifiedAt, kStart);
}

TEST(FocusSessionRecord, DerivedCountsAndWorthKeeping) {
    FocusSessionRecord record = sampleRecord();
    // Ending early counts as one interruption: the sample has 4 with the flag set and 3 once it is
    // cleared.
    EXPECT_EQ(record.interruptions(), 4);
    EXPECT_EQ(record.cameBack(), 3);
    record.endedEarly = false;
    EXPECT_EQ(record.interruptions(), 3);
    struct Case {
        qint64 focus, pause;
        bool worth;
    };
    // Focus and break are added before the comparison with ten seconds. 9 + 0 falls short, while 5
    // + 5 and 0 + 10 both reach it, so a session of nothing but break can be kept.
    for (const Case& c : {Case{9, 0, false}, Case{5, 5, true}, Case{0, 10, true}}) {
        record.focusSeconds = c.focus;
        record.breakSeconds = c.pause;
        EXPECT_EQ(record.isWorthKeeping(), c.worth) << c.focus << "+" << c.pause;
    }
}

TEST(FocusSessionRecord, JsonRoundTripsAndRequiresTheNonOptionalKeys) {
    const FocusSessionRecord record = sampleRecord();
    const json::Value encoded = record.toJson();
    // An absent optional is left out of the object rather than written as null, so decoding has to
    // accept a missing key for it.
    EXPECT_FALSE(encoded.contains("taskListGoogleID"));
    EXPECT_EQ(FocusSessionRecord::fromJson(encoded), record);

    json::Value withoutTask = encoded;
    withoutTask.erase("taskGoogleID");
    EXPECT_FALSE(FocusSessionRecord::fromJson(withoutTask).taskGoogleID.has_value());
    json::Value withoutDevice = encoded;
    withoutDevice.erase("deviceID");
    EXPECT_THROW(FocusSessionRecord::fromJson(withoutDevice), json::DecodeError);
    json::Value wrongType = encoded;
    // A number written as text is refused, not converted.
    wrongType["focusSeconds"] = "1500";
    EXPECT_THROW(FocusSessionRecord::fromJson(wrongType), json::DecodeError);
}

TEST(FocusSession, RowHoldsTheRecordThroughTheStore) {
    QTemporaryDir dir;
    const QString path = dir.filePath("focus.store");
    {
        // The inner scope closes the context and container before the file is opened again. The
        // second half therefore reads what save wrote to disk, not objects still held in memory.
        auto container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                              OrvuMigrationPlan::plan());
        auto context = container->makeContext();
        auto row = std::make_shared<FocusSession>(sampleRecord());
        EXPECT_EQ(row->record(), sampleRecord());
        context->insert(row);
        context->insert(std::make_shared<FocusLink>("primary__e1", "me@example.com", "primary", "focus",
                                                    QString("task-1"), QString("list-1"), kStart));
        context->save();
    }
    auto container = ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV8::schema(),
                                          OrvuMigrationPlan::plan());
    auto context = container->makeContext();
    const auto rows = context->fetch<FocusSession>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->record(), sampleRecord());
    const auto links = context->fetch<FocusLink>();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links.front()->kind(), "focus");
    EXPECT_EQ(links.front()->taskListGoogleID(), "list-1");
}

TEST(FocusLink, TagsCarryTheTaskOnlyWhenBothIdentifiersAreKnown) {
    using Map = QMap<QString, QString>;
    // These two tags are written whether or not a task is known.
    const Map base{{"orvuKind", "focus"}, {"orvuLinkVersion", "1"}};
    Map full = base;
    full.insert("orvuTaskID", "T1");
    full.insert("orvuTaskListID", "L1");
    struct Case {
        std::optional<QString> task, list;
        Map expected;
    };
    // The task and list tags go in as a pair or not at all. An empty string counts as unknown, so
    // "T1" with "" gives the base tags, just as "T1" with no list does.
    const Case cases[] = {
        {"T1", "L1", full}, {"T1", std::nullopt, base},         {"T1", "", base},
        {"", "L1", base},   {std::nullopt, std::nullopt, base},
    };
    for (const Case& c : cases) EXPECT_EQ(FocusLink::privateProperties(c.task, c.list), c.expected);
}

}  // namespace
}  // namespace orvu
