#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <memory>
#include <optional>

#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Async/Clock.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/BearerTokenScope.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "OrvuGoogleAPI/TokenProvider.h"

namespace orvu {

// The People API client of one Google account: finds people for attendee
// fields and avatars among the account's contacts and own profile, its other
// contacts (people it corresponded with) and its Workspace domain directory,
// and fetches profile photos.
//
//   GooglePeopleService people(account, tokens, {transport, clock});
//   const auto found = co_await people.searchContacts(QStringLiteral("ann"), 10);
//   if (auto bytes = co_await people.profilePhotoData(found.front().profileResourceNames.value(0)))
//       showAvatar(*bytes);
//
// Every People API call asks the token provider for a fresh token, sends it
// only over https to Google's API domain (plain http only to the loopback
// origin of a test configuration that sets `allowsLoopbackHttp`; anything
// else is refused with AppError api 0 before the token is asked for), runs
// under the foreground limits (an attempt ends after 20 s of an idle connection, the
// call after 45 s in all, transient failures retried
// with the default presets) and ends with CancelledError when `cancellation`
// is cancelled, aborting the transfer. Failures are AppError values from
// mapGoogleAPIError; a 401 is reported, never re-run with another token.
//
// A client holds only values fixed at construction and no cache. Calls run
// on the thread that owns the clock and the transport; several may be in
// flight at once. A call in flight keeps what it needs alive by itself, so the
// client may be dropped at any time.
class GooglePeopleService {
public:
    // A person found through the People API.
    struct Contact {
        QString id;          // the resource name ("people/..."), or `email` when there is none
        QString email;       // the first non-empty address
        QStringList emails;  // every non-empty address in API order, duplicates kept
        QString displayName;
        std::optional<QString> phoneNumber;
        std::optional<QUrl> photoURL;      // sized to 128 px
        QStringList profileResourceNames;  // linked Google profiles, without duplicates

        // `emails` absent means just `email`.
        Contact(QString id, QString email, std::optional<QStringList> emails, QString displayName,
                std::optional<QString> phoneNumber = std::nullopt,
                std::optional<QUrl> photoURL = std::nullopt, QStringList profileResourceNames = {});

        // Whether `address` equals one of `emails`, ignoring letter case.
        bool matches(const QString& address) const;

        friend bool operator==(const Contact&, const Contact&) = default;
    };

    // How the client reaches the People API. `origin` is the API's scheme,
    // host and port (GoogleServiceHosts::people); the request paths below it
    // are fixed.
    struct Connection {
        std::shared_ptr<HttpTransport> transport;
        std::shared_ptr<Clock> clock;
        QUrl origin = GoogleServiceHosts{}.people;
        // Test configurations that serve the API from a loopback host over
        // plain http switch this on; it admits that loopback origin and
        // nothing else. Without it only Google's https hosts get the token.
        bool allowsLoopbackHttp = false;
        GoogleRequestTimeoutPolicy limits = GoogleRequestTimeoutPolicy::foreground;
    };

    GooglePeopleService(QString accountEmail, std::shared_ptr<TokenProvider> tokenProvider,
                        Connection connection);

    const QString& accountEmail() const;

    // Contacts and the account's own profile matching `query`, at most
    // min(maxResults, 30). The first search of an account in this process
    // (account compared without letter case) first sends one warm-up search
    // with an empty query and page size 1, whose outcome is dropped. A query
    // of fewer than 2 characters returns nothing without a request.
    QCoro::Task<QList<Contact>> searchContacts(QString query, int maxResults,
                                               CancellationToken cancellation = {});
    // Other contacts matching `query`, at most min(maxResults, 30); same
    // short-query rule, no warm-up.
    QCoro::Task<QList<Contact>> searchOtherContacts(QString query, int maxResults,
                                                    CancellationToken cancellation = {});
    // Every other contact with an e-mail address, page by page (`pageSize`
    // each, at most max(maxPages, 1) pages, fewer when a page has no next-page
    // token). A failing page fails the whole listing.
    QCoro::Task<QList<Contact>> fetchOtherContactsWithProfiles(int pageSize, int maxPages,
                                                               CancellationToken cancellation = {});
    // People of the account's domain directory matching `query` (first page
    // only); same short-query rule.
    QCoro::Task<QList<Contact>> searchDirectoryPeople(QString query, CancellationToken cancellation = {});

    // The 128 px photo of a Google profile given as "people/<id>" or "<id>"
    // (white space at both ends ignored). No URL, and no request, for a blank
    // ID or one holding "/" that does not begin with "people/"; an ID that is
    // no resource name of letters, digits, "_" and "-" is refused with
    // AppError api 0 before any request. No URL when the profile has no photo
    // of its own (Google's generated placeholders do not count).
    QCoro::Task<std::optional<QUrl>> profilePhotoURL(QString profileID, CancellationToken cancellation = {});
    // profilePhotoURL, then photoData of it; nullopt when there is no photo.
    QCoro::Task<std::optional<QByteArray>> profilePhotoData(QString profileID,
                                                            CancellationToken cancellation = {});
    // The bytes behind a photo URL (GET, at most 60 s in all); nullopt for an
    // empty 2xx body. The token goes along only to a URL the client's token
    // scope covers (Google's https API hosts, or the allowed loopback
    // origin), and never on a redirect, which is followed (at most 5 times,
    // never from https to http) without it. Statuses outside 2xx throw
    // AppError api with that status and "Google profile photo download failed".
    QCoro::Task<std::optional<QByteArray>> photoData(QUrl url, CancellationToken cancellation = {});

    // A person's own photo: the first of its photos, in API order, that is
    // not Google's generated placeholder ("default") and has a URL, sized by
    // sizedPhotoURL; later photos are never considered.
    static std::optional<QUrl> choosePhotoURL(const json::Value& person);
    // The chosen photo URL with every "sz" query item replaced by one
    // "sz=128" at the end; nullopt for text that is no valid URL.
    static std::optional<QUrl> sizedPhotoURL(const QString& urlText);
    // The contact a People API person object yields, nullopt for a person
    // without a non-empty e-mail address.
    static std::optional<Contact> makeContact(const json::Value& person);
    // A person's linked profile resource names: its metadata's linked people,
    // then the ids of its PROFILE, ACCOUNT and DOMAIN_PROFILE sources as
    // "people/<id>", without repeats.
    static QStringList profileResourceNames(const json::Value& person);

    struct Shared;  // what a call in flight holds; internal

private:
    QCoro::Task<QList<Contact>> runContactSearch(QString query, int maxResults,
                                                 CancellationToken cancellation);

    std::shared_ptr<const Shared> m_shared;
};

}  // namespace orvu
