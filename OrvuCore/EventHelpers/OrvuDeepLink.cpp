/*
 * Maps between the application's links and typed routes. Reading checks the scheme, then lets the
 * host choose the kind of route, and checks each value taken from the path or query before it
 * enters the route. Writing percent-encodes each outside value on its own before setting it in
 * strict mode, so that reading gets the same value back whole. The functions share no changing
 * state and can be called in any order.
 */
#include "OrvuCore/EventHelpers/OrvuDeepLink.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringDecoder>
#include <QtCore/QUrlQuery>

namespace orvu {

namespace {

bool isIdentifierOrChild(const QString& identifier, QLatin1StringView edition) {
    // The dot keeps a longer name that merely begins with the edition's identifier from matching,
    // while a child such as the edition followed by ".Widget" does match.
    return identifier == edition || identifier.startsWith(edition + u'.');
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Strict percent-decoding: none when a "%" is not followed by two hex digits
// or the decoded bytes are not UTF-8.
std::optional<QString> percentDecoded(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(utf8.size());
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if (utf8[i] != '%') {
            bytes.append(utf8[i]);
            continue;
        }
        // Both digits must lie inside the text: for "%4" the index 0 + 2 reaches the size 2 and
        // the text is refused, for "%41" the size is 3 and decoding goes on.
        if (i + 2 >= utf8.size()) return std::nullopt;
        const int high = hexValue(utf8[i + 1]);
        const int low = hexValue(utf8[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes.append(static_cast<char>(high * 16 + low));
        i += 2;
    }
    // Stateless makes a UTF-8 sequence cut off at the end an error at once, instead of being held
    // back for a next call that never comes.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError()) return std::nullopt;
    return decoded;
}

// When a name occurs twice the first value wins. A name without a value gives an empty string, not
// none, so callers test for both.
std::optional<QString> firstQueryValue(const QUrl& url, const QString& name) {
    if (!url.hasQuery()) return std::nullopt;
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    for (const auto& item : items) {
        if (item.first == name) return item.second;
    }
    return std::nullopt;
}

// ISO 8601 internet date-time with separators and a zone, no fractional seconds.
std::optional<Date> internetDateTime(const QString& text) {
    if (text.contains(u'.')) return std::nullopt;
    return Date::fromIso8601(text);
}

QUrl schemeAndHost(const QString& scheme, const QString& host) {
    QUrl url;
    url.setScheme(scheme);
    url.setHost(host);
    return url;
}

}  // namespace

QString OrvuDeepLink::scheme(const std::optional<QString>& bundleIdentifier) {
    if (bundleIdentifier) {
        if (isIdentifierOrChild(*bundleIdentifier, QLatin1StringView("kestrowan.Orvu-mervik")))
            return mervikScheme;
        if (isIdentifierOrChild(*bundleIdentifier, QLatin1StringView("kestrowan.Orvu-direct")))
            return directScheme;
    }
    return appStoreScheme;
}

std::optional<OrvuDeepLink::Route> OrvuDeepLink::route(const QUrl& url, const QStringList& signedInAccounts) {
    if (!url.isValid()) return std::nullopt;
    const QString scheme = url.scheme().toLower();
    if (scheme != appStoreScheme && scheme != mervikScheme && scheme != directScheme) return std::nullopt;
    const QString host = url.host().toLower();
    if (host.isEmpty()) return std::nullopt;

    // The host alone decides here; a path or query on such a link is ignored.
    if (host == u"today") return Today{};
    if (host == u"pomodoro") return Pomodoro{};

    if (host == u"conference") {
        const auto target = firstQueryValue(url, QStringLiteral("url"));
        if (!target || target->isEmpty()) return std::nullopt;
        // Strict mode refuses a malformed address where the default mode would try to repair it.
        // The scheme check that follows keeps local files and other applications' schemes out of
        // the route.
        const QUrl meeting(*target, QUrl::StrictMode);
        const QString meetingScheme = meeting.scheme().toLower();
        if (!meeting.isValid() || (meetingScheme != u"http" && meetingScheme != u"https"))
            return std::nullopt;
        QString account;
        if (const auto requested = firstQueryValue(url, QStringLiteral("account"));
            requested && !requested->isEmpty()) {
            for (const QString& signedIn : signedInAccounts) {
                if (signedIn.compare(*requested, Qt::CaseInsensitive) == 0) {
                    // Takes the spelling of the signed-in list, not that of the link, so the
                    // caller can compare the account exactly.
                    account = signedIn;
                    break;
                }
            }
        }
        return Conference{meeting, account};
    }

    if (host == u"event") {
        QString path = url.path(QUrl::FullyDecoded);
        if (path.startsWith(u'/')) path.remove(0, 1);
        // A second, strict decoding pass. Text that is not valid percent-encoding, such as "50%",
        // fails it and is used as it stands.
        const QString id = percentDecoded(path).value_or(path);
        if (id.isEmpty()) return std::nullopt;
        std::optional<Date> date;
        // An unreadable date leaves the route without a date; the event itself can still be
        // opened.
        if (const auto text = firstQueryValue(url, QStringLiteral("date"))) date = internetDateTime(*text);
        return Event{id, date};
    }
    return std::nullopt;
}

QUrl OrvuDeepLink::todayURL(const QString& scheme) {
    return schemeAndHost(scheme, QStringLiteral("today"));
}

QUrl OrvuDeepLink::pomodoroURL(const QString& scheme) {
    return schemeAndHost(scheme, QStringLiteral("pomodoro"));
}

QUrl OrvuDeepLink::focusStartURL(const QString& scheme) {
    QUrl url = schemeAndHost(scheme, QStringLiteral("focus"));
    url.setPath(QStringLiteral("/start"));
    return url;
}

QUrl OrvuDeepLink::conferenceURL(const QString& scheme, const QUrl& meeting, const QString& account) {
    QUrl url = schemeAndHost(scheme, QStringLiteral("conference"));
    // The meeting link is encoded as one value: its own "&" becomes "%26" and "=" becomes "%3D",
    // which would otherwise end the value early and add foreign query items. The encoded bytes are
    // plain ASCII, so fromLatin1 loses nothing.
    const QString query = QStringLiteral("url=") +
                          QString::fromLatin1(QUrl::toPercentEncoding(meeting.toString(QUrl::FullyEncoded))) +
                          QStringLiteral("&account=") + QString::fromLatin1(QUrl::toPercentEncoding(account));
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

QUrl OrvuDeepLink::eventURL(const QString& scheme, const QString& eventID, std::optional<Date> date) {
    QUrl url = schemeAndHost(scheme, QStringLiteral("event"));
    // A "/" in the identifier becomes "%2F" and the identifier stays a single path segment; strict
    // mode keeps the escapes as written.
    url.setPath(QStringLiteral("/") + QString::fromLatin1(QUrl::toPercentEncoding(eventID)),
                QUrl::StrictMode);
    if (date) {
        url.setQuery(QStringLiteral("date=") + QString::fromLatin1(QUrl::toPercentEncoding(date->iso8601())),
                     QUrl::StrictMode);
    }
    return url;
}

}  // namespace orvu
