#pragma once

#include <QtCore/QUrl>
#include <optional>

namespace orvu {

// Turns a Microsoft Teams or Zoom web meeting link into the URL that opens the
// meeting in the service's desktop application.
//
// Only http and https links are rewritten; hosts must be the service's domain
// or a subdomain of it (bounded at a "."); Zoom meeting numbers must be ASCII
// digits. Pure; callable from any thread.
class ConferenceDeepLink {
public:
    ConferenceDeepLink() = delete;

    // "msteams:" with every other component kept for a Teams link;
    // "zoommtg://zoom.us/join?action=join&confno=N[&pwd=P]" for a Zoom meeting
    // link; none for anything else.
    static std::optional<QUrl> appURL(const QUrl& link);

    // The schemes the application ever opens for a conference: http, https,
    // msteams and zoommtg.
    static bool isOpenable(const QUrl& url);
};

}  // namespace orvu
