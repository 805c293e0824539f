/*
 * Checks which links openMeetingLink passes on to the opener it is given, and that the general
 * rule for openable links does not take in the schemes of meeting apps. The cases run against a
 * recording opener, so both the returned result and the address handed over are compared.
 */
#include <gtest/gtest.h>

#include "orvu_Calendar/Shared/ExternalLinks.h"

namespace orvu {
namespace {

// Every address handed to the opener, so a refused link shows as none.
struct RecordingOpener {
    QList<QUrl> opened;
    // The lambda points at this recorder, which must outlive it. It reports success each time, so
    // a false result can only come from the link check.
    LinkOpener opener() {
        return [this](const QUrl& url) {
            opened << url;
            return true;
        };
    }
};

TEST(ExternalLinks, MeetingLinksOpenOnlyAsHttpsOrAMeetingAppJoinLink) {
    struct Case {
        const char* url;
        bool opens;
    };
    // An app link needs its service's host and the expected shape: for zoommtg the action join, a
    // confno of digits only and no unknown parameter such as exec. An encoded space in pwd passes,
    // an encoded line break does not.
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
        // A new recorder for each case, so the list holds at most that case's link.
        RecordingOpener recorder;
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(openMeetingLink(url, recorder.opener()), c.opens) << c.url;
        EXPECT_EQ(recorder.opened, c.opens ? QList<QUrl>{url} : QList<QUrl>{}) << c.url;
    }
}

TEST(ExternalLinks, MeetingAppLinksAreNotOrdinaryLinks) {
    // A description's own anchor under a meeting scheme stays plain text.
    EXPECT_FALSE(isOpenableLink(QUrl("zoommtg://zoom.us/join?action=join&confno=12345678901")));
    EXPECT_FALSE(isOpenableLink(QUrl("msteams://teams.microsoft.com/l/meetup-join/x")));
    // A web link counts as having no meeting application, even on the service's own host.
    EXPECT_FALSE(hasMeetingApplication(QUrl("https://zoom.us/j/12345678901")));
}

}  // namespace
}  // namespace orvu
