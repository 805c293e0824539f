#pragma once

#include <QtCore/QString>
#include <optional>

namespace orvu {

// The online-meeting service a link belongs to, recognised by its host.
enum class ConferenceProvider { googleMeet, zoom, teams, webex };

// The provider whose web host (or any subdomain of it, bounded at a ".") the
// link carries; none when the text is not a URL, has no host, or belongs to no
// known service. Only the host is looked at.
std::optional<ConferenceProvider> conferenceProvider(const QString& link);

// The service's brand colour, "#" and six upper-case hex digits.
QString brandHex(ConferenceProvider provider);

// True when `host` (lower case) is `domain` or one of its subdomains.
bool hostIsWithinDomain(const QString& host, const QString& domain);

}  // namespace orvu
