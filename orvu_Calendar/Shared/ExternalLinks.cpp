#include "orvu_Calendar/Shared/ExternalLinks.h"

#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>

#include "OrvuCore/Event/Event.h"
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
