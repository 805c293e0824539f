#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>
#include <optional>

class QClipboard;

namespace orvu {

class Event;

// Opens an address with the desktop's default handler. Only https addresses
// and "mailto" addresses go out (`allowsHttp` adds plain http for package
// home pages); anything else (file, a custom scheme, javascript, relative
// text) is refused and false is returned. Main thread only.
//
// Links often come from other people's text, and a mail program acts on a
// mail link's fields (some attach the files they name), so a mail link goes
// out rebuilt: its plain recipients (a link with any other recipient is
// refused) with only a one-line subject, a body, and plain cc and bcc
// recipients, each percent-encoded. `openableLink` gives the address as it
// goes out (none: refused); every opener hands that on, not the link read.
using LinkOpener = std::function<bool(const QUrl&)>;
std::optional<QUrl> openableLink(const QUrl& url, bool allowsHttp = false);
bool isOpenableLink(const QUrl& url, bool allowsHttp = false);
bool openExternalLink(const QUrl& url, bool allowsHttp = false);
// The opener the menus use unless a host gives its own.
LinkOpener defaultLinkOpener();

// The one other kind of address Orvu opens: a meeting application's own link
// as ConferenceDeepLink::appURL builds it from a recognised https meeting
// link — "msteams:" over a Teams host, or "zoommtg://zoom.us/join" with
// action=join, a numeric confno and at most a pwd. Never file, javascript,
// another scheme, or text holding control characters.
bool isMeetingAppLink(const QUrl& url);
// Opens an event's meeting target (what conferenceOpenURL gives): an https
// or mail address as openExternalLink does (`opener` gets openableLink's
// form), or a meeting application's link through `opener`; anything else is
// refused and false is returned.
bool openMeetingLink(const QUrl& url, const LinkOpener& opener = {});
// The installed-application check conferenceOpenURL asks, read from the
// desktop's XDG association lists and entries (files only).
bool hasMeetingApplication(const QUrl& appLink);

// The event's page on the Google Calendar website:
// https://<webHost>/calendar/event?eid=<eid>[&authuser=<account>], the account
// percent-encoded with letters and digits kept. None for an event Google has
// not yet given an id ("orvu-temp-..."), or without both Google identifiers.
std::optional<QUrl> googleCalendarEventWebURL(const Event& event, const std::optional<QString>& authUser,
                                              const QString& webHost = QStringLiteral("calendar.google.com"));
// Puts that address on `clipboard` as plain text and returns true; returns
// false and leaves the clipboard untouched when there is no address.
bool copyGoogleCalendarEventLink(const Event& event, const std::optional<QString>& authUser,
                                 QClipboard& clipboard);

}  // namespace orvu
