#include <gtest/gtest.h>

#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu::text {
namespace {

std::string s(const QString& text) {
    return text.toStdString();
}

TEST(TextTransforms, TrimsTheCharacterSetsAtBothEndsOnly) {
    struct Case {
        QString input;
        CharacterSet set;
        QString expected;
    };
    const QString nbsp(QChar(0x00A0));
    const QString ideographicSpace(QChar(0x3000));
    const QString lineSeparator(QChar(0x2028));
    const QString nextLine(QChar(0x0085));
    const Case cases[] = {
        {"  a b \n", CharacterSet::WhitespacesAndNewlines, "a b"},
        {"\t\r\n" + nbsp + ideographicSpace + "x" + lineSeparator + nextLine,
         CharacterSet::WhitespacesAndNewlines, "x"},
        {" \nx\n ", CharacterSet::Whitespaces, "\nx\n"},
        {" \nx\n ", CharacterSet::Newlines, " \nx\n "},
        {"\n\nx\n", CharacterSet::Newlines, "x"},
        {"   ", CharacterSet::WhitespacesAndNewlines, ""},
        {"", CharacterSet::WhitespacesAndNewlines, ""},
        {QString(QChar(0x200B)) + "x",
         CharacterSet::WhitespacesAndNewlines,  // zero-width space is no white space
         QString(QChar(0x200B)) + "x"},
    };
    for (const auto& c : cases) EXPECT_EQ(s(trimmed(c.input, c.set)), s(c.expected)) << s(c.input);

    EXPECT_EQ(splitNonEmpty("  a\n\tb  c "), (QStringList{"a", "b", "c"}));
    EXPECT_TRUE(splitNonEmpty(" \n ").isEmpty());
    EXPECT_EQ(splitNonEmpty("a \nb", CharacterSet::Newlines), (QStringList{"a ", "b"}));
}

TEST(TextTransforms, CaseMappingIsFullUnicodeAndLocaleIndependent) {
    EXPECT_EQ(s(lowercased("ÀÉÎ Straße ΣΟΦΟΣ")), s("àéî straße σοφος"));
    EXPECT_EQ(s(lowercased("TITLE")), "title");  // also under a Turkish system locale
    EXPECT_EQ(s(lowercased(QString(QChar(0x0130)))), s(QString("i") + QChar(0x0307)));
    EXPECT_EQ(s(uppercased("straße")), "STRASSE");
    EXPECT_EQ(s(lowercased("")), "");
}

TEST(TextTransforms, FoldingIgnoresCaseDiacriticsAndWidth) {
    struct Case {
        QString a, b;
        bool equal;
    };
    const Case cases[] = {
        {"Café", "CAFE", true},
        {"Cafe\u0301", "café", true},  // decomposed accent
        {"Straße", "STRASSE", true},
        {"Zürich", "zurich", true},
        {"ＡＢＣ１２３", "abc123", true},  // full-width forms
        {"\uFF76\uFF9E", "\u30AC", true},  // half-width katakana with sound mark
        {"\u30AB\u3099", "\u30AC", true},  // decomposed voiced kana
        // Kana voicing marks spell other syllables: dance is not a chest of drawers.
        {"ダンス", "タンス", false},
        {"ﾀﾞﾝｽ", "ダンス", true},
        {"ﾀﾝｽ", "ダンス", false},
        {"パン", "ハン", false},
        {"がっこう", "かっこう", false},
        {"Łódź", "lodz", false},  // ł does not decompose
        {"Łódź", "łodz", true},
        {"resume", "résumé", true},
        {"abc", "abd", false},
    };
    for (const auto& c : cases) EXPECT_EQ(equalsFolded(c.a, c.b), c.equal) << s(c.a) << " / " << s(c.b);

    EXPECT_EQ(s(fold("Crème Brûlée")), "creme brulee");
    EXPECT_TRUE(containsFolded("Weekly sync in Zürich", "ZURICH"));
    EXPECT_TRUE(containsFolded("anything", ""));
    EXPECT_FALSE(containsFolded("", "a"));
    EXPECT_FALSE(containsFolded("Zurich", "Zürichsee"));
}

TEST(TextTransforms, CodePointOrderIsTheOrderOfUtf8Bytes) {
    const QString texts[] = {
        "",
        "a",
        "ab",
        "b",
        QString::fromUcs4(U"\u00E9"),
        QString::fromUcs4(U"\uD7FF"),
        QString::fromUcs4(U"\uE000"),
        QString::fromUcs4(U"\uFF01"),
        QString::fromUcs4(U"\uFFFF"),
        QString::fromUcs4(U"\U00010000"),
        QString::fromUcs4(U"\U0001F600"),
        QString::fromUcs4(U"\U0001F600a"),
    };
    for (const QString& a : texts) {
        for (const QString& b : texts)
            EXPECT_EQ(codePointLess(a, b), a.toUtf8() < b.toUtf8()) << s(a) << " / " << s(b);
    }
}

TEST(TextTransforms, NormalisationComposesAndDecomposes) {
    const QString composed = QString(QChar(0x00E9));
    const QString decomposed = QString("e") + QChar(0x0301);
    EXPECT_EQ(nfc(decomposed), composed);
    EXPECT_EQ(nfd(composed), decomposed);
    EXPECT_EQ(nfc(composed), composed);
    EXPECT_EQ(nfc(""), "");
}

TEST(TextTransforms, GraphemesCountUserPerceivedCharacters) {
    const QString family = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // one emoji
    const QString flag = QString::fromUtf8("\U0001F1F5\U0001F1F1");
    const QString text = "e\u0301" + family + flag + "x";
    EXPECT_EQ(graphemeCount(text), 4);
    EXPECT_EQ(graphemeCount(""), 0);
    EXPECT_EQ(s(leftGraphemes(text, 2)), s("e\u0301" + family));
    EXPECT_EQ(s(leftGraphemes(text, 10)), s(text));
    EXPECT_EQ(s(leftGraphemes(text, 0)), "");
}

}  // namespace
}  // namespace orvu::text
