#include "OrvuUI/Tiles/ConferenceLinkResolver.h"

#include <QtCore/QStringList>

#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuCore/EventHelpers/EventDescriptionSummary.h"
#include "OrvuFoundation/Text/RegularExpression.h"

namespace orvu {

namespace {

struct Found {
    QString link;
    std::optional<QString> providerName;
};

RegexLimits searchLimits() {
    RegexLimits limits;
    limits.timeLimit = ConferenceLinkResolver::kSearchTimeLimit;
    limits.maxInputLength = ConferenceLinkResolver::kMaxSearchedLength;
    return limits;
}

QString meetingUrlPattern() {
    namespace hosts = conference_hosts;
    QStringList domains;
    for (const QString& domain :
         {hosts::kZoomPrimaryDomain, hosts::kZoomSecondaryDomain, hosts::kWorkTeamsHost,
          hosts::kPersonalTeamsHost, hosts::kMeetHost, hosts::kWebexDomain}) {
        domains.append(RegularExpression::escapedPattern(domain));
    }
    return QStringLiteral(R"re(https?://(?:[\w-]+\.)?(?:%1)/\S+)re").arg(domains.join(u'|'));
}

struct Patterns {
    RegularExpression meetingUrl{meetingUrlPattern(), RegularExpression::Option::CaseInsensitive,
                                 searchLimits()};
    RegularExpression labeledLink{
        QStringLiteral(R"re((zoom|teams|webex|meet(?:ing)?|video\s*(?:call|meeting)|conference|join))re"
                       R"re((?:\s+(?:link|url))?\s*:\s*(https?://[^\s<>"]+))re"),
        RegularExpression::Option::CaseInsensitive, searchLimits()};
};

// Compiled once per process; immutable and shared between threads.
const Patterns& patterns() {
    static const Patterns instance;
    return instance;
}

// The first match, or none when there is none or a limit was hit.
std::optional<RegexMatch> firstMatchUnderLimits(const RegularExpression& pattern, const QString& text) {
    try {
        return pattern.firstMatch(text);
    } catch (const RegexLimitError&) {
        return std::nullopt;
    }
}

bool isTrimmedFromLink(QChar c) {
    return c == u'.' || c == u',' || c == u';' || c == u')';
}

QString trimmedLink(const QString& link) {
    qsizetype begin = 0;
    qsizetype end = link.size();
    while (begin < end && isTrimmedFromLink(link.at(begin))) ++begin;
    while (end > begin && isTrimmedFromLink(link.at(end - 1))) --end;
    return link.mid(begin, end - begin);
}

std::optional<QString> providerName(const QString& label) {
    const QString lowered = label.toLower();
    if (lowered == u"zoom") return QStringLiteral("Zoom");
    if (lowered == u"teams") return QStringLiteral("Microsoft Teams");
    if (lowered == u"webex") return QStringLiteral("Webex");
    if (lowered == u"meet") return QStringLiteral("Google Meet");
    return std::nullopt;
}

std::optional<Found> search(const ConferenceLinkResolver::Texts& texts) {
    QList<const QString*> present;
    for (const auto& text : texts) {
        if (text && !text->isEmpty()) present.append(&*text);
    }
    const Patterns& p = patterns();
    for (const QString* text : present) {
        // Both patterns need "://"; a text without it cannot match.
        if (!text->contains(QLatin1StringView("://"))) continue;
        if (const auto match = firstMatchUnderLimits(p.meetingUrl, *text))
            return Found{match->captured(0), {}};
    }
    for (const QString* text : present) {
        const QString plain = EventDescriptionSummary::displayPlainText(*text).value_or(*text);
        if (!plain.contains(QLatin1StringView("://"))) continue;
        if (const auto match = firstMatchUnderLimits(p.labeledLink, plain)) {
            return Found{trimmedLink(match->captured(2)), providerName(match->captured(1))};
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> ConferenceLinkResolver::extract(const Texts& texts) {
    auto found = search(texts);
    if (!found) return std::nullopt;
    return std::move(found->link);
}

std::optional<QString> ConferenceLinkResolver::labeledProviderName(const QString& link, const Texts& texts) {
    const auto found = search(texts);
    if (!found || found->link != link) return std::nullopt;
    return found->providerName;
}

}  // namespace orvu
