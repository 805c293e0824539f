#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <atomic>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "OrvuPersistence/PersistenceError.h"
#include "OrvuPersistence/StoreStatementObserver.h"
#include "TestRecords.h"
#include "WorkerThread.h"

namespace orvu::test {
namespace {

using P = Predicate;

VersionedSchema meetingSchema() {
    return {{1, 0, 0}, {&Meeting::entitySchema(), &Note::entitySchema(), &Folder::entitySchema()}};
}

struct StoredMeeting {
    QString title;
    std::optional<QString> location;
    bool operator==(const StoredMeeting&) const = default;
};

// Two contexts on one store file: `main` on the test's thread, `worker` on a
// thread of its own with its own event loop. The worker's records are only
// touched inside worker.run().
class ContextMergeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        Note::deletedIds.clear();
        Note::rowsLeftAfterDelete.clear();
        m_container = ModelContainer::open(StoreConfiguration::file(path()), meetingSchema());
        m_main = m_container->makeContext();
        m_worker.run([this] { m_workerContext = m_container->makeContext(); });
    }
    void TearDown() override {
        m_worker.run([this] {
            m_workerMeeting.reset();
            m_workerNote.reset();
            m_workerContext.reset();
        });
    }

    QString path() const { return m_dir.filePath("merge.store"); }

    // Saves "m1" from the main context and fetches it in both contexts.
    void seedMeeting() {
        m_main->insert(std::make_shared<Meeting>("m1", "Standup", "Room 1"));
        m_main->insert(std::make_shared<Meeting>("m2", "Retro", "Room 2"));
        m_main->save();
        m_meeting = fetchMeeting(*m_main, "m1");
        ASSERT_NE(m_meeting, nullptr);
        m_worker.run([this] { m_workerMeeting = fetchMeeting(*m_workerContext, "m1"); });
        ASSERT_TRUE(m_worker.run([this] { return m_workerMeeting != nullptr; }));
    }

    static std::shared_ptr<Meeting> fetchMeeting(ModelContext& context, const QString& id) {
        const auto rows = context.fetch<Meeting>({P::field("id") == id});
        return rows.size() == 1 ? rows.front() : nullptr;
    }

    // What the file holds, read through a connection of its own.
    std::map<QString, StoredMeeting> storedMeetings() const {
        std::map<QString, StoredMeeting> rows;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return rows;
        }
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT id, title, location FROM Meeting", -1, &statement, nullptr);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            auto text = [&](int column) {
                return QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
            };
            StoredMeeting row{text(1), std::nullopt};
            if (sqlite3_column_type(statement, 2) != SQLITE_NULL) row.location = text(2);
            rows[text(0)] = row;
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return rows;
    }

    void executeOutside(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }

    // Lets the main thread's event loop deliver what other threads posted.
    static void deliverOnMain() { QCoreApplication::processEvents(); }

    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_main;
    std::shared_ptr<Meeting> m_meeting;  // m1 in the main context
    WorkerThread m_worker;
    std::unique_ptr<ModelContext> m_workerContext;
    std::shared_ptr<Meeting> m_workerMeeting;  // m1 in the worker context
    std::shared_ptr<Note> m_workerNote;
};

TEST_F(ContextMergeTest, TwoContextsWritingDifferentFieldsOfOneRowBothKeepTheirWrite) {
    seedMeeting();
    m_meeting->setTitle("Planning");
    m_worker.run([this] { m_workerMeeting->setLocation("Room 9"); });
    m_main->save();
    m_worker.run([this] { m_workerContext->save(); });

    EXPECT_EQ(storedMeetings().at("m1"), (StoredMeeting{"Planning", "Room 9"}));
    deliverOnMain();
    EXPECT_EQ(m_meeting->title(), "Planning");
    EXPECT_EQ(m_meeting->location(), "Room 9");
    EXPECT_EQ(m_worker.run([this] { return m_workerMeeting->title(); }), "Planning");
    EXPECT_EQ(m_worker.run([this] { return m_workerMeeting->location(); }), "Room 9");
    EXPECT_EQ(storedMeetings().at("m2"), (StoredMeeting{"Retro", "Room 2"}));
}

