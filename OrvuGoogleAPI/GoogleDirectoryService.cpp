#include "OrvuGoogleAPI/GoogleDirectoryService.h"

#include <QtCore/QSet>
#include <QtCore/QStringDecoder>
#include <utility>

#include "OrvuCore/GoogleWire/GoogleBuildingList.h"
#include "OrvuCore/GoogleWire/GoogleCalendarResourceList.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Logging/Log.h"
#include "OrvuGoogleAPI/GoogleDirectoryRateLimiter.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {

namespace {

using Replay = GoogleRestRequester::Replay;

const QLoggingCategory& directoryLog() {
    return log::category("GoogleDirectory");
}

QString utf8OrEmpty(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

[[noreturn]] void failUnavailable(const QString& account, int status) {
    qCInfo(directoryLog()).noquote() << QStringLiteral("Room directory unavailable · status %1").arg(status);
    throw GoogleDirectoryService::DirectoryUnavailable(account, status);
}

GoogleRestRequester::AnswerCheck directoryAnswer(QString account) {
    return [account](const HttpResponse& response) -> QByteArray {
        const int status = response.status;
        if (status >= 200 && status <= 299) return response.body;
        if (status == 429) throw AppError::api(429, QStringLiteral("Rate limit exceeded. Try again later."));
        if (status == 404) failUnavailable(account, status);
        const QString text = utf8OrEmpty(response.body);
        if (status == 403) {
            if (isGoogleRateLimitMessage(text))
                throw AppError::api(429, QStringLiteral("Rate limit exceeded. Try again later."));
            failUnavailable(account, status);
        }
        throw AppError::api(status, text);
    };
}

// The records of one page of a directory listing and the token of the next.
struct DirectoryPage {
    static QList<GoogleCalendarResource> records(GoogleCalendarResourceList& page) {
        return page.items ? std::move(*page.items) : QList<GoogleCalendarResource>{};
    }
    static QList<GoogleBuilding> records(GoogleBuildingList& page) {
        return page.buildings ? std::move(*page.buildings) : QList<GoogleBuilding>{};
    }
    static bool isUsable(const GoogleCalendarResource& room) {
        return room.resourceEmail && !room.resourceEmail->isEmpty();
    }
    static bool isUsable(const GoogleBuilding& building) {
        return building.buildingId && !building.buildingId->isEmpty();
    }
};

// Reads the pages of a listing one after the other, at most kMaxPages and
// never a page token twice, and
// keeps the usable records in Google's order. `cutMessage` is logged at error
// level when the last allowed page still names a next page.
template <typename Page, typename Record>
QCoro::Task<QList<Record>> fetchAllPages(GoogleRestRequester requester, QUrl url, QString cutMessage,
                                         CancellationToken cancellation) {
    QList<Record> collected;
    std::optional<QString> pageToken;
    QSet<QString> seenTokens;
    for (int pagesRead = 1;; ++pagesRead) {
        QList<QPair<QString, QString>> items{{QStringLiteral("maxResults"), QStringLiteral("500")}};
        if (pageToken) items.append({QStringLiteral("pageToken"), *pageToken});
        QUrl pageURL = url;
        pageURL.setQuery(QString());
        pageURL = GoogleRestRequester::url(pageURL, QString(), items);
        GoogleRestRequester::Request request{"GET", pageURL, std::nullopt};
        QCoro::Task<QByteArray> exchange = requester.send(std::move(request), Replay::Retryable,
                                                          directoryAnswer(requester.account()), cancellation);
        const QByteArray body = co_await std::move(exchange);
        Page page = Page::decodeText(body);
        collected.append(DirectoryPage::records(page));
        pageToken = page.nextPageToken;
        if (!pageToken) break;
        if (pagesRead == GoogleDirectoryService::kMaxPages || seenTokens.contains(*pageToken)) {
            qCCritical(directoryLog()).noquote() << cutMessage.arg(pagesRead);
            break;
        }
        seenTokens.insert(*pageToken);
    }
    QList<Record> usable;
    usable.reserve(collected.size());
    for (Record& record : collected)
        if (DirectoryPage::isUsable(record)) usable.append(std::move(record));
    co_return usable;
}

}  // namespace

GoogleDirectoryService::DirectoryUnavailable::DirectoryUnavailable(QString account, int statusCode)
    : m_account(std::move(account)), m_statusCode(statusCode), m_what(errorDescription().toUtf8()) {}

QString GoogleDirectoryService::DirectoryUnavailable::errorDescription() const {
    return QStringLiteral("No room directory available for ") + m_account;
}

GoogleDirectoryService::GoogleDirectoryService(QString accountEmail,
                                               std::shared_ptr<TokenProvider> tokenProvider,
                                               std::shared_ptr<HttpTransport> session,
                                               GoogleRequestTimeoutPolicy timeoutPolicy,
                                               GoogleRestRequester::Environment environment)
    : m_requester(std::move(accountEmail), std::move(tokenProvider), std::move(session), timeoutPolicy,
                  environment.clockOrSystem(), environment.limiterOr(GoogleDirectoryRateLimiter::shared()),
                  environment.tokenScopeFor(environment.originOr(&GoogleServiceHosts::directory))),
      m_baseURL(GoogleRestRequester::url(
          environment.originOr(&GoogleServiceHosts::directory),
          QStringLiteral("/admin/directory/v1/customer/my_customer/resources/calendars"))),
      m_buildingsURL(GoogleRestRequester::url(
          environment.originOr(&GoogleServiceHosts::directory),
          QStringLiteral("/admin/directory/v1/customer/my_customer/resources/buildings"))) {}

QCoro::Task<QList<GoogleCalendarResource>> GoogleDirectoryService::fetchCalendarResources(
    CancellationToken cancellation) const {
    return fetchAllPages<GoogleCalendarResourceList, GoogleCalendarResource>(
        m_requester, m_baseURL, QStringLiteral("Stopped paging room directory after %1 pages"),
        std::move(cancellation));
}

QCoro::Task<QList<GoogleBuilding>> GoogleDirectoryService::fetchBuildings(
    CancellationToken cancellation) const {
    return fetchAllPages<GoogleBuildingList, GoogleBuilding>(
        m_requester, m_buildingsURL, QStringLiteral("Stopped paging buildings after %1 pages"),
        std::move(cancellation));
}

}  // namespace orvu
