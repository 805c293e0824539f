/*
 * Finds the photo URL of a Google person and downloads the image bytes. profilePhotoData chains
 * the two steps: profilePhotoURL turns an ID into a checked resource name and looks the person up,
 * and photoData fetches the bytes under a deadline. Redirects are followed here rather than in the
 * transport, which lets the code decide at each hop where the request goes and whether the access
 * token goes with it. A missing URL and an empty body both end as nullopt, while failed requests
 * throw.
 */
#include <QtCore/QLoggingCategory>
#include <chrono>
#include <utility>

#include "OrvuFoundation/Logging/Log.h"
#include "OrvuFoundation/Text/TextTransforms.h"
#include "OrvuGoogleAPI/GooglePeopleService.h"
#include "OrvuGoogleAPI/GooglePeopleServiceRequest.h"
#include "OrvuGoogleAPI/HardDeadline.h"

namespace orvu {

namespace {

using SharedState = std::shared_ptr<const GooglePeopleService::Shared>;

// Seconds, used twice: as the timeout of each request and as the deadline over the token fetch and
// all hops together, so a chain of slow redirects can't add up to several minutes.
constexpr double kPhotoDownloadSeconds = 60.0;
constexpr int kMaxPhotoRedirects = 5;

const QString kPeoplePrefix = QStringLiteral("people/");

// "people/" followed by one or more of A-Z, a-z, 0-9, "_" and "-".
bool isPersonResourceName(const QString& name) {
    // The size check rejects a bare "people/", which would otherwise pass because the loop has
    // nothing to test.
    if (!name.startsWith(kPeoplePrefix) || name.size() == kPeoplePrefix.size()) return false;
    for (qsizetype i = kPeoplePrefix.size(); i < name.size(); ++i) {
        const QChar c = name.at(i);
        // Spelled out as ASCII ranges because QChar::isLetterOrNumber would also accept letters
        // such as "é". A second slash, a "?" or a "%" fails here too.
        const bool allowed = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') ||
                             c == QLatin1Char('-');
        if (!allowed) return false;
    }
    return true;
}

// Other 3xx statuses, such as 304, are not followed and end as a failed download.
bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

AppError downloadFailed(int status) {
    return AppError::api(status, QStringLiteral("Google profile photo download failed"));
}

// The next hop of a redirect, or nullopt when it may not be followed: no
// usable Location, a scheme other than http(s), or a step down from https.
std::optional<QUrl> redirectTarget(const QUrl& from, const HttpResponse& response) {
    const auto location = response.header(QByteArrayLiteral("Location"));
    if (!location || location->isEmpty()) return std::nullopt;
    const QUrl target = from.resolved(QUrl(QString::fromUtf8(*location), QUrl::StrictMode));
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    if (from.scheme().toLower() == QLatin1String("https") && scheme != QLatin1String("https"))
        return std::nullopt;
    return target;
}

// The parameters are values because the coroutine keeps its own copies across suspensions, where
// references could dangle.
QCoro::Task<std::optional<QByteArray>> downloadPhoto(SharedState shared, QUrl url,
                                                     CancellationToken cancellation) {
    HttpRequest request;
    request.url = url;
    request.timeout = std::chrono::milliseconds(static_cast<qint64>(kPhotoDownloadSeconds * 1000));
    // The transport must hand 3xx answers back, or the loop below could neither check the target
    // nor drop the token.
    request.followRedirects = false;
    // A URL outside the token scope is still fetched, but without an Authorization header and
    // without asking for a token.
    if (shared->tokenScope.covers(url)) {
        QCoro::Task<QString> tokenCall = shared->tokenProvider->accessToken(shared->accountEmail);
        const QString token = co_await std::move(tokenCall);
        // The token fetch is given no cancellation token, so a cancel that arrived meanwhile is
        // noticed here, before anything is sent.
        cancellation.throwIfCancelled();
        request.headers.append(qMakePair(QByteArrayLiteral("Authorization"),
                                         QByteArray(QByteArrayLiteral("Bearer ") + token.toUtf8())));
    }

    for (int redirects = 0;; ++redirects) {
        // A transport failure reaches the caller as the transport reported it.
        QCoro::Task<HttpResponse> send = shared->connection.transport->send(request, cancellation);
        const HttpResponse response = co_await std::move(send);
        if (isRedirect(response.status)) {
            const auto target = redirectTarget(request.url, response);
            // Five redirects are followed, so at most six requests go out: when redirects is 5, a
            // further 3xx throws with its own status.
            if (!target || redirects >= kMaxPhotoRedirects) throw downloadFailed(response.status);
            // The token was meant for the first host only.
            request.url = *target;
            // This happens even if the next hop stays on the same host; no later hop gets a token
            // again.
            request.headers.clear();
            continue;
        }
        if (response.status < 200 || response.status > 299) throw downloadFailed(response.status);
        if (response.body.isEmpty()) co_return std::nullopt;
        co_return response.body;
    }
}

// The lambda downloads with the token the deadline helper passes in, not with the caller's, so
// that a cancellation by the helper can reach the transport.
QCoro::Task<std::optional<QByteArray>> downloadWithinLimit(SharedState shared, QUrl url,
                                                           CancellationToken cancellation) {
    std::shared_ptr<Clock> clock = shared->connection.clock;
    return withHardDeadline<std::optional<QByteArray>>(
        std::move(clock), kPhotoDownloadSeconds,
        [shared, url](CancellationToken token) { return downloadPhoto(shared, url, token); }, cancellation);
}

// With defaultsOnly, a photo whose "default" flag yields no value counts as not default. A null
// pointer stands for a missing photos array and gives 0.
int countOf(const json::Value* photos, bool defaultsOnly) {
    if (!photos) return 0;
    int count = 0;
    for (const json::Value& photo : *photos) {
        if (!defaultsOnly || json::lenientBool(photo, "default").value_or(false)) ++count;
    }
    return count;
}

}  // namespace

QCoro::Task<std::optional<QUrl>> GooglePeopleService::profilePhotoURL(QString profileID,
                                                                      CancellationToken cancellation) {
    const QString trimmedID = text::trimmed(profileID);
    if (trimmedID.isEmpty()) co_return std::nullopt;
    // Two kinds of bad ID end differently: "contacts/c1" gives nullopt here, while "people/c1/x"
    // passes this line and throws below. A plain "c1" becomes "people/c1".
    if (trimmedID.contains(QLatin1Char('/')) && !trimmedID.startsWith(kPeoplePrefix)) co_return std::nullopt;
    const QString resourceName = trimmedID.startsWith(kPeoplePrefix) ? trimmedID : kPeoplePrefix + trimmedID;
    // The name becomes part of the request path: nothing but the plain
    // resource-name form may get there.
    if (!isPersonResourceName(resourceName))
        throw AppError::api(0, QStringLiteral("profilePhotoURL called with a profile ID that is not a "
                                              "person resource name"));

    people::PeopleRequest request{
        QStringLiteral("/v1/") + resourceName,
        {{QStringLiteral("personFields"), QStringLiteral("photos")},
         {QStringLiteral("sources"), QStringLiteral("READ_SOURCE_TYPE_PROFILE")},
         {QStringLiteral("sources"), QStringLiteral("READ_SOURCE_TYPE_CONTACT")},
         {QStringLiteral("sources"), QStringLiteral("READ_SOURCE_TYPE_OTHER_CONTACT")}},
        QStringLiteral("Unexpected People API profile response")};
    QCoro::Task<json::Value> call = people::runPeopleRequest(m_shared, std::move(request), cancellation);
    const json::Value person = co_await std::move(call);

    const json::Value* photos = nullptr;
    // A field that is missing or no array leaves the pointer null. It points into person and
    // serves the log line only; choosePhotoURL gets the whole document.
    if (const auto it = person.find("photos"); it != person.end() && it->is_array()) photos = &*it;
    qCDebug(log::category("GooglePeople")).noquote()
        << QStringLiteral("People photo lookup: %1 photos, %2 of them Google defaults")
               .arg(countOf(photos, false))
               .arg(countOf(photos, true));

    co_return choosePhotoURL(person);
}

QCoro::Task<std::optional<QByteArray>> GooglePeopleService::profilePhotoData(QString profileID,
                                                                             CancellationToken cancellation) {
    GooglePeopleService self = *this;  // keeps the client's state for the whole call
    QCoro::Task<std::optional<QUrl>> lookup = self.profilePhotoURL(std::move(profileID), cancellation);
    const std::optional<QUrl> url = co_await std::move(lookup);
    if (!url) co_return std::nullopt;
    QCoro::Task<std::optional<QByteArray>> download = self.photoData(*url, cancellation);
    co_return co_await std::move(download);
}

QCoro::Task<std::optional<QByteArray>> GooglePeopleService::photoData(QUrl url,
                                                                      CancellationToken cancellation) {
    // m_shared is handed over by value before the first suspension, so the download holds the
    // state itself and doesn't depend on this object.
    QCoro::Task<std::optional<QByteArray>> download =
        downloadWithinLimit(m_shared, std::move(url), cancellation);
    co_return co_await std::move(download);
}

}  // namespace orvu
