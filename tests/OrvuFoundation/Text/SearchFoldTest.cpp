#include <gtest/gtest.h>
#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu::text {
namespace {

TEST(SearchFold, RemovesCaseAndMarksButKeepsWidth) {
    struct Case {
        QString input;
        QString expected;
    };
    const Case cases[] = {
        {"Łódź", "lodz"},
        {"LODZ", "lodz"},
        {"Ærø", u"æro"_qs},
        {"ØRESUND Đakovo", "oresund dakovo"},
        {"Crème Brûlée", "creme brulee"},
        {u"e\u0301t\u00E9"_qs, "ete"},
        // Width is kept: the full-width capital only loses its case.
        {u"\uFF21"_qs, u"\uFF41"_qs},
        // A letter that case folding spells with more letters keeps them.
        {u"STRA\u1E9EE stra\u00DFe"_qs, "strasse strasse"},
        {u"\uFB01nal"_qs, "final"},
        // A conjunct that dropping its virama would break stays whole.
        {u"\u0915\u094D\u0937"_qs, u"\u0915\u094D\u0937"_qs},
        {u"\u0130stanbul"_qs, "istanbul"},
        {"\r\nTEAM\tSync", "\r\nteam\tsync"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(searchFold(c.input), c.expected) << c.input.toStdString();
}

TEST(SearchFold, FoldsOneCharacterAtATime) {
    const QString text = u"Z\u00FCrich \u0141\u00F3d\u017A \U0001F44D\U0001F3FD e\u0301"_qs;
    EXPECT_EQ(graphemeCount(searchFold(text)), graphemeCount(text));
    EXPECT_EQ(searchFoldCharacter(u"\u0141"), QStringLiteral("l"));
    EXPECT_EQ(searchFoldCharacter(u"e\u0301"), QStringLiteral("e"));
    EXPECT_EQ(searchFoldCharacter(u"\r\n"), QStringLiteral("\r\n"));
    EXPECT_EQ(searchFoldCharacter(u"\u00DF"), QStringLiteral("ss"));
}

TEST(SearchFold, ContainsComparesCanonicallyEquivalentSequencesAsEqual) {
    EXPECT_TRUE(containsCanonically(u"Caf\u00E9 Paris"_qs, u"Cafe\u0301"_qs));
    EXPECT_TRUE(containsCanonically(u"Cafe\u0301 Paris"_qs, u"Caf\u00E9"_qs));
    EXPECT_FALSE(containsCanonically("Team Sync", "team sync"));
    EXPECT_TRUE(containsCanonically("anything", ""));
}

TEST(SearchFold, GraphemeBoundariesEndWithTheLength) {
    EXPECT_EQ(graphemeBoundaries(u"an\u0303b"), (std::vector<qsizetype>{0, 1, 3, 4}));
    EXPECT_EQ(graphemeBoundaries(u"ab\r\n"), (std::vector<qsizetype>{0, 1, 2, 4}));
    EXPECT_EQ(graphemeBoundaries(u""), (std::vector<qsizetype>{0}));
}

// ICU's own segmentation of the whole text, to hold the shortcuts against.
std::vector<qsizetype> icuBoundaries(const QString& text) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> iterator(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    const icu::UnicodeString source(false, reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    iterator->setText(source);
    std::vector<qsizetype> boundaries;
    for (int32_t at = iterator->first(); at != icu::BreakIterator::DONE; at = iterator->next())
        boundaries.push_back(at);
    return boundaries;
}

TEST(SearchFold, LatinTextIsSegmentedAsICUDoesAroundEveryJoiningCharacter) {
    const QString texts[] = {
        u"l\u00E9gal caf\u00E9\r\n\u00C6r\u00F8 \u0141\u00F3d\u017A"_qs,
        u"e\u0301\u00E9\u0300x"_qs,                           // marks after Latin letters
        u"\u00A9\u200D\u00A9 \u00AE\uFE0F x\u200D\u00A9"_qs,  // emoji sequences of Latin-1 symbols
        u"\u0600a \u0915\u094D\u0937 \u1100\u1161b"_qs,       // a prepended sign, a conjunct, jamo
        u"\u00AD\r\u00E9\n\r\r\n\u0085"_qs,                   // controls and line breaks
    };
    for (const QString& text : texts) EXPECT_EQ(graphemeBoundaries(text), icuBoundaries(text)) << text.toStdString();
}

TEST(SearchFold, TheMappedFoldTellsWhereEachCharacterAndItsFoldBegin) {
    const QString text = u"\u00C9T\u00C9 e\u0301\r\n\U0001F44D"_qs;
    const SearchFolding latin = searchFoldMapped(text);
    EXPECT_EQ(latin.folded, u"ete e\r\n\U0001F44D"_qs);
    EXPECT_TRUE(latin.aligned);
    EXPECT_EQ(latin.sourceStarts, (std::vector<qsizetype>{0, 1, 2, 3, 4, 6, 8, 10}));
    EXPECT_EQ(latin.foldedStarts, (std::vector<qsizetype>{0, 1, 2, 3, 4, 5, 7, 9}));
    EXPECT_EQ(searchFold(text), latin.folded);

    // Latin letters that fold to one unit each keep no starts: offsets carry over.
    const SearchFolding plain = searchFoldMapped(u"L\u00C9GAL \u0141\u00F3d\u017A"_qs);
    EXPECT_TRUE(plain.unitForUnit);
    EXPECT_EQ(plain.folded, QStringLiteral("legal lodz"));
    EXPECT_TRUE(plain.sourceStarts.empty());
    EXPECT_FALSE(latin.unitForUnit);

    // A sharp s is one character of the source and two of its fold.
    const SearchFolding sharp = searchFoldMapped(u"Stra\u00DFe"_qs);
    EXPECT_EQ(sharp.folded, QStringLiteral("strasse"));
    EXPECT_FALSE(sharp.unitForUnit);
    EXPECT_EQ(sharp.sourceStarts, (std::vector<qsizetype>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(sharp.foldedStarts, (std::vector<qsizetype>{0, 1, 2, 3, 4, 6, 7}));

    // Dropping the mark lets the jamo compose into one syllable: the pieces no
    // longer line up with the folded text.
    const SearchFolding joined = searchFoldMapped(u"\u1100\u0301\u1161"_qs);
    EXPECT_EQ(joined.folded, u"\uAC00"_qs);
    EXPECT_FALSE(joined.aligned);
}

}  // namespace
}  // namespace orvu::text
