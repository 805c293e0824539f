#include <exception>

#include "OrvuCore/Preferences/AppError.h"
#include "OrvuGoogleAPI/GoogleCalendarService.h"

namespace orvu {

namespace {

GoogleCalendar decodeCalendar(const QByteArray& utf8) {
    return GoogleCalendar::decode(json::parse(utf8));
}

bool isGone(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const AppError& appError) {
        return appError.kind() == AppError::Case::api &&
               (appError.statusCode() == 404 || appError.statusCode() == 410);
    } catch (...) {
    }
    return false;
}

}  // namespace

QCoro::Task<GoogleCalendar> GoogleCalendarService::renameCalendar(QString calendarID, QString newName,
                                                                  CancellationToken cancellation) {
    if (calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("renameCalendar called with empty calendarID"));
    GoogleCalendarQuery query{
        QStringLiteral("calendars.patch"), "PATCH", {QStringLiteral("calendars"), calendarID}};
    query.body = json::Value{{"summary", newName.toStdString()}};

    const QString operation = QStringLiteral("rename_calendar");
    const QString endpoint = QStringLiteral("calendars.patch");
    const Clock::Duration startedAt = now();
    std::exception_ptr failure;
    try {
        GoogleCalendar calendar = co_await fetchDecoded<GoogleCalendar>(
            std::move(query), QStringLiteral("GoogleCalendar"), RetryPolicy::defaultPolicies(),
            &decodeCalendar, cancellation);
        reportSuccess(operation, endpoint, startedAt);
        co_return calendar;
    } catch (...) {
        failure = std::current_exception();
    }
    reportFailure(operation, endpoint, failure, startedAt);
    std::rethrow_exception(failure);
}

QCoro::Task<GoogleCalendar> GoogleCalendarService::updateCalendarListEntry(
    QString calendarID, std::optional<QString> colorId, std::optional<QString> summaryOverride,
    std::optional<bool> hidden, std::optional<bool> selected, std::vector<RetryPolicy> transientRetryPolicies,
    CancellationToken cancellation) {
    if (calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("updateCalendarListEntry called with empty calendarID"));
    json::Value body = json::Value::object();
    if (colorId) body["colorId"] = colorId->toStdString();
    if (summaryOverride) body["summaryOverride"] = summaryOverride->toStdString();
    if (hidden) body["hidden"] = *hidden;
    if (selected) body["selected"] = *selected;
    if (body.empty())
        throw AppError::api(0, QStringLiteral("updateCalendarListEntry called with no fields to patch"));

    GoogleCalendarQuery query{
        QStringLiteral("calendarList.patch"),
        "PATCH",
        {QStringLiteral("users"), QStringLiteral("me"), QStringLiteral("calendarList"), calendarID}};
    if (colorId) query.addQueryItem(QStringLiteral("colorRgbFormat"), QStringLiteral("false"));
    query.body = std::move(body);

    const QString operation = QStringLiteral("update_calendar_list_entry");
    const QString endpoint = QStringLiteral("calendarList.patch");
    const Clock::Duration startedAt = now();
    std::exception_ptr failure;
    try {
        GoogleCalendar calendar = co_await fetchDecoded<GoogleCalendar>(
            std::move(query), QStringLiteral("GoogleCalendar"), std::move(transientRetryPolicies),
            &decodeCalendar, cancellation);
        reportSuccess(operation, endpoint, startedAt);
        co_return calendar;
    } catch (...) {
        failure = std::current_exception();
    }
    reportFailure(operation, endpoint, failure, startedAt);
    std::rethrow_exception(failure);
}

