#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QFile>
#include <future>

#include "App/ViewData/CalendarRenderTestSupport.h"
#include "OrvuFoundation/Async/SerialQueue.h"
#include "OrvuPersistence/PersistenceError.h"
#include "Support/Coro.h"
#include "orvu_Calendar/Sidebars/Search/CalendarSearchEvent.h"

namespace orvu {
namespace {

const Date kNow = test::at("2027-03-16T08:30:00Z");
constexpr double kYear = CalendarSearchEvent::kWindowSeconds;

void execute(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

QStringList idsOf(const std::vector<CalendarSearchEvent>& events) {
    QStringList ids;
    for (const auto& event : events) ids.append(event.eventID);
    return ids;
}

class SearchSnapshotTest : public ::testing::Test {
protected:
    test::InMemoryStandardDefaults defaults;
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("search.store"));
    std::shared_ptr<ModelContainer> container =
        ModelContainer::open(StoreConfiguration::file(path), OrvuSchemaV7::schema(), OrvuMigrationPlan::plan());
    std::shared_ptr<SerialQueue> reader = std::make_shared<SerialQueue>(QStringLiteral("search.reader"));

    void insert(const QString& id, Date start, Date end) {
        auto context = container->makeContext();
        context->insert(std::make_shared<Event>(test::eventInit(id, QStringLiteral("A"), id, start, end)));
        context->save();
    }

    // Holds the reader's worker until the returned promise is set.
    std::promise<void> blockReader() {
        std::promise<void> gate;
        reader->post([opened = gate.get_future().share()] { opened.wait(); });
        return gate;
    }
};

TEST_F(SearchSnapshotTest, TheSnapshotHoldsTheStartsOfAYearEitherSideLatestFirst) {
    insert("lastIn", kNow.addingSeconds(kYear), kNow.addingSeconds(kYear + 3600));
    insert("secondTooLate", kNow.addingSeconds(kYear + 1), kNow.addingSeconds(kYear + 3600));
    insert("firstIn", kNow.addingSeconds(-kYear), kNow.addingSeconds(-kYear + 3600));
    insert("stillRunning", kNow.addingSeconds(-366 * 86400.0), kNow.addingSeconds(3600));
    insert("today", kNow, kNow.addingSeconds(1800));
    const auto events = test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow));
    EXPECT_EQ(idsOf(events), (QStringList{"lastIn", "today", "firstIn"}));
    EXPECT_EQ(events[1].foldedTitle, QStringLiteral("today"));
}

TEST_F(SearchSnapshotTest, BatchesFoldedApartKeepTheLatestFirstOrder) {
    const int count = int(CalendarSearchEvent::kFoldBatch) * 2 + 17;
    {
        auto context = container->makeContext();
        for (int i = 0; i < count; ++i) {
            const Date start = kNow.addingSeconds(60.0 * i);
            context->insert(std::make_shared<Event>(test::eventInit(QStringLiteral("e%1").arg(i), QStringLiteral("A"),
                                                                    QStringLiteral("Ł%1").arg(i), start,
                                                                    start.addingSeconds(60))));
        }
        context->save();
    }
    const auto events = test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow));
    ASSERT_EQ(int(events.size()), count);
    for (int i = 0; i < count; ++i) {
        const auto& event = events[size_t(i)];
        EXPECT_EQ(event.eventID, QStringLiteral("e%1").arg(count - 1 - i));
        EXPECT_EQ(event.foldedTitle, QStringLiteral("l%1").arg(count - 1 - i));
    }
}

TEST_F(SearchSnapshotTest, TheStoreIsReadOnTheReaderAndNotOnTheCallersThread) {
    insert("today", kNow, kNow.addingSeconds(1800));
    std::promise<void> gate = blockReader();
    auto load = CalendarSearchEvent::loadSnapshot(reader, container, kNow);
    // Had the read run here, the load would be over before the worker is free.
    EXPECT_FALSE(load.isReady());
    gate.set_value();
    EXPECT_EQ(idsOf(test::run(std::move(load))), QStringList{"today"});
}

TEST_F(SearchSnapshotTest, ACancelledLoadNeverDeliversItsEvents) {
    insert("today", kNow, kNow.addingSeconds(1800));
    {
        // Superseded while it waits for the worker.
        std::promise<void> gate = blockReader();
        const auto first = CancellationToken::create();
        auto superseded = CalendarSearchEvent::loadSnapshot(reader, container, kNow, first);
        first.cancel();
        auto latest = CalendarSearchEvent::loadSnapshot(reader, container, kNow, CancellationToken::create());
        gate.set_value();
        EXPECT_THROW(test::run(std::move(superseded)), CancelledError);
        EXPECT_EQ(idsOf(test::run(std::move(latest))), QStringList{"today"});
    }
    {
        // Superseded after the worker read the store, before the result arrived.
        const auto token = CancellationToken::create();
        auto load = CalendarSearchEvent::loadSnapshot(reader, container, kNow, token);
        reader->drain();
        token.cancel();
        EXPECT_THROW(test::run(std::move(load)), CancelledError);
    }
    const auto cancelled = CancellationToken::create();
    cancelled.cancel();
    EXPECT_THROW(test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow, cancelled)), CancelledError);
}

TEST_F(SearchSnapshotTest, AStoreErrorReachesTheCallerUnchanged) {
    insert("today", kNow, kNow.addingSeconds(1800));
    execute(path, "ALTER TABLE \"Event\" RENAME TO \"EventAside\"");
    EXPECT_THROW(test::run(CalendarSearchEvent::loadSnapshot(reader, container, kNow)), PersistenceError);
}

}  // namespace
}  // namespace orvu
