/*
 * Checks how a meeting link is found in free texts. Known hosts are looked for first, across all
 * the texts as they stand; only then does a link after a label such as "Join:" count, read from
 * the plain text of any HTML. The provider name depends on that second kind of find. Large
 * repetitive inputs and oversized texts pin the limits of the search. The last tests compare the
 * resolver with a reference made of two patterns, so that its quick scans may save work but not
 * change an answer.
 */
#include <gtest/gtest.h>

#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuFoundation/Text/RegularExpression.h"
#include "OrvuUI/Tiles/ConferenceLinkResolver.h"

namespace orvu {
namespace {

using Texts = ConferenceLinkResolver::Texts;

TEST(ConferenceLinkResolver, FindsLinksOnKnownHostsFirstThenLabelledLinks) {
    struct Case {
        const char* name;
        Texts texts;
        std::optional<QString> link;
    };
    // A known domain may have one host label in front, so "acme.webex.com" matches but
    // "eu.acme.zoom.us" needs a text label. A known-host link runs to the next blank and keeps
    // whatever is glued to it, whereas a labelled link loses its closing punctuation: "room/42)."
    // becomes "room/42".
    const Case cases[] = {
        {"known host after join words",
         {QString("Join Zoom Meeting\nhttps://us02web.zoom.us/j/85512345678?pwd=AbC1")},
         QString("https://us02web.zoom.us/j/85512345678?pwd=AbC1")},
        {"texts in the order given",
         {QString("Call: https://zoom.us/j/1"), QString("https://teams.microsoft.com/l/meetup-join/2")},
         QString("https://zoom.us/j/1")},
        {"a known host in a later text beats a labelled link in an earlier one",
         {QString("Join: https://video.example.org/r/1"), QString("https://meet.google.com/abc-defg-hij")},
         QString("https://meet.google.com/abc-defg-hij")},
        {"every known host, any letter case",
         {QString("see HTTPS://Teams.Live.com/meet/9 now")},
         QString("HTTPS://Teams.Live.com/meet/9")},
        {"webex with a site label",
         {QString("https://acme.webex.com/meet/jo")},
         QString("https://acme.webex.com/meet/jo")},
        {"zoom's other domain", {QString("http://zoom.com/j/5")}, QString("http://zoom.com/j/5")},
        {"the eighth service under its Czech domain",
         {QString("Sezení: https://app.hedepy.cz/session/81 (online)")},
         QString("https://app.hedepy.cz/session/81")},
        {"and under its Slovak one", {QString("https://HEDEPY.SK/s/2")}, QString("https://HEDEPY.SK/s/2")},
        {"a known host before an unlabelled Hedepy one in a later text",
         {QString("Agenda https://docs.example.com/d/1"), QString("https://hedepy.sk/s/3")},
         QString("https://hedepy.sk/s/3")},
        {"a domain that only ends like Hedepy's is unknown",
         {QString("https://nothedepy.cz/s/4")},
         std::nullopt},
        {"labelled link trimmed of closing punctuation",
         {QString("Meeting link: https://video.example.org/room/42).")},
         QString("https://video.example.org/room/42")},
        {"two host labels before a known domain need a label",
         {QString("https://eu.acme.zoom.us/j/1")},
         std::nullopt},
        {"two host labels with a label",
         {QString("Zoom: https://eu.acme.zoom.us/j/1")},
         QString("https://eu.acme.zoom.us/j/1")},
        {"raw HTML keeps what is glued to a known-host link",
         {QString("<a href=\"https://meet.google.com/abc-defg-hij\">Join</a>")},
         QString("https://meet.google.com/abc-defg-hij\">Join</a>")},
        {"labelled pass reads the plain text of HTML",
         {QString(
             "<p>Teams URL:</p><p><a href=\"https://v.example.net/j/7\">https://v.example.net/j/7</a></p>")},
         QString("https://v.example.net/j/7")},
        {"labelled pass decodes character references",
         {QString("Video call&#58; https&#58;//v.example.net/j/8")},
         QString("https://v.example.net/j/8")},
        {"a label without a colon is no label", {QString("Zoom https://v.example.net/j/9")}, std::nullopt},
        {"a link on an unknown host without a label",
         {QString("Agenda https://docs.example.com/d/1")},
         std::nullopt},
        {"empty and absent texts are skipped",
         {std::nullopt, QString(""), QString("Join: https://v.example.net/j/3")},
         QString("https://v.example.net/j/3")},
        {"no texts", {}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ConferenceLinkResolver::extract(c.texts), c.link) << c.name;
}

// A name is given only if the labelled link found equals the one asked about, letter for letter.
TEST(ConferenceLinkResolver, ProviderNamesComeOnlyFromServiceLabelsOnThatExactLink) {
    struct Case {
        const char* name;
        QString link;
        Texts texts;
        std::optional<QString> provider;
    };
    const QString link("https://video.example.org/room/42");
    // In the first row the text ends in ")." and still matches the link, so the trimming comes
    // before the comparison. "Meeting" begins with "meet" but must not be taken for that service.
    // In the last row the known-host search already finds the link, so its "Zoom:" label is not
    // consulted.
    const Case cases[] = {
        {"webex label", link, {QString("Webex: https://video.example.org/room/42).")}, QString("Webex")},
        {"zoom label", link, {QString("ZOOM link: https://video.example.org/room/42")}, QString("Zoom")},
        {"teams label",
         link,
         {QString("teams url:https://video.example.org/room/42")},
         QString("Microsoft Teams")},
        {"meet label", link, {QString("Meet : https://video.example.org/room/42")}, QString("Google Meet")},
        {"meeting names no provider",
         link,
         {QString("Meeting: https://video.example.org/room/42")},
         std::nullopt},
        {"video meeting names no provider",
         link,
         {QString("Video  meeting: https://video.example.org/room/42")},
         std::nullopt},
        {"another link",
         QString("https://video.example.org/room/43"),
         {QString("Webex: https://video.example.org/room/42")},
         std::nullopt},
        {"letter case differs",
         QString("https://VIDEO.example.org/room/42"),
         {QString("Webex: https://video.example.org/room/42")},
         std::nullopt},
        {"a known-host link ends the search without a name",
         QString("https://zoom.us/j/1"),
         {QString("Zoom: https://zoom.us/j/1")},
         std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConferenceLinkResolver::labeledProviderName(c.link, c.texts), c.provider) << c.name;
}

TEST(ConferenceLinkResolver, HostileDescriptionsEndWithinTheLimitsWithoutALink) {
    // 10,000 labels without links, about 200 KB; once as words only, once
    // with bare schemes so that both patterns run over the whole text.
    QString labelsOnly;
    QString labelsWithSchemes;
    for (int i = 0; i < 10'000; ++i) {
        labelsOnly += QStringLiteral("Zoom: no link here. ");
        // A blank follows the scheme directly, so each attempt gets past label, colon and scheme
        // and fails only at the first character of the address.
        labelsWithSchemes += QStringLiteral("Zoom: https:// none ");
    }
    // Long blank runs between each label and its colon, and host-label runs
    // before a missing domain, make the engine try every split of the runs.
    QString backtracking;
    for (int i = 0; i < 40; ++i) {
        backtracking += QStringLiteral("zoom") + QString(2'000, u' ') + QStringLiteral(" link") +
                        QString(2'000, u'\t') + QStringLiteral(": https:// ");
        // A thousand letters form a valid host label, but no dot follows, so no known domain can
        // be reached.
        backtracking += QStringLiteral("https://") + QString(1'000, u'a') + QStringLiteral(" ");
    }
    for (const QString& hostile : {labelsOnly, labelsWithSchemes, backtracking}) {
        // The first two texts have 20 characters times 10,000, which is 200,000, and the third has
        // 5,029 times 40, which is 201,160. The bound fails the test if edits shrink the inputs
        // until they no longer put a load on the search.
        ASSERT_GE(hostile.size(), 180'000);
        EXPECT_EQ(ConferenceLinkResolver::extract({hostile}), std::nullopt);
        EXPECT_EQ(ConferenceLinkResolver::labeledProviderName("https://zoom.us/j/1", {hostile}),
                  std::nullopt);
    }
}

TEST(ConferenceLinkResolver, ATextPastTheInputCapCountsAsHoldingNoLinkAndTheNextTextIsSearched) {
    // The filler alone is as long as the cap, so the blank and the link put the text 20 characters
    // over it.
    const QString huge =
        QString(ConferenceLinkResolver::kMaxSearchedLength, u'x') + QStringLiteral(" https://zoom.us/j/1");
    EXPECT_EQ(ConferenceLinkResolver::extract({huge}), std::nullopt);
    // An oversized text is passed over without ending the search, so a link in a later text is
    // still found.
    EXPECT_EQ(ConferenceLinkResolver::extract({huge, QString("https://meet.google.com/abc")}),
              QString("https://meet.google.com/abc"));
}

}  // namespace
}  // namespace orvu

namespace orvu {
namespace {

// The resolver's answer from the two patterns alone, run over whole texts.
std::optional<QString> fullSearch(const QString& text) {
    static const RegularExpression meetingUrl(
        QStringLiteral(
            R"re(https?://(?:[\w-]+\.)?(?:zoom\.us|zoom\.com|teams\.microsoft\.com|teams\.live\.com)re"
            R"re(|meet\.google\.com|webex\.com|hedepy\.cz|hedepy\.sk)/\S+)re"),
        RegularExpression::Option::CaseInsensitive);
    // Group 1 is the label and group 2 the link. One "link" or "url" may stand before the colon,
    // so "meeting url url:" is no label. Nothing demands a word boundary, so the last "zoom" of
    // "zoomzoomzoom:" is enough.
    static const RegularExpression labelled(
        QStringLiteral(R"re((zoom|teams|webex|meet(?:ing)?|video\s*(?:call|meeting)|conference|join))re"
                       R"re((?:\s+(?:link|url))?\s*:\s*(https?://[^\s<>"]+))re"),
        RegularExpression::Option::CaseInsensitive);
    // The order matters: the raw text is tried for known hosts before any HTML is removed. Where
    // no plain text comes back, the labelled pattern runs on the raw text.
    if (const auto match = meetingUrl.firstMatch(text)) return match->captured(0);
    const QString plain = EventDescriptionSummary::displayPlainText(text).value_or(text);
    const auto match = labelled.firstMatch(plain);
    if (!match) return std::nullopt;
    // Only the address is kept, without its label. Both trimming loops test for emptiness first,
    // since front() and back() need at least one character.
    QString link = match->captured(2);
    while (!link.isEmpty() && QStringLiteral(".,;)").contains(link.front())) link.remove(0, 1);
    while (!link.isEmpty() && QStringLiteral(".,;)").contains(link.back())) link.chop(1);
    return link;
}

TEST(ConferenceLinkResolver, QuickScansNeverHideALinkTheFullSearchFinds) {
    const QString texts[] = {
        "Zoom<a <br> b>: https://x.example/j",
        "Zoom&nbsp;:&NBSP;https://x.example/j",
        "Zoom:&#32;https://x.example/j",
        "Zoom&amp;#58; https&#58;//x.example/j",
        "zo<script>x</script>om: https://x.example/j",
        "zo<STYLE>x</style>om: https://x.example/j",
        QString::fromUtf8("TEAM\u017F: https://x.example/j"),
        QString::fromUtf8("http\u017F://zoom.us/j/1"),
        QString::fromUtf8("https://zoom.u\u017F/j/1"),
        "https://ZOOM.US/j/1",
        "https://a_b-c.zoom.us/j/1",
        "https://a.b.zoom.us/j/1",
        "https://app.hedepy.cz/s/1",
        "https://a.b.hedepy.sk/s/1",
        "https://zoom.us/",
        "https://zoom.us/ x",
        "xhttps://zoom.us/j",
        "https://zoom.us?x=/j",
        QString::fromUtf8("https://zoom.us/j/1\u000b2 tail"),
        QString::fromUtf8("https://zoom.us\u00a0/j"),
        QString::fromUtf8("https://caf\u00e9.zoom.us/j/1"),
        "video \n call link : https://x.example/j",
        "join\tURL:\thttps://x.example/j",
        "<li>Zoom</li>: https://x.example/j",
        "Zoom:<br>https://x.example/j",
        "Zoom: <a href=\"https://x.example/j\">here</a>",
        "meeting url url: https://x.example/j",
        "meeting url url url: https://x.example/j",
        "https://docs.example.com/a https://zoom.us/j/9",
        "https://https://zoom.us/j/9",
        "Conference room B: https://x.example/r",
        "Conference room B https://x.example/r",
        "zoomzoomzoom: https://x.example/j",
        "Videomeeting:https://x.example/j",
        "Join the review. Agenda: https://wiki.example.com/p/1",
    };
    // The expected value is computed, not written down, so a failure says that the two searches
    // differ, not which of them is wrong.
    for (const QString& text : texts)
        EXPECT_EQ(ConferenceLinkResolver::extract({text}), fullSearch(text)) << text.toStdString();
}

TEST(ConferenceLinkResolver, QuickScansSeeEveryPositionOfTheText) {
    const QString snippets[] = {
        "Zoom:&#32;https://x.example/j",
        "zo<script></script>om: https://x.example/j",
        QString::fromUtf8("TEAM\u017F: https://x.example/j"),
        "https://zoom.us/j/1",
        "Join:\nhttps://x.example/j",
    };
    for (const QString& snippet : snippets) {
        // Shifting each snippet by 0 to 23 characters moves it across every alignment in that
        // range, so a scan that looks at several characters at once cannot skip a position
        // unnoticed.
        for (int offset = 0; offset < 24; ++offset) {
            // Dots are not blanks, so those put behind a snippet become part of its link. The
            // labelled pattern's result has them trimmed off again, while a known-host link keeps
            // them.
            const QString padding(offset, u'.');
            const QStringList placed{padding + snippet, snippet + padding, padding + snippet.left(offset)};
            for (const QString& text : placed) {
                EXPECT_EQ(ConferenceLinkResolver::extract({text}), fullSearch(text)) << text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace orvu
