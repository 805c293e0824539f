#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

#include "OrvuFoundation/Text/RegularExpression.h"

namespace orvu {

// The meeting-link recogniser shared by the sync merges and the repository:
// finds a meeting URL of one of eight services in free text and names the
// service of a link. Six service domains are fixed (Zoom's two, Microsoft
// Teams' business and consumer domains, Google Meet's and Webex's); the two
// country domains of the Hedepy meeting service are a setting, since that
// service's domains are the likeliest to change. All eight default to the
// hosts of ConferenceHosts.h, which the tiles' link resolver reads too.
//
// A link is "http" or "https", "://", at most one host label in front of a
// service domain, then "/" and at least one more character, up to the next
// white space; letters compare without regard to case. A host with two or
// more labels in front of the service domain is not a meeting link.
//
// Compiled once when constructed; immutable and safe to share between
// threads. A search of outside text runs under the expression's time limit,
// and a search that runs past it finds nothing rather than failing.
//
//   static const ConferenceLinkPattern& links = ConferenceLinkPattern::shared();
//   std::optional<QString> url = links.firstLink(event.location);
class ConferenceLinkPattern {
public:
    static QStringList defaultHedepyDomains();

    // The standard domains with `hedepyDomains` as the Hedepy service's two
    // domains. Throws std::invalid_argument when a domain is not a host name
    // of at least two labels of letters, digits and hyphens.
    explicit ConferenceLinkPattern(const QStringList& hedepyDomains = defaultHedepyDomains());

    // The process-wide pattern with the default domains, built on first use.
    static const ConferenceLinkPattern& shared();

    // The first meeting link in `text`, or nullopt.
    std::optional<QString> firstLink(const QString& text) const;

    // The service a link belongs to: the link is lower-cased and tested for
    // containing, in this order, a Zoom domain ("Zoom"), a Microsoft Teams
    // domain ("Microsoft Teams"), Google Meet's ("Google Meet"), Webex's
    // ("Webex", only with `includeWebex`) and a Hedepy domain ("Hedepy");
    // the first hit wins; nullopt when none is contained.
    enum class WebexNaming { included, excluded };
    std::optional<QString> serviceName(const QString& link, WebexNaming webex = WebexNaming::included) const;

    const QStringList& hedepyDomains() const { return m_hedepyDomains; }

private:
    QStringList m_hedepyDomains;
    RegularExpression m_expression;
};

}  // namespace orvu
