/*
 * Turns event descriptions into runs, which are pieces of text with an optional link, and turns
 * runs into HTML. linkifiedText finds bare addresses in plain text, linkifiedDescription also
 * honours HTML anchors, and escapedHtml writes runs out while a caller's predicate decides which
 * links become anchors. Splitting must not lose or repeat a character, which the tests check by
 * joining the runs again.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/DescriptionLinkifier.h"

namespace orvu {
namespace {

using Runs = DescriptionAttributedText;

DescriptionTextRun plain(const QString& text) { return {text, std::nullopt}; }
DescriptionTextRun link(const QString& text, const char* url) { return {text, QUrl(QString::fromLatin1(url))}; }

// Counts runs, not distinct addresses, so a label split over two linked runs would count twice.
int linkCount(const Runs& runs) {
    int count = 0;
    for (const auto& run : runs) count += run.link ? 1 : 0;
    return count;
}

QString joined(const Runs& runs) {
    QString text;
    for (const auto& run : runs) text += run.text;
    return text;
}

// A www address is shown as typed but links to https, and a mail address links to mailto. A
// closing bracket belongs to the address only if it was opened inside it, so "x_(y))," ends at
// x_(y). Empty text gives no runs, not one empty run.
TEST(DescriptionLinkifier, PlainTextRuns) {
    struct Case {
        const char* name;
        QString text;
        Runs runs;
    };
    const Case cases[] = {
        {"no address", "Bring snacks.", {plain("Bring snacks.")}},
        {"one address mid-sentence gives three runs",
         "See https://example.com/a?b=1 for details",
         {plain("See "), link("https://example.com/a?b=1", "https://example.com/a?b=1"), plain(" for details")}},
        {"sentence punctuation stays outside",
         "Docs (https://example.com/x_(y)), then www.example.org.",
         {plain("Docs ("), link("https://example.com/x_(y)", "https://example.com/x_(y)"), plain("), then "),
          link("www.example.org", "https://www.example.org"), plain(".")}},
        {"mail address", "Write to ada@example.com!",
         {plain("Write to "), link("ada@example.com", "mailto:ada@example.com"), plain("!")}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(linkifiedText(c.text), c.runs) << c.name;
}

TEST(DescriptionLinkifier, DescriptionsKeepTheirAnchors) {
    // Without an anchor the text stays as stored, its bare address unlinked.
    EXPECT_EQ(linkifiedDescription("Agenda: https://example.com/doc"), Runs{plain("Agenda: https://example.com/doc")});

    // One anchor in the text is enough to have the bare addresses around it linked too.
    const Runs beside = linkifiedDescription(
        "<a href=\"https://site.example/\">Site</a> and https://example.com/doc");
    EXPECT_EQ(beside, (Runs{link("Site", "https://site.example/"), plain(" and "),
                            link("https://example.com/doc", "https://example.com/doc")}));

    // The anchor's label is itself an address: the detection overlaps it and
    // the anchor's own link wins.
    const Runs overlapping =
        linkifiedDescription("Join: <a href=\"https://real.example/meet\">https://shown.example/x</a>y");
    // The loop below would pass on an empty list without checking anything.
    ASSERT_FALSE(overlapping.isEmpty());
    for (const auto& run : overlapping)
        EXPECT_NE(run.link, std::optional<QUrl>(QUrl("https://shown.example/x"))) << run.text.toStdString();
    // The y follows the anchor directly, so a detected address can run past the label. Even so, no
    // second link may appear.
    EXPECT_EQ(linkCount(overlapping), 1);
    EXPECT_EQ(joined(overlapping), "Join: https://shown.example/xy");
}

// A link the predicate refuses keeps its label but loses its anchor, so click stands as plain text
// after the line break. In the accepted address, & becomes &amp; and quotes become %22, so neither
// can end the href attribute.
TEST(DescriptionLinkifier, EscapedHtmlCarriesOnlyOurAnchors) {
    const Runs runs = {plain("<b>bold</b> & <img src=x onerror=alert(1)>\n"),
                       link("click", "javascript:alert(1)"), link("ok", "https://example.com/?a=1&b=\"2\"")};
    const auto httpsOnly = [](const QUrl& url) { return url.scheme() == u"https"; };
    const QString html = DescriptionLinkifier::escapedHtml(runs, httpsOnly);
    EXPECT_FALSE(html.contains("<b>"));
    EXPECT_FALSE(html.contains("<img"));
    EXPECT_FALSE(html.contains("javascript"));
    EXPECT_TRUE(html.contains("&lt;b&gt;bold&lt;/b&gt; &amp; &lt;img src=x onerror=alert(1)&gt;<br>click"));
    EXPECT_TRUE(html.contains("<a href=\"https://example.com/?a=1&amp;b=%222%22\">ok</a>"));
    EXPECT_EQ(html.count("<a "), 1);
}

TEST(DescriptionLinkifier, HostileDescriptionsStayBounded) {
    // A 1 MB description of 10,000 links: only the first 256 KiB is searched,
    // the rest is kept as plain text.
    QString many;
    // Each piece is padded to 99 characters plus a space, so link counts follow from lengths:
    // 1,000,000 / 100 gives 10,000 links.
    for (int i = 0; many.size() < 1'000'000; ++i)
        many += QStringLiteral("https://example.com/%1/").arg(i, 5, 10, QChar(u'0')).leftJustified(99, u'x') + u' ';
    const Runs runs = linkifiedText(many);
    EXPECT_EQ(joined(runs), many);
    EXPECT_GT(linkCount(runs), 2000);
    // 262,144 / 100 + 1 gives at most 2,622 links; the extra one allows for an address cut at the
    // limit.
    EXPECT_LE(linkCount(runs), DescriptionLinkifier::kMaxLinkifiedLength / 100 + 1);

    // The leading anchor sends the same load down the path for descriptions with HTML.
    const Runs described = linkifiedDescription("<a href=\"https://a.example/\">a</a> " + many);
    EXPECT_GT(linkCount(described), 2000);

    // Made to backtrack: long runs that almost make a mail address or a URL.
    QString crafted;
    while (crafted.size() < 300'000) crafted += QStringLiteral("a.a.a.a.a.a.a.a@a-a-a-a-a-a-a-a-.www");
    // This address starts beyond the searched part, so what is checked is that the text survives
    // whole, not that a link is found.
    crafted += QStringLiteral(" https://example.com/end");
    const Runs craftedRuns = linkifiedText(crafted);
    EXPECT_EQ(joined(craftedRuns), crafted);
}

}  // namespace
}  // namespace orvu
