/*
 * Rewrites a web meeting link into the link a desktop meeting application handles. appURL admits
 * only valid http or https links with a host, then chooses by that host: a Teams link keeps
 * everything but its scheme, while a Zoom link is taken apart and built anew by zoomAppURL. Each
 * step that fails gives no URL, so a caller needs the web link as its fallback. The functions keep
 * no state.
 */
#include "OrvuCore/EventHelpers/ConferenceDeepLink.h"

#include <QtCore/QStringList>
#include <QtCore/QUrlQuery>
#include <algorithm>

#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuCore/EventHelpers/ConferenceProvider.h"

namespace orvu {

namespace {

bool isWebScheme(const QString& scheme) {
    const QString lower = scheme.toLower();
    return lower == u"http" || lower == u"https";
}

bool isAsciiNumber(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QUrl> zoomAppURL(const QUrl& link) {
    const QStringList pieces = link.path(QUrl::FullyDecoded).split(u'/', Qt::SkipEmptyParts);
    // The number is sought in the pieces after the marker, not only directly behind it, so
    // "/j/123456" and "/wc/join/123456" both give 123456. A marker with no all-digit piece after
    // it gives no application link.
    const auto marker = std::find_if(pieces.cbegin(), pieces.cend(),
                                     [](const QString& piece) { return piece == u"j" || piece == u"wc"; });
    if (marker == pieces.cend()) return std::nullopt;
    const auto number = std::find_if(marker + 1, pieces.cend(), isAsciiNumber);
    if (number == pieces.cend()) return std::nullopt;

    // Built as encoded text so that every value round-trips exactly.
    QString query = QStringLiteral("action=join&confno=") + *number;
    if (link.hasQuery()) {
        const auto items = QUrlQuery(link).queryItems(QUrl::FullyDecoded);
        const auto pwd = std::find_if(items.cbegin(), items.cend(),
                                      [](const auto& item) { return item.first.toLower() == u"pwd"; });
        // The value was read decoded and is encoded again here, so "a&b" becomes "a%26b" and its
        // "&" cannot begin another query item. An empty value is left out.
        if (pwd != items.cend() && !pwd->second.isEmpty())
            query += QStringLiteral("&pwd=") + QString::fromLatin1(QUrl::toPercentEncoding(pwd->second));
    }
    QUrl app;
    app.setScheme(QStringLiteral("zoommtg"));
    app.setHost(conference_hosts::kZoomPrimaryDomain);
    app.setPath(QStringLiteral("/join"));
    app.setQuery(query, QUrl::StrictMode);
    if (!app.isValid()) return std::nullopt;
    return app;
}

}  // namespace

std::optional<QUrl> ConferenceDeepLink::appURL(const QUrl& link) {
    if (!link.isValid() || !isWebScheme(link.scheme())) return std::nullopt;
    const QString host = link.host().toLower();
    if (host.isEmpty()) return std::nullopt;

    if (hostIsWithinDomain(host, conference_hosts::kWorkTeamsHost) ||
        hostIsWithinDomain(host, conference_hosts::kPersonalTeamsHost)) {
        QUrl app = link;
        app.setScheme(QStringLiteral("msteams"));
        if (!app.isValid()) return std::nullopt;
        return app;
    }
    if (hostIsWithinDomain(host, conference_hosts::kZoomPrimaryDomain)) return zoomAppURL(link);
    return std::nullopt;
}

// Looks at the scheme alone; the host is not checked. The two application schemes are the ones
// appURL can produce.
bool ConferenceDeepLink::isOpenable(const QUrl& url) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    return scheme == u"http" || scheme == u"https" || scheme == u"msteams" || scheme == u"zoommtg";
}

}  // namespace orvu
