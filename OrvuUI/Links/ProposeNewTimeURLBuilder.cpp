/*
 * Derives a web address from an event's two identifiers and decides whether an account should be
 * offered it. The url() overload for an event only reads the identifiers and passes them to the
 * other overload, which takes the key from eid(), checks the host, joins the text and parses it
 * strictly. Neither overload calls canPropose(), so a caller who wants the guest rules applied
 * must ask it first.
 */
#include "OrvuUI/Links/ProposeNewTimeURLBuilder.h"

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Text/Base64.h"

namespace orvu {
namespace {

// Percent-encodes every byte of the UTF-8 form but ASCII letters and digits.
QString lettersAndDigitsOnly(const QString& text) {
    // toPercentEncoding() leaves "-._~" literal unless they are named as its third argument:
    // "a.b@c" becomes "a%2Eb%40c". The result is pure ASCII, so reading it as Latin-1 loses
    // nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArray(), QByteArrayLiteral("-._~")));
}

// A host name and nothing else: no scheme, user, port, path or other URL part.
bool isPlainHost(const QString& host) {
    if (host.isEmpty()) return false;
    QUrl probe;
    probe.setScheme(QStringLiteral("https"));
    probe.setHost(host, QUrl::StrictMode);
    // The host read back must equal the text given, which refuses input that QUrl took as
    // something else. Case is ignored because QUrl lower-cases hosts.
    return probe.isValid() && !probe.host().isEmpty() &&
           probe.host(QUrl::FullyDecoded).compare(host, Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<QString> ProposeNewTimeURLBuilder::eid(const QString& googleEventID,
                                                     const QString& calendarID) {
    if (googleEventID.isEmpty() || calendarID.isEmpty()) return std::nullopt;
    QString key = text::base64Encode((googleEventID + u' ' + calendarID).toUtf8());
    key.remove(u'=');
    return lettersAndDigitsOnly(key);
}

std::optional<QUrl> ProposeNewTimeURLBuilder::url(const QString& googleEventID, const QString& calendarID,
                                                  const std::optional<QString>& accountEmail,
                                                  const QString& webHost) {
    const std::optional<QString> key = eid(googleEventID, calendarID);
    // The host is joined into the text unescaped below, so it must pass this check first; a "/" in
    // it would shift the path.
    if (!key || !isPlainHost(webHost)) return std::nullopt;
    QString text = QStringLiteral("https://") + webHost + QStringLiteral("/calendar/r/proposetime/") + *key;
    if (accountEmail && !accountEmail->isEmpty())
        text += QStringLiteral("?authuser=") + lettersAndDigitsOnly(*accountEmail);
    const QUrl result(text, QUrl::StrictMode);
    if (!result.isValid()) return std::nullopt;
    return result;
}

std::optional<QUrl> ProposeNewTimeURLBuilder::url(const Event& event,
                                                  const std::optional<QString>& accountEmail,
                                                  const QString& webHost) {
    return url(event.googleEventID(), event.calendarID(), accountEmail, webHost);
}

bool ProposeNewTimeURLBuilder::canPropose(const Event& event, const std::optional<QString>& accountEmail) {
    if (!accountEmail || accountEmail->isEmpty()) return false;
    if (event.googleEventID().isEmpty() || event.calendarID().isEmpty()) return false;
    const QString account = accountEmail->toLower();
    const std::optional<QString> organizer = event.organizerEmail();
    if (organizer && organizer->toLower() == account) return false;
    const QList<Event::Attendee> attendees = event.attendees();
    if (attendees.size() < 2) return false;
    // The first entry with the account's address decides, and an absent organiser flag counts as
    // not the organiser. An account without an entry falls through to false.
    for (const Event::Attendee& attendee : attendees) {
        if (attendee.email().toLower() == account) return !attendee.isOrganizer.value_or(false);
    }
    return false;
}

}  // namespace orvu