QCoro::Task<GoogleCalendar> GoogleCalendarService::createCalendar(QString summary, QString timeZone,
                                                                  CancellationToken cancellation) {
    if (summary.isEmpty()) throw AppError::api(0, QStringLiteral("createCalendar called with empty summary"));
    GoogleCalendarQuery query{QStringLiteral("calendars.insert"), "POST", {QStringLiteral("calendars")}};
    query.body = json::Value{{"summary", summary.toStdString()}, {"timeZone", timeZone.toStdString()}};

    const QString operation = QStringLiteral("create_calendar");
    const QString endpoint = QStringLiteral("calendars.insert");
    const Clock::Duration startedAt = now();
    std::exception_ptr failure;
    try {
        GoogleCalendar calendar = co_await fetchDecoded<GoogleCalendar>(
            std::move(query), QStringLiteral("GoogleCalendar"), {}, &decodeCalendar, cancellation);
        reportSuccess(operation, endpoint, startedAt);
        co_return calendar;
    } catch (...) {
        failure = std::current_exception();
    }
    reportFailure(operation, endpoint, failure, startedAt);
    std::rethrow_exception(failure);
}

QCoro::Task<void> GoogleCalendarService::deleteCalendar(QString calendarID, CancellationToken cancellation) {
    if (calendarID.isEmpty())
        throw AppError::api(0, QStringLiteral("deleteCalendar called with empty calendarID"));
    GoogleCalendarQuery query{
        QStringLiteral("calendars.delete"), "DELETE", {QStringLiteral("calendars"), calendarID}};

    const QString operation = QStringLiteral("delete_calendar");
    const QString endpoint = QStringLiteral("calendars.delete");
    const Clock::Duration startedAt = now();
    std::exception_ptr failure;
    try {
        co_await runQuery(std::move(query), QStringLiteral("void"), true, RetryPolicy::defaultPolicies(),
                          cancellation);
        reportSuccess(operation, endpoint, startedAt);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    reportFailure(operation, endpoint, failure, startedAt);
    if (isGone(failure)) co_return;
    std::rethrow_exception(failure);
}

QCoro::Task<GoogleWatchResponse> GoogleCalendarService::watch(QString calendarID, QString channelId,
                                                              QUrl address, QString token, qint64 ttlSeconds,
                                                              CancellationToken cancellation) {
    GoogleCalendarQuery query{
        QStringLiteral("events.watch"),
        "POST",
        {QStringLiteral("calendars"), calendarID, QStringLiteral("events"), QStringLiteral("watch")}};
    query.body = json::Value{{"id", channelId.toStdString()},
                             {"type", "web_hook"},
                             {"address", address.toString(QUrl::FullyEncoded).toStdString()},
                             {"token", token.toStdString()},
                             {"params", json::Value{{"ttl", std::to_string(ttlSeconds)}}}};

    const QString operation = QStringLiteral("watch_events");
    const QString endpoint = QStringLiteral("events.watch");
    const Clock::Duration startedAt = now();
    std::exception_ptr failure;
    try {
        GoogleWatchResponse response = co_await fetchDecoded<GoogleWatchResponse>(
            std::move(query), QStringLiteral("GoogleWatchResponse"), {}, &GoogleWatchResponse::decodeText,
            cancellation);
        reportSuccess(operation, endpoint, startedAt);
        co_return response;
    } catch (...) {
        failure = std::current_exception();
    }
    reportFailure(operation, endpoint, failure, startedAt);
    std::rethrow_exception(failure);
}

QCoro::Task<void> GoogleCalendarService::stopChannel(QString id, QString resourceId,
                                                     CancellationToken cancellation) {
    GoogleCalendarQuery query{
        QStringLiteral("channels.stop"), "POST", {QStringLiteral("channels"), QStringLiteral("stop")}};
    query.body = json::Value{{"id", id.toStdString()}, {"resourceId", resourceId.toStdString()}};

    const QString operation = QStringLiteral("stop_channel");
    const QString endpoint = QStringLiteral("channels.stop");
    const Clock::Duration startedAt = now();
    std::exception_ptr failure;
    try {
        co_await runQuery(std::move(query), QStringLiteral("void"), true, RetryPolicy::defaultPolicies(),
                          cancellation);
        reportSuccess(operation, endpoint, startedAt);
        co_return;
    } catch (...) {
        failure = std::current_exception();
    }
    reportFailure(operation, endpoint, failure, startedAt);
    if (isGone(failure)) co_return;
    std::rethrow_exception(failure);
}

}  // namespace orvu
