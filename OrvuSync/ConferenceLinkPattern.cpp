#include "OrvuSync/ConferenceLinkPattern.h"

#include <stdexcept>

#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuFoundation/Text/TextTransforms.h"

namespace orvu {

namespace {

using namespace conference_hosts;

const QStringList kZoomDomains = {kZoomPrimaryDomain, kZoomSecondaryDomain};
const QStringList kTeamsDomains = {kWorkTeamsHost, kPersonalTeamsHost};

QStringList checkedDomains(const QStringList& domains) {
    static const RegularExpression hostName(
        "[a-z0-9](?:[a-z0-9-]*[a-z0-9])?(?:\\.[a-z0-9](?:[a-z0-9-]*[a-z0-9])?)+",
        RegularExpression::Option::CaseInsensitive);
    if (domains.size() != 2) throw std::invalid_argument("The meeting service needs exactly two domains");
    QStringList lowered;
    for (const QString& domain : domains) {
        if (domain.size() > 253 || !hostName.matchesEntirely(domain))
            throw std::invalid_argument("Not a meeting service domain: " + domain.toStdString());
        lowered.append(text::lowercased(domain));
    }
    return lowered;
}

QString linkPattern(const QStringList& hedepyDomains) {
    QStringList alternatives;
    for (const QStringList& group :
         {kZoomDomains, kTeamsDomains, QStringList{kMeetHost, kWebexDomain}, hedepyDomains})
        for (const QString& domain : group) alternatives.append(RegularExpression::escapedPattern(domain));
    return "https?://(?:[a-z0-9_-]+\\.)?(?:" + alternatives.join('|') + ")/\\S+";
}

bool containsAny(const QString& text, const QStringList& domains) {
    for (const QString& domain : domains)
        if (text.contains(domain)) return true;
    return false;
}

}  // namespace

QStringList ConferenceLinkPattern::defaultHedepyDomains() {
    return {conference_hosts::kHedepyCzechDomain, conference_hosts::kHedepySlovakDomain};
}

ConferenceLinkPattern::ConferenceLinkPattern(const QStringList& hedepyDomains)
    : m_hedepyDomains(checkedDomains(hedepyDomains)),
      m_expression(linkPattern(m_hedepyDomains), RegularExpression::Option::CaseInsensitive) {}

const ConferenceLinkPattern& ConferenceLinkPattern::shared() {
    static const ConferenceLinkPattern pattern;
    return pattern;
}

std::optional<QString> ConferenceLinkPattern::firstLink(const QString& text) const {
    try {
        const auto match = m_expression.firstMatch(text);
        if (!match) return std::nullopt;
        return match->captured();
    } catch (const RegexLimitError&) {
        return std::nullopt;
    }
}

std::optional<QString> ConferenceLinkPattern::serviceName(const QString& link, WebexNaming webex) const {
    const QString lowered = text::lowercased(link);
    if (containsAny(lowered, kZoomDomains)) return QStringLiteral("Zoom");
    if (containsAny(lowered, kTeamsDomains)) return QStringLiteral("Microsoft Teams");
    if (lowered.contains(kMeetHost)) return QStringLiteral("Google Meet");
    if (webex == WebexNaming::included && lowered.contains(kWebexDomain)) return QStringLiteral("Webex");
    if (containsAny(lowered, m_hedepyDomains)) return QStringLiteral("Hedepy");
    return std::nullopt;
}

}  // namespace orvu
