#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>
#include <stdexcept>

#include "OrvuPersistence/PersistenceError.h"
#include "TestRecords.h"

namespace orvu::test {
namespace {

using P = Predicate;

// A fetch that names the fields it reads still hands out whole records: the
// other fields are read from the rows when first used. These tests pin that
// such records read what a full fetch would have read, whatever happened to
// the rows, the contexts and the records in between.
class FetchNamedFieldsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_container = ModelContainer::open(StoreConfiguration::file(path()), notesSchema());
        auto context = m_container->makeContext();
        auto folder = std::make_shared<Folder>("f", "Inbox");
        context->insert(folder);
        for (const auto& [id, title, start] : {std::tuple{"a", "A", 3.0}, {"b", "B", 2.0}, {"c", "C", 1.0}}) {
            auto note = std::make_shared<Note>(id, title, Date(start));
            note->setFolder(folder);
            context->insert(note);
        }
        auto sample = std::make_shared<Sample>("full");
        sample->setValue(Sample::kName, QStringLiteral("Grüße"));
        sample->setValue(Sample::kBlob, QByteArray("\0\x01", 2));
        sample->setValue(Sample::kWhen, Date(791596800.125));
        sample->setValue(Sample::kMaybeCount, 0);
        sample->setValue(Sample::kMaybeRatio, 2.5);
        context->insert(sample);
        context->save();
    }

    QString path() const { return m_dir.filePath("named.store"); }

    void executeOutside(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }

    // The notes by id, reading their ids only.
    static std::vector<std::shared_ptr<Note>> notesReadingIds(ModelContext& context) {
        FetchDescriptor descriptor;
        descriptor.sortBy = {SortDescriptor::forward("id")};
        descriptor.propertiesToFetch = {QStringLiteral("id")};
        return context.fetch<Note>(descriptor);
    }

    // Every field of `record` as a fetch of every field reads it in a fresh context.
    void expectAsStored(const PersistentModel& record) {
        auto fresh = m_container->makeContext();
        const auto rows = fresh->fetch(record.entitySchema(), {P::field("id") == record.value(0)});
        ASSERT_EQ(rows.size(), 1u);
        for (size_t f = 0; f < record.entitySchema().fields.size(); ++f) {
            if (record.entitySchema().fields[f].isRelationship()) continue;
            EXPECT_EQ(record.value(int(f)), rows.front()->value(int(f)))
                << record.entitySchema().fields[f].name.toStdString();
        }
    }

    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
};

TEST_F(FetchNamedFieldsTest, RecordsReadEveryFieldAndReferenceAsStoredAndUnknownNamesAreRefused) {
    auto context = m_container->makeContext();
    FetchDescriptor sampleByName;
    sampleByName.propertiesToFetch = {QStringLiteral("name")};
    const auto samples = context->fetch<Sample>(sampleByName);
    ASSERT_EQ(samples.size(), 1u);
    expectAsStored(*samples.front());
    EXPECT_EQ(samples.front()->maybeCount(), 0);
    EXPECT_EQ(samples.front()->maybeName(), std::nullopt);

    const auto notes = notesReadingIds(*context);
    ASSERT_EQ(notes.size(), 3u);
    ASSERT_NE(notes[1]->folder(), nullptr);
    EXPECT_EQ(notes[1]->folder()->name(), "Inbox");
    for (const auto& note : notes) expectAsStored(*note);
    // A full fetch of held records hands out the same objects.
    EXPECT_EQ(context->fetch<Note>({P::field("id") == "b"}).front(), notes[1]);

    FetchDescriptor unknown;
    unknown.propertiesToFetch = {QStringLiteral("nonsense")};
    try {
        context->fetch<Note>(unknown);
        FAIL() << "a field the record type lacks was fetched";
    } catch (const PersistenceError& error) {
        EXPECT_EQ(error.code(), int(PersistenceError::Code::InvalidSchema));
    }
}

