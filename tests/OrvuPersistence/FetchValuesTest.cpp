/*
 * Runs descriptors through fetchValues, which hands out plain values, and checks the result
 * against literal expectations and, in some tests, against viaRecords, which fetches records and
 * reads the same fields from them. The literals catch a mistake that both ways of reading would
 * share. SetUp saves six notes and three samples to a new store before each test; the tests then
 * change them through a context or, with executeOutside, over a separate SQLite connection.
 * Expected ids depend on the order of insertion, and a value's column is the position of its name
 * in the list of fields passed.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QtCore/QTemporaryDir>
#include <algorithm>
#include <stdexcept>

#include "OrvuPersistence/PersistenceError.h"
#include "TestRecords.h"

namespace orvu::test {
namespace {

using P = Predicate;

// Holds only literals so that the table below can be constexpr; start becomes a Date where a note
// is built or compared.
struct NoteRow {
    const char* id;
    const char* title;
    double start;
};

// Insertion (row-key) order, title order and start order all differ.
constexpr NoteRow kNotes[] = {
    {"n1", "Delta", 40}, {"n2", "Alpha", 10}, {"n3", "Charlie", 30},
    {"n4", "Alpha", 50}, {"n5", "Bravo", 20}, {"n6", "Echo", 60},
};

// Reading field values without records: the rows, their order and each
// value must be those a fetch of the same descriptor gives.
class FetchValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_container = ModelContainer::open(StoreConfiguration::file(path()), notesSchema());
        auto context = m_container->makeContext();
        for (const NoteRow& row : kNotes)
            context->insert(std::make_shared<Note>(row.id, row.title, Date(row.start)));
        auto full = std::make_shared<Sample>("full");
        full->setValue(Sample::kName, QStringLiteral("Grüße"));
        // The length is given because the first byte is zero, which would otherwise end the
        // string.
        full->setValue(Sample::kBlob, QByteArray("\0\x01", 2));
        // The fraction is an eighth, which a double holds exactly, so the tests can compare the
        // date for equality.
        full->setValue(Sample::kWhen, Date(791596800.125));
        // A stored zero must stay distinct from an absent value, which is why the optional count
        // is set to 0 here. Its maybeName is left unset, so one optional field is null even in
        // this record.
        full->setValue(Sample::kMaybeCount, 0);
        full->setValue(Sample::kMaybeRatio, 2.5);
        full->setValue(Sample::kMaybeBlob, QByteArray(""));
        context->insert(full);
        // These two keep their initial values; a test that needs NULLs or mismatched types in them
        // writes those straight to the rows.
        context->insert(std::make_shared<Sample>("bare"));
        context->insert(std::make_shared<Sample>("odd"));
        context->save();
    }

    QString path() const { return m_dir.filePath("values.store"); }

    // Runs one statement past the container and its contexts. No transaction is open on this
    // connection, so SQLite commits the change before the call returns. A failed open ends only
    // this helper, not the test that called it.
    void executeOutside(const char* sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(db);
    }

    // The values of `fields` as the records of a fetch read them.
    static std::vector<std::vector<Value>> viaRecords(ModelContext& context, const EntitySchema& entity,
                                                      const FetchDescriptor& descriptor,
                                                      const std::vector<QString>& fields) {
        std::vector<std::vector<Value>> rows;
        for (const auto& record : context.fetch(entity, descriptor)) {
            std::vector<Value>& row = rows.emplace_back();
            for (const QString& name : fields) {
                const auto& all = entity.fields;
                const auto f =
                    std::find_if(all.begin(), all.end(), [&](const FieldSpec& s) { return s.name == name; });
                row.push_back(record->value(int(f - all.begin())));
            }
        }
        return rows;
    }

    // The column is where "id" stands in the requested fields: 1 for start, id, title and 0 for
    // id, title. A row too short for it throws from at().
    static QStringList idsOf(const std::vector<std::vector<Value>>& rows, size_t column) {
        QStringList ids;
        for (const auto& row : rows) ids << row.at(column).toText();
        return ids;
    }

    // Declared before the container so that it is destroyed after it: the fixture lets go of the
    // store before the directory is removed.
    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
};

// The ids are listed in the order the rows must come, not as a set.
struct DescriptorCase {
    const char* what;
    FetchDescriptor descriptor;
    QStringList ids;
};

TEST_F(FetchValuesTest, ReadsTheNamedFieldsInOrderOfTheRowsAFetchSelects) {
    const auto titleFrom = [](const char* title) { return P::field("title") >= Value(title); };
    const auto withIndex = [](FetchDescriptor d) {
        d.indexedBy = {QStringLiteral("title"), QStringLiteral("start")};
        return d;
    };
    FetchDescriptor firstTwo;
    firstTwo.fetchLimit = 2;
    // By start the notes run n2, n5, n3, n1, n4, n6. Skipping one and taking three gives n5, n3,
    // n1; a limit applied before the offset would leave only n5 and n3.
    FetchDescriptor middleByStart;
    middleByStart.sortBy = {SortDescriptor::forward("start")};
    middleByStart.fetchOffset = 1;
    middleByStart.fetchLimit = 3;
    // Both title filters drop the two notes titled Alpha, n2 and n4. The start range then also
    // drops n6, whose 60 is not below 45.
    const std::vector<DescriptorCase> cases = {
        {"everything, insertion order", {}, {"n1", "n2", "n3", "n4", "n5", "n6"}},
        // The index hands the rows over in title order; without sort keys
        // they still come in insertion order.
        {"filter through the title index", withIndex({titleFrom("Bravo")}), {"n1", "n3", "n5", "n6"}},
        {"filter and start range",
         {titleFrom("B") && P::field("start") < Value(Date(45))},
         {"n1", "n3", "n5"}},
        {"title order, ties in insertion order",
         {{}, {SortDescriptor::forward("title")}},
         {"n2", "n4", "n5", "n3", "n1", "n6"}},
        {"start, newest first",
         {{}, {SortDescriptor::reverse("start")}},
         {"n6", "n4", "n1", "n3", "n5", "n2"}},
        {"offset and limit after the sort", middleByStart, {"n5", "n3", "n1"}},
        {"limit without sort keys", firstTwo, {"n1", "n2"}},
        {"nothing matches", {P::field("title") == Value("Zulu")}, {}},
    };
    const std::vector<QString> fields = {"start", "id", "title"};
    auto context = m_container->makeContext();
    for (const DescriptorCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rows = context->fetchValues<Note>(c.descriptor, fields);
        EXPECT_EQ(idsOf(rows, 1), c.ids);
        EXPECT_EQ(rows, viaRecords(*context, Note::entitySchema(), c.descriptor, fields));
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 3u);
            // Looked up by the id the row carries, not by its position, so this checks that start
            // and title belong to the same note whatever the order.
            const NoteRow& stored =
                *std::find_if(std::begin(kNotes), std::end(kNotes),
                              [&](const NoteRow& n) { return row[1].toText() == QString::fromLatin1(n.id); });
            EXPECT_EQ(row[0], Value(Date(stored.start)));
            EXPECT_EQ(row[2], Value(stored.title));
        }
    }
}

TEST_F(FetchValuesTest, ValuesOfEveryTypeReadAsARecordReadsThem) {
    // A required field NULL behind the store reads as its initial value,
    // as a record reads it; an absent optional field is a null value.
    executeOutside("UPDATE \"Sample\" SET \"name\" = NULL, \"count\" = NULL WHERE \"id\" = 'bare'");
    // Values of another storage class than their column's convert as SQLite
    // converts them, the same way for both reads.
    executeOutside(
        "UPDATE \"Sample\" SET \"name\" = 42, \"count\" = '12', \"ratio\" = '2.5', \"flag\" = 'yes', "
        "\"blob\" = 'text', \"maybeWhen\" = '7', \"maybeName\" = x'4869' WHERE \"id\" = 'odd'");
    // Asks for all fields in schema order, so the Sample constants index a row directly. This
    // needs an entity without relationships, because fetchValues refuses those.
    std::vector<QString> fields;
    for (const FieldSpec& field : Sample::entitySchema().fields) fields.push_back(field.name);
    // Sorting by id gives bare, full, odd, while they were inserted as full, bare, odd.
    FetchDescriptor byId{{}, {SortDescriptor::forward("id")}};
    auto context = m_container->makeContext();
    const auto rows = context->fetchValues<Sample>(byId, fields);
    ASSERT_EQ(rows.size(), 3u);
    // The records come from a context of their own, so neither read can lean on objects the other
    // has loaded. The temporary context lives until the whole expression is done.
    EXPECT_EQ(rows, viaRecords(*m_container->makeContext(), Sample::entitySchema(), byId, fields));

    const std::vector<Value>& bare = rows[0];
    EXPECT_EQ(bare[Sample::kId], Value("bare"));
    EXPECT_EQ(bare[Sample::kName], Value("unnamed"));
    EXPECT_EQ(bare[Sample::kCount], Value(7));
    EXPECT_TRUE(bare[Sample::kMaybeName].isNull());
    EXPECT_TRUE(bare[Sample::kMaybeCount].isNull());
    EXPECT_TRUE(bare[Sample::kMaybeBlob].isNull());
    const std::vector<Value>& full = rows[1];
    EXPECT_EQ(full[Sample::kName], Value("Grüße"));
    EXPECT_EQ(full[Sample::kBlob], Value(QByteArray("\0\x01", 2)));
    EXPECT_EQ(full[Sample::kWhen], Value(Date(791596800.125)));
    EXPECT_EQ(full[Sample::kMaybeCount], Value(0));
    EXPECT_EQ(full[Sample::kMaybeRatio], Value(2.5));
    EXPECT_EQ(full[Sample::kMaybeBlob], Value(QByteArray("")));  // empty, yet present
    const std::vector<Value>& odd = rows[2];
    // The integer 42 reads as text, the text '12' as a number, and the bytes 48 69 as the text
    // they spell. The other converted columns are checked only by the comparison with the records
    // above.
    EXPECT_EQ(odd[Sample::kName], Value("42"));
    EXPECT_EQ(odd[Sample::kCount], Value(12));
    EXPECT_EQ(odd[Sample::kMaybeName], Value("Hi"));
}

TEST_F(FetchValuesTest, UnknownNamesAndRelationshipsAreRefused) {
    auto context = m_container->makeContext();
    // The last two entries name relationships, one from each side.
    const std::vector<std::pair<const EntitySchema*, QString>> refused = {
        {&Note::entitySchema(), "nonsense"},
        {&Note::entitySchema(), "Title"},  // names are case-sensitive
        {&Note::entitySchema(), "folder"},
        {&Folder::entitySchema(), "notes"},
    };
    for (const auto& [entity, name] : refused) {
        SCOPED_TRACE(name.toStdString());
        try {
            // A readable field goes along with the refused one, so a single bad name must refuse
            // the whole fetch.
            context->fetchValues(*entity, {}, {"id", name});
            // Records the failure without leaving the test, so the remaining names are still
            // tried.
            ADD_FAILURE() << "the field was read";
        } catch (const PersistenceError& error) {
            EXPECT_EQ(error.code(), int(PersistenceError::Code::InvalidSchema));
        }
    }
    // A filter on an unknown field is refused too, even though the field to read exists. The last
    // check shows that the context still reads all six notes after the refusals.
    EXPECT_THROW(context->fetchValues<Note>({P::field("nonsense") == Value(1)}, {"id"}), PersistenceError);
    EXPECT_EQ(context->fetchValues<Note>({}, {"id"}).size(), 6u);
}

TEST_F(FetchValuesTest, UnsavedChangesCountUnlessLeftOutAndOtherCommitsAreSeen) {
    auto context = m_container->makeContext();
    // Sorted by id so that notes[0] is n2 and notes[1] is n3.
    const auto notes = context->fetch<Note>(
        {P::field("id").in({Value("n2"), Value("n3")}), {SortDescriptor::forward("id")}});
    ASSERT_EQ(notes.size(), 2u);
    notes[0]->setTitle("Zulu");
    context->remove(notes[1]);
    context->insert(std::make_shared<Note>("n7", "Bravo", Date(70)));

    // With the pending changes, n2 enters the filter as Zulu, n3 is gone and n7 joins. n5 and n7
    // are both titled Bravo, and the stored row comes before the unsaved one.
    FetchDescriptor byTitle{P::field("title") >= Value("Bravo"), {SortDescriptor::forward("title")}};
    const std::vector<QString> fields = {"id", "title"};
    const auto pending = context->fetchValues<Note>(byTitle, fields);
    EXPECT_EQ(idsOf(pending, 0), QStringList({"n5", "n7", "n1", "n6", "n2"}));
    EXPECT_EQ(pending, viaRecords(*context, Note::entitySchema(), byTitle, fields));

    // From the store alone n2 is still Alpha and filtered out, n3 is back as Charlie and n7 does
    // not exist.
    byTitle.includePendingChanges = false;
    EXPECT_EQ(idsOf(context->fetchValues<Note>(byTitle, fields), 0), QStringList({"n5", "n3", "n1", "n6"}));

    // Another context's commit is read at once, without an event loop.
    auto other = m_container->makeContext();
    // The fetched vector is gone after this statement, so the save relies on the context holding
    // on to the changed record.
    other->fetch<Note>({P::field("id") == Value("n5")}).front()->setTitle("Foxtrot");
    other->save();
    // Drops the three pending changes, so what differs from the stored result above is the other
    // context's commit alone: n5 moves from first to last as Foxtrot.
    context->rollback();
    byTitle.includePendingChanges = true;
    EXPECT_EQ(idsOf(context->fetchValues<Note>(byTitle, fields), 0), QStringList({"n3", "n1", "n6", "n5"}));
}

TEST_F(FetchValuesTest, RowCallbackStreamsInOrderAndAThrowLeavesTheContextUsable) {
    auto context = m_container->makeContext();
    QStringList ids;
    // The row is passed as a non-const reference, so the callback may move values out of it.
    context->fetchValues<Note>({{}, {SortDescriptor::forward("start")}}, {"id"},
                               [&ids](std::vector<Value>& row) { ids << std::move(row[0]).toText(); });
    EXPECT_EQ(ids, QStringList({"n2", "n5", "n3", "n1", "n4", "n6"}));

    // The exception must reach the caller unchanged and stop the rows: a count of 2 shows that
    // none followed the throw.
    int seen = 0;
    EXPECT_THROW(context->fetchValues<Note>({}, {"id"},
                                            [&seen](std::vector<Value>&) {
                                                if (++seen == 2) throw std::runtime_error("stop");
                                            }),
                 std::runtime_error);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(context->fetchValues<Note>({}, {"id"}).size(), 6u);
    // Writing must work after the broken-off read as well. The count is taken in a new context, so
    // the seventh note has to come from the saved rows.
    context->insert(std::make_shared<Note>("n8", "Golf", Date(80)));
    context->save();
    EXPECT_EQ(m_container->makeContext()->fetchCount<Note>(), 7);
}

// A capped text field reads its first characters (code points, so a pair of
// surrogates is one) from the stored rows and from unsaved records alike;
// only the text fields read can be capped.
TEST_F(FetchValuesTest, ACappedTextFieldReadsItsFirstCharactersOnly) {
    auto context = m_container->makeContext();
    const auto full = context->fetch<Sample>({P::field("id") == Value("full")}).front();
    // The thumb takes two UTF-16 units, so three characters are four units here. A cut by units
    // would lose the third character.
    full->setValue(Sample::kName, QStringLiteral("G\U0001F44Dße and more"));
    context->save();
    const FetchDescriptor byId{{}, {SortDescriptor::forward("id")}};
    // Reads the capped name of each sample, ordered bare, full, odd.
    const auto names = [&](qint64 characters) {
        QStringList read;
        context->fetchValues<Sample>(byId, {"id", "name"},
                                     [&read](std::vector<Value>& row) { read << row[1].toText(); },
                                     {{"name", characters}});
        return read;
    };
    EXPECT_EQ(names(3), QStringList({"unn", "G\U0001F44D\u00DF", "unn"}));
    // A cap beyond the length leaves the text whole, and a cap of 0 reads as empty text.
    EXPECT_EQ(names(100), QStringList({"unnamed", "G\U0001F44D\u00DFe and more", "unnamed"}));
    EXPECT_EQ(names(0), QStringList({"", "", ""}));

    // As UTF-8 bytes, from the stored rows and from unsaved records.
    const auto bytes = [&](qint64 characters) {
        std::vector<Value> read;
        context->fetchValues<Sample>(byId, {"id", "name", "maybeName"},
                                     [&read](std::vector<Value>& row) {
                                         read.push_back(row[1]);
                                         read.push_back(row[2]);
                                     },
                                     {{"name", characters, true}, {"maybeName", characters, true}});
        return read;
    };
    // An absent optional text stays null under a cap instead of turning into empty bytes. The cap
    // still counts characters: the three of "full" take 1, 4 and 2 bytes.
    const Value none;
    EXPECT_EQ(bytes(3), std::vector<Value>({Value(QByteArray("unn")), none,
                                            Value(QStringLiteral("G\U0001F44D\u00DF").toUtf8()), none,
                                            Value(QByteArray("unn")), none}));

    // Now one fetch mixes both sources: "full" comes from the unsaved record, the other two from
    // their rows. Two characters are four UTF-16 units, or eight bytes.
    full->setValue(Sample::kName, QStringLiteral("\U0001F44D\U0001F44Dx"));  // unsaved
    EXPECT_EQ(names(2), QStringList({"un", "\U0001F44D\U0001F44D", "un"}));
    EXPECT_EQ(bytes(2)[2], Value(QStringLiteral("\U0001F44D\U0001F44D").toUtf8()));
    context->rollback();

    // Each name breaks one condition: count is read but is not text, and maybeName is text but is
    // not among the fields read.
    for (const QString& refused : {QStringLiteral("count"), QStringLiteral("maybeName")}) {
        SCOPED_TRACE(refused.toStdString());
        EXPECT_THROW(
            context->fetchValues<Sample>(byId, {"id", "count"}, [](std::vector<Value>&) {}, {{refused, 1}}),
            PersistenceError);
    }
}

}  // namespace
}  // namespace orvu::test
