#include "orvu_Calendar/Shared/ExternalLinks.h"

#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>

#include <QtCore/QUrlQuery>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/ConferenceDeepLink.h"
#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuFoundation/Files/XdgUrlHandlers.h"
#include "OrvuUI/Links/ProposeNewTimeURLBuilder.h"

namespace orvu {

namespace {

QString encodeKeepingAlphanumerics(const QString& text) {
    QByteArray out;
    for (const char byte : text.toUtf8()) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            out.append(static_cast<char>(c));
        else
            out.append('%').append(QByteArray::number(c, 16).toUpper().rightJustified(2, '0'));
    }
    return QString::fromLatin1(out);
}

bool hasControlCharacters(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control ||
            c.category() == QChar::Other_Format)
            return true;
    return false;
}

bool isAsciiDigits(const QString& text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9') return false;
    return true;
}

bool isZoomJoinLink(const QUrl& url) {
    if (url.host() != conference_hosts::kZoomPrimaryDomain || url.path() != u"/join" || !url.userInfo().isEmpty() ||
        url.port() != -1 || url.hasFragment())
        return false;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    if (items.size() < 2 || items.size() > 3) return false;
    if (items[0] != qMakePair(QStringLiteral("action"), QStringLiteral("join"))) return false;
    if (items[1].first != u"confno" || !isAsciiDigits(items[1].second)) return false;
    return items.size() == 2 || (items[2].first == u"pwd" && !hasControlCharacters(items[2].second));
}

bool isTeamsAppLink(const QUrl& url) {
    // The app link is the Teams web link under the application's scheme.
    QUrl web = url;
    web.setScheme(QStringLiteral("https"));
    const auto app = ConferenceDeepLink::appURL(web);
    return app && *app == url;
}

bool isPlainHost(const QString& host) {
    if (host.isEmpty()) return false;
    for (const QChar c : host) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'.' && c != u'-') return false;
    }
    return true;
}

}  // namespace

bool isOpenableLink(const QUrl& url, bool allowsHttp) {
    if (!url.isValid() || url.isRelative()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    if (scheme == QLatin1String("https") || (allowsHttp && scheme == QLatin1String("http")))
        return !url.host().isEmpty();
    return false;
}

bool openExternalLink(const QUrl& url, bool allowsHttp) {
    if (!isOpenableLink(url, allowsHttp)) return false;
    return QDesktopServices::openUrl(url);
}

LinkOpener defaultLinkOpener() {
    return [](const QUrl& url) { return openExternalLink(url); };
}

bool isMeetingAppLink(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) return false;
    if (hasControlCharacters(QUrl::fromPercentEncoding(url.toEncoded()))) return false;
    const QString scheme = url.scheme();
    if (scheme == u"zoommtg") return isZoomJoinLink(url);
    if (scheme == u"msteams") return isTeamsAppLink(url);
    return false;
}

bool openMeetingLink(const QUrl& url, const LinkOpener& opener) {
    if (isOpenableLink(url)) return opener ? opener(url) : openExternalLink(url);
    if (!isMeetingAppLink(url)) return false;
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

bool hasMeetingApplication(const QUrl& appLink) {
    if (!isMeetingAppLink(appLink)) return false;
    return XdgUrlHandlers::fromEnvironment().hasHandler(appLink.scheme());
}

std::optional<QUrl> googleCalendarEventWebURL(const Event& event, const std::optional<QString>& authUser,
                                              const QString& webHost) {
    if (Event::isTemporaryGoogleID(event.googleEventID()) || !isPlainHost(webHost)) return std::nullopt;
    const auto eid = ProposeNewTimeURLBuilder::eid(event.googleEventID(), event.calendarID());
    if (!eid) return std::nullopt;
    QString text = QStringLiteral("https://") + webHost + QStringLiteral("/calendar/event?eid=") + *eid;
    if (authUser && !authUser->isEmpty())
        text += QStringLiteral("&authuser=") + encodeKeepingAlphanumerics(*authUser);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid()) return std::nullopt;
    return url;
}

bool copyGoogleCalendarEventLink(const Event& event, const std::optional<QString>& authUser,
                                 QClipboard& clipboard) {
    const auto url = googleCalendarEventWebURL(event, authUser);
    if (!url) return false;
    clipboard.clear();
    clipboard.setText(url->toString(QUrl::FullyEncoded));
    return true;
}

}  // namespace orvu
