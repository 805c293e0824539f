#include "OrvuGoogleAPI/GoogleTasksService.h"

#include <QtCore/QSet>

#include <QtCore/QStringDecoder>
#include <utility>

#include "OrvuCore/GoogleWire/GoogleTaskListsResponse.h"
#include "OrvuCore/GoogleWire/GoogleTasksResponse.h"
#include "OrvuCore/Preferences/AppError.h"
#include "OrvuFoundation/Json/Json.h"
#include "OrvuFoundation/Time/GregorianCalendar.h"
#include "OrvuFoundation/Time/TimeZone.h"
#include "OrvuGoogleAPI/GoogleCalendarOperationLog.h"
#include "OrvuGoogleAPI/GoogleServiceHosts.h"
#include "OrvuGoogleAPI/GoogleTasksRateLimiter.h"
#include "OrvuGoogleAPI/RetryPolicy.h"

namespace orvu {

namespace {

using QueryItems = QList<QPair<QString, QString>>;
using Replay = GoogleRestRequester::Replay;

const QString kRateLimitedMessage = QStringLiteral("Rate limit exceeded. Try again later.");
const QString kMissingPermissionMessage =
    QStringLiteral("Insufficient permissions for Google Tasks. Please reconnect this Google account.");

QString utf8OrEmpty(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

GoogleRestRequester::AnswerCheck tasksAnswer(bool allowEmptyBody) {
    return [allowEmptyBody](const HttpResponse& response) -> QByteArray {
        const int status = response.status;
        if (status >= 200 && status <= 299) {
            if (response.body.isEmpty() && !allowEmptyBody)
                throw AppError::api(status, QStringLiteral("Empty response from Google Tasks"));
            return response.body;
        }
        const QString text = utf8OrEmpty(response.body);
        if (status == 429) throw AppError::api(429, kRateLimitedMessage);
        if (status == 403) {
            if (isGoogleRateLimitMessage(text)) throw AppError::api(429, kRateLimitedMessage);
            if (GoogleCalendarOperationLog::isInsufficientPermissionMessage(text))
                throw AppError::authentication(kMissingPermissionMessage);
        }
        throw AppError::api(status, text);
    };
}

bool isGiven(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

QString listPath(const QString& listID) {
    return QStringLiteral("/lists/") + GoogleRestRequester::pathSegment(listID) + QStringLiteral("/tasks");
}

QString taskPath(const QString& listID, const QString& taskID) {
    return listPath(listID) + u'/' + GoogleRestRequester::pathSegment(taskID);
}

template <typename Item>
struct Pages {
    QList<Item> items;
    bool reachedPageCap = false;  // the last page read still named a next one
};

// Reads every page of a listing, one after the other, up to the page cap or a
// page token named twice:
// the first-page items, then the same items followed by "pageToken".
template <typename Page, typename Item>
QCoro::Task<Pages<Item>> fetchAllPages(GoogleRestRequester requester, QUrl baseURL, QString path,
                                       QueryItems firstPageItems, CancellationToken cancellation) {
    Pages<Item> result;
    QueryItems items = firstPageItems;
    QSet<QString> seenTokens;
    for (int pagesRead = 1;; ++pagesRead) {
        GoogleRestRequester::Request request{"GET", GoogleRestRequester::url(baseURL, path, items),
                                             std::nullopt};
        QCoro::Task<QByteArray> exchange =
            requester.send(std::move(request), Replay::Retryable, tasksAnswer(false), cancellation);
        const QByteArray body = co_await std::move(exchange);
        Page page = Page::decodeText(body);
        if (page.items) result.items.append(std::move(*page.items));
        if (!page.nextPageToken) co_return result;
        // A token named again would only read the same pages again: the
        // listing is cut there, as at the page cap.
        if (pagesRead == GoogleTasksService::kMaxPages || seenTokens.contains(*page.nextPageToken)) {
            result.reachedPageCap = true;
            co_return result;
        }
        seenTokens.insert(*page.nextPageToken);
        items = firstPageItems;
        items.append({QStringLiteral("pageToken"), *page.nextPageToken});
    }
}

QCoro::Task<GoogleTask> sendForTask(GoogleRestRequester requester, GoogleRestRequester::Request request,
                                    Replay replay, CancellationToken cancellation) {
    QCoro::Task<QByteArray> exchange =
        requester.send(std::move(request), replay, tasksAnswer(false), cancellation);
    const QByteArray body = co_await std::move(exchange);
    co_return GoogleTask::decode(json::parse(body));
}

QCoro::Task<void> sendDiscardingAnswer(GoogleRestRequester requester, GoogleRestRequester::Request request,
                                       CancellationToken cancellation) {
    QCoro::Task<QByteArray> exchange =
        requester.send(std::move(request), Replay::Retryable, tasksAnswer(true), cancellation);
    co_await std::move(exchange);
}

QUrl tasksBaseURL(const GoogleRestRequester::Environment& environment) {
    return GoogleRestRequester::url(environment.originOr(&GoogleServiceHosts::tasks),
                                    QStringLiteral("/tasks/v1"));
}

}  // namespace

GoogleTasksService::GoogleTasksService(QString accountEmail, std::shared_ptr<TokenProvider> tokenProvider,
                                       std::shared_ptr<HttpTransport> session,
                                       GoogleRequestTimeoutPolicy timeoutPolicy,
                                       GoogleRestRequester::Environment environment)
    : m_requester(std::move(accountEmail), std::move(tokenProvider), std::move(session), timeoutPolicy,
                  environment.clockOrSystem(), environment.limiterOr(GoogleTasksRateLimiter::shared()),
                  environment.tokenScopeFor(environment.originOr(&GoogleServiceHosts::tasks))),
      m_baseURL(tasksBaseURL(environment)) {}

QCoro::Task<QList<GoogleTaskList>> GoogleTasksService::fetchTaskLists(CancellationToken cancellation) const {
    QCoro::Task<Pages<GoogleTaskList>> listing = fetchAllPages<GoogleTaskListsResponse, GoogleTaskList>(
        m_requester, m_baseURL, QStringLiteral("/users/@me/lists"),
        {{QStringLiteral("maxResults"), QStringLiteral("100")}}, std::move(cancellation));
    Pages<GoogleTaskList> pages = co_await std::move(listing);
    co_return std::move(pages.items);
}

QCoro::Task<QList<GoogleTask>> GoogleTasksService::fetchTasks(QString listID, std::optional<Date> updatedMin,
                                                              CancellationToken cancellation) const {
    QCoro::Task<TaskListing> listing =
        fetchTaskListing(std::move(listID), updatedMin, std::move(cancellation));
    TaskListing result = co_await std::move(listing);
    co_return std::move(result.tasks);
}

QCoro::Task<GoogleTasksService::TaskListing> GoogleTasksService::fetchTaskListing(
    QString listID, std::optional<Date> updatedMin, CancellationToken cancellation) const {
    QueryItems items{{QStringLiteral("maxResults"), QStringLiteral("100")},
                     {QStringLiteral("showCompleted"), QStringLiteral("true")},
                     {QStringLiteral("showHidden"), QStringLiteral("true")},
                     {QStringLiteral("showDeleted"), QStringLiteral("true")}};
    if (updatedMin) items.append({QStringLiteral("updatedMin"), updatedMin->iso8601()});
    QCoro::Task<Pages<GoogleTask>> listing = fetchAllPages<GoogleTasksResponse, GoogleTask>(
        m_requester, m_baseURL, listPath(listID), std::move(items), std::move(cancellation));
    Pages<GoogleTask> pages = co_await std::move(listing);
    co_return TaskListing{std::move(pages.items), pages.reachedPageCap};
}

QCoro::Task<GoogleTask> GoogleTasksService::insertTask(QString listID, QString title,
                                                       std::optional<QString> notes, std::optional<Date> due,
                                                       std::optional<QString> parentID,
                                                       CancellationToken cancellation) const {
    json::Value body = json::Value::object();
    body["title"] = json::fromString(title);
    if (isGiven(notes)) body["notes"] = json::fromString(*notes);
    if (due) body["due"] = json::fromString(dueString(*due));
    QueryItems items;
    if (isGiven(parentID)) items.append({QStringLiteral("parent"), *parentID});
    GoogleRestRequester::Request request{"POST", GoogleRestRequester::url(m_baseURL, listPath(listID), items),
                                         json::encode(body)};
    QCoro::Task<GoogleTask> call =
        sendForTask(m_requester, std::move(request), Replay::NotAfterSending, std::move(cancellation));
    co_return co_await std::move(call);
}

QCoro::Task<GoogleTask> GoogleTasksService::patchTask(QString listID, QString taskID,
                                                      std::optional<QString> title,
                                                      FieldChange<QString> notes,
                                                      std::optional<QString> status, FieldChange<Date> due,
                                                      CancellationToken cancellation) const {
    json::Value body = json::Value::object();
    if (title) body["title"] = json::fromString(*title);
    if (notes.kind == FieldChange<QString>::Kind::clear) body["notes"] = nullptr;
    if (notes.kind == FieldChange<QString>::Kind::set) body["notes"] = json::fromString(notes.value);
    if (status) {
        body["status"] = json::fromString(*status);
        if (*status != QStringLiteral("completed")) body["completed"] = nullptr;
    }
    if (due.kind == FieldChange<Date>::Kind::clear) body["due"] = nullptr;
    if (due.kind == FieldChange<Date>::Kind::set) body["due"] = json::fromString(dueString(due.value));
    if (body.empty()) throw AppError::api(400, QStringLiteral("No task fields to patch"));

    GoogleRestRequester::Request request{
        "PATCH", GoogleRestRequester::url(m_baseURL, taskPath(listID, taskID)), json::encode(body)};
    QCoro::Task<GoogleTask> call =
        sendForTask(m_requester, std::move(request), Replay::Retryable, std::move(cancellation));
    co_return co_await std::move(call);
}

QCoro::Task<void> GoogleTasksService::deleteTask(QString listID, QString taskID,
                                                 CancellationToken cancellation) const {
    GoogleRestRequester::Request request{
        "DELETE", GoogleRestRequester::url(m_baseURL, taskPath(listID, taskID)), std::nullopt};
    QCoro::Task<void> call = sendDiscardingAnswer(m_requester, std::move(request), std::move(cancellation));
    co_await std::move(call);
}

QCoro::Task<GoogleTask> GoogleTasksService::moveTask(QString listID, QString taskID,
                                                     std::optional<QString> parentID,
                                                     std::optional<QString> previousID,
                                                     std::optional<QString> destinationListID,
                                                     CancellationToken cancellation) const {
    QueryItems items;
    if (isGiven(destinationListID)) items.append({QStringLiteral("destinationTasklist"), *destinationListID});
    if (isGiven(parentID)) items.append({QStringLiteral("parent"), *parentID});
    if (isGiven(previousID)) items.append({QStringLiteral("previous"), *previousID});
    GoogleRestRequester::Request request{
        "POST",
        GoogleRestRequester::url(m_baseURL, taskPath(listID, taskID) + QStringLiteral("/move"), items),
        std::nullopt};
    QCoro::Task<GoogleTask> call =
        sendForTask(m_requester, std::move(request), Replay::Retryable, std::move(cancellation));
    co_return co_await std::move(call);
}

std::optional<Date> GoogleTasksService::date(const std::optional<QString>& text) {
    if (!text || text->isEmpty()) return std::nullopt;
    return Date::fromIso8601(*text);
}

std::optional<Date> GoogleTasksService::dueDate(const GoogleTask& task, const TimeZone& zone) {
    const std::optional<QDate> day = task.dueDay();
    if (!day) return std::nullopt;
    DateComponents midnight;
    midnight.year = day->year();
    midnight.month = day->month();
    midnight.day = day->day();
    midnight.hour = 0;
    midnight.minute = 0;
    midnight.second = 0;
    const GregorianCalendar local(zone);
    const std::optional<Date> start = local.date(midnight);
    // A zone whose day begins after midnight (a skipped hour) starts later.
    return start ? std::optional<Date>(local.startOfDay(*start)) : std::nullopt;
}

QString GoogleTasksService::dueString(Date due) {
    const GregorianCalendar local(TimeZone::current());
    const DateComponents day =
        local.components(CalendarComponent::Year | CalendarComponent::Month | CalendarComponent::Day, due);
    DateComponents midnight;
    midnight.year = day.year;
    midnight.month = day.month;
    midnight.day = day.day;
    midnight.hour = 0;
    midnight.minute = 0;
    midnight.second = 0;
    const std::optional<Date> utcMidnight = GregorianCalendar(TimeZone::utc()).date(midnight);
    return (utcMidnight ? *utcMidnight : due).iso8601();
}

}  // namespace orvu