TEST_F(ContextMergeTest, WhereBothWriteOneFieldTheLaterSaveWinsAndAnUnsavedWriteStaysUntilRollback) {
    seedMeeting();
    m_meeting->setTitle("Main's title");
    m_worker.run([this] { m_workerMeeting->setTitle("Worker's title"); });
    m_main->save();
    // The worker has taken the main context's commit and keeps its own write.
    EXPECT_EQ(m_worker.run([this] { return m_workerMeeting->title(); }), "Worker's title");
    m_worker.run([this] { m_workerContext->save(); });

    EXPECT_EQ(storedMeetings().at("m1"), (StoredMeeting{"Worker's title", "Room 1"}));
    deliverOnMain();
    EXPECT_EQ(m_meeting->title(), "Worker's title");
    EXPECT_EQ(m_meeting->location(), "Room 1");

    // Main writes again but does not save; the worker's next commit leaves that
    // write alone until main gives it up.
    m_meeting->setTitle("Unsaved");
    m_worker.run([this] {
        m_workerMeeting->setTitle("Worker again");
        m_workerContext->save();
    });
    deliverOnMain();
    EXPECT_EQ(m_meeting->title(), "Unsaved");
    EXPECT_TRUE(m_main->hasChanges());
    m_main->rollback();
    EXPECT_EQ(m_meeting->title(), "Worker again");
}

TEST_F(ContextMergeTest, ARecordWithAnUnsavedTitleTakesAnotherContextsLocationAndKeepsItsTitle) {
    seedMeeting();
    m_meeting->setTitle("My title");
    m_worker.run([this] {
        m_workerMeeting->setLocation("Room 7");
        m_workerContext->save();
    });
    deliverOnMain();
    EXPECT_EQ(m_meeting->location(), "Room 7");
    EXPECT_EQ(m_meeting->title(), "My title");
    EXPECT_TRUE(m_meeting->hasChanges());

    m_main->save();
    EXPECT_EQ(storedMeetings().at("m1"), (StoredMeeting{"My title", "Room 7"}));
    EXPECT_EQ(m_worker.run([this] { return m_workerMeeting->title(); }), "My title");
}

TEST_F(ContextMergeTest, ARowDeletedByOneContextReadsDeletedInTheOtherWithItsUnsavedChangesDropped) {
    seedMeeting();
    m_meeting->setTitle("Unsaved");
    m_worker.run([this] {
        m_workerContext->remove(m_workerMeeting);
        m_workerContext->save();
    });
    deliverOnMain();
    EXPECT_TRUE(m_meeting->isDeleted());
    EXPECT_FALSE(m_main->hasChanges());
    EXPECT_EQ(m_main->fetchCount<Meeting>(), 1);
    EXPECT_EQ(m_main->model(m_meeting->persistentIdentifier()), nullptr);

    // And the other way round.
    auto retro = fetchMeeting(*m_main, "m2");
    const bool workerHeld = m_worker.run([this] { return fetchMeeting(*m_workerContext, "m2") != nullptr; });
    ASSERT_TRUE(workerHeld);
    m_worker.run([this] { m_workerMeeting = fetchMeeting(*m_workerContext, "m2"); });
    m_main->remove(retro);
    m_main->save();
    EXPECT_TRUE(m_worker.run([this] { return m_workerMeeting->isDeleted(); }));
    EXPECT_TRUE(storedMeetings().empty());
}

// Whether or not the commit's message has been taken yet, and whoever wrote
// the row, a fetch returns the record with the values the store now holds.
TEST_F(ContextMergeTest, AFetchAfterAnotherWritersCommitReturnsTheCommittedValues) {
    seedMeeting();
    m_worker.run([this] {
        m_workerMeeting->setTitle("From the worker");
        m_workerContext->save();
    });
    // No event loop turn on main: the fetch itself takes the commit in.
    auto fetched = fetchMeeting(*m_main, "m1");
    EXPECT_EQ(fetched.get(), m_meeting.get());
    EXPECT_EQ(fetched->title(), "From the worker");

    // A writer outside the runtime sends no message at all.
    executeOutside("UPDATE Meeting SET title='From outside', location=NULL WHERE id='m1'");
    fetched = fetchMeeting(*m_main, "m1");
    EXPECT_EQ(fetched.get(), m_meeting.get());
    EXPECT_EQ(m_meeting->title(), "From outside");
    EXPECT_EQ(m_meeting->location(), std::nullopt);
    EXPECT_EQ(m_main->fetch<Meeting>({P::field("title") == "From outside"}).size(), 1u);

    // A record with an unsaved write keeps it and takes the rest.
    m_meeting->setLocation("Mine");
    executeOutside("UPDATE Meeting SET title='Again', location='Theirs' WHERE id='m1'");
    fetched = fetchMeeting(*m_main, "m1");
    EXPECT_EQ(m_meeting->title(), "Again");
    EXPECT_EQ(m_meeting->location(), "Mine");
}

