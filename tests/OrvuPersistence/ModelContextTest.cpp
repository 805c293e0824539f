/*
 * Checks what a context promises about the records it hands out: values survive the file, one row
 * is one object, and fetches and counts include unsaved work. The fixture gives each test a new
 * file, one container and a main context, while further contexts of the same container show what
 * has really been committed. Many tests ask the same question twice, once answered by SQL and once
 * from records changed in memory, and expect equal results. Others cover failing saves, cascading
 * deletes, rollback, and use from the wrong thread or context.
 */
#include "TestRecords.h"

#include "OrvuPersistence/Internal/PredicateCompiler.h"
#include "OrvuPersistence/PersistenceError.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <thread>

namespace orvu::test {
namespace {

using P = Predicate;

class ModelContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        // The list is static and shared by all tests in the process, so ids left by an earlier
        // test would otherwise be counted here.
        Note::deletedIds.clear();
        m_container = ModelContainer::open(StoreConfiguration::file(path()), notesSchema());
        m_context = m_container->makeContext();
    }

    QString path() const { return m_dir.filePath("test.store"); }

    // A second, independent view of the file: what another reader sees.
    std::unique_ptr<ModelContext> freshContext() { return m_container->makeContext(); }

    // Adds the note to the main context without saving it. Tests rely on that to have pending
    // inserts, and call save() themselves when the row should reach the file.
    std::shared_ptr<Note> addNote(const QString& id, const QString& title, double start,
                                  const std::shared_ptr<Folder>& folder = nullptr) {
        auto note = std::make_shared<Note>(id, title, Date(start));
        note->setFolder(folder);
        m_context->insert(note);
        return note;
    }

    // Keeps the order in which the fetch returned the rows, so comparing the list checks sorting
    // as well as selection. Without a context argument the fixture's own is asked, unsaved changes
    // included.
    QStringList noteIds(const FetchDescriptor& descriptor, ModelContext* context = nullptr) {
        QStringList ids;
        for (const auto& note : (context ? context : m_context.get())->fetch<Note>(descriptor)) ids << note->id();
        return ids;
    }

    // Members are destroyed in reverse order: the context first, then the container, and the
    // directory last, so nothing has the store open when its files are deleted.
    QTemporaryDir m_dir;
    std::shared_ptr<ModelContainer> m_container;
    std::unique_ptr<ModelContext> m_context;
};

TEST_F(ModelContextTest, EveryFieldTypeRoundTripsThroughTheFileIncludingAbsentOptionals) {
    auto full = std::make_shared<Sample>("full");
    full->setValue(Sample::kFlag, false);
    // One beyond 2^53, which a double cannot hold. A path through floating point would bring back
    // -9007199254740992.
    full->setValue(Sample::kCount, qint64(-9007199254740993));
    full->setValue(Sample::kRatio, 0.1);
    full->setValue(Sample::kName, QStringLiteral("Grüße 👋"));
    // The length is given because the data starts with a zero byte, where a plain C string would
    // end.
    full->setValue(Sample::kBlob, QByteArray("\0\x01\xff", 3));
    full->setValue(Sample::kWhen, Date(791596800.125));
    // From here the optional fields get values that are easily mistaken for absent ones: empty
    // text, 0, false and empty bytes.
    full->setValue(Sample::kMaybeName, QString(""));
    full->setValue(Sample::kMaybeCount, 0);
    full->setValue(Sample::kMaybeFlag, false);
    full->setValue(Sample::kMaybeWhen, Date(-1.5));
    full->setValue(Sample::kMaybeBlob, QByteArray(""));
    full->setValue(Sample::kMaybeRatio, 2.5);
    m_context->insert(full);
    // Sets no field beyond its id, so all its optionals must come back absent and not as empty or
    // zero.
    m_context->insert(std::make_shared<Sample>("bare"));
    m_context->save();

    // Read back through a new container, so nothing comes from memory.
    m_context.reset();
    m_container.reset();
    auto container = ModelContainer::open(StoreConfiguration::file(path()), notesSchema());
    auto context = container->makeContext();
    FetchDescriptor byId;
    // "bare" sorts before "full", which fixes which row is rows[0].
    byId.sortBy = {SortDescriptor::forward("id")};
    const auto rows = context->fetch<Sample>(byId);
    ASSERT_EQ(rows.size(), 2u);
    const auto& bare = rows[0];
    const auto& back = rows[1];
    EXPECT_EQ(back->id(), "full");
    EXPECT_FALSE(back->flag());
    EXPECT_EQ(back->count(), -9007199254740993);
    // Exact equality is meant: a double that went through a shortened decimal text could come back
    // as a neighbouring value.
    EXPECT_EQ(back->ratio(), 0.1);
    EXPECT_EQ(back->name(), QStringLiteral("Grüße 👋"));
    EXPECT_EQ(back->blob(), QByteArray("\0\x01\xff", 3));
    EXPECT_EQ(back->when(), Date(791596800.125));
    EXPECT_EQ(back->maybeName(), QString(""));  // present and empty is not absent
    EXPECT_EQ(back->maybeCount(), 0);
    EXPECT_EQ(back->maybeFlag(), false);
    EXPECT_EQ(back->maybeWhen(), Date(-1.5));
    EXPECT_EQ(back->maybeBlob(), QByteArray(""));
    EXPECT_EQ(back->maybeRatio(), 2.5);

    EXPECT_EQ(bare->id(), "bare");
    EXPECT_EQ(bare->maybeName(), std::nullopt);
    EXPECT_EQ(bare->maybeCount(), std::nullopt);
    EXPECT_EQ(bare->maybeFlag(), std::nullopt);
    EXPECT_EQ(bare->maybeWhen(), std::nullopt);
    EXPECT_EQ(bare->maybeBlob(), std::nullopt);
    EXPECT_EQ(bare->maybeRatio(), std::nullopt);
}