TEST_F(FetchNamedFieldsTest, UnreadFieldsFollowCommitsOfOtherContextsAndWritersOutside) {
    auto context = m_container->makeContext();
    const auto notes = notesReadingIds(*context);
    ASSERT_EQ(notes.size(), 3u);

    auto other = m_container->makeContext();
    const auto otherA = other->fetch<Note>({P::field("id") == "a"}).front();
    otherA->setTitle("A2");
    other->save();
    context->processPendingChanges();  // taken in before the group is read
    const auto otherB = other->fetch<Note>({P::field("id") == "b"}).front();
    otherB->setTitle("B2");
    other->save();  // not taken in yet: the group reads it from the row
    EXPECT_EQ(notes[0]->title(), "A2");
    EXPECT_EQ(notes[1]->title(), "B2");
    EXPECT_EQ(notes[2]->title(), "C");

    // A writer outside the container: the next fetch naming fields brings
    // held records up to their rows, unread or read.
    executeOutside("UPDATE Note SET title='C3', start=9 WHERE id='c'");
    const auto again = notesReadingIds(*context);
    ASSERT_EQ(again.size(), 3u);
    EXPECT_EQ(again[2], notes[2]);
    EXPECT_EQ(notes[2]->title(), "C3");
    EXPECT_EQ(notes[2]->start(), Date(9));

    // A row another context deletes before its group was read: the record
    // reads as deleted, and what it never read as a NULL column.
    const auto fresh = notesReadingIds(*context);
    const auto otherC = other->fetch<Note>({P::field("id") == "c"}).front();
    other->remove(otherC);
    other->save();
    context->processPendingChanges();
    EXPECT_TRUE(fresh[2]->isDeleted());
    EXPECT_EQ(fresh[2]->id(), "c");
}

TEST_F(FetchNamedFieldsTest, DeletedRecordsAndRecordsOutlivingTheirContextKeepTheirStoredValues) {
    std::vector<std::shared_ptr<Note>> notes;
    {
        auto context = m_container->makeContext();
        notes = notesReadingIds(*context);
        ASSERT_EQ(notes.size(), 3u);
        context->remove(notes[0]);
        context->save();
        EXPECT_TRUE(notes[0]->isDeleted());
        EXPECT_EQ(notes[0]->title(), "A");
        EXPECT_EQ(notes[0]->start(), Date(3));
    }
    EXPECT_EQ(notes[1]->title(), "B");
    EXPECT_EQ(notes[2]->start(), Date(1));

    // A failed write transaction drops its rows: a record fetched inside it
    // never reads a value only the rolled back save wrote.
    auto context = m_container->makeContext();
    std::vector<std::shared_ptr<Note>> inside;
    EXPECT_THROW(context->writeTransaction([&] {
        context->insert(std::make_shared<Note>("d", "D", Date(4)));
        context->save();
        inside = notesReadingIds(*context);
        throw std::runtime_error("abandoned");
    }),
                 std::runtime_error);
    ASSERT_EQ(inside.size(), 3u);
    EXPECT_EQ(inside[0]->title(), "B");
    EXPECT_EQ(inside[2]->id(), "d");
    EXPECT_EQ(inside[2]->title(), "");
    EXPECT_EQ(context->fetchCount<Note>(), 2);
}

TEST_F(FetchNamedFieldsTest, AWriteSavesOnlyItsFieldAndRollbackPutsTheStoredValueBack) {
    auto context = m_container->makeContext();
    FetchDescriptor byId;
    byId.propertiesToFetch = {QStringLiteral("id")};
    auto sample = context->fetch<Sample>(byId).front();
    sample->setValue(Sample::kCount, qint64(5));
    context->rollback();
    EXPECT_EQ(sample->count(), 7);
    EXPECT_FALSE(context->hasChanges());

    sample->setValue(Sample::kName, QStringLiteral("renamed"));
    context->save();
    EXPECT_EQ(sample->name(), "renamed");
    expectAsStored(*sample);
    EXPECT_EQ(sample->blob(), QByteArray("\0\x01", 2));
}

}  // namespace
}  // namespace orvu::test
