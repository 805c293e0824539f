/*
 * Classifies meeting links by host and gives each service its colour; hostIsWithinDomain is the
 * matching rule that the deep-link and account code share.
 */
#include "OrvuCore/EventHelpers/ConferenceProvider.h"

#include <QtCore/QUrl>

#include "OrvuCore/EventHelpers/ConferenceHosts.h"

namespace orvu {

bool hostIsWithinDomain(const QString& host, const QString& domain) {
    if (host == domain) return true;
    // The size test comes first so that the index below cannot be negative. For "notzoom.us" and
    // "zoom.us" the index is 10 - 7 - 1 = 2, a "t", so the host is refused although its ending
    // matches.
    return host.size() > domain.size() && host.endsWith(domain) &&
           host.at(host.size() - domain.size() - 1) == u'.';
}

std::optional<ConferenceProvider> conferenceProvider(const QString& link) {
    // Text without a scheme, such as a bare host and path, parses as a relative URL with an empty
    // host and so yields no provider.
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    const QString host = url.host().toLower();
    if (host.isEmpty()) return std::nullopt;

    using namespace conference_hosts;
    if (hostIsWithinDomain(host, kMeetHost)) return ConferenceProvider::googleMeet;
    if (hostIsWithinDomain(host, kZoomPrimaryDomain) || hostIsWithinDomain(host, kZoomSecondaryDomain))
        return ConferenceProvider::zoom;
    if (hostIsWithinDomain(host, kWorkTeamsHost) || hostIsWithinDomain(host, kPersonalTeamsHost))
        return ConferenceProvider::teams;
    if (hostIsWithinDomain(host, kWebexDomain)) return ConferenceProvider::webex;
    return std::nullopt;
}

QString brandHex(ConferenceProvider provider) {
    switch (provider) {
        case ConferenceProvider::googleMeet:
            return QStringLiteral("#00832D");
        case ConferenceProvider::zoom:
            return QStringLiteral("#2D8CFF");
        case ConferenceProvider::teams:
            return QStringLiteral("#6264A7");
        case ConferenceProvider::webex:
            return QStringLiteral("#00A0D1");
    }
    return {};
}

}  // namespace orvu
