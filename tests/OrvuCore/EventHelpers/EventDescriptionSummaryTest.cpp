/*
 * Turns event descriptions into text that can be shown, hashed or used as a short summary.
 * normalizedPlainText flattens everything to one line and is the basis of sourceHash, while
 * displayPlainText keeps lines and displayAttributedText keeps links. fallbackSummary drops
 * meeting boilerplate and shortens what is left, and truncate does such shortening on its own.
 * Missing input gives no value; blank input gives none either, except from normalizedPlainText,
 * which returns an empty string.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"

namespace orvu {
namespace {

using Summary = EventDescriptionSummary;

// Breaks and paragraph ends become spaces before the other tags go, so words on either side stay
// apart. Decoding &amp; comes ahead of &lt;, which is why &amp;lt; ends as a plain <. Entity names
// are case-sensitive here and the list is short, so &AMP;, &apos; and &hellip; stay as written. A
// < without a matching > and the pair <> are not tags.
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
    // No input is not the same as empty input: the QString() row above yields an empty string, and
    // here there is no value at all.
    EXPECT_FALSE(Summary::normalizedPlainText(std::nullopt).has_value());
}

// The hash is taken after normalising, so changes to markup or spacing alone leave it the same.
// Text that normalises to nothing has no hash, instead of the hash of an empty string. The
// paragraph end in the last row counts as a space, so it does not hash like foobar.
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
    // About one hash in sixteen has a zero top digit, so 200 texts are ample. The hash is fixed,
    // so the outcome is the same on every run.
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

// Text within the limit comes back as it is, even with outer spaces. Longer text is first reduced
// to its head of limit characters. The last sentence end in the head wins if it is late enough,
// and is kept without an ellipsis. Failing that, the last late space is the cut, and failing that
// the head itself; both get three dots.
TEST(EventDescriptionSummary, TruncateCutsAtSentenceEndThenSpaceThenHard) {
    struct Case {
        const char* rule;
        QString input;
        int limit;
        QString expected;
    };
    // A 200-character text with a sentence end at offset 120.
    QString sentenceAt120 = repeated(u'a', 200);
    // The mark itself is kept, so the expected result is 121 characters long for a mark at offset
    // 120.
    sentenceAt120[120] = u'.';
    // Only sentence end at 50, last space within the head at 150.
    QString spaceAt150 = repeated(u'b', 200);
    spaceAt150[50] = u'!';
    spaceAt150[150] = u' ';
    // This space lies outside the 180-character head, so a search over the whole text would cut at
    // 190 instead of 150.
    spaceAt150[190] = u' ';
    // Sentence end and space both before offset 80.
    QString nothingLate = repeated(u'c', 200);
    nothingLate[10] = u'?';
    // Offset 79 is just too early to cut at, which forces the hard cut at 180.
    nothingLate[79] = u' ';
    // A space before the sentence end does not win over it.
    QString sentenceAfterSpace = repeated(u'd', 200);
    sentenceAfterSpace[90] = u' ';
    sentenceAfterSpace[100] = u'?';
    // A space after the sentence end does not win either, so sentence ends are looked for in the
    // whole head before any space is considered.
    sentenceAfterSpace[170] = u' ';

    // In the trimming row the spaces stand at offsets 90 to 92. Cutting at the last one leaves two
    // spaces after the 90 letters, and these must go before the dots are added. With a limit of 0
    // the head is empty and only the dots remain.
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

// The limit counts characters as a reader sees them, while QString offsets count UTF-16 units. Ten
// flags take 40 units and still fit a limit of 10.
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
    // Counting UTF-16 units would stop after the first accented letter, since that letter alone
    // takes two.
    EXPECT_EQ(Summary::truncate(text, 2), accented + accented + QStringLiteral("..."));
}

// Returns an optional so that table rows can mix it with std::nullopt. An empty literal gives a
// present but empty string, which is a different case from none.
std::optional<QString> text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Tags are removed before entities are decoded, so an escaped <b> ends up as visible text and is
// not stripped. Runs of empty lines shrink to one, and empty lines at both ends go. Entity names
// match in any letter case here, unlike in normalizedPlainText.
TEST(EventDescriptionSummary, DisplayPlainTextKeepsLineStructure) {
    struct Case {
        const char* rule;
        std::optional<QString> input;
        std::optional<QString> expected;
    };
    // A numeric reference must name a valid code point: D800 is a surrogate and 1114112 is one
    // past the highest, 1114111, so both stay as written. The hex form needs a small x. Script and
    // style elements vanish without leaving a space, which joins before, mid and after.
    const Case cases[] = {
        {"list items", text("<p>Agenda:</p><ul><li>Item one</li><li>Item two</li></ul>"),
         text("Agenda:\n\u2022 Item one\n\u2022 Item two")},
        {"blank-line runs collapse", text("a<br>b<br><br><br>c"), text("a\nb\n\nc")},
        {"leading and trailing empty lines go", text("<br><br>\n  text \t here  \n<p></p>\n\n"),
         text("text here")},
        {"only tags and spaces", text("<div> <span> </span> </div><br/>"), std::nullopt},
        {"none", std::nullopt, std::nullopt},
        {"empty", text(""), std::nullopt},
        {"entities decoded after tags", text("&AMP;lt;b&AMP;gt;"), text("<b>")},
        {"numeric references", text("&#x41;&#66;"), text("AB")},
        {"invalid numeric references stay", text("&#xD800; &#1114112; &#X41; &#99999999999;"),
         text("&#xD800; &#1114112; &#X41; &#99999999999;")},
        {"named entities", text("a&nbsp;&ndash;&MDASH;&hellip;&bull;&quot;&apos;&#39;"),
         text("a \u2013\u2014\u2026\u2022\"''")},
        {"script and style removed across lines",
         text("before<SCRIPT type=\"x\">var a;\nalert(1)</script >mid<style>\np{}\n</STYLE>after"),
         text("beforemidafter")},
        {"carriage return and line feed are two breaks", text("a\r\nb"), text("a\n\nb")},
        {"tabs and spaces collapse inside a line", text("a \t  b"), text("a b")},
        {"heading ends break lines", text("<h2>Title</h2>Body"), text("Title\nBody")},
    };
    for (const auto& c : cases) EXPECT_EQ(Summary::displayPlainText(c.input), c.expected) << c.rule;
}

DescriptionTextRun plainRun(const char* utf8) {
    return {QString::fromUtf8(utf8), std::nullopt};
}
DescriptionTextRun linkRun(const char* label, const char* url) {
    return {QString::fromUtf8(label), QUrl(QString::fromUtf8(url))};
}

// An anchor becomes a run of its own whether or not its link is accepted, and neighbouring plain
// runs are not merged: the two refused anchors give click, a space and f as three runs. A refused
// or missing scheme costs the link but keeps the label. Line breaks in a label become spaces, and
// an empty label is replaced by the address. Entities in the address are decoded before the URL is
// built.
TEST(EventDescriptionSummary, DisplayAttributedTextLinksOnlySafeSchemes) {
    struct Case {
        const char* rule;
        std::optional<QString> input;
        std::optional<DescriptionAttributedText> expected;
    };
    const Case cases[] = {
        {"two anchors keep order and text between",
         text("See <a href=\"https://a.example/x\">first</a> and <a href='mailto:b@example.com'>second</a>."),
         DescriptionAttributedText{plainRun("See "), linkRun("first", "https://a.example/x"),
                                   plainRun(" and "), linkRun("second", "mailto:b@example.com"),
                                   plainRun(".")}},
        {"capital letters and a label over lines",
         text("<A HREF=https://a.example/y>multi<br>line\nlabel</A>"),
         DescriptionAttributedText{linkRun("multi line label", "https://a.example/y")}},
        {"tel in any case is a link", text("<a href=\"TEL:+48123\">Call</a>"),
         DescriptionAttributedText{linkRun("Call", "TEL:+48123")}},
        {"unsafe scheme keeps only the label",
         text("<a href=\"javascript:alert(1)\">click</a> <a href=\"file:///etc/passwd\">f</a>"),
         DescriptionAttributedText{plainRun("click"), plainRun(" "), plainRun("f")}},
        {"no scheme keeps only the label", text("<a href=\"/relative\">rel</a>"),
         DescriptionAttributedText{plainRun("rel")}},
        {"empty label shows the address", text("<a href=\"https://a.example/z\"></a>"),
         DescriptionAttributedText{linkRun("https://a.example/z", "https://a.example/z")}},
        {"entity in the address is decoded", text("<a href=\"https://a.example/?a=1&amp;b=2\">q</a>"),
         DescriptionAttributedText{linkRun("q", "https://a.example/?a=1&b=2")}},
        {"none", std::nullopt, std::nullopt},
        {"only tags", text("<p> </p>"), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Summary::displayAttributedText(c.input), c.expected) << c.rule;
    }
}

TEST(EventDescriptionSummary, MarkerCharacterAheadOfAnAnchorStopsLinkBuilding) {
    // U+E000 and U+E001 are private-use characters that bracket an anchor's index. What stands
    // between the first opening and the closing one here is y, a space, another U+E000 and 0,
    // which is not an index.
    const QString input =
        QStringLiteral("x") + QChar(0xE000) + QStringLiteral("y <a href=\"https://a.example\">z</a>");
    // The anchor becomes placeholder 0; the stray marker opens first and pairs
    // with the placeholder's closing marker, so building stops there and the
    // rest is plain text, markers included.
    const QString rest = QStringLiteral("x") + QChar(0xE000) + QStringLiteral("y ") + QChar(0xE000) +
                         QStringLiteral("0") + QChar(0xE001);
    EXPECT_EQ(Summary::displayAttributedText(input), (DescriptionAttributedText{{rest, std::nullopt}}));
}

// The join phrase and the dial-in or PIN wording remove everything to the end of the text. A
// meeting ID takes digits only up to the next space, so 123 goes and 456 stays. If removal leaves
// nothing, as with a lone web link, the text itself is used.
TEST(EventDescriptionSummary, FallbackSummaryDropsMeetingBoilerplate) {
    struct Case {
        const char* rule;
        std::optional<QString> input;
        std::optional<QString> expected;
    };
    // The text has 201 characters and no sentence end, so the cut falls at the space at offset
    // 100.
    const QString longText = QString(100, u'w') + QStringLiteral(" ") + QString(100, u'v');
    const Case cases[] = {
        {"join instruction and the rest", text("Weekly sync. Join with Google Meet and use the link below"),
         text("Weekly sync.")},
        {"only a web link", text("https://meet.google.com/abc-defg-hij"),
         text("https://meet.google.com/abc-defg-hij")},
        {"links, meeting ids and dial-in removed",
         text("<p>Planning for Q3</p><br>https://zoom.us/j/1 Meeting ID: 123 456 Dial-in: +1 555"),
         text("Planning for Q3 456")},
        {"dial-in block to the end", text("Retro. PIN: 1234 then more"), text("Retro.")},
        {"long text is truncated", longText, QString(100, u'w') + QStringLiteral("...")},
        {"empty", text(""), std::nullopt},
        {"none", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(Summary::fallbackSummary(c.input), c.expected) << c.rule;
}

// These inputs open thousands of tags without closing them, so a pattern that scans ahead from
// each opening could take very long or give up. What counts is that the calls return and agree
// with each other.
TEST(EventDescriptionSummary, HostileDescriptionsEndWithAResultOrNone) {
    QString unclosedAnchors;
    QString shortUnclosedAnchors;
    QString unclosedScripts;
    for (int i = 0; i < 10000; ++i) {
        shortUnclosedAnchors += QStringLiteral("<a href=x ");
        unclosedAnchors += QStringLiteral("<a href=\"https://x.example/") + QString::number(i) + u'"';
        unclosedScripts += QStringLiteral("<script ");
    }
    for (const QString& hostile :
         {unclosedAnchors, unclosedScripts, QString(unclosedScripts + QStringLiteral("</style>")),
          QString(20000, u'<')}) {
        // Each call must return; the value may be a result or none.
        (void)Summary::displayPlainText(hostile);
        (void)Summary::displayAttributedText(hostile);
        // The dereference relies on normalizedPlainText giving a value for any text, if only an
        // empty one. sourceHash must then have a value exactly when that text is not empty.
        const bool hasText = !Summary::normalizedPlainText(hostile)->isEmpty();
        EXPECT_EQ(Summary::sourceHash(hostile).has_value(), hasText);
        // A summary, when there is one, comes from real text.
        EXPECT_TRUE(!Summary::fallbackSummary(hostile).has_value() || hasText);
    }
    // One character past the cap is enough to show that sourceHash still gives a value there.
    const QString huge(EventDescriptionSummary::kMaxMatchedInputLength + 1, u'a');
    EXPECT_TRUE(Summary::sourceHash(huge).has_value());
}

// Text beyond the cap is cut, not refused. The cap counts UTF-16 units of the raw input, tags
// included.
TEST(EventDescriptionSummary, DescriptionsPastTheInputCapAreShownAndSummarisedFromTheirFirstPart) {
    constexpr qsizetype kCap = EventDescriptionSummary::kMaxMatchedInputLength;
    QString agenda = QStringLiteral("<p>Agenda for the offsite.</p>");
    while (agenda.size() <= kCap) agenda += QStringLiteral("<p>Topic and notes.</p>");
    const auto plain = Summary::displayPlainText(agenda);
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->startsWith(QStringLiteral("Agenda for the offsite.\nTopic and notes.\n")));
    // The cut falls before the tag it would split, never leaving half a tag.
    EXPECT_FALSE(plain->contains(u'<'));
    const auto attributed = Summary::displayAttributedText(agenda);
    ASSERT_TRUE(attributed.has_value());
    EXPECT_TRUE(attributed->front().text.startsWith(QStringLiteral("Agenda for the offsite.")));
    QString expectedSummary = QStringLiteral("Agenda for the offsite.");
    // The opening has 23 characters and each repeat adds 17, so nine repeats give 23 + 9 * 17 =
    // 176. A tenth would make 193, so the summary ends at the ninth sentence and carries no dots.
    for (int i = 0; i < 9; ++i) expectedSummary += QStringLiteral(" Topic and notes.");
    EXPECT_EQ(Summary::fallbackSummary(agenda), expectedSummary);

    // This text has no tags and is more than twice as long as the cap, so it covers a cut with no
    // tag nearby.
    QString words = QStringLiteral("Plain notes");
    while (words.size() <= 2 * kCap) words += QStringLiteral(" more words");
    EXPECT_TRUE(Summary::displayPlainText(words).has_value());
    const auto summary = Summary::fallbackSummary(words);
    ASSERT_TRUE(summary.has_value());
    EXPECT_TRUE(summary->startsWith(QStringLiteral("Plain notes more words")));

    // A cut that would split a surrogate pair keeps the pair out whole.
    const QString emoji = QString(kCap - 1, u'a') + QStringLiteral("\U0001F600") + QStringLiteral("b");
    const auto cutPlain = Summary::displayPlainText(emoji);
    ASSERT_TRUE(cutPlain.has_value());
    EXPECT_EQ(cutPlain->size(), kCap - 1);
}

// Script and style elements must go with their contents before ordinary tags are stripped, or the
// rules and code between the tags would remain as text. An element ends at a closing tag of its
// own name, so </script> does not end a style sheet. Without a closing tag nothing but the tag
// itself is removed, and Lunch stays.
TEST(EventDescriptionSummary, ScriptAndStyleContentsNeverReachASummary) {
    struct Case {
        const char* rule;
        QString input;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"invitation with a style sheet",
         QStringLiteral(
             "<html><head><style type=\"text/css\">\nbody { font-family: Arial; }\n.x{color:red}</style>"
             "</head><body><p>Quarterly review.</p></body></html>"),
         QStringLiteral("Quarterly review.")},
        {"script in capitals, closing tag with a space",
         QStringLiteral("<SCRIPT>var a = 1 < 2;</script >Hello team"), QStringLiteral("Hello team")},
        {"two elements and text between",
         QStringLiteral("<style>a{}</style>Lunch<script>x()</script> at noon"),
         QStringLiteral("Lunch at noon")},
        {"only a style sheet", QStringLiteral("<style>p { margin: 0 }</style>"), std::nullopt},
        {"an unclosed style tag is only a tag", QStringLiteral("<style>Lunch"), QStringLiteral("Lunch")},
        {"a closing tag of the other element does not end one",
         QStringLiteral("<style>a{}</script>b{}</style>Dinner"), QStringLiteral("Dinner")},
    };
    for (const auto& c : cases) EXPECT_EQ(Summary::fallbackSummary(c.input), c.expected) << c.rule;
}

}  // namespace
}  // namespace orvu