// A record a context inserted before it read anything is as stored until
// another connection writes its row; a fetch then reads it again, whether it
// reads every field or names a few.
TEST_F(ContextMergeTest, ARecordInsertedBeforeTheContextsFirstReadTakesALaterOutsideWrite) {
    for (const bool namedFields : {false, true}) {
        auto context = m_container->makeContext();
        const QString id = namedFields ? QStringLiteral("named") : QStringLiteral("whole");
        auto meeting = std::make_shared<Meeting>(id, "Standup", "Room 1");
        context->insert(meeting);
        context->save();
        FetchDescriptor same{P::field("id") == id};
        if (namedFields) same.propertiesToFetch = {QStringLiteral("id")};

        executeOutside(QStringLiteral("UPDATE Meeting SET title='From outside' WHERE id='%1'")
                           .arg(id)
                           .toUtf8()
                           .constData());
        const auto fetched = context->fetch<Meeting>(same);
        ASSERT_EQ(fetched.size(), 1u);
        EXPECT_EQ(fetched.front().get(), meeting.get());
        EXPECT_EQ(meeting->title(), "From outside") << id.toStdString();
        EXPECT_EQ(meeting->location(), "Room 1");
    }
}

// fetchFirst finds what a fetch limited to one record finds. A match the
// context holds as stored is the held record, brought up to another
// connection's write; any other is read whole at once, so a row deleted
// afterwards leaves it with every value it had.
TEST_F(ContextMergeTest, FetchFirstFindsWhatAFetchOfOneFindsAndReadsANewRecordWhole) {
    m_main->insert(std::make_shared<Meeting>("a", "Same", "Room A"));
    m_main->insert(std::make_shared<Meeting>("b", "Same", "Room B"));
    m_main->save();
    const auto byID = [](const char* id) { return P::field("id") == QString::fromLatin1(id); };

    {
        auto fresh = m_container->makeContext();
        const auto first = fresh->fetchFirst<Meeting>(P::field("title") == "Same");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->id(), "a");  // the lower row key
        executeOutside("DELETE FROM Meeting WHERE id='a'");
        EXPECT_EQ(first->location(), "Room A");
        EXPECT_EQ(first->title(), "Same");
        EXPECT_EQ(fresh->fetchFirst<Meeting>(byID("a")), nullptr);
    }

    const auto held = fetchMeeting(*m_main, "b");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(m_main->fetchFirst<Meeting>(byID("b")).get(), held.get());
    executeOutside("UPDATE Meeting SET title='From outside' WHERE id='b'");
    EXPECT_EQ(m_main->fetchFirst<Meeting>(byID("b")).get(), held.get());
    EXPECT_EQ(held->title(), "From outside");

    // Unsaved work counts as in a fetch.
    auto unsaved = std::make_shared<Meeting>("c", "New", "Room C");
    m_main->insert(unsaved);
    held->setId("renamed");
    EXPECT_EQ(m_main->fetchFirst<Meeting>(byID("c")).get(), unsaved.get());
    EXPECT_EQ(m_main->fetchFirst<Meeting>(byID("b")), nullptr);
    EXPECT_EQ(m_main->fetchFirst<Meeting>(byID("renamed")).get(), held.get());
}

// A new row used to take the key of the newest deleted row; the deleted
// record's object then shared the new record's data, so the new record read
// as deleted and its later edits were never saved.
TEST_F(ContextMergeTest, DeletingTheNewestRowAndInsertingInOneSaveLeavesTheNewRecordLive) {
    auto older = std::make_shared<Note>("older", "Older", Date(1));
    auto newest = std::make_shared<Note>("newest", "Newest", Date(2));
    m_main->insert(older);
    m_main->insert(newest);
    m_main->save();
    const qint64 newestKey = newest->persistentIdentifier().rowKey;

    m_main->remove(newest);
    auto added = std::make_shared<Note>("added", "Added", Date(3));
    m_main->insert(added);
    m_main->save();

    EXPECT_TRUE(newest->isDeleted());
    EXPECT_FALSE(added->isDeleted());
    EXPECT_FALSE(added->isInserted());
    EXPECT_EQ(added->modelContext(), m_main.get());
    EXPECT_NE(added->persistentIdentifier().rowKey, newestKey);
    EXPECT_EQ(Note::deletedIds, QStringList{"newest"});
    EXPECT_EQ(m_main->model(added->persistentIdentifier()).get(), added.get());

    added->setTitle("Edited");
    EXPECT_TRUE(m_main->hasChanges());
    m_main->save();
    auto reader = m_container->makeContext();
    FetchDescriptor byId;
    byId.sortBy = {SortDescriptor::forward("id")};
    QStringList stored;
    for (const auto& note : reader->fetch<Note>(byId)) stored << note->id() + "=" + note->title();
    EXPECT_EQ(stored, (QStringList{"added=Edited", "older=Older"}));
}

