#include <gtest/gtest.h>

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
        // A letter whose case folding is longer takes its lower-case form.
        {u"STRA\u1E9EE"_qs, u"stra\u00DFe"_qs},
        {u"\u0130stanbul"_qs, "istanbul"},
        {"\r\nTEAM\tSync", "\r\nteam\tsync"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(searchFold(c.input), c.expected) << c.input.toStdString();
}

TEST(SearchFold, FoldsOneCharacterAtATimeWithoutChangingTheirNumber) {
    const QString text = u"Z\u00FCrich \u0141\u00F3d\u017A \U0001F44D\U0001F3FD e\u0301"_qs;
    EXPECT_EQ(graphemeCount(searchFold(text)), graphemeCount(text));
    EXPECT_EQ(searchFoldCharacter(u"\u0141"), QStringLiteral("l"));
    EXPECT_EQ(searchFoldCharacter(u"e\u0301"), QStringLiteral("e"));
    EXPECT_EQ(searchFoldCharacter(u"\r\n"), QStringLiteral("\r\n"));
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

}  // namespace
}  // namespace orvu::text
