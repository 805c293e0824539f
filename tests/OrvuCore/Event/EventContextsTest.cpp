/*
 * Checks how edits made in two contexts over one store file reach the file and each other. A main
 * context lives on the test's thread and a sync context on a worker. A test edits one or both
 * copies of an event, saves, lets main's event loop run, then compares the in-memory objects with
 * the row read straight from SQLite. Work on the sync side goes through m_worker.run(), and its
 * result is back before the next main step, so the order of saves is fixed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/Store/OrvuMigrationPlan.h"
#include "OrvuCore/Store/OrvuSchemaVersions.h"
#include "OrvuPersistence/ModelContainer.h"
#include "OrvuPersistence/ModelContext.h"
#include "OrvuPersistence/ModelObservation.h"
#include "tests/OrvuCore/Event/EventTestSupport.h"
#include "tests/OrvuPersistence/WorkerThread.h"

namespace orvu::event_test {
namespace {

using orvu::test::WorkerThread;

struct StoredEvent {
    QString title;
    std::optional<QString> location;
    bool operator==(const StoredEvent&) const = default;
};

// The application's store file with two events, a main context on the test's
// thread and a sync context on a worker thread with its own event loop. The
// worker's records are touched only inside m_worker.run().
class EventContextsTest : public EventRulesTest {
protected:
    // The two events are saved before the sync context fetches, because that context can find
    // cal__e1 only once it is committed. Each context then holds its own object for the same row.
    void SetUp() override {
        EventRulesTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_container = ModelContainer::open(StoreConfiguration::file(path()), OrvuSchemaV8::schema(),
                                           OrvuMigrationPlan::plan());
        m_main = m_container->makeContext();
        m_main->insert(std::make_shared<Event>(baseInit("cal__e1")));
        m_main->insert(std::make_shared<Event>(baseInit("cal__e2")));
        m_main->save();
        m_event = fetchEvent(*m_main, "cal__e1");
        m_worker.run([this] {
            m_sync = m_container->makeContext();
            m_syncEvent = fetchEvent(*m_sync, "cal__e1");
        });
    }
    // The sync event and context are released on the worker thread that made them, the event
    // first. Left to the fixture's destructor, they would be destroyed on the test's thread.
    void TearDown() override {
        m_worker.run([this] {
            m_syncEvent.reset();
            m_sync.reset();
        });
        EventRulesTest::TearDown();
    }

    QString path() const { return m_dir.filePath("default.store"); }

    // Null stands for no match and equally for several rows with the same id.
    static std::shared_ptr<Event> fetchEvent(ModelContext& context, const QString& id) {
        const auto rows = context.fetch<Event>({Predicate::field("id") == id});
        return rows.size() == 1 ? rows.front() : nullptr;
    }

    // The row as the file holds it, read through a connection of its own.
    std::optional<StoredEvent> stored(const QString& id) const {
        std::optional<StoredEvent> row;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            const QByteArray key = id.toUtf8();
            sqlite3_prepare_v2(db, "SELECT title, location FROM Event WHERE id = ?", -1, &statement, nullptr);
            // Parameters count from 1, while the result columns read below count from 0.
            // SQLITE_TRANSIENT makes SQLite take its own copy of the key.
            sqlite3_bind_text(statement, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                const auto text = [&](int column) {
                    return QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
                };
                row = StoredEvent{text(0), std::nullopt};
                // A NULL column stays an absent location, so it compares unequal to a stored empty
                // text.
                if (sqlite3_column_type(statement, 1) != SQLITE_NULL) row->location = text(1);
            }
            sqlite3_finalize(statement);
        }
        // Sits outside the success branch because SQLite can hand back a connection even when
        // opening fails. Closing a null one does nothing.
        sqlite3_close(db);
        return row;
    }

    // Runs what is queued for the test's thread; the tests call it before expecting main's objects
    // or observers to show a worker's commit.
    static void deliverOnMain() { QCoreApplication::processEvents(); }

    // Declared first and so destroyed last: the directory outlives the container and contexts that
    // use the file in it.
    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_main;
    std::shared_ptr<Event> m_event;  // cal__e1 in the main context
    WorkerThread m_worker;
    std::unique_ptr<ModelContext> m_sync;
    std::shared_ptr<Event> m_syncEvent;  // cal__e1 in the sync context
};

// Both edits are made before either save, so the sync context saves while its title was last read
// as the old one. The file keeps main's title only if a save writes just the changed fields.
TEST_F(EventContextsTest, DifferentFieldsSavedByTwoContextsBothReachTheFileAndBothContexts) {
    m_event->setTitle("Main's title");
    m_worker.run([this] { m_syncEvent->setLocation(QString("Room 9")); });
    m_main->save();
    m_worker.run([this] { m_sync->save(); });

    EXPECT_EQ(stored("cal__e1"), (StoredEvent{"Main's title", "Room 9"}));
    deliverOnMain();
    EXPECT_EQ(m_event->title(), "Main's title");
    EXPECT_EQ(m_event->location(), "Room 9");
    EXPECT_EQ(m_worker.run([this] { return m_syncEvent->title(); }), "Main's title");
    EXPECT_EQ(m_worker.run([this] { return m_syncEvent->location(); }), "Room 9");
}

TEST_F(EventContextsTest, OneFieldSavedByBothKeepsTheLaterSaveAndAnUnsavedTitleSurvivesAnotherLocation) {
    m_event->setTitle("Main's title");
    m_worker.run([this] { m_syncEvent->setTitle("Sync's title"); });
    m_main->save();
    m_worker.run([this] { m_sync->save(); });
    EXPECT_EQ(stored("cal__e1")->title, "Sync's title");
    deliverOnMain();
    EXPECT_EQ(m_event->title(), "Sync's title");

    // The incoming commit changes the location alone, so main's pending title must stay while Room
    // 7 is merged in beside it. Main's save then writes "Unsaved" without undoing the location.
    m_event->setTitle("Unsaved");
    m_worker.run([this] {
        m_syncEvent->setLocation(QString("Room 7"));
        m_sync->save();
    });
    deliverOnMain();
    EXPECT_EQ(m_event->title(), "Unsaved");
    EXPECT_EQ(m_event->location(), "Room 7");
    m_main->save();
    EXPECT_EQ(stored("cal__e1"), (StoredEvent{"Unsaved", "Room 7"}));
}

TEST_F(EventContextsTest, AFetchAfterAnotherContextsCommitReturnsTheCommittedEventAndADeletionReadsDeleted) {
    m_worker.run([this] {
        m_syncEvent->setTitle("From sync");
        m_sync->save();
    });
    // No event loop turn on main: the fetch takes the commit in itself.
    const auto fetched = fetchEvent(*m_main, "cal__e1");
    // Compares pointers: a refetch updates the object already held and does not make a second one
    // for the row.
    EXPECT_EQ(fetched.get(), m_event.get());
    EXPECT_EQ(fetched->title(), "From sync");

    m_worker.run([this] {
        m_sync->remove(m_syncEvent);
        m_sync->save();
    });
    deliverOnMain();
    EXPECT_TRUE(m_event->isDeleted());
    EXPECT_EQ(fetchEvent(*m_main, "cal__e1"), nullptr);
    EXPECT_FALSE(stored("cal__e1").has_value());
}

TEST_F(EventContextsTest, AnEventObserverIsToldTheTitleFromEitherContextAndNothingForAnotherEvent) {
    std::vector<RecordChange> told;
    // The callbacks write to the vectors by reference, so each vector is declared before its token
    // and outlives it.
    ObservationToken token =
        m_main->observe(m_event, [&](const RecordChange& change) { told.push_back(change); });
    std::vector<EntityChange> typeTold;
    ObservationToken typeToken =
        m_main->observe<Event>([&](const EntityChange& change) { typeTold.push_back(change); });

    m_worker.run([this] {
        m_syncEvent->setTitle("From sync");
        m_sync->save();
    });
    deliverOnMain();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].fields, QStringList{"title"});

    told.clear();
    m_event->setTitle("Own title");
    deliverOnMain();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].fields, QStringList{"title"});
    m_main->save();

    // Cleared after main's own save, so the empty check below also shows that the save queued no
    // further notice about the title.
    told.clear();
    m_worker.run([this] {
        fetchEvent(*m_sync, "cal__e2")->setTitle("Other");
        m_sync->save();
    });
    deliverOnMain();
    EXPECT_TRUE(told.empty());

    typeTold.clear();
    m_worker.run([this] {
        m_sync->insert(std::make_shared<Event>(baseInit("cal__e3")));
        m_sync->remove(fetchEvent(*m_sync, "cal__e2"));
        m_sync->save();
    });
    deliverOnMain();
    // One save that inserts and deletes arrives as a single change carrying both lists.
    ASSERT_EQ(typeTold.size(), 1u);
    EXPECT_EQ(typeTold[0].inserted.size(), 1u);
    EXPECT_EQ(typeTold[0].deleted.size(), 1u);
}

}  // namespace
}  // namespace orvu::event_test