// A delete hook learns what the store holds after the save through the
// saving context, so it can tell a deleted record from one replaced in the
// same save by a new record with its identifier.
TEST_F(ContextMergeTest, ADeleteHookWithTheContextSeesWhetherANewRecordTookTheDeletedIdentifier) {
    auto replaced = std::make_shared<Note>("x", "Old x", Date(1));
    auto gone = std::make_shared<Note>("y", "Y", Date(2));
    m_main->insert(replaced);
    m_main->insert(gone);
    m_main->save();

    m_main->remove(replaced);
    m_main->remove(gone);
    auto successor = std::make_shared<Note>("x", "New x", Date(3));
    m_main->insert(successor);
    m_main->save();

    EXPECT_EQ(Note::rowsLeftAfterDelete, (QStringList{"x:1", "y:0"}));
    EXPECT_TRUE(replaced->isDeleted());
    EXPECT_FALSE(successor->isDeleted());
    EXPECT_EQ(m_main->fetch<Note>({P::field("id") == "x"}).front().get(), successor.get());
}

TEST_F(ContextMergeTest, RowKeysNeverRepeatAcrossAThousandRandomInsertAndDeleteSaves) {
    std::mt19937 random(20261217);
    std::set<qint64> everUsed;
    std::vector<std::shared_ptr<Note>> live;
    int serial = 0;
    for (int round = 0; round < 1000; ++round) {
        if (round == 500) {  // the counter lives in the file, not in the container
            live.clear();
            m_main.reset();
            m_worker.run([this] { m_workerContext.reset(); });
            m_container = ModelContainer::open(StoreConfiguration::file(path()), meetingSchema());
            m_main = m_container->makeContext();
            m_worker.run([this] { m_workerContext = m_container->makeContext(); });
            for (auto& note : m_main->fetch<Note>()) live.push_back(note);
        }
        std::vector<std::shared_ptr<Note>> added;
        const int deletions = std::uniform_int_distribution<int>(0, 2)(random);
        for (int d = 0; d < deletions && !live.empty(); ++d) {
            // Mostly the newest row, whose key a plain rowid would hand out again.
            const size_t index = random() % 3 == 0 ? random() % live.size() : live.size() - 1;
            m_main->remove(live[index]);
            live.erase(live.begin() + static_cast<std::ptrdiff_t>(index));
        }
        const int inserts = std::uniform_int_distribution<int>(0, 3)(random);
        for (int i = 0; i < inserts; ++i) {
            ++serial;
            auto note = std::make_shared<Note>(QStringLiteral("n%1").arg(serial), "t", Date(serial));
            m_main->insert(note);
            added.push_back(note);
        }
        m_main->save();
        for (const auto& note : added) {
            const qint64 key = note->persistentIdentifier().rowKey;
            ASSERT_GT(key, 0) << "round " << round;
            ASSERT_TRUE(everUsed.insert(key).second) << "key " << key << " reused in round " << round;
            ASSERT_FALSE(note->isDeleted()) << "round " << round;
            live.push_back(note);
        }
    }
    EXPECT_EQ(m_main->fetchCount<Note>(), static_cast<qint64>(live.size()));
    // The worker context took every commit without holding a single record.
    EXPECT_EQ(m_worker.run([this] { return m_workerContext->fetchCount<Note>(); }),
              static_cast<qint64>(live.size()));
}

