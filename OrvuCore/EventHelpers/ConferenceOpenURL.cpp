/*
 * Chooses the address that opens a meeting: Google links first get the account's address as a
 * query item, then the result is offered to ConferenceDeepLink, whose application link wins only
 * if the lookup confirms it.
 */
#include "OrvuCore/EventHelpers/ConferenceOpenURL.h"

#include <QtCore/QUrlQuery>

#include "OrvuCore/EventHelpers/ConferenceDeepLink.h"
#include "OrvuCore/EventHelpers/ConferenceHosts.h"
#include "OrvuCore/EventHelpers/ConferenceProvider.h"

namespace orvu {

namespace {

const QString kGoogleDomain = QStringLiteral("google.com");
const QString kAuthUser = QStringLiteral("authuser");

}  // namespace

QUrl addingGoogleAuthUser(const QUrl& link, const QString& accountEmail) {
    // Only over https: a plain-text request would show the address to the network.
    if (accountEmail.isEmpty() || !link.isValid() || link.scheme().toLower() != QLatin1String("https")) return link;
    const QString host = link.host().toLower();
    // Bounded at a dot: the account's address goes to Google's own hosts only.
    if (host.isEmpty() || !(hostIsWithinDomain(host, conference_hosts::kMeetHost) ||
                            hostIsWithinDomain(host, kGoogleDomain)))
        return link;

    QUrlQuery query(link);
    // Items are read and written back in encoded form, so the other items' escapes are not decoded
    // on the way. The address is percent-encoded to match: a "+" in it becomes "%2B" and cannot be
    // read as a space.
    QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyEncoded);
    items.removeIf([](const auto& item) { return item.first == kAuthUser; });
    items.append({kAuthUser, QString::fromLatin1(QUrl::toPercentEncoding(accountEmail))});
    QUrlQuery rebuilt;
    rebuilt.setQueryItems(items);
    QUrl result = link;
    result.setQuery(rebuilt.query(QUrl::FullyEncoded), QUrl::StrictMode);
    return result.isValid() ? result : link;
}

QUrl conferenceOpenURL(const QUrl& link, const QString& accountEmail, const MeetingAppLookup& hasApplication) {
    const QUrl web = addingGoogleAuthUser(link, accountEmail);
    const auto app = ConferenceDeepLink::appURL(web);
    // The empty lookup is tested before the call because calling an empty std::function throws.
    // The lookup runs only when an application link exists.
    if (!app || !hasApplication) return web;
    return hasApplication(*app) ? *app : web;
}

}  // namespace orvu
