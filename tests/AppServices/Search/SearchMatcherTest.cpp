#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "orvu_Calendar/AppServices/Search/SearchIndexFile.h"
#include "orvu_Calendar/AppServices/Search/SearchMatcher.h"

namespace orvu {
namespace {

SearchIndexRow row(const QString& id, const QString& title, std::optional<QString> location = std::nullopt,
                   const QString& calendarName = QStringLiteral("Work"), double start = 1000) {
    return SearchIndexRow{id,           title, Date(start), Date(start + 3600), false, "work", "work__a@x",
                          calendarName, "a@x", location};
}

TEST(SearchMatcher, EveryTermMatchesFoldedTitleLocationOrCalendarAsPlainText) {
    const SearchMatcher matcher({
        row("dentist", "Dentist appointment", QStringLiteral("Łódź, Piotrkowska 3")),
        row("zahn", "Zahnärztin", std::nullopt, QStringLiteral("Familie")),
        row("dots", "Review a.b.c"),
        row("family", "Lunch", std::nullopt, QStringLiteral("Family")),
    });
    const struct {
        QStringList terms;
        QStringList ids;
    } cases[] = {
        {{"dentist"}, {"dentist"}},
        {{"DENTIST", "lodz"}, {"dentist"}},  // case and marks folded, terms in different fields
        {{"zahnarztin"}, {"zahn"}},
        {{"famil"}, {"zahn", "family"}},  // calendar names
        {{"dentist", "lunch"}, {}},       // every term must match
        {{"a.b.c"}, {"dots"}},
        {{"a.*"}, {}},                // never a pattern
        {{"appointment\nlodz"}, {}},  // never across fields
        {{QString("appointment") + QChar(0) + "lodz"}, {}},
        {{" ", ""}, {}},  // no words, no results
        {{"  dentist  "}, {"dentist"}},
    };
    for (const auto& c : cases) {
        const auto result = matcher.match(c.terms, Date(0));
        EXPECT_FALSE(result.refusal) << c.terms.join('|').toStdString();
        EXPECT_EQ(result.ids, c.ids) << c.terms.join('|').toStdString();
    }
}

TEST(SearchMatcher, RefusesOversizedQueriesAndCapsResults) {
    QList<SearchIndexRow> rows;
    for (int i = 0; i < 60; ++i)
        rows.append(row(QString::number(i), "Dentist", std::nullopt, "Work", 60 - i));
    const SearchMatcher matcher(rows);

    const auto capped = matcher.match({"dentist"}, Date(0));
    ASSERT_EQ(capped.ids.size(), SearchMatcher::kMaxResults);
    EXPECT_EQ(capped.ids.first(), "59");  // nearest start first

    EXPECT_EQ(matcher.match(QStringList(32, "dentist"), Date(0)).ids.size(), SearchMatcher::kMaxResults);
    EXPECT_EQ(matcher.match(QStringList(33, "dentist"), Date(0)).refusal,
              SearchMatcher::Refusal::tooManyTerms);
    EXPECT_TRUE(matcher.match(QStringList(33, "dentist"), Date(0)).ids.isEmpty());
    EXPECT_FALSE(matcher.match({QString(256, u'x')}, Date(0)).refusal);
    EXPECT_EQ(matcher.match({QString(257, u'x')}, Date(0)).refusal, SearchMatcher::Refusal::termTooLong);
}

TEST(SearchMatcher, NarrowingKeepsOnlyItsOwnMatchingIDs) {
    const SearchMatcher matcher({row("a", "Dentist"), row("b", "Dentist Smith"), row("c", "Lunch")});
    EXPECT_EQ(matcher.narrow({"b", "x", "a", "c", "b"}, {"dentist"}).ids, (QStringList{"b", "a"}));
    EXPECT_EQ(matcher.narrow({"a", "b"}, {"smith"}).ids, QStringList{"b"});
    EXPECT_EQ(matcher.row("x"), nullptr);
    ASSERT_NE(matcher.row("c"), nullptr);
    EXPECT_EQ(matcher.row("c")->title, "Lunch");
}

TEST(SearchIndexFile, ReadsWhatItWroteAndRefusesLargeOrForeignFiles) {
    QTemporaryDir dir;
    const QString path = dir.filePath("nested/search-index.json");
    // Text that JSON must escape, an empty location apart from none, a
    // fraction of a second and an all-day row.
    SearchIndexRow odd =
        row(QStringLiteral("c\"/\\"), QStringLiteral("Quote \" back\\slash / new\nline\ttab 😀 Łódź"),
            QString(), QStringLiteral("Zespół \u0001"), 1000.25);
    odd.isAllDay = true;
    const QList<SearchIndexRow> rows{row("a", "Dentist", QStringLiteral("Room 2")), row("b", "Lunch"), odd};
    SearchIndexFile::write(path, rows);
    EXPECT_EQ(SearchIndexFile::read(path), rows);

    QString error;
    EXPECT_FALSE(SearchIndexFile::read(dir.filePath("missing.json"), &error));
    EXPECT_FALSE(error.isEmpty());

    const QByteArray valid = SearchIndexFile::encode(rows);
    const struct {
        const char* name;
        QByteArray bytes;
    } refused[] = {
        {"not JSON", "{\"format\": "},
        {"another format", R"({"format": "x", "version": 1, "rows": []})"},
        {"a later version", R"({"format": "orvu-search-index", "version": 2, "rows": []})"},
        // 9 MiB: valid JSON padded with spaces, so only the size refuses it.
        {"over 8 MiB", valid + QByteArray(9 * 1024 * 1024, ' ')},
    };
    for (const auto& c : refused) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        EXPECT_FALSE(SearchIndexFile::read(path)) << c.name;
    }
    EXPECT_EQ(SearchIndexFile::decode(valid + QByteArray(1024, ' ')), rows);
}

}  // namespace
}  // namespace orvu