// One save that changes a stored record and inserts another with a unique
// value that the row holds (as the save leaves it) puts the inserted record's
// values on that row; both references then read them, as the file does.
TEST_F(ContextMergeTest, AChangeAndAnInsertMeetingOnOneUniqueValueLeaveMemoryAsTheFileHoldsIt) {
    struct Case {
        const char* rule;
        QString renameTo;  // empty: keep "a"
        QString insertedId;
        std::map<QString, StoredMeeting> expected;
    };
    const Case cases[] = {
        {"retitled row and an insert of its id", "", "a", {{"a", {"Inserted", "Inserted room"}}}},
        {"row renamed to the inserted id", "b", "b", {{"b", {"Inserted", "Inserted room"}}}},
        {"row renamed away from the inserted id",
         "b",
         "a",
         {{"a", {"Inserted", "Inserted room"}}, {"b", {"Changed", "Room A"}}}},
    };
    for (const Case& c : cases) {
        const QString file = m_dir.filePath(QStringLiteral("unique-%1.store").arg(c.rule));
        std::vector<std::shared_ptr<Meeting>> held;
        {
            auto container = ModelContainer::open(StoreConfiguration::file(file), meetingSchema());
            auto context = container->makeContext();
            context->insert(std::make_shared<Meeting>("a", "Stored", "Room A"));
            context->save();
            auto stored = fetchMeeting(*context, "a");
            stored->setTitle("Changed");
            if (!c.renameTo.isEmpty()) stored->setId(c.renameTo);
            auto inserted = std::make_shared<Meeting>(c.insertedId, "Inserted", "Inserted room");
            context->insert(inserted);
            context->save();
            held = {stored, inserted};

            std::map<QString, StoredMeeting> inMemory;
            for (const auto& m : held) inMemory[m->id()] = {m->title(), m->location()};
            EXPECT_EQ(inMemory, c.expected) << c.rule;
            EXPECT_EQ(*stored == *inserted, c.expected.size() == 1) << c.rule;
            EXPECT_FALSE(context->hasChanges()) << c.rule;
        }
        auto reopened = ModelContainer::open(StoreConfiguration::file(file), meetingSchema());
        auto reader = reopened->makeContext();
        std::map<QString, StoredMeeting> onDisk;
        for (const auto& m : reader->fetch<Meeting>()) onDisk[m->id()] = {m->title(), m->location()};
        EXPECT_EQ(onDisk, c.expected) << c.rule;
    }
}

// A stored record pointed at a record inserted in the same save: the
// reference is written once the new row has its key, and the other context's
// record follows it.
TEST_F(ContextMergeTest, AReferenceToARecordInsertedInTheSameSaveReachesTheFileAndTheOtherContext) {
    auto home = std::make_shared<Folder>("home", "Home");
    auto note = std::make_shared<Note>("n", "Note", Date(1));
    note->setFolder(home);
    m_main->insert(note);
    m_main->save();
    m_worker.run([this] {
        const auto notes = m_workerContext->fetch<Note>();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes.front()->folder()->id(), "home");
        m_workerNote = notes.front();
    });

    auto work = std::make_shared<Folder>("work", "Work");
    m_main->insert(work);
    note->setFolder(work);
    note->setTitle("Moved");
    m_main->save();

    EXPECT_EQ(
        m_worker.run([this] { return m_workerNote->folder() ? m_workerNote->folder()->id() : QString(); }),
        "work");
    EXPECT_EQ(m_worker.run([this] { return m_workerNote->title(); }), "Moved");
    auto reader = m_container->makeContext();
    const auto stored = reader->fetch<Note>();
    ASSERT_EQ(stored.size(), 1u);
    ASSERT_NE(stored.front()->folder(), nullptr);
    EXPECT_EQ(stored.front()->folder()->id(), "work");
}

// Records read in one fetch reach the record their references share without
// another look at the store; after a commit of another context or of a
// writer outside the runtime, the next fetch's records reach that record as
// the commit left it.
TEST_F(ContextMergeTest, RecordsReadTogetherShareTheirReferencedRecordAndANewFetchSeesLaterCommits) {
    auto home = std::make_shared<Folder>("home", "Home");
    for (const char* id : {"a", "b", "c"}) {
        auto note = std::make_shared<Note>(id, id, Date(1));
        note->setFolder(home);
        m_main->insert(note);
    }
    m_main->save();
    const std::vector<std::pair<const char*, std::function<void()>>> writers = {
        {"another context",
         [this] {
             m_worker.run([this] {
                 const auto folders = m_workerContext->fetch<Folder>();
                 ASSERT_EQ(folders.size(), 1u);
                 folders.front()->setName("Renamed by another context");
                 m_workerContext->save();
             });
         }},
        {"outside writer",
         [this] { executeOutside("UPDATE Folder SET name='Renamed by outside writer' WHERE id='home'"); }},
    };
    std::atomic<bool> counting = false;
    std::atomic<int> statements = 0;
    setStoreStatementObserver([&](const QString&) {
        if (counting) ++statements;
    });
    struct ObserverReset {
        ~ObserverReset() { setStoreStatementObserver({}); }
    } reset;
    for (const auto& [writer, write] : writers) {
        SCOPED_TRACE(writer);
        auto reader = m_container->makeContext();
        const auto notes = reader->fetch<Note>();
        ASSERT_EQ(notes.size(), 3u);
        const auto folder = notes[0]->folder();
        ASSERT_NE(folder, nullptr);
        statements = 0;
        counting = true;
        for (const auto& note : notes) EXPECT_EQ(note->folder(), folder);
        counting = false;
        EXPECT_EQ(statements, 0);

        write();
        const QString renamed = QStringLiteral("Renamed by %1").arg(QLatin1String(writer));
        for (const auto& note : reader->fetch<Note>()) {
            ASSERT_NE(note->folder(), nullptr);
            EXPECT_EQ(note->folder()->name(), renamed);
        }
        EXPECT_EQ(reader->fetchFirst<Note>(P::field("id") == "c")->folder()->name(), renamed);
    }
}

