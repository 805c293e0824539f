/*
 * Writes records to a store file in a temporary directory, reads them back through other contexts
 * and compares their fields with what was written. The fixture opens one container per test and
 * the tests take their contexts from it; a new context has to get its records from the store,
 * which is the path under test. Two tests alter rows through a separate SQLite connection, to put
 * NULLs or values of another storage class into columns. Expectations are lists of field positions
 * and values, so the schemas, the field enums and these lists have to change together.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>

#include "TestRecords.h"

namespace orvu::test {
namespace {

using P = Predicate;

// More columns than one SQL function call takes, of every stored type,
// alternately required and optional.
class Wide : public PersistentModel {
public:
    static constexpr int kFieldCount = 130;
    static const EntitySchema& entitySchema() {
        static const EntitySchema schema = [] {
            const FieldType types[] = {FieldType::Text, FieldType::Integer, FieldType::Double,
                                       FieldType::Data, FieldType::Date,    FieldType::Bool};
            EntitySchema s;
            s.name = "Wide";
            for (int i = 0; i < kFieldCount; ++i) {
                FieldSpec field;
                field.name = QStringLiteral("f%1").arg(i);
                // The cycle of six types and the alternation of two line up, so a type is required
                // or optional throughout: f0 and f6 are required Text, f1 and f7 optional Integer,
                // f2 and f8 required Double.
                field.type = types[i % 6];
                field.optional = i % 2 == 1;
                s.fields.push_back(field);
            }
            s.makeRecord = &makeRestoredRecord<Wide>;
            return s;
        }();
        return schema;
    }
    Wide() : PersistentModel(entitySchema()) {}
    explicit Wide(Restoring) : PersistentModel(entitySchema()) {}
};

// Records read from the store keep their row as read and make each field's
// value when it is first used; these tests pin that such records behave as if
// every field had been read with the row.
class PersistentModelTest : public ::testing::Test {
protected:
    // The field number is a position in the record's schema, and for Sample also the value of its
    // Field enumerator, so one number serves value(), setValue() and the lookup of the column's
    // name.
    struct Stored {
        int field;
        Value value;
    };

    void SetUp() override {
        // A fatal assertion leaves SetUp before a store is opened without a directory. The
        // framework builds a new fixture for each test, so no test sees rows of another.
        ASSERT_TRUE(m_dir.isValid());
        m_container = ModelContainer::open(StoreConfiguration::file(path()), notesSchema());
    }

    QString path() const { return m_dir.filePath("test.store"); }

    // Changes the store's rows behind the runtime's back, as another writer would.
    void executeOutside(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        // Only an expectation, unlike the open above, so a failing statement is reported with its
        // text and the connection is still closed.
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }

    // The values of the "full" sample, one per stored field.
    static std::vector<Stored> fullValues() {
        // Listed in the order of Sample's Field enum, because callers index this list by field and
        // take the id from its front. The values are ones a careless conversion would lose:
        // -9007199254740993 is -(2^53 + 1), which a double would round to ...992; the name has
        // non-ASCII characters and an embedded NUL, where a C string would end; and the optional
        // fields hold an empty text, 0, false and empty bytes, which must not turn into absent
        // values.
        return {
            {Sample::kId, QStringLiteral("full")},
            {Sample::kFlag, false},
            {Sample::kCount, qint64(-9007199254740993)},
            {Sample::kRatio, 0.1},
            {Sample::kName, QString(QStringLiteral("Grüße 👋") + QChar(0) + QStringLiteral("after a NUL"))},
            {Sample::kBlob, QByteArray("\0\x01\xff", 3)},
            {Sample::kWhen, Date(791596800.125)},
            {Sample::kMaybeName, QString("")},
            {Sample::kMaybeCount, 0},
            {Sample::kMaybeFlag, false},
            {Sample::kMaybeWhen, Date(-1.5)},
            {Sample::kMaybeBlob, QByteArray("")},
            {Sample::kMaybeRatio, 2.5},
        };
    }

    void saveFullSample() {
        auto full = std::make_shared<Sample>("full");
        // Covers all of the fields, so no declared default is left in this record. The "other"
        // record below sets nothing but its id and keeps every default.
        for (const Stored& s : fullValues()) full->setValue(s.field, s.value);
        auto context = m_container->makeContext();
        context->insert(full);
        context->insert(std::make_shared<Sample>("other"));
        context->save();
    }

    static std::shared_ptr<Sample> fetchSample(ModelContext& context, const QString& id) {
        // Answers null when the id matches no row or several, so callers assert on the result
        // before they use it.
        const auto rows = context.fetch<Sample>({P::field("id") == id});
        return rows.size() == 1 ? rows.front() : nullptr;
    }

    static void expectValues(const PersistentModel& record, const std::vector<Stored>& expected) {
        // Compares the listed fields and no others, so a test may pass part of a record.
        for (const Stored& s : expected)
            EXPECT_EQ(record.value(s.field), s.value)
                << "field " << record.entitySchema().fields[size_t(s.field)].name.toStdString() << ": "
                << record.value(s.field).debugText().toStdString();
    }

    // Declared before the container so that it is destroyed after it: the fixture lets go of the
    // store before its directory is removed.
    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
};

TEST_F(PersistentModelTest, RestoredFieldsReadAsStoredLongAfterTheirStatementMovedOn) {
    saveFullSample();
    auto context = m_container->makeContext();
    // The record is held without reading any field but its identifier until the very end, so its
    // values have to survive everything that runs in between.
    const auto first = context->fetch<Sample>({P::field("id") == "full"});
    ASSERT_EQ(first.size(), 1u);
    // The same cached statement runs again over other rows, then the context
    // reads through a single-row lookup too; nothing of the first record was read.
    EXPECT_EQ(context->fetch<Sample>({P::field("id") == "other"}).size(), 1u);
    EXPECT_EQ(context->fetchCount<Sample>(), 2);
    // A second context looks the same row up by identifier and is then released, so byIdentifier
    // must give its values with the context that loaded it gone.
    auto other = m_container->makeContext();
    const auto byIdentifier = other->model(first.front()->persistentIdentifier());
    ASSERT_NE(byIdentifier, nullptr);
    other.reset();

    expectValues(*first.front(), fullValues());
    expectValues(*byIdentifier, fullValues());
    // Making the values on first use must not count as an edit, neither on the record nor on its
    // context.
    EXPECT_FALSE(first.front()->hasChanges());
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(PersistentModelTest, ANullColumnReadsAsTheInitialValueOfARequiredFieldAndAbsentInAnOptionalOne) {
    saveFullSample();
    // The column named when is quoted because WHEN is an SQL keyword. The id is left alone, so the
    // row can still be found.
    executeOutside(
        "UPDATE Sample SET flag=NULL, count=NULL, ratio=NULL, name=NULL, blob=NULL, \"when\"=NULL, "
        "maybeName=NULL, maybeCount=NULL, maybeFlag=NULL, maybeWhen=NULL, maybeBlob=NULL, maybeRatio=NULL "
        "WHERE id='full'");
    // Made after the outside update, so the row is read from the store with its NULLs.
    auto context = m_container->makeContext();
    auto sample = fetchSample(*context, "full");
    ASSERT_NE(sample, nullptr);
    // A required field without a declared default falls back to the plain value of its type, such
    // as 0.0 or empty bytes. Flag and count fall back to true and 7, which sets a default apart
    // from a NULL merely converted to false or 0.
    expectValues(*sample, {
                              {Sample::kFlag, true},        // declared default
                              {Sample::kCount, qint64(7)},  // declared default
                              {Sample::kRatio, 0.0},
                              {Sample::kName, QStringLiteral("unnamed")},
                              {Sample::kBlob, QByteArray()},
                              {Sample::kWhen, Date()},
                              {Sample::kMaybeName, Value()},
                              {Sample::kMaybeCount, Value()},
                              {Sample::kMaybeFlag, Value()},
                              {Sample::kMaybeWhen, Value()},
                              {Sample::kMaybeBlob, Value()},
                              {Sample::kMaybeRatio, Value()},
                          });
    EXPECT_EQ(sample->maybeName(), std::nullopt);
    EXPECT_FALSE(sample->hasChanges());
}

// Per field: a read or a write of the stored value is no change; a real write
// is one, rollback brings back every stored value, and a save of the change
// keeps every field that was never read.
TEST_F(PersistentModelTest, OnlyARealWriteChangesARestoredRecordAndRollbackOrSaveKeepsEveryOtherField) {
    saveFullSample();
    const std::vector<Stored> stored = fullValues();
    // One write per field, each different from the stored value. Several of them go from a present
    // but empty value to an absent one, such as maybeCount from 0 to nothing, which has to count
    // as a change too.
    const std::vector<Stored> writes = {
        {Sample::kId, QStringLiteral("renamed")},
        {Sample::kFlag, true},
        {Sample::kCount, qint64(1)},
        {Sample::kRatio, 0.2},
        {Sample::kName, QStringLiteral("other")},
        {Sample::kBlob, QByteArray("x")},
        {Sample::kWhen, Date(1)},
        {Sample::kMaybeName, Value()},
        {Sample::kMaybeCount, Value()},
        {Sample::kMaybeFlag, true},
        {Sample::kMaybeWhen, Value()},
        {Sample::kMaybeBlob, Value()},
        {Sample::kMaybeRatio, 3.5},
    };
    for (const Stored& write : writes) {
        const std::string name = Sample::entitySchema().fields[size_t(write.field)].name.toStdString();
        // The expected record is the stored one with a single field replaced. For the write to
        // ratio that means 0.2 in place of 0.1 and twelve values as they were.
        std::vector<Stored> expected = stored;
        for (Stored& s : expected)
            if (s.field == write.field) s.value = write.value;
        const Value before = stored[size_t(write.field)].value;
        {
            auto context = m_container->makeContext();
            auto sample = fetchSample(*context, "full");
            ASSERT_NE(sample, nullptr) << name;
            EXPECT_EQ(sample->value(write.field), before) << name;
            // Writes back the value just read, which must leave both the record and the context
            // without changes.
            sample->setValue(write.field, before);
            EXPECT_FALSE(sample->hasChanges()) << name;
            EXPECT_FALSE(context->hasChanges()) << name;

            sample->setValue(write.field, write.value);
            EXPECT_TRUE(sample->hasChanges()) << name;
            EXPECT_TRUE(context->hasChanges()) << name;
            context->rollback();
            EXPECT_FALSE(sample->hasChanges()) << name;
            expectValues(*sample, stored);

            // The rollback dropped the first write, so it is made again, this time to be saved.
            sample->setValue(write.field, write.value);
            context->save();
            EXPECT_FALSE(sample->hasChanges()) << name;
            expectValues(*sample, expected);
        }
        auto reader = m_container->makeContext();
        // Looks up by the expected id: "renamed" in the round that writes the id and "full" in the
        // others. The new context shows what reached the store, not what the writing context
        // remembers.
        auto saved = fetchSample(*reader, expected.front().value.toText());
        ASSERT_NE(saved, nullptr) << name;
        // The next round fetches "full" and compares with the original values again, so this round
        // has to undo its change, including a changed id.
        expectValues(*saved, expected);
        // Back to the stored values for the next field.
        for (const Stored& s : stored) saved->setValue(s.field, s.value);
        reader->save();
    }
}

TEST_F(PersistentModelTest, AColumnOfAnotherStorageClassReadsAsItsColumnWouldInTheFieldsType) {
    saveFullSample();
    // Alters "other", whose count and flag are the defaults 7 and true. The expected 0 and false
    // can therefore come only from converting the text, not from falling back to a default as a
    // NULL does.
    executeOutside(
        "UPDATE Sample SET count='many', ratio='x', \"when\"='y', flag='yes', name=X'4142', blob=12, "
        "maybeCount=2.75, maybeRatio=3, maybeName=-42.5 WHERE id='other'");
    auto context = m_container->makeContext();
    auto sample = fetchSample(*context, "other");
    ASSERT_NE(sample, nullptr);
    // These are SQLite's own conversions: text without a leading number gives 0, a real asked for
    // as an integer loses its fraction (2.75 gives 2), a blob read as text keeps its bytes
    // (X'4142' gives AB), and a number read as text or bytes is written out in digits.
    expectValues(*sample, {
                              {Sample::kCount, qint64(0)},
                              {Sample::kRatio, 0.0},
                              {Sample::kWhen, Date(0)},
                              {Sample::kFlag, false},
                              {Sample::kName, QStringLiteral("AB")},
                              {Sample::kBlob, QByteArray("12")},
                              {Sample::kMaybeCount, qint64(2)},
                              {Sample::kMaybeRatio, 3.0},
                              {Sample::kMaybeName, QStringLiteral("-42.5")},
                          });
}

TEST_F(PersistentModelTest, ARecordTypeWithMoreColumnsThanOnePackedReadTakesReadsTheSame) {
    // Wide is not part of the notes schema, so it gets a file and a container of its own in the
    // same directory.
    const QString widePath = m_dir.filePath("wide.store");
    const VersionedSchema schema{{1, 0, 0}, {&Wide::entitySchema()}};
    auto container = ModelContainer::open(StoreConfiguration::file(widePath), schema);
    auto written = std::make_shared<Wide>();
    // Sets every third field and leaves the two between at their initial values, so the row mixes
    // written and untouched columns.
    for (int i = 0; i < Wide::kFieldCount; i += 3) {
        switch (Wide::entitySchema().fields[size_t(i)].type) {
            case FieldType::Text:
                written->setValue(i, QStringLiteral("text %1").arg(i));
                break;
            case FieldType::Integer:
                written->setValue(i, qint64(i) * 1000000007);
                break;
            case FieldType::Double:
                written->setValue(i, i + 0.5);
                break;
            case FieldType::Data:
                written->setValue(i, QByteArray::number(i));
                break;
            case FieldType::Date:
                written->setValue(i, Date(i * 86400.0));
                break;
            case FieldType::Bool:
                written->setValue(i, true);
                break;
            default:
                break;
        }
    }
    std::vector<Stored> expected;
    // Taken from the record in memory before it is saved, untouched fields included, so that the
    // reading side can be compared over all 130 positions.
    for (int i = 0; i < Wide::kFieldCount; ++i) expected.push_back({i, written->value(i)});
    {
        auto context = container->makeContext();
        context->insert(written);
        context->save();
    }
    auto context = container->makeContext();
    const auto rows = context->fetch<Wide>();
    ASSERT_EQ(rows.size(), 1u);
    expectValues(*rows.front(), expected);
    // These two compare with literal values, as the list above came from a record of the same
    // class. Positions 1 and 2 are not multiples of 3, so the loop never set them.
    EXPECT_EQ(rows.front()->value(1), Value());     // optional, never set
    EXPECT_EQ(rows.front()->value(2), Value(0.0));  // required, never set
}

TEST_F(PersistentModelTest, UnsavedChangesOfRestoredRecordsFilterAndSortByFieldsNeverRead) {
    {
        auto context = m_container->makeContext();
        context->insert(std::make_shared<Note>("a", "A", Date(3)));
        context->insert(std::make_shared<Note>("b", "B", Date(2)));
        context->insert(std::make_shared<Note>("c", "C", Date(1)));
        context->save();
    }
    // A new context, so the notes come from the store instead of being the objects inserted above.
    auto context = m_container->makeContext();
    auto notes = context->fetch<Note>();
    ASSERT_EQ(notes.size(), 3u);
    // The notes are now a (Z, 3), b (B, 2) and c (C, 4), while the store still holds a (A, 3) and
    // c (C, 1). The expectations below take notes[0] to be a and notes[2] to be c.
    notes[0]->setTitle("Z");
    notes[2]->setValue(Note::kStart, Date(4));

    auto ids = [&](const FetchDescriptor& descriptor) {
        QStringList out;
        for (const auto& note : context->fetch<Note>(descriptor)) out << note->id();
        return out;
    };
    FetchDescriptor lateByStart;
    lateByStart.predicate = P::field("start") >= Date(2);
    lateByStart.sortBy = {SortDescriptor::forward("start")};
    // By stored values c would drop out, as its start was 1. With the pending 4 it passes the
    // filter and sorts last, after b with 2 and a with 3.
    EXPECT_EQ(ids(lateByStart), (QStringList{"b", "a", "c"}));
    // No stored row has this title, so the match can come only from the unsaved change.
    EXPECT_EQ(ids({P::field("title") == "Z"}), QStringList{"a"});
    FetchDescriptor byTitle;
    byTitle.sortBy = {SortDescriptor::reverse("title")};
    // Descending titles are Z, C, B. The stored titles would have given c, b, a.
    EXPECT_EQ(ids(byTitle), (QStringList{"a", "c", "b"}));
}

}  // namespace
}  // namespace orvu::test