TEST_F(ModelContextTest, NewRecordsStartWithTheirDeclaredDefaultsAndKeepThemThroughTheStore) {
    auto sample = std::make_shared<Sample>("s");
    // Checked before the insert, so these values come from the record's declaration and not from
    // the database.
    EXPECT_TRUE(sample->flag());
    EXPECT_EQ(sample->count(), 7);
    EXPECT_EQ(sample->name(), "unnamed");
    EXPECT_EQ(sample->ratio(), 0.0);
    EXPECT_EQ(sample->maybeName(), std::nullopt);
    m_context->insert(sample);
    m_context->save();

    // Reads the column list from the file's own metadata, where optional fields must appear even
    // though no record has set them.
    const auto metadata = ModelContainer::readStoreMetadata(path());
    EXPECT_TRUE(metadata.entityColumns.value("Sample").contains("maybeRatio"));
    auto other = freshContext();
    const auto rows = other->fetch<Sample>();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE(rows[0]->flag());
    EXPECT_EQ(rows[0]->count(), 7);
    EXPECT_EQ(rows[0]->name(), "unnamed");
}

TEST_F(ModelContextTest, InsertingAnExistingUniqueValueUpdatesThatRowAndBothReferencesAreOneRecord) {
    auto first = addNote("n1", "first", 10);
    m_context->save();

    // Shares the unique id n1 with a row already saved, so the save has to turn this insert into
    // an update of that row.
    auto second = std::make_shared<Note>("n1", "second", Date(20));
    m_context->insert(second);
    auto third = std::make_shared<Note>("n2", "a", Date(1));
    auto fourth = std::make_shared<Note>("n2", "b", Date(2));  // same key twice in one save
    m_context->insert(third);
    m_context->insert(fourth);
    m_context->save();

    EXPECT_EQ(m_context->fetchCount<Note>(), 2);
    EXPECT_EQ(freshContext()->fetchCount<Note>(P::field("id") == "n1"), 1);
    // Equality means the same record. After the save both references stand for one row, so the
    // older one also shows the title "second".
    EXPECT_TRUE(*first == *second);
    EXPECT_EQ(first->title(), "second");
    EXPECT_TRUE(*third == *fourth);
    // Of two pending inserts with the same key the later one wins, so n2 carries the title "b".
    EXPECT_EQ(noteIds({P::field("title") == "b"}), QStringList{"n2"});
}

TEST_F(ModelContextTest, ARowFetchedTwiceIsTheSameObjectAndDistinctRowsNeverCompareEqual) {
    addNote("a", "same", 1);
    addNote("b", "same", 1);
    m_context->save();

    auto other = freshContext();
    const auto once = other->fetch<Note>();
    const auto twice = other->fetch<Note>({P::field("id") == "a"});
    ASSERT_EQ(once.size(), 2u);
    ASSERT_EQ(twice.size(), 1u);
    // Both fetches ran in one context, which hands out a single object per row even when the
    // filters differ.
    EXPECT_EQ(once[0].get(), twice[0].get());
    EXPECT_FALSE(*once[0] == *once[1]);  // equal values, different records
    EXPECT_NE(once[0]->identityHash(), once[1]->identityHash());
    // Looking a record up by its identifier leads to that same object too.
    EXPECT_EQ(other->model(once[1]->persistentIdentifier()).get(), once[1].get());
}

TEST_F(ModelContextTest, PredicatesSelectTheSameRowsInSqlAndOnUnsavedRecords) {
    auto work = std::make_shared<Folder>("work", "Work");
    m_context->insert(work);
    // Each note is there for certain cases: a and b differ in letter case, d carries quoting that
    // would break SQL built by pasting text, and e has an empty title. Only a and b have a folder.
    addNote("a", "Standup", 100, work);
    addNote("b", "standup notes", 200, work);
    addNote("c", "Lunch", 300);
    addNote("d", "x' OR '1'='1", 400);
    addNote("e", "", 500);
    m_context->save();

    struct Case {
        const char* rule;
        Predicate predicate;
        QStringList expected;
    };
    // Expected ids follow insertion order. For the range, 200 <= start < 400 keeps b (200) and c
    // (300), while d at exactly 400 is out. "Not begins with Stand" drops just a, because the
    // title of b starts with a small letter.
    const Case cases[] = {
        {"equality", P::field("title") == "Lunch", {"c"}},
        {"text equality is exact", P::field("title") == "lunch", {}},
        {"injection text stays a value", P::field("title") == "x' OR '1'='1", {"d"}},
        {"injection in contains", P::field("title").contains("' OR 1=1 --"), {}},
        {"not equal", P::field("title") != "Lunch", {"a", "b", "d", "e"}},
        {"range", P::field("start") >= Date(200) && P::field("start") < Date(400), {"b", "c"}},
        {"or", P::field("id") == "a" || P::field("id") == "e", {"a", "e"}},
        {"in", P::field("id").in({"e", "c", "zz"}), {"c", "e"}},
        {"empty in", P::field("id").in({}), {}},
        {"contains ignoring case", P::field("title").contains("STANDUP", Qt::CaseInsensitive), {"a", "b"}},
        {"contains with case", P::field("title").contains("Stand"), {"a"}},
        {"begins with", P::field("title").beginsWith("stand", Qt::CaseInsensitive), {"a", "b"}},
        {"begins with case", P::field("title").beginsWith("stand"), {"b"}},
        {"begins with the whole text", P::field("title").beginsWith("Lunch"), {"c"}},
        {"begins with a quote", P::field("title").beginsWith("x'"), {"d"}},
        {"not begins with", !P::field("title").beginsWith("Stand"), {"b", "c", "d", "e"}},
        {"begins with an id prefix", P::field("id").beginsWith("a"), {"a"}},
        {"reference", P::field("folder").isRecord(work), {"a", "b"}},
        {"no reference", P::field("folder").isNull(), {"c", "d", "e"}},
        {"not of absent reference test", !P::field("folder").isNull(), {"a", "b"}},
        {"not of range", !(P::field("start") < Date(300)), {"c", "d", "e"}},
    };

    // Nothing is pending yet, so this pass is answered by the database alone.
    for (const Case& c : cases) {
        EXPECT_EQ(noteIds({c.predicate}), c.expected) << c.rule << " (SQL)";
        EXPECT_EQ(m_context->fetchCount<Note>(c.predicate), c.expected.size()) << c.rule;
    }
    // Change and restore every record, so each one is tested in memory instead.
    for (const auto& note : m_context->fetch<Note>()) {
        const QString title = note->title();
        // Setting a title and then the old one again leaves the values as they were but still
        // marks the record as changed, which forces the test in memory.
        note->setTitle(title + "~");
        note->setTitle(title);
    }
    // If restoring a value cleared the mark, the second pass would quietly repeat the first one.
    ASSERT_TRUE(m_context->hasChanges());
    for (const Case& c : cases) EXPECT_EQ(noteIds({c.predicate}), c.expected) << c.rule << " (memory)";
    EXPECT_EQ(freshContext()->fetchCount<Note>(), 5);
}