TEST_F(ContextMergeTest, AnotherContextHoldingTheUpsertedRowReadsTheInsertedValues) {
    seedMeeting();
    m_main->insert(std::make_shared<Meeting>("m1", "Replaced", "Room 5"));
    m_main->save();
    EXPECT_EQ(m_worker.run([this] { return m_workerMeeting->title(); }), "Replaced");
    EXPECT_EQ(m_worker.run([this] { return m_workerMeeting->location(); }), "Room 5");
    EXPECT_EQ(m_meeting->title(), "Replaced");
}

// A write transaction: a read-then-write that nobody can commit into.
TEST_F(ContextMergeTest, AnEditSavedDuringAWriteTransactionLandsAfterItAndKeepsItsValue) {
    seedMeeting();
    std::thread editor;
    m_main->writeTransaction([&] {
        const auto meeting = fetchMeeting(*m_main, "m1");
        // Another writer saves its edit of the same field while the
        // transaction holds the row it read; it has to wait for the commit.
        editor = std::thread([this] {
            ModelContext other(m_container);
            const auto row = fetchMeeting(other, "m1");
            row->setTitle("User's title");
            other.save();
        });
        meeting->setTitle("Merged title");
        m_main->save();
        EXPECT_EQ(storedMeetings().at("m1").title, "Standup");  // not committed yet
    });
    editor.join();
    EXPECT_EQ(storedMeetings().at("m1").title, "User's title");
    deliverOnMain();
    EXPECT_EQ(fetchMeeting(*m_main, "m1")->title(), "User's title");
}

TEST_F(ContextMergeTest, SavesInsideAWriteTransactionReachOtherContextsOnlyWhenItCommits) {
    seedMeeting();
    m_main->writeTransaction([&] {
        m_meeting->setTitle("Planning");
        m_main->save();
        m_main->insert(std::make_shared<Meeting>("m3", "Review", "Room 3"));
        m_main->save();
        EXPECT_EQ(m_worker.run([this] {
            m_workerContext->processPendingChanges();
            return m_workerMeeting->title();
        }),
                  "Standup");
        EXPECT_EQ(m_worker.run([this] { return fetchMeeting(*m_workerContext, "m3") == nullptr; }), true);
    });
    EXPECT_EQ(m_worker.run([this] {
        m_workerContext->processPendingChanges();
        return m_workerMeeting->title();
    }),
              "Planning");
    EXPECT_EQ(m_worker.run([this] { return fetchMeeting(*m_workerContext, "m3") != nullptr; }), true);
}

TEST_F(ContextMergeTest, AWriteTransactionThatThrowsLeavesTheFileAndEveryContextAsBefore) {
    seedMeeting();
    EXPECT_THROW(m_main->writeTransaction([&] {
        m_meeting->setTitle("Planning");
        m_main->save();
        m_main->insert(std::make_shared<Meeting>("m3", "Review", "Room 3"));
        m_main->save();
        m_main->insert(std::make_shared<Meeting>("m4", "Unsaved", "Room 4"));
        throw std::runtime_error("merge failed");
    }),
                 std::runtime_error);
    const auto stored = storedMeetings();
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at("m1").title, "Standup");
    EXPECT_FALSE(m_main->hasChanges());
    // The context reads the rows again as stored, and a later save writes
    // nothing of the failed work.
    EXPECT_EQ(fetchMeeting(*m_main, "m1")->title(), "Standup");
    EXPECT_EQ(fetchMeeting(*m_main, "m3"), nullptr);
    m_main->insert(std::make_shared<Meeting>("m5", "Later", "Room 5"));
    m_main->save();
    EXPECT_EQ(storedMeetings().size(), 3u);
    EXPECT_EQ(storedMeetings().at("m1").title, "Standup");
    EXPECT_EQ(m_worker.run([this] {
        m_workerContext->processPendingChanges();
        return m_workerMeeting->title();
    }),
              "Standup");
    EXPECT_THROW(m_main->writeTransaction([&] { m_main->writeTransaction([] {}); }), PersistenceError);
}

