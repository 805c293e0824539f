#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"

namespace orvu {
namespace {

using Summary = EventDescriptionSummary;

TEST(EventDescriptionSummary, NormalizedPlainTextStripsTagsAndCollapsesWhiteSpace) {
    struct Case {
        QString input, expected;
    };
    const Case cases[] = {
        {QStringLiteral("  a\n\n b\t"), QStringLiteral("a b")},
        {QString(), QString()},
        {QStringLiteral("<b>Hi</b>  there"), QStringLiteral("Hi there")},
        {QStringLiteral("one<br>two<BR />three</P >four"), QStringLiteral("one two three four")},
        {QStringLiteral("a &amp;lt; b &nbsp;&quot;c&#39;"), QStringLiteral("a < b \"c'")},
        {QStringLiteral("&AMP; &apos; &hellip;"), QStringLiteral("&AMP; &apos; &hellip;")},
        {QStringLiteral("x <> y"), QStringLiteral("x <> y")},
        {QStringLiteral("x < y"), QStringLiteral("x < y")},
        // A line break inside an open tag is replaced first; the outer tag then
        // swallows everything up to its own ">".
        {QStringLiteral("<a <br> b>c"), QStringLiteral("c")},
        {QString::fromUtf8("a\u2028b\u00a0c\u3000d"), QStringLiteral("a b c d")},
    };
    for (const auto& c : cases) {
        const auto result = Summary::normalizedPlainText(c.input);
        ASSERT_TRUE(result.has_value()) << c.input.toStdString();
        EXPECT_EQ(*result, c.expected) << c.input.toStdString();
    }
    EXPECT_FALSE(Summary::normalizedPlainText(std::nullopt).has_value());
}

TEST(EventDescriptionSummary, SourceHashIsFnv1aOfNormalizedTextInBareLowerHex) {
    struct Case {
        std::optional<QString> input;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt},
        {QString(), std::nullopt},
        {QStringLiteral(" <br> \n "), std::nullopt},
        {QStringLiteral("a"), QStringLiteral("af63dc4c8601ec8c")},
        {QStringLiteral("foobar"), QStringLiteral("85944171f73967e8")},
        {QStringLiteral("<p>foo</p>bar"), QStringLiteral("5fd13fcc22c814ca")},  // "foo bar"
    };
    for (const auto& c : cases)
        EXPECT_EQ(Summary::sourceHash(c.input), c.expected) << c.input.value_or("<none>").toStdString();

    EXPECT_EQ(Summary::sourceHash(QStringLiteral("<b>Hi</b>  there")),
              Summary::sourceHash(QStringLiteral("Hi there")));
}

TEST(EventDescriptionSummary, SourceHashDropsLeadingZeros) {
    // Scan a few short texts for a hash whose top nibble is zero; its text must
    // then be shorter than 16 digits and still parse back to the same value.
    bool sawShort = false;
    for (int i = 0; i < 200 && !sawShort; ++i) {
        const auto hash = Summary::sourceHash(QString::number(i));
        ASSERT_TRUE(hash.has_value());
        EXPECT_FALSE(hash->startsWith(u'0'));
        EXPECT_EQ(*hash, hash->toLower());
        sawShort = hash->size() < 16;
    }
    EXPECT_TRUE(sawShort);
}

QString repeated(QChar c, int count) {
    return QString(count, c);
}

TEST(EventDescriptionSummary, TruncateCutsAtSentenceEndThenSpaceThenHard) {
    struct Case {
        const char* rule;
        QString input;
        int limit;
        QString expected;
    };
    // A 200-character text with a sentence end at offset 120.
    QString sentenceAt120 = repeated(u'a', 200);
    sentenceAt120[120] = u'.';
    // Only sentence end at 50, last space within the head at 150.
    QString spaceAt150 = repeated(u'b', 200);
    spaceAt150[50] = u'!';
    spaceAt150[150] = u' ';
    spaceAt150[190] = u' ';
    // Sentence end and space both before offset 80.
    QString nothingLate = repeated(u'c', 200);
    nothingLate[10] = u'?';
    nothingLate[79] = u' ';
    // A space before the sentence end does not win over it.
    QString sentenceAfterSpace = repeated(u'd', 200);
    sentenceAfterSpace[90] = u' ';
    sentenceAfterSpace[100] = u'?';
    sentenceAfterSpace[170] = u' ';

    const Case cases[] = {
        {"fits exactly", repeated(u'x', 180), 180, repeated(u'x', 180)},
        {"short text untouched, untrimmed", QStringLiteral("  hi  "), 180, QStringLiteral("  hi  ")},
        {"sentence end", sentenceAt120, 180, sentenceAt120.left(121)},
        {"space cut", spaceAt150, 180, spaceAt150.left(150) + QStringLiteral("...")},
        {"hard cut", nothingLate, 180, nothingLate.left(180) + QStringLiteral("...")},
        {"last sentence end wins", sentenceAfterSpace, 180, sentenceAfterSpace.left(101)},
        {"space cut is trimmed", QStringLiteral("%1   %2").arg(repeated(u'e', 90), repeated(u'f', 100)), 180,
         repeated(u'e', 90) + QStringLiteral("...")},
        {"zero limit", QStringLiteral("abc"), 0, QStringLiteral("...")},
    };
    for (const auto& c : cases) EXPECT_EQ(Summary::truncate(c.input, c.limit), c.expected) << c.rule;
}

TEST(EventDescriptionSummary, TruncateCountsUserPerceivedCharacters) {
    // Each flag is two code points (four UTF-16 units) but one character.
    const QString flag = QString::fromUtf8("\U0001F1F5\U0001F1F1");
    QString flags;
    for (int i = 0; i < 10; ++i) flags += flag;
    EXPECT_EQ(Summary::truncate(flags, 10), flags);
    EXPECT_EQ(Summary::truncate(flags, 9), flags.left(9 * 4) + QStringLiteral("..."));

    const QString accented = QString::fromUtf8("e\u0301");  // e + combining acute
    QString text;
    for (int i = 0; i < 5; ++i) text += accented;
    EXPECT_EQ(Summary::truncate(text, 5), text);
    EXPECT_EQ(Summary::truncate(text, 2), accented + accented + QStringLiteral("..."));
}

}  // namespace
}  // namespace orvu
