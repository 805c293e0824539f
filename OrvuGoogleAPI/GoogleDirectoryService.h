#pragma once

#include <QCoro/QCoroTask>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUrl>
#include <exception>
#include <memory>

#include "OrvuCore/GoogleWire/GoogleBuilding.h"
#include "OrvuCore/GoogleWire/GoogleCalendarResource.h"
#include "OrvuFoundation/Async/CancellationToken.h"
#include "OrvuFoundation/Net/HttpTransport.h"
#include "OrvuGoogleAPI/GoogleRequestTimeoutPolicy.h"
#include "OrvuGoogleAPI/GoogleRestRequester.h"
#include "OrvuGoogleAPI/TokenProvider.h"

namespace orvu {

// Reads the bookable rooms and the buildings of one account's Workspace
// organisation (customer "my_customer") from the Admin SDK Directory API. It
// only reads. Every page goes through GoogleRestRequester: default retry
// presets within the timeout policy's total deadline, attempts ended by an
// idle connection or the time left, the account's Directory rate-limiter permit, one
// re-authorisation after a 401.
//
// An account without a room directory (404, or a 403 that is no rate limit)
// fails with DirectoryUnavailable; callers remember that per account. Rate
// limits surface as AppError::api 429 "Rate limit exceeded. Try again
// later.", other statuses as AppError::api with the body text. A failure on
// any page fails the whole listing. Logs under "app.quillet.orvu.GoogleDirectory".
//
//   GoogleDirectoryService directory(account, tokenProvider, transport,
//   GoogleRequestTimeoutPolicy::foreground); const QList<GoogleCalendarResource> rooms = co_await
//   directory.fetchCalendarResources();
//
// Holds only constants; listings may overlap and run on the clock's thread.
class GoogleDirectoryService {
public:
    // The account has no room directory Google lets it read.
    class DirectoryUnavailable : public std::exception {
    public:
        DirectoryUnavailable(QString account, int statusCode);
        const QString& account() const { return m_account; }
        int statusCode() const { return m_statusCode; }
        // "No room directory available for <account>".
        QString errorDescription() const;
        const char* what() const noexcept override { return m_what.constData(); }

    private:
        QString m_account;
        int m_statusCode;
        QByteArray m_what;
    };

    // A listing reads at most this many pages of 500 records.
    static constexpr int kMaxPages = 20;

    // The service origin comes from environment.origin, else from the
    // "google.host.directory" setting of the standard settings.
    GoogleDirectoryService(QString accountEmail, std::shared_ptr<TokenProvider> tokenProvider,
                           std::shared_ptr<HttpTransport> session, GoogleRequestTimeoutPolicy timeoutPolicy,
                           GoogleRestRequester::Environment environment = {});

    const QString& accountEmail() const { return m_requester.account(); }
    // ".../admin/directory/v1/customer/my_customer/resources/calendars"
    const QUrl& baseURL() const { return m_baseURL; }
    // ".../admin/directory/v1/customer/my_customer/resources/buildings"
    const QUrl& buildingsURL() const { return m_buildingsURL; }

    // The rooms with a non-empty resourceEmail, in Google's order.
    QCoro::Task<QList<GoogleCalendarResource>> fetchCalendarResources(
        CancellationToken cancellation = {}) const;
    // The buildings with a non-empty buildingId, in Google's order.
    QCoro::Task<QList<GoogleBuilding>> fetchBuildings(CancellationToken cancellation = {}) const;

private:
    GoogleRestRequester m_requester;
    QUrl m_baseURL;
    QUrl m_buildingsURL;
};

}  // namespace orvu