// Each save writes exactly the fields it changed, of its own record type
// and row, however the saves before it changed other fields and types.
TEST_F(ContextMergeTest, SavesOfDifferentFieldsAndTypesWriteExactlyTheirOwnFields) {
    seedMeeting();
    auto note = std::make_shared<Note>("n", "Note", Date(1));
    m_main->insert(note);
    m_main->save();
    struct Step {
        const char* name;
        std::function<void()> edit;
        StoredMeeting m1;
        QString noteTitle;
    };
    const Step steps[] = {
        {"meeting title", [&] { m_meeting->setTitle("A"); }, {"A", "Room 1"}, "Note"},
        {"note title", [&] { note->setTitle("N1"); }, {"A", "Room 1"}, "N1"},
        {"meeting location", [&] { m_meeting->setLocation("L2"); }, {"A", "L2"}, "N1"},
        {"both fields",
         [&] {
             m_meeting->setTitle("B");
             m_meeting->setLocation("L3");
         },
         {"B", "L3"},
         "N1"},
        {"meeting title again", [&] { m_meeting->setTitle("C"); }, {"C", "L3"}, "N1"},
    };
    for (const Step& step : steps) {
        step.edit();
        m_main->save();
        const auto stored = storedMeetings();
        EXPECT_EQ(stored.at("m1"), step.m1) << step.name;
        EXPECT_EQ(stored.at("m2"), (StoredMeeting{"Retro", "Room 2"})) << step.name;
        auto reader = m_container->makeContext();
        const auto notes = reader->fetch<Note>();
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes.front()->title(), step.noteTitle) << step.name;
    }
}

// A save that fails inside a write transaction writes nothing of itself
// even when body catches the error and goes on: a later save keeps what an
// earlier one wrote, and a failed first save fails the whole transaction.
TEST_F(ContextMergeTest, ASaveThatFailsInsideAWriteTransactionLeavesNothingOfItself) {
    struct Case {
        const char* name;
        bool earlierSave;
        bool transactionFails;
        std::map<QString, StoredMeeting> stored;
    };
    const Case cases[] = {
        {"first save fails", false, true, {{"m1", {"Standup", "Room 1"}}, {"m2", {"Retro", "Room 2"}}}},
        {"second save fails", true, false, {{"m1", {"Standup", "Room 1"}}, {"m2", {"Review", "Room 2"}}}},
    };
    seedMeeting();
    // The file refuses one title; the save writes its change of m1 before
    // the insert that meets the refusal.
    executeOutside(
        "CREATE TRIGGER refuse BEFORE INSERT ON \"Meeting\" WHEN NEW.\"title\" = 'Refused' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    for (const Case& c : cases) {
        bool failedSave = false;
        bool failedTransaction = false;
        try {
            m_main->writeTransaction([&] {
                if (c.earlierSave) {
                    fetchMeeting(*m_main, "m2")->setTitle("Review");
                    m_main->save();
                }
                fetchMeeting(*m_main, "m1")->setTitle("Planning");
                m_main->insert(std::make_shared<Meeting>("m3", "Refused", "Room 3"));
                try {
                    m_main->save();
                } catch (const PersistenceError&) {
                    failedSave = true;
                }
                m_main->rollback();
            });
        } catch (const PersistenceError&) {
            failedTransaction = true;
        }
        EXPECT_TRUE(failedSave) << c.name;
        EXPECT_EQ(failedTransaction, c.transactionFails) << c.name;
        EXPECT_EQ(storedMeetings(), c.stored) << c.name;
        EXPECT_EQ(fetchMeeting(*m_main, "m1")->title(), "Standup") << c.name;
    }
}

