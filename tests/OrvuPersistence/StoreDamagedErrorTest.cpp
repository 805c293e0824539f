/*
 * Builds a small store, closes it, overwrites the root page of one index in the file and then
 * works on it through the runtime. The first test checks that a fetch, a count and a save each
 * report the page as StoreDamagedError; the second checks that, once it has been reported,
 * contexts of the same container refuse to write but still read what is intact. SetUp keeps a hash
 * of the damaged file, and both tests compare against it after closing, because closing a database
 * can write as well.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QCryptographicHash>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <functional>

#include "OrvuPersistence/StoreDamagedError.h"
#include "Support/StoreFileSurgery.h"
#include "TestRecords.h"

namespace orvu::test {
namespace {

using P = Predicate;

QByteArray sha256(const QString& path) {
    return fileSha256(path);
}

// A closed store of notes (indexed by start), a folder and two samples, whose
// note index on "start" has been overwritten.
class StoreDamageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        {
            auto container = ModelContainer::open(StoreConfiguration::file(path()), notesSchema());
            auto context = container->makeContext();
            context->insert(std::make_shared<Folder>("f", "Inbox"));
            // The starts run from 0 to 39, so a query from 10 matches 30 notes and has a real
            // range to walk in the index.
            for (int i = 0; i < 40; ++i)
                context->insert(std::make_shared<Note>(QString("n%1").arg(i), "note", Date(i)));
            for (const char* id : {"s1", "s2"}) context->insert(std::make_shared<Sample>(id));
            context->save();
        }
        // The scope above has released the context and the container, so the log must be gone by
        // now. Pages left in a log would be read in preference to those in the file and could hide
        // the overwritten one.
        ASSERT_FALSE(QFileInfo::exists(path() + "-wal"));
        const auto [root, pageSize] = indexRootPage(path(), "Note", {"start"});
        // Page 1 of an SQLite file holds the header and the schema table. Overwriting it would
        // make the open fail, instead of a later statement.
        ASSERT_GT(root, 1);
        overwritePage(path(), root, pageSize);
        // Hashed after the overwrite, since the damaged state is what has to be preserved.
        m_damaged = sha256(path());
    }

    QString path() const { return m_dir.filePath("notes.store"); }

    // The file as damaged, and a write-ahead log that holds nothing.
    void expectFileUntouched(const char* when) {
        EXPECT_EQ(sha256(path()), m_damaged) << when;
        // QFileInfo gives size 0 for a file that does not exist, so a missing log passes as well
        // as an empty one.
        EXPECT_EQ(QFileInfo(path() + "-wal").size(), 0) << when;
    }

    QTemporaryDir m_dir;
    QByteArray m_damaged;
};

FetchDescriptor notesFrom(double start) {
    FetchDescriptor descriptor;
    // Both the range and the order are on start, which steers the query to the damaged index. A
    // plain fetch of all notes does not depend on it.
    descriptor.predicate = P::field("start") >= Date(start);
    descriptor.sortBy = {SortDescriptor::forward("start")};
    return descriptor;
}

TEST_F(StoreDamageTest, DamageIsItsOwnErrorWhereverAStatementFirstMeetsIt) {
    struct Case {
        const char* where;
        std::function<void(ModelContext&)> meet;
    };
    // The fetch and the count meet the page while searching by start. The save meets it because a
    // new note needs an entry in that index too.
    const Case cases[] = {
        {"fetch", [](ModelContext& c) { c.fetch<Note>(notesFrom(10)); }},
        {"count", [](ModelContext& c) { c.fetchCount<Note>(P::field("start") >= Date(10)); }},
        {"save",
         [](ModelContext& c) {
             c.insert(std::make_shared<Note>("new", "note", Date(99)));
             c.save();
         }},
    };
    for (const Case& c : cases) {
        // The open reads only the schema, so it does not meet the damaged page.
        auto container = ModelContainer::open(StoreConfiguration::file(path()), notesSchema());
        // Each case opens its own container, as damage once found is remembered: after the fetch
        // case, a save in the same container would be refused up front with another message.
        auto context = container->makeContext();
        try {
            c.meet(*context);
            ADD_FAILURE() << c.where << ": the damaged page went unnoticed";
        } catch (const StoreDamagedError& error) {
            EXPECT_EQ(error.domain(), "SQLite") << c.where;
            EXPECT_EQ(error.code(), SQLITE_CORRUPT) << c.where;
            EXPECT_TRUE(
                error.message().contains("the store file is damaged (database disk image is malformed); "
                                         "it is kept as it is and nothing more is written to it"))
                << c.where << ": " << error.message().toStdString();
        }
        // The context and the container are released before the file is compared, so anything
        // written on closing would show up too.
        context.reset();
        container.reset();
        expectFileUntouched(c.where);
    }
}

TEST_F(StoreDamageTest, OnceDamageIsMetNoContextWritesAndIntactRowsStayReadable) {
    auto container = ModelContainer::open(StoreConfiguration::file(path()), notesSchema());
    auto other = container->makeContext();  // made before the damage was found
    // Loaded while the damage is still unknown, so the write below starts from an ordinary record.
    auto folder = other->fetch<Folder>().at(0);
    {
        auto reader = container->makeContext();
        // This read is what makes the damage known. The contexts used for writing below never
        // touch the bad page themselves.
        EXPECT_THROW(reader->fetch<Note>(notesFrom(10)), StoreDamagedError);
    }

    // Neither table of these writes has a damaged page, yet both are refused,
    // and every pending change stays for a later save.
    folder->setName("Renamed");
    other->insert(std::make_shared<Sample>("s3"));
    try {
        other->save();
        ADD_FAILURE() << "a damaged store was written";
    } catch (const StoreDamagedError& error) {
        EXPECT_EQ(error.code(), SQLITE_CORRUPT);
        EXPECT_TRUE(error.message().startsWith("store write refused: the store file is damaged ("))
            << error.message().toStdString();
    }
    EXPECT_TRUE(other->hasChanges());
    // Made after the discovery, in contrast to the context above, and refused all the same.
    auto later = container->makeContext();
    later->insert(std::make_shared<Folder>("g", "Later"));
    EXPECT_THROW(later->save(), StoreDamagedError);

    auto reader = container->makeContext();
    QStringList samples;
    for (const auto& sample : reader->fetch<Sample>()) samples << sample->id();
    // The pending "s3" belongs to another context and was never saved, so it must not appear here.
    EXPECT_EQ(samples, (QStringList{"s1", "s2"}));
    EXPECT_EQ(reader->fetch<Folder>().at(0)->name(), "Inbox");
    EXPECT_EQ(reader->fetch<Note>().size(), 40u);  // the table itself is intact

    // Compared once with the contexts still open and once after the last of them is gone, to tell
    // a write during use from one made on closing.
    expectFileUntouched("while open");
    reader.reset();
    later.reset();
    other.reset();
    container.reset();
    expectFileUntouched("after closing");
}

}  // namespace
}  // namespace orvu::test
