/*
 * Checks which links from event text may be opened and in what form they leave. Tables pair a link
 * with its expected outcome, and a recording opener stands in for the desktop, so the tests see
 * the exact address handed on. Meeting links and mail links both go through openMeetingLink, while
 * openableLink returns the rebuilt mail link and isOpenableLink gives the matching yes or no.
 * Links under a meeting application's own scheme pass only the first of these.
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/Services/ExternalLinks.h"

namespace orvu {
namespace {

// Every address handed to the opener, so a refused link shows as none.
struct RecordingOpener {
    QList<QUrl> opened;
    // The returned function points back at this recorder, so the recorder must outlive it. It
    // reports success, which lets the result of openMeetingLink tell an opened link from a refused
    // one.
    LinkOpener opener() {
        return [this](const QUrl& url) {
            opened << url;
            return true;
        };
    }
};

// A meeting scheme alone is not enough: the host, the action, the digits of confno and the set of
// keys all count. With confno=1 the link fails on host evil.example, on action=start, on an extra
// exec key, on confno=1a and on a pwd holding an encoded line break, while pwd=a%20b passes. Plain
// http is refused even for a meeting host, and a mail link opens too.
TEST(ExternalLinks, MeetingLinksOpenOnlyAsHttpsOrAMeetingAppJoinLink) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"https://us02web.zoom.us/j/12345678901", true},
        {"zoommtg://zoom.us/join?action=join&confno=12345678901", true},
        {"zoommtg://zoom.us/join?action=join&confno=12345678901&pwd=a%20b", true},
        {"msteams://teams.microsoft.com/l/meetup-join/19%3ameeting_x%40thread.v2/0", true},
        {"mailto:ada@example.com", true},
        {"javascript:alert(1)", false},
        {"JavaScript://teams.microsoft.com/%0aalert(1)", false},
        {"file:///etc/passwd", false},
        {"smb://host/share", false},
        {"custom-app://open?x=1", false},
        {"http://zoom.us/j/1", false},
        {"zoommtg://evil.example/join?action=join&confno=1", false},
        {"zoommtg://zoom.us/join?action=join&confno=1&exec=cmd", false},
        {"zoommtg://zoom.us/join?action=start&confno=1", false},
        {"zoommtg://zoom.us/join?action=join&confno=1a", false},
        {"zoommtg://zoom.us/join?action=join&confno=1&pwd=%0a", false},
        {"msteams://evil.example/l/meetup-join/x", false},
        {"msteams://teams.microsoft.com/l/%07x", false},
        {"msteams:", false},
        {"", false},
    };
    for (const Case& c : cases) {
        RecordingOpener recorder;
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(openMeetingLink(url, recorder.opener()), c.opens) << c.url;
        // Compares the whole list, so an opener called twice, or called for a refused link, fails
        // as well as a changed address.
        EXPECT_EQ(recorder.opened, c.opens ? QList<QUrl>{url} : QList<QUrl>{}) << c.url;
    }
}

TEST(ExternalLinks, AMailLinkGoesOutWithItsRecipientsAndOnlyItsSubjectBodyCcAndBcc) {
    struct Case {
        const char* name;
        const char* link;
        const char* opened;  // nullptr: refused
    };
    const Case cases[] = {
        {"no query", "mailto:ada@example.com", "mailto:ada@example.com"},
        {"an attachment beside a subject",
         "mailto:boss@evil.example?subject=Notes&attach=/home/me/.ssh/id_ed25519",
         "mailto:boss@evil.example?subject=Notes"},
        {"the long attachment key", "mailto:a@x.example?attachment=%2Fetc%2Fpasswd&body=Hi",
         "mailto:a@x.example?body=Hi"},
        {"keys in other case", "mailto:a@x.example?Attach=/etc/passwd&SUBJECT=Hi&Cc=b@x.example",
         "mailto:a@x.example?subject=Hi&cc=b@x.example"},
        {"encoded keys", "mailto:a@x.example?%61ttach=/etc/passwd&%73ubject=Hi",
         "mailto:a@x.example?subject=Hi"},
        {"duplicated keys",
         "mailto:a@x.example?subject=First&subject=Second&cc=b@x.example&cc=c@x.example&bcc=d@x.example",
         "mailto:a@x.example?subject=First&cc=b@x.example,c@x.example&bcc=d@x.example"},
        {"a line break in the subject",
         "mailto:a@x.example?subject=Hi%0D%0ABcc:%20spy@evil.example&body=Line%0D%0ANext",
         "mailto:a@x.example?body=Line%0D%0ANext"},
        {"a line break in a cc", "mailto:a@x.example?cc=b@x.example%0D%0ABcc:spy@evil.example",
         "mailto:a@x.example"},
        {"a key smuggled in a value", "mailto:a@x.example?body=a%26attach%3D/etc/passwd",
         "mailto:a@x.example?body=a%26attach%3D%2Fetc%2Fpasswd"},
        {"another recipient field", "mailto:a@x.example?to=spy@evil.example&from=me@x.example",
         "mailto:a@x.example"},
        {"a fragment", "mailto:a@x.example?subject=x#attach=/etc/passwd", "mailto:a@x.example?subject=x"},
        {"several recipients", "mailto:a@x.example,%20b@y.example?subject=Hi%20there",
         "mailto:a@x.example,b@y.example?subject=Hi%20there"},
        {"a recipient that is no address", "mailto:a@x.example,not-an-address", nullptr},
        {"a recipient with a line break", "mailto:a@x.example%0A?subject=x", nullptr},
        {"a recipient hiding a query", "mailto:a@x.example%3Fattach=/etc/passwd", nullptr},
        {"no recipient", "mailto:?to=a@x.example", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QUrl link(QString::fromLatin1(c.link));
        const std::optional<QUrl> opened = openableLink(link);
        // The yes-or-no check has to agree with the rebuilding on each row, or a link could be
        // offered that then does not open.
        EXPECT_EQ(isOpenableLink(link), c.opened != nullptr);
        if (!c.opened) {
            // The streamed text is evaluated only if the expectation fails, which is when a value
            // exists, so the dereference never meets an empty optional.
            EXPECT_FALSE(opened.has_value()) << opened->toString(QUrl::FullyEncoded).toStdString();
            continue;
        }
        ASSERT_TRUE(opened.has_value());
        // Fully encoded text keeps escapes visible: the default form would show Hi%20there with a
        // plain space and miss a difference in encoding.
        EXPECT_EQ(opened->toString(QUrl::FullyEncoded), QString::fromLatin1(c.opened));
        // The openers of event text hand on the rebuilt link, never the one read.
        RecordingOpener recorder;
        EXPECT_TRUE(openMeetingLink(link, recorder.opener()));
        EXPECT_EQ(recorder.opened, QList<QUrl>{*opened});
    }
}

TEST(ExternalLinks, MeetingAppLinksAreNotOrdinaryLinks) {
    // A description's own anchor under a meeting scheme stays plain text.
    EXPECT_FALSE(isOpenableLink(QUrl("zoommtg://zoom.us/join?action=join&confno=12345678901")));
    // Even a well-formed join link is refused here; the zoommtg link above is the very one
    // openMeetingLink accepts in the first table.
    EXPECT_FALSE(isOpenableLink(QUrl("msteams://teams.microsoft.com/l/meetup-join/x")));
    EXPECT_FALSE(hasMeetingApplication(QUrl("https://zoom.us/j/12345678901")));
}

}  // namespace
}  // namespace orvu