// Inside a write transaction no other connection commits, so its look-ups
// read the data version once; before and after it they see every commit.
TEST_F(ContextMergeTest, LookUpsInAndAfterAWriteTransactionSeeWhatOtherConnectionsCommitted) {
    seedMeeting();
    const PersistentIdentifier m1 = m_meeting->persistentIdentifier();
    const auto titleOf = [&] {
        const auto record = std::dynamic_pointer_cast<Meeting>(m_main->model(m1));
        return record ? record->title() : QString();
    };
    executeOutside("UPDATE \"Meeting\" SET \"title\" = 'Outside 1' WHERE \"id\" = 'm1'");
    m_main->writeTransaction([&] {
        EXPECT_EQ(titleOf(), "Outside 1");
        m_meeting->setLocation("Room 9");
        m_main->save();
        EXPECT_EQ(titleOf(), "Outside 1");
    });
    executeOutside("UPDATE \"Meeting\" SET \"title\" = 'Outside 2' WHERE \"id\" = 'm1'");
    EXPECT_EQ(titleOf(), "Outside 2");
    m_main->writeTransaction([&] { EXPECT_EQ(titleOf(), "Outside 2"); });
    EXPECT_EQ(storedMeetings().at("m1"), (StoredMeeting{"Outside 2", "Room 9"}));
}

// Transactions begin and end through statements each connection keeps: a
// begin refused by a busy store leaves them usable, and closing the store
// ends every connection.
TEST_F(ContextMergeTest, WritesRefusedByABusyStoreLeaveTheContextWritingOnceItIsFree) {
    StoreConfiguration configuration = StoreConfiguration::file(m_dir.filePath("busy.store"));
    configuration.busyTimeout = std::chrono::milliseconds(0);
    auto container = ModelContainer::open(configuration, meetingSchema());
    auto context = std::make_unique<ModelContext>(container);
    context->insert(std::make_shared<Meeting>("m1", "Standup", "Room 1"));
    context->save();
    const auto meeting = fetchMeeting(*context, "m1");

    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(configuration.path.toUtf8().constData(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"save", [&] { context->save(); }},
        {"write transaction", [&] { context->writeTransaction([&] { context->save(); }); }},
    };
    for (const auto& [name, write] : refused) {
        meeting->setTitle(QStringLiteral("Planning"));
        try {
            write();
            ADD_FAILURE() << name << " went through a store another connection holds";
        } catch (const PersistenceError& error) {
            EXPECT_EQ(error.code(), SQLITE_BUSY) << name << ": " << error.message().toStdString();
        }
    }
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);

    for (int round = 0; round < 3; ++round) {
        const auto row = fetchMeeting(*context, "m1");
        row->setTitle(QStringLiteral("Round %1").arg(round));
        context->save();
        context->writeTransaction([&] {
            context->insert(std::make_shared<Meeting>(QStringLiteral("t%1").arg(round), "Held", "Room 2"));
            context->save();
        });
    }
    EXPECT_EQ(fetchMeeting(*context, "m1")->title(), "Round 2");
    EXPECT_EQ(context->fetchCount<Meeting>(), 4);

    // The last connection to close folds its log into the file and removes it.
    context.reset();
    container.reset();
    EXPECT_FALSE(QFile::exists(configuration.path + "-wal"));
}

TEST_F(ContextMergeTest, ASaveWaitingBehindBackToBackWriteTransactionsGetsTheNextTurn) {
    // SQLite's own wait for the lock is made as short as it gets: a save can
    // only get through between two of the merger's transactions by its turn.
    StoreConfiguration configuration = StoreConfiguration::file(m_dir.filePath("turns.store"));
    configuration.busyTimeout = std::chrono::milliseconds(1);
    const auto container = ModelContainer::open(configuration, meetingSchema());
    ModelContext main(container);
    main.insert(std::make_shared<Meeting>("m1", "Standup", "Room 1"));
    main.insert(std::make_shared<Meeting>("m2", "Retro", "Room 2"));
    main.save();
    const auto meeting = fetchMeeting(main, "m1");

    std::atomic<bool> stop{false};
    std::atomic<int> transactions{0};
    std::thread merger([&] {
        ModelContext context(container);
        int round = 0;
        while (!stop) {
            context.writeTransaction([&] {
                const auto row = fetchMeeting(context, "m2");
                row->setTitle(QStringLiteral("Retro %1").arg(++round));
                context.save();
            });
            ++transactions;
        }
    });
    while (transactions < 3) std::this_thread::yield();
    for (int i = 0; i < 20; ++i) {
        meeting->setTitle(QStringLiteral("Planning %1").arg(i));
        EXPECT_NO_THROW(main.save()) << "save " << i;
    }
    stop = true;
    merger.join();
    EXPECT_EQ(fetchMeeting(main, "m1")->title(), "Planning 19");
    EXPECT_GT(container->longestWriteHold().count(), 0);
}

}  // namespace
}  // namespace orvu::test
