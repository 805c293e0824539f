#include "orvu_Calendar/Services/ExternalLinks.h"

#include <QtCore/QUrlQuery>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>

#include "OrvuCore/Event/Event.h"
#include "OrvuCore/EventHelpers/ConferenceDeepLink.h"
#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuFoundation/Files/XdgUrlHandlers.h"
#include "OrvuUI/Links/AttendeeMailtoBuilder.h"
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
    if (url.host() != conference_hosts::kZoomPrimaryDomain || url.path() != u"/join" ||
        !url.userInfo().isEmpty() || url.port() != -1 || url.hasFragment())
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

bool isMailText(const QString& value, bool allowsLineBreaks) {
    for (const QChar c : value) {
        if (allowsLineBreaks && (c == u'\n' || c == u'\r' || c == u'\t')) continue;
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control) return false;
    }
    return true;
}

// The addresses of a comma-separated list, each without the spaces around
// it; none when one of them is not a plain address or holds a control
// character (a line break is never trimmed away).
std::optional<QStringList> plainAddresses(const QString& list) {
    QStringList addresses;
    for (const QString& part : list.split(u',')) {
        if (!isMailText(part, false)) return std::nullopt;
        const QString address = part.trimmed();
        if (!AttendeeMailtoBuilder::isAddressable(address)) return std::nullopt;
        addresses.append(address);
    }
    return addresses;
}

QByteArray encodedAddresses(const QStringList& addresses) {
    QByteArrayList encoded;
    for (const QString& address : addresses) encoded.append(QUrl::toPercentEncoding(address, "@+"));
    return encoded.join(',');
}

// A mail link rebuilt from its parts: the recipients and, of its fields,
// only the subject, the body and the cc and bcc recipients. Field names
// are read decoded and in any case; the first subject and body count, the
// cc and bcc lists are joined. A subject holding a line break or another
// control character, a body holding a control character other than a line
// break or tab, and a cc or bcc address that is not a plain address are
// left out. Everything else (attachments, "to", other headers, a fragment)
// is dropped.
std::optional<QUrl> safeMailLink(const QUrl& url) {
    const auto recipients = plainAddresses(url.path(QUrl::FullyDecoded));
    if (!recipients) return std::nullopt;
    std::optional<QString> subject;
    std::optional<QString> body;
    QStringList cc;
    QStringList bcc;
    const QString query = url.query(QUrl::FullyEncoded);
    for (const QString& item : query.split(u'&', Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(u'=');
        const QString key = QUrl::fromPercentEncoding(item.left(equals).toLatin1()).toLower();
        const QString value =
            equals < 0 ? QString() : QUrl::fromPercentEncoding(item.mid(equals + 1).toLatin1());
        if (key == u"subject") {
            if (!subject && isMailText(value, false)) subject = value;
        } else if (key == u"body") {
            if (!body && isMailText(value, true)) body = value;
        } else if (key == u"cc" || key == u"bcc") {
            QStringList& list = key == u"cc" ? cc : bcc;
            if (const auto addresses = plainAddresses(value)) list.append(*addresses);
        }
    }
    QByteArrayList fields;
    if (subject) fields.append("subject=" + QUrl::toPercentEncoding(*subject));
    if (body) fields.append("body=" + QUrl::toPercentEncoding(*body));
    if (!cc.isEmpty()) fields.append("cc=" + encodedAddresses(cc));
    if (!bcc.isEmpty()) fields.append("bcc=" + encodedAddresses(bcc));
    QByteArray text = "mailto:" + encodedAddresses(*recipients);
    if (!fields.isEmpty()) text += '?' + fields.join('&');
    const QUrl safe = QUrl::fromEncoded(text, QUrl::StrictMode);
    if (!safe.isValid()) return std::nullopt;
    return safe;
}

}  // namespace

std::optional<QUrl> openableLink(const QUrl& url, bool allowsHttp) {
    if (!url.isValid() || url.isRelative()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return safeMailLink(url);
    if ((scheme == QLatin1String("https") || (allowsHttp && scheme == QLatin1String("http"))) &&
        !url.host().isEmpty())
        return url;
    return std::nullopt;
}

bool isOpenableLink(const QUrl& url, bool allowsHttp) {
    return openableLink(url, allowsHttp).has_value();
}

bool openExternalLink(const QUrl& url, bool allowsHttp) {
    const auto target = openableLink(url, allowsHttp);
    if (!target) return false;
    return QDesktopServices::openUrl(*target);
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
    if (const auto target = openableLink(url)) return opener ? opener(*target) : openExternalLink(*target);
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
