/*
 * Checks the values that task and room records derive from their stored fields: the end of a
 * schedule, whether a task is completed, a room's feature list and its one-line location. Most
 * tests build a record directly and read it back without a store. The one about duplicate
 * schedules opens a file store in a temporary directory, because it depends on how the lookup
 * sorts and limits its rows.
 */
#include <gtest/gtest.h>

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

#include "OrvuCore/Store/DirectoryRoom.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuCore/Store/TaskItem.h"
#include "OrvuCore/Store/TaskSchedule.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"

namespace orvu {
namespace {

// 2026-03-01 09:30 UTC.
const Date kNineThirty = Date::fromUnixSeconds(1'772'357'400);

// Durations of 0 and -10 both end 60 seconds after the start, but durationMinutes() still returns
// the original number: the minimum applies only to the computed end. Without a start there is no
// end, whatever the duration.
TEST(TaskSchedule, EndIsAtLeastOneMinuteAfterTheStart) {
    struct Case {
        std::optional<Date> start;
        qint64 duration;
        std::optional<Date> end;
    };
    const Case cases[] = {
        {kNineThirty, 45, kNineThirty.addingSeconds(45 * 60)},
        {kNineThirty, 0, kNineThirty.addingSeconds(60)},
        {kNineThirty, -10, kNineThirty.addingSeconds(60)},
        {std::nullopt, 45, std::nullopt},
    };
    for (const Case& c : cases) {
        const TaskSchedule row("xyz", "list1", "task9", c.start, c.duration, std::nullopt);
        EXPECT_EQ(row.scheduledEnd(), c.end);
        EXPECT_EQ(row.durationMinutes(), c.duration);  // stored unchanged
    }
    // The constructor takes these three parts in the reverse order of makeID, which starts with
    // the task; swapping them would compile and give a different key.
    const TaskSchedule row("xyz", "list1", "task9", std::nullopt, 30, std::nullopt);
    EXPECT_EQ(row.scheduleID(), "tasks.schedule.dGFzazk=.bGlzdDE=.eHl6");
}

TEST(TaskSchedule, FirstRowOfDuplicatesIsTheMostRecentlyUpdatedWhateverTheInsertOrder) {
    // Declared before the container and context so that it is destroyed last, after both have let
    // go of the file inside it.
    QTemporaryDir dir;
    auto container = ModelContainer::open(StoreConfiguration::file(dir.filePath("tasks.store")),
                                          OrvuSchemaV8::schema(), OrvuMigrationPlan::plan());
    auto context = container->makeContext();
    // The row with 90 minutes is inserted in the middle but updated last, at 600 seconds against
    // 15 and 45, so neither the first nor the last insert would pass by luck.
    for (int minutes : {15, 90, 45}) {
        const Date updated = kNineThirty.addingSeconds(minutes == 90 ? 600 : minutes);
        context->insert(
            std::make_shared<TaskSchedule>("xyz", "list1", "task9", kNineThirty, minutes, updated));
    }
    // Updated later than all the others, at 900 seconds, but for another task, so it would come
    // first if the lookup did not filter by ID.
    context->insert(std::make_shared<TaskSchedule>("xyz", "list1", "other", kNineThirty, 5,
                                                   kNineThirty.addingSeconds(900)));
    context->save();
    const auto rows = context->fetch<TaskSchedule>(
        TaskSchedule::lookupDescriptor(TaskSchedule::makeID("task9", "list1", "xyz")));
    // Three rows match the ID, so the descriptor itself has to limit the result to one.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()->durationMinutes(), 90);
}

// The comparison is case-sensitive, so "Completed" does not count. The ID is built without the
// status and is the same in every row.
TEST(TaskItem, OnlyExactCompletedStatusCompletesATask) {
    for (const auto& [status, completed] : std::initializer_list<std::pair<QString, bool>>{
             {"completed", true}, {"Completed", false}, {"", false}, {"needsAction", false}}) {
        TaskItem item("task9", "list1", "xyz", "", std::nullopt, status, std::nullopt, std::nullopt, false,
                      false, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
        EXPECT_EQ(item.isCompleted(), completed) << status.toStdString();
        EXPECT_EQ(item.id(), "tasks.item.dGFzazk=.bGlzdDE=.eHl6");
    }
}

// Pieces that are empty after trimming are dropped. A no-break space is trimmed like a space, but
// line breaks are kept, both inside a name and at its end, so QString::trimmed() would give a
// different result in the last row.
TEST(DirectoryRoom, FeaturesSplitOnCommasAndTrimOnlySpacesAndTabs) {
    struct Case {
        std::optional<QString> list;
        QStringList expected;
    };
    const Case cases[] = {
        {std::nullopt, {}},
        {"", {}},
        {" Projector, ,\tWhiteboard ,,", {"Projector", "Whiteboard"}},
        {"Video\nconference , Phone", {"Video\nconference", "Phone"}},
        {"\u00A0Screen\u00A0", {"Screen"}},
        {"Line break\n", {"Line break\n"}},
    };
    for (const Case& c : cases) {
        const DirectoryRoom room("r@x", "me@x", "Room", std::nullopt, std::nullopt, std::nullopt, c.list,
                                 std::nullopt, Date(0));
        EXPECT_EQ(room.features(), c.expected) << c.list.value_or("<absent>").toStdString();
    }
}

// An empty building is skipped like an absent one, and so is a capacity of 0, so no separator is
// left hanging at either end.
TEST(DirectoryRoom, LocationSummaryJoinsThePresentPartsWithAMiddleDot) {
    struct Case {
        std::optional<QString> building, floor;
        std::optional<qint64> capacity;
        QString expected;
    };
    const Case cases[] = {
        {"HQ", "3", 8, "HQ · 3 · 8 seats"},
        {"HQ", "3", 0, "HQ · 3"},
        {"HQ", "3", std::nullopt, "HQ · 3"},
        {"", std::nullopt, 8, "8 seats"},
        {std::nullopt, std::nullopt, std::nullopt, ""},
        {"HQ", std::nullopt, 1200, "HQ · 1200 seats"},
    };
    // Keeps the default locale for restoring after the loop. The row with 1200 is the one that
    // would show a group separator.
    const QLocale previous;
    for (const char* localeName : {"en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(localeName)));  // both group thousands
        for (const Case& c : cases) {
            const DirectoryRoom room("ABC@x", "Me@X", "Room", c.building, c.floor, c.capacity, std::nullopt,
                                     std::nullopt, Date(0));
            EXPECT_EQ(room.locationSummary(), c.expected) << localeName;
            EXPECT_EQ(room.email(), "ABC@x");
            // The ID ignores the case of both addresses, while email() returns the address as it
            // was given.
            EXPECT_EQ(room.id(), DirectoryRoom::makeID("abc@x", "me@x"));
        }
    }
    QLocale::setDefault(previous);
}

}  // namespace
}  // namespace orvu
