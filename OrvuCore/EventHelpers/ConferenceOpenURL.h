#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>
#include <functional>

namespace orvu {

// Whether the desktop has an application that opens `appLink` (a meeting
// application's own link, such as "zoommtg:" or "msteams:").
using MeetingAppLookup = std::function<bool(const QUrl& appLink)>;

// A Google link that opens under `accountEmail`: for a non-empty address and
// an https link whose host is google.com or one of its subdomains (Meet included),
// every "authuser" query item is removed and one "authuser" = the address is
// appended as the last item; other items keep their order. Any other link, or
// one that cannot be rebuilt, is returned unchanged.
QUrl addingGoogleAuthUser(const QUrl& link, const QString& accountEmail);

// The address to open for an event's meeting link: the Google link under the
// event's account, or, for a Microsoft Teams or Zoom meeting link whose
// application `hasApplication` reports installed, that application's own
// link (ConferenceDeepLink::appURL). Never fails; no side effects besides
// the lookup. An empty lookup counts as "not installed".
QUrl conferenceOpenURL(const QUrl& link, const QString& accountEmail, const MeetingAppLookup& hasApplication);

}  // namespace orvu