// The values an `in` list holds, padded or not with values that match no row:
// a long list reaches SQL as bound JSON text, a short one as one parameter per
// value, and both must select what the in-memory test selects.
QList<Value> withFiller(QList<Value> values, qsizetype fillerCount) {
    // The first value decides the kind of all the filler, and an empty list is padded with text.
    // Kinds without a case of their own below get text as well.
    const Value::Kind kind = values.isEmpty() ? Value::Kind::Text : values.first().kind();
    for (qsizetype i = 0; i < fillerCount; ++i) {
        switch (kind) {
            case Value::Kind::Integer:
                // Lies far from the counts used by the rows in the test, so padding never adds a
                // match.
                values << Value(qint64(1'000'000'000'000) + i);
                break;
            case Value::Kind::Double:
                // The quarter is exact at this size, so all the fillers differ from one another
                // and none equals a whole number.
                values << Value(1e12 + double(i) + 0.25);
                break;
            case Value::Kind::Date:
                values << Value(Date(1e12 + double(i) + 0.25));
                break;
            case Value::Kind::Data:
                values << Value(QByteArray("~filler") + QByteArray::number(i));
                break;
            default:
                values << Value(QStringLiteral("~filler %1").arg(i));
                break;
        }
    }
    return values;
}

TEST_F(ModelContextTest, InListsOfAnyLengthSelectTheSameRowsInSqlAndInMemory) {
    // Ten UTF-16 units, counted by hand because the text has a zero in the middle: 3 before it,
    // the zero itself and 6 after it.
    const QString nulInside = QString::fromUtf16(u"nul\0inside", 10);
    // Quotes, a backslash, line and tab characters and a control character all need escaping in
    // JSON, the form in which a long list is passed.
    const QString escapes = QStringLiteral("He said \"hi\" \\ \n\t\x01 end");
    // An empty last argument leaves maybeName absent, as in rows a and c; the cases on absent
    // values and their negations depend on that.
    auto add = [&](const QString& id, bool flag, qint64 count, double ratio, const QString& name,
                   const QByteArray& blob, Date when, std::optional<QString> maybeName) {
        auto sample = std::make_shared<Sample>(id);
        sample->setValue(Sample::kFlag, flag);
        sample->setValue(Sample::kCount, count);
        sample->setValue(Sample::kRatio, ratio);
        sample->setValue(Sample::kName, name);
        sample->setValue(Sample::kBlob, blob);
        sample->setValue(Sample::kWhen, when);
        sample->setValue(Sample::kMaybeName, maybeName);
        m_context->insert(sample);
    };
    add("a", true, -9007199254740993, 0.1, escapes, QByteArray("\0\x01\xff", 3), Date(791596800.125), {});
    add("b", false, std::numeric_limits<qint64>::min(), -0.0, QStringLiteral("Grüße 👋"), QByteArray(""),
        Date(-1.5), QStringLiteral("x"));
    // 0.1 + 0.2 gives 0.30000000000000004, not 0.3, so the case that looks for Date(0.3) must find
    // nothing.
    add("c", true, std::numeric_limits<qint64>::max(), 1e308, nulInside, QByteArray("abc"), Date(0.1 + 0.2),
        {});
    add("d", false, 2, 2.0, QString(""), QByteArray("ab"), Date(0), QStringLiteral("y"));
    m_context->save();

    struct Case {
        const char* rule;
        const char* field;
        QList<Value> values;
        QStringList expected;
    };
    // Several values sit right beside stored ones. -9007199254740992 is what row a's count becomes
    // as a double, so a list that passed through doubles would wrongly match it. Zero must find
    // the -0.0 in row b, since the two compare equal.
    const Case cases[] = {
        {"text with quotes, escapes and control characters", "name", {escapes}, {"a"}},
        {"text holding U+0000 matches whole", "name", {nulInside}, {"c"}},
        {"text cut at U+0000 matches nothing", "name", {QStringLiteral("nul")}, {}},
        {"non-ASCII text", "name", {QStringLiteral("Grüße 👋")}, {"b"}},
        {"empty text", "name", {QString("")}, {"d"}},
        {"integers at the limits",
         "count",
         {qint64(-9007199254740993), std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
         {"a", "b", "c"}},
        {"an integer one off matches nothing", "count", {qint64(-9007199254740992)}, {}},
        {"an integer field matches an equal double", "count", {2.0}, {"d"}},
        {"doubles keep every bit", "ratio", {0.1, 1e308}, {"a", "c"}},
        {"negative zero equals zero", "ratio", {0.0}, {"b"}},
        {"instants keep every bit", "when", {Date(0.1 + 0.2), Date(-1.5)}, {"b", "c"}},
        {"a nearby instant matches nothing", "when", {Date(0.3)}, {}},
        {"bytes, empty included", "blob", {QByteArray(""), QByteArray("\0\x01\xff", 3)}, {"a", "b"}},
        {"a prefix of bytes matches nothing", "blob", {QByteArray("a")}, {}},
        {"absent values never match", "maybeName", {Value(), QStringLiteral("x")}, {"b"}},
        {"only absent values match nothing", "maybeName", {Value(), Value()}, {}},
        {"NaN matches nothing", "ratio", {std::numeric_limits<double>::quiet_NaN()}, {}},
        {"flags", "flag", {true}, {"a", "c"}},
    };

    // Sorted, because these checks are about which rows are selected and not about their order.
    auto ids = [](const std::vector<std::shared_ptr<Sample>>& rows) {
        QStringList out;
        for (const auto& row : rows) out << row->id();
        out.sort();
        return out;
    };
    struct Built {
        std::string label;
        Predicate in;
        QStringList expected;
    };
    std::vector<Built> built;
    // Every case runs bare and with 33,000 fillers. The longer list is above SQLite's usual limit
    // of 32,766 bound parameters, so it cannot be passed with one parameter per value.
    for (const Case& c : cases)
        for (const qsizetype filler : {qsizetype(0), qsizetype(33'000)})
            built.push_back({std::string(c.rule) + " (" + std::to_string(filler) + " more)",
                             P::field(c.field).in(withFiller(c.values, filler)), c.expected});
    auto check = [&](const char* where) {
        for (const Built& b : built) {
            const std::string label = b.label + " in " + where;
            EXPECT_EQ(ids(m_context->fetch<Sample>({b.in})), b.expected) << label;
            EXPECT_EQ(m_context->fetchCount<Sample>(b.in), b.expected.size()) << label;
            // Combined: the list's parameters sit between others, and NOT keeps absent rows.
            const Predicate combined =
                (P::field("id") != "zz" && b.in && P::field("id") != "zz") || P::field("id") == "d";
            // Row d joins through the second half of the "or". It is added only when the case does
            // not already expect it, since a row that meets both halves is returned once.
            QStringList withD = b.expected;
            if (!withD.contains("d")) withD << "d";
            withD.sort();
            EXPECT_EQ(ids(m_context->fetch<Sample>({combined})), withD) << label;
            // A negated list selects all other rows, those with an absent field included. With
            // {absent, "x"} on maybeName the match is b, so a, c and d are expected, although a
            // plain SQL NOT would lose a and c.
            QStringList others = {"a", "b", "c", "d"};
            for (const QString& id : b.expected) others.removeAll(id);
            EXPECT_EQ(ids(m_context->fetch<Sample>({!b.in})), others) << label << " negated";
        }
    };
    check("SQL");
    // Change and restore every record, so each one is tested in memory instead.
    for (const auto& sample : m_context->fetch<Sample>()) {
        // Flipping the lowest bit twice restores the count, as in 2, 3, 2. Unlike adding 1, it
        // cannot overflow at the integer limits that rows b and c hold.
        sample->setValue(Sample::kCount, sample->count() ^ 1);
        sample->setValue(Sample::kCount, sample->count() ^ 1);
    }
    ASSERT_TRUE(m_context->hasChanges());
    check("memory");
}

TEST_F(ModelContextTest, AHundredThousandInValuesBindAsOneParameterAndMatchUnsavedRecords) {
    QList<Value> ids;
    for (int i = 0; i < 100'000; ++i) ids << Value(QStringLiteral("id-%1").arg(i));
    const Predicate predicate =
        P::field("count") >= 0 && P::field("id").in(ids) && P::field("name") != "gone";

    // Compiles the predicate directly, as the number of parameters does not show in the result of
    // a fetch.
    const persistence::CompiledPredicate compiled =
        persistence::compilePredicate(Sample::entitySchema(), predicate);
    // One value for each condition, in the order they were written: 0, the whole list, "gone".
    // With a parameter per id there would be 100,002.
    ASSERT_EQ(compiled.values.size(), 3u);
    EXPECT_EQ(compiled.values[0], Value(qint64(0)));
    EXPECT_EQ(compiled.values[2], Value("gone"));
    EXPECT_EQ(QString::fromStdString(compiled.where).indexOf("id-"), -1) << "values stay out of the SQL text";

    // "other" meets the conditions on count and name through its defaults but is not in the list,
    // so the list alone must keep it out.
    for (const char* id : {"id-7", "id-99999", "other"}) m_context->insert(std::make_shared<Sample>(id));
    m_context->save();
    m_context->insert(std::make_shared<Sample>("id-50000"));  // unsaved
    FetchDescriptor byId{predicate};
    byId.sortBy = {SortDescriptor::forward("id")};
    QStringList found;
    for (const auto& row : m_context->fetch<Sample>(byId)) found << row->id();
    // The sort is by text, so "id-50000" comes before "id-7". Its place also shows that the
    // unsaved record is merged in order and not appended.
    EXPECT_EQ(found, (QStringList{"id-50000", "id-7", "id-99999"}));
    // Counts the two saved matches; the pending id-50000 belongs to the other context.
    EXPECT_EQ(freshContext()->fetchCount<Sample>(predicate), 2);
}

TEST_F(ModelContextTest, FetchSortsOffsetsAndLimitsAndCountsWithAFilter) {
    addNote("item10", "t", 3);
    addNote("Item2", "t", 1);
    addNote("item1", "t", 3);
    addNote("other", "u", 2);
    m_context->save();

    FetchDescriptor natural;
    // Compares the way people sort names: letter case does not separate "item1" from "Item2", and
    // 2 comes before 10 because digits are read as numbers.
    natural.sortBy = {SortDescriptor::forward("id", SortDescriptor::Comparison::LocalizedStandard)};
    EXPECT_EQ(noteIds(natural), (QStringList{"item1", "Item2", "item10", "other"}));

    FetchDescriptor byStart;
    // item1 and item10 share the start 3, so the second key decides their order. Without it the
    // window taken below would not be fixed.
    byStart.sortBy = {SortDescriptor::reverse("start"), SortDescriptor::forward("id")};
    EXPECT_EQ(noteIds(byStart), (QStringList{"item1", "item10", "other", "Item2"}));
    byStart.fetchOffset = 1;
    // The full order is item1, item10, other, Item2. Skipping one and taking two leaves item10 and
    // other.
    byStart.fetchLimit = 2;
    EXPECT_EQ(noteIds(byStart), (QStringList{"item10", "other"}));

    EXPECT_EQ(noteIds({}), (QStringList{"item10", "Item2", "item1", "other"}));  // insertion order
    EXPECT_EQ(m_context->fetchCount<Note>(P::field("title") == "t"), 3);

    // The same answers with unsaved records in play.
    addNote("item3", "t", 0);
    EXPECT_EQ(noteIds(natural), (QStringList{"item1", "Item2", "item3", "item10", "other"}));
    // item3 has the start 0 and sorts last, so the window stays the same. Offset and limit must be
    // applied after pending records are merged in, not before.
    EXPECT_EQ(noteIds(byStart), (QStringList{"item10", "other"}));
    EXPECT_EQ(m_context->fetchCount<Note>(P::field("title") == "t"), 4);
}

TEST_F(ModelContextTest, WithoutSortKeysRowsComeInInsertionOrderWhicheverIndexesServeTheFilter) {
    // Every index the filters below can use orders these rows against their
    // insertion order.
    for (int i = 0; i < 40; ++i)
        addNote(QStringLiteral("n%1").arg(99 - i, 2, 10, QLatin1Char('0')), "t", 100 - i);
    // Ids run from n99 down to n60 and starts from 100 down to 61, so reading along either index
    // would return the rows backwards.
    m_context->save();
    // Builds the expected ids by counting i upwards, which is the insertion order.
    auto expected = [&](const std::function<bool(int)>& keep) {
        QStringList ids;
        for (int i = 0; i < 40; ++i)
            if (keep(i)) ids << QStringLiteral("n%1").arg(99 - i, 2, 10, QLatin1Char('0'));
        return ids;
    };
    struct Case {
        const char* rule;
        Predicate predicate;
        QStringList ids;
    };
    // Start is 100 - i, so start >= 70 means i <= 30 and start > 95 means i < 5. The ids n61, n60
    // and n75 belong to i = 38, 39 and 24.
    const Case cases[] = {
        {"one index, range", P::field("start") >= Date(70), expected([](int i) { return i <= 30; })},
        {"two indexes, or", P::field("id") == "n61" || P::field("start") > Date(95),
         expected([](int i) { return i < 5 || i == 38; })},
        {"unique index, in list", P::field("id").in({"n60", "n75", "n99"}),
         expected([](int i) { return i == 0 || i == 24 || i == 39; })},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(noteIds({c.predicate}), c.ids) << c.rule;
        // A context that holds none of these records must give the same order, which rules out an
        // order that merely comes from objects already in memory.
        auto other = freshContext();
        EXPECT_EQ(noteIds({c.predicate}, other.get()), c.ids) << c.rule << " (fresh context)";
    }
}

TEST_F(ModelContextTest, AFetchThroughANamedDeclaredIndexReturnsTheRowsAndOrderOfTheSameFetchWithoutIt) {
    // 7 and 30 have no common factor, so i * 7 % 30 gives each start from 0 to 29 once, in an
    // order unlike that of insertion.
    for (int i = 0; i < 30; ++i)
        addNote(QStringLiteral("n%1").arg(i), i % 3 == 0 ? "a" : "b", double((i * 7) % 30));
    m_context->save();
    FetchDescriptor plain;
    plain.predicate = P::field("title") > "a" && P::field("start") < Date(20);
    plain.sortBy = {SortDescriptor::forward("start"),
                    SortDescriptor::forward("id", SortDescriptor::Comparison::LocalizedStandard)};
    // The limit makes order matter: rows read in index order and cut off before sorting would be
    // the wrong eight.
    plain.fetchLimit = 8;
    // The last index, on id, does not help this filter at all; naming it may change the way rows
    // are read but not the result.
    for (const std::vector<QString>& index : {std::vector<QString>{"title", "start"}, {"start"}, {"id"}}) {
        FetchDescriptor hinted = plain;
        hinted.indexedBy = index;
        EXPECT_EQ(noteIds(hinted), noteIds(plain)) << index.front().toStdString();
        // The temporary context lives until the end of the whole statement, so the pointer stays
        // valid during the fetch.
        EXPECT_EQ(noteIds(hinted, freshContext().get()), noteIds(plain)) << index.front().toStdString();
    }
    // Unsaved records take part as they do without the index named.
    addNote("n99", "c", 0.5);
    FetchDescriptor hinted = plain;
    hinted.indexedBy = {"title", "start"};
    EXPECT_EQ(noteIds(hinted), noteIds(plain));
    EXPECT_EQ(noteIds(hinted).front(), "n99");
}

TEST_F(ModelContextTest, AFetchNamingAnIndexReadsThroughThatIndexAndFailsWhenTheFileLacksIt) {
    addNote("n1", "a", 1);
    m_context->save();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &db), SQLITE_OK);
        // Removes the index behind the container's back, so the schema still declares it while the
        // file no longer has it.
        EXPECT_EQ(sqlite3_exec(db, "DROP INDEX \"Note_title_start_index\"", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    FetchDescriptor plain;
    plain.predicate = P::field("title") == "a";
    auto other = freshContext();
    // Without a named index the query still works, which shows that the error below comes from
    // naming it and not from the missing index as such.
    EXPECT_EQ(noteIds(plain, other.get()), QStringList{"n1"});
    FetchDescriptor hinted = plain;
    hinted.indexedBy = {"title", "start"};
    // Naming an index is a demand and not a hint: the fetch fails instead of falling back to
    // another way of reading.
    EXPECT_THROW(other->fetch<Note>(hinted), PersistenceError);
}

TEST_F(ModelContextTest, AFetchNamingFieldsOfNoDeclaredIndexThrowsInvalidSchema) {
    addNote("n1", "a", 1);
    m_context->save();
    // Another order of a compound index, a prefix of it (a field with no
    // index of its own), a field the record lacks, and one field too many.
    for (const std::vector<QString>& index :
         {std::vector<QString>{"start", "title"}, {"title"}, {"nonsense"}, {"title", "start", "id"}}) {
        FetchDescriptor descriptor;
        descriptor.indexedBy = index;
        try {
            m_context->fetch<Note>(descriptor);
            ADD_FAILURE() << "no error for " << index.front().toStdString();
        } catch (const PersistenceError& error) {
            EXPECT_EQ(error.code(), int(PersistenceError::Code::InvalidSchema));
        }
    }
}

TEST_F(ModelContextTest, CountsOfSeveralTestsInOneReadEqualACountPerTestWithOrWithoutUnsavedChanges) {
    auto work = std::make_shared<Folder>("work", "Work");
    m_context->insert(work);
    addNote("a", "Standup", 100, work);
    addNote("b", "standup notes", 200, work);
    addNote("c", "Lunch", 300, work);
    addNote("d", "x' OR '1'='1", 400);
    m_context->save();

    const Predicate inWork = P::field("folder").isRecord(work);
    const std::vector<Predicate> tests{P::field("title").contains("standup", Qt::CaseInsensitive),
                                       P::field("start") >= Date(200) && P::field("start") < Date(400),
                                       P::field("title") == "x' OR '1'='1", Predicate::all()};
    // The result has the count of the base filter first, then one count per test combined with
    // that filter. fetchCounts must use the same layout.
    auto oneCountPerTest = [&](ModelContext& context) {
        std::vector<qint64> counts{context.fetchCount<Note>(inWork)};
        for (const Predicate& test : tests) counts.push_back(context.fetchCount<Note>(inWork && test));
        return counts;
    };
    // In the folder are a, b and c, hence 3. Two titles contain "standup", two starts lie in 200
    // to 400, the quoted title belongs to d outside the folder, and the last test accepts
    // everything.
    EXPECT_EQ(m_context->fetchCounts<Note>(inWork, tests), (std::vector<qint64>{3, 2, 2, 0, 3}));
    EXPECT_EQ(m_context->fetchCounts<Note>(inWork, tests), oneCountPerTest(*m_context));
    // Without tests only the base count is left, here all 4 notes.
    EXPECT_EQ(m_context->fetchCounts<Note>(Predicate::all(), {}), (std::vector<qint64>{4}));
    // A filter that matches nothing still yields a zero for every test, so the length of the
    // result does not depend on the data.
    EXPECT_EQ(m_context->fetchCounts<Note>(P::field("id") == "zz", tests),
              (std::vector<qint64>{0, 0, 0, 0, 0}));

    // Unsaved work counts as it will be stored: an insert, a change that
    // moves a record from one test to another, and a deletion.
    addNote("e", "Standup again", 250, work);
    // The new title takes b out of the first test and into the third, while its start keeps it in
    // the second.
    m_context->fetch<Note>({P::field("id") == "b"}).front()->setTitle("x' OR '1'='1");
    m_context->remove(m_context->fetch<Note>({P::field("id") == "c"}).front());
    // The folder now holds a, b and e. a and e contain "standup", b (200) and e (250) are in the
    // range, and b alone has the quoted title.
    EXPECT_EQ(m_context->fetchCounts<Note>(inWork, tests), (std::vector<qint64>{3, 2, 2, 1, 3}));
    EXPECT_EQ(m_context->fetchCounts<Note>(inWork, tests), oneCountPerTest(*m_context));
    // Another context still counts the rows as last saved.
    EXPECT_EQ(freshContext()->fetchCounts<Note>(inWork, tests), (std::vector<qint64>{3, 2, 2, 0, 3}));
}

TEST_F(ModelContextTest, UnknownFieldsAndMisusedTestsAreRefused) {
    // Covers field names that must not reach the SQL text as well as tests that do not suit the
    // field's type, such as a text search on a date or a reference compared with a number.
    const Predicate bad[] = {
        P::field("nope") == 1,
        P::field("title; DROP TABLE Note") == 1,
        P::field("start").contains("1"),
        P::field("folder") == 1,
        P::field("notes").isNull(),
    };
    for (const Predicate& predicate : bad) {
        // Each predicate has its own try block, so one that is accepted is reported without hiding
        // the rest.
        try {
            m_context->fetch<Note>({predicate});
            ADD_FAILURE() << "accepted a bad predicate";
        } catch (const PersistenceError& error) {
            EXPECT_TRUE(error.is(PersistenceError::Code::InvalidPredicate)) << error.message().toStdString();
        }
    }
    FetchDescriptor badSort;
    badSort.sortBy = {SortDescriptor::forward("missing")};
    EXPECT_THROW(m_context->fetch<Note>(badSort), PersistenceError);
}

TEST_F(ModelContextTest, AFailedSaveChangesNothingOnDiskAndKeepsEveryPendingChange) {
    addNote("a", "A", 1);
    auto b = addNote("b", "B", 2);
    m_context->save();
    // Taken between the good save and the failing one, so it is the state the main file must keep.
    const QByteArray before = fileBytes(path());

    // A valid insert that shares the save with the broken update. It must not reach the store
    // either, because a save takes effect as a whole or not at all.
    auto added = addNote("c", "C", 3);
    b->setValue(Note::kId, QString("a"));  // an update that breaks the unique key
    try {
        m_context->save();
        FAIL() << "save succeeded";
    } catch (const PersistenceError& error) {
        EXPECT_EQ(error.domain(), "SQLite");
        EXPECT_EQ(error.code(), 19);  // SQLITE_CONSTRAINT
        EXPECT_EQ(error.sqliteExtendedCode(), 2067);  // SQLITE_CONSTRAINT_UNIQUE
    }
    EXPECT_EQ(fileBytes(path()), before);
    auto other = freshContext();
    // Equal bytes in the main file are not proof enough, since a commit goes to the log first. A
    // new context reads both and must find the old rows.
    EXPECT_EQ(noteIds({}, other.get()), (QStringList{"a", "b"}));
    EXPECT_TRUE(m_context->hasChanges());
    EXPECT_TRUE(added->isInserted());
    EXPECT_TRUE(b->hasChanges());

    // Removing the clash is all the caller has to do; the changes kept from the failed save go
    // through now, including the insert of c.
    b->setValue(Note::kId, QString("b2"));
    m_context->save();
    EXPECT_FALSE(m_context->hasChanges());
    EXPECT_EQ(noteIds({}, other.get()), (QStringList{"a", "b2", "c"}));
}

TEST_F(ModelContextTest, DeletingAFolderDeletesItsNotesAndRunsTheirDeleteHooksAfterCommit) {
    auto work = std::make_shared<Folder>("work", "Work");
    auto home = std::make_shared<Folder>("home", "Home");
    m_context->insert(work);
    m_context->insert(home);
    addNote("w1", "one", 1, work);
    addNote("w2", "two", 2, work);
    auto kept = addNote("h1", "three", 3, home);
    m_context->save();

    auto other = freshContext();
    // Loaded in a second context before the deletion, so the folder's list of notes comes from the
    // stored references.
    const auto workNotes = other->fetch<Folder>({P::field("id") == "work"}).front()->notes();
    ASSERT_EQ(workNotes.size(), 2u);
    EXPECT_EQ(workNotes[0]->folder()->id(), "work");

    // Never saved, but it points to the folder about to be deleted, so the cascade must take
    // pending records into account too.
    auto unsaved = addNote("w3", "unsaved", 4, work);
    m_context->remove(work);
    // Marking a record for deletion runs no hook yet; a rollback could still undo it.
    EXPECT_TRUE(Note::deletedIds.isEmpty());
    m_context->save();

    EXPECT_EQ(other->fetchCount<Folder>(), 1);
    EXPECT_EQ(noteIds({}, freshContext().get()), QStringList{"h1"});
    // w3 is missing because it never was in the store: it leaves with its folder, but no stored
    // row was deleted for it.
    EXPECT_EQ(Note::deletedIds, (QStringList{"w1", "w2"}));
    EXPECT_TRUE(work->isDeleted());
    EXPECT_FALSE(kept->isDeleted());
    // The cascade follows the reference to the deleted folder only, so the note in the other
    // folder keeps its link.
    EXPECT_EQ(kept->folder().get(), home.get());

    // Deleting a note leaves its folder.
    m_context->remove(kept);
    m_context->save();
    EXPECT_EQ(m_context->fetchCount<Folder>(), 1);
    EXPECT_EQ(Note::deletedIds.last(), "h1");
}

TEST_F(ModelContextTest, ASaveDeletingManyRowsRemovesExactlyThoseAndEveryContextLearnsIt) {
    std::vector<std::shared_ptr<Note>> notes;
    for (int i = 0; i < 300; ++i) notes.push_back(addNote(QStringLiteral("n%1").arg(i), "t", i));
    m_context->save();
    auto other = freshContext();
    // Keeps the second context's records alive across the deletion, so that they can be asked
    // afterwards whether they are gone.
    const auto held = other->fetch<Note>();
    ASSERT_EQ(held.size(), 300u);

    QStringList removed;
    QStringList left;
    for (int i = 0; i < 300; ++i) {
        // Takes indexes 0, 3, 6 and so on, which removes 100 notes scattered among the 200 that
        // stay.
        if (i % 3 == 0) {
            m_context->remove(notes[static_cast<size_t>(i)]);
            removed << notes[static_cast<size_t>(i)]->id();
        } else {
            left << notes[static_cast<size_t>(i)]->id();
        }
    }
    m_context->save();

    // Hooks run in the order of the remove() calls, which went through the notes in insertion
    // order.
    EXPECT_EQ(Note::deletedIds, removed);
    EXPECT_EQ(noteIds({}, freshContext().get()), left);
    // Gives the second context the chance to take in what the first one committed, before its held
    // records are examined.
    other->processPendingChanges();
    // An unsorted fetch returns insertion order, so held[i] is the record of note i and the same
    // rule tells which ones must be deleted.
    for (size_t i = 0; i < held.size(); ++i) EXPECT_EQ(held[i]->isDeleted(), i % 3 == 0) << held[i]->id().toStdString();
}

TEST_F(ModelContextTest, FetchSeesUnsavedInsertsChangesAndDeletionsUntilRollbackDropsThem) {
    auto a = addNote("a", "A", 1);
    addNote("b", "B", 2);
    m_context->save();

    auto c = addNote("c", "C", 3);
    a->setTitle("changed");
    m_context->remove(m_context->fetch<Note>({P::field("id") == "b"}).front());
    EXPECT_EQ(noteIds({}), (QStringList{"a", "c"}));
    EXPECT_EQ(noteIds({P::field("title") == "changed"}), QStringList{"a"});
    // The file still has the title "A" for this row, so the SQL result has to be corrected by the
    // pending change.
    EXPECT_EQ(noteIds({P::field("title") == "A"}), QStringList{});
    EXPECT_EQ(noteIds({}, freshContext().get()), (QStringList{"a", "b"}));

    m_context->rollback();
    EXPECT_FALSE(m_context->hasChanges());
    // The object itself gets its saved title back, so references held by callers do not go on
    // showing dropped values.
    EXPECT_EQ(a->title(), "A");
    // A record that was never saved has nothing to return to, so rollback detaches it from the
    // context.
    EXPECT_EQ(c->modelContext(), nullptr);
    EXPECT_EQ(noteIds({}), (QStringList{"a", "b"}));
}

// Contexts of one container take over the connections of closed ones; what
// they read must still be the file's latest committed state, whoever wrote it,
// and nothing unsaved of a closed context may reach them.
TEST_F(ModelContextTest, AContextMadeAfterAnotherClosedSeesOnlyTheLatestCommittedRows) {
    addNote("a", "first", 1);
    m_context->save();
    {
        auto reader = freshContext();
        ASSERT_EQ(noteIds({}, reader.get()), QStringList{"a"});
        // This insert and the title change below are abandoned when the reader goes out of scope,
        // without save or rollback.
        reader->insert(std::make_shared<Note>("unsaved", "never saved", Date(2)));
        auto unfinished = reader->fetch<Note>({P::field("id") == "a"});
        ASSERT_EQ(unfinished.size(), 1u);
        unfinished.front()->setTitle("changed, never saved");
    }

    addNote("b", "second", 3);
    m_context->save();
    sqlite3* outside = nullptr;
    ASSERT_EQ(sqlite3_open(path().toUtf8().constData(), &outside), SQLITE_OK);
    // A write from a connection outside the container, which no context is told about. Rows cached
    // on a reused connection would still show "first".
    ASSERT_EQ(sqlite3_exec(outside, "UPDATE \"Note\" SET \"title\"='renamed outside' WHERE \"id\"='a'", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(outside);

    // Each context is destroyed at the end of its round, so later rounds can be given a connection
    // that has already been used.
    for (int round = 0; round < 3; ++round) {
        auto next = freshContext();
        const auto notes = next->fetch<Note>({.sortBy = {SortDescriptor::forward("id")}});
        ASSERT_EQ(notes.size(), 2u) << round;
        EXPECT_EQ(notes[0]->title(), "renamed outside") << round;
        EXPECT_EQ(notes[1]->id(), "b") << round;
        EXPECT_FALSE(next->hasChanges()) << round;
    }
}

TEST_F(ModelContextTest, AContextRefusesCallsFromAnotherThread) {
    bool refused = false;
    // The exception has to be caught inside the thread, because one that leaves a thread's
    // function ends the program. The flag is read after join(), so the two threads never use it at
    // the same time.
    std::thread worker([&] {
        try {
            m_context->fetchCount<Note>();
        } catch (const PersistenceError& error) {
            refused = error.is(PersistenceError::Code::WrongThread);
        }
    });
    worker.join();
    EXPECT_TRUE(refused);
}

TEST_F(ModelContextTest, AutosaveSavesOnTheEventLoopOnlyWhileEnabled) {
    addNote("a", "A", 1);
    // The event loop is given its turn with autosave off, and the pending note must stay pending.
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_context->hasChanges());

    m_context->setAutosaveEnabled(true);
    addNote("b", "B", 2);
    QCoreApplication::processEvents();
    // The save takes everything pending, so the note added before autosave was switched on is
    // stored as well, and the count is 2.
    EXPECT_FALSE(m_context->hasChanges());
    EXPECT_EQ(freshContext()->fetchCount<Note>(), 2);
}

TEST_F(ModelContextTest, RecordTypesOutsideTheSchemaAndForeignRecordsAreRefused) {
    // A complete schema that was not among those the container was opened with. A valid
    // description is not enough; the type must belong to the store.
    static const EntitySchema stranger{"Stranger", {{"id", FieldType::Text}}, {}, &makeRestoredRecord<Sample>};
    EXPECT_THROW(m_context->fetch(stranger), PersistenceError);

    // The note is inserted but unsaved and already belongs to the main context, so a second
    // context must refuse it even before it has a row.
    auto note = addNote("a", "A", 1);
    auto other = freshContext();
    try {
        other->insert(note);
        FAIL() << "a record joined a second context";
    } catch (const PersistenceError& error) {
        EXPECT_TRUE(error.is(PersistenceError::Code::WrongContext));
    }
}


TEST_F(ModelContextTest, ARecordMovedAwayFromAFolderDeletedInTheSameSaveSurvivesTheCascade) {
    auto old = std::make_shared<Folder>("f1", "Old");
    auto kept = std::make_shared<Folder>("f2", "Kept");
    m_context->insert(old);
    m_context->insert(kept);
    // Saved in the old folder first, so the stored row still points there when the save with both
    // changes begins.
    auto moved = addNote("n1", "moved", 1, old);
    addNote("n2", "dropped", 2, old);
    m_context->save();

    moved->setFolder(kept);
    // The move is still pending here. If the cascade looked at the stored reference alone, it
    // would delete n1 along with n2.
    m_context->remove(old);
    m_context->save();
    EXPECT_EQ(noteIds({}, freshContext().get()), QStringList{"n1"});
    const auto reader = freshContext();
    const auto reread = reader->fetch<Note>({Predicate::field("id") == QStringLiteral("n1")});
    ASSERT_EQ(reread.size(), 1u);
    // Fatal, because the next line follows the reference. It also catches a note that survived but
    // lost its folder.
    ASSERT_NE(reread.front()->folder(), nullptr);
    EXPECT_EQ(reread.front()->folder()->id(), "f2");
}

}  // namespace
}  // namespace orvu::test
