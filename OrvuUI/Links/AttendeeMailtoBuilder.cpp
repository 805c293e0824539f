/*
 * Builds mailto links from an event: guest addresses are filtered and joined into the path, and
 * the subject and optional body go into the query. Both link methods pass through recipients() and
 * then mailtoURL(), so the same filter applies to each. mailtoURL() joins what it is given without
 * checking it, and therefore depends on that filter having run first.
 */
#include "OrvuUI/Links/AttendeeMailtoBuilder.h"

#include <QtCore/QUrlQuery>
#include <algorithm>
#include <climits>
#include <utility>

#include "OrvuCore/Event/Event.h"
#include "OrvuFoundation/Text/Localization.h"

namespace orvu {
namespace {

std::optional<QUrl> mailtoURL(const QStringList& recipients,
                              const QList<std::pair<QString, QString>>& fields) {
    if (recipients.isEmpty()) return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Every address passed isAddressable(), so "," only ever separates them.
    url.setPath(recipients.join(u','), QUrl::DecodedMode);
    QUrlQuery query;
    for (const auto& [key, value] : fields) {
        // QUrlQuery keeps "%" sequences of a value as they are; spelling "%"
        // itself out keeps a title such as "100%26" from turning into "100&".
        QString literal = value;
        // "100%26" goes in as "100%2526", which one decoding turns back into "100%26".
        literal.replace(u'%', QStringLiteral("%25"));
        query.addQueryItem(key, literal);
    }
    url.setQuery(query);
    if (!url.isValid()) return std::nullopt;
    return url;
}

}  // namespace

// The refused characters have a meaning in the link: "," would split one address into two, "?"
// would begin the query, "&" would begin another field, and "%" could decode to one of these.
bool AttendeeMailtoBuilder::isAddressable(const QString& address) {
    // Index of the "@", or -1 until one is found; a second one refuses the address.
    qsizetype at = -1;
    for (qsizetype i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        if (c.category() == QChar::Other_Control || c.isSpace()) return false;
        if (c == u',' || c == u'?' || c == u'&' || c == u'%') return false;
        if (c == u'@') {
            if (at >= 0) return false;
            at = i;
        }
    }
    // "@b" leaves at = 0 and "a@" leaves at = size - 1, so both fail; "a@b" has at = 1 below 2 and
    // passes. An empty address keeps -1 and fails.
    return at > 0 && at < address.size() - 1;
}

QStringList AttendeeMailtoBuilder::recipients(const Event& event,
                                              const std::optional<QString>& accountEmail) {
    // A missing account becomes an empty key, for which the comparison below is skipped, so no
    // guest is taken for the account.
    const QString accountKey = accountEmail.value_or(QString()).toLower();
    QStringList result;
    for (const Event::Attendee& attendee : event.attendees()) {
        const QString& email = attendee.email();
        if (email.isEmpty()) continue;
        if (!accountKey.isEmpty() && email.toLower() == accountKey) continue;
        if (!isAddressable(email)) continue;
        result.append(email);
    }
    return result;
}

std::optional<QUrl> AttendeeMailtoBuilder::emailAttendeesURL(const Event& event,
                                                             const std::optional<QString>& accountEmail) {
    return mailtoURL(recipients(event, accountEmail),
                     {{QStringLiteral("subject"), QStringLiteral("Re: ") + event.title()}});
}

// The count is clamped to the range of int before the cast, so 3000000000 becomes 2147483647
// instead of wrapping round to a negative number.
std::optional<QUrl> AttendeeMailtoBuilder::runningLateURL(const Event& event,
                                                          const std::optional<QString>& accountEmail,
                                                          qint64 minutes) {
    // The count is put in by the translation system, never by a format
    // call, so a translation cannot make it read arguments that are not there.
    const QString body = localizedCount("OrvuUI", QStringLiteral("I'm running ~%n minutes late."),
                                        int(std::clamp<qint64>(minutes, INT_MIN, INT_MAX)));

    QList<std::pair<QString, QString>> fields{
        {QStringLiteral("subject"), QStringLiteral("Running late: ") + event.title()}};
    // An empty text adds no field, so the link then carries the subject alone.
    if (!body.isEmpty()) fields.append({QStringLiteral("body"), body});
    return mailtoURL(recipients(event, accountEmail), fields);
}

}  // namespace orvu
